// CONTROL CHANNELS of an 800 MHz system on the headless console: the raster
// typed and stepped, the coverage limit, pages, deletes and the sorting of
// roaming systems' channels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codeplug/identity.h"
#include "editor_fixture.h"
#include "editors/editors.h"
#include "editors/trunk.h"
#include "platform/headless.h"

namespace {

class ControlChannels : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Load(M800);
    ASSERT_EQ(ADBARRAY.radio_hw.vris_freq_base, 32040);  // the shipped 800 MHz model's own base, 801.0 MHz
    ASSERT_EQ(ADD_TRUNK_SYS(), 0);            // the template is International
    SYSTEM_INDEX = 1;
    Sys().Byte13 &= static_cast<UINT8>(~(SYS_CHAN_ASSIGN | SYS_SPLINTER));  // Domestic, no splinter
  }
  trunk_sys_block &Sys() { return ADBARRAY.trunk_sys[0].sys_blk; }
  std::vector<int> Channels() const {
    const ctrl_chan_blk &c = ADBARRAY.trunk_sys[0].cchan_blk;
    return std::vector<int>(c.ctrl_chan_list, c.ctrl_chan_list + c.no_ctrl_chan);
  }
  void Set(std::initializer_list<int> channels) {
    ctrl_chan_blk &c = ADBARRAY.trunk_sys[0].cchan_blk;
    SET_LIST(c.ctrl_chan_list, c.no_ctrl_chan, channels);
  }
};

TEST_F(ControlChannels, TypedFrequenciesAreTakenOnTheRasterOnly) {
  struct row {
    const char *typed;
    int stored;  // the channel after; 2642 unchanged
  };
  const row rows[] = {
      {"851.0125 ", 802},  {"851.0000 ", 2642}, {"866.0125 ", 3202},
      {"866.0250 ", 3204}, {"866.03125", 2642}, {"840.0000 ", 2642},
  };
  for (const row &r : rows) {
    Set({2642});
    Run(CONTROL_CHANNEL_800, (std::string("Tab \"") + r.typed + "\" Enter F10").c_str());
    EXPECT_EQ(Channels(), std::vector<int>{r.stored}) << r.typed;
  }
  Run(CONTROL_CHANNEL_800, "Tab \"871.0000 \" Enter F10");  // above the band
  EXPECT_EQ(LAST_WAIT().Status(), "Valid Range is 851.01250-869.98750MHz.|");
}

TEST_F(ControlChannels, StepsWrapAtTheEndsOfTheRaster) {
  struct row {
    UINT8 plan;
    int from;
    const char *key;
    int to;
  };
  const row rows[] = {
      {0, 3838, "Up", 802},
      {0, 802, "Down", 3838},
      {0, 3200, "Up", 3202},
      {SYS_SPLINTER, 3838, "Up", 800},
      {SYS_SPLINTER, 3200, "Down", 3196},
      // International with splinter: the multiples of 4, never 3840 or 3838.
      {SYS_CHAN_ASSIGN | SYS_SPLINTER, 3836, "Up", 800},
      {SYS_CHAN_ASSIGN | SYS_SPLINTER, 800, "Down", 3836},
      {SYS_CHAN_ASSIGN, 802, "Down", 3838},
  };
  for (const row &r : rows) {
    Sys().Byte13 = static_cast<UINT8>((Sys().Byte13 & ~(SYS_CHAN_ASSIGN | SYS_SPLINTER)) | r.plan);
    Set({r.from});
    Run(CONTROL_CHANNEL_800, (std::string("Tab ") + r.key + " F10").c_str());
    EXPECT_EQ(Channels(), std::vector<int>{r.to}) << r.from << " " << r.key << " plan " << int(r.plan);
  }
}

