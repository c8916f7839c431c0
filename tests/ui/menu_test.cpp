// Key reading, the menu frame and path line, the key bars, and unwinding
// menus with ESC.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/menus.h"
#include "codeplug/blocks.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "frame/globals.h"
#include "platform/headless.h"
#include "support/toolkit.h"
#include "ui/keybars.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

using MenuTest = UiTest;

// READKEYIN keeps reading until a key has a KeyValue and beeps once for each it refuses. For "q Q
// F3" that means two beeps and then F3, so a row with refused keys must end in one that is
// accepted.
TEST_F(MenuTest, ReadkeyinMapsKeysAndBeepsAtOthers) {
  struct {
    const char *keys;
    KeyValue key;
    int beeps;
  } cases[] = {
      {"8", UpMore, 0},        {"2", DownMore, 0},   {"q Q F3", F3, 2},       {"Tab", TabRight, 0},
      {"Shift+Tab", TabLeft, 0}, {"Enter", Return, 0}, {"Esc", ESC, 0},         {"F1", F1, 0},
      {"F10", F10, 0},         {"Up", Up, 0},         {"Down", Down, 0},       {"Left", Left, 0},
      {"Right", Right, 0},     {"PgUp", PgUp, 0},     {"PgDn", PgDn, 0},       {"Shift+F1", Help, 0},
      {"Shift+F10", OpSel, 0}, {"Home Ins Del 5 F4", F4, 4},
  };
  for (auto c : cases) {
    // The beep count is compared as an absolute number, so each row has to start from a fresh
    // state.
    RESET_UI();
    HEADLESS_KEYS(c.keys);
    KeyValue key = Nothing;
    READKEYIN(&key, 7);
    EXPECT_EQ(key, c.key) << c.keys;
    EXPECT_EQ(HEADLESS_BEEPS(), c.beeps) << c.keys;
  }
  RESET_UI();
  HEADLESS_KEY(0xA000);  // the other up and down codes
  HEADLESS_KEY(0xA400);
  KeyValue a, b;
  READKEYIN(&a, 7);
  READKEYIN(&b, 7);
  EXPECT_EQ(a, Up);
  EXPECT_EQ(b, Down);
}

// The path line is 39 columns wide, starting at row 5, column 2. A longer path loses its
// beginning, so the innermost menu name stays visible.
TEST_F(MenuTest, PathLineShowsTheTailOfALongPath) {
  struct {
    const char *path, *shown;
  } cases[] = {
      {"MAIN:FILE MAINT", "MAIN:FILE MAINT"},
      {"MAIN:CHG/VIEW:TRUNKING:PERSONALITY:ABC", "MAIN:CHG/VIEW:TRUNKING:PERSONALITY:ABC"},  // 39
      {"MAIN:CHG/VIEW:TRUNKING:PERSONALITY:ABCDEFGH", "HG/VIEW:TRUNKING:PERSONALITY:ABCDEFGH"},
  };
  for (auto c : cases) {
    std::strcpy(MENU_PATH, c.path);
    WRITE_PATH();
    std::string shown = c.shown;
    // For a path over 39 characters the expected text is taken from the path itself: 43 characters
    // lose the first 4 and the line starts at ":CHG".
    if (std::strlen(c.path) > 39) shown = std::string(c.path + std::strlen(c.path) - 39);
    // Padding to 39 makes the check cover the cells after the text as well. "MAIN:FILE MAINT" has
    // 15 characters, so 24 blanks must follow it.
    EXPECT_EQ(SCREEN_AT(5, 2, 39), shown + std::string(39 - shown.size(), ' ')) << c.path;
    EXPECT_STREQ(MENU_PATH, c.path);  // the stored path is never cut
  }
  std::string p45 = "123456789012345678901234567890123456789012345";
  std::strcpy(MENU_PATH, p45.c_str());
  WRITE_PATH();
  EXPECT_EQ(SCREEN_AT(5, 2, 39), p45.substr(6));  // characters 7 to 45
  // HEADLESS_ATTR counts rows and columns from 0 while SCREEN_AT counts from 1, so this is the
  // first cell of the path line at row 5, column 2.
  EXPECT_EQ(HEADLESS_ATTR(4, 1), 0x1F);
}

