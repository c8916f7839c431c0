// Message lines, status lines, pop-up warnings and the error box.
#include "ui/messages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "ui/menu.h"
#include "ui/message_texts.h"
#include "ui/screen.h"

// Draws the two message lines and two status lines, and runs modal boxes that wait for one of a
// fixed set of keys. Numbered texts are copied from tables into the shared MESSAGELINE and
// STATUSLINE buffers and drawn from there, so a caller can also fill a buffer itself and ask for
// it to be shown as set. The warning and error functions prepare up to four lines and end in
// Pop_Box, which borrows both areas while it is open. The answer is not returned but left in the
// global KEYIN, to be read before another key replaces it.
BlockOfhalfLines MESSAGELINE;
BlockOfhalfLines STATUSLINE;
BlockOfhalfLines BUS_CAUSE;
SINT16 PREV_STATUS = ST_NONE_SHOWN;
SINT16 PREV_MSG = MSG_NONE_SHOWN;

// A null source gives an empty line, and a long one is cut to size - 1 characters. The text is
// passed as an argument, not as the format, so a percent sign in it prints as itself.
static void Copy_Line(char *dest, const char *src, size_t size) {
  std::snprintf(dest, size, "%s", src != nullptr ? src : "");
}

// Both destinations must hold 40 bytes, the size of a MESSAGELINE row, whatever the caller's own
// array is. A null line2 asks for the first line only, while a null line1 cancels the whole call.
static void Load_Pair(const half_line_pair *table, int count, int n, char *line1, char *line2) {
  if (line1 == nullptr) return;
  // Numbers outside the table show as empty lines rather than reading past it.
  const half_line_pair empty{"", ""};
  const half_line_pair &entry = (n >= 0 && n <= count) ? table[n] : empty;
  Copy_Line(line1, entry.line1, sizeof MESSAGELINE[0]);
  if (line2 != nullptr) Copy_Line(line2, entry.line2, sizeof MESSAGELINE[0]);
}

void GET_MESSAGE(int n, char *line1, char *line2) {
  Load_Pair(MESSAGE_TEXTS, MESSAGE_COUNT, n, line1, line2);
}

void GET_STATUS(int n, char *line1, char *line2) {
  Load_Pair(STATUS_TEXTS, STATUS_COUNT, n, line1, line2);
}

static void Show_Lines(const BlockOfhalfLines lines) {
  GOTOXY(1, 1);
  WRITEFAST(lines[0]);
  GOTOXY(1, 2);
  WRITEFAST(lines[1]);
}

// With size 40 the width is 39: a text of 50 characters becomes "..." plus its last 36, starting
// at offset 14. The size must be at least 4 to leave room for the dots and the terminator.
void FIT_TAIL(const char *text, char *line, int size) {
  const int width = size - 1, n = static_cast<int>(std::strlen(text));
  if (n <= width)
    std::snprintf(line, static_cast<size_t>(size), "%s", text);
  else
    std::snprintf(line, static_cast<size_t>(size), "...%s", text + n - (width - 3));
}

static BlockOfhalfLines Notice;
static bool Notice_Held = false;

// The buffer is updated even while a notice is held and only the drawing is diverted, so the first
// call after NOTICE_SEEN shows the latest message. The caller's attribute is put back, but window
// 9 is left selected whatever was active before.
void WRITEMESSAGE(int n) {
  WINDOW(2);
  UINT8 kept = ATTR;
  COLOR(MESSAGE_COLOR, BACK_COLOR);
  CLRSCR();
  if (n > 0) GET_MESSAGE(n, MESSAGELINE[0], MESSAGELINE[1]);
  if (n == MSG_CLEAR) MESSAGELINE[0][0] = MESSAGELINE[1][0] = '\0';
  Show_Lines(Notice_Held ? Notice : MESSAGELINE);
  ATTR = kept;
  WINDOW(9);
}

void WRITENOTICE(const char *line1, const char *line2) {
  Copy_Line(Notice[0], line1, sizeof Notice[0]);
  Copy_Line(Notice[1], line2, sizeof Notice[1]);
  // Must be set before the call below, which would otherwise draw MESSAGELINE instead of the
  // notice.
  Notice_Held = true;
  WRITEMESSAGE(MSG_AS_SET);
}

void NOTICE_SEEN() { Notice_Held = false; }

void WRITESTATUS(int blink, int delay, int n) {
  // Repeating a numbered status draws nothing. ST_AS_SET and ST_CLEAR are exempt, because the
  // buffer may hold new text under the same number.
  if (n == PREV_STATUS && PREV_STATUS != ST_AS_SET && PREV_STATUS != ST_CLEAR) return;
  UINT8 kept = ATTR;
  COLOR(blink ? STATUS_COLOR + 16 : STATUS_COLOR, BACK_COLOR);
  WINDOW(1);
  CLRSCR();
  if (n > 0) GET_STATUS(n, STATUSLINE[0], STATUSLINE[1]);
  if (n == ST_CLEAR) STATUSLINE[0][0] = STATUSLINE[1][0] = '\0';
  Show_Lines(STATUSLINE);
  // A delay blocks the caller and then blanks the window only; STATUSLINE keeps its text.
  if (delay) {
    DELAY(2000);
    WINDOW(1);
    CLRSCR();
  }
  ATTR = kept;
  WINDOW(9);
  PREV_STATUS = static_cast<SINT16>(n);
}

