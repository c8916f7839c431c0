// The progress scale of the block transfers and the texts the transfer
// screens share (module PROGRESS).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "codeplug/identity.h"
#include "platform/clock.h"
#include "transfer/transfer.h"
#include "ui/screen.h"

// Draws the block counter and percentage scale of a radio transfer, and turns the programming date
// and source into text. A transfer reports through the callbacks in TRANSFER_PROGRESS; the screen
// versions draw an empty scale at the start, then fill it block by block. BLOCK_COUNT remembers
// how far the scale is filled, so DISPLAY_SCALE must run before the first INCREMENT_SCALE of a
// transfer.
int BLOCK_COUNT = 0;
UINT16 READ_BLOCK_SIZE = 16, WRITE_BLOCK_SIZE = 16;

static constexpr int SCALE_X = 9, SCALE_Y = 14, SCALE_CELLS = 60;
static constexpr char HLINE = '\xC4', VLINE = '\xB3', SHADE = '\xB1';

void TRANSFER_WRITE_AT(int x, int y, const char *text) {
  GOTOXY(x, y);
  WRITEFAST(text);
}

void TRANSFER_WRITE_NUMBER(int x, int y, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", value);
  TRANSFER_WRITE_AT(x, y, text);
}

void TRANSFER_TITLE(int x, int y, const char *title, int rule) {
  char line[81];
  // The line buffer holds 80 characters and the terminator.
  rule = std::clamp(rule, 0, 80);
  std::memset(line, HLINE, static_cast<size_t>(rule));
  line[rule] = '\0';
  TRANSFER_WRITE_AT(x, y, title);
  TRANSFER_WRITE_AT(x, y + 1, line);
}

void DISPLAY_SCALE() {
  BLOCK_COUNT = 0;
  char line[SCALE_CELLS + 1];
  std::memset(line, HLINE, SCALE_CELLS);
  line[SCALE_CELLS] = '\0';
  TRANSFER_WRITE_AT(SCALE_X, SCALE_Y, line);
  const struct { int x; const char *label; } marks[] = {{9, "0%"}, {23, "25%"}, {38, "50%"}, {53, "75%"}, {68, "100%"}};
  for (const auto &m : marks) TRANSFER_WRITE_AT(m.x, SCALE_Y - 1, m.label);
  const char bar[2] = {VLINE, '\0'};
  for (int x : {9, 24, 39, 54, 69}) TRANSFER_WRITE_AT(x, SCALE_Y, bar);
}

void INCREMENT_SCALE(int done, int total) {
  // Too few blocks to show movement: the scale is filled in ten steps instead. The inner calls
  // pass 10, so they do not come back here, and a total of 0 never reaches the division.
  if (total < 2) {
    for (int i = 1; i <= 10; ++i) {
      INCREMENT_SCALE(i, 10);
      DELAY(20);
    }
    return;
  }
  // A last block beyond the total (a size that is not a multiple of the
  // block) would run past the scale's end.
  const int end = std::min(done * SCALE_CELLS / total, SCALE_CELLS);
  const char cell[2] = {SHADE, '\0'};
  // With 4 blocks, block 1 ends at cell 15 and fills columns 9 to 24, up to the 25% mark; block 2
  // goes on to column 39.
  for (int c = BLOCK_COUNT; c <= end; ++c) TRANSFER_WRITE_AT(SCALE_X + c, SCALE_Y, cell);
  BLOCK_COUNT = std::max(BLOCK_COUNT, end);
}

transfer_progress_record TRANSFER_PROGRESS;
// Extra attempts per block after the first: DOWNLOAD tries once at 0, up to three times at 2.
int TRANSFER_RETRIES = 0;

// The block line of each kind of transfer on work-area row 8: the text, and
// where the block number and the total go.
struct transfer_line_row {
  int x;
  const char *text;
  int block_x, total_x;
};
static const transfer_line_row Transfer_Lines[] = {
    {23, "Reading Codeplug Block      of   .", 46, 54},      // TRANSFER_READ
    {21, "Programming Codeplug Block     of   .", 48, 55},   // TRANSFER_PROGRAM
    {22, "Verifying Codeplug Block     of   .", 47, 54},     // TRANSFER_VERIFY
};

static const transfer_line_row &Line_Of(int kind) {
  return Transfer_Lines[kind >= TRANSFER_READ && kind <= TRANSFER_VERIFY ? kind : TRANSFER_READ];
}

// The verify has a scale of its own: the programming's is cleared first.
static void Screen_Begin(int total, int kind) {
  const transfer_line_row &line = Line_Of(kind);
  TRANSFER_WRITE_AT(21, 8, std::string(38, ' ').c_str());  // where every kind's line goes
  DISPLAY_SCALE();
  TRANSFER_WRITE_AT(line.x, 8, line.text);
  TRANSFER_WRITE_NUMBER(line.total_x, 8, total);
}

// The block number first, then the scale, as the block is sent.
static void Screen_Block(int block, int total, int kind) {
  TRANSFER_WRITE_NUMBER(Line_Of(kind).block_x, 8, block);
  INCREMENT_SCALE(block, total);
}

const transfer_progress_record SCREEN_TRANSFER_PROGRESS = {Screen_Begin, Screen_Block, nullptr};

// Each byte holds two decimal digits, high one first: 0x24 becomes "24". Five bytes fill ten
// characters plus the terminator.
void PROG_DATE_TEXT(char out[11]) {
  for (int i = 0; i < 5; ++i) {
    out[2 * i] = static_cast<char>('0' + (PROG_DATE[i] >> 4));
    out[2 * i + 1] = static_cast<char>('0' + (PROG_DATE[i] & 0x0F));
  }
  out[10] = '\0';
}

// Values 1 to 4 and 6 give "CVN", among them the 2 that STAMP_PROGRAMMING sets.
const char *PROG_SRC_TEXT() {
  if (PROG_SRC == 0) return "Lab";
  if (PROG_SRC == 5) return "Testrig";
  if (PROG_SRC > 6) return "No Source";
  return "CVN";
}
