// The headless screen read back: a copy of it with text, attributes and the
// status and message lines as the user reads them, and what changed since.
// Rows and columns are 1-based, as screens are described ("row 2, column 42");
// the cells themselves are 0-based like VIDEO_RAM.
#pragma once
#include <string>

#include "platform/console.h"

struct screen_shot {
  bool taken = false;  // false: nothing was kept (every cell is 0)
  video_cell cells[SCREEN_ROWS][SCREEN_COLS] = {};
  int cursor_row = 0, cursor_col = 0;  // 1-based
  bool cursor_shown = false;
  int beeps = 0;      // HEADLESS_BEEPS() then
  int keys_left = 0;  // HEADLESS_PENDING() then

  std::string At(int row, int col, int len) const;  // code page 437, cut at the screen's edge
  UINT8 Attr(int row, int col) const;
  std::string Row(int row) const;
  bool Shows(const std::string &text) const;  // on one row, anywhere
  // "first line|second line", each without its trailing blanks.
  std::string Status() const;
  std::string Message() const;
  std::string Text() const;  // every row numbered, as UTF-8, for failure messages
};

screen_shot SCREEN_NOW();
// "" when the cells (characters and attributes) are as in `before`, else the
// first cell that differs and how many do.
std::string SCREEN_CHANGES(const screen_shot &before);
// The status and message lines of the screen now, as screen_shot has them.
std::string STATUS_TEXT();
std::string MESSAGE_TEXT();

std::string TRIMMED(std::string text);  // without trailing blanks

// Every cell a different character and attribute from its neighbours, for
// checking what a box or a scroll gives back.
void FILL_PATTERN();
