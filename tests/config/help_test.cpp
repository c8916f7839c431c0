// The help viewer: paging, the general, keyboard and "other" pages, a
// missing file or page, printing, and the screen it gives back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "config_fixture.h"
#include "frame/globals.h"
#include "platform/headless.h"
#include "platform/printer.h"
#include "ui/help.h"
#include "ui/keybars.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/printer.h"
#include "ui/screen.h"

// Drives HELPREAD with scripted keys against help files made on the spot and compares the screens
// it showed. A list of test_page goes through Write_Help_File into ZPK415.HLP, HEADLESS_KEYS
// queues the keys, and HELPREAD runs until it returns. The console keeps a screen shot for each
// wait for a key, so KEY_WAIT(k) is the screen on which key k was pressed and shows the effect of
// the keys before it. Keys must therefore be queued before the call, and the waits forgotten
// before a second run in the same test. The print tests also gather their output in Printed.
struct test_page {
  int number;
  std::vector<std::string> lines;
  int count = -1;  // the directory's line count; -1: the number of lines
};

// A help file in the viewer's format, written into the current directory.
static void Write_Help_File(const std::vector<test_page> &pages) {
  std::string body;
  std::string directory;
  // Offsets count from the start of the file, so the header's length must be known before the
  // first entry is made: 5 digits for the length itself and 13 for each entry, the closing one
  // included. One page gives 5 + 13 * 2 = 31, and its text starts at offset 31.
  size_t header = 5 + 13 * (pages.size() + 1);
  char entry[32];
  for (const auto &p : pages) {
    // A count of 0 is written as given; a negative one falls back to the real number of lines. A
    // test can so state a count that differs from the text.
    int count = p.count >= 0 ? p.count : static_cast<int>(p.lines.size());
    std::snprintf(entry, sizeof entry, "%05d%06zu%02d", p.number, header + body.size(), count);
    directory += entry;
    for (const auto &line : p.lines) body += line + "\n";
  }
  // The closing entry holds the offset at which the last text ends, which is the length of the
  // whole file.
  std::snprintf(entry, sizeof entry, "%05d%06zu%02d", 99999, header + body.size(), 0);
  directory += entry;
  std::snprintf(entry, sizeof entry, "%05zu", header);
  WRITE_TEXT("ZPK415.HLP", entry + directory + body);
}

static std::vector<std::string> Numbered_Lines(int page, int n) {
  std::vector<std::string> lines;
  for (int k = 1; k <= n; k++) lines.push_back("page " + std::to_string(page) + " line " + std::to_string(k));
  return lines;
}

class HelpViewer : public ConfigFixture {
 protected:
  // Sets up what a caller of the viewer would have: the menu MAIN, text in the work area and a
  // prompt on the message lines. The tests of leaving compare against these, so there must be
  // something to lose. FORGET_WAITS comes last so that a test counts its waits from 0.
  void SetUp() override {
    ConfigFixture::SetUp();
    PANEL_NUM = 0;
    ASSIGNFUNCTIONS();
    char saved[MENU_PATH_SIZE];
    ENTERMENU(saved, "MAIN", BAR_MAIN);
    GOTOXY(8, 5);
    WRITEFAST("F1  - HELP   (the menu under the viewer)");
    std::snprintf(MESSAGELINE[0], sizeof MESSAGELINE[0], "Select Function Key F1 - F10.");
    WRITEMESSAGE(MSG_AS_SET);
    FORGET_WAITS();
  }
  // Row 1 of the work area is screen row 7, and its 78 columns start at screen column 2.
  static std::string Work_Row(const screen_shot &s, int row) { return TRIMMED(s.At(6 + row, 2, 78)); }
  // The 13 characters just hold "Page  1 of  3", with both numbers padded to two places.
  static std::string Counter(const screen_shot &s) { return s.At(4, 2, 13); }
};