TEST_F(ControlChannels, AddingUpToTheCoverageLimitPagesAndDeleting) {
  // Local ASEL: four at most, on one page, which has its page line.
  ADBARRAY.trunk_sys[0].sys_blk.Byte2 = ASEL_LOCAL << 6;
  Run(CONTROL_CHANNEL_800, "F2 F2 F2 F2 F10");
  EXPECT_EQ(Channels(), (std::vector<int>{2642, 802, 802, 802}));
  EXPECT_EQ(LAST_WAIT().Status(), "Additional Inserts Not Allowed.|");
  EXPECT_TRUE(LAST_WAIT().Shows("Page  1 of  1")) << LAST_WAIT().Text();

  // WAC ASEL, roaming: 32; ten make two pages, the new one current on the
  // last page.  On leaving a roaming system's channels are sorted.
  ADBARRAY.trunk_sys[0].sys_blk.Byte2 = ASEL_WAC << 6;
  Sys().Byte11 |= SYS_ROAM;
  Set({3000, 2000, 1000, 900, 950, 1100, 1200, 1300, 1400});
  Run(CONTROL_CHANNEL_800, "F2 F10");
  EXPECT_TRUE(LAST_WAIT().Shows("Page 2 of 2") || LAST_WAIT().Shows("Page  2 of  2")) << LAST_WAIT().Text();
  EXPECT_EQ(Channels(), (std::vector<int>{802, 900, 950, 1000, 1100, 1200, 1300, 1400, 2000, 3000}));

  // Delete asks first; F10 keeps; F2 removes the current row's channel.
  Run(CONTROL_CHANNEL_800, "Tab F5 F10 Tab F5 F2 F10");
  EXPECT_EQ(Channels().size(), 9u);
  EXPECT_EQ(Channels()[1], 950);
  Set({2642});
  Run(CONTROL_CHANNEL_800, "Tab F5 F2 F10");
  EXPECT_EQ(Channels(), std::vector<int>{2642});
  EXPECT_EQ(LAST_WAIT().Status(), "Additional Deletes Not Allowed.|");
}

TEST_F(ControlChannels, OpenedFromTheSystemScreen) {
  Run(TRUNK_SYSTEMS, "F6 F10 F10", [] { return HEADLESS_SHOWS("CONTROL CHANNELS"); });
  EXPECT_TRUE(LAST_WAIT().Shows(":SYS:CONTROL CHANNEL")) << LAST_WAIT().Text();
}

}  // namespace

namespace {

class OtherBandControlChannels : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Load(VHF_KEYPAD);  // base 146.0 MHz
    ASSERT_EQ(ADD_TRUNK_SYS(), 0);
    SYSTEM_INDEX = 1;
    // One split: transmit OSW 0 to 100 from 150.0 MHz, receive 380 to 480
    // from 155.0 MHz, 12.5 kHz apart in 6.25 kHz steps.
    ob_chan_assign &o = ADBARRAY.trunk_sys[0].ob_chan;
    o.no_assign = 1;
    o.assign[0] = {0x3400, 640, 840, 0x357C, 1440, 1640};
  }
  ctrl_chan &Pair(int i) { return ADBARRAY.trunk_sys[0].cc_blk.ctrl_chan_list[i]; }
};

TEST_F(OtherBandControlChannels, PairsTypedAndSteppedThroughTheSplits) {
  Run(CONTROL_CHANNEL, "F10");
  EXPECT_EQ(At(40, 5, 24), "150.00000      155.00000") << LAST_WAIT().Text();
  Run(CONTROL_CHANNEL, "Tab \"150.0125 \" Tab Down F10");
  EXPECT_EQ(Pair(0).ctrl_tx, 1);
  EXPECT_EQ(Pair(0).ctrl_rx, 480);  // Down from the first receive OSW wraps to the last
  Pair(0).ctrl_tx = 100;
  Run(CONTROL_CHANNEL, "Tab Up Tab \"155.50000\" Enter F10");
  EXPECT_EQ(Pair(0).ctrl_tx, 0);
  EXPECT_EQ(Pair(0).ctrl_rx, 420);
  // Coverage WAC ASEL: eight pairs, the new ones {0, 508}.
  Run(CONTROL_CHANNEL, "F2 F2 F2 F2 F2 F2 F2 F2 F10");
  EXPECT_EQ(ADBARRAY.trunk_sys[0].cc_blk.no_ctrl_chan, 8);
  EXPECT_EQ(Pair(7).ctrl_rx, 508);
  EXPECT_EQ(LAST_WAIT().Status(), "Additional Inserts Not Allowed.|");
}

}  // namespace

namespace {

class ChannelAssignment : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Load(VHF_KEYPAD);  // 146 to 174 MHz, base 146.0
    ASSERT_EQ(ADD_TRUNK_SYS(), 0);
    SYSTEM_INDEX = 1;
    // Split 0: transmit OSW 0-100 from 150.0, receive 380-480 from 155.0;
    // split 1: transmit 101-201 from 152.0, receive blank; split 2 blank.
    ob_chan_assign &o = ADBARRAY.trunk_sys[0].ob_chan;
    o.assign[0] = {0x3400, 640, 840, 0x357C, 1440, 1640};
    o.assign[1] = {0x3465, 960, 1160, 0x37FF, 0, 0};
    o.assign[2] = {0x35FF, 0, 0, 0x37FF, 0, 0};
  }
  ob_assign &Split(int k) { return ADBARRAY.trunk_sys[0].ob_chan.assign[k]; }
};

