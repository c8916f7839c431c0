// The SAVE screen: the archive file name and the identity of the codeplug in
// memory, and saving it (module SAVEFILE).
#include <cstdio>
#include <cstring>
#include <new>

#include "codeplug/identity.h"
#include "frame/config.h"
#include "frame/globals.h"
#include "transfer/dirlist.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/form.h"
#include "ui/help.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

static constexpr int SAVE_BAR = 8;  // F2 CHANGE ARCHIVE, F8 SAVE ARCHIVE
static constexpr int SAVE_HELP = 3700;
static constexpr int SAVE_FIELDS = 6;
static constexpr int NAME_FIELD = 1;

static const struct {
  const char *label;
  int row;
  int msg;
} Save_Rows[SAVE_FIELDS] = {
    {"SAVE CODEPLUG DATA TO ARCHIVE FILE", 3, 14},  // the title
    {"Archive Filename", 6, 63},
    {"Model Number", 7, 14},
    {"Serial Number", 8, 14},
    {"Last Programmed", 9, 14},
    {"Program Source", 10, 14},
};

static void Setup_Fields(Form *form) {
  CLEAR_FORM(form, SAVE_FIELDS);
  for (int i = 0; i < SAVE_FIELDS; ++i) {
    std::snprintf(form[i].display, FORM_TEXT_SIZE, "%s", i == 0 ? Save_Rows[i].label : PAD_DOTS(Save_Rows[i].label, 24));
    form[i].x_val = 23;
    form[i].y_val = static_cast<SINT16>(Save_Rows[i].row);
    form[i].disp_type = i == NAME_FIELD ? normal_dis : display_only;
    form[i].uppercase = 0;  // file names keep their case
    form[i].edit_enable = i == NAME_FIELD ? 1 : 0;
    form[i].msgindex = static_cast<SINT16>(Save_Rows[i].msg);
    form[i].help_page = SAVE_HELP;
  }
}

static void Display_Archive_Header(Form *form) {
  char date[11];
  PROG_DATE_TEXT(date);
  std::snprintf(form[1].response, FORM_TEXT_SIZE, "%-12.12s", ARCHIVE_FILENAME);
  std::snprintf(form[2].response, FORM_TEXT_SIZE, "%-16.16s", MODEL_NO);
  std::snprintf(form[3].response, FORM_TEXT_SIZE, "%-10.10s", SERIAL_NO);
  std::snprintf(form[4].response, FORM_TEXT_SIZE, "%s", date);
  // Padded to the longest name ("No Source"): a shorter one drawn over a
  // longer one must not leave its end showing.
  std::snprintf(form[5].response, FORM_TEXT_SIZE, "%-9s", PROG_SRC_TEXT());
  DISPLAY_SCREEN(form, 0, SAVE_FIELDS - 1, 0);
}

// `refused`: the path entered before was refused, and its status stays up.
static bool Path_Entry(bool refused) {
  WRITEMESSAGE(13);
  if (!refused) WRITESTATUS(0, 0, 0);
  char path[FORM_TEXT_SIZE];
  TRIM_COPY(path, sizeof path, DATADISK);
  EDIT_FIELD(path, 1, 0, 1, 54, 12, 1, &KEYIN);
  const bool exists = ISARCHIVEEXIST(path) != 0;
  if (exists) {
    TRIM_COPY(DATADISK, sizeof DATADISK, path);
    PREV_MSG = -9999;
  } else {
    INVALIDALERT();
    WRITESTATUS(0, 0, 27);
  }
  SHOW_ARCHIVE_PATH();
  return exists;
}

void SAVE_EEPROM_DISK(int bar, prom_array_type image) {
  if (RDB_STATUS != RDB_loaded && RDB_STATUS != RDB_changed) {
    POPWARN(12, 3, bar);
    return;
  }
  char saved_path[81];
  ENTERMENU(saved_path, ":SAVE FILE", SAVE_BAR);
  SHOW_ARCHIVE_PATH();
  Form *form = new (std::nothrow) Form[FORM_COUNT];
  if (form == nullptr) {
    MEMORY_ERROR(SAVE_BAR);
    EXITMENU(saved_path, bar);
    return;
  }
  PROPOSE_ARCHIVE_FILENAME();
  Setup_Fields(form);
  Display_Archive_Header(form);
  int field = NAME_FIELD;
  bool active = true, refused = false;
  while (KEYIN != Quit) {
    if (active) {
      char buffer[FORM_TEXT_SIZE];
      std::snprintf(buffer, sizeof buffer, "%s", form[field].response);
      EDIT(form, field, &KEYIN, buffer);
      if (field == NAME_FIELD) {
        std::snprintf(form[field].response, FORM_TEXT_SIZE, "%-12.12s", buffer);
        TRIM_COPY(ARCHIVE_FILENAME, sizeof ARCHIVE_FILENAME, form[field].response);
      }
    } else {
      active = Path_Entry(refused);
      refused = !active;
      if (active) field = NAME_FIELD;
    }
    DISPLAY_SCREEN(form, field, field, 0);
    switch (KEYIN) {
      case Up:
      case Down:
        INVALIDALERT();
        break;
      case Return:
      case TabRight:
        NEXT_COL(form, &field, SAVE_FIELDS);
        break;
      case TabLeft:
        PREV_COL(form, &field, SAVE_FIELDS);
        break;
      case F1:
      case Help:
        HELPREAD(SAVE_HELP, SAVE_BAR);
        break;
      case F2:
        active = false;
        refused = false;
        break;
      case F8:
        if (SAVE_ARCHIVE(image, form[NAME_FIELD].response, SAVE_BAR) != 0 && !ISARCHIVEEXIST(DATADISK)) {
          active = false;  // "Path Does Not Exist." stays up while a path is entered
          refused = true;
        }
        Display_Archive_Header(form);
        break;
      case PgUp:
      case PgDn:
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
  delete[] form;
  EXITMENU(saved_path, bar);
}
