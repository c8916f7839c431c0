// The screen side of the reporters the lower layers call, and what the
// toolkit shows of the application, pointed at the program's globals.
#include "frame/reporters.h"

#include <cstdio>
#include <cstring>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "radio/flxp.h"
#include "radio/reporter.h"
#include "reports/report_frame.h"
#include "transfer/transfer.h"
#include "ui/help.h"
#include "ui/keybars.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

static void Status_Line(int line, const char *text) {
  std::snprintf(STATUSLINE[line], sizeof STATUSLINE[line], "%s", text);
}

// 0 clears the status lines; a bus error blinks on them until the next status.
static void Show_Bus_Outcome(int code) {
  BUS_CAUSE[0][0] = BUS_CAUSE[1][0] = '\0';
  if (code == 0) {
    WRITESTATUS(0, 0, ST_CLEAR);
    return;
  }
  Status_Line(0, "Serial Bus Error:");
  if (const char *text = BUS_ERROR_TEXT(code)) Status_Line(1, text);
  WRITESTATUS(1, 0, ST_AS_SET);
}

// A port that cannot be used: its device and the reason take the first
// line, above the bus error's own text, and both lines are shown while the
// bus error's box is open.
static void Show_Port_Unusable(const char *reason, const char *hint) {
  // A long device path gives way at its start, so the reason stays whole
  // within the status window.
  const size_t width = HALF_LINE_COLUMNS;
  char line[HALF_LINE_COLUMNS + 1];
  FIT_TAIL(reason, line, sizeof line);
  // The bus error stays on the status lines as it always reads; the reason
  // goes on the message lines beside it.
  std::snprintf(MESSAGELINE[0], sizeof MESSAGELINE[0], "%s", line);
  std::snprintf(MESSAGELINE[1], sizeof MESSAGELINE[1], "%.*s", static_cast<int>(width), hint);
  WRITEMESSAGE(MSG_AS_SET);
  std::snprintf(BUS_CAUSE[0], sizeof BUS_CAUSE[0], "%s", line);
  std::snprintf(BUS_CAUSE[1], sizeof BUS_CAUSE[1], "%.*s", static_cast<int>(width), hint);
}

// A USB adapter with a slow latency timer, on the message lines until a key
// is read: the figure, and where the README tells how to lower it.
static void Show_Slow_Adapter(const char *, const char *adapter, int ms) {
  char line1[sizeof MESSAGELINE[0]], line2[sizeof MESSAGELINE[0]];
  std::snprintf(line1, sizeof line1, "%.12s: USB latency %d ms: slow", adapter, ms);
  std::snprintf(line2, sizeof line2, "Set it to 1 ms: README, USB adapters");
  WRITENOTICE(line1, line2);
}

// Both texts are 17 characters, so each overwrites the other.
static void Show_Transmitter(int on, int row) {
  GOTOXY(33, row);
  if (on) {
    COLOR(31, BACK_COLOR);
    WRITEFAST("TRANSMITTER ON   ");
  } else {
    NORMALVIDEO();
    WRITEFAST("TRANSMITTER OFF  ");
  }
  NORMALVIDEO();
}

static void Show_Write_Refused() {
  INVALIDALERT();
  WRITESTATUS_TEXT(0, 1, "Radio Reply: Data Write Failed!");
}

int UNPACK_ASK_CHECKSUM() {
  POPWARN(POP_UNPACK_CHECKSUM, BUTTONS_CONTINUE_QUIT, BAR_NONE);
  return KEYIN == F2;
}

void PACK_SHOW_REFUSAL() {
  POPWARNING("ERROR:", "Codeplug Does Not Fit Radio Memory", "Delete Some Entries And Try Again", nullptr, BUTTONS_ABORT, BAR_NONE);
}

void INSTALL_SCREEN_REPORTERS() {
  RADIO_REPORTER =
      radio_reporter{Show_Bus_Outcome, Show_Transmitter, Show_Write_Refused, Show_Port_Unusable, Show_Slow_Adapter};
  TRANSFER_PROGRESS = SCREEN_TRANSFER_PROGRESS;
  CODEC_REPORTER = codec_reporter{UNPACK_ASK_CHECKSUM, PACK_SHOW_REFUSAL, WRITEMODEL};
  HEADER_MODEL = MODEL;
  HEADER_MODEL_NO = MODEL_NO;
  HELP_GLOBALS = help_globals_record{DISK_SN, VERSION_NO, RLSE_DATE, MODEL_NO, SERIAL_NO, RADIO_SW_VER, &T800_MODEL};
  HELP_PRINTER = PRINT_HELP_PAGE;
  BAR_NARROW_SQUELCH = ADB_OBT_SET;
}
