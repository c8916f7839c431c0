/*
 * Turns the video memory of the headless console into values a test can compare and print.
 * SCREEN_NOW copies the cells with the cursor, beep and key counts into a screen_shot, which stays
 * as it was while the screen goes on changing. Row, Shows, Status and Message read through At and
 * so share its clipping, while SCREEN_CHANGES sets a kept copy against the live memory.
 */
#include "support/screen.h"

#include <cstdio>

#include "platform/cp437.h"
#include "platform/headless.h"

static bool On_Screen(int row, int col) { return row >= 1 && row <= SCREEN_ROWS && col >= 1 && col <= SCREEN_COLS; }

std::string screen_shot::At(int row, int col, int len) const {
  std::string text;
  // Stops at the first cell off the screen, so a start at row 0 or column 0 gives an empty string,
  // and a length past the right edge gives what is left of the row.
  for (int i = 0; i < len && On_Screen(row, col + i); ++i) text += static_cast<char>(cells[row - 1][col - 1 + i].ch);
  return text;
}

UINT8 screen_shot::Attr(int row, int col) const { return On_Screen(row, col) ? cells[row - 1][col - 1].attr : 0; }

std::string screen_shot::Row(int row) const { return At(row, 1, SCREEN_COLS); }

bool screen_shot::Shows(const std::string &text) const {
  for (int row = 1; row <= SCREEN_ROWS; ++row)
    if (Row(row).find(text) != std::string::npos) return true;
  return false;
}

// Both lines stand in the header's right half, 38 columns from column 42.
std::string screen_shot::Status() const { return TRIMMED(At(4, 42, 38)) + "|" + TRIMMED(At(5, 42, 38)); }
std::string screen_shot::Message() const { return TRIMMED(At(2, 42, 38)) + "|" + TRIMMED(At(3, 42, 38)); }

std::string screen_shot::Text() const {
  std::string out;
  char number[8];
  for (int row = 0; row < SCREEN_ROWS; ++row) {
    std::snprintf(number, sizeof number, "%2d|", row + 1);
    out += number;
    for (const video_cell &cell : cells[row]) {
      char utf8[4];
      // One cell can take several bytes in UTF-8, so the returned length decides how much is
      // appended; a cell of 0 prints as a blank.
      out.append(utf8, static_cast<size_t>(CP437_TO_UTF8(cell.ch == 0 ? ' ' : cell.ch, utf8)));
    }
    out += "|\n";
  }
  return out;
}

screen_shot SCREEN_NOW() {
  screen_shot s;
  s.taken = true;
  for (int row = 0; row < SCREEN_ROWS; ++row)
    for (int col = 0; col < SCREEN_COLS; ++col) s.cells[row][col] = VIDEO_RAM[row][col];
  s.cursor_row = HEADLESS_CURSOR_ROW() + 1;
  s.cursor_col = HEADLESS_CURSOR_COL() + 1;
  s.cursor_shown = HEADLESS_CURSOR_SHOWN();
  s.beeps = HEADLESS_BEEPS();
  s.keys_left = HEADLESS_PENDING();
  return s;
}

std::string SCREEN_CHANGES(const screen_shot &before) {
  int changed = 0;
  std::string first;
  for (int row = 0; row < SCREEN_ROWS; ++row) {
    for (int col = 0; col < SCREEN_COLS; ++col) {
      const video_cell was = before.cells[row][col], now = VIDEO_RAM[row][col];
      if (was.ch == now.ch && was.attr == now.attr) continue;
      // The first difference is described in full, later ones are just counted.
      if (changed++ == 0) {
        char text[96];
        std::snprintf(text, sizeof text, "row %d column %d: was '%c'/%02X, now '%c'/%02X", row + 1, col + 1, was.ch,
                      was.attr, now.ch, now.attr);
        first = text;
      }
    }
  }
  return changed ? first + " (" + std::to_string(changed) + " cells differ)" : "";
}

std::string STATUS_TEXT() { return SCREEN_NOW().Status(); }
std::string MESSAGE_TEXT() { return SCREEN_NOW().Message(); }

std::string TRIMMED(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Letters advance with row plus column, attributes with the row alone: cell (0,0) is 'a'/10, (0,1)
// is 'b'/10 and (1,0) is 'b'/11, attributes in hex.
void FILL_PATTERN() {
  for (int r = 0; r < SCREEN_ROWS; ++r)
    for (int c = 0; c < SCREEN_COLS; ++c)
      VIDEO_RAM[r][c] = video_cell{static_cast<UINT8>('a' + (r + c) % 26), static_cast<UINT8>(0x10 + r % 7)};
}
