// RADIO WIDE OPTIONS and the CHANGE/VIEW sub-menus on the headless console.
#include <gtest/gtest.h>

#include <cstdio>

#include "editor_fixture.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "platform/headless.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/runner.h"

namespace {

// Feeds key scripts to the editor screens through Run, then checks three things: the text left in
// LAST_WAIT, the bytes written back to ADBARRAY, and how far the beep counter and RDB_STATUS
// moved. The fixtures load a codeplug first, and tests then change single fields before Run, since
// the screen works from what ADBARRAY holds at that moment. The last test calls NEXT_CHOICE
// directly, without a screen or codeplug, to pin down the stepping of named choices.
constexpr UINT8 RX_LB_ENA = 0x10;  // radio_opt.Byte19
// Tabs from Power Up Alert Tone on a keypad radio with Rx Chirp enabled.
constexpr int TO_ALERT_INTERVAL = 4, TO_BACKLIGHT = 8, TO_SCROLL_RATE = 10;

// Stored values are step counts: low_batt counts in fives, so 4 shows as 20, and keypad_lcd counts
// in 0.025, so 40 shows as 1.000. The chirp bit must be set here because the alert interval is
// hidden without it.
class RadioWide : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Load(VHF_KEYPAD);
    ADBARRAY.radio_opt.Byte19 |= RX_LB_ENA;
    ADBARRAY.radio_opt.low_batt = 4;
    ADBARRAY.radio_opt.keypad_lcd = 40;
  }
  // The value starts 25 columns after its label at column 9. Its padding depends on the cursor:
  // ".20" when another field is current, " 20" when this one is.
  std::string Alert_Interval() const { return At(9 + 25, 9, 8); }
  std::string Backlight() const { return At(4 + 27, 13, 5); }
};

TEST_F(RadioWide, ScrollRateWithoutANameShowsQuestionMarksAndViewingKeepsEverything) {
  // Both low bits set is a rate with no name, so Up has no row to step from: it beeps once and the
  // bits stay 3.
  ADBARRAY.radio_opt.Byte21 = 0x03;
  const int beeps = HEADLESS_BEEPS();
  Run(RADIO_WIDE_CONFIG, TABS(TO_SCROLL_RATE, "Up F10").c_str());
  EXPECT_EQ(At(41 + 30, 14, 4), "????") << LAST_WAIT().Text();
  EXPECT_EQ(LAST_WAIT().Status(), "Use UP / DOWN Arrows To Change Value.|");
  EXPECT_EQ(HEADLESS_BEEPS(), beeps + 1);
  // The fields after the scroll rate were deciphered as well.
  EXPECT_EQ(Alert_Interval().substr(0, 3), ".20");
  EXPECT_EQ(Backlight(), "1.000");
  EXPECT_EQ(ADBARRAY.radio_opt.Byte21 & 0x03, 3);
  EXPECT_EQ(ADBARRAY.radio_opt.low_batt, 4);
  EXPECT_EQ(ADBARRAY.radio_opt.keypad_lcd, 40);
  // Neither viewing nor a refused step may mark the codeplug as changed.
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
}

