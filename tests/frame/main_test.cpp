// The whole program on the headless console: start-up, the title screen, the
// main menu with its guards, and shutdown.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <filesystem>
#include <optional>
#include <string>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "frame/config.h"
#include "frame/globals.h"
#include "platform/headless.h"
#include "radio/timing.h"
#include "transfer/dirlist.h"
#include "support/files.h"
#include "support/scratch_dir.h"
#include "support/toolkit.h"
#include "ui/screen.h"

// A change of the database's state, made while the program waited for a
// given key of the script.
static RDB_status_type Change_To = RDB_empty;
static void Change_State() { RDB_STATUS = Change_To; }

class MainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RESET_UI();
    dir_.emplace(scratch_dir::entered);
  }
  void TearDown() override { dir_.reset(); }
  void Saved_Configuration() {
    DEFAULTINSTALL(0);
    ASSERT_EQ(SAVEINSTALLDATA(), 0);
  }
  void Run(const char *keys) {
    HEADLESS_KEYS(keys);
    MAIN();
    EXPECT_FALSE(HEADLESS_EXHAUSTED()) << "the program wanted more keys than " << keys;
  }
  // Text on the screen as the program waited for key k (0-based) of the script.
  std::string Before_Key(int k, int row, int col, int len) {
    if (k >= static_cast<int>(KEY_WAITS().size())) return "(no wait for key " + std::to_string(k) + ")";
    return KEY_WAIT(k).At(row, col, len);
  }
  std::optional<scratch_dir> dir_;  // made again for each case of a table
};

TEST_F(MainTest, TitleScreenMainMenuAndExit) {
  Saved_Configuration();
  Run("Space F10 F10");
  EXPECT_EQ(Before_Key(0, 6, 37, 6), "ZPK415");
  EXPECT_EQ(Before_Key(0, 17, 19, 19), "VERSION:  R01.00.01");
  EXPECT_EQ(Before_Key(0, 17, 48, 9), "22-Nov-96");
  EXPECT_EQ(Before_Key(0, 21, 30, 25), "Press Any Key To Continue");

  struct {
    int row, col;
    const char *text;
  } menu[] = {
      {2, 2, "HALVOREN CORVANE"},
      {5, 2, "MAIN "},
      {2, 42, "Select Function Key F1 - F10."},
      {8, 37, "MAIN MENU"},
      {11, 9, "F1  - HELP"},
      {12, 9, "F2  - SERVICE Radio Alignment"},
      {13, 9, "F3  - GET/SAVE/PROGRAM Codeplug Data From/To Disk/Codeplug"},
      {14, 9, "F4  - CHANGE/VIEW Create Radio Codeplug Data"},
      {15, 9, "F5  - PRINT Codeplug Data"},
      {16, 9, "F6  - FILE Maintenance"},
      {17, 9, "F7  -"},
      {18, 9, "F8  -"},
      {19, 9, "F9  - SETUP Computer Configuration"},
      {20, 9, "F10 - EXIT Radio Programmer Program, Return to DOS"},
      {24, 1, "HELP   SERVICE    GET    CHANGE   PRINT   FILE                    SETUP    EXIT"},
      {25, 1, "                  SAVE    VIEW            MAINT                          TO DOS"},
  };
  for (auto m : menu)
    EXPECT_EQ(Before_Key(1, m.row, m.col, static_cast<int>(std::strlen(m.text))), m.text) << m.row;
  EXPECT_EQ(Before_Key(2, 13, 27, 28), "Press F10  to Exit to DOS or");
  EXPECT_EQ(Before_Key(2, 14, 31, 21), "Press F2 to Continue.");

  // Handed back: blank in the attribute found at start-up, cursor home and shown.
  EXPECT_EQ(HEADLESS_ROW(12), std::string(80, ' '));
  EXPECT_EQ(HEADLESS_ATTR(12, 40), 0x07);
  EXPECT_EQ(HEADLESS_CURSOR_ROW(), 0);
  EXPECT_EQ(HEADLESS_CURSOR_COL(), 0);
  EXPECT_TRUE(HEADLESS_CURSOR_SHOWN());
}

