// File maintenance of the archive directory: creating a directory and
// deleting archive files (module ARCHMAINT).
#include <cstdio>
#include <cstring>
#include <new>

#include "transfer/dirlist.h"
#include "transfer/dirlist.h"
#include "transfer/menus.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/form.h"
#include "ui/help.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

static constexpr int CREATE_BAR = 5, CREATE_HELP = 6210;
static constexpr int DELETE_BAR = 12, DELETE_HELP = 6500;
static constexpr int FIRST_FILE = 4, FILE_FIELDS = 32, LAST_FIELD = FIRST_FILE + FILE_FIELDS - 1;
static constexpr char BLANK_NAME[] = "            ";  // 12 blanks

static void Show_Status_Text(const char *text) {
  std::snprintf(STATUSLINE[0], sizeof STATUSLINE[0], "%s", text);
  STATUSLINE[1][0] = '\0';
  WRITESTATUS(0, 0, -1);
}

void ARCHIVE_MAKE_PATH(int bar) {
  char saved_path[81];
  ENTERMENU(saved_path, ":CREATE", CREATE_BAR);
  TRANSFER_WRITE_AT(11, 6, "New Path Name :");
  TRANSFER_WRITE_AT(29, 2, "CREATE DIRECTORY PATH");
  TRANSFER_WRITE_AT(29, 3, "---------------------");
  char buffer[FORM_TEXT_SIZE];
  TRIM_COPY(buffer, sizeof buffer, DATADISK);
  WRITEMESSAGE(13);
  while (KEYIN != Quit) {
    EDIT_FIELD(buffer, 1, 0, 1, 50, 27, 6, &KEYIN);  // paths keep the case typed
    switch (KEYIN) {
      case Return:
        break;
      case F1:
      case Help:
        HELPREAD(CREATE_HELP, CREATE_BAR);
        break;
      case F2:
        if (MAKE_DIRECTORY(buffer) == 0) {
          Show_Status_Text("Directory Created");
        } else {
          Show_Status_Text("Directory Already Exists");
          INVALIDALERT();
        }
        break;
      case F10:
      case ESC:
        EXITROUTINE();
        break;
      default:
        WRITESTATUS(0, 0, 7);
        INVALIDALERT();
        break;
    }
  }
  EXITMENU(saved_path, bar);
}

struct delete_screen_record {
  Form *screen;
  int fieldnum;       // field under the highlight
  int start_rec;      // first file of the page, a multiple of 32
  int total_records;  // files in the list
  bool path_valid;
};

static void Setup_Fields(Form *screen) {
  CLEAR_FORM(screen, LAST_FIELD + 1);
  for (int i = 0; i < FIRST_FILE; ++i) {
    std::snprintf(screen[i].display, FORM_TEXT_SIZE, "%s", "Filename     ");
    screen[i].x_val = static_cast<SINT16>(4 + 20 * i);
    screen[i].y_val = 6;
    screen[i].disp_type = display_only;
  }
  for (int i = FIRST_FILE; i <= LAST_FIELD; ++i) {
    const int k = i - FIRST_FILE;
    screen[i].x_val = static_cast<SINT16>(4 + 20 * (k / 8));
    screen[i].y_val = static_cast<SINT16>(8 + k % 8);
    std::snprintf(screen[i].response, FORM_TEXT_SIZE, "%s", BLANK_NAME);
    screen[i].uppercase = 0;  // names as they are on disk
    screen[i].edit_enable = 0;
    screen[i].msgindex = 8;
    screen[i].help_page = DELETE_HELP;
  }
}

static void Load_Display_Data(delete_screen_record &s) {
  for (int i = FIRST_FILE; i <= LAST_FIELD; ++i) {
    const file_entry_record *e = FILELIST_FILE(s.start_rec + i - FIRST_FILE);
    std::snprintf(s.screen[i].response, FORM_TEXT_SIZE, "%s", e != nullptr ? e->name : BLANK_NAME);
    s.screen[i].disp_type = e != nullptr ? normal_dis : hidden_dis;
  }
  DISPLAY_SCREEN(s.screen, 0, LAST_FIELD, 0);
}

static void Show_Path() {
  char shown[56];
  std::snprintf(shown, sizeof shown, "%-54.54s", DATADISK);
  NORMALVIDEO();
  TRANSFER_WRITE_AT(4, 1, "Archive Path:");
  HIGHVIDEO();
  TRANSFER_WRITE_AT(18, 1, shown);
  NORMALVIDEO();
}

