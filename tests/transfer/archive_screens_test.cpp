// The GET screen, the file maintenance screens and the history screen, driven
// by key scripts on the headless console.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "frame/config.h"
#include "frame/globals.h"
#include "platform/headless.h"
#include "radio/timing.h"
#include "transfer/dirlist.h"
#include "transfer/menus.h"
#include "transfer/screens.h"
#include "transfer_fixture.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace {

// Work-area position (x, y) of a GET field as a 1-based screen position.
int Get_Col(int field) { return 1 + 4 + 15 * (field / 10); }
// Fields fill columns of ten from the top: field 19 is at row 20, column 20, and field 20 starts
// the next column at row 11, column 35. Fields 0 to 49 make up one page.
int Get_Row(int field) { return 6 + 5 + field % 10; }
// The same for a field of the delete-archive screen (files from field 4).
int Del_Col(int field) { return 1 + 4 + 20 * ((field - 4) / 8); }
// Columns of eight here: field 4 is at row 14, column 5, and field 35, the page's 32nd file, at
// row 21, column 65.
int Del_Row(int field) { return 6 + 8 + (field - 4) % 8; }

// Gives each test a directory of its own as the archive path and a codeplug marked as loaded. A
// test queues its keys, runs a screen to its end and then checks LAST_WAIT(), the global path and
// the files on disk.
class ArchiveScreens : public TransferDirFixture {
 protected:
  void SetUp() override {
    TransferDirFixture::SetUp();
    // Dir() comes from the base fixture, so its SetUp has to run first.
    std::snprintf(DATADISK, sizeof DATADISK, "%s", Dir().c_str());
    RDB_STATUS = RDB_loaded;
  }
  // Keys and watch are set before the call, because the screen runs until the script is used up.
  // LAST_WAIT() then shows the screen while the last key was awaited: with "PgDn F10" the page has
  // been turned and F10 has not yet acted.
  void Run_Get(const char *keys) {
    HEADLESS_KEYS(keys);
    WATCH_WHEN(WAITING_FOR_LAST_KEY);
    Load_EEPROM_Disk(BAR_LOAD_SAVE, image_);
  }
  // Same pattern as Run_Get, so here too the last key of a script only leaves the screen and its
  // effect is not in the picture.
  void Run_Delete(const char *keys) {
    HEADLESS_KEYS(keys);
    WATCH_WHEN(WAITING_FOR_LAST_KEY);
    ARCHIVE_MAINTENANCE(BAR_FILE_MAINT, 1, "ZPK415.DBF");
  }
  // A path of the same length as Dir(), so typing it over the old one
  // replaces it exactly.
  std::string Sibling(char last) const { return Dir().substr(0, Dir().size() - 1) + last; }
  prom_array_type image_{};
};

TEST_F(ArchiveScreens, GetScreenPagesOneHundredTwentyFiles) {
  MAKE_FILES(Dir(), "ARCH", 120);
  mkdir((Dir() + "/SUBDIR").c_str(), 0755);  // never listed or counted
  // At 50 files a page, 120 files give pages starting at 000, 050 and 100; the third holds 20, so
  // its field 19 is ARCH119 and field 20 is blank. Paging past either end keeps the page and beeps
  // once.
  const struct {
    const char *keys;
    const char *page;
    const char *field0, *field19, *field20;
    int beeps;
  } cases[] = {
      {"F10", "Page  1 of  3", "ARCH000     ", "ARCH019     ", "ARCH020     ", 0},
      {"PgDn F10", "Page  2 of  3", "ARCH050     ", "ARCH069     ", "ARCH070     ", 0},
      {"PgDn PgDn F10", "Page  3 of  3", "ARCH100     ", "ARCH119     ", "            ", 0},
      {"PgDn PgDn PgDn F10", "Page  3 of  3", "ARCH100     ", "ARCH119     ", "            ", 1},
      {"PgDn PgDn PgUp F10", "Page  2 of  3", "ARCH050     ", "ARCH069     ", "ARCH070     ", 0},
      {"PgUp F10", "Page  1 of  3", "ARCH000     ", "ARCH019     ", "ARCH020     ", 1},
  };
  for (const auto &c : cases) {
    // A fresh console for each case, so that beeps and pictures of the case before are not counted
    // in.
    TEST_CONSOLE_OPEN();
    Run_Get(c.keys);
    EXPECT_TRUE(LAST_WAIT().Shows(c.page)) << c.keys << "\n" << LAST_WAIT().Text();
    EXPECT_EQ(LAST_WAIT().At(Get_Row(0), Get_Col(0), 12), c.field0) << c.keys;
    EXPECT_EQ(LAST_WAIT().At(Get_Row(19), Get_Col(19), 12), c.field19) << c.keys;
    EXPECT_EQ(LAST_WAIT().At(Get_Row(20), Get_Col(20), 12), c.field20) << c.keys;
    EXPECT_EQ(LAST_WAIT().beeps, c.beeps) << c.keys;
  }
}