// A name that begins with a colon is appended to MENU_PATH, any other replaces it. The path as it
// was before goes into the caller's buffer, and EXITMENU puts it back from there, so each open
// menu needs a buffer of its own.
TEST_F(MenuTest, EntermenuAppendsOrReplacesAndExitmenuRestores) {
  char main_path[MENU_PATH_SIZE], sub_path[MENU_PATH_SIZE];
  ENTERMENU(main_path, "MAIN", BAR_MAIN);
  EXPECT_STREQ(MENU_PATH, "MAIN");
  ENTERMENU(sub_path, ":FILE MAINT", BAR_FILE_MAINT);
  EXPECT_STREQ(MENU_PATH, "MAIN:FILE MAINT");
  EXPECT_STREQ(sub_path, "MAIN");
  EXPECT_EQ(SCREEN_AT(5, 2, 15), "MAIN:FILE MAINT");
  // A path longer than any one line fits whole in the saved copy.
  for (int i = 0; i < 10; ++i) ENTERMENU(sub_path, ":LEVEL", BAR_HELP_EXIT);
  // "MAIN:FILE MAINT" is 15 characters and ten times ":LEVEL" adds 60.
  EXPECT_EQ(std::strlen(MENU_PATH), 75u);
  char deep[MENU_PATH_SIZE];
  ENTERMENU(deep, ":ANOTHER LEVEL", BAR_HELP_EXIT);
  // Appending 14 characters to 75 would give 89; the path stops at 80 instead of running on past
  // its buffer.
  EXPECT_EQ(std::strlen(MENU_PATH), 80u);
  EXITMENU(deep, BAR_MAIN);
  EXPECT_EQ(std::strlen(MENU_PATH), 75u);
  // main_path was filled before "MAIN" was set, so it holds the empty path. Leaving through it
  // drops all the inner levels at once.
  EXITMENU(main_path, BAR_MAIN);
  EXPECT_STREQ(MENU_PATH, "");
  EXPECT_EQ(KEYIN, Nothing);
}

// WRITE_KEY_DESCR draws the title, the key lines and the message, then waits for a key and leaves
// it in KEYIN. A key must be queued before the call.
TEST_F(MenuTest, MenuDrawingTitleLinesAndMessage) {
  HEADLESS_KEYS("F5");
  KEY_DEF[0] = "FILE MAINTENANCE MENU";  // 21 characters: column 40 - 10 of the work area
  KEY_DEF[2] = "F2  - Create Directory Path";
  KEY_DEF[10] = "F10 - EXIT";
  WRITE_KEY_DESCR();
  EXPECT_EQ(KEYIN, F5);
  // The work area begins at screen column 2, so its column 30 is screen column 31.
  EXPECT_EQ(SCREEN_AT(8, 31, 21), "FILE MAINTENANCE MENU");
  EXPECT_EQ(SCREEN_AT(9, 31, 21), std::string(21, '\xC4'));
  // The underline is as long as the title: 21 cells from column 31 end at 51, and column 52 must
  // be blank.
  EXPECT_EQ(SCREEN_AT(9, 52, 1), " ");
  // The F1 line appears although KEY_DEF[1] was not set. Entry n stands on row 10 + n, which puts
  // F2 on row 12 and F10 on row 20.
  EXPECT_EQ(SCREEN_AT(11, 9, 10), "F1  - HELP");
  EXPECT_EQ(SCREEN_AT(12, 9, 27), "F2  - Create Directory Path");
  EXPECT_EQ(SCREEN_AT(13, 9, 10), std::string(10, ' '));
  EXPECT_EQ(SCREEN_AT(20, 9, 10), "F10 - EXIT");
  EXPECT_EQ(SCREEN_AT(2, 42, 29), "Select Function Key F1 - F10.");
  // The entries are emptied after drawing, so a menu must set its texts before every draw and
  // cannot inherit lines from the one before.
  for (const char *entry : KEY_DEF) EXPECT_EQ(entry, nullptr);

  RESET_UI();
  HEADLESS_KEYS("F5");
  WRITE_KEY_DESCR();
  EXPECT_EQ(SCREEN_AT(8, 33, 17), "Menu With No Name");
}

