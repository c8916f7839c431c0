// The PC configuration screen and the screen colour setup, driven by keys.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "config_fixture.h"
#include "codeplug/identity.h"
#include "frame/config.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "radio/timing.h"
#include "transfer/dirlist.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

class SetupScreens : public ConfigFixture {
 protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    selected_text_color = popup_backgrd_color = 0;
    // No real serial port is opened while the RIB port changes.
    setenv("ZPK415_COM1", "/nonexistent/com1", 1);
    setenv("ZPK415_COM2", "/nonexistent/com2", 1);
    ASSIGNFUNCTIONS();
    ASSIGN_F9_KEYS();
    char saved[MENU_PATH_SIZE];
    ENTERMENU(saved, "MAIN:SETUP", BAR_SETUP);
    FORGET_WAITS();
  }
  static std::string Status(const screen_shot &s) { return TRIMMED(s.At(4, 42, 38)); }
};

// ---- PC configuration ----------------------------------------------------

// Screen places (1-based) of the two values: work-area (23, 5) and (25, 11).
static std::string Path_Shown(const screen_shot &s) { return TRIMMED(s.At(11, 24, 54)); }
static std::string Port_Shown(const screen_shot &s) { return s.At(17, 26, 4); }

TEST_F(SetupScreens, PortSwitchesAtOnceAndWraps) {
  HEADLESS_KEYS("Tab Up Up Up F10");
  PROGRAMMER_CONFIGURE(BAR_SETUP);
  ASSERT_EQ(KEY_WAITS().size(), 5u);
  EXPECT_EQ(TRIMMED(KEY_WAIT(0).At(8, 32, 30)), "CONFIGURE PATHS AND PORT");
  EXPECT_EQ(TRIMMED(KEY_WAIT(0).At(11, 6, 17)), "Archive Path:....");
  EXPECT_EQ(KEY_WAIT(0).At(17, 6, 20), "RIB.................");
  const char *want[] = {"COM1", "COM1", "COM2", "COM1", "COM2"};
  for (int k = 0; k < 5; k++) EXPECT_EQ(Port_Shown(KEY_WAIT(k)), want[k]) << "key " << k;
  EXPECT_EQ(RIB_PORT, 2);
  EXPECT_EQ(MODEM_PORT, 1);
  EXPECT_FALSE(std::filesystem::exists("ZPK415.CFG")) << "switching does not save";
  EXPECT_STREQ(MENU_PATH, "MAIN:SETUP");
}

TEST_F(SetupScreens, EnteredPathIsCheckedAndSavedWithF8AsTyped) {
  std::filesystem::create_directories(Dir() + "/Radio Archives");
  std::string path = Dir() + "/Radio Archives/";
  HEADLESS_KEYS((TYPED(path) + " Enter Down F8 F10").c_str());
  PROGRAMMER_CONFIGURE(BAR_SETUP);
  EXPECT_EQ(Status(KEY_WAIT(-1)), "Saved");
  EXPECT_EQ(KEY_WAIT(-1).cursor_row, 11) << "F8 goes back to the path";
  auto file = READ_FILE("ZPK415.CFG");
  ASSERT_EQ(file.size(), 223u);
  std::string saved(reinterpret_cast<const char *>(&file[87]));
  EXPECT_EQ(TRIMMED(saved), path) << "case and the final separator are kept";
  EXPECT_EQ(file[217], 2);
  EXPECT_EQ(file[219], 1);
  EXPECT_EQ(TRIMMED(DATADISK), path);

  // Next time the screen shows the saved path, even when the run uses another.
  std::snprintf(DATADISK, sizeof DATADISK, "/somewhere/else");
  FORGET_WAITS();
  HEADLESS_KEYS("F10");
  PROGRAMMER_CONFIGURE(BAR_SETUP);
  EXPECT_EQ(Path_Shown(KEY_WAIT(0)), path);
}

