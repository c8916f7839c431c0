// The critical-error box: which failures show it, its texts, F10, and the
// screen and the failing request afterwards.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "config_fixture.h"
#include "codeplug/identity.h"
#include "frame/config.h"
#include "frame/crit_error.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "radio/timing.h"
#include "transfer/dirlist.h"
#include "ui/menu.h"
#include "ui/screen.h"

// The box is open: its first line names the failure.
static bool Box_Open() {
  // Row 11 is the first row inside the frame. Both titles are looked for, because code 31 has a
  // title of its own.
  const std::string first = SCREEN_AT(11, 16, 50);
  return first.find("System Error") != std::string::npos || first.find("General System Failure") != std::string::npos;
}

// The box as it stood while the handler waited for a key: its nine interior
// rows (screen rows 11 to 19, columns 16 to 65), trimmed; none when it did
// not open.
static std::vector<std::string> Box_Seen() {
  std::vector<std::string> lines;
  if (!LAST_WAIT().taken) return lines;
  for (int row = 11; row <= 19; row++) lines.push_back(TRIMMED(LAST_WAIT().At(row, 16, 50)));
  return lines;
}

class CritError : public ConfigFixture {
 protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    // ConfigFixture::SetUp sets the critical hook to null, so the handler has to be installed
    // after it. In the other order no box would open.
    INSTALL_CRITICAL_ERR_HANDLER();
    WATCH_WHEN(Box_Open);
    // Something under the box to come back.
    GOTOXY(3, 5);
    WRITEFAST("A screen the box must not damage, written across its place.");
  }
};

// A line as MAKE_LINE centres it: window column 26 - len/2, the window's
// first column being screen column 16.
static std::string Centred(const std::string &text) {
  // A text of 23 characters gets 26 - 11 - 1 = 14 blanks in front. The text may have at most 51
  // characters: with 52 the count is -1, which the cast turns into a huge length.
  std::string line = std::string(static_cast<size_t>(26 - static_cast<int>(text.size()) / 2 - 1), ' ') + text;
  while (!line.empty() && line.back() == ' ') line.pop_back();
  // Trailing blanks are dropped to match the trimmed rows of Box_Seen, but they have already
  // counted for the centring. "Disk Drive. " is 12 long and gets 19 blanks in front, while its 11
  // visible characters alone would get 20.
  return line;
}

// Several errno values can share one code: ENOMEDIUM and ENXIO both give 21 and the same texts.
TEST_F(CritError, EachDeviceFaultShowsItsTextsAndFailsAfterF10) {
  struct row {
    int err, code;
    const char *r6, *r7, *r8;
  };
  const row rows[] = {
      {EROFS, 19, "Attempt to Write to WRITE PROTECTED Disk !!", "Remove Write Protect Tab And Re-Insert Disk Into",
       "Disk Drive. "},
      {ENOMEDIUM, 21, "Disk Drive Not Ready !!", "Insert Disk Into Appropriate Disk Drive.", "Retry Operation When Ready"},
      {ENXIO, 21, "Disk Drive Not Ready !!", "Insert Disk Into Appropriate Disk Drive.", "Retry Operation When Ready"},
      {ESPIPE, 25, "Head Seek Error !!", "", "Retry Operation When Ready"},
      {EMEDIUMTYPE, 26, "Unknown Disk Type !!", "Insert a FORMATTED Disk Into Disk Drive.", "Retry Operation When Ready"},
  };
  for (const row &r : rows) {
    const screen_shot before = SCREEN_NOW();
    int beeps = HEADLESS_BEEPS();
    FILE_INJECT_FAILURE(FILE_OP_OPEN, r.err, 1);
    // The keys are queued before the call because the box runs inside FILE_OPEN, which returns
    // after F10 has been read. Enter, x and F2 account for the three beeps.
    HEADLESS_KEYS("Enter x F2 F10");
    EXPECT_EQ(FILE_OPEN("ZPK415.CFG", FILE_READ_ONLY), -1);
    EXPECT_EQ(FILE_LAST_CRITICAL(), r.code);
    EXPECT_EQ(ERROR_CODE, r.code);
    EXPECT_EQ(HEADLESS_PENDING(), 0) << "F10 ends the box, the keys before it only beep";
    EXPECT_EQ(HEADLESS_BEEPS() - beeps, 3);
    // The F10 that closed the box must not stay in KEYIN, where the screen underneath could take
    // it as its own key.
    EXPECT_EQ(KEYIN, Nothing);
    EXPECT_EQ(SCREEN_CHANGES(before), "") << "the screen under the box comes back";
    ASSERT_EQ(Box_Seen().size(), 9u) << "code " << r.code;
    EXPECT_EQ(Box_Seen()[0], Centred("A System Error Has Been Encountered"));
    EXPECT_EQ(Box_Seen()[1], Centred("  <----------------------------------->  "));
    EXPECT_EQ(Box_Seen()[3], Centred("Error Code - " + std::to_string(r.code)));
    EXPECT_EQ(Box_Seen()[5], Centred(r.r6));
    if (r.r7[0] != 0) {
      EXPECT_EQ(Box_Seen()[6], Centred(r.r7));
    }
    // The row is blank exactly when the table has no text for it, as for ESPIPE.
    EXPECT_EQ(Box_Seen()[6].find_first_not_of(' ') == std::string::npos, r.r7[0] == '\0');
    EXPECT_EQ(Box_Seen()[7], Centred(r.r8));
    EXPECT_EQ(Box_Seen()[8], Centred("Press F10 to Abort Operation"));
  }
}

