// The SAVE screen: the archive file name and the identity of the codeplug in
// memory, and saving it (module SAVEFILE).
#include <cstdio>
#include <iterator>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "transfer/dirlist.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/help_pages.h"
#include "ui/messages.h"
#include "ui/runner.h"
#include "ui/screen.h"

static constexpr int NAME_FIELD = 1;

static UINT8 *Image = nullptr;   // the GET/SAVE/PROGRAM menu's image
static bool Active = true;       // the name is edited, not the archive path
static bool Refused = false;     // the path entered before was refused: its status stays up

static void Date_Text(char *out) { PROG_DATE_TEXT(out); }
// Padded to the longest name ("No Source"): a shorter one drawn over a
// longer one must not leave its end showing.
static void Source_Text(char *out) { std::snprintf(out, FORM_TEXT_SIZE, "%-9s", PROG_SRC_TEXT()); }

// File names keep their case.
static const field_row SAVE_FIELDS[] = {
    // label                                col row dots width kind        edit   upper  msg help
    {"SAVE CODEPLUG DATA TO ARCHIVE FILE",  23, 3,  0,  0, display_only, false, false, MSG_VIEW_ONLY, HELP_NONE, {}},
    {"Archive Filename",                    23, 6, 24, 12, normal_dis,   true,  false, MSG_ENTER_ARCHIVE_NAME, HELP_NONE, {ARCHIVE_FILENAME}},
    {"Model Number",                        23, 7, 24, 16, display_only, false, false, MSG_VIEW_ONLY, HELP_NONE, {MODEL_NO}},
    {"Serial Number",                       23, 8, 24, 10, display_only, false, false, MSG_VIEW_ONLY, HELP_NONE, {SERIAL_NO}},
    {"Last Programmed",                     23, 9, 24, 10, display_only, false, false, MSG_VIEW_ONLY, HELP_NONE, {nullptr, Date_Text}},
    {"Program Source",                      23, 10, 24, 0, display_only, false, false, MSG_VIEW_ONLY, HELP_NONE, {nullptr, Source_Text}},
};

// `refused`: the path entered before was refused, and its status stays up.
static bool Path_Entry(bool refused) {
  WRITEMESSAGE(MSG_ENTER_PATH);
  if (!refused) WRITESTATUS(0, 0, ST_CLEAR);
  char path[FORM_TEXT_SIZE];
  TRIM_COPY(path, sizeof path, DATADISK);
  EDIT_FIELD(path, 1, 0, 1, 54, 12, 1, &KEYIN);
  const bool exists = ISARCHIVEEXIST(path) != 0;
  if (exists) {
    TRIM_COPY(DATADISK, sizeof DATADISK, path);
    PREV_MSG = MSG_NONE_SHOWN;
  } else {
    INVALIDALERT();
    WRITESTATUS(0, 0, ST_NO_PATH);
  }
  SHOW_ARCHIVE_PATH();
  return exists;
}

static bool Loaded(int bar) {
  if (RDB_STATUS == RDB_loaded || RDB_STATUS == RDB_changed) return true;
  POPWARN(POP_NOTHING_TO_SAVE, BUTTONS_ABORT, bar);
  return false;
}

static void Show_Path(screen_state &) { SHOW_ARCHIVE_PATH(); }

static void Propose_Name(screen_state &) {
  Active = true;
  Refused = false;
  PROPOSE_ARCHIVE_FILENAME();
}

static void Name_Or_Path(screen_state &s) {
  if (Active) {
    SCREEN_EDIT_CURRENT(s);
    return;
  }
  Active = Path_Entry(Refused);
  Refused = !Active;
  if (Active) s.current = NAME_FIELD;
  SCREEN_DRAW(s, s.current, s.current, 0);
}

static void Take_Name(screen_state &s, char *typed) {
  if (s.current != NAME_FIELD) return;
  std::snprintf(s.form[NAME_FIELD].response, FORM_TEXT_SIZE, "%-12.12s", typed);
  TRIM_COPY(ARCHIVE_FILENAME, sizeof ARCHIVE_FILENAME, s.form[NAME_FIELD].response);
}

static void Change_Path(screen_state &) {
  Active = false;
  Refused = false;
}

static void Save(screen_state &s) {
  if (SAVE_ARCHIVE(Image, s.form[NAME_FIELD].response, BAR_SAVE_FILE) != 0 && !ISARCHIVEEXIST(DATADISK)) {
    Active = false;  // "Path Does Not Exist." stays up while a path is entered
    Refused = true;
  }
  SCREEN_DECIPHER(s);
  SCREEN_DRAW(s, 0, s.count - 1, 0);
}

static const screen_key SAVE_KEYS[] = {{F2, Change_Path}, {F8, Save}, {PgUp, nullptr}, {PgDn, nullptr}};

static const screen_def SAVE_SCREEN = {
    .path = ":SAVE FILE",
    .bar = BAR_SAVE_FILE,
    .help_page = HELP_SAVE_FILE,
    .fields = SAVE_FIELDS,
    .field_count = static_cast<int>(std::size(SAVE_FIELDS)),
    .first_field = NAME_FIELD,
    .unknown_key_status = ST_INVALID_KEY,
    .check_always = true,
    .keys = SAVE_KEYS,
    .key_count = static_cast<int>(std::size(SAVE_KEYS)),
    .may_open = Loaded,
    .opened = Show_Path,
    .setup = Propose_Name,
    .edit = Name_Or_Path,
    .check = Take_Name,
};

void SAVE_EEPROM_DISK(int bar, prom_array_type image) {
  Image = image;
  RUN_SCREEN(SAVE_SCREEN, bar);
  Image = nullptr;
}
