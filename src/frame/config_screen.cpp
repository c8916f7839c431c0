// The PC configuration screen (SETUP F3): the archive path and the serial
// port of the radio interface box, applied on leaving and saved with F8.
#include <cstdio>
#include <cstring>

#include "frame/config.h"
#include "radio/commands.h"
#include "radio/timing.h"
#include "transfer/dirlist.h"
#include "ui/form.h"
#include "ui/help.h"
#include "ui/menu.h"
#include "ui/messages.h"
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

// One entry of the screen.
struct formrec {
  char display[40];
  char response[80];
  SINT16 resp_length, x, x_resp, y, index1, index2;
  UINT32 help_page;
  SINT16 disp_type;    // 0 can be entered; 1 shown only; 2 not shown
  SINT16 edit_enable;
};

enum : int { ENTRY_PATH = 0, ENTRY_BACKUP = 1, ENTRY_PLOX = 2, ENTRY_RIB = 3, ENTRY_TITLE = 4, ENTRY_RULE = 5 };
inline constexpr int ENTRY_COUNT = 6;

// Label text (display_str number, -1 none), dots to, label and value places,
// value width, kind and help page.
struct entry_row {
  int text, dots, x, y, x_resp, width, disp_type, edit_enable;
  UINT32 help_page;
};
static const entry_row ENTRY_ROWS[ENTRY_COUNT] = {
    {0, 20, 5, 5, 23, 54, 0, 1, 9311},   // archive path, typed
    {-1, 0, 5, 7, 23, 54, 2, 0, 9312},   // BACKUPDISK, carried only
    {-1, 0, 5, 9, 23, 54, 2, 0, 9313},   // PLOXDISK, carried only
    {1, 20, 5, 11, 25, 4, 0, 0, 9314},   // RIB port, Up and Down
    {2, 0, 31, 2, 0, 0, 1, 0, 0},        // title
    {3, 0, 31, 3, 0, 0, 1, 0, 0},        // its underline
};

static formrec datarray[ENTRY_COUNT];
static int fieldnum = 0;
static char Port_Names[2][8];

static void Port_Name(int port, char *dest) { std::snprintf(dest, 8, "%s", Port_Names[port == 2 ? 1 : 0]); }

static void Prepare_Entries() {
  char text[32];
  for (int k = 0; k < ENTRY_COUNT; k++) {
    const entry_row &row = ENTRY_ROWS[k];
    formrec &e = datarray[k];
    e = formrec{};
    if (row.text >= 0) {
      DISPLAY_TEXT(row.text, text);
      // Cut at the width: a label is never longer than its dots.
      std::snprintf(e.display, sizeof e.display, "%.*s", row.dots ? row.dots : 39, row.dots ? PAD_DOTS(text, row.dots) : text);
    }
    e.resp_length = static_cast<SINT16>(row.width);
    e.x = static_cast<SINT16>(row.x);
    e.y = static_cast<SINT16>(row.y);
    e.x_resp = static_cast<SINT16>(row.x_resp);
    e.help_page = row.help_page;
    e.disp_type = static_cast<SINT16>(row.disp_type);
    e.edit_enable = static_cast<SINT16>(row.edit_enable);
  }
  // The path shown is the saved one when there is a file, else the one in use.
  UINT8 rec[INSTALL_RECORD_SIZE];
  if (READ_INSTALL_RECORD(rec) == 0) {
    std::memcpy(datarray[ENTRY_PATH].response, rec + 87, 65);
    datarray[ENTRY_PATH].response[65] = '\0';
  } else {
    std::snprintf(datarray[ENTRY_PATH].response, 80, "%s", DATADISK);
  }
  std::snprintf(datarray[ENTRY_BACKUP].response, 80, "%s", BACKUPDISK);
  std::snprintf(datarray[ENTRY_PLOX].response, 80, "%s", PLOXDISK);
  Port_Name(RIB_PORT, datarray[ENTRY_RIB].response);
}

static void Draw_Value(int k) {
  const formrec &e = datarray[k];
  if (e.disp_type == 2 || e.resp_length == 0) return;
  char text[81];
  std::snprintf(text, sizeof text, "%.*s", e.resp_length, e.response);
  HIGHVIDEO();
  GOTOXY(e.x_resp, e.y);
  WRITEFAST(text);
  NORMALVIDEO();
}

