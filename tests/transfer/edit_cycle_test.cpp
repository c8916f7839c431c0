// The whole job: a radio read, a personality changed on its screen, the
// change warned about before a read, programmed into the simulated radio and
// read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"
#include "editors/editors.h"
#include "transfer/dirlist.h"
#include "transfer/screens.h"
#include "platform/headless.h"
#include "radio_fixture.h"
#include "support/console.h"
#include "ui/keybars.h"
#include "ui/menu.h"

namespace {

class EditCycle : public TransferRadioFixture {};

// Work-area column x, row y of the screen the last key was taken at.
std::string At(int x, int y, int len) { return LAST_WAIT().At(y + 6, x + 1, len); }

TEST_F(EditCycle, AnEditedPersonalityIsWarnedAboutProgrammedAndReadBack) {
  Load_Radio("415A000001");  // 29.7 to 36 MHz, no keypad
  Read();
  ASSERT_EQ(RDB_STATUS, RDB_loaded);
  ASSIGN_F4_KEYS();
  // The receive frequency typed; the transmit side to DCS 031.
  HEADLESS_KEYS("Tab Tab Tab Tab Tab \" 33.5    \" Enter Tab Tab Up Up Tab \"031\" Enter F10");
  CONV_PERSONALITY(BAR_CONVENTIONAL);
  EXPECT_EQ(RDB_STATUS, RDB_changed);

  // A read would lose the edit: it asks first, and F10 keeps the radio unread.
  Count_Frames(nullptr, nullptr);
  Read("F10");
  int all = -1;
  Count_Frames(nullptr, nullptr, &all);
  EXPECT_EQ(all, 0);
  EXPECT_EQ(RDB_STATUS, RDB_changed);

  // So would a GET: the warning comes first, and F10 stays.
  std::snprintf(DATADISK, sizeof DATADISK, "%s", Dir().c_str());
  HEADLESS_KEYS("F10");
  WATCH_WHEN([] { return HEADLESS_SHOWS("Codeplug Modifications Have NOT Been"); });
  Load_EEPROM_Disk(BAR_LOAD_SAVE, image_);
  EXPECT_TRUE(LAST_WAIT().Shows("PROGRAMMED or SAVED and Will Be Lost")) << LAST_WAIT().Text();
  EXPECT_EQ(RDB_STATUS, RDB_changed);

  Program("F2");
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
  MAKE_GLOBAL_POINTERS();  // nothing of the edit left in memory
  Read();
  ASSERT_EQ(RDB_STATUS, RDB_loaded);
  HEADLESS_KEYS("F10");
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  CONV_PERSONALITY(BAR_CONVENTIONAL);
  EXPECT_EQ(At(28, 12, 9), " 33.50000") << LAST_WAIT().Text();
  EXPECT_EQ(At(43, 13, 4), "DCS ");
  EXPECT_EQ(At(43, 14, 5), "031  ");
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
}

}  // namespace