TEST_F(MainTest, EscAsksLikeF10AndF2StaysInTheMenu) {
  Saved_Configuration();
  Run("Space Esc F2 F10 F10");
  EXPECT_EQ(Before_Key(2, 13, 27, 28), "Press F10  to Exit to DOS or");
  EXPECT_EQ(Before_Key(3, 8, 37, 9), "MAIN MENU");
  EXPECT_EQ(Before_Key(3, 13, 9, 28), "F3  - GET/SAVE/PROGRAM Codep");  // the box is gone
}

TEST_F(MainTest, KeysWithoutAnActionAreRefused) {
  Saved_Configuration();
  Run("Space F7 F8 8 F10 F10");
  EXPECT_EQ(Before_Key(2, 4, 42, 33), "Key Not Defined.  See Menu Below.");
  EXPECT_EQ(HEADLESS_BEEPS(), 3);
}

TEST_F(MainTest, ChangeViewNeedsACodeplug) {
  Saved_Configuration();
  Run("Space F4 F2 F10 F10 F10");
  EXPECT_EQ(Before_Key(2, 13, 30, 23), "A CodePlug Must Be READ");
  EXPECT_EQ(Before_Key(2, 15, 32, 19), "Before CHANGE/VIEW.");
  EXPECT_EQ(Before_Key(2, 19, 22, 38), "                 ABORT                ");
  EXPECT_EQ(Before_Key(3, 4, 42, 33), "Key Not Defined.  See Menu Below.");  // F2 refused
  EXPECT_EQ(Before_Key(3, 13, 30, 23), "A CodePlug Must Be READ");
  EXPECT_EQ(Before_Key(4, 8, 37, 9), "MAIN MENU");
  EXPECT_EQ(HEADLESS_BEEPS(), 1);
}

TEST_F(MainTest, GuardsFollowTheStateOfTheDatabase) {
  struct {
    RDB_status_type state;  // as the main menu first waits
    const char *keys;
    int check_key, row, col;
    const char *text;
    RDB_status_type after;
  } cases[] = {
      // A loaded codeplug is warned about before SERVICE; F10 keeps it.
      {RDB_loaded, "Space F2 F10 F10 F10", 2, 13, 32, "!!!   WARNING   !!!", RDB_loaded},
      {RDB_loaded, "Space F2 F10 F10 F10", 3, 8, 37, "MAIN MENU", RDB_loaded},
      {RDB_loaded, "Space F2 F10 F10 F10", 4, 13, 27, "Press F10  to Exit to DOS or", RDB_loaded},
      // Answering F2 enters SERVICE, which discards it.
      {RDB_loaded, "Space F2 F2 F10 F10 F10", 3, 8, 35, "SERVICE MENU", RDB_empty},
      // After packing, CHANGE/VIEW still opens.
      {RDB_none, "Space F4 F10 F10 F10", 2, 8, 29, "CHANGE/VIEW CODEPLUG MENU", RDB_none},
      // Changed work is warned about on leaving.
      {RDB_changed, "Space F10 F10", 2, 14, 23, "Codeplug Modifications Have NOT Been", RDB_changed},
      {RDB_changed, "Space Esc F2 F10 F10", 2, 15, 23, "PROGRAMMED or SAVED and Will Be Lost", RDB_changed},
  };
  for (auto c : cases) {
    TearDown();
    SetUp();
    Saved_Configuration();
    Change_To = c.state;
    AT_KEY_WAIT(1, Change_State);
    Run(c.keys);
    EXPECT_EQ(Before_Key(c.check_key, c.row, c.col, static_cast<int>(std::strlen(c.text))), c.text) << c.keys;
    EXPECT_EQ(RDB_STATUS, c.after) << c.keys;
  }
}

TEST_F(MainTest, FirstRunOpensSetupBeforeTheTitleScreen) {
  Run("F10 Space F10 F10");
  EXPECT_EQ(Before_Key(0, 8, 25, 33), "SETUP COMPUTER CONFIGURATION MENU");
  EXPECT_EQ(Before_Key(0, 5, 2, 11), ":SETUP     ");  // before the main menu has a path
  EXPECT_EQ(Before_Key(1, 21, 30, 25), "Press Any Key To Continue");
  EXPECT_EQ(Before_Key(2, 8, 37, 9), "MAIN MENU");
}

