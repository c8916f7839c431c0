// The configuration file: its exact record, short files, what is carried
// unchanged, the defaults and the archive path check.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <sys/stat.h>

#include "config_fixture.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "frame/config.h"
#include "frame/globals.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "radio/timing.h"
#include "transfer/dirlist.h"
#include "ui/messages.h"
#include "ui/screen.h"

using ConfigFile = ConfigFixture;

// The cast to SINT16 restores the sign, so the bytes F7 FF read as -9 and not as 65527.
static int Le16(const std::vector<UINT8> &b, int at) { return static_cast<SINT16>(b[at] | (b[at + 1] << 8)); }

// The record starts with eleven 16-bit numbers (22 bytes), then has three text fields of 65 bytes
// at 22, 87 and 152, and ends with three more numbers from 217 on, which makes 223 bytes. The
// eight colours get different values, so two swapped slots cannot pass.
TEST_F(ConfigFile, SaveWritesTheWholeRecordAtItsOffsets) {
  TEXT_COLOR = 2;
  BACK_COLOR = 3;
  HIGH_COLOR = 4;
  STATUS_COLOR = 5;
  MESSAGE_COLOR = 6;
  HEADER_COLOR = 7;
  ERROR_COLOR = 8;
  OUTLINE_COLOR = -9;  // signed on the file
  std::snprintf(DATADISK, sizeof DATADISK, "/home/tech/Archives");
  std::snprintf(PLOXDISK, sizeof PLOXDISK, "plox");
  std::snprintf(BACKUPDISK, sizeof BACKUPDISK, "backup");
  RIB_PORT = 2;
  MODEM_PORT = 1;
  LANGUAGE = 0x0102;
  ASSERT_EQ(SAVEINSTALLDATA(), 0);

  auto b = READ_FILE("ZPK415.CFG");
  ASSERT_EQ(b.size(), 223u);
  struct row {
    int offset, value;
  };
  // The slots do not follow the order of the assignments above: TEXT_COLOR is at 6 and BACK_COLOR
  // at 16. Offsets 0, 18 and 20 must hold zero although the test assigns nothing for them.
  const row rows[] = {{0, 0},   {2, 5},   {4, -9},  {6, 2},    {8, 7},   {10, 6},     {12, 4},
                      {14, 8},  {16, 3},  {18, 0},  {20, 0},   {217, 2}, {219, 1},    {221, 0x0102}};
  for (const row &r : rows) EXPECT_EQ(Le16(b, r.offset), r.value) << "offset " << r.offset;
  EXPECT_EQ(b[221], 0x02);  // low byte first
  EXPECT_STREQ(reinterpret_cast<const char *>(&b[22]), "plox");
  EXPECT_STREQ(reinterpret_cast<const char *>(&b[87]), "/home/tech/Archives");
  EXPECT_STREQ(reinterpret_cast<const char *>(&b[152]), "backup");
}

TEST_F(ConfigFile, SavedFileLoadsBackTheSameAndKeepsThePathsAsTyped) {
  // An earlier file with texts this program only carries along.
  std::vector<UINT8> rec(223, 0);
  const char *plox = "C:\\PLOX Mixed Case";
  const char *back = "Backup/Dir With Blanks  ";
  std::memcpy(&rec[22], plox, std::strlen(plox));
  std::memcpy(&rec[152], back, std::strlen(back));
  std::memset(&rec[87], 'x', 65);  // a full-width field has no terminator
  rec[217] = 2;
  rec[219] = 1;
  // Low byte of the TEXT_COLOR slot. The 14 is replaced by 9 before the second save.
  rec[6] = 14;
  WRITE_FILE("ZPK415.CFG", rec);
  ASSERT_EQ(READINSTALLDATA(), 0);
  // The reader has to end the text itself, so DATADISK needs room for 66 characters.
  EXPECT_EQ(std::strlen(DATADISK), 65u);
  EXPECT_STREQ(PLOXDISK, plox);
  EXPECT_STREQ(BACKUPDISK, back);

  std::snprintf(DATADISK, sizeof DATADISK, "/Home/Tech/MixedCase");
  TEXT_COLOR = 9;
  ASSERT_EQ(SAVEINSTALLDATA(), 0);
  EXPECT_EQ(READ_FILE("ZPK415.CFG").size(), 223u);

  // Mode 0 puts TEXT_COLOR back to 14, the ports to 1 and 2 and DATADISK to blanks, so the values
  // checked for them below can come only from the file.
  DEFAULTINSTALL(0);
  ASSERT_EQ(READINSTALLDATA(), 0);
  EXPECT_STREQ(DATADISK, "/Home/Tech/MixedCase");
  EXPECT_STREQ(PLOXDISK, plox);
  EXPECT_STREQ(BACKUPDISK, back);
  EXPECT_EQ(TEXT_COLOR, 9);
  EXPECT_EQ(RIB_PORT, 2);
  EXPECT_EQ(MODEM_PORT, 1);
}

TEST_F(ConfigFile, ShortOrMissingFileChangesNothing) {
  DEFAULTINSTALL(0);
  EXPECT_EQ(READINSTALLDATA(), 1);  // no file at all
  // One byte short of a record. Had any of it been taken over, a colour would read 0x0707, which
  // is 1799, in place of its default.
  WRITE_FILE("ZPK415.CFG", std::vector<UINT8>(222, 0x07));
  EXPECT_EQ(READINSTALLDATA(), 1);
  EXPECT_EQ(TEXT_COLOR, 14);
  EXPECT_EQ(BACK_COLOR, 1);
  EXPECT_EQ(RIB_PORT, 1);
  // The default path is 64 blanks, not an empty text, so code that tests for "no path" has to
  // allow for blanks.
  EXPECT_EQ(std::string(DATADISK), std::string(64, ' '));
  // A longer file: the first record counts.
  WRITE_FILE("ZPK415.CFG", std::vector<UINT8>(300, 0));
  EXPECT_EQ(READINSTALLDATA(), 0);
  EXPECT_EQ(TEXT_COLOR, 0);
}