TEST_F(HelpViewer, PagesThroughA31LinePage) {
  // At 15 lines a screen, 31 lines make screens of 15, 15 and 1, so the last one has a single line
  // and an empty row 15.
  Write_Help_File({{6000, Numbered_Lines(6000, 31)}});
  HEADLESS_KEYS("PgDn PgDn PgDn PgUp Home PgUp x F10");
  HELPREAD(HELP_FILE_MAINT_MENU, BAR_MAIN);
  // Fatal on a mismatch, because the indexes used below depend on one wait for each of the eight
  // keys.
  ASSERT_EQ(KEY_WAITS().size(), 8u);
  struct row {
    int key;
    const char *counter, *first, *last;
  };
  const row rows[] = {
      {0, "Page  1 of  3", "page 6000 line 1", "page 6000 line 15"},
      {1, "Page  2 of  3", "page 6000 line 16", "page 6000 line 30"},
      {2, "Page  3 of  3", "page 6000 line 31", ""},
      {3, "Page  3 of  3", "page 6000 line 31", ""},  // no fourth screen
      {4, "Page  2 of  3", "page 6000 line 16", "page 6000 line 30"},
      {5, "Page  1 of  3", "page 6000 line 1", "page 6000 line 15"},
      {6, "Page  1 of  3", "page 6000 line 1", "page 6000 line 15"},  // not below 1
  };
  for (const row &r : rows) {
    EXPECT_EQ(Counter(KEY_WAIT(r.key)), r.counter) << "key " << r.key;
    EXPECT_EQ(Work_Row(KEY_WAIT(r.key), 1), r.first) << "key " << r.key;
    EXPECT_EQ(Work_Row(KEY_WAIT(r.key), 15), r.last) << "key " << r.key;
  }
  EXPECT_EQ(TRIMMED(KEY_WAIT(0).At(5, 2, 39)), "MAIN:HELP");
  EXPECT_EQ(TRIMMED(KEY_WAIT(0).At(24, 1, 80)),
            "MORE   KEYBOARD                  PRINT                           OTHER     EXIT");
  EXPECT_EQ(TRIMMED(KEY_WAIT(0).At(2, 42, 38)), "Use PgUp / PgDn To View Help.");
  // The leading blank stays in the expected text: TRIMMED takes off trailing blanks and leaves the
  // front alone.
  EXPECT_EQ(TRIMMED(KEY_WAIT(0).At(3, 42, 38)), " Press F10 To Return To Menu.");
  // A lower bound, so the test does not settle whether PgDn on the last screen or PgUp on the
  // first beeps too.
  EXPECT_GE(HEADLESS_BEEPS(), 1) << "x is not a viewer key";
}