TEST_F(RadioWide, AlertIntervalAndBacklightTypedAndStepped) {
  struct row {
    int tabs;
    const char *keys;
    const char *alert;  // shown while current
    int low_batt, keypad_lcd, beeps;
  };
  // Typed values must fall on a step: "0.050" / 0.025 stores 2, while "0.030" would be 1.2 steps,
  // so it beeps and 40 stays. "700" lies above the top of 128 * 5 = 640 and is dropped without a
  // beep.
  const row rows[] = {
      {TO_ALERT_INTERVAL, "\" 12\"", " 20", 4, 40, 1},     // in range, not a multiple of 5
      {TO_ALERT_INTERVAL, "\"700\"", " 20", 4, 40, 0},     // out of range: dropped
      {TO_ALERT_INTERVAL, "\" 15\"", " 15", 3, 40, 0},
      {TO_ALERT_INTERVAL, "Up", " 25", 5, 40, 0},
      {TO_BACKLIGHT, "\"0.030\"", nullptr, 4, 40, 1},
      {TO_BACKLIGHT, "\"0.050\"", nullptr, 4, 2, 0},
      {TO_BACKLIGHT, "Down", nullptr, 4, 39, 0},
  };
  for (const row &r : rows) {
    // Each Run writes into ADBARRAY, so both fields go back to their start values or one row's
    // result would leak into the next.
    ADBARRAY.radio_opt.low_batt = 4;
    ADBARRAY.radio_opt.keypad_lcd = 40;
    const int beeps = HEADLESS_BEEPS();
    // Shift+Tab and back: the typed value is checked as the field is left.
    Run(RADIO_WIDE_CONFIG, TABS(r.tabs, std::string(r.keys) + " Shift+Tab Tab F10").c_str());
    if (r.alert != nullptr) {
      EXPECT_EQ(Alert_Interval().substr(0, 3), r.alert) << r.keys;
    }
    EXPECT_EQ(ADBARRAY.radio_opt.low_batt, r.low_batt) << r.keys;
    EXPECT_EQ(ADBARRAY.radio_opt.keypad_lcd, r.keypad_lcd) << r.keys;
    EXPECT_EQ(HEADLESS_BEEPS() - beeps, r.beeps) << r.keys;
  }
  // Stepping wraps at either end.
  ADBARRAY.radio_opt.low_batt = 1;
  Run(RADIO_WIDE_CONFIG, TABS(TO_ALERT_INTERVAL, "Down F10").c_str());
  EXPECT_EQ(ADBARRAY.radio_opt.low_batt, 128);
  // Starts from the 128 the previous Run stored, so these two runs must stay in this order.
  Run(RADIO_WIDE_CONFIG, TABS(TO_ALERT_INTERVAL, "Up F10").c_str());
  EXPECT_EQ(ADBARRAY.radio_opt.low_batt, 1);
  EXPECT_EQ(RDB_STATUS, RDB_changed);
}

TEST_F(RadioWide, RxChirpHidesTheAlertIntervalAtOnceAndItIsStillWritten) {
  Run(RADIO_WIDE_CONFIG, "Tab Tab Tab Up F10");  // Rx Chirp
  EXPECT_EQ(At(8 + 21, 8, 8), "Disabled");
  // 33 columns cover the label and its value (25 + 8), so the whole field must be gone, not just
  // the number.
  EXPECT_EQ(At(9, 9, 33), std::string(33, ' '));
  EXPECT_FALSE(ADBARRAY.radio_opt.Byte19 & RX_LB_ENA);
  EXPECT_EQ(ADBARRAY.radio_opt.low_batt, 4);
}

TEST_F(RadioWide, WithoutAKeypadTheKeypadFieldsAreHidden) {
  // Replaces the keypad codeplug loaded by SetUp, so Byte21 has to be set after this call.
  Load(VHF_PLAIN);
  ADBARRAY.radio_opt.Byte21 = 0x01;
  Run(RADIO_WIDE_CONFIG, "F10");
  EXPECT_FALSE(LAST_WAIT().Shows("Backlight Timer")) << LAST_WAIT().Text();
  EXPECT_FALSE(LAST_WAIT().Shows("Scroll Rate"));
  EXPECT_TRUE(LAST_WAIT().Shows("Power Up Alert Tone"));
  EXPECT_EQ(ADBARRAY.radio_opt.keypad_lcd, 0);
  EXPECT_EQ(ADBARRAY.radio_opt.Byte21 & 0x03, 1);  // an empty rate leaves the bits alone
}

class ChangeViewMenus : public EditorTest {
 protected:
  // Each function key has its own row, F4 on 14 and F5 on 15. The row comes first here, while the
  // fixture's At takes the column first.
  std::string Line(int key) const { return LAST_WAIT().At(key + 10, 9, 40); }
};

TEST_F(ChangeViewMenus, KeypadEntriesOnlyOnKeypadRadios) {
  Load(VHF_PLAIN);
  int beeps = HEADLESS_BEEPS();
  Run(RADIO_CONFIGURATION, "F4 F10");
  EXPECT_EQ(TRIMMED(Line(4)), "F4  -");
  EXPECT_EQ(LAST_WAIT().Status(), "Key Not Defined.  See Menu Below.|");
  EXPECT_EQ(HEADLESS_BEEPS(), beeps + 1);
  EXPECT_TRUE(LAST_WAIT().Shows("RADIO WIDE CONFIGURATION MENU"));

  Run(TRUNK_CONFIGURATION, "F5 F10");
  EXPECT_EQ(TRIMMED(Line(5)), "F5  -");
  EXPECT_EQ(LAST_WAIT().Status(), "Key Not Defined.  See Menu Below.|");

  Load(VHF_KEYPAD);
  Run(RADIO_CONFIGURATION, "F10");
  EXPECT_EQ(TRIMMED(Line(4)), "F4  - Phone Options and Lists");
  Run(TRUNK_CONFIGURATION, "F10");
  EXPECT_EQ(TRIMMED(Line(5)), "F5  - Trunking Call List Data");
}