TEST_F(SetupScreens, RefusedPathsKeepTheCursorOnThePath) {
  struct row {
    const char *typed;
    const char *status;
  };
  const row rows[] = {{"Arch\\Dir", "Invalid Path."}, {"/no/such/dir", "Path Does Not Exist."}};
  for (const row &r : rows) {
    FORGET_WAITS();
    int beeps = HEADLESS_BEEPS();
    HEADLESS_KEYS((TYPED(r.typed) + " Enter F10").c_str());
    PROGRAMMER_CONFIGURE(BAR_SETUP);
    ASSERT_FALSE(KEY_WAITS().empty());
    EXPECT_EQ(Status(KEY_WAIT(-1)), r.status);
    EXPECT_EQ(KEY_WAIT(-1).cursor_row, 11) << "still on the path";
    EXPECT_EQ(HEADLESS_BEEPS() - beeps, 1);
  }
  // A path accepted after a refused one: the refusal no longer stands.
  std::filesystem::create_directories(Dir() + "/made");
  FORGET_WAITS();
  HEADLESS_KEYS((TYPED("/no/such/dir") + " Enter " + TYPED(Dir() + "/made") + " Enter F10").c_str());
  PROGRAMMER_CONFIGURE(BAR_SETUP);
  EXPECT_EQ(Status(KEY_WAIT(-2)), "Path Does Not Exist.");
  EXPECT_EQ(Status(KEY_WAIT(-1)), "");
}

TEST_F(SetupScreens, OtherKeysAndAFailedSave) {
  int beeps = HEADLESS_BEEPS();
  HEADLESS_KEYS("Up F5 F10");
  PROGRAMMER_CONFIGURE(BAR_SETUP);
  EXPECT_EQ(HEADLESS_BEEPS() - beeps, 2);
  EXPECT_EQ(Status(KEY_WAIT(-1)), "Key Not Defined.  See Menu Below.");

  FILE_INJECT_FAILURE(FILE_OP_RENAME, EACCES, 1);
  HEADLESS_KEYS("Tab Up F8 F10");
  PROGRAMMER_CONFIGURE(BAR_SETUP);
  EXPECT_EQ(Status(KEY_WAIT(-1)), "Config Not Saved");
  EXPECT_FALSE(std::filesystem::exists("ZPK415.CFG"));
  EXPECT_EQ(RIB_PORT, 2) << "the settings still apply for the run";
}

// ---- screen colours --------------------------------------------------------

// Value of colour field k (1 to 8) at work-area (26, 5 + k); field 0 at (31, 5);
// leading blanks show as dots.
static std::string Colour_Shown(const screen_shot &s, int field) {
  return field == 0 ? s.At(11, 32, 10) : s.At(11 + field, 27, 10);
}

TEST_F(SetupScreens, ColoursWrapAndRedrawTheScreen) {
  TEXT_COLOR = 15;
  BACK_COLOR = 0;
  // TEXT is field 1, BACKGROUND field 5.
  HEADLESS_KEYS("Tab Up Tab Tab Tab Tab Down Tab Tab Down F10");
  SCREEN_COLORS_CONFIGURE(BAR_SETUP);
  EXPECT_EQ(TEXT_COLOR, 0);
  EXPECT_EQ(BACK_COLOR, 7);
  EXPECT_EQ(selected_text_color, 15) << "SELECTED TEXT wraps from 0 to 15";
  const screen_shot &s = KEY_WAIT(-1);
  EXPECT_EQ(Colour_Shown(s, 1), ".....Black");
  EXPECT_EQ(Colour_Shown(s, 5), "...Lt Gray");
  EXPECT_EQ(Colour_Shown(s, 7), "     White") << "the field being edited shows no dots";
  EXPECT_EQ(TRIMMED(s.At(8, 33, 20)), "SCREEN COLORS");
  EXPECT_EQ(s.At(9, 33, 14), std::string(14, '\xC4'));
  EXPECT_EQ(s.At(11, 5, 27), "MONITOR TYPE...............");
  // The frame and the labels are in the new colours already.
  EXPECT_EQ(s.Attr(1, 1) >> 4, 7);
  EXPECT_EQ(s.Attr(12, 6), 0x70) << "TEXT black on light grey";
  EXPECT_EQ(std::string(MENU_PATH), "MAIN:SETUP");
}

