// Shared set-up of the transfer tests: the headless console and a scratch
// archive directory that is removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/types.h"

// The headless console with a typist who waits for the program (see the
// fixture); every test of a screen starts with it.
void TRANSFER_CONSOLE_OPEN();

class TransferDirFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string &Dir() const { return dir_; }

 private:
  std::string dir_;
};

// A full-size image with a recognisable pseudo-random pattern.
std::vector<UINT8> Sample_Image(unsigned seed);
std::vector<UINT8> Read_File(const std::string &path);
void Write_File(const std::string &path, const std::vector<UINT8> &bytes);
bool File_Exists(const std::string &path);
// Names in `dir` beginning with "." (temporary files are hidden).
std::vector<std::string> Hidden_Files(const std::string &dir);

// The screen as it stood while the program waited for the last key of the
// script (so after the keys before it had taken effect): 25 rows of code
// page 437 text, and the beeps by then.  Arm it after HEADLESS_KEYS.
void WATCH_BEFORE_LAST_KEY();
// The same, kept each time the program hands the screen over while
// `condition` holds (the last such screen is kept).
void WATCH_WHEN(bool (*condition)());
std::string WATCHED_AT(int row, int col, int len);  // 1-based, as SCREEN_AT
UINT8 WATCHED_ATTR(int row, int col);               // 1-based
std::string WATCHED_SCREEN();                       // all rows, for messages
int WATCHED_BEEPS();
bool WATCHED_CONTAINS(const std::string &text);

// Files "<prefix>000" ... in `dir`.
void MAKE_FILES(const std::string &dir, const char *prefix, int count);