TEST_F(ConfigFile, FailedSaveKeepsTheOldFile) {
  std::vector<UINT8> old(223, 0x11);
  WRITE_FILE("ZPK415.CFG", old);
  chmod(Dir().c_str(), 0500);  // the directory refuses the new file
  bool root = geteuid() == 0;
  // Directory permissions do not hold root back. For root the save is left out, because it could
  // succeed and replace the file compared below.
  if (!root) {
    EXPECT_EQ(SAVEINSTALLDATA(), 1);
  }
  // Write permission has to come back first, so that the next save gets as far as the injected
  // write failure.
  chmod(Dir().c_str(), 0700);
  EXPECT_EQ(READ_FILE("ZPK415.CFG"), old);
  FILE_INJECT_FAILURE(FILE_OP_WRITE, ENOSPC, 1);  // disk full half way
  EXPECT_EQ(SAVEINSTALLDATA(), 1);
  EXPECT_EQ(READ_FILE("ZPK415.CFG"), old);
  // A single entry means that the failed save left no partly written file beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir()), std::filesystem::directory_iterator()), 1);
}

// Mode 0 takes the colours that suit the display and also resets ports and path. Mode 2 resets
// ports and path but leaves the colours alone. Modes 3 and 4 force the monochrome and the colour
// set against the display, and keep ports and path.
TEST_F(ConfigFile, DefaultsByMode) {
  struct row {
    int mode;
    bool mono_display;
    int text, back, status, header;  // colours expected after the call
    bool ports_reset;
  };
  const row rows[] = {
      {0, false, 14, 1, 15, 11, true}, {0, true, 7, 0, 7, 15, true},  {1, true, 7, 0, 7, 15, false},
      {2, false, 99, 99, 99, 99, true}, {3, false, 7, 0, 7, 15, false}, {4, true, 14, 1, 15, 11, false},
  };
  for (const row &r : rows) {
    HEADLESS_SET_MONOCHROME(r.mono_display);
    // 99 is no default, so a colour that still holds it was not touched. The ports likewise start
    // as 2 and 1, the reverse of their defaults.
    TEXT_COLOR = BACK_COLOR = STATUS_COLOR = HEADER_COLOR = 99;
    RIB_PORT = 2;
    MODEM_PORT = 1;
    std::snprintf(DATADISK, sizeof DATADISK, "kept");
    DEFAULTINSTALL(r.mode);
    EXPECT_EQ(TEXT_COLOR, r.text) << "mode " << r.mode;
    EXPECT_EQ(BACK_COLOR, r.back) << "mode " << r.mode;
    EXPECT_EQ(STATUS_COLOR, r.status) << "mode " << r.mode;
    EXPECT_EQ(HEADER_COLOR, r.header) << "mode " << r.mode;
    EXPECT_EQ(RIB_PORT, r.ports_reset ? 1 : 2) << "mode " << r.mode;
    EXPECT_EQ(MODEM_PORT, r.ports_reset ? 2 : 1) << "mode " << r.mode;
    EXPECT_EQ(std::string(DATADISK), r.ports_reset ? std::string(64, ' ') : "kept") << "mode " << r.mode;
  }
  HEADLESS_SET_MONOCHROME(false);
  DEFAULTINSTALL(4);
  EXPECT_EQ(OUTLINE_COLOR, 12);
  EXPECT_EQ(MESSAGE_COLOR, 15);
  EXPECT_EQ(HIGH_COLOR, 15);
  EXPECT_EQ(ERROR_COLOR, 15);
}

// Check_Path answers 0 for a usable or blank path, -1 when no directory of that name is found, and
// 2 for a path with a backslash.
TEST_F(ConfigFile, PathCheck) {
  std::filesystem::create_directories(Dir() + "/Arch Ives/sub");
  WRITE_FILE(Dir() + "/plainfile", {1});
  struct row {
    std::string path;
    int err;
    const char *status;  // first status line afterwards
  };
  const row rows[] = {
      {"", 0, ""},
      {std::string(54, ' '), 0, ""},
      {"/", 0, ""},
      {Dir(), 0, ""},
      {Dir() + "/", 0, ""},                     // a final separator is tested without it
      {Dir() + "/Arch Ives/sub/   ", 0, ""},    // trailing blanks ignored
      {"Arch Ives", 0, ""},                     // relative to the current directory
      {"arch ives", -1, "Path Does Not Exist."},  // names keep their case
      {Dir() + "/nothere", -1, "Path Does Not Exist."},
      {Dir() + "/plainfile", -1, "Path Does Not Exist."},
      {"Arch\\Ives", 2, "Invalid Path."},
      {"C:\\", 2, "Invalid Path."},
  };
  for (const row &r : rows) {
    // Accepted paths must leave the status line empty, so the message of the row before has to go
    // first.
    STATUSLINE[0][0] = STATUSLINE[1][0] = '\0';
    WRITESTATUS(0, 0, ST_CLEAR);
    char path[128];
    std::snprintf(path, sizeof path, "%s", r.path.c_str());
    // Accepted paths need 0 here, so the 99 shows that the result is written on success too.
    int err = 99;
    Check_Path(&err, path);
    EXPECT_EQ(err, r.err) << "'" << r.path << "'";
    EXPECT_EQ(STATUS_TEXT(), std::string(r.status) + "|") << "'" << r.path << "'";
    EXPECT_EQ(std::string(path), r.path) << "the caller's text is not changed";
  }
}