TEST_F(MenuTest, BarsOfTheMainSet) {
  WRITEFUNCTIONKEYS(BAR_MAIN);
  EXPECT_EQ(SCREEN_AT(23, 1, 80), " F1       F2       F3      F4      F5      F6      F7      F8      F9      F10  ");
  EXPECT_EQ(SCREEN_AT(24, 1, 79), "HELP   SERVICE    GET    CHANGE   PRINT   FILE                    SETUP    EXIT");
  EXPECT_EQ(SCREEN_AT(25, 1, 79), "                  SAVE    VIEW            MAINT                          TO DOS");
  // Row 24 counted from 0 is screen row 25, the lower label row.
  EXPECT_EQ(HEADLESS_ATTR(24, 0), 0x70);
  WRITEFUNCTIONKEYS(BAR_HELP_EXIT);
  EXPECT_EQ(SCREEN_AT(24, 1, 4), "HELP");
  EXPECT_EQ(SCREEN_AT(24, 75, 4), "EXIT");
  // This set has no lower labels, so the whole row must be blanked, or "SAVE" and "VIEW" from the
  // main bar would remain.
  EXPECT_EQ(SCREEN_AT(25, 1, 80), std::string(80, ' '));
  WRITEFUNCTIONKEYS(BAR_RX_ALIGN);
  EXPECT_NE(HEADLESS_ROW(23).find("SQUELCH"), std::string::npos);
  EXPECT_NE(HEADLESS_ROW(24).find("25KHz"), std::string::npos);
  EXPECT_EQ(X1, 1);  // back in the work area
  EXPECT_EQ(ATTR, 0x07);

  // The squelch label is chosen by the codeplug in memory when the set loads.
  ADBARRAY.radio_feature.Byte2 |= FEATURE_OBT;
  // Drawing uses the labels already loaded. Changing the feature bit has no effect on the bar
  // until ASSIGNFUNCTIONS runs again.
  WRITEFUNCTIONKEYS(BAR_RX_ALIGN);
  EXPECT_EQ(HEADLESS_ROW(24).find("12.5KHz"), std::string::npos);
  ASSIGNFUNCTIONS();
  WRITEFUNCTIONKEYS(BAR_RX_ALIGN);
  EXPECT_NE(HEADLESS_ROW(24).find("12.5KHz"), std::string::npos);
  // ADBARRAY is global. The next test expects the label "25KHz", which is the one loaded while
  // this bit is clear.
  ADBARRAY.radio_feature.Byte2 &= static_cast<UINT8>(~FEATURE_OBT);
}