void WRITESTATUS_TEXT(int blink, int delay, const char *text) {
  Copy_Line(STATUSLINE[0], text, sizeof STATUSLINE[0]);
  STATUSLINE[1][0] = '\0';
  WRITESTATUS(blink, delay, ST_AS_SET);
}

struct button_set {
  const char *upper, *lower;
  int message;        // shown while the box is open; 0 leaves the message lines
  KeyValue keys[3];   // accepted answers; Nothing ends the list
};

// Button sets by number + 1 (set -1 first; their names are in messages.h).
// Set 0 also takes F10, which its own message "Press F10 To Abort." offers,
// so no box can hold the user.
static const button_set BUTTON_SETS[10] = {
    {"      F2                    F10       ", "   CONTINUE                 QUIT      ",  // BUTTONS_CONTINUE_QUIT
     MSG_F10_ABORT, {F2, F10, Nothing}},
    {"                  F2                  ", "               CONTINUE               ",  // BUTTONS_CONTINUE
     MSG_F10_ABORT, {F2, F10, Nothing}},
    {"      F2                    F10       ", "   CONTINUE                ABORT      ",  // BUTTONS_CONTINUE_ABORT
     MSG_F2_CONTINUE, {F2, F10, Nothing}},
    {"      F2                    F10       ", "     RETRY                 ABORT      ",  // BUTTONS_RETRY_ABORT
     MSG_F2_RETRY_F10_ABORT, {F2, F10, Nothing}},
    {"                  F10                 ", "                 ABORT                ",  // BUTTONS_ABORT
     MSG_F10_ABORT, {F10, Nothing, Nothing}},
    {"                  F10                 ", "                 ABORT                ",  // BUTTONS_ABORT_OPSEL
     MSG_F10_ABORT, {F2, F10, OpSel}},
    {"      F2                    F10       ", "    DELETE                 CANCEL     ",  // BUTTONS_DELETE_CANCEL
     0, {F2, F10, Nothing}},
    {"                  F2                  ", "                  OK                  ",  // BUTTONS_OK
     0, {F2, F10, Nothing}},
    {"      F2                    F10       ", "  NEXT RADIO                DONE      ",  // BUTTONS_NEXT_DONE
     0, {F2, F10, Nothing}},
    {"      F2                    F10       ", " KEEP RADIO'S       WRITE CODEPLUG'S  ",  // BUTTONS_KEEP_WRITE
     0, {F2, F10, Nothing}},
};

// Unused slots hold Nothing, which is skipped, so a KEYIN of Nothing can never count as an answer.
static bool Accepts(const button_set &set, KeyValue key) {
  for (KeyValue k : set.keys)
    if (k != Nothing && k == key) return true;
  return false;
}

// The box; `status` (or empty lines) is shown on the status lines while it is open.
static void Pop_Box(const char *l1, const char *l2, const char *l3, const char *l4, int buttons,
                    const BlockOfhalfLines *status) {
  // An unknown set falls back to ABORT, which keeps the index below within 0 to 9: set -1 is entry
  // 0 and set 8 is entry 9.
  if (buttons < BUTTONS_CONTINUE_QUIT || buttons > BUTTONS_KEEP_WRITE) buttons = BUTTONS_ABORT;
  const button_set &set = BUTTON_SETS[buttons + 1];
  int rows = 7;
  // Only null pointers shorten the box. An empty string still takes up its row, and the button
  // labels go on rows `rows` and `rows` + 1.
  if (l4 == nullptr) rows = l3 == nullptr ? 5 : 6;

  BlockOfhalfLines kept_msg;
  // Saved because the button set's own message may overwrite MESSAGELINE. STATUSLINE is not saved,
  // so whatever status was there is gone once the box closes.
  std::memcpy(kept_msg, MESSAGELINE, sizeof kept_msg);
  UINT8 kept_attr = ATTR;
  if (set.message != 0) WRITEMESSAGE(set.message);
  if (status != nullptr && (*status)[0][0] != '\0') {
    std::memcpy(STATUSLINE, *status, sizeof STATUSLINE);
    WRITESTATUS(0, 0, ST_AS_SET);
  } else {
    WRITESTATUS(0, 0, ST_CLEAR);
  }

  // The frame keeps the caller's attribute; only the interior turns red.
  POP_WINDOW(19, 10, 61, rows + 12);
  COLOR(HIGH_COLOR, 4);
  CLRSCR();
  // Lines are centred on column 21: one of 20 characters starts at column 11. The first goes on
  // row 2, the fourth on row 5.
  const char *lines[4] = {l1, l2, l3, l4};
  for (int k = 0; k < 4; ++k) {
    if (lines[k] == nullptr) continue;
    // A line wider than the box starts at its left edge, so that nothing is
    // written outside the region that POP_DOWN puts back.
    GOTOXY(std::max(1, 21 - static_cast<int>(std::strlen(lines[k])) / 2), k + 2);
    WRITEFAST(lines[k]);
  }
  INVERSEVIDEO();
  GOTOXY(2, rows);
  WRITEFAST(set.upper);
  GOTOXY(2, rows + 1);
  WRITEFAST(set.lower);

  // Loops until the set accepts the key. A second wrong key in a row alerts again, but its status
  // is already showing and is not redrawn.
  for (;;) {
    READKEYIN(&KEYIN, 7);
    if (Accepts(set, KEYIN)) break;
    INVALIDALERT();
    WRITESTATUS(0, 0, ST_INVALID_KEY);
  }

  POP_DOWN();
  std::memcpy(MESSAGELINE, kept_msg, sizeof kept_msg);
  WRITEMESSAGE(MSG_AS_SET);
  WRITESTATUS(0, 0, ST_CLEAR);
  ATTR = kept_attr;
}

