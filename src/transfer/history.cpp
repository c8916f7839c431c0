// The programming history screen (module CVNHIST).
#include <cstdio>
#include <cstring>
#include <new>

#include "codeplug/identity.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/form.h"
#include "ui/help.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

static constexpr int HISTORY_HELP = 3900;
static constexpr int HISTORY_FIELDS = 6;

static const struct {
  const char *label;
  int row;
} History_Rows[HISTORY_FIELDS - 1] = {
    {"Model Number", 6}, {"Serial Number", 7}, {"Radio Codeplug Version", 8},
    {"Programmed Date", 9}, {"Program Source", 10},
};

static void SetupForm(Form *form) {
  CLEAR_FORM(form, HISTORY_FIELDS);
  std::snprintf(form[0].display, FORM_TEXT_SIZE, "%s", "PROGRAMMING HISTORY");
  form[0].x_val = 30;
  form[0].y_val = 3;
  form[0].disp_type = display_only;
  for (int i = 1; i < HISTORY_FIELDS; ++i) {
    std::snprintf(form[i].display, FORM_TEXT_SIZE, "%s", PAD_DOTS(History_Rows[i - 1].label, 24));
    form[i].x_val = 23;
    form[i].y_val = static_cast<SINT16>(History_Rows[i - 1].row);
    form[i].disp_type = display_only;
    form[i].help_page = HISTORY_HELP;
  }
}

static void Display_Archive_Header(Form *form) {
  char date[11];
  PROG_DATE_TEXT(date);
  std::snprintf(form[1].response, FORM_TEXT_SIZE, "%-16.16s", MODEL_NO);
  std::snprintf(form[2].response, FORM_TEXT_SIZE, "%-10.10s", SERIAL_NO);
  std::snprintf(form[3].response, FORM_TEXT_SIZE, "%04d", CODEPLUG_VER);
  std::snprintf(form[4].response, FORM_TEXT_SIZE, "%s", date);
  // Padded to the longest name ("No Source"): a shorter one drawn over a
  // longer one must not leave its end showing.
  std::snprintf(form[5].response, FORM_TEXT_SIZE, "%-9s", PROG_SRC_TEXT());
  DISPLAY_SCREEN(form, 0, HISTORY_FIELDS - 1, 0);
}

void RADIO_HISTORY(int bar) {
  char saved_path[81];
  ENTERMENU(saved_path, ":HISTORY", TRANSFER_BAR);
  Form *form = new (std::nothrow) Form[FORM_COUNT];
  if (form == nullptr) {
    MEMORY_ERROR(TRANSFER_BAR);
  } else {
    SetupForm(form);
    Display_Archive_Header(form);
    while (KEYIN != Quit) {
      READKEYIN(&KEYIN, 7);
      switch (KEYIN) {
        case F1:
        case Help:
          HELPREAD(HISTORY_HELP, TRANSFER_BAR);
          Display_Archive_Header(form);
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
    delete[] form;
  }
  EXITMENU(saved_path, bar);
}