// More names than the list's two-byte count holds: the first 65,535 in
// order are listed, whatever order the directory gives them in, and the
// status line says the list was cut.
TEST_F(ArchiveScreens, GetScreenSortsThenCutsAtTheListCount) {
  const int files = static_cast<int>(FILELIST_MAX_ENTRIES) + 1;  // and "[..]", last in order
  for (int i = 0; i < files; ++i) {
    char name[32];
    // Seven digits with leading zeros make the order of the names the order of the numbers, so the
    // expected first and last names can be computed.
    std::snprintf(name, sizeof name, "/A%07d.01", i);
    const int fd = open((Dir() + name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << name;
    // Closed at once: tens of thousands of files held open would exceed the usual limit on
    // descriptors.
    close(fd);
  }
  Run_Get("F10");
  EXPECT_TRUE(LAST_WAIT().Shows("More Than 65535 Names: The First")) << LAST_WAIT().Text();
  EXPECT_TRUE(LAST_WAIT().Shows("65535 In Order Are Listed.")) << LAST_WAIT().Text();
  EXPECT_EQ(LAST_WAIT().At(Get_Row(0), Get_Col(0), 12), "A0000000.01 ");
  // 65,536 files are made and 65,535 listed, so the last index is files - 2 = 65534 and the one
  // name dropped is A0065535.01.
  ASSERT_EQ(FILELIST_FILE_COUNT(), files - 1);
  EXPECT_STREQ(FILELIST_FILE(files - 2)->name, "A0065534.01 ");
  // A directory that fits says nothing of the kind.
  std::filesystem::remove(Dir() + "/A0065535.01");
  // Two files have to go, since "[..]" takes an entry as well: 65,534 files and that one just fit.
  std::filesystem::remove(Dir() + "/A0000000.01");
  Run_Get("F10");
  EXPECT_FALSE(LAST_WAIT().Shows("More Than 65535")) << LAST_WAIT().Text();
  EXPECT_EQ(FILELIST_FILE_COUNT(), files - 2);
  // The mark from the first listing must not survive into the second.
  EXPECT_FALSE(FILELIST.cut);
}

// 100 files fill two pages exactly. The second PgDn must beep and stay on page 2 and not open an
// empty third page.
TEST_F(ArchiveScreens, GetScreenWithExactlyOneHundredFilesStopsOnPageTwo) {
  MAKE_FILES(Dir(), "F", 100);
  Run_Get("PgDn PgDn F10");
  EXPECT_TRUE(LAST_WAIT().Shows("Page  2 of  2")) << LAST_WAIT().Text();
  EXPECT_EQ(LAST_WAIT().At(Get_Row(0), Get_Col(0), 12), "F050        ");
  EXPECT_EQ(LAST_WAIT().At(Get_Row(49), Get_Col(49), 12), "F099        ");
  EXPECT_EQ(LAST_WAIT().beeps, 1);
}

TEST_F(ArchiveScreens, GetScreenKeepsTheArchivePathWhenTheNewOneIsMissing) {
  MAKE_FILES(Dir(), "A", 1);
  // Picks whichever of Q and R is not already the last letter, so the typed path always differs
  // from the real one.
  const std::string missing = Sibling(Dir().back() == 'Q' ? 'R' : 'Q');
  Run_Get(("F2 " + TYPED(missing) + " Enter F10").c_str());
  EXPECT_TRUE(LAST_WAIT().Shows("Path Does Not Exist.")) << LAST_WAIT().Text();
  // The path typed on the screen must not reach the global before it is found to exist.
  EXPECT_STREQ(DATADISK, Dir().c_str());
}

TEST_F(ArchiveScreens, GetScreenDeletesOnlyWhenConfirmed) {
  MAKE_FILES(Dir(), "A", 2);
  // Down goes to A001, F5 asks, the first F10 declines and the second leaves the screen.
  Run_Get("Down F5 F10 F10");  // the question answered with F10
  EXPECT_TRUE(File_Exists(Dir() + "/A001"));
  TEST_CONSOLE_OPEN();
  // F2 answers yes. The screen then lists again, so A001's place is blank in the picture taken
  // before F10.
  Run_Get("Down F5 F2 F10");
  EXPECT_FALSE(File_Exists(Dir() + "/A001"));
  EXPECT_TRUE(File_Exists(Dir() + "/A000"));
  EXPECT_EQ(LAST_WAIT().At(Get_Row(0), Get_Col(0), 12), "A000        ");
  EXPECT_EQ(LAST_WAIT().At(Get_Row(1), Get_Col(1), 12), "            ");
}

TEST_F(ArchiveScreens, EscOnGetScreenLeavesEveryMenuButF10OnlyOne) {
  MAKE_FILES(Dir(), "A", 1);
  HEADLESS_KEYS("F3 Esc");
  // Esc on the GET screen has to end the menu that called it too: LOAD_SAVE returns with no
  // further key in the script.
  LOAD_SAVE(BAR_MAIN);
  EXPECT_EQ(TO_MAIN, 1);
  EXPECT_EQ(KEYIN, Quit);

  TEST_CONSOLE_OPEN();
  // TO_MAIN is a global still set by the first half and would make the check at the end
  // meaningless.
  TO_MAIN = 0;
  // F3 opens the GET screen, the first F10 returns to the menu and the second is awaited there,
  // which is why the menu's title must be in the picture.
  HEADLESS_KEYS("F3 F10 F10");
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  LOAD_SAVE(BAR_MAIN);
  EXPECT_TRUE(LAST_WAIT().Shows("GET/SAVE/PROGRAM MENU")) << LAST_WAIT().Text();
  EXPECT_EQ(TO_MAIN, 0);
}

TEST_F(ArchiveScreens, SaveWithoutCodeplugWritesNothing) {
  // Undoes the loaded state that SetUp gives every test.
  RDB_STATUS = RDB_empty;
  HEADLESS_KEYS("F10");
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  SAVE_EEPROM_DISK(BAR_LOAD_SAVE, image_);
  EXPECT_TRUE(LAST_WAIT().Shows("No Codeplug Data To Save")) << LAST_WAIT().Text();
  // Not even an empty file may be left behind by the refused save.
  EXPECT_TRUE(std::filesystem::is_empty(Dir()));
}

TEST_F(ArchiveScreens, SaveScreenKeepsTheArchivePathWhenTheNewOneIsMissing) {
  const std::string missing = Sibling(Dir().back() == 'Q' ? 'R' : 'Q');
  HEADLESS_KEYS(("F2 " + TYPED(missing) + " Enter F10").c_str());
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  SAVE_EEPROM_DISK(BAR_LOAD_SAVE, image_);
  EXPECT_TRUE(LAST_WAIT().Shows("Path Does Not Exist.")) << LAST_WAIT().Text();
  EXPECT_TRUE(LAST_WAIT().Shows("Enter Path."));
  EXPECT_STREQ(DATADISK, Dir().c_str());
  // Neither the old path nor a newly made directory may have received an archive.
  EXPECT_TRUE(std::filesystem::is_empty(Dir()));
}

// Calls the save step directly, without the screen, so the refusal is read from the return value
// 1, the status line and the beep.
TEST_F(ArchiveScreens, SaveRefusesANameWithASlashBeforePacking) {
  // PACK is never reached: the name is refused first.
  EXPECT_EQ(SAVE_ARCHIVE(image_, "../escape", BAR_LOAD_SAVE), 1);
  EXPECT_STREQ(STATUSLINE[0], "Invalid Path.");
  EXPECT_EQ(HEADLESS_BEEPS(), 1);
}

TEST(ArchiveName, ProposalFromSerialCannotLeaveOrHide) {
  // The proposal is the serial's first eight characters, a dot and the last two, with dots,
  // slashes, blanks and control characters turned into underscores: "..12345678" gives "__123456"
  // and "78". A name already present is replaced only when it is such a proposal, mended or not.
  const struct { const char *serial, *before, *after; } cases[] = {
      {"1234567890", "", "12345678.90"},
      {"AB/../x\x01YZ", "", "AB____x_.YZ"},
      {"..12345678", "", "__123456.78"},
      {"12 4      ", "", "12_4____.__"},
      {"1234567890", "12345678.90", "12345678.90"},
      {"AB/../x\x01YZ", "AB/../x\x01.YZ", "AB____x_.YZ"},  // the raw proposal is mended
      {"..12345678", "..123456.78", "__123456.78"},   // and so is a partly mended one
      {"AB/../x\x01YZ", "AB_.._x_.YZ", "AB____x_.YZ"},
      {"1234567890", "MY-RADIO", "MY-RADIO"},             // a loaded or typed name stays
  };
  for (const auto &c : cases) {
    std::snprintf(SERIAL_NO, sizeof SERIAL_NO, "%s", c.serial);
    // Set before the call because PROPOSE_ARCHIVE_FILENAME reads the present name to decide
    // whether to replace it.
    std::snprintf(ARCHIVE_FILENAME, sizeof ARCHIVE_FILENAME, "%s", c.before);
    PROPOSE_ARCHIVE_FILENAME();
    EXPECT_STREQ(ARCHIVE_FILENAME, c.after) << c.serial;
  }
}

TEST_F(ArchiveScreens, DeleteScreenPagesThirtyTwoAtATime) {
  // 32 files fill one page, so PgDn beeps. With 33 the second page holds F032 alone and its second
  // place is blank.
  const struct {
    int files;
    const char *keys;
    const char *first, *second;
    int beeps;
  } cases[] = {
      {32, "PgDn F10", "F000        ", "F001        ", 1},
      {33, "PgDn F10", "F032        ", "            ", 0},
      {33, "PgDn PgUp F10", "F000        ", "F001        ", 0},
      {33, "PgDn PgUp PgUp F10", "F000        ", "F001        ", 1},
  };
  for (const auto &c : cases) {
    TEST_CONSOLE_OPEN();
    // The directory is emptied for each case, so the number of files is exactly the case's own.
    std::filesystem::remove_all(Dir());
    std::filesystem::create_directory(Dir());
    MAKE_FILES(Dir(), "F", c.files);
    Run_Delete(c.keys);
    EXPECT_EQ(LAST_WAIT().At(Del_Row(4), Del_Col(4), 12), c.first) << c.files << " " << c.keys << "\n" << LAST_WAIT().Text();
    EXPECT_EQ(LAST_WAIT().At(Del_Row(5), Del_Col(5), 12), c.second) << c.files << " " << c.keys;
    EXPECT_EQ(LAST_WAIT().beeps, c.beeps) << c.files << " " << c.keys;
  }
}

TEST_F(ArchiveScreens, DeleteScreenHighlightWrapsOverThePage) {
  MAKE_FILES(Dir(), "F", 32);
  // Fields count from 4, so the 32nd file is field 35 and its name, from field - 4, is F031.
  const struct { const char *keys; int field; } cases[] = {
      {"Up F10", 35},        // from the first file to the 32nd
      {"Up Down F10", 4},    // and on to the first again
      {"Down Down F10", 6},
      {"Down Home F10", 4},
  };
  for (const auto &c : cases) {
    TEST_CONSOLE_OPEN();
    Run_Delete(c.keys);
    const UINT8 lit = LAST_WAIT().Attr(Del_Row(c.field), Del_Col(c.field));
    // The highlight's colour is not assumed: the lit field is compared with one that must be
    // unlit, field 5 when field 4 itself is lit.
    const int other = c.field == 4 ? 5 : 4;
    EXPECT_NE(lit, LAST_WAIT().Attr(Del_Row(other), Del_Col(other))) << c.keys << "\n" << LAST_WAIT().Text();
    char name[16];
    std::snprintf(name, sizeof name, "F%03d", c.field - 4);
    EXPECT_EQ(LAST_WAIT().At(Del_Row(c.field), Del_Col(c.field), 4), name) << c.keys;
  }
}

TEST_F(ArchiveScreens, F5DeletesAtOnceAndListsAgain) {
  MAKE_FILES(Dir(), "F", 33);
  // Deleting the last file of page 2 leaves that page empty, so the screen must fall back to page
  // 1. Unlike the GET screen, F5 asks no question here.
  Run_Delete("PgDn F5 F10");  // the only file of page 2
  EXPECT_FALSE(File_Exists(Dir() + "/F032"));
  EXPECT_EQ(LAST_WAIT().At(Del_Row(4), Del_Col(4), 12), "F000        ");
  TEST_CONSOLE_OPEN();
  Run_Delete("Down F5 F10");
  EXPECT_FALSE(File_Exists(Dir() + "/F001"));
  // F002 moves up into the place of the deleted F001.
  EXPECT_EQ(LAST_WAIT().At(Del_Row(5), Del_Col(5), 12), "F002        ");
  EXPECT_NE(LAST_WAIT().Attr(Del_Row(4), Del_Col(4)), LAST_WAIT().Attr(Del_Row(5), Del_Col(5)));
}

TEST_F(ArchiveScreens, EmptyDirectoryIsAdoptedButReportedMissing) {
  // Both paths have the same length, so typing one over the other in the path field replaces it
  // completely.
  const std::string empty = Dir() + "/E", missing = Dir() + "/X";
  std::filesystem::create_directory(empty);
  std::snprintf(DATADISK, sizeof DATADISK, "%s", missing.c_str());
  Run_Delete((TYPED(empty) + " Enter F10").c_str());
  EXPECT_TRUE(LAST_WAIT().Shows("Path Does Not Exist.")) << LAST_WAIT().Text();
  // Unlike a path that is missing on the GET screen, the empty directory is taken over although
  // the message is shown.
  EXPECT_STREQ(DATADISK, empty.c_str());
}

TEST_F(ArchiveScreens, CreateDirectoryThenFindItThere) {
  const std::string made = Dir() + "/NEW";
  // The path is preset to a directory that does not exist yet, so F2 can create it without any
  // typing. The second run relies on the first having made it.
  std::snprintf(DATADISK, sizeof DATADISK, "%s", made.c_str());
  HEADLESS_KEYS("F2 F10");
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  ARCHIVE_MAKE_PATH(BAR_FILE_MAINT);
  EXPECT_TRUE(LAST_WAIT().Shows("Directory Created")) << LAST_WAIT().Text();
  EXPECT_TRUE(File_Exists(made));
  TEST_CONSOLE_OPEN();
  HEADLESS_KEYS("F2 F10");
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  ARCHIVE_MAKE_PATH(BAR_FILE_MAINT);
  EXPECT_TRUE(LAST_WAIT().Shows("Directory Already Exists")) << LAST_WAIT().Text();
  EXPECT_EQ(LAST_WAIT().beeps, 1);
}

TEST_F(ArchiveScreens, HistoryShowsTheIdentityGlobals) {
  // The version is shown in decimal with four digits, so 0x0100 reads 0256. The date bytes are
  // shown as their hex digits: 0x99 0x12 0x31 reads 991231. Sources 2 and 6 share one text, and 7
  // reads "No Source".
  const struct {
    UINT16 version;
    UINT8 date[5];
    UINT8 source;
    const char *version_text, *date_text, *source_text;
  } cases[] = {
      {0x0100, {0x01, 0x02, 0x01, 0x09, 0x05}, 2, "0256", "0102010905", "CVN"},
      {0x0001, {0x99, 0x12, 0x31, 0x23, 0x59}, 0, "0001", "9912312359", "Lab"},
      {0x0001, {0, 0, 0, 0, 0}, 5, "0001", "0000000000", "Testrig"},
      {0x0001, {0, 0, 0, 0, 0}, 7, "0001", "0000000000", "No Source"},
      {0x0001, {0, 0, 0, 0, 0}, 6, "0001", "0000000000", "CVN"},
  };
  for (const auto &c : cases) {
    TEST_CONSOLE_OPEN();
    std::snprintf(MODEL_NO, sizeof MODEL_NO, "%s", "ZPK415VHF-K1    ");
    std::snprintf(SERIAL_NO, sizeof SERIAL_NO, "%s", "415T000123");
    CODEPLUG_VER = c.version;
    std::memcpy(PROG_DATE, c.date, 5);
    PROG_SRC = c.source;
    HEADLESS_KEYS("F10");
    WATCH_WHEN(WAITING_FOR_LAST_KEY);
    RADIO_HISTORY(BAR_LOAD_SAVE);
    // Labels at work-area column 23, dotted to 24: values from column 47.
    EXPECT_EQ(LAST_WAIT().At(12, 24, 24), "Model Number............");
    // The label starts at column 24 and is 24 characters long with its dots, so values start at
    // column 48.
    EXPECT_EQ(LAST_WAIT().At(12, 48, 16), "ZPK415VHF-K1    ");
    EXPECT_EQ(LAST_WAIT().At(13, 48, 10), "415T000123");
    EXPECT_EQ(LAST_WAIT().At(14, 48, 4), c.version_text);
    EXPECT_EQ(LAST_WAIT().At(15, 48, 10), c.date_text);
    // Compares just as many characters as the expected text has; what follows on the row is not
    // checked.
    EXPECT_EQ(LAST_WAIT().At(16, 48, std::strlen(c.source_text)), c.source_text);
    EXPECT_TRUE(LAST_WAIT().Shows("PROGRAMMING HISTORY"));
  }
}

}  // namespace