static void Draw_Screen() {
  NORMALVIDEO();
  for (const formrec &e : datarray) {
    if (e.disp_type == 2 || e.display[0] == '\0') continue;
    GOTOXY(e.x, e.y);
    WRITEFAST(e.display);
  }
  for (int k = 0; k < ENTRY_COUNT; k++) Draw_Value(k);
}

// The next (or previous) entry that can be entered, wrapping.
static int Step_Field(int from, int by) {
  int k = from;
  do {
    k = (k + by + ENTRY_COUNT) % ENTRY_COUNT;
  } while (datarray[k].disp_type != 0 && k != from);
  return k;
}

// The values of the screen become the settings of the run.
static void Apply_Entries() {
  std::snprintf(DATADISK, sizeof DATADISK, "%.65s", datarray[ENTRY_PATH].response);
  RIB_PORT = std::strcmp(datarray[ENTRY_RIB].response, Port_Names[1]) == 0 ? 2 : 1;
  MODEM_PORT = static_cast<SINT16>(RIB_PORT == 1 ? 2 : 1);
}

static void First_Status_Line(int text) {
  DISPLAY_TEXT(text, STATUSLINE[0]);
  STATUSLINE[1][0] = '\0';
  WRITESTATUS(0, 0, -1);
}

// Up or Down on the RIB field: the other port, in use at once.
static void Switch_Port() {
  formrec &e = datarray[ENTRY_RIB];
  bool was_com1 = std::strcmp(e.response, Port_Names[0]) == 0;
  std::snprintf(e.response, sizeof e.response, "%s", Port_Names[was_com1 ? 1 : 0]);
  RIB_PORT = was_com1 ? 2 : 1;
  MODEM_PORT = static_cast<SINT16>(was_com1 ? 1 : 2);
  SETBAUD(9600, 3);
  Draw_Value(ENTRY_RIB);
}

void PROGRAMMER_CONFIGURE(int bar) {
  char path_buffer[MENU_PATH_SIZE];
  ENTERMENU(path_buffer, ":PC", 4);
  CHOICE_TXT(64, Port_Names[0]);
  CHOICE_TXT(65, Port_Names[1]);
  Prepare_Entries();
  Draw_Screen();
  fieldnum = ENTRY_PATH;

  while (KEYIN != Quit) {
    formrec &e = datarray[fieldnum];
    char buffer[FORM_TEXT_SIZE];
    std::snprintf(buffer, sizeof buffer, "%.*s", e.resp_length, e.response);
    // Paths are names on a case-sensitive file system: kept as typed.
    EDIT_FIELD(buffer, 1, 0, e.edit_enable, e.resp_length, e.x_resp, e.y, &KEYIN);
    if (fieldnum == ENTRY_PATH && KEYIN == Return) {
      std::snprintf(e.response, sizeof e.response, "%s", buffer);
      int err = 0;
      Check_Path(&err, e.response);
      if (err != 0) {
        INVALIDALERT();
        KEYIN = Nothing;
      }
    }
    Draw_Value(fieldnum);
    switch (KEYIN) {
      case Nothing: break;
      case Return:
      case TabRight: fieldnum = Step_Field(fieldnum, 1); break;
      case TabLeft: fieldnum = Step_Field(fieldnum, -1); break;
      case Home: fieldnum = ENTRY_PATH; break;
      case Up:
      case Down:
        if (fieldnum == ENTRY_RIB) {
          Switch_Port();
        } else {
          INVALIDALERT();
        }
        break;
      case F1:
      case Help: HELPREAD(static_cast<int>(e.help_page), 4); break;
      case F6:
        TEST_COMMUNICATIONS();
        if (ERRCODE == 0) WRITESTATUS(0, 0, 33);
        break;
      case F8:
        Apply_Entries();
        fieldnum = ENTRY_PATH;
        First_Status_Line(SAVEINSTALLDATA() == 0 ? 4 : 5);
        break;
      case F10:
      case ESC: EXITROUTINE(); break;
      default:
        WRITESTATUS(0, 0, 7);
        INVALIDALERT();
        break;
    }
  }
  // What was set applies for the rest of the run, saved or not.
  Apply_Entries();
  EXITMENU(path_buffer, bar);
}