void POPWARNING(const char *l1, const char *l2, const char *l3, const char *l4, int buttons, int bar) {
  (void)bar;
  Pop_Box(l1, l2, l3, l4, buttons, nullptr);
}

// Each non-null destination needs 64 bytes. A number outside the table fills them with empty
// strings.
void ASSIGN_POPWARNING_STRINGS(int n, char *l1, char *l2, char *l3, char *l4) {
  char *dest[4] = {l1, l2, l3, l4};
  for (int k = 0; k < 4; ++k) {
    if (dest[k] == nullptr) continue;
    const char *text = (n >= 0 && n < POP_COUNT) ? POP_TEXTS[n].line[k] : "";
    Copy_Line(dest[k], text, 64);
  }
}

// The buffers are never null, so these boxes always have the full height, even when the last texts
// are empty.
void POPWARN(int n, int buttons, int bar) {
  char l1[64], l2[64], l3[64], l4[64];
  ASSIGN_POPWARNING_STRINGS(n, l1, l2, l3, l4);
  POPWARNING(l1, l2, l3, l4, buttons, bar);
}

struct error_text {
  int low, high;  // range of the code's low byte
  const char *text;
};

// Second line of the error box by the low byte of the code.
static const error_text ERROR_TEXTS[] = {
    {1, 12, "Serial Bus Error"},
    {15, 15, "Model Numbers Do Not Match"},
    {21, 21, "Radio Not Supported"},
    {22, 22, "Blank Board - Not Initialized"},
    {30, 30, "Serial Number Does Not Match Radio"},
    {40, 40, "Invalid EEPROM Size Code"},
    {42, 42, "The Radio Refused A Write."},
    {44, 44, "Read Back, The Radio Differs."},
    {51, 59, "Radio Code Plug Error"},
    {71, 71, "Radio Code Plug Error"},
    {90, 90, "Bad Frequency"},
    {91, 91, "Invalid DCS Code"},
    {92, 92, "Missing Emergency Tx Signaling System"},
};

// Zero and negative codes show nothing. The whole code is printed in hexadecimal, but the text
// depends on its low byte: 277 prints as 115, and its low byte 21 gives "Radio Not Supported".
void POPERROR(int code, int bar) {
  if (code <= 0) return;
  char l1[64];
  std::snprintf(l1, sizeof l1, "Error Number %4x Has Occurred:", static_cast<unsigned>(code));
  int low = code & 0xFF;
  const char *l2 = "Operation Was Aborted";
  for (const error_text &e : ERROR_TEXTS)
    if (low >= e.low && low <= e.high) l2 = e.text;
  // Same range as the first row of ERROR_TEXTS; the two must change together, or the hints and the
  // bus cause would no longer match the text.
  bool bus = low >= 1 && low <= 12;
  (void)bar;
  Pop_Box(l1, l2, bus ? "Make sure radio is turned on." : "", bus ? "Check RIB, power, cables, & connections." : "",
          BUTTONS_ABORT, bus ? &BUS_CAUSE : nullptr);
}

int POPMDF() {
  POPWARNING("Model Definition File", "Not Found.", "Insert Disk", "Press F2 to Continue.", BUTTONS_CONTINUE_ABORT,
             BAR_MAIN);
  // The set accepts only F2 and F10, so 0 means abort.
  return KEYIN == F2 ? 1 : 0;
}

void MEMORY_ERROR(int bar) {
  POPWARNING("There Is Insufficient Memory", "To Use This Function.", "", "", BUTTONS_CONTINUE, bar);
}
