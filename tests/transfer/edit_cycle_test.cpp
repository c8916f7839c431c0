// The whole job: a radio read, a personality changed on its screen, the
// change warned about before a read, programmed into the simulated radio and
// read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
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

namespace {

class ListsCycle : public TransferRadioFixture {};

// Zones, the scan list, a phone number and a call ID edited on their
// screens survive programming the radio and reading it back.
TEST_F(ListsCycle, ZonesScanListPhoneAndCallListProgrammedAndReadBack) {
  Load_Radio("415A000001");  // conventional: new channels name personality 1
  Read();
  ASSERT_EQ(RDB_STATUS, RDB_loaded);
  ASSIGN_F4_KEYS();
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  HEADLESS_KEYS("F2 F6 F10");  // zone 2 of two channels
  ZONECHAN_ASSIGN(BAR_CHANGE_PRINT);
  HEADLESS_KEYS("Down F10");  // member 1: zone 2 channel 1
  SCAN_LISTS(BAR_RADIO_WIDE);
  HEADLESS_KEYS(("F2 " + TYPED("9P5551234") + " Enter F10").c_str());
  PHONE_REP(BAR_PHONE_OPTIONS);
  HEADLESS_KEYS(("F2 " + TYPED("123456") + " Enter F10").c_str());
  TRUNK_CALL_LIST(BAR_TRUNK_PRINT);
  EXPECT_EQ(RDB_STATUS, RDB_changed);

  Program("F2");
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
  MAKE_GLOBAL_POINTERS();  // nothing of the edits left in memory
  Read();
  ASSERT_EQ(RDB_STATUS, RDB_loaded);
  const adb_record_type &a = ADBARRAY;
  ASSERT_EQ(a.zone_chan.no_zones, 2);
  EXPECT_EQ(a.zone_v.no_zone, 2);
  ASSERT_EQ(a.zone_chan.zone[1].no_channels, 2);
  EXPECT_EQ(a.zone_chan.zone[1].talkgroup[0], 0x10);
  EXPECT_EQ(a.zone_chan.zone[1].talkgroup[1], 0x10);
  EXPECT_EQ(a.scan_mem.scan_list[0], 0x10);
  EXPECT_EQ(a.scan_mem.scan_list[1], 0xFF);
  EXPECT_EQ(a.scan_mem.no_scan, 1);
  ASSERT_EQ(a.phone_list.no_phone, 1);
  const UINT8 number[8] = {0x9C, 0x55, 0x51, 0x23, 0x4F, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(std::memcmp(a.phone_list.phone[0].phone, number, 8), 0);
  ASSERT_EQ(a.call_id.no_call, 1);
  const UINT8 id[3] = {0x12, 0x34, 0x56};
  EXPECT_EQ(std::memcmp(a.call_id.call[0].call_id, id, 3), 0);
}

}  // namespace
