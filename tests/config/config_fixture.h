// Shared set-up of the configuration, help and printer tests: the headless
// console, the main screen frame, and a scratch current directory (the
// configuration file lives in the current directory) removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/types.h"

class ConfigFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string &Dir() const { return dir_; }

 private:
  std::string dir_;
  std::string home_;
};

// The screen as it stood each time the program waited for a key, row by
// row (code page 437 text), from the call of WATCH_KEY_WAITS on.
struct seen_screen {
  std::vector<std::string> rows;  // rows[0] is screen row 1
  int cursor_row, cursor_col;     // 1-based
  std::vector<UINT8> attrs;       // row-major attributes
  std::string At(int row, int col, int len) const { return rows[row - 1].substr(col - 1, len); }
  UINT8 Attr(int row, int col) const { return attrs[(row - 1) * 80 + (col - 1)]; }
};
void WATCH_KEY_WAITS();
extern std::vector<seen_screen> SCREENS_AT_KEYS;

std::vector<UINT8> Read_Bytes(const std::string &path);
void Write_Bytes(const std::string &path, const std::vector<UINT8> &bytes);
// Video memory, characters and attributes, for before/after comparisons.
std::string Screen_Snapshot();
// "" when the screen equals the snapshot, else where it first differs.
std::string Screen_Changes(const std::string &snapshot);
// The status and message lines as the user reads them.
std::string Status_Text();
std::string Message_Text();
