// TRUNKING SYSTEM and its OPTIONS on the headless console: systems added to
// a codeplug without any, the system ID table, coverage and the 800 MHz
// channel plan, deleting and what the personalities then name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codeplug/identity.h"
#include "editor_fixture.h"
#include "editors/editors.h"
#include "editors/trunk.h"
#include "platform/headless.h"
#include "ui/menu.h"

namespace {

// Tabs from the system number of a new system (coverage WAC ASEL, no
// auto site registration support): ID, Alias, tone, its Hz, coverage.
constexpr int TO_ID = 1, TO_TONE = 3, TO_COVERAGE = 5;
// From the options' system number on an 800 MHz radio without a keypad or
// roaming support: Rx Inv, Tx Inv, Pre-Emp, De-Emp, Chan Assgn., Splinter.
constexpr int TO_CHAN_ASSIGN = 5, TO_SPLINTER = 6;

class TrunkSystems : public EditorTest {
 protected:
  // `count` systems added on the screen to a factory codeplug (none of its own).
  void Systems(const char *model, int count) {
    Load(model);
    std::string keys;
    for (int i = 0; i < count; ++i) keys += "F2 ";
    Run(TRUNK_SYSTEMS, (keys + "F10").c_str());
    ASSERT_EQ(ADBARRAY.system_v.no_trunk, count);
  }
  trunk_sys_grp &Sys(int n) { return ADBARRAY.trunk_sys[n - 1]; }
  // 800 MHz control channels of system n.
  void Channels(int n, std::initializer_list<int> channels) {
    SET_LIST(Sys(n).cchan_blk.ctrl_chan_list, Sys(n).cchan_blk.no_ctrl_chan, channels);
  }
  std::vector<int> Channels(int n) {
    const ctrl_chan_blk &c = Sys(n).cchan_blk;
    return std::vector<int>(c.ctrl_chan_list, c.ctrl_chan_list + c.no_ctrl_chan);
  }
  // Trunked personalities on the systems given.
  void Personalities_On(std::initializer_list<int> systems) {
    void *table = ADBARRAY.trunk_pers;
    ASSERT_EQ(ADB_RESIZE(&table, ADBARRAY.no_trunk_pers, static_cast<int>(systems.size()), sizeof(trunk_pers_grp)), 1);
    ADBARRAY.trunk_pers = static_cast<trunk_pers_grp *>(table);
    ADBARRAY.no_trunk_pers = static_cast<UINT8>(systems.size());
    int j = 0;
    for (int s : systems) ADBARRAY.trunk_pers[j++].pers_blk.trunk_sys = static_cast<UINT8>(s);
  }
};

TEST_F(TrunkSystems, WithoutASystemOnlyAddIsOfferedAndANewSystemIsTheTemplate) {
  Load(M800);
  const int beeps = HEADLESS_BEEPS();
  Run(TRUNK_SYSTEMS, "F3 F4 F6 F9 Up F5 F10");
  EXPECT_EQ(HEADLESS_BEEPS(), beeps + 6);
  EXPECT_EQ(LAST_WAIT().Status(), "Additional Deletes Not Allowed.|");
  EXPECT_TRUE(LAST_WAIT().Shows("ADD") && !LAST_WAIT().Shows("CONTROL")) << LAST_WAIT().Text();
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
  EXPECT_EQ(ADBARRAY.system_v.no_trunk, 0);

  // F5's refusal goes once F2 has added a system.
  Run(TRUNK_SYSTEMS, "F5 F2 F10");
  ASSERT_EQ(ADBARRAY.system_v.no_trunk, 1);
  EXPECT_EQ(LAST_WAIT().Status().find("Deletes"), std::string::npos) << LAST_WAIT().Status();
  EXPECT_TRUE(LAST_WAIT().Shows("CONTROL")) << LAST_WAIT().Text();  // the bar with a system
  EXPECT_EQ(At(2, 1, 20), "System...........  1");
  EXPECT_EQ(At(4, 4, 34), "System Type.....................II");
  EXPECT_EQ(At(4, 8, 34), "Connect Tone .........#0-105.88 Hz");
  EXPECT_EQ(At(4, 9, 34), "Coverage Type.............WAC ASEL");
  EXPECT_EQ(RDB_STATUS, RDB_changed);
  const trunk_sys_grp &g = ADBARRAY.trunk_sys[0];
  EXPECT_EQ(g.sys_blk.Byte13, DEFAULT_TRUNK_SYSBLK.Byte13);
  EXPECT_EQ(g.sys_blk.sys_id_ind, 1);
  EXPECT_EQ(g.cchan_blk.block_type, T_CTRL_CHAN_800);
  ASSERT_EQ(g.cchan_blk.no_ctrl_chan, 1);
  EXPECT_EQ(g.cchan_blk.ctrl_chan_list[0], 2642);

  // Other band: a control channel pair and three splits.
  Systems(VHF_KEYPAD, 1);
  const trunk_sys_grp &o = ADBARRAY.trunk_sys[0];
  ASSERT_EQ(o.cc_blk.no_ctrl_chan, 1);
  EXPECT_EQ(o.cc_blk.ctrl_chan_list[0].ctrl_rx, 380);
  ASSERT_EQ(o.ob_chan.no_assign, 3);
  EXPECT_EQ(o.ob_chan.block_size, 38);
  EXPECT_EQ(o.ob_chan.assign[2].Word9, 0x3644);
}

TEST_F(TrunkSystems, AddingUpToEightAndWithoutMemory) {
  Systems(M800, 8);
  Run(TRUNK_SYSTEMS, "F2 F10");
  EXPECT_EQ(ADBARRAY.system_v.no_trunk, 8);
  EXPECT_EQ(LAST_WAIT().Status(), "Additional Inserts Not Allowed.|");

  Load(M800);
  ADB_INJECT_ALLOC_FAILURE(1);  // the channel list, then not the vector
  Run(TRUNK_SYSTEMS, "F2 F10");
  ADB_INJECT_ALLOC_FAILURE(-1);
  EXPECT_EQ(ADBARRAY.system_v.no_trunk, 0);
  EXPECT_EQ(LAST_WAIT().Status(), "Computer out of memory|");
}

TEST_F(TrunkSystems, SystemIdsAreTypedIntoTheSystemsOwnWord) {
  Systems(M800, 2);
  SYSTEM_INDEX = 1;
  Run(TRUNK_SYSTEMS, TABS(TO_ID, "\"01a2\" F4 \"beef\" F10").c_str());
  EXPECT_EQ(ADBARRAY.trunk_id.system_id[0], 0x1A2);
  EXPECT_EQ(ADBARRAY.trunk_id.system_id[1], 0xBEEF);
  EXPECT_EQ(At(4, 5, 34), "System ID.....................BEEF");
  // Not hexadecimal: dropped.
  Run(TRUNK_SYSTEMS, TABS(TO_ID, "\"12G\" Enter F10").c_str());
  EXPECT_EQ(ADBARRAY.trunk_id.system_id[1], 0xBEEF);

  // After deleting system 1, a new system takes word 1, which no one uses,
  // not word 2 of the system that is left.
  SYSTEM_INDEX = 1;
  Run(TRUNK_SYSTEMS, "F5 F2 F2 Tab \"  77\" F10");
  ASSERT_EQ(ADBARRAY.system_v.no_trunk, 2);
  EXPECT_EQ(Sys(1).sys_blk.sys_id_ind, 2);
  EXPECT_EQ(Sys(2).sys_blk.sys_id_ind, 1);
  EXPECT_EQ(ADBARRAY.trunk_id.system_id[1], 0xBEEF);
  EXPECT_EQ(ADBARRAY.trunk_id.system_id[0], 0x77);

  // An index past the table shows "??" and writes nothing anywhere.
  Sys(1).sys_blk.sys_id_ind = 13;
  SYSTEM_INDEX = 1;
  UINT16 before[12];
  std::memcpy(before, ADBARRAY.trunk_id.system_id, sizeof before);
  Run(TRUNK_SYSTEMS, TABS(TO_ID, "\"5\" Enter F10").c_str());
  EXPECT_EQ(At(4, 5, 32), "System ID.....................??");
  EXPECT_EQ(std::memcmp(before, ADBARRAY.trunk_id.system_id, sizeof before), 0);
}

TEST_F(TrunkSystems, ConnectToneAndSiteIdTypedAndStepped) {
  Systems(M800, 1);
  const int beeps = HEADLESS_BEEPS();
  Run(TRUNK_SYSTEMS, TABS(TO_TONE, "\"8\" Enter F10").c_str());
  EXPECT_EQ(HEADLESS_BEEPS(), beeps + 1);
  EXPECT_EQ(Sys(1).sys_blk.Byte11 & SYS_CT_CODE, 0);
  Run(TRUNK_SYSTEMS, TABS(TO_TONE, "\"7\" Enter Up F10").c_str());
  EXPECT_EQ(At(4, 8, 34), "Connect Tone .........#0-105.88 Hz");
  Run(TRUNK_SYSTEMS, TABS(TO_TONE, "Tab Down F10").c_str());  // on the frequency
  EXPECT_EQ(At(4, 8, 34), "Connect Tone .........#7-138.46 Hz");
  EXPECT_EQ(Sys(1).sys_blk.Byte11 & SYS_CT_CODE, 7);

  // Local ASEL shows the site; 64 beeps, Down from 0 gives 63.
  Run(TRUNK_SYSTEMS, TABS(TO_COVERAGE, "Down Tab \"64\" Down F10").c_str());
  EXPECT_EQ(At(6, 10, 32), "Site ID.......................63");
  EXPECT_EQ(Sys(1).sys_blk.Byte2, (ASEL_LOCAL << 6) | 63);
}

TEST_F(TrunkSystems, CoverageCutsThe800MhzControlChannelsAndRoamingFixesIt) {
  Systems(M800, 1);
  Channels(1, {802, 806, 810, 814, 818, 822});
  Run(TRUNK_SYSTEMS, TABS(TO_COVERAGE, "Down F10").c_str());  // WAC to Local
  EXPECT_EQ(Channels(1), (std::vector<int>{802, 806, 810, 814}));

  // With auto site registration support: WAC ASEL without registration
  // keeps 8 of 10; Local hides it and clears it.
  ADBARRAY.radio_feature.Byte4 |= FEATURE_AUTO_SITE_REG_SUP;
  Sys(1).sys_blk.Byte2 = ASEL_LOCAL << 6;
  Channels(1, {802, 806, 810, 814, 818, 822, 826, 830, 834, 838});
  Run(TRUNK_SYSTEMS, TABS(TO_COVERAGE, "Up F10").c_str());  // Local to WAC
  EXPECT_EQ(Channels(1).size(), 8u);
  EXPECT_EQ(At(4, 13, 34), "Auto Site Registration....Disabled") << LAST_WAIT().Text();

  // A roaming system: WAC ASEL and Auto, shown only; no site; registered.
  Sys(1).sys_blk.Byte11 |= SYS_ROAM;
  Sys(1).sys_blk.Byte2 = ASEL_LOCAL << 6 | 5;
  Run(TRUNK_SYSTEMS, TABS(TO_COVERAGE, "Up F10").c_str());
  EXPECT_EQ(At(4, 9, 34), "Coverage Type.............WAC ASEL");
  EXPECT_EQ(At(4, 12, 34), "Affiliation Type..............Auto");
  EXPECT_EQ(At(4, 13, 34), "Auto Site Registration.....Enabled");
  EXPECT_EQ(At(6, 10, 32), std::string(32, ' '));
  EXPECT_EQ(Sys(1).sys_blk.Byte2 >> 6, ASEL_WAC);
  EXPECT_NE(Sys(1).sys_blk.Byte4 & SYS_AUTO_SITE_REG, 0);
}

TEST_F(TrunkSystems, DeletingRenumbersThePersonalitiesSystems) {
  Systems(M800, 3);
  Personalities_On({1, 2, 3, 0});
  SYSTEM_INDEX = 1;
  Run(TRUNK_SYSTEMS, "F5 F10 F10");  // F10 on the warning cancels
  EXPECT_EQ(ADBARRAY.system_v.no_trunk, 3);
  Run(TRUNK_SYSTEMS, "F5 F2 F10");
  EXPECT_EQ(ADBARRAY.system_v.no_trunk, 2);
  const int systems[4] = {0, 1, 2, 0};
  for (int j = 0; j < 4; ++j) EXPECT_EQ(ADBARRAY.trunk_pers[j].pers_blk.trunk_sys, systems[j]) << j;
  // The last one stays.
  Run(TRUNK_SYSTEMS, "F5 F2 F5 F2 F10");
  EXPECT_EQ(ADBARRAY.system_v.no_trunk, 1);
  EXPECT_EQ(LAST_WAIT().Status(), "Additional Deletes Not Allowed.|");
}

TEST_F(TrunkSystems, OptionsScreenSwitchesAndSteps) {
  Systems(VHF_KEYPAD, 2);
  SYSTEM_INDEX = 1;
  // Tx power Low, Rx inversion off, next system, DTMF Down from 1 gives 4.
  Run(TRUNK_SYSTEMS, "F9 Tab Up Tab Up F4 Tab Tab Tab Tab Down F10 F10");
  EXPECT_EQ(Sys(1).sys_blk.Byte13 & (SYS_TX_PWR | SYS_RX_INV), 0);
  EXPECT_EQ(Sys(2).sys_blk.Byte11 & SYS_DTMF_SEL, SYS_DTMF_SEL);
  EXPECT_EQ(SYSTEM_INDEX, 2);  // back on the system screen, shown again
  EXPECT_TRUE(LAST_WAIT().Shows("TRUNKING SYSTEM"));
  EXPECT_EQ(Sys(1).sys_blk.Byte13 & SYS_ISW_RETRY, DEFAULT_TRUNK_SYSBLK.Byte13 & SYS_ISW_RETRY);  // hidden, kept

  // 800 MHz: high power always, the channel plan shown.
  Systems(M800, 1);
  Sys(1).sys_blk.Byte13 &= static_cast<UINT8>(~SYS_TX_PWR);
  Run(TRUNK_SYSTEMS, "F9 F10 F10", [] { return HEADLESS_SHOWS("TRUNKING SYSTEM OPTIONS"); });
  EXPECT_NE(Sys(1).sys_blk.Byte13 & SYS_TX_PWR, 0);
  EXPECT_TRUE(LAST_WAIT().Shows("International"));
}

TEST_F(TrunkSystems, TheChannelPlanMovesThe800MhzChannelsOntoItsRaster) {
  struct row {
    UINT8 plan;  // chan_assign and splinter bits before
    int tabs;
    std::initializer_list<int> before, after;
  };
  const row rows[] = {
      // Domestic: splinter lowers the channels below 3200, and back.
      {0, TO_SPLINTER, {802, 3300}, {800, 3300}},
      {SYS_SPLINTER, TO_SPLINTER, {800, 3300}, {802, 3300}},
      // International: all of them.
      {SYS_CHAN_ASSIGN, TO_SPLINTER, {802, 3302}, {800, 3300}},
      // To International without splinter: multiples of 4 above 3200 up by 2.
      {0, TO_CHAN_ASSIGN, {3200, 3202, 3836, 1000}, {3202, 3202, 3838, 1000}},
      // With splinter: the others up by 2, but 3838 down to 3836.
      {SYS_SPLINTER, TO_CHAN_ASSIGN, {3202, 3204, 3838}, {3204, 3204, 3836}},
      // Back to Domestic: nothing moves.
      {SYS_CHAN_ASSIGN, TO_CHAN_ASSIGN, {3202, 3838}, {3202, 3838}},
  };
  for (const row &r : rows) {
    Systems(M800, 1);
    Sys(1).sys_blk.Byte13 = static_cast<UINT8>((Sys(1).sys_blk.Byte13 & ~(SYS_CHAN_ASSIGN | SYS_SPLINTER)) | r.plan);
    Channels(1, r.before);
    Personalities_On({1});
    trunk_pers_grp &p = ADBARRAY.trunk_pers[0];
    p.talkgrp_blk.Byte2 = 3 << 6;  // WAC ASEL failsoft: its channels follow
    UINT16 failsoft[1] = {static_cast<UINT16>(0x8000 | *r.before.begin())};
    p.fschan_blk.fs_chan = failsoft;
    p.fschan_blk.no_failsoft = 1;
    Run(TRUNK_SYSTEMS, ("F9 " + TABS(r.tabs, "Up F10 F10")).c_str());
    p.fschan_blk.fs_chan = nullptr;
    p.fschan_blk.no_failsoft = 0;
    const std::string key = std::to_string(r.plan) + "/" + std::to_string(r.tabs);
    EXPECT_EQ(Channels(1), std::vector<int>(r.after)) << key;
    EXPECT_EQ(failsoft[0], 0x8000 | *r.after.begin()) << key;
  }
}

}  // namespace
