// The GET screen: the archive files of the archive directory, 50 at a time,
// and loading the highlighted one (module GETFILE).
#include <cstdio>
#include <cstring>
#include <new>

#include "transfer/dirlist.h"
#include "codeplug/codec.h"
#include "transfer/dirlist.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/form.h"
#include "ui/help.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

static constexpr int GET_BAR = 4;  // F2 CHANGE ARCHIVE, F5 DELETE SELECTED, F8 GET ARCHIVE
static constexpr int GET_HELP = 3300;
static constexpr int GET_FIELDS = 50;
static constexpr char BLANK_NAME[] = "            ";  // 12 blanks

struct get_screen_record {
  Form *form;
  int field;   // current field, 0..49
  int count;   // archive files in the list
  int first;   // number of the first listed file, a multiple of 50
  bool active; // a directory with archive files is listed
  bool path_refused;  // the last path entered was refused: its status stays up
};

static void Setup_Fields(Form *form) {
  CLEAR_FORM(form, GET_FIELDS);
  for (int i = 0; i < GET_FIELDS; ++i) {
    form[i].x_val = static_cast<SINT16>(4 + 15 * (i / 10));
    form[i].y_val = static_cast<SINT16>(5 + i % 10);
    form[i].uppercase = 0;  // names are used as they are on disk
    form[i].edit_enable = 0;
    form[i].msgindex = 62;
    form[i].help_page = GET_HELP;
    std::snprintf(form[i].response, FORM_TEXT_SIZE, "%s", BLANK_NAME);
  }
}

static void Load_Display_Data(get_screen_record &s) {
  if (s.count > GET_FIELDS)
    PAGE_X_OF_N(s.first / GET_FIELDS + 1, (s.count - 1) / GET_FIELDS + 1);
  else
    WRITE_PATH();  // no page line for a single page
  for (int i = 0; i < GET_FIELDS; ++i) {
    s.form[i].disp_type = hidden_dis;
    std::snprintf(s.form[i].response, FORM_TEXT_SIZE, "%s", BLANK_NAME);
  }
  DISPLAY_SCREEN(s.form, 0, GET_FIELDS - 1, 0);
  for (int i = 0; i < GET_FIELDS && s.first + i < s.count; ++i) {
    const file_entry_record *e = FILELIST_FILE(s.first + i);
    if (e == nullptr) break;
    std::snprintf(s.form[i].response, FORM_TEXT_SIZE, "%s", e->name);
    s.form[i].disp_type = normal_dis;
  }
  DISPLAY_SCREEN(s.form, 0, GET_FIELDS - 1, 0);
}

// Lists `path`; a directory that can be listed becomes DATADISK even when it
// holds no archive file.  1 when it holds at least one.
static int Read_Directory(get_screen_record &s, const char *path) {
  char dir[sizeof DATADISK];
  TRIM_COPY(dir, sizeof dir, path);
  if (!SETARCHIVE(dir)) return 0;
  std::snprintf(DATADISK, sizeof DATADISK, "%s", dir);
  SHOW_ARCHIVE_PATH();
  s.count = FILELIST_FILE_COUNT();
  s.first = 0;
  Load_Display_Data(s);
  return s.count >= 1 ? 1 : 0;
}

static bool Any_Visible(const get_screen_record &s) { return s.form[0].disp_type == normal_dis; }

static void prev_next(get_screen_record &s, int direction) {
  if (!Any_Visible(s)) return;
  if (direction > 0)
    NEXT_COL(s.form, &s.field, GET_FIELDS);
  else
    PREV_COL(s.form, &s.field, GET_FIELDS);
}

static void Go_Home(get_screen_record &s) { s.field = 0; }

static void Path_Entry(get_screen_record &s) {
  WRITEMESSAGE(13);
  if (!s.path_refused) WRITESTATUS(0, 0, 0);
  char path[FORM_TEXT_SIZE];
  TRIM_COPY(path, sizeof path, DATADISK);
  EDIT_FIELD(path, 1, 0, 1, 54, 12, 1, &KEYIN);
  s.active = Read_Directory(s, path) != 0;
  s.path_refused = !s.active;
  SHOW_ARCHIVE_PATH();
  if (s.active) {
    s.field = GET_FIELDS - 1;  // the key that ended the entry moves on to the first file
    PREV_MSG = -9999;
  } else {
    INVALIDALERT();
    WRITESTATUS(0, 0, 27);
  }
}

static void Delete_Selected(get_screen_record &s) {
  if (!s.active || s.form[s.field].disp_type != normal_dis) return;
  char name[ARCHIVE_NAME_SIZE];
  TRIM_COPY(name, sizeof name, s.form[s.field].response);
  POPWARN(80, 5, GET_BAR);
  if (KEYIN != F2) return;
  if (DELETE_CURRENT_FILE(name, 0) != 0) return;
  s.active = Read_Directory(s, DATADISK) != 0;
  s.field = 0;
}

void Load_EEPROM_Disk(int bar, prom_array_type image) {
  if (RDB_STATUS == RDB_changed) {
    POPWARN(13, 1, bar);
    if (KEYIN != F2) return;
  }
  char saved_path[81];
  ENTERMENU(saved_path, ":GET FILE", GET_BAR);
  TRANSFER_TITLE(33, 2, "ARCHIVE FILES", 12);
  SHOW_ARCHIVE_PATH();
  get_screen_record s{};
  s.form = new (std::nothrow) Form[FORM_COUNT];
  if (s.form == nullptr) {
    MEMORY_ERROR(GET_BAR);
    EXITMENU(saved_path, bar);
    return;
  }
  Setup_Fields(s.form);
  s.active = Read_Directory(s, DATADISK) != 0;
  while (KEYIN != Quit) {
    if (s.active) {
      char buffer[FORM_TEXT_SIZE];
      std::snprintf(buffer, sizeof buffer, "%s", s.form[s.field].response);
      EDIT(s.form, s.field, &KEYIN, buffer);
    } else {
      Path_Entry(s);
    }
    DISPLAY_SCREEN(s.form, s.field, s.field, 0);
    switch (KEYIN) {
      case Up:
      case TabLeft:
        prev_next(s, -1);
        break;
      case Down:
      case Return:
      case TabRight:
        prev_next(s, 1);
        break;
      case Home:
        Go_Home(s);
        break;
      case PgUp:
        if (s.active && s.first >= GET_FIELDS) {
          s.first -= GET_FIELDS;
          Load_Display_Data(s);
          s.field = 0;
        } else {
          INVALIDALERT();
        }
        break;
      case PgDn:
        if (s.active && s.first + GET_FIELDS < s.count) {
          s.first += GET_FIELDS;
          Load_Display_Data(s);
          s.field = 0;
        } else {
          INVALIDALERT();
        }
        break;
      case F1:
      case Help:
        HELPREAD(GET_HELP, GET_BAR);
        break;
      case F2:
        s.active = false;
        s.path_refused = false;
        s.field = 0;
        break;
      case F5:
        Delete_Selected(s);
        break;
      case F8:
        if (s.active && s.form[s.field].disp_type == normal_dis) LOAD_ARCHIVE(image, s.form[s.field].response, GET_BAR);
        break;
      case F10:
      case ESC:
        EXITROUTINE();
        break;
      case Nothing:
        break;  // the path entry gave way to the list
      default:
        WRITESTATUS(0, 0, 20);
        INVALIDALERT();
        break;
    }
  }
  delete[] s.form;
  EXITMENU(saved_path, bar);
}
