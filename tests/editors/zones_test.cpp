// The zone screen on the headless console: what channel bytes show, the
// steps of a channel, zones and channels added and deleted, and the scan
// list's members following them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codeplug/identity.h"
#include "zone_fixture.h"
#include "editors/editors.h"
#include "editors/zones.h"
#include "platform/headless.h"

namespace {

using Zones = ZoneTest;

TEST_F(Zones, ChannelBytesShowWhatTheyNameAndNothingThatIsNotThere) {
  Set_Zone(1, {0x21, 0x13, 0x20, 0x23, 0x24, 0x2F, 0x00, 0x90, 0x1A, 0x10});
  RDB_STATUS = RDB_loaded;
  Run(ZONECHAN_ASSIGN, "F10");
  const char *const shown[] = {
      "Trunk| 1|101",  // entry 2 (trunked) talkgroup 1
      "Conv | 4|   ",  // entry 1 (conventional), personality 4
      "Trunk| 1|ATG",
      "Trunk| 1|103",
      "Trunk| 1|???",  // talkgroup 4 of 3
      "Trunk| 1|???",
      "?????|??|???",  // entry 0 names nothing
      "?????|??|???",  // entry 9 of 2
      "Conv |??|   ",  // personality 11 of 5
      "Conv | 1|   ",
  };
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(Row(c), shown[c - 1]) << c << LAST_WAIT().Text();
  EXPECT_EQ(At(44 + 2, 8, 3), " 10");
  EXPECT_EQ(At(44 + 2, 9, 3), "   ");  // channel 11 does not exist
  // Viewed only: every byte as it was, the names of nothing too.
  EXPECT_EQ(Bytes(1), (std::vector<UINT8>{0x21, 0x13, 0x20, 0x23, 0x24, 0x2F, 0x00, 0x90, 0x1A, 0x10}));
  EXPECT_EQ(RDB_STATUS, RDB_loaded);

  // The vector the other way round: 0x21 is conventional 2, 0x13 trunked
  // talkgroup 3; without an announcement group index 0 names nothing.
  ADBARRAY.pers_v.pers_vect[0] = T_TRUNK_PERS;
  ADBARRAY.pers_v.pers_vect[1] = T_CONV_VECT;
  ADBARRAY.trunk_pers[0].talkgrp_blk.Word3 = 0;
  Set_Zone(1, {0x21, 0x13, 0x10});
  Run(ZONECHAN_ASSIGN, "F10");
  EXPECT_EQ(Row(1), "Conv | 2|   ");
  EXPECT_EQ(Row(2), "Trunk| 1|103");
  EXPECT_EQ(Row(3), "Trunk| 1|???");
}

TEST_F(Zones, TypeAndPersonalityStepAndTypedNumbersAreWrittenAtOnce) {
  struct row {
    std::vector<UINT8> zone;
    const char *keys;  // from the zone number
    UINT8 stored;      // channel 1 afterwards
  };
  const row rows[] = {
      {{0x13}, "Tab Up", 0x21},              // to Trunk: the trunked entry, talkgroup 1
      {{0x22}, "Tab Down", 0x10},            // to Conv: personality 1
      {{0x13}, "Tab Tab Up", 0x14},          // personality 4 to 5
      {{0x14}, "Tab Tab Up", 0x10},          // 5 wraps to 1
      {{0x10}, "Tab Tab Down", 0x14},        // 1 wraps to 5
      {{0x10}, "Tab Tab \"3 \" Enter", 0x12},  // typed
      {{0x10}, "Tab Tab \"6 \" Enter", 0x10},  // no personality 6: dropped
      {{0x1A}, "Tab Tab Up", 0x10},          // from one that is not there
      {{0x00}, "Tab Up", 0x21},              // a channel naming nothing gets one
  };
  for (const row &r : rows) {
    Set_Zone(1, r.zone);
    Run(ZONECHAN_ASSIGN, (std::string(r.keys) + " F10").c_str());
    EXPECT_EQ(Zone(1).talkgroup[0], r.stored) << r.keys << LAST_WAIT().Text();
  }

  // Without a conventional personality the type stays.
  Load_Sample(VHF_KEYPAD);
  ADBARRAY.pers_v.pers_vect[0] = T_TRUNK_PERS;
  ADBARRAY.pers_v.no_pers_vec = 1;
  Set_Zone(1, {0x13});
  Run(ZONECHAN_ASSIGN, "Tab Up Down F10");
  EXPECT_EQ(Zone(1).talkgroup[0], 0x13);
  EXPECT_EQ(Row(1), "Trunk| 1|103");
}

TEST_F(Zones, AnotherTrunkedPersonalityKeepsTheTalkgroupItHas) {
  Second_Trunked(2);
  struct row {
    UINT8 was;
    const char *keys;  // on the personality number
    UINT8 stored;
  };
  const row rows[] = {
      {0x22, "Up", 0x32},            // talkgroup 2 is there: kept
      {0x23, "Up", 0x31},            // talkgroup 3 of 2: the first
      {0x20, "Up", 0x31},            // no announcement group there
      {0x23, "\"2 \" Enter", 0x31},   // typed alike
      {0x32, "Down", 0x22},
  };
  for (const row &r : rows) {
    Set_Zone(1, {r.was});
    Run(ZONECHAN_ASSIGN, (TABS(2, r.keys) + " F10").c_str());
    EXPECT_EQ(Zone(1).talkgroup[0], r.stored) << std::hex << int(r.was) << " " << r.keys << LAST_WAIT().Text();
  }
}

TEST_F(Zones, TalkgroupsStepThroughTheAnnouncementGroupWhichLeavesTheScanList) {
  struct row {
    UINT8 was;
    const char *key;
    UINT8 stored;
  };
  const row rows[] = {
      {0x21, "Up", 0x22}, {0x23, "Up", 0x20}, {0x20, "Up", 0x21},
      {0x21, "Down", 0x20}, {0x20, "Down", 0x23}, {0x2F, "Up", 0x20},
  };
  for (const row &r : rows) {
    Set_Zone(2, {0x10, r.was});
    Set_Scan({0x00, 0x11, 0x10, 0x01});  // zone 2 channel 2 is member 2
    ZONE_INDEX = 2;
    Run(ZONECHAN_ASSIGN, (TABS(5, r.key) + " F10").c_str());
    EXPECT_EQ(Zone(2).talkgroup[1], r.stored) << std::hex << int(r.was) << " " << r.key << LAST_WAIT().Text();
    // On the announcement group, by Up or Down, the channel is no member.
    const std::vector<UINT8> scan = r.stored == 0x20 ? std::vector<UINT8>{0x00, 0x10, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}
                                                     : std::vector<UINT8>{0x00, 0x11, 0x10, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Scan(), scan) << std::hex << int(r.was) << " " << r.key;
    EXPECT_EQ(ADBARRAY.scan_mem.no_scan, r.stored == 0x20 ? 3 : 4);
  }
  // Without an announcement group the steps skip index 0.
  ADBARRAY.trunk_pers[0].talkgrp_blk.Word3 = 0;
  Set_Zone(2, {0x21});
  Run(ZONECHAN_ASSIGN, (TABS(3, "Down") + " F10").c_str());
  EXPECT_EQ(Zone(2).talkgroup[0], 0x23);
}

TEST_F(Zones, ChannelsAddedUpToTheZonesLimit) {
  // Sample zone 1 has five channels; a new one names the first trunked
  // personality's talkgroup 1 (vector entry 2 here, not entry 1).
  Run(ZONECHAN_ASSIGN, "F6 F6 F6 F6 F10");
  EXPECT_EQ(Bytes(1), (std::vector<UINT8>{0x10, 0x11, 0x12, 0x13, 0x14, 0x21, 0x21, 0x21}));
  EXPECT_TRUE(Status("Additional Inserts Not Allowed.")) << LAST_WAIT().Text();  // 9th on a keypad radio
  EXPECT_EQ(Row(8), "Trunk| 1|101");
  EXPECT_EQ(RDB_STATUS, RDB_changed);

  Load_Sample(VHF_PLAIN);  // conventional only, 16 a zone
  Run(ZONECHAN_ASSIGN, "F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F10");
  EXPECT_EQ(Zone(1).no_channels, 16);
  EXPECT_EQ(Zone(1).talkgroup[15], 0x10);
  EXPECT_FALSE(Status("Additional Inserts Not Allowed."));
  Run(ZONECHAN_ASSIGN, "F6 F10");
  EXPECT_TRUE(Status("Additional Inserts Not Allowed."));
  EXPECT_EQ(Zone(1).no_channels, 16);
  EXPECT_EQ(Row(16), "Conv | 1|   ");
}

TEST_F(Zones, ChannelsDeletedUnlessScannedOrTheLast) {
  Set_Scan({0x00, 0x12, 0x14});  // zone 1 channel 1, zone 2 channels 3 and 5
  ZONE_INDEX = 2;
  // Channel 2 of zone 2 (its personality field): the later members follow.
  Run(ZONECHAN_ASSIGN, (TABS(5) + "F7 F10").c_str());
  EXPECT_EQ(Bytes(2), (std::vector<UINT8>{0x21, 0x23, 0x20, 0x10}));
  EXPECT_EQ(Scan(), (std::vector<UINT8>{0x00, 0x11, 0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

  // A scanned channel stays, with pop-up 71; on the zone number F7 does nothing.
  Run(ZONECHAN_ASSIGN, (TABS(4) + "F7 F2 F10").c_str());
  EXPECT_EQ(Zone(2).no_channels, 4);
  EXPECT_TRUE(Status("Scan List Zone Field (F4/F3/F5)", -2)) << KEY_WAIT(-2).Text();
  Run(ZONECHAN_ASSIGN, "F7 F10");
  EXPECT_EQ(Zone(2).no_channels, 4);

  // The only channel of a zone stays.
  Set_Scan({});
  Set_Zone(2, {0x21});
  Run(ZONECHAN_ASSIGN, (TABS(2) + "F7 F10").c_str());
  EXPECT_EQ(Zone(2).no_channels, 1);
  EXPECT_TRUE(Status("Additional Deletes Not Allowed."));
}

TEST_F(Zones, ZonesAddedAndDeletedWithTheScanListFollowing) {
  // A new zone: one channel, shown; at nine zones no more.
  Run(ZONECHAN_ASSIGN, "F2 F10");
  ASSERT_EQ(ADBARRAY.zone_chan.no_zones, 3);
  EXPECT_EQ(ADBARRAY.zone_v.no_zone, 3);
  EXPECT_EQ(Bytes(3), (std::vector<UINT8>{0x21}));
  EXPECT_EQ(ZONE_INDEX, 3);
  EXPECT_EQ(At(19, 1, 2), " 3");
  Run(ZONECHAN_ASSIGN, "F2 F2 F2 F2 F2 F2 F2 F10");
  EXPECT_EQ(ADBARRAY.zone_chan.no_zones, 9);
  EXPECT_TRUE(Status("Additional Inserts Not Allowed."));

  // Zone 1 of 3 deleted while the list names zone 3 channel 2: 0x21 becomes 0x11.
  Load_Sample(VHF_KEYPAD);
  Run(ZONECHAN_ASSIGN, "F2 F10");
  Set_Scan({0x21});
  ZONE_INDEX = 1;
  Run(ZONECHAN_ASSIGN, "F5 F10");
  EXPECT_EQ(ADBARRAY.zone_chan.no_zones, 2);
  EXPECT_EQ(ADBARRAY.zone_v.no_zone, 2);
  EXPECT_EQ(Bytes(1), (std::vector<UINT8>{0x21, 0x22, 0x23, 0x20, 0x10}));
  EXPECT_EQ(Scan()[0], 0x11);
  EXPECT_EQ(ZONE_INDEX, 1);
  // Deleting zone 2 shows zone 1; a scanned zone stays with pop-up 71.
  Run(ZONECHAN_ASSIGN, "F2 F10");
  ZONE_INDEX = 2;
  Set_Scan({0x00});
  Run(ZONECHAN_ASSIGN, "F5 F10");
  EXPECT_EQ(ZONE_INDEX, 1);
  ASSERT_EQ(ADBARRAY.zone_chan.no_zones, 2);
  Run(ZONECHAN_ASSIGN, "F5 F2 F10");
  EXPECT_TRUE(Status("Scan List Zone Field (F4/F3/F5)", -2));
  EXPECT_EQ(ADBARRAY.zone_chan.no_zones, 2);
  // The only zone stays, scanned or not.
  Run(ZONECHAN_ASSIGN, "F4 F5 F10");
  ASSERT_EQ(ADBARRAY.zone_chan.no_zones, 1);
  Run(ZONECHAN_ASSIGN, "F5 F10");
  EXPECT_EQ(ADBARRAY.zone_chan.no_zones, 1);
  EXPECT_TRUE(Status("Additional Deletes Not Allowed."));
  Set_Scan({});
  Run(ZONECHAN_ASSIGN, "F5 F10");
  EXPECT_EQ(ADBARRAY.zone_chan.no_zones, 1);
  EXPECT_TRUE(Status("Additional Deletes Not Allowed."));
}

TEST_F(Zones, ZoneNumberStepsTypesAndWraps) {
  Run(ZONECHAN_ASSIGN, "Up F10");
  EXPECT_EQ(ZONE_INDEX, 2);
  EXPECT_EQ(Row(4), "Trunk| 1|ATG");
  Run(ZONECHAN_ASSIGN, "Up F10");
  EXPECT_EQ(ZONE_INDEX, 1);
  Run(ZONECHAN_ASSIGN, "Down F3 F4 F4 F10");
  EXPECT_EQ(ZONE_INDEX, 1);
  Run(ZONECHAN_ASSIGN, "\"2 \" Enter F10");
  EXPECT_EQ(ZONE_INDEX, 2);
  Run(ZONECHAN_ASSIGN, "\"7 \" Enter F10");
  EXPECT_EQ(ZONE_INDEX, 2);
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
}

TEST_F(Zones, ARadioWithoutZonesCanHaveOne) {
  for (int z = 0; z < ADBARRAY.zone_chan.no_zones; ++z) ADB_FREE(ADBARRAY.zone_chan.zone[z].talkgroup);
  ADBARRAY.zone_chan.no_zones = ADBARRAY.zone_v.no_zone = 0;
  Set_Scan({});
  Run(ZONECHAN_ASSIGN, "F6 F2 F10");
  ASSERT_EQ(ADBARRAY.zone_chan.no_zones, 1);
  EXPECT_EQ(Bytes(1), (std::vector<UINT8>{0x21}));
  EXPECT_EQ(Row(1), "Trunk| 1|101");
}

}  // namespace

// A zone or a channel the radio's memory cannot hold is refused as a full
// list is, before the programming would find it; the codeplug still packs.
TEST_F(Zones, AnAddThatCannotFitTheRadiosMemoryIsRefusedAsAFullList) {
  Load_Sample(VHF_PLAIN);  // no keypad: 16 channels a zone
  Personalities(MAX_CONV);
  ASSERT_EQ(ADBARRAY.zone_chan.no_zones, 2);
  Run(ZONECHAN_ASSIGN, "F2 F2 F2 F2 F2 F10");  // zones 3 to 7
  ASSERT_EQ(ADBARRAY.zone_chan.no_zones, 7);
  for (int z = 1; z <= 7; ++z) Set_Zone(z, std::vector<UINT8>(16, 0x10));
  ASSERT_EQ(RULE_FITS(), RULE_OK) << "seven full zones fit";
  // An eighth zone, filled channel by channel until the memory is full.
  ZONE_INDEX = 7;
  Run(ZONECHAN_ASSIGN, "F2 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F10");
  ASSERT_EQ(ADBARRAY.zone_chan.no_zones, 8);
  const int channels = ADBARRAY.zone_chan.zone[7].no_channels;
  ASSERT_LT(channels, 16) << "refused by the memory, not by the list's limit";
  EXPECT_EQ(RULE_FITS(), RULE_OK);
  // One more of either: refused with the full-list status, nothing added.
  FORGET_WAITS();
  Run(ZONECHAN_ASSIGN, "F6 F2 F10");
  EXPECT_TRUE(Status("Additional Inserts Not Allowed.", 1)) << KEY_WAIT(1).Text();
  EXPECT_TRUE(Status("Additional Inserts Not Allowed.", 2)) << KEY_WAIT(2).Text();
  EXPECT_EQ(ADBARRAY.zone_chan.no_zones, 8);
  EXPECT_EQ(ADBARRAY.zone_v.no_zone, 8);
  EXPECT_EQ(ADBARRAY.zone_chan.zone[7].no_channels, channels);
  int error;
  prom_array_type image;
  std::memset(image, 0xFF, PROM_SIZE);
  EXPECT_EQ(PACK(image, &error), 0);
}