// Every label stands under its key: its middle lies within 4 columns of the
// key name's middle in the number row.
TEST_F(MenuTest, LabelsStandUnderTheirKeys) {
  struct {
    // The loader decides what a bar number shows: bar 2 has different labels after
    // ASSIGNFUNCTIONS, ASSIGN_F3_KEYS and ASSIGN_F9_KEYS.
    void (*load)();
    int bar;
    int key;
    const char *upper, *lower;
  } cases[] = {
      {ASSIGNFUNCTIONS, 2, 6, "REF", "ATTEN"},      {ASSIGNFUNCTIONS, 4, 10, "ABORT", ""},
      {ASSIGNFUNCTIONS, 14, 2, "REF XTAL", "DATA"}, {ASSIGNFUNCTIONS, 24, 9, "CALL", "SUMMARY"},
      {ASSIGNFUNCTIONS, 9, 4, "SQUELCH", "25KHz"},  {ASSIGN_F3_KEYS, 2, 9, "VIEW", "HISTORY"},
      {ASSIGN_F3_KEYS, 7, 2, "READ", "SER NUM"},    {ASSIGN_F4_KEYS, 8, 8, "ZONE/CHN", "ASSIGN"},
      {ASSIGN_F4_KEYS, 23, 6, "WAC", "ASEL"},       {ASSIGN_F4_KEYS, 15, 6, "CONTROL", "CHANNEL"},
      {ASSIGN_F4_KEYS, 27, 2, "CONV", "WIDE OPT"},  {ASSIGN_F6_KEYS, 5, 2, "CREATE", "DIRECTORY PATH"},
      {ASSIGN_F6_KEYS, 14, 7, "UPDATE", "FILE"},    {ASSIGN_F9_KEYS, 2, 3, "CONFIGURE", "PC"},
      {ASSIGN_F9_KEYS, 5, 7, "DEFAULT", "COLORS"},  {ASSIGN_F4_KEYS, 16, 1, "HELP", ""},
  };
  // Columns are counted from 1, as in the number row: F1 stands in 2 and 3, F10 in 76 to 78. Slot
  // 0 is a filler so that the key number is the index.
  const int key_middle[11] = {0, 2, 11, 20, 28, 36, 44, 52, 60, 68, 77};
  for (auto c : cases) {
    RESET_UI();
    c.load();
    WRITEFUNCTIONKEYS(c.bar);
    for (int line = 0; line < 2; ++line) {
      std::string label = line == 0 ? c.upper : c.lower;
      if (label.empty()) continue;
      std::string row = HEADLESS_ROW(23 + line);
      // The start value is far above the limit of 4, so a label that is not found at all fails
      // too.
      int nearest = 99;  // the same word may stand under other keys too
      for (size_t at = row.find(label); at != std::string::npos; at = row.find(label, at + 1)) {
        // find counts from 0, hence the 1. "HELP" at index 0 has its middle at 0 + 1 + 2 = 3, one
        // column from F1's 2.
        int middle = static_cast<int>(at) + 1 + static_cast<int>(label.size()) / 2;
        nearest = std::min(nearest, std::abs(middle - key_middle[c.key]));
      }
      EXPECT_LE(nearest, 4) << label << " in bar " << c.bar << "\n" << HEADLESS_DUMP();
    }
  }
}

// Each loader overwrites some slots of one shared table and leaves the others as they were. What a
// bar number shows therefore depends on which loaders ran before, and in what order.
TEST_F(MenuTest, LoadersChangeOnlyTheirOwnSlots) {
  ASSIGN_F4_KEYS();
  WRITEFUNCTIONKEYS(BAR_LIST_ENTRIES);
  EXPECT_NE(HEADLESS_ROW(23).find("PREVIOUS"), std::string::npos);
  EXPECT_NE(HEADLESS_ROW(24).find("ENTRY"), std::string::npos);
  WRITEFUNCTIONKEYS(BAR_MAIN);  // not an F4 slot: still the main bar
  EXPECT_EQ(SCREEN_AT(24, 8, 7), "SERVICE");
  ASSIGNFUNCTIONS();
  WRITEFUNCTIONKEYS(BAR_SIG_ALIGN);
  EXPECT_NE(HEADLESS_ROW(23).find("DTMF"), std::string::npos);
  EXPECT_NE(HEADLESS_ROW(24).find("SPEED"), std::string::npos);
  ASSIGN_F9_KEYS();
  WRITEFUNCTIONKEYS(BAR_EMPTY);
  EXPECT_EQ(SCREEN_AT(24, 1, 80), std::string(80, ' '));
  EXPECT_EQ(SCREEN_AT(25, 1, 80), std::string(80, ' '));
  WRITEFUNCTIONKEYS(BAR_SERVICE);  // main set slot kept
  EXPECT_NE(HEADLESS_ROW(23).find("SIGNAL"), std::string::npos);
}