TEST_F(HelpViewer, GeneralKeyboardAndOtherPages) {
  // The viewer is opened on page 9314, the field's own. F1 goes to its general page 9310, Shift+F1
  // back to the field, F2 to page 1300 and F9 to page 1901. The last has seven lines, six of them
  // blank, to leave room for the data the viewer writes over rows 3 to 7.
  Write_Help_File({{1300, {"keyboard page"}},
                   {1901, {"other page", "", "", "", "", "", ""}},
                   {9310, {"general page of the configuration screen"}},
                   {9314, {"the RIB port field"}}});
  std::snprintf(DISK_SN, sizeof DISK_SN, "$$$$$");
  std::snprintf(VERSION_NO, sizeof VERSION_NO, " R01.00.01");
  std::snprintf(RLSE_DATE, sizeof RLSE_DATE, "22-Nov-96");
  std::snprintf(MODEL_NO, sizeof MODEL_NO, "H41QKF9PW6AN");
  std::snprintf(SERIAL_NO, sizeof SERIAL_NO, "123ABC4567");
  std::snprintf(RADIO_SW_VER, sizeof RADIO_SW_VER, "R05.02");
  T800_MODEL = 1;
  HEADLESS_KEYS("F1 Shift+F1 F2 F9 F10");
  HELPREAD(HELP_PC_RIB_PORT, BAR_PC_CONFIG);
  ASSERT_EQ(KEY_WAITS().size(), 5u);
  EXPECT_EQ(Work_Row(KEY_WAIT(0), 1), "the RIB port field");
  EXPECT_EQ(Work_Row(KEY_WAIT(1), 1), "general page of the configuration screen");
  EXPECT_EQ(Work_Row(KEY_WAIT(2), 1), "the RIB port field");
  EXPECT_EQ(Work_Row(KEY_WAIT(3), 1), "keyboard page");
  const screen_shot &other = KEY_WAIT(4);
  EXPECT_EQ(Work_Row(other, 1), "other page");
  // Work-area positions (column, row) of the release and radio data.
  EXPECT_EQ(other.At(6 + 5, 1 + 22, 5), "$$$$$");
  EXPECT_EQ(other.At(6 + 6, 1 + 22, 10), " R01.00.01");
  EXPECT_EQ(other.At(6 + 7, 1 + 22, 9), "22-Nov-96");
  EXPECT_EQ(other.At(6 + 3, 1 + 60, 12), "H41QKF9PW6AN");
  EXPECT_EQ(other.At(6 + 4, 1 + 60, 10), "123ABC4567");
  EXPECT_EQ(other.At(6 + 5, 1 + 60, 6), "R05.02");
  EXPECT_EQ(other.At(6 + 6, 1 + 45, 18), "Panel $........000");
  EXPECT_EQ(other.At(6 + 7, 1 + 60, 3), "800");
  // The flag is a global and would outlast this test.
  T800_MODEL = 0;
}

TEST_F(HelpViewer, OpenedWithTheHelpKeyStartsAtTheGeneralPage) {
  Write_Help_File({{6000, {"file maintenance"}}, {6210, {"general 6210"}}, {6215, {"a field"}}});
  // HELPREAD looks at the key that opened it. With Help in KEYIN, page 6215 opens at 6210, while
  // the test above, without it, opens at the field's own page. The single F10 makes wait 0 the
  // opening screen.
  KEYIN = Help;
  HEADLESS_KEYS("F10");
  HELPREAD(6215, BAR_CREATE_PATH);
  ASSERT_EQ(KEY_WAITS().size(), 1u);
  EXPECT_EQ(Work_Row(KEY_WAIT(0), 1), "general 6210");
}

TEST_F(HelpViewer, LeavingGivesBackTheScreenTheBarAndTheMessages) {
  Write_Help_File({{1000, Numbered_Lines(1000, 20)}});
  const screen_shot before = SCREEN_NOW();
  // The pointer is kept, not the text, and the check below compares addresses: another string with
  // the same words would not pass.
  const char *bar20 = FUNCTIONLINE[20];
  HEADLESS_KEYS("PgDn F10");
  HELPREAD(HELP_MAIN_MENU, BAR_MAIN);
  EXPECT_EQ(SCREEN_CHANGES(before), "");
  EXPECT_STREQ(MENU_PATH, "MAIN");
  EXPECT_EQ(FUNCTIONLINE[20], bar20) << "bar 20 of the caller's set comes back";
  EXPECT_STREQ(MESSAGELINE[0], "Select Function Key F1 - F10.");
  // KEYIN outlives the call, so a Quit left in it would reach a caller that reads it next.
  EXPECT_NE(KEYIN, Quit);
}

