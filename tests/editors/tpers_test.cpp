// TRUNKING PERSONALITY, its TALKGROUPS and OPTIONS on the headless console,
// in both variants: new personalities, deletes and the zone channels that
// select them, IDs and announcement groups, failsoft types and lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "codeplug/identity.h"
#include "editor_fixture.h"
#include "editors/editors.h"
#include "editors/tpers.h"
#include "editors/trunk.h"
#include "platform/headless.h"
#include "ui/menu.h"

namespace {

// Tabs from the personality number: System, Announcement, Individual ID,
// its hexadecimal twin, Failsoft Type.
std::string Status_Wanted;  // what the watch waits for

constexpr int TO_ANNOUNCE = 2, TO_IND_ID = 3, TO_FS_TYPE = 5;

class TrunkPers : public EditorTest {
 protected:
  // A codeplug of `model` with one system and `count` trunked personalities.
  void Setup(const char *model, int count) {
    Load(model);
    ASSERT_EQ(ADD_TRUNK_SYS(), 0);
    for (int i = 0; i < count; ++i) ASSERT_EQ(ADD_TRUNK_PERS(), 0);
    TRUNK_PERS_INDEX = 1;
  }
  void (*Screen() const)(int) { return ADB_OBT_SET() ? TRUNK_PERSONALITY : TRUNK_PERSONALITY_800; }
  trunk_pers_grp &TP(int n) { return ADBARRAY.trunk_pers[n - 1]; }
  std::vector<int> Vector() const {
    const pers_vect_block &v = ADBARRAY.pers_v;
    return std::vector<int>(v.pers_vect, v.pers_vect + v.no_pers_vec);
  }
  void Zone_Channels(std::initializer_list<int> bytes) {
    zone_channel &z = ADBARRAY.zone_chan.zone[0];
    SET_LIST(z.talkgroup, z.no_channels, bytes);
  }
  std::vector<int> Zone_Channels() const {
    const zone_channel &z = ADBARRAY.zone_chan.zone[0];
    return std::vector<int>(z.talkgroup, z.talkgroup + z.no_channels);
  }
};

TEST_F(TrunkPers, ANewPersonalityHasBothFailsoftBlocksAndTheVectorLimitHolds) {
  for (const char *model : {M800, VHF_KEYPAD}) {
    Setup(model, 0);
    Run(Screen(), "F2 F10");
    ASSERT_EQ(ADBARRAY.no_trunk_pers, 1) << model;
    EXPECT_EQ(Vector(), (std::vector<int>{T_CONV_VECT, T_TRUNK_PERS}));
    const trunk_pers_grp &p = TP(1);
    EXPECT_EQ(p.talkgrp_blk.block_type, T_TALKGROUP);
    EXPECT_EQ(p.fs_blk.block_type, T_OB_FAILSOFT);
    EXPECT_EQ(p.fschan_blk.block_type, T_FAILSOFT_800);
    EXPECT_EQ(FS_TYPE(p), FS_WAC);  // the new system covers WAC ASEL
    EXPECT_EQ(FAILSOFT_COUNT(p), WAC_FAILSOFT);
    EXPECT_EQ(At(6, 4, 34), "System/ID...................1-...0") << LAST_WAIT().Text();
    EXPECT_TRUE(LAST_WAIT().Shows("WAC")) << "bar 23";
    EXPECT_EQ(RDB_STATUS, RDB_changed);
  }
  // A record number left past the list (another codeplug read) is brought
  // back to it before anything reads the record.
  TRUNK_PERS_INDEX = 5;
  Run(TRUNK_PERSONALITY, "F10");
  EXPECT_EQ(TRUNK_PERS_INDEX, 1);

  // Seven trunked entries and the conventional one fill the vector.
  Setup(M800, 7);
  Run(TRUNK_PERSONALITY_800, "F2 F10");
  EXPECT_EQ(ADBARRAY.no_trunk_pers, 7);
  EXPECT_EQ(LAST_WAIT().Status(), "Additional Inserts Not Allowed.|");
}

TEST_F(TrunkPers, DeletingKeepsTheVectorInOrderAndTheZoneChannelsOnTheirEntries) {
  for (const char *model : {M800, VHF_KEYPAD}) {
    Setup(model, 2);
    // [trunked 1, conventional, trunked 2]: channels on the conventional
    // personality 1 and on talkgroup 1 of trunked 2.
    UINT16 *v = ADBARRAY.pers_v.pers_vect;
    v[0] = T_TRUNK_PERS;
    v[1] = T_CONV_VECT;
    v[2] = T_TRUNK_PERS;
    Zone_Channels({0x20, 0x30});
    Run(Screen(), "F5 F2 F10");
    EXPECT_EQ(ADBARRAY.no_trunk_pers, 1) << model;
    EXPECT_EQ(Vector(), (std::vector<int>{T_CONV_VECT, T_TRUNK_PERS}));
    EXPECT_EQ(Zone_Channels(), (std::vector<int>{0x10, 0x20}));

    // Now a channel selects it: refused by the pop-up, in both variants.
    Run(Screen(), "F2 F3 F5 F2 F2 F10", [] { return HEADLESS_SHOWS("Personality Number Field"); });
    EXPECT_TRUE(LAST_WAIT().Shows("and cannot be deleted."));
    EXPECT_EQ(ADBARRAY.no_trunk_pers, 2);
  }
}

TEST_F(TrunkPers, AnnouncementGroupsAndIndividualIds) {
  Setup(M800, 1);
  struct row {
    int tabs;
    const char *typed;
    const char *status;
    int x, y, len;
    const char *shown;
  };
  const row rows[] = {
      {TO_ANNOUNCE, "FFF ", "Invalid Entry!|Valid Range is 0 to FFE.", 6, 7, 34, "Announcement Group............0001"},
      {TO_ANNOUNCE, "0   ", "", 6, 7, 34, "Announcement Group............None"},
      {TO_ANNOUNCE, "none", "", 6, 7, 34, "Announcement Group............None"},
      {TO_ANNOUNCE, "ffe ", "", 6, 7, 34, "Announcement Group............0FFE"},
      {TO_IND_ID, " 8150", "Not A Valid Entry.|", 6, 8, 29, "Individual ID...............0"},
      {TO_IND_ID, "70000", "Not A Valid Entry.|", 6, 8, 29, "Individual ID...............0"},
      {TO_IND_ID, "  100", "", 6, 8, 34, "Individual ID.............100-0064"},
      {TO_IND_ID + 1, "FFFF", "Not A Valid Entry.|", 35, 8, 5, "-0000"},
      {TO_IND_ID + 1, "1fc0", "Not A Valid Entry.|", 6, 8, 34, "Individual ID...............0-0000"},
      {TO_IND_ID + 1, "1fbf", "", 6, 8, 34, "Individual ID............8127-1FBF"},
  };
  for (const row &r : rows) {
    ADBARRAY.trunk_id.individual_id[0].id = 0;
    TP(1).talkgrp_blk.Word3 = 1 << 4;
    Run(TRUNK_PERSONALITY_800, TABS(r.tabs, std::string("\"") + r.typed + "\" Tab F10").c_str());
    EXPECT_EQ(At(r.x, r.y, r.len), r.shown) << r.typed << LAST_WAIT().Text();
    if (*r.status != '\0') {
      // The status of the typed value, as it shows before the next key.
      Status_Wanted = std::string(r.status).substr(0, std::string(r.status).find('|'));
      Run(TRUNK_PERSONALITY_800, TABS(r.tabs, std::string("\"") + r.typed + "\" Tab F10").c_str(),
          [] { return HEADLESS_SHOWS(Status_Wanted.c_str()); });
      EXPECT_EQ(LAST_WAIT().Status(), r.status) << r.typed;
    }
  }
  Run(TRUNK_PERSONALITY_800, TABS(TO_IND_ID, "\"  100\" F10").c_str());
  EXPECT_EQ(ADBARRAY.trunk_id.individual_id[0].id, 100);

  // An index past the table: "??", and nothing written anywhere.
  TP(1).talkgrp_blk.ind_id_index = 13;
  Run(TRUNK_PERSONALITY_800, "F10");
  EXPECT_EQ(At(6, 8, 26), "Individual ID...........??");
}

TEST_F(TrunkPers, FailsoftTypesFollowTheSystemAndTheListGrowsWithTheType) {
  Setup(M800, 1);
  trunk_sys_grp &g = ADBARRAY.trunk_sys[0];
  // A roaming system: a stored WAC ASEL type is "Pers" and stored as 1.
  g.sys_blk.Byte11 |= SYS_ROAM;
  Run(TRUNK_PERSONALITY_800, "F10");
  EXPECT_EQ(At(6, 11, 34), "Failsoft Type.................Pers");
  EXPECT_EQ(FS_TYPE(TP(1)), FS_AG);

  // Local coverage, three talkgroups and no failsoft entries: TG makes
  // three disabled fillers, never reading past the list.
  g.sys_blk.Byte11 &= static_cast<UINT8>(~SYS_ROAM);
  g.sys_blk.Byte2 = ASEL_LOCAL << 6;
  trunk_pers_grp &p = TP(1);
  for (int i = 0; i < 2; ++i) ASSERT_EQ(ADD_TALKGROUP(), 0);
  SET_FS_TYPE(p, FS_NONE);
  p.fschan_blk.no_failsoft = 0;
  Run(TRUNK_PERSONALITY_800, TABS(TO_FS_TYPE, "Down F10").c_str());  // None to TG
  EXPECT_EQ(FS_TYPE(p), FS_TG);
  ASSERT_EQ(FAILSOFT_COUNT(p), 3);
  EXPECT_EQ(p.fschan_blk.fs_chan[2], 0x8322);
}

TEST_F(TrunkPers, TalkgroupsAddedTypedAndDeletedWithTheirFailsoftAndZoneChannels) {
  for (const char *model : {M800, VHF_KEYPAD}) {
    Setup(model, 1);
    trunk_pers_grp &p = TP(1);
    ADBARRAY.trunk_sys[0].sys_blk.Byte2 = ASEL_LOCAL << 6;
    SET_FS_TYPE(p, FS_TG);
    p.fs_blk.no_failsoft = p.fschan_blk.no_failsoft = 1;  // the list grows with the talkgroups
    // F7, add two (001 each), type 1FC into the third: refused; 2AB instead.
    Run(Screen(), "F7 F2 F2 \"1fc\" Enter F10 F10");
    ASSERT_EQ(p.talkgrp_blk.no_talkgrp, 3) << model;
    EXPECT_EQ(p.talkgrp_blk.tg_struct[2], 0x0010);
    Run(Screen(), "F7 F2 F2 \"2ab\" F10 F10", [] { return HEADLESS_SHOWS("TRUNKING TALKGROUPS"); });
    EXPECT_EQ(p.talkgrp_blk.tg_struct[4], 0x2AB0);
    EXPECT_EQ(FAILSOFT_COUNT(p), 5);

    // Zone channels on the personality (vector entry 2): talkgroups 2 and 5
    // (the low four bits count from 1; 0 is the announcement group).
    Zone_Channels({0x22, 0x25, 0x20});
    if (ADB_OBT_SET())
      p.fs_blk.fs_chan[4].fs_rx_chan = 0x1234;
    else
      p.fschan_blk.fs_chan[4] = 0x1234;
    TRUNK_PERS_INDEX = 1;
    Run(Screen(), "F7 F5 F10 F10");  // the first row's, no channel on it
    ASSERT_EQ(p.talkgrp_blk.no_talkgrp, 4);
    EXPECT_EQ(Zone_Channels(), (std::vector<int>{0x21, 0x24, 0x20}));
    EXPECT_EQ(ADB_OBT_SET() ? p.fs_blk.fs_chan[3].fs_rx_chan : p.fschan_blk.fs_chan[3], 0x1234);
    EXPECT_EQ(FAILSOFT_COUNT(p), 4);
    // The first is selected now: pop-up 82.
    Run(Screen(), "F7 F5 F2 F10 F10", [] { return HEADLESS_SHOWS("Zone Channel Field"); });
    EXPECT_EQ(p.talkgrp_blk.no_talkgrp, 4);
  }
  // Eight at most.
  Setup(M800, 1);
  Run(TRUNK_PERSONALITY_800, "F7 F2 F2 F2 F2 F2 F2 F2 F2 F10 F10", [] { return HEADLESS_SHOWS("TRUNKING TALKGROUPS"); });
  EXPECT_EQ(TP(1).talkgrp_blk.no_talkgrp, 8);
  EXPECT_EQ(LAST_WAIT().Status(), "Additional Inserts Not Allowed.|");
}

// The sample radio, as programmed: the zone channel bytes and the scan list
// after the database is packed and read back.
struct programmed {
  std::vector<int> zone_2, scan;
  int talkgroups;
};
programmed Programmed() {
  prom_array_type image{};
  int error = 0;
  EXPECT_EQ(PACK(image, &error), 0);
  EXPECT_EQ(UNPACK(image, &error), 0);
  const zone_channel &z = ADBARRAY.zone_chan.zone[1];
  const radio_scan_member &m = ADBARRAY.scan_mem;
  return {std::vector<int>(z.talkgroup, z.talkgroup + z.no_channels), std::vector<int>(m.scan_list, m.scan_list + 9),
          ADBARRAY.trunk_pers[0].talkgrp_blk.no_talkgrp};
}

// Zone 2 of the sample is TG1, TG2, TG3, ATG, Conv 1; the scan list names
// zone 2 channel 1 (entry 0x10).
TEST_F(TrunkPers, ATalkgroupDeleteKeepsWhatEveryZoneChannelAndScanMemberNames) {
  const std::vector<int> scan = {0x00, 0x01, 0x02, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  for (const char *model : {M800, VHF_KEYPAD}) {
    Load_Sample(model);
    TRUNK_PERS_INDEX = 1;
    // Talkgroup 1 is channel 1's: pop-up 82, nothing changes.
    Run(Screen(), "F7 F5 F2 F10 F10", [] { return HEADLESS_SHOWS("Zone Channel Field"); });
    EXPECT_TRUE(LAST_WAIT().Shows("and cannot be deleted.")) << model;
    programmed p = Programmed();
    EXPECT_EQ(p.talkgroups, 3) << model;
    EXPECT_EQ(p.zone_2, (std::vector<int>{0x21, 0x22, 0x23, 0x20, 0x10})) << model;
    EXPECT_EQ(p.scan, scan);

    // A new talkgroup no channel uses is deleted.
    Run(Screen(), "F7 F2 F5 F10 F10");
    EXPECT_EQ(Programmed().talkgroups, 3) << model;

    // Channel 1 on talkgroup 2: talkgroup 1 goes, the channels on 2 and 3
    // follow their talkgroups down a row, the announcement group and the
    // conventional channel stay, and the scan member still names channel 1.
    ADBARRAY.zone_chan.zone[1].talkgroup[0] = 0x22;
    const UINT16 *tg = ADBARRAY.trunk_pers[0].talkgrp_blk.tg_struct;
    const std::vector<int> named = {tg[1], tg[1], tg[2]};
    Run(Screen(), "F7 F5 F10 F10");
    p = Programmed();
    EXPECT_EQ(p.talkgroups, 2) << model;
    EXPECT_EQ(p.zone_2, (std::vector<int>{0x21, 0x21, 0x22, 0x20, 0x10})) << model;
    tg = ADBARRAY.trunk_pers[0].talkgrp_blk.tg_struct;
    EXPECT_EQ((std::vector<int>{tg[0], tg[0], tg[1]}), named) << "the same talkgroups";
    EXPECT_EQ(p.scan, scan);
  }
}

// A new personality's individual ID is its own, also after a delete.
TEST_F(TrunkPers, ANewPersonalityTakesAnIndividualIdNoOtherUses) {
  Setup(M800, 3);
  TRUNK_PERS_INDEX = 3;
  // 333 on personality 3; delete personality 2; add one; type 444 on it.
  Run(TRUNK_PERSONALITY_800, TABS(TO_IND_ID, "\"  333\" F3 F5 F2 F2 \"  444\" F10").c_str());
  ASSERT_EQ(ADBARRAY.no_trunk_pers, 3);
  EXPECT_EQ(TRUNK_PERS_INDEX, 3);
  EXPECT_EQ(TP(2).talkgrp_blk.ind_id_index, 3);
  EXPECT_EQ(TP(3).talkgrp_blk.ind_id_index, 2) << "the lowest index no personality uses";
  EXPECT_EQ(*INDIVIDUAL_ID_WORD(TP(2).talkgrp_blk), 333);
  EXPECT_EQ(*INDIVIDUAL_ID_WORD(TP(3).talkgrp_blk), 444);
}

TEST_F(TrunkPers, WacAselFailsoftHasARowPerControlChannel) {
  Setup(M800, 1);  // WAC ASEL: 8 entries, the first channel 2562
  trunk_pers_grp &p = TP(1);
  p.fschan_blk.fs_chan[0] = 2562;
  p.fschan_blk.fs_chan[1] = 0x8000 | 2562;
  // Two control channels; a first Down disables row 1, row 2's frequency
  // typed (channel 802 of the base of this radio).
  ctrl_chan_blk &c = ADBARRAY.trunk_sys[0].cchan_blk;
  void *list = c.ctrl_chan_list;
  ASSERT_EQ(ADB_RESIZE(&list, 1, 2, 2), 1);
  c.ctrl_chan_list = static_cast<UINT16 *>(list);
  c.no_ctrl_chan = 2;
  const double f802 = ADBARRAY.radio_hw.vris_freq_base * 0.025 + 0.00625 * (802 + 7200);
  char typed[16];
  std::snprintf(typed, sizeof typed, "%9.5f", f802);
  Run(TRUNK_PERSONALITY_800, (std::string("F6 Down Tab Up Tab \"") + typed + "\" Tab F10 F10").c_str(),
      [] { return HEADLESS_SHOWS("WAC ASEL FAILSOFT"); });
  EXPECT_EQ(At(20, 5, 18), " 1        Disabled");
  EXPECT_EQ(At(20, 7, 18), " 3        Disabled") << LAST_WAIT().Text();
  EXPECT_EQ(p.fschan_blk.fs_chan[0], 0x8000 | 2562);
  EXPECT_EQ(p.fschan_blk.fs_chan[1], 802);
  EXPECT_EQ(RDB_STATUS, RDB_changed);

  // Not WAC ASEL: F6 is refused.
  SET_FS_TYPE(p, FS_NONE);
  Run(TRUNK_PERSONALITY_800, "F6 F10");
  EXPECT_EQ(LAST_WAIT().Status(), "Not A Valid Entry.|");
}

TEST_F(TrunkPers, FailsoftFrequenciesTypedAsChannelsOfTheSystem) {
  // 800 MHz, an International system without splinter (channels 2 above a
  // multiple of 4): 856.0125 MHz is channel 802 on this radio's base.
  Setup(M800, 1);
  trunk_pers_grp &p = TP(1);
  ADBARRAY.trunk_sys[0].sys_blk.Byte2 = ASEL_LOCAL << 6;
  const double base = ADBARRAY.radio_hw.vris_freq_base * 0.025;
  char f802[16], f804[16];
  std::snprintf(f802, sizeof f802, "%8.4f", base + 0.00625 * (802 + 7200));
  std::snprintf(f804, sizeof f804, "%8.4f", base + 0.00625 * (804 + 7200));
  SET_FS_TYPE(p, FS_AG);
  Run(TRUNK_PERSONALITY_800, TABS(TO_FS_TYPE + 1, std::string("\"") + f802 + "\" Enter F10").c_str());
  EXPECT_EQ(p.fschan_blk.ag_fs_chan_inc, 802);
  Run(TRUNK_PERSONALITY_800, TABS(TO_FS_TYPE + 1, std::string("\"") + f804 + "\" Enter F10").c_str());
  EXPECT_EQ(p.fschan_blk.ag_fs_chan_inc, 802);  // off the raster: dropped
  Run(TRUNK_PERSONALITY_800, TABS(TO_FS_TYPE + 1, "Up F10").c_str());
  EXPECT_EQ(p.fschan_blk.ag_fs_chan_inc, 806);

  // Per talkgroup: the first talkgroup's failsoft channel.
  SET_FS_TYPE(p, FS_TG);
  Run(TRUNK_PERSONALITY_800, (std::string("F7 Tab Tab \"") + f802 + "\" Enter F10 F10").c_str());
  EXPECT_EQ(p.fschan_blk.fs_chan[0], 802);

  // Other band: receive and transmit OSW numbers through the splits.
  Setup(VHF_KEYPAD, 1);
  ADBARRAY.trunk_sys[0].sys_blk.Byte2 = ASEL_LOCAL << 6;
  ob_chan_assign &o = ADBARRAY.trunk_sys[0].ob_chan;
  o.no_assign = 1;
  o.assign[0] = {0x3400, 640, 840, 0x357C, 1440, 1640};  // tx 0 at 150.0, rx 380 at 155.0
  trunk_pers_grp &q = TP(1);
  SET_FS_TYPE(q, FS_TG);
  q.fs_blk.fs_chan[0] = {0, 380};
  Run(TRUNK_PERSONALITY, "F7 Tab Tab \"155.0250\" Tab Tab \"150.0125\" Enter F10 F10");
  EXPECT_EQ(q.fs_blk.fs_chan[0].fs_rx_chan, 382);
  EXPECT_EQ(q.fs_blk.fs_chan[0].fs_tx_chan, 1);
  // Without a system the entry stays as it is.
  q.pers_blk.trunk_sys = 0;
  Run(TRUNK_PERSONALITY, "F7 Tab Tab \"155.5000\" Enter F10 F10");
  EXPECT_EQ(q.fs_blk.fs_chan[0].fs_rx_chan, 382);
}

TEST_F(TrunkPers, OptionsEditTheSamePersonality) {
  Setup(VHF_KEYPAD, 2);
  // Conversation type Up (Transmission), next personality, Talk Permit off.
  Run(TRUNK_PERSONALITY, "F9 Tab Up F4 Tab Tab Up F10 F10");
  EXPECT_EQ(TP(1).pers_blk.Byte6 & TP_TX_TRUNK, 1 << 6);
  EXPECT_EQ(TP(2).pers_blk.Byte6 & TP_TALK_PERMIT, 0);
  EXPECT_EQ(TRUNK_PERS_INDEX, 2);
}

}  // namespace