// Lists `path`; a directory that can be listed becomes DATADISK even when
// it holds no file.  1 when it holds at least one.
static int Read_Directory(delete_screen_record &s, const char *path) {
  char dir[sizeof DATADISK];
  TRIM_COPY(dir, sizeof dir, path);
  s.total_records = 0;
  if (!SETARCHIVE(dir)) return 0;
  std::snprintf(DATADISK, sizeof DATADISK, "%s", dir);
  Show_Path();
  s.total_records = FILELIST_FILE_COUNT();
  s.start_rec = 0;
  Load_Display_Data(s);
  return s.total_records > 0 ? 1 : 0;
}

static void Enter_Path(delete_screen_record &s) {
  WRITEMESSAGE(13);
  char path[FORM_TEXT_SIZE];
  TRIM_COPY(path, sizeof path, DATADISK);
  EDIT_FIELD(path, 1, 0, 1, 54, 18, 1, &KEYIN);
  s.fieldnum = FIRST_FILE;
  s.path_valid = Read_Directory(s, path) != 0;
  Show_Path();
  if (s.path_valid) {
    PREV_MSG = -9999;
  } else {
    INVALIDALERT();
    WRITESTATUS(0, 0, 27);
  }
}

static bool Has_Files(const delete_screen_record &s) { return s.screen[FIRST_FILE].disp_type == normal_dis; }

static void Delete_Highlighted(delete_screen_record &s) {
  if (s.screen[s.fieldnum].disp_type != normal_dis) return;
  if (DELETE_CURRENT_FILE(s.screen[s.fieldnum].response, 0) != 0) return;
  char path[sizeof DATADISK];
  TRIM_COPY(path, sizeof path, DATADISK);
  s.path_valid = Read_Directory(s, path) != 0;
  s.fieldnum = FIRST_FILE;
}

static void Dispatch(delete_screen_record &s) {
  switch (KEYIN) {
    case Up:
    case TabLeft:
      if (Has_Files(s)) PREV_COL(s.screen, &s.fieldnum, LAST_FIELD + 1);
      break;
    case Down:
    case Return:
    case TabRight:
      if (Has_Files(s)) NEXT_COL(s.screen, &s.fieldnum, LAST_FIELD + 1);
      break;
    case Home:
      s.fieldnum = FIRST_FILE;
      break;
    case PgUp:
    case PgDn: {
      const int next = s.start_rec + (KEYIN == PgUp ? -FILE_FIELDS : FILE_FIELDS);
      if (next >= 0 && next < s.total_records) {
        s.start_rec = next;
        s.fieldnum = FIRST_FILE;
        Load_Display_Data(s);
      } else {
        INVALIDALERT();
      }
      break;
    }
    case F2:
      Enter_Path(s);
      break;
    case F5:
      Delete_Highlighted(s);
      break;
    case F1:
    case Help:
      HELPREAD(DELETE_HELP, DELETE_BAR);
      break;
    case F10:
    case ESC:
      EXITROUTINE();
      break;
    default:
      WRITESTATUS(0, 0, 20);
      INVALIDALERT();
      break;
  }
}

void ARCHIVE_MAINTENANCE(int bar, int, const char *) {
  char saved_path[81];
  ENTERMENU(saved_path, ":DELETE ARCHIVE", DELETE_BAR);
  TRANSFER_TITLE(30, 3, "DELETE ARCHIVE FILE", 20);
  delete_screen_record s{};
  s.screen = new (std::nothrow) Form[FORM_COUNT];
  if (s.screen == nullptr) {
    POPWARN(0, 0, 4);
    EXITMENU(saved_path, bar);
    return;
  }
  Setup_Fields(s.screen);
  s.fieldnum = FIRST_FILE;
  Show_Path();
  DISPLAY_SCREEN(s.screen, 0, LAST_FIELD, 0);
  s.path_valid = Read_Directory(s, DATADISK) != 0;
  while (KEYIN != Quit) {
    if (s.path_valid) {
      char name[FORM_TEXT_SIZE];
      std::snprintf(name, sizeof name, "%s", s.screen[s.fieldnum].response);
      EDIT(s.screen, s.fieldnum, &KEYIN, name);
      WRITESTATUS(0, 0, 0);  // a status stays until the next key
    } else {
      Enter_Path(s);
    }
    DISPLAY_SCREEN(s.screen, s.fieldnum, s.fieldnum, 0);
    Dispatch(s);
  }
  delete[] s.screen;
  EXITMENU(saved_path, bar);
}