TEST_F(HelpViewer, MissingFileOffersRetry) {
  const screen_shot before = SCREEN_NOW();
  // No help file is written here. Two keys give two waits, both on the warning: the first is
  // answered by F2, the second by F10.
  HEADLESS_KEYS("F2 F10");
  HELPREAD(HELP_MAIN_MENU, BAR_MAIN);
  EXPECT_EQ(SCREEN_CHANGES(before), "") << "the warning's box does not take the menu under the viewer with it";
  ASSERT_EQ(KEY_WAITS().size(), 2u);
  bool warned = false;
  // The box is searched for over rows 11 to 19, so the test does not depend on the exact row of
  // the text.
  for (int row = 11; row <= 19; row++) warned |= KEY_WAIT(0).Row(row).find("Help File Cannot Be Found") != std::string::npos;
  EXPECT_TRUE(warned);
  // F2 tried again, found nothing again and asked again; F10 left.
  warned = false;
  for (int row = 11; row <= 19; row++) warned |= KEY_WAIT(1).Row(row).find("Insert Help Disk") != std::string::npos;
  EXPECT_TRUE(warned);
  EXPECT_STREQ(MENU_PATH, "MAIN");
}

TEST_F(HelpViewer, MissingPageAndUnreadableHeader) {
  Write_Help_File({{1000, {"main menu"}}});
  HEADLESS_KEYS("Down F2 F10");  // page 4321 is missing: wait, then F2 shows 1300, also missing
  HELPREAD(4321, BAR_CHANGE_PRINT);
  ASSERT_GE(KEY_WAITS().size(), 2u);
  EXPECT_EQ(TRIMMED(KEY_WAIT(0).At(4, 42, 38)), "No HELP Available.");
  EXPECT_STREQ(MENU_PATH, "MAIN");

  // Three letters cannot hold even the five digits of the header length.
  WRITE_FILE("ZPK415.HLP", {'x', 'y', 'z'});
  FORGET_WAITS();
  HELPREAD(HELP_MAIN_MENU, BAR_MAIN);  // leaves by itself after two seconds of "No HELP Available."
  // No key was queued for this run, so an empty list shows that the viewer returned without asking
  // for one.
  EXPECT_TRUE(KEY_WAITS().empty());
  EXPECT_STREQ(MENU_PATH, "MAIN");
}

TEST_F(HelpViewer, DotLineEndsAScreenEarly) {
  std::vector<std::string> lines = {"first screen", ".", "second screen"};
  // The count of 16 stands for a full first screen of 15 lines and one line on the second, which
  // gives "of  2". The three lines really in the file would give one screen by count; the dot
  // stands in for the rest of the first, and is not shown itself.
  Write_Help_File({{1300, lines, 16}});
  HEADLESS_KEYS("PgDn F10");
  HELPREAD(HELP_KEYBOARD, BAR_MAIN);
  ASSERT_EQ(KEY_WAITS().size(), 2u);
  EXPECT_EQ(Work_Row(KEY_WAIT(0), 1), "first screen");
  EXPECT_EQ(Work_Row(KEY_WAIT(0), 2), "");
  EXPECT_EQ(Counter(KEY_WAIT(0)), "Page  1 of  2");
  EXPECT_EQ(Work_Row(KEY_WAIT(1), 1), "second screen");
  EXPECT_EQ(Counter(KEY_WAIT(1)), "Page  2 of  2");
}

// A printer that keeps what it is given.
static std::string Printed;
// The functions report success with 0. They capture nothing, so the characters land in the shared
// Printed, which a test clears before it prints.
static const printer_backend Paper = {
    "paper", [] { return 0; },
    [](UINT8 c) {
      Printed.push_back(static_cast<char>(c));
      return 0;
    },
    [] { return 0; }};