TEST_F(ChangeViewMenus, EntriesOpenTheirScreensAndEscReturnsToTheMain) {
  Load(VHF_KEYPAD);
  // The predicate selects which wait LAST_WAIT keeps, so the options screen can still be checked
  // after later keys have left it.
  Run(CONV_CONFIGURATION, "F2 F10 F3 Esc", [] { return HEADLESS_SHOWS("CONVENTIONAL RADIO WIDE OPTIONS"); });
  EXPECT_TRUE(LAST_WAIT().Shows(":CONV:WIDE OPTIONS"));
  EXPECT_EQ(TO_MAIN, 1);
  // Every entry opens its screen: the call list of a keypad radio too.
  Run(TRUNK_CONFIGURATION, "F5 F10 F10", [] { return HEADLESS_SHOWS("CALL LIST TABLE"); });
  EXPECT_TRUE(LAST_WAIT().Shows("CALL LIST TABLE")) << LAST_WAIT().Text();
}

}  // namespace

namespace {

TEST_F(RadioWide, WithoutMemoryForTheFormNothingIsWrittenBack) {
  ADBARRAY.radio_opt.Byte19 = 0xB3;
  ADBARRAY.radio_opt.Byte20 = 0xE5;
  // Has to be armed before Run, so that the form's own allocation is the one that fails.
  SCREEN_INJECT_ALLOC_FAILURE();
  Run(RADIO_WIDE_CONFIG, "F10");
  EXPECT_EQ(ADBARRAY.radio_opt.Byte19, 0xB3);
  EXPECT_EQ(ADBARRAY.radio_opt.Byte20, 0xE5);
  EXPECT_EQ(ADBARRAY.radio_opt.low_batt, 4);
  EXPECT_EQ(ADBARRAY.radio_opt.keypad_lcd, 40);
  EXPECT_EQ(HEADLESS_PENDING(), 1);  // closed at once, without a key
}

// NEXT_CHOICE on a field of the rows " Enabled" (1) and "Disabled" (2).
TEST(NextChoice, CyclesItsRowsWithWrappingAndBeepsOnAValueThatIsNone) {
  RESET_UI();
  option_rows_type rows{};
  std::snprintf(rows[1], OPTION_WIDTH, " Enabled");
  std::snprintf(rows[2], OPTION_WIDTH, "Disabled");
  Form forms[2]{};
  // index1 and index2 are the first and last row of the field's choices, both included; row 0
  // stays empty.
  forms[1].index1 = 1;
  forms[1].index2 = 2;
  struct row {
    KeyValue key;
    const char *before, *after;
    int found, beeps;
    const char *status;
  };
  // With two rows, Up and Down both land on the other one, so these cases prove wrapping but not
  // direction. found is 1 only where the value was recognised and stepped.
  const row cases[] = {
      {Up, "Disabled", " Enabled", 1, 0, "|"},  // past the first row: the last
      {Down, "Disabled", " Enabled", 1, 0, "|"},
      {Down, " Enabled", "Disabled", 1, 0, "|"},
      {Up, "????", "????", 0, 1, "Use UP / DOWN Arrows To Change Value.|"},
      {F2, " Enabled", " Enabled", 0, 1, "Use UP / DOWN Arrows To Change Value.|"},
  };
  for (const row &c : cases) {
    // Clears the message of the previous case; otherwise a case expecting "|" would see the old
    // text.
    WRITESTATUS(0, 0, ST_CLEAR);
    std::snprintf(forms[1].response, sizeof forms[1].response, "%s", c.before);
    KEYIN = c.key;
    const int beeps = HEADLESS_BEEPS();
    // Starts at -1 so that an expected 0 must have been written by NEXT_CHOICE.
    int found = -1;
    NEXT_CHOICE(forms, 1, ST_ARROWS_CHANGE, &rows[0][0], &found);
    EXPECT_STREQ(forms[1].response, c.after) << c.before;
    EXPECT_EQ(found, c.found) << c.before;
    EXPECT_EQ(HEADLESS_BEEPS() - beeps, c.beeps) << c.before;
    EXPECT_EQ(STATUS_TEXT(), c.status) << c.before;
  }
}

}  // namespace
