// File maintenance of the archive directory: creating a directory and
// deleting archive files (module ARCHMAINT).
#include <cstdio>
#include <iterator>

#include "transfer/dirlist.h"
#include "transfer/menus.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/help_pages.h"
#include "ui/messages.h"
#include "ui/runner.h"
#include "ui/screen.h"


// Runs two table-driven screens through RUN_SCREEN: one creates a directory from a typed path, the
// other lists the archive files of a directory and deletes the highlighted one. In the second,
// Read_Directory rebuilds FILELIST, makes a listable path the new DATADISK and reloads the rows,
// and its result goes into Path_Valid. That flag decides whether the edit step works on the file
// rows or asks for another path. Deleting reads the directory again, so the rows follow the disk.
enum : int { CREATE_PATH_FIELD = 2 };

// Paths keep the case typed.
static const field_row CREATE_FIELDS[] = {
    // label                    col row dots width kind        edit   upper  msg help
    {"CREATE DIRECTORY PATH",   29, 2,  0,  0, display_only, false, false, MSG_ENTER_PATH, HELP_NONE, {}},
    {"---------------------",   29, 3,  0,  0, display_only, false, false, MSG_ENTER_PATH, HELP_NONE, {}},
    {"New Path Name : ",        11, 6,  0, 50, normal_dis,   true,  false, MSG_ENTER_PATH, HELP_NONE, {DATADISK}},
};

// Puts the typed text into the field's response, which is where Create_Directory takes the path
// from when F2 is pressed.
static void Keep_Typed(screen_state &s, char *typed) {
  std::snprintf(s.form[CREATE_PATH_FIELD].response, FORM_TEXT_SIZE, "%s", typed);
}

static void Create_Directory(screen_state &s) {
  if (MAKE_DIRECTORY(s.form[CREATE_PATH_FIELD].response) == 0) {
    WRITESTATUS_TEXT(0, 0, "Directory Created");
  } else {
    WRITESTATUS_TEXT(0, 0, "Directory Already Exists");
    INVALIDALERT();
  }
}

// The one field: moving between fields means nothing here.
static void Not_Here(screen_state &) {
  WRITESTATUS(0, 0, ST_INVALID_KEY);
  INVALIDALERT();
}

static const screen_key CREATE_KEYS[] = {
    {F2, Create_Directory}, {Up, Not_Here}, {Down, Not_Here}, {TabRight, Not_Here}, {TabLeft, Not_Here},
};

static const screen_def CREATE_SCREEN = {
    .path = ":CREATE",
    .bar = BAR_CREATE_PATH,
    .help_page = HELP_CREATE_PATH,
    .fields = CREATE_FIELDS,
    .field_count = static_cast<int>(std::size(CREATE_FIELDS)),
    .first_field = CREATE_PATH_FIELD,
    .unknown_key_status = ST_INVALID_KEY,
    .check_always = true,
    .keys = CREATE_KEYS,
    .key_count = static_cast<int>(std::size(CREATE_KEYS)),
    .check = Keep_Typed,
};

void ARCHIVE_MAKE_PATH(int bar) { RUN_SCREEN(CREATE_SCREEN, bar); }

static bool Path_Valid = false;  // the archive path could be listed and holds files

static const field_row DELETE_FIELDS[] = {
    {"Filename     ", 4, 6, 0, 0, display_only, false, false, MSG_ARROWS_ENABLE, HELP_NONE, {}},
    {"Filename     ", 24, 6, 0, 0, display_only, false, false, MSG_ARROWS_ENABLE, HELP_NONE, {}},
    {"Filename     ", 44, 6, 0, 0, display_only, false, false, MSG_ARROWS_ENABLE, HELP_NONE, {}},
    {"Filename     ", 64, 6, 0, 0, display_only, false, false, MSG_ARROWS_ENABLE, HELP_NONE, {}},
};
// The four headings take form indexes 0 to 3, so the file rows start at 4; adding a heading moves
// them along.
static constexpr int FIRST_FILE = static_cast<int>(std::size(DELETE_FIELDS));

// For a record outside the list FILELIST_FILE gives null, and out is left untouched.
static void File_Name(int record, char *out) {
  if (const file_entry_record *e = FILELIST_FILE(record)) std::snprintf(out, FORM_TEXT_SIZE, "%s", e->name);
}

// Names as they are on disk.
static const list_def DELETE_LIST = {32, 4, 8, 20, 8, FILE_NAME_WIDTH, MSG_ARROWS_SELECT, File_Name, false};

