// Shared set-up for toolkit and program tests on the headless console.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/reporters.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "ui/keybars.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

// The screen as it was the last time the program polled the keyboard: for a
// look inside a pop-up that is closed again by the time the call returns.
inline video_cell SEEN[SCREEN_ROWS][SCREEN_COLS];
inline void CAPTURE_SCREEN(UINT32) { std::memcpy(SEEN, VIDEO_RAM, sizeof SEEN); }

inline std::string SEEN_AT(int row, int col, int len) {  // 1-based
  std::string text;
  for (int i = 0; i < len && col - 1 + i < SCREEN_COLS; ++i) text += static_cast<char>(SEEN[row - 1][col - 1 + i].ch);
  return text;
}

inline void RESET_UI() {
  HEADLESS_OPEN();
  INSTALL_SCREEN_REPORTERS();
  TEXT_COLOR = 14, BACK_COLOR = 1, HIGH_COLOR = 15, STATUS_COLOR = 15, MESSAGE_COLOR = 15;
  HEADER_COLOR = 11, ERROR_COLOR = 15, OUTLINE_COLOR = 12;
  WINDOW(10);
  COLOR(7, 0);
  PREV_STATUS = PREV_MSG = -9999;
  MENU_PATH[0] = '\0';
  KEYIN = Nothing;
  TO_MAIN = 0;
  std::memset(STATUSLINE, 0, sizeof STATUSLINE);
  std::memset(MESSAGELINE, 0, sizeof MESSAGELINE);
  for (const char *&entry : KEY_DEF) entry = nullptr;
  ASSIGNFUNCTIONS();
  std::memset(SEEN, 0, sizeof SEEN);
  CLOCK_SET_ADVANCE_HOOK(CAPTURE_SCREEN);
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { RESET_UI(); }
  void TearDown() override { CLOCK_SET_ADVANCE_HOOK(nullptr); }
};

// Fill the whole screen with a recognisable pattern of characters and attributes.
inline void FILL_PATTERN() {
  for (int r = 0; r < SCREEN_ROWS; ++r)
    for (int c = 0; c < SCREEN_COLS; ++c)
      VIDEO_RAM[r][c] = video_cell{static_cast<UINT8>('a' + (r + c) % 26), static_cast<UINT8>(0x10 + r % 7)};
}

inline bool SAME_SCREEN(const video_cell (&a)[SCREEN_ROWS][SCREEN_COLS]) {
  for (int r = 0; r < SCREEN_ROWS; ++r)
    for (int c = 0; c < SCREEN_COLS; ++c)
      if (a[r][c].ch != VIDEO_RAM[r][c].ch || a[r][c].attr != VIDEO_RAM[r][c].attr) return false;
  return true;
}
