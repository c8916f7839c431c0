// The scan list and scan options on the headless console: members shown,
// stepped, refused and deleted; the timing block's corrections and steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/editors.h"
#include "platform/headless.h"
#include "ui/runner.h"
#include "zone_fixture.h"

namespace {

using ScanList = ZoneTest;
using ScanOptions = ZoneTest;

constexpr UINT8 E = 0xFF;  // an empty slot

TEST_F(ScanList, MembersShowTheirZoneChannelOrWhyNot) {
  Set_Scan({0x00, 0x13, 0x50, 0x09, 0x14});
  Run(SCAN_LISTS, "F10");
  EXPECT_EQ(Member(1), " 1| 1") << LAST_WAIT().Text();
  EXPECT_EQ(Member(2), "??|  ");  // zone 2 channel 4 is on the announcement group
  EXPECT_EQ(Member(3), "??|  ");  // there is no zone 6
  EXPECT_EQ(Member(4), " 1|??");  // zone 1 has 5 channels
  EXPECT_EQ(Member(5), " 2| 5");
  EXPECT_EQ(Member(6), "  |  ");
  EXPECT_EQ(At(43, 14, 2), "9 ");
  // Only looked at, yet the database counts as changed.
  EXPECT_EQ(RDB_STATUS, RDB_changed);
  EXPECT_EQ(Scan(), (std::vector<UINT8>{0x00, 0x13, 0x50, 0x09, 0x14, E, E, E, E}));
}

TEST_F(ScanList, ZonesAndChannelsStepWithWrapping) {
  struct row {
    std::vector<UINT8> zone2;  // zone 2's channels
    std::vector<UINT8> scan;
    const char *keys;  // from member 1's zone
    std::vector<UINT8> stored;
  };
  const std::vector<UINT8> sample_zone2 = {0x21, 0x22, 0x23, 0x20, 0x10};
  const row rows[] = {
      {sample_zone2, {0x10}, "Up", {0x00}},                      // zone 2 wraps to 1, channel kept
      {sample_zone2, {0x02}, "Up", {0x12}},                      // zone 1 channel 3 to zone 2 channel 3
      {sample_zone2, {0x00}, "Tab Down", {0x04}},                // channel 1 wraps to the zone's 5
      {sample_zone2, {0x04}, "Tab Up", {0x00}},                  // 5 wraps to 1, never into the zone bits
      {{0x21, 0x22}, {0x04}, "Up", {0x10}},                      // channel 5 of a zone of 2: channel 1
      {sample_zone2, {0x00, 0x01}, "Tab Tab Down", {0x00, 0x11}},  // member 2's zone 1 wraps down to 2
      {sample_zone2, {0x09}, "Tab Up", {0x00}},                  // a channel past the zone steps inside it
  };
  for (const row &r : rows) {
    Set_Zone(2, r.zone2);
    Set_Scan(r.scan);
    Run(SCAN_LISTS, (std::string(r.keys) + " F10").c_str());
    std::vector<UINT8> stored = r.stored;
    stored.resize(9, E);
    EXPECT_EQ(Scan(), stored) << r.keys << LAST_WAIT().Text();
    EXPECT_EQ(ADBARRAY.scan_mem.no_scan, static_cast<int>(r.stored.size())) << r.keys;
  }
}

TEST_F(ScanList, AnEmptyMemberIsFilledAtTheFirstEmptySlot) {
  // Down on member 3 (empty): zone 2 channel 1.
  Set_Scan({0x00, 0x01});
  Run(SCAN_LISTS, "Tab Tab Tab Tab Down F10");
  EXPECT_EQ(Scan(), (std::vector<UINT8>{0x00, 0x01, 0x10, E, E, E, E, E, E}));
  // Member 9 while 3 to 8 are empty: stored as member 3 (zone 2 channel 1),
  // which is then current: the next Down steps its zone to 1.
  Set_Scan({0x00, 0x01});
  Run(SCAN_LISTS, "Shift+Tab Down Down F10");
  EXPECT_EQ(Scan(), (std::vector<UINT8>{0x00, 0x01, 0x00, E, E, E, E, E, E})) << LAST_WAIT().Text();
  EXPECT_EQ(Member(3), " 1| 1");
  EXPECT_EQ(Member(9), "  |  ");
}

TEST_F(ScanList, AnAnnouncementGroupIsRefusedAndSteppedOver) {
  Set_Scan({0x12});  // zone 2 channel 3; channel 4 is the announcement group
  Run(SCAN_LISTS, "Tab Up F10");
  EXPECT_TRUE(Status("This is an Announcement Group,")) << LAST_WAIT().Text();
  EXPECT_TRUE(Status("Not A Valid Scanlist entry!"));
  EXPECT_EQ(Scan()[0], 0x12);
  EXPECT_EQ(Member(1), " 2| 4");  // shown as stepped, not stored
  const int beeps = HEADLESS_BEEPS();
  Run(SCAN_LISTS, "Tab Up Up F10");
  EXPECT_EQ(Scan()[0], 0x14);  // on past it
  EXPECT_EQ(HEADLESS_BEEPS() - beeps, 1);
  EXPECT_FALSE(Status("Announcement"));
}

TEST_F(ScanList, MembersDeletedMoveTheOthersUp) {
  Set_Scan({0x00, 0x01, 0x02});
  Run(SCAN_LISTS, "F5 F10");
  EXPECT_EQ(Scan(), (std::vector<UINT8>{0x01, 0x02, E, E, E, E, E, E, E}));
  EXPECT_EQ(ADBARRAY.scan_mem.no_scan, 2);
  // From member 2's channel the current field moves back one, to the zone
  // of the member that moved up.
  Set_Scan({0x00, 0x01, 0x02});
  Run(SCAN_LISTS, "Tab Tab Tab F5 Up F10");
  EXPECT_EQ(Scan(), (std::vector<UINT8>{0x00, 0x12, E, E, E, E, E, E, E}));
}

TEST_F(ScanList, WithoutZonesAStepEmptiesTheMember) {
  for (int z = 1; z <= 2; ++z) ADB_FREE(Zone(z).talkgroup);
  ADBARRAY.zone_chan.no_zones = ADBARRAY.zone_v.no_zone = 0;
  Set_Scan({0x00, 0x01});
  Run(SCAN_LISTS, "Up F10");
  EXPECT_EQ(Scan(), (std::vector<UINT8>{0x01, E, E, E, E, E, E, E, E}));
}

TEST_F(ScanList, KeysOfTheScreen) {
  const int beeps = HEADLESS_BEEPS();
  Run(SCAN_LISTS, "F7 F10");
  EXPECT_TRUE(Status("Key Not Defined.  See Menu Below."));
  EXPECT_EQ(HEADLESS_BEEPS() - beeps, 1);
  // F9 opens the options and comes back to the list.
  Run(SCAN_LISTS, "F9 F10 Tab Tab Up F10");
  EXPECT_EQ(Scan()[1], 0x11);
  EXPECT_TRUE(Status("SCAN LIST"));
  Set_Scan({0x00, 0x01});
  Run(SCAN_LISTS, "Tab Tab Home Up F10");
  EXPECT_EQ(Scan()[0], 0x10);
}

TEST_F(ScanList, WithoutMemoryForTheFormItSaysSoAndChangesNothing) {
  SCREEN_INJECT_ALLOC_FAILURE();
  Run(SCAN_LISTS, "F2");
  EXPECT_TRUE(Status("You Do Not Have Enough Memory")) << LAST_WAIT().Text();
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
}

TEST_F(ScanOptions, StoredValuesCorrectedAndStepped) {
  radio_scan_block &r = ADBARRAY.radio_scan;
  r.monitor_hold = 0;
  r.scan_response = 15;
  r.scan_search = 0;
  r.Byte8 = 0;
  r.tx_chan = 7;
  r.failsoft = 0;
  RDB_STATUS = RDB_loaded;
  Run(SCAN_OPTIONS, "F10");
  EXPECT_EQ(r.monitor_hold, 1);
  EXPECT_EQ(r.scan_response, 10);
  EXPECT_EQ(r.scan_search, 1);
  EXPECT_EQ(r.Byte8, 0x09);  // init_dly 1, second_dly 1
  EXPECT_EQ(r.tx_chan, 7);   // no name: shown as such and kept
  EXPECT_EQ(At(4 + 20, 8, 13), "?????????????");
  EXPECT_EQ(At(41 + 24, 13, 8), "Disabled");

  struct row {
    const char *keys;  // from Nuisance Mode Delete
    UINT8 radio_scan_block::*byte;
    int stored;
  };
  const row rows[] = {
      {"Tab Tab Tab Tab Down", &radio_scan_block::monitor_hold, 10},  // 1 wraps to 10
      {"Tab Tab Tab Tab Up", &radio_scan_block::monitor_hold, 2},
      {"Tab \"  7\" Enter", &radio_scan_block::scan_response, 7},
      {"Tab \" 11\" Enter", &radio_scan_block::scan_response, 10},  // out of range: dropped
      {"Shift+Tab Shift+Tab Down", &radio_scan_block::failsoft, 10},     // Disabled wraps to 10
      {"Shift+Tab Shift+Tab \"       5\" Enter", &radio_scan_block::failsoft, 5},
      {"Tab Tab Tab Up", &radio_scan_block::tx_chan, 0},           // ???? steps to nothing
      {"Up", &radio_scan_block::Byte3, 0x40},
  };
  for (const row &w : rows) {
    r.monitor_hold = 1;
    r.scan_response = 10;
    r.failsoft = 0;
    r.tx_chan = 255;
    r.Byte3 = 0;
    Run(SCAN_OPTIONS, (std::string(w.keys) + " F10").c_str());
    EXPECT_EQ(r.*w.byte, w.stored) << w.keys << LAST_WAIT().Text();
  }
}

TEST_F(ScanOptions, FieldsOfTheRadiosKind) {
  radio_scan_block &r = ADBARRAY.radio_scan;
  r.Byte3 = 0x20;  // scan_prog
  Run(SCAN_OPTIONS, "F10");
  EXPECT_EQ(At(4 + 25, 7, 8), ".Enabled");
  EXPECT_EQ(At(41, 15, 9), "         ");  // no limit_roam_sup: no Roaming Search Time
  ADBARRAY.radio_feature.Byte4 = 0x08;     // limit_roam_sup, no keypad
  r.roam_scan_act_timer = 4;
  Run(SCAN_OPTIONS, "Shift+Tab Up F10");
  EXPECT_EQ(r.roam_scan_act_timer, 5);
  EXPECT_EQ(At(4 + 25, 7, 8), "Disabled");  // shown only, and the bit kept
  EXPECT_EQ(r.Byte3, 0x20);
}

}  // namespace