TEST_F(CritError, BoxFrameAndColours) {
  // The failure is armed for writes alone, so FILE_CREATE still succeeds and the box opens in
  // FILE_WRITE.
  FILE_INJECT_FAILURE(FILE_OP_WRITE, EIO, 1);
  int fd = FILE_CREATE("out.bin");
  ASSERT_GE(fd, 0);
  HEADLESS_KEYS("F10");
  EXPECT_EQ(FILE_WRITE(fd, "abc", 3), -1);
  FILE_CLOSE(fd);
  // The frame as it stood while the box was open.
  EXPECT_EQ(LAST_WAIT().At(10, 15, 52), "\xDA" + std::string(50, '\xC4') + "\xBF");
  EXPECT_EQ(LAST_WAIT().At(20, 15, 52), "\xC0" + std::string(50, '\xC4') + "\xD9");
  // The background is in the high four bits and the text colour in the low four: with HIGH_COLOR
  // 15 the attribute is 0x4F.
  EXPECT_EQ(LAST_WAIT().Attr(12, 31), (4 << 4) | (HIGH_COLOR & 15));
}

TEST_F(CritError, GeneralFailureAndUnlistedCodesShowTheErrorRecord) {
  struct row {
    crit_error_info info;
    const char *first;
  };
  // The blanks around the first title bring it to 35 characters, the length of the other title,
  // and they count when the line is centred.
  const row rows[] = {
      {{31, 12, 4, 2}, "     General System Failure !!     "},
      {{22, 7, 4, 1}, "A System Error Has Been Encountered"},
      {{40, 200, 250, 255}, "A System Error Has Been Encountered"},  // 8-bit values shown sign-extended
  };
  for (const row &r : rows) {
    HEADLESS_KEYS("F10");
    // Calling the hook directly lets the test choose class, action and locus freely, with no file
    // operation behind them.
    FILE_CRITICAL_HOOK()(r.info);
    ASSERT_EQ(Box_Seen().size(), 9u);
    // The cast repeats what the box does with large values: 200 shows as -56, 250 as -6 and 255 as
    // -1. The code itself is shown unchanged.
    auto s8 = [](int v) { return std::to_string(static_cast<SINT8>(v)); };
    EXPECT_EQ(Box_Seen()[0], Centred(r.first));
    EXPECT_EQ(Box_Seen()[1], Centred("Record The Error Code, Class, & Locus And"));
    EXPECT_EQ(Box_Seen()[2], Centred("Contact KSD Asia Service Center"));
    EXPECT_EQ(Box_Seen()[3], Centred("Error Code - " + std::to_string(r.info.code)));
    EXPECT_EQ(Box_Seen()[5], Centred("Error Class - " + s8(r.info.cls)));
    EXPECT_EQ(Box_Seen()[6], Centred("Recommended Action - " + s8(r.info.action)));
    EXPECT_EQ(Box_Seen()[7], Centred("Locus - " + s8(r.info.locus)));
    EXPECT_EQ(Box_Seen()[8], Centred("Press F10 to Abort Operation"));
    // The row with code 31 comes first, so the later rows also show that System_Fail goes back to
    // 0.
    EXPECT_EQ(System_Fail, r.info.code == 31 ? 1 : 0);
  }
}