// Stand-ins for the main menu and a menu between it and FILE MAINTENANCE:
// each counts how often it draws itself.
static int Outer_Draws, Middle_Draws;
// The loop ends when KEYIN is Quit, which EXITROUTINE brings about here, or a menu called from
// here when it was left with ESC. After F10 in the inner menu KEYIN is Nothing, so this menu draws
// itself again.
static void Middle_Menu(int bar) {
  char path[MENU_PATH_SIZE];
  ENTERMENU(path, ":MIDDLE", BAR_PRINT_ARCHIVE);
  while (KEYIN != Quit) {
    // The title has to be set on every pass because WRITE_KEY_DESCR empties KEY_DEF.
    KEY_DEF[0] = "MIDDLE MENU";
    ++Middle_Draws;
    WRITE_KEY_DESCR();
    if (KEYIN == F6) {
      ARCHIVE_MENU(BAR_PRINT_ARCHIVE);
    } else if (KEYIN == F10 || KEYIN == ESC) {
      EXITROUTINE();
    }
  }
  EXITMENU(path, bar);
}

// "OUTER" has no colon, so it starts a new path, and the menus called from here append to it.
// KEYIN is shared by all levels: a Quit left by an inner menu ends this loop without another draw.
static void Outer_Menu() {
  char path[MENU_PATH_SIZE];
  ENTERMENU(path, "OUTER", BAR_MAIN);
  while (KEYIN != Quit) {
    KEY_DEF[0] = "OUTER MENU";
    ++Outer_Draws;
    WRITE_KEY_DESCR();
    if (KEYIN == F6) {
      ARCHIVE_MENU(BAR_MAIN);
    } else if (KEYIN == F5) {
      Middle_Menu(BAR_MAIN);
    } else if (KEYIN == F9) {
      OTHER(BAR_MAIN);
    } else if (KEYIN == F10 || KEYIN == ESC) {
      EXITROUTINE();
    }
  }
  EXITMENU(path, BAR_MAIN);
}

// In "F5 F6 Esc" the archive menu takes the Esc and leaves KEYIN at Quit, so both loops above it
// end with one draw each. In "F5 F6 F10 F10 F10" each F10 returns to a caller that draws again,
// which gives two draws for each.
TEST_F(MenuTest, EscUnwindsEveryMenuAndF10LeavesOne) {
  struct {
    const char *keys;
    int outer_draws, middle_draws;
    SINT16 to_main;
  } cases[] = {
      {"F6 Esc", 1, 0, 1},
      {"F6 F10 F10", 2, 0, 0},
      {"F9 Esc", 1, 0, 1},
      {"F9 F10 Esc", 2, 0, 1},
      {"F5 F6 Esc", 1, 1, 1},         // two levels deep: neither menu on the way is drawn again
      {"F5 F6 F10 F10 F10", 2, 2, 0},  // F10 leaves one level at a time
  };
  for (auto c : cases) {
    // KEYIN and TO_MAIN are globals that a row ending in Esc leaves set, so the next row must not
    // inherit them.
    RESET_UI();
    Outer_Draws = Middle_Draws = 0;
    HEADLESS_KEYS(c.keys);
    Outer_Menu();
    // After ESC the Quit survives EXITMENU so that a caller would unwind too; after F10 it is
    // changed to Nothing.
    EXPECT_EQ(KEYIN, c.to_main ? Quit : Nothing) << c.keys;
    EXPECT_EQ(Outer_Draws, c.outer_draws) << c.keys;
    EXPECT_EQ(Middle_Draws, c.middle_draws) << c.keys;
    EXPECT_EQ(TO_MAIN, c.to_main) << c.keys;
    // The menus must not have asked for more keys than the row supplies.
    EXPECT_FALSE(HEADLESS_EXHAUSTED()) << c.keys;
  }
}