static void Show_Path() {
  char shown[56];
  // Padded and cut to exactly 54 characters, so a short path wipes the end of a longer one shown
  // before.
  std::snprintf(shown, sizeof shown, "%-54.54s", DATADISK);
  NORMALVIDEO();
  TRANSFER_WRITE_AT(4, 1, "Archive Path:");
  HIGHVIDEO();
  TRANSFER_WRITE_AT(18, 1, shown);
  NORMALVIDEO();
}

// Lists `path`; a directory that can be listed becomes DATADISK even when
// it holds no file.  1 when it holds at least one.
static int Read_Directory(screen_state &s, const char *path) {
  // A copy is needed because Draw_And_List passes DATADISK itself, which is written below. It has
  // DATADISK's size, so the path listed is exactly the path stored.
  char dir[sizeof DATADISK];
  TRIM_COPY(dir, sizeof dir, path);
  // Zeroed first: when the directory cannot be opened, SETARCHIVE leaves the old FILELIST
  // standing.
  s.records = 0;
  if (!SETARCHIVE(dir)) return 0;
  std::snprintf(DATADISK, sizeof DATADISK, "%s", dir);
  Show_Path();
  s.records = FILELIST_FILE_COUNT();
  s.first = 0;
  LIST_LOAD(s);
  return s.records > 0 ? 1 : 0;
}

static void Enter_Path(screen_state &s) {
  WRITEMESSAGE(MSG_ENTER_PATH);
  char path[FORM_TEXT_SIZE];
  // A copy is edited, so DATADISK keeps its value when the entry cannot be listed.
  TRIM_COPY(path, sizeof path, DATADISK);
  EDIT_FIELD(path, 1, 0, 1, 54, 18, 1, &KEYIN);
  s.current = FIRST_FILE;
  Path_Valid = Read_Directory(s, path) != 0;
  Show_Path();
  if (Path_Valid) {
    PREV_MSG = MSG_NONE_SHOWN;
  } else {
    INVALIDALERT();
    WRITESTATUS(0, 0, ST_NO_PATH);
  }
}

static void Delete_Highlighted(screen_state &s) {
  // The headings are display_only, so F5 on anything but an ordinary row does nothing.
  if (s.form[s.current].disp_type != normal_dis) return;
  if (DELETE_CURRENT_FILE(s.form[s.current].response, 0) != 0) return;
  char path[sizeof DATADISK];
  TRIM_COPY(path, sizeof path, DATADISK);
  // Once the last file is gone this turns false, and the next edit step asks for a path.
  Path_Valid = Read_Directory(s, path) != 0;
  s.current = FIRST_FILE;
}

static void Draw_And_List(screen_state &s) {
  // Read_Directory shows the path only when it can be listed, so it is shown here first in case it
  // cannot.
  Show_Path();
  SCREEN_DRAW(s, 0, s.count - 1, 0);
  Path_Valid = Read_Directory(s, DATADISK) != 0;
}

static void File_Or_Path(screen_state &s) {
  if (Path_Valid)
    SCREEN_EDIT_CURRENT(s);  // a status stays until the next key
  else
    Enter_Path(s);
  SCREEN_DRAW(s, s.current, s.current, 0);
}

static const screen_key DELETE_KEYS[] = {{F2, Enter_Path}, {F5, Delete_Highlighted}};

static const screen_def DELETE_SCREEN = {
    .path = ":DELETE ARCHIVE",
    .bar = BAR_DELETE_ARCHIVE,
    .help_page = HELP_DELETE_ARCHIVE,
    .fields = DELETE_FIELDS,
    .field_count = FIRST_FILE,
    .first_field = FIRST_FILE,
    .unknown_key_status = ST_INVALID_ENTRY,
    .on_no_memory = MEMORY_NOT_ENOUGH,
    .clear_status_after_edit = true,
    .keys = DELETE_KEYS,
    .key_count = static_cast<int>(std::size(DELETE_KEYS)),
    .list = &DELETE_LIST,
    .opened = [](screen_state &) { TRANSFER_TITLE(30, 3, "DELETE ARCHIVE FILE", 20); },
    .draw = Draw_And_List,
    .edit = File_Or_Path,
};

void ARCHIVE_MAINTENANCE(int bar, int, const char *) { RUN_SCREEN(DELETE_SCREEN, bar); }
