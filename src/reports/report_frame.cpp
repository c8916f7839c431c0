// The report frame: printer check, page heading and footing, completion,
// and the screen print built on them.
#include "reports/report_frame.h"

#include <cstdio>
#include <cstring>

#include "codeplug/identity.h"
#include "platform/console.h"
#include "platform/printer.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/printer.h"
#include "ui/screen.h"

// The message lines as they were when the run started, and whether a run is
// open: a screen print made part by part (the printed help) checks the
// printer before every part but must give back the lines of the start.
static BlockOfhalfLines Saved_Messages;
static bool Run_Open = false;

static const char MONTHS[] = "JanFebMarAprMayJunJulAugSepOctNovDec";

int PRINTERREADY() {
  if (!Run_Open) {
    std::memcpy(Saved_Messages, MESSAGELINE, sizeof Saved_Messages);
    Run_Open = true;
  }
  PRN_ERR = static_cast<SINT16>(PRINTERSTATUS(0));
  if (PRN_ERR != 0) {
    WRITESTATUS(1, 0, ST_PRINTER_NOT_READY);
    INVALIDALERT();
    PRN_ERR = 8;
    return 0;
  }
  WRITESTATUS(1, 0, ST_PRINTING);
  WRITEMESSAGE(MSG_F10_ABORT);
  WRITEFUNCTIONKEYS(BAR_EMPTY);
  return 1;
}

void PRINTHEADING(const char *title, const char *subtitle, int identity) {
  prn_col = 0;
  prn_row = 0;
  PRINTCRLF(1);
  PRINTSTR("HALVOREN CORVANE");
  PRINTTAB(60);
  clock_time now = CLOCK_NOW();
  int month = (now.month >= 1 && now.month <= 12) ? now.month - 1 : 0;
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, " %.3s %2d%4d:%2d:%2d %04d", MONTHS + 3 * month, now.day, now.hour,
                now.minute, now.second, now.year);
  PRINTSTR(stamp);
  PRINTCRLF(1);
  PRINTTEXT(MODEL);
  if (identity) {
    PRINTTAB(16);
    PRINTSTR("Model: ");
    PRINTTEXT(MODEL_NO);
    PRINTCRLF(1);
    PRINTTAB(16);
    PRINTSTR("S/N: ");
    PRINTTEXT(SERIAL_NO);
    PRINTTAB(61);
    PRINTSTR("CVN SW: ");
    PRINTSTR(VERSION_NO);
  }
  PRINTCRLF(1);
  PRINTSTR(title);
  PRINTTAB(identity ? 56 : 60);
  if (subtitle != nullptr) PRINTSTR(subtitle);
  PRINTDASHES();
}

void PRINTFOOTING() { PRINTFF(); }

void PRINTOUTCOME(int status) {
  // A printer that could not be used is named with its reason beneath the
  // status; not after F10, nor when the report had no memory to print from.
  char reason[128];
  if (status == ST_PRINT_COMPLETE || PRN_ERR == 2 || PRN_ERR == PRN_NO_WORK_AREA ||
      PRINTER_FAILURE_REASON(reason, sizeof reason) == 0) {
    WRITESTATUS(0, 0, status);
    return;
  }
  GET_STATUS(status, STATUSLINE[0], STATUSLINE[1]);
  FIT_TAIL(reason, STATUSLINE[1], HALF_LINE_COLUMNS + 1);
  WRITESTATUS(0, 0, ST_AS_SET);
}

int PRINTCOMPLETE(int menu) {
  // The last page is handed over now; a spooler that refused it is a
  // failed print, not a complete one.
  int end_status = PRINTER_END_JOB();
  if (PRN_ERR == 0 && end_status != 0) PRN_ERR = static_cast<SINT16>(end_status);
  int status = ST_PRINT_ABORTED;
  if (PRN_ERR == 0) {
    status = ST_PRINT_COMPLETE;
  } else if (PRN_ERR == 2) {
    status = ST_PRINT_ABORTED;
  } else if (PRN_ERR >= 0x20) {
    status = ST_PRINTER_NO_PAPER;
  }
  PRINTOUTCOME(status);
  if (Run_Open) std::memcpy(MESSAGELINE, Saved_Messages, sizeof Saved_Messages);
  Run_Open = false;
  WRITEMESSAGE(MSG_AS_SET);
  WRITEFUNCTIONKEYS(menu);
  return status;
}

void PRINT_SCREEN(int identity, int heading, int footing, int page, int pages, int bar) {
  (void)page;
  (void)pages;
  if (PRINTERREADY()) {
    if (heading) PRINTHEADING(MENU_PATH, "SCREEN PRINT UTILITY", identity);
    if (PRN_ERR == 0) {
      // The work area: screen rows 7 to 21, its 78 columns.
      for (int row = 6; row <= 20; row++) {
        PRINTACHAR(' ');
        PRINTACHAR(' ');
        for (int col = 1; col <= 78; col++) PRINTASYMBOL(VIDEO_RAM[row][col].ch);
        PRINTCRLF(1);
      }
    }
    if (footing && PRN_ERR == 0) PRINTFOOTING();
  }
  WRITEFUNCTIONKEYS(bar);
}

// Three screens of the page to a printed page: the heading on the first,
// the footing on the third or the last.
void PRINT_HELP_PAGE(const help_print_source &page, int bar) {
  for (int s = 1; s <= page.screens; s++) {
    if (!page.show(s)) break;
    const bool first_of_sheet = (s - 1) % 3 == 0;
    const bool last_of_sheet = s % 3 == 0 || s == page.screens || !page.more();
    PRINT_SCREEN(0, first_of_sheet, last_of_sheet, s, page.screens, bar);
    if (PRN_ERR != 0) break;
  }
  PRINTCOMPLETE(bar);
}