// A damaged ZPK415.CFG: every field out of its range takes its default, the
// user is told once, on the first menu, and the file stays as it was until
// the user saves; a file that cannot be read is not a first run.
TEST_F(MainTest, DamagedOrUnreadableConfigurationFile) {
  std::vector<UINT8> rec(223, 0);
  UINT32 seed = 12345;
  for (UINT8 &b : rec) b = static_cast<UINT8>((seed = seed * 1103515245u + 12345u) >> 16);
  rec[16] = 3;  // the background in range
  rec[17] = 0;
  std::memcpy(&rec[87], "/good/path", 11);
  WRITE_FILE("ZPK415.CFG", rec);
  Run("Space F10 F10");
  EXPECT_EQ(Before_Key(1, 4, 42, 37), "Config File Held Bad Values: Defaults");
  EXPECT_EQ(Before_Key(1, 5, 42, 29), "Used. F8 On SETUP Saves Them.");
  EXPECT_EQ(TEXT_COLOR, 14);
  EXPECT_EQ(STATUS_COLOR, 15);
  EXPECT_EQ(BACK_COLOR, 3);
  EXPECT_STREQ(DATADISK, "/good/path");
  EXPECT_EQ(std::string(PLOXDISK), std::string(64, ' '));
  EXPECT_TRUE(RIB_PORT == 1 || RIB_PORT == 2);
  EXPECT_TRUE(MODEM_PORT == 1 || MODEM_PORT == 2);
  EXPECT_EQ(READ_FILE("ZPK415.CFG"), rec);
  EXPECT_EQ(CONFIG_FILE_NOTE, 0);  // said once

  // A whole record in range says nothing.
  Saved_Configuration();
  FORGET_WAITS();
  Run("Space F10 F10");
  EXPECT_EQ(Before_Key(1, 4, 42, 20), std::string(20, ' '));

  // Unreadable (here a directory by that name): no first-run setup, the
  // user told, nothing replaced.
  std::filesystem::remove("ZPK415.CFG");
  std::filesystem::create_directory("ZPK415.CFG");
  FORGET_WAITS();
  Run("Space F10 F10");
  EXPECT_EQ(Before_Key(0, 21, 30, 25), "Press Any Key To Continue");
  EXPECT_EQ(Before_Key(1, 4, 42, 30), "Config File Could Not Be Read:");
  EXPECT_TRUE(std::filesystem::is_directory("ZPK415.CFG"));
}

// The programs from the shell: help and version, and a bus latency setting
// that is not a number of milliseconds refused before the screen is taken.
TEST(Programs, HelpVersionAndRefusedSettings) {
  const struct {
    std::string command;
    int status;
    const char *says;
  } cases[] = {
      {"zpk415 --help", 0, "usage: zpk415"},
      {"zpk415 --version", 0, "zpk415 R01.00.01"},
      {"zpk415 --frobnicate", 2, "usage: zpk415"},
      {"zpk415-codeplug --version", 0, "zpk415-codeplug R01.00.01"},
      {"zpk415-radio --help", 0, "usage: zpk415-radio"},
      {"zpk415-radio --version", 0, "zpk415-radio R01.00.01"},
      {"ZPK415_BUS_LATENCY_MS=abc zpk415", 2, "ZPK415_BUS_LATENCY_MS must be a whole number"},
      {"ZPK415_BUS_LATENCY_MS=1001 zpk415", 2, "not \"1001\""},
      {"ZPK415_BUS_LATENCY_MS=-1 zpk415", 2, "not \"-1\""},
      {"ZPK415_BUS_LATENCY_MS=20ms zpk415", 2, "not \"20ms\""},
  };
  for (const auto &c : cases) {
    const std::string cmd = "cd " ZPK_BUILD_DIR " && PATH=" ZPK_BUILD_DIR ":$PATH " + c.command + " </dev/null 2>&1";
    std::FILE *p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[1024];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int st = pclose(p);
    EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, c.status) << c.command << "\n" << out;
    EXPECT_NE(out.find(c.says), std::string::npos) << c.command << "\n" << out;
  }
}
