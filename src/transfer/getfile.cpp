// The GET screen: the archive files of the archive directory, 50 at a time,
// and loading the highlighted one (module GETFILE).
#include <cstdio>
#include <iterator>

#include "codeplug/codec.h"
#include "transfer/dirlist.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/help_pages.h"
#include "ui/messages.h"
#include "ui/runner.h"
#include "ui/screen.h"


static UINT8 *Image = nullptr;  // the GET/SAVE/PROGRAM menu's image
static bool Active = false;     // a directory with archive files is listed
static bool Path_Refused = false;  // the last path entered was refused: its status stays up

static void File_Name(int record, char *out) {
  if (const file_entry_record *e = FILELIST_FILE(record)) std::snprintf(out, FORM_TEXT_SIZE, "%s", e->name);
}

// Names are used as they are on disk.
static const list_def FILE_LIST = {50, 4, 5, 15, 10, FILE_NAME_WIDTH, MSG_SELECT_FILE, File_Name, true};

// Lists `path`; a directory that can be listed becomes DATADISK even when it
// holds no archive file.  1 when it holds at least one.
static int Read_Directory(screen_state &s, const char *path) {
  char dir[sizeof DATADISK];
  TRIM_COPY(dir, sizeof dir, path);
  if (!SETARCHIVE(dir)) return 0;
  std::snprintf(DATADISK, sizeof DATADISK, "%s", dir);
  SHOW_ARCHIVE_PATH();
  s.records = FILELIST_FILE_COUNT();
  s.first = 0;
  LIST_LOAD(s);
  if (FILELIST.cut) WRITESTATUS(0, 0, ST_LIST_CUT);
  return s.records >= 1 ? 1 : 0;
}

static void Path_Entry(screen_state &s) {
  WRITEMESSAGE(MSG_ENTER_PATH);
  if (!Path_Refused) WRITESTATUS(0, 0, ST_CLEAR);
  char path[FORM_TEXT_SIZE];
  TRIM_COPY(path, sizeof path, DATADISK);
  EDIT_FIELD(path, 1, 0, 1, 54, 12, 1, &KEYIN);
  Active = Read_Directory(s, path) != 0;
  Path_Refused = !Active;
  SHOW_ARCHIVE_PATH();
  if (Active) {
    s.current = s.list_field + FILE_LIST.page_size - 1;  // the key that ended the entry moves on to the first file
    PREV_MSG = MSG_NONE_SHOWN;
  } else {
    INVALIDALERT();
    WRITESTATUS(0, 0, ST_NO_PATH);
  }
}

static bool Selected(const screen_state &s) { return Active && s.form[s.current].disp_type == normal_dis; }

static void Delete_Selected(screen_state &s) {
  if (!Selected(s)) return;
  char name[ARCHIVE_NAME_SIZE];
  TRIM_COPY(name, sizeof name, s.form[s.current].response);
  POPWARN(POP_CONFIRM_DELETE, BUTTONS_DELETE_CANCEL, BAR_GET_FILE);
  if (KEYIN != F2) return;
  if (DELETE_CURRENT_FILE(name, 0) != 0) return;
  Active = Read_Directory(s, DATADISK) != 0;
  s.current = s.list_field;
}

static void Load_Selected(screen_state &s) {
  if (Selected(s)) LOAD_ARCHIVE(Image, s.form[s.current].response, BAR_GET_FILE);
}

static void Change_Path(screen_state &s) {
  Active = false;
  Path_Refused = false;
  s.current = s.list_field;
}

static bool Not_Changed(int bar) {
  if (RDB_STATUS != RDB_changed) return true;
  POPWARN(POP_CHANGES_LOST, BUTTONS_CONTINUE_ABORT, bar);
  return KEYIN == F2;
}

static void Title(screen_state &) {
  TRANSFER_TITLE(33, 2, "ARCHIVE FILES", 12);
  SHOW_ARCHIVE_PATH();
}

static void List_Archive_Directory(screen_state &s) {
  Path_Refused = false;
  Active = Read_Directory(s, DATADISK) != 0;
}

static void File_Or_Path(screen_state &s) {
  if (Active) {
    SCREEN_EDIT_CURRENT(s);
    return;
  }
  Path_Entry(s);
  SCREEN_DRAW(s, s.current, s.current, 0);
}

static void Page(screen_state &s, int pages) {
  if (Active)
    LIST_PAGE(s, pages);
  else
    INVALIDALERT();
}
static void Page_Up(screen_state &s) { Page(s, -1); }
static void Page_Down(screen_state &s) { Page(s, 1); }

static const screen_key GET_KEYS[] = {
    {F2, Change_Path}, {F5, Delete_Selected}, {F8, Load_Selected}, {PgUp, Page_Up}, {PgDn, Page_Down},
};

static const screen_def GET_SCREEN = {
    .path = ":GET FILE",
    .bar = BAR_GET_FILE,
    .help_page = HELP_GET_FILE,
    .fields = nullptr,
    .field_count = 0,
    .unknown_key_status = ST_INVALID_ENTRY,
    .keys = GET_KEYS,
    .key_count = static_cast<int>(std::size(GET_KEYS)),
    .list = &FILE_LIST,
    .may_open = Not_Changed,
    .opened = Title,
    .draw = List_Archive_Directory,
    .edit = File_Or_Path,
};

void Load_EEPROM_Disk(int bar, prom_array_type image) {
  Image = image;
  RUN_SCREEN(GET_SCREEN, bar);
  Image = nullptr;
}