TEST_F(CritError, OrdinaryFailuresFailAtOnceWithoutTheBox) {
  struct row {
    file_op op;
    int err;
  };
  const row rows[] = {{FILE_OP_OPEN, ENOENT}, {FILE_OP_OPEN, EACCES}, {FILE_OP_RENAME, EXDEV},
                      {FILE_OP_MKDIR, EEXIST}, {FILE_OP_DELETE, ENOENT}};
  for (const row &r : rows) {
    const screen_shot before = SCREEN_NOW();
    FILE_INJECT_FAILURE(r.op, r.err, 1);
    int failed = 0;
    // The calls report failure differently: FILE_OPEN returns -1, while rename, make directory and
    // delete return 1.
    switch (r.op) {
      case FILE_OP_OPEN: failed = FILE_OPEN("x", FILE_READ_ONLY) == -1; break;
      case FILE_OP_RENAME: failed = FILE_RENAME("x", "y") == 1; break;
      case FILE_OP_MKDIR: failed = DIR_MAKE("d") == 1; break;
      default: failed = FILE_DELETE("x") == 1; break;
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(FILE_LAST_ERRNO(), r.err);
    EXPECT_EQ(FILE_LAST_CRITICAL(), 0);
    EXPECT_TRUE(Box_Seen().empty());
    EXPECT_EQ(SCREEN_CHANGES(before), "");
  }
  // A real missing file, and a full disk (a short write, no box).
  EXPECT_EQ(FILE_OPEN("no-such-file", FILE_READ_ONLY), -1);
  EXPECT_EQ(FILE_LAST_ERRNO(), ENOENT);
  int fd = FILE_CREATE("full.bin");
  FILE_INJECT_FAILURE(FILE_OP_WRITE, ENOSPC, 1);
  // A full disk gives the number of bytes written, here 0, and not the -1 of a device fault, so
  // callers have to compare the count with what they asked for.
  EXPECT_EQ(FILE_WRITE(fd, "abc", 3), 0);
  FILE_CLOSE(fd);
  EXPECT_TRUE(Box_Seen().empty());
}

TEST_F(CritError, BoxOverAnOpenPopUpLeavesThePopUpsSaveIntact) {
  // Taken before the pop-up opens, so the last check fails if the box, which lies inside the
  // pop-up's area, overwrites what POP_DOWN has to put back.
  const screen_shot before = SCREEN_NOW();
  POP_UP(1, 6, 79, 21);  // as the help viewer does
  WRITEFAST("help text over the work area");
  HEADLESS_KEYS("F10");
  FILE_INJECT_FAILURE(FILE_OP_OPEN, EIO, 1);
  EXPECT_EQ(FILE_OPEN("ZPK415.HLP", FILE_READ_ONLY), -1);
  EXPECT_EQ(Box_Seen().size(), 9u);
  POP_DOWN();
  EXPECT_EQ(SCREEN_CHANGES(before), "");
}

TEST_F(CritError, AtomicSaveThatFailsOnTheDeviceKeepsTheOldFile) {
  WRITE_FILE("ARCHIVE.001", {1, 2, 3});
  const UINT8 data[4] = {9, 9, 9, 9};
  // The save is broken at three stages in turn, and the old bytes must survive each of them. Every
  // failure opens a box of its own, so F10 is queued again on each pass.
  for (file_op op : {FILE_OP_WRITE, FILE_OP_SYNC, FILE_OP_RENAME}) {
    HEADLESS_KEYS("F10");
    FILE_INJECT_FAILURE(op, EIO, 1);
    EXPECT_EQ(FILE_SAVE_ATOMIC("ARCHIVE.001", data, 4), 1);
    EXPECT_EQ(FILE_LAST_CRITICAL(), 31);
    EXPECT_EQ(READ_FILE("ARCHIVE.001"), (std::vector<UINT8>{1, 2, 3}));
  }
  // Each injected failure counts for one operation and is used up by now, so the same save goes
  // through.
  EXPECT_EQ(FILE_SAVE_ATOMIC("ARCHIVE.001", data, 4), 0);
  EXPECT_EQ(READ_FILE("ARCHIVE.001"), (std::vector<UINT8>{9, 9, 9, 9}));
  // Only the archive itself may remain: neither the three failed saves nor the good one leaves a
  // temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir()), std::filesystem::directory_iterator()), 1);
}
