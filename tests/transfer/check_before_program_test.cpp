// PROGRAM checks the codeplug against its radio first: a value the radio
// cannot use is shown before anything is written, F2 programs anyway, F10
// goes back.  The simulated radio runs in process.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "codeplug/rules.h"
#include "platform/headless.h"
#include "radio_fixture.h"
#include "support/console.h"
#include "transfer/transfer.h"
#include "ui/menu.h"
#include "ui/screen.h"

namespace {

constexpr const char *SERIAL = "415A000001";

// The screen as the program took key k of the script, as text.
std::string Shown_At_Key(int k) { return KEY_WAIT(k).Text(); }
bool Check_Shown_At_Key(int k) { return KEY_WAIT(k).Shows("CODEPLUG CHECK"); }

class CheckBeforeProgram : public TransferRadioFixture {
 protected:
  // The radio read, and its first personality's receive frequency put
  // 1 MHz above its band: an edit the radio cannot use.
  void Read_And_Break() {
    TEST_CONSOLE_OPEN();
    ASSIGN_F3_KEYS();  // the bars of the GET/SAVE/PROGRAM menu, which PROGRAM is on
    Restart_Radio(SERIAL);
    RDB_STATUS = RDB_empty;
    Read();
    ASSERT_EQ(RDB_STATUS, RDB_loaded);
    ADBARRAY.conv_pers[0].rx_chan = static_cast<UINT16>(std::lround((MAX_FREQ + 1.0 - BASE_MHZ()) / 0.00625));
    RDB_STATUS = RDB_changed;
    radio_before_ = Radio_Codeplug(PROM_SIZE);
    Count_Frames(nullptr, nullptr);
    FORGET_WAITS();
  }
  int Writes() {
    int writes = -1;
    Count_Frames(nullptr, &writes);
    return writes;
  }
  std::vector<UINT8> radio_before_;
};

TEST_F(CheckBeforeProgram, AProblemIsShownBeforeAnythingIsWrittenAndF10GoesBack) {
  Read_And_Break();
  Program("F10");
  EXPECT_EQ(HEADLESS_PENDING(), 0);
  EXPECT_FALSE(HEADLESS_EXHAUSTED()) << "a pop-up was shown that was not expected";
  ASSERT_TRUE(Check_Shown_At_Key(0)) << Shown_At_Key(0);
  const screen_shot &shown = KEY_WAIT(0);
  for (const char *text : {"The Radio Cannot Use These Values.", "Nothing Has Been Written To It.",
                           "Press F2 To Program It Anyway, Or", "conv_pers[1]: rx_chan = ", "outside 29.70000-36.00000 MHz",
                           "PROGRAM", "ANYWAY"})
    EXPECT_TRUE(shown.Shows(text)) << text << shown.Text();
  EXPECT_EQ(Writes(), 0);
  EXPECT_EQ(Radio_Codeplug(PROM_SIZE), radio_before_);
  EXPECT_EQ(RDB_STATUS, RDB_changed);  // the edit is still in memory, unprogrammed
}

TEST_F(CheckBeforeProgram, F2ProgramsItAnyway) {
  Read_And_Break();
  const UINT16 broken = ADBARRAY.conv_pers[0].rx_chan;
  Program("F2 F2");  // program anyway, then warning 14's F2
  EXPECT_EQ(HEADLESS_PENDING(), 0);
  EXPECT_TRUE(Check_Shown_At_Key(0)) << Shown_At_Key(0);
  EXPECT_FALSE(Check_Shown_At_Key(1)) << Shown_At_Key(1);  // warning 14 next
  EXPECT_GT(Writes(), 0);
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
  EXPECT_EQ(ADBARRAY.conv_pers[0].rx_chan, broken);  // as it was programmed and unpacked again
}

TEST_F(CheckBeforeProgram, ACleanCodeplugGoesStraightToTheProgramming) {
  TEST_CONSOLE_OPEN();
  Restart_Radio(SERIAL);
  RDB_STATUS = RDB_empty;
  Read();
  ASSERT_EQ(RDB_STATUS, RDB_loaded);
  FORGET_WAITS();
  Count_Frames(nullptr, nullptr);
  Program("F2");
  EXPECT_EQ(HEADLESS_PENDING(), 0);
  EXPECT_FALSE(HEADLESS_EXHAUSTED());
  EXPECT_FALSE(Check_Shown_At_Key(0)) << Shown_At_Key(0);
  EXPECT_GT(Writes(), 0);
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
}

}  // namespace