TEST_F(MenuTest, DispatcherMenusDrawTheirLinesAndRefuseOtherKeys) {
  // The menus called here append their own part, so the path needs a caller's name to start from.
  std::strcpy(MENU_PATH, "MAIN");
  HEADLESS_KEYS("8 F10");
  ARCHIVE_MENU(BAR_MAIN);
  // "8" is a key READKEYIN accepts without a beep, so this beep comes from the menu refusing it.
  EXPECT_EQ(HEADLESS_BEEPS(), 1);
  // LAST_WAIT is the screen as it stood while the program last waited for a key. The live screen
  // no longer serves, because the menu has already given it back to its caller.
  EXPECT_EQ(LAST_WAIT().At(4, 42, 33), "Key Not Defined.  See Menu Below.");
  EXPECT_EQ(LAST_WAIT().At(5, 2, 15), "MAIN:FILE MAINT");
  EXPECT_EQ(LAST_WAIT().At(8, 31, 21), "FILE MAINTENANCE MENU");
  EXPECT_EQ(LAST_WAIT().At(15, 9, 25), "F5  - Delete Archive File");
  EXPECT_NE(LAST_WAIT().At(24, 1, 80).find("DELETE"), std::string::npos);  // its own bar 11
  EXPECT_STREQ(MENU_PATH, "MAIN");
  EXPECT_EQ(KEYIN, Nothing);
  EXPECT_EQ(SCREEN_AT(24, 8, 7), "SERVICE");  // the caller's bar is back

  struct {
    void (*menu)(int);
    const char *path, *title;
    // Titles are centred: 33 characters start at column 40 - 16 + 1 = 25, and 10 characters at 40
    // - 5 + 1 = 36.
    int title_col;
    const char *f10;
  } cases[] = {
      {OTHER, "MAIN:SETUP", "SETUP COMPUTER CONFIGURATION MENU", 25, "F10 - EXIT, Return To Main Menu"},
      {EDITRADIO, "MAIN:CHG/VIEW", "CHANGE/VIEW CODEPLUG MENU", 29, "F10 - EXIT, Return to Main Menu"},
      {PRINT, "MAIN:PRINT", "PRINT MENU", 36, "F10 - EXIT/Return To MAIN Menu"},
  };
  for (auto c : cases) {
    RESET_UI();
    std::strcpy(MENU_PATH, "MAIN");
    HEADLESS_KEYS("F10");
    c.menu(3);
    EXPECT_EQ(LAST_WAIT().At(5, 2, static_cast<int>(std::strlen(c.path))), c.path);
    EXPECT_EQ(LAST_WAIT().At(8, c.title_col, static_cast<int>(std::strlen(c.title))), c.title);
    EXPECT_EQ(LAST_WAIT().At(20, 9, static_cast<int>(std::strlen(c.f10))), c.f10);
  }
}

TEST_F(MenuTest, PrintNeedsACodeplugAndChangeViewF8OpensTheZones) {
  RDB_STATUS = RDB_loaded;
  // The queue ends after F3, so the last wait belongs to whatever F3 opened.
  HEADLESS_KEYS("F3");
  PRINT(BAR_MAIN);
  EXPECT_TRUE(LAST_WAIT().Shows("RADIO WIDE FEATURE PRINT MENU")) << LAST_WAIT().Text();

  RESET_UI();
  RDB_STATUS = RDB_empty;
  HEADLESS_KEYS("F4");
  PRINT(BAR_MAIN);
  // Without a codeplug the key leads to a warning box instead of a print menu; row 15 is the box's
  // third text line.
  EXPECT_EQ(LAST_WAIT().At(15, 33, 16), "Before Printing.");

  RESET_UI();
  RDB_STATUS = RDB_loaded;
  HEADLESS_KEYS("F8");  // no zones: the title alone
  EDITRADIO(BAR_MAIN);
  EXPECT_EQ(LAST_WAIT().At(7, 24, 35), "ZONE/TALKGROUP (CHANNEL) ASSIGNMENT");
  // RDB_STATUS is global and is put back to empty for the tests that follow.
  RDB_STATUS = RDB_empty;
}