TEST_F(HelpViewer, PrintsThreeScreensToASheet) {
  Write_Help_File({{2000, Numbered_Lines(2000, 50)}});
  Printed.clear();
  PRINTER_USE_BACKEND(&Paper);
  // PgDn comes first so that F5 is pressed on screen 2: the printout must still start at screen 1,
  // and the viewer must return to screen 2.
  HEADLESS_KEYS("PgDn F5");
  // Printing looks at the keyboard once a character and takes F10 as the
  // abort; blanks (swallowed) keep the console pressing keys until the end.
  PRESS_BLANKS(400);
  HEADLESS_KEYS("F10");
  HELPREAD(HELP_SERVICE_MENU, BAR_MAIN);
  EXPECT_EQ(HEADLESS_PENDING(), 0);
  // Put back before the checks, since the fatal one below would leave the test early with this
  // printer still in use.
  PRINTER_USE_BACKEND(nullptr);
  // 4 screens: a heading and 3 screens, a form feed, then a heading and the last.
  size_t first_heading = Printed.find("HALVOREN CORVANE");
  size_t second_heading = Printed.find("HALVOREN CORVANE", first_heading + 1);
  ASSERT_NE(second_heading, std::string::npos);
  EXPECT_EQ(Printed.find("HALVOREN CORVANE", second_heading + 1), std::string::npos);
  size_t feed = Printed.find('\f');
  EXPECT_GT(feed, Printed.find("page 2000 line 45"));
  EXPECT_LT(feed, second_heading);
  // The next form feed after the first is the last character printed, so there are just two, one
  // closing each sheet.
  EXPECT_EQ(Printed.find('\f', feed + 1), Printed.size() - 1);
  EXPECT_NE(Printed.find("  MAIN:HELP"), std::string::npos);
  EXPECT_NE(Printed.find("SCREEN PRINT UTILITY"), std::string::npos);
  EXPECT_NE(Printed.find("  page 2000 line 50"), std::string::npos);
  // After printing the viewer is back on the screen it showed, with the
  // completion text.
  const screen_shot &after = KEY_WAIT(-1);
  EXPECT_EQ(Counter(after), "Page  2 of  4");
  EXPECT_EQ(Work_Row(after, 1), "page 2000 line 16");
  EXPECT_EQ(TRIMMED(after.At(4, 42, 38)), "Print Complete.");
}

TEST_F(HelpViewer, PageWithALineCountOfZeroIsStillOneScreenToShowAndPrint) {
  // The explicit 0 replaces the real count of 1. Dividing 0 by the lines of a screen would give no
  // screen at all.
  Write_Help_File({{1000, {"main menu text"}, 0}});
  Printed.clear();
  PRINTER_USE_BACKEND(&Paper);
  HEADLESS_KEYS("F5");
  PRESS_BLANKS(400);
  HEADLESS_KEYS("F10");
  HELPREAD(HELP_MAIN_MENU, BAR_MAIN);
  PRINTER_USE_BACKEND(nullptr);
  EXPECT_EQ(Counter(KEY_WAIT(0)), "Page  1 of  1");
  EXPECT_NE(Printed.find("  main menu text"), std::string::npos);
  EXPECT_EQ(TRIMMED(KEY_WAIT(-1).At(4, 42, 38)), "Print Complete.");
}

TEST_F(HelpViewer, DamagedFilesNeverTakeTheViewerDown) {
  // Reads as 01000, 000044 and 01: page, offset and line count.
  const std::string good_entry = "01000000044" "01";
  const std::vector<std::string> files = {
      "",                                          // empty
      "0",                                         // short header length
      "abcde",                                     // not digits
      "00005",                                     // no directory at all
      "00031" "0100000003101" "99999000040" "00",  // end entry cut short, page runs to the end
      "00031" "0100099999901" "9999900003100",     // offset beyond the file
      "00031" "01000000031xx" "9999900003100",     // line count not digits
      "00018" + good_entry + "text without a line end",
      "99999" + good_entry,                        // header longer than the file
      "00031" "0100000001001" "9999900003100",     // page offset inside the header
  };
  for (const std::string &file : files) {
    WRITE_FILE("ZPK415.HLP", std::vector<UINT8>(file.begin(), file.end()));
    FORGET_WAITS();
    // The same keys are queued for each file, whether or not the viewer gets far enough to ask for
    // them. The check is that HELPREAD returns with the menu path restored; what it showed is left
    // open.
    HEADLESS_KEYS("PgDn F10");
    HELPREAD(HELP_MAIN_MENU, BAR_MAIN);
    EXPECT_STREQ(MENU_PATH, "MAIN") << "'" << file << "'";
  }
}