TEST_F(SetupScreens, ColourBeyondItsRangeStepsBackIntoIt) {
  // A configuration file may hold a background the screen never offers.
  struct row {
    const char *keys;
    int want;
  };
  const row rows[] = {{"Down", 7}, {"Up", 0}};
  for (const row &r : rows) {
    BACK_COLOR = 12;
    std::string keys = std::string("Tab Tab Tab Tab Tab ") + r.keys + " F10";
    HEADLESS_KEYS(keys.c_str());
    SCREEN_COLORS_CONFIGURE(BAR_SETUP);
    EXPECT_EQ(BACK_COLOR, r.want) << r.keys;
  }
}

TEST_F(SetupScreens, MonochromeAdapterAndDefaultColours) {
  HEADLESS_SET_MONOCHROME(true);
  DEFAULTINSTALL(1);
  // Opens in monochrome with only the monitor type; Tab stays there; Up
  // gives colour with its defaults; Tab moves on; F7 gives the defaults
  // again after a change; F8 saves and moves to TEXT.
  HEADLESS_KEYS("Tab Up Tab Up F7 F8 F10");
  SCREEN_COLORS_CONFIGURE(BAR_SETUP);
  ASSERT_EQ(KEY_WAITS().size(), 7u);
  EXPECT_EQ(Colour_Shown(KEY_WAIT(0), 0), "Monochrome");
  EXPECT_EQ(TRIMMED(KEY_WAIT(0).At(12, 6, 40)), "") << "colour fields hidden";
  EXPECT_EQ(KEY_WAIT(1).cursor_row, 11) << "Tab stays on the monitor type";
  EXPECT_EQ(Colour_Shown(KEY_WAIT(2), 0), "     Color");
  EXPECT_EQ(Colour_Shown(KEY_WAIT(2), 1), "....Yellow");
  EXPECT_EQ(KEY_WAIT(3).cursor_row, 12);
  EXPECT_EQ(Colour_Shown(KEY_WAIT(4), 1), "     White");
  EXPECT_EQ(Colour_Shown(KEY_WAIT(5), 1), "    Yellow") << "F7 restores the defaults";
  EXPECT_EQ(Colour_Shown(KEY_WAIT(5), 0), ".....Color");
  EXPECT_EQ(Status(KEY_WAIT(6)), "Saved");
  EXPECT_EQ(KEY_WAIT(6).cursor_row, 12) << "F8 moves to the first colour";
  EXPECT_EQ(READ_FILE("ZPK415.CFG").size(), 223u);
  EXPECT_EQ(TEXT_COLOR, 14);
  HEADLESS_SET_MONOCHROME(false);
}

TEST_F(SetupScreens, BackToColourTakesTheSavedColoursButNothingElse) {
  TEXT_COLOR = 3;
  ASSERT_EQ(SAVEINSTALLDATA(), 0);
  std::snprintf(DATADISK, sizeof DATADISK, "/unsaved/path");
  // Up twice on the monitor type: monochrome, then colour again.
  HEADLESS_KEYS("Up Up F10");
  SCREEN_COLORS_CONFIGURE(BAR_SETUP);
  EXPECT_EQ(Colour_Shown(KEY_WAIT(1), 0), "Monochrome");
  EXPECT_EQ(Colour_Shown(KEY_WAIT(2), 1), "......Cyan");
  EXPECT_EQ(TEXT_COLOR, 3);
  EXPECT_STREQ(DATADISK, "/unsaved/path");
}
