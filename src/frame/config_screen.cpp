// The PC configuration screen (SETUP F3): the archive path and the serial
// port of the radio interface box, applied on leaving and saved with F8.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "frame/config.h"
#include "radio/commands.h"
#include "radio/timing.h"
#include "transfer/dirlist.h"
#include "ui/help_pages.h"
#include "ui/messages.h"
#include "ui/runner.h"
#include "ui/screen.h"

// The screen's own texts, by number.
static const char *const display_str[] = {
    "Archive Path:",             // 0
    "RIB",                       // 1
    "CONFIGURE PATHS AND PORT",  // 2
    "------------------------",  // 3
    "Saved",                     // 4
    "Config Not Saved",          // 5
    "Invalid Path.",             // 6
};
inline constexpr int DISPLAY_COUNT = static_cast<int>(sizeof display_str / sizeof display_str[0]);

void DISPLAY_TEXT(int n, char *dest) {
  std::snprintf(dest, 32, "%s", n >= 0 && n < DISPLAY_COUNT ? display_str[n] : "");
}

enum : int { FIELD_PATH = 0, FIELD_RIB = 1 };

static const field_row CONFIG_FIELDS[] = {
    // label          col row dots width kind        edit   upper  msg       help
    {display_str[0],   5, 5, 18, 54, normal_dis,   true,  false, MSG_KEEP, HELP_PC_PATH, {}},      // archive path, typed
    {display_str[1],   5, 11, 20, 4, normal_dis,   false, false, MSG_KEEP, HELP_PC_RIB_PORT, {}},  // RIB port, Up and Down
    {display_str[2],  31, 2,  0,  0, display_only, false, false, MSG_KEEP, HELP_NONE, {}},         // title
    {display_str[3],  31, 3,  0,  0, display_only, false, false, MSG_KEEP, HELP_NONE, {}},         // its underline
};

static char Port_Names[2][8];
// The archive path as it will be applied: the saved one (up to 65
// characters) until a path is entered in its 54-character field.
static char Path_Value[CFG_PATH_SIZE + 1];

static void Port_Name(int port, char *dest) { std::snprintf(dest, 8, "%s", Port_Names[port == 2 ? 1 : 0]); }

// The path shown is the saved one when there is a file, else the one in use.
static void Decipher(screen_state &s) {
  CHOICE_TXT(64, Port_Names[0]);
  CHOICE_TXT(65, Port_Names[1]);
  if (SAVED_ARCHIVE_PATH(Path_Value) != 0) std::snprintf(Path_Value, sizeof Path_Value, "%s", DATADISK);
  std::snprintf(s.form[FIELD_PATH].response, FORM_TEXT_SIZE, "%-54.54s", Path_Value);
  Port_Name(RIB_PORT, s.form[FIELD_RIB].response);
}

// The values of the screen become the settings of the run.
static void Apply_Entries(screen_state &s) {
  std::snprintf(DATADISK, sizeof DATADISK, "%.65s", Path_Value);
  RIB_PORT = std::strcmp(s.form[FIELD_RIB].response, Port_Names[1]) == 0 ? 2 : 1;
  MODEM_PORT = static_cast<SINT16>(RIB_PORT == 1 ? 2 : 1);
}

// Paths are names on a case-sensitive file system: kept as typed, taken
// with Return only.
static void Check_Typed_Path(screen_state &s, char *typed) {
  if (s.current != FIELD_PATH || KEYIN != Return) return;
  std::snprintf(s.form[FIELD_PATH].response, FORM_TEXT_SIZE, "%s", typed);
  std::snprintf(Path_Value, sizeof Path_Value, "%s", typed);
  int err = 0;
  Check_Path(&err, s.form[FIELD_PATH].response);
  if (err != 0) {
    INVALIDALERT();
    KEYIN = Nothing;
    return;
  }
  // An earlier refusal of a path no longer holds.
  WRITESTATUS(0, 0, ST_CLEAR);
}

static void First_Status_Line(int text) {
  char line[32];
  DISPLAY_TEXT(text, line);
  WRITESTATUS_TEXT(0, 0, line);
}

// Up or Down on the RIB field: the other port, in use at once.
static void Switch_Port(screen_state &s, KeyValue) {
  if (s.current != FIELD_RIB) {
    INVALIDALERT();
    return;
  }
  char *value = s.form[FIELD_RIB].response;
  const bool was_com1 = std::strcmp(value, Port_Names[0]) == 0;
  std::snprintf(value, FORM_TEXT_SIZE, "%s", Port_Names[was_com1 ? 1 : 0]);
  RIB_PORT = was_com1 ? 2 : 1;
  MODEM_PORT = static_cast<SINT16>(was_com1 ? 1 : 2);
  SETBAUD(9600, 3);
  SCREEN_DRAW(s, FIELD_RIB, FIELD_RIB, 1);
}

static void To_Path(screen_state &s) { s.current = FIELD_PATH; }

static void Communications_Test(screen_state &) {
  TEST_COMMUNICATIONS();
  if (ERRCODE != 0) return;
  // The reason an earlier test failed (a device not there) no longer holds.
  WRITEMESSAGE(MSG_CLEAR);
  WRITESTATUS(0, 0, ST_RADIO_OK);
}

static void Save(screen_state &s) {
  Apply_Entries(s);
  s.current = FIELD_PATH;
  First_Status_Line(SAVEINSTALLDATA() == 0 ? 4 : 5);
  // The chosen port opened afresh: a device replugged or swapped is found.
  RESETBAUD();
  SETBAUD(9600, 3);
}

static const screen_key CONFIG_KEYS[] = {{Home, To_Path}, {F6, Communications_Test}, {F8, Save}};

// What was set applies for the rest of the run, saved or not.
static const screen_def CONFIG_SCREEN = {
    .path = ":PC",
    .bar = BAR_PC_CONFIG,
    .help_page = HELP_NONE,
    .fields = CONFIG_FIELDS,
    .field_count = static_cast<int>(std::size(CONFIG_FIELDS)),
    .unknown_key_status = ST_INVALID_KEY,
    .check_always = true,
    .keys = CONFIG_KEYS,
    .key_count = static_cast<int>(std::size(CONFIG_KEYS)),
    .decipher = Decipher,
    .check = Check_Typed_Path,
    .inc_edit = Switch_Port,
    .encipher = Apply_Entries,
};

void PROGRAMMER_CONFIGURE(int bar) { RUN_SCREEN(CONFIG_SCREEN, bar); }