// Tabs from the system number: split 0's receive status, spacing, start,
// end, its transmit status, spacing, start, end, then split 1's.
constexpr int RX_START = 3, RX_END = 4, TX_STATUS = 5, TX_SPACING = 6, RX1_STATUS = 9;

TEST_F(ChannelAssignment, SpacingsTypedGiveTheirCodesAndSteps) {
  struct row {
    const char *typed;
    int code, step;  // of split 0's transmit word after
  };
  const row rows[] = {{"12.5 ", 3, 1}, {"25   ", 7, 1}, {"10   ", 2, 0}, {"11   ", 3, 1}};
  for (const row &r : rows) {
    Split(0).Word3 = 0x3400;
    Run(CHAN_ASSIGNMENT, TABS(TX_SPACING, std::string("\"") + r.typed + "\" Enter F10").c_str());
    EXPECT_EQ(Split(0).Word3 >> 12, r.code) << r.typed;
    EXPECT_EQ(Split(0).Word3 >> 10 & 3, r.step) << r.typed;
    EXPECT_EQ(Split(0).Word3 & 0x1FF, 0);
  }
}

TEST_F(ChannelAssignment, StartsAndEndsKeptInOrderWithTheirTexts) {
  struct row {
    const char *keys;
    const char *status;
  };
  const row rows[] = {
      // 155.00937 rounds down to 155.00625 (3120 Hz is under half a step).
      {"\"155.00937\" Enter", "|"},
      {"\"175.00000\" Enter", "Frequency Exceeding Radio Band.|Limit. Please Correct Entry."},
  };
  for (const row &r : rows) {
    Run(CHAN_ASSIGNMENT, TABS(RX_START, std::string(r.keys) + " F10").c_str());
    EXPECT_EQ(LAST_WAIT().Status(), r.status) << r.keys;
  }
  EXPECT_EQ(Split(0).ob_rx_start, 1441);  // 155.00625
  EXPECT_EQ(At(20, 11, 9), "155.00625") << LAST_WAIT().Text();

  // Down at the bottom of the band on split 0, and an end down onto its start.
  Split(0).ob_rx_start = 0;
  Run(CHAN_ASSIGNMENT, TABS(RX_START, "Down F10").c_str());
  EXPECT_EQ(LAST_WAIT().Status(), "Adjustment At MINIMUM Value.|");
  Split(0).ob_rx_start = Split(0).ob_rx_end = 1440;
  Run(CHAN_ASSIGNMENT, TABS(RX_END, "Down F10").c_str());
  EXPECT_EQ(LAST_WAIT().Status(), "End frequency cannot lower than|Start frequency. Please Correct Entry.");
}

TEST_F(ChannelAssignment, StatusSwitchesKeepTheSplitsConsecutive) {
  Run(CHAN_ASSIGNMENT, TABS(TX_STATUS, "Down F10").c_str());
  EXPECT_EQ(LAST_WAIT().Status(), "No Next Value.|");
  EXPECT_EQ(Split(0).Word3 & 0x1FF, 0);

  // Split 0's receive side ends at OSW 759: nothing left for split 1.
  Split(0).ob_rx_end = static_cast<UINT16>(1440 + 379 * 2);
  Run(CHAN_ASSIGNMENT, TABS(RX1_STATUS, "Up F10").c_str());
  EXPECT_EQ(LAST_WAIT().Status(), "Previous splits have consumed all|valid channels.");
  EXPECT_EQ(Split(1).Word9 & 0x3FF, 1023);

  // Room again: split 1's receive side follows split 0 (first OSW 481).
  Split(0).ob_rx_end = 1640;
  Run(CHAN_ASSIGNMENT, TABS(RX1_STATUS, "Up F10").c_str());
  EXPECT_EQ(Split(1).Word9 & 0x3FF, 481);
}

// The other-band screen's single page too.
TEST_F(EditorTest, AnOtherBandSystemsOnePageOfControlChannelsHasItsPageLine) {
  Load(VHF_KEYPAD);
  ASSERT_EQ(ADD_TRUNK_SYS(), 0);
  SYSTEM_INDEX = 1;
  Run(CONTROL_CHANNEL, "F10");
  EXPECT_TRUE(LAST_WAIT().Shows("Page  1 of  1")) << LAST_WAIT().Text();
}

}  // namespace
