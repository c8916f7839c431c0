// Value rules the trunking, phone, call list and option screens share with
// the text form: counts of units, phone numbers, and OSW numbers through a
// system's channel assignment.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/blocks.h"
#include "codeplug/identity.h"
#include "codeplug/rules.h"

namespace {

TEST(ValueRules, CountsOfUnitsAreInTheirRangeAndWhole) {
  struct row {
    long value;
    int unit;
    long low, high;
    int code;
  };
  const row rows[] = {
      {15, 5, 5, 640, RULE_OK},          {12, 5, 5, 640, RULE_OFF_RASTER},  {700, 5, 5, 640, RULE_OUT_OF_RANGE},
      {0, 5, 5, 640, RULE_OUT_OF_RANGE}, {50, 25, 25, 6375, RULE_OK},       {30, 25, 25, 6375, RULE_OFF_RASTER},
      {0, 25, 0, 6375, RULE_OK},         {60, 5, 5, 60, RULE_OK},           {65, 5, 5, 60, RULE_OUT_OF_RANGE},
  };
  for (const row &r : rows) EXPECT_EQ(RULE_UNITS(r.value, r.unit, r.low, r.high), r.code) << r.value << "/" << r.unit;
}

TEST(ValueRules, PhoneNumbersAreDigitsWithTheEmptyPositionsAtTheEnd) {
  struct row {
    const char *digits;
    int code;
  };
  const row rows[] = {
      {"9P5551234*#-----", RULE_OK},
      {"----------------", RULE_OK},
      {"9555-1234-------", RULE_DIGIT_AFTER_GAP},
      {"9555x-----------", RULE_NOT_A_DIGIT},
      {"9555?-----------", RULE_NOT_A_DIGIT},  // a code the list cannot show
      {"-x--------------", RULE_NOT_A_DIGIT},  // the first position that fails decides
  };
  for (const row &r : rows) EXPECT_EQ(RULE_PHONE_NUMBER(r.digits, PHONE_DIGITS), r.code) << r.digits;
  UINT8 bytes[8];
  std::memset(bytes, 0xFF, sizeof bytes);
  for (int k = 0; k < 3; ++k) PUT_DIGIT_CODE(bytes, k, PHONE_DIGIT_CODE("9P#"[k]));
  char text[PHONE_DIGITS + 1];
  DIGITS_TEXT(bytes, PHONE_DIGITS, PHONE_SYMBOLS, text);
  EXPECT_STREQ(text, "9P#-------------");
  EXPECT_EQ(bytes[0], 0x9C);
}

class ChannelAssignment : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_max = MAX_FREQ;
    MAX_FREQ = 174.0;
    ADBARRAY.radio_hw.vris_freq_base = 5840;  // 146.0 MHz
    system = trunk_sys_grp{};
    // One split: transmit OSW 0 from 148.8 to 150.3 MHz, receive 380 from
    // 160.0 to 161.5 MHz, 12.5 kHz apart on a 6.25 kHz step.
    split = {0x3400, 448, 688, 0x357C, 2240, 2480};
    system.ob_chan.no_assign = 1;
    system.ob_chan.assign = &split;
  }
  void TearDown() override {
    MAX_FREQ = saved_max;
    ADBARRAY.radio_hw.vris_freq_base = 0;
  }
  double saved_max;
  ob_assign split;
  trunk_sys_grp system;
};

TEST_F(ChannelAssignment, OswNumbersAreTheirSplitsFrequencies) {
  chan_assign_elem splits[MAX_ASSIGN];
  BUILD_CHAN_ASSIGN(system, splits);
  EXPECT_TRUE(splits[0].tx.enabled);
  EXPECT_EQ(splits[0].tx.last, 120);
  EXPECT_FALSE(splits[1].tx.enabled);
  EXPECT_NEAR(OSW_FREQ(splits, 8), 148.9, 1e-9);
  EXPECT_NEAR(OSW_FREQ(splits, 388), 160.1, 1e-9);
  struct row {
    double mhz;
    bool tx;
    int osw;
  };
  const row rows[] = {
      {148.906, true, 8},    // the nearest channel
      {140.0, true, 0},      // below every split: the first split's start
      {200.0, true, 120},    // past the split: its last
      {1e15, true, 120},     // however far
      {160.1, false, 388},
  };
  for (const row &r : rows) EXPECT_EQ(OSW_TYPED(splits, r.mhz, r.tx), r.osw) << r.mhz;
  EXPECT_EQ(OSW_NEXT(splits, 120, true, true), 0);
  EXPECT_EQ(OSW_NEXT(splits, 380, false, false), 500);
}

// A change to a split as the channel assignment screen makes it: checked,
// then carried to the later splits of its side.
TEST_F(ChannelAssignment, ChangesToASplitAreCheckedAndCarriedToTheLaterSplits) {
  const double saved_min = MIN_FREQ;
  MIN_FREQ = 146.0;
  // Split 1 transmits from OSW 121, 150.5 to 152.0 MHz; its receive side blank.
  ob_assign two[2] = {split, {0x3479, 720, 960, 0x37FF, 0, 0}};
  system.ob_chan.no_assign = 2;
  system.ob_chan.assign = two;
  EXPECT_DOUBLE_EQ(ROUND_TO_GRID(150.00937, 0.00625), 150.00625);
  EXPECT_DOUBLE_EQ(ROUND_TO_GRID(150.009375, 0.00625), 150.00625);  // a tie goes down
  EXPECT_EQ(SPACING_CODE(0.025), 7);
  EXPECT_EQ(SPACING_CODE(0.011), -1);
  struct row {
    int (*change)(chan_assign_elem *, int, bool, double);
    int split;
    double value;
    int code;
  };
  const row rows[] = {
      {SPLIT_START_TYPED, 0, 175.0, RULE_OUT_OF_BAND},
      {SPLIT_START_TYPED, 1, 150.3, RULE_START_TOO_LOW},  // under split 0's end and spacing
      {SPLIT_START_TYPED, 0, 152.0, RULE_START_TOO_HIGH},  // more than a spacing past its end
      {SPLIT_END_TYPED, 0, 148.0, RULE_END_BELOW_START},
      {SPLIT_END_TYPED, 0, 160.0, RULE_PAST_LAST_OSW},
      {SPLIT_SPACING_TYPED, 0, 11.0, RULE_NOT_A_SPACING},
  };
  chan_assign_elem w[MAX_ASSIGN];
  for (const row &r : rows) {
    BUILD_CHAN_ASSIGN(system, w);
    EXPECT_EQ(r.change(w, r.split, true, r.value), r.code) << r.value;
  }
  BUILD_CHAN_ASSIGN(system, w);
  EXPECT_EQ(SPLIT_SWITCH(w, 0, true), RULE_FIRST_SPLIT);
  EXPECT_EQ(SPLIT_SWITCH(w, 2, false), RULE_PREVIOUS_BLANK);
  // Split 0's end up to 151.0: split 1 starts a spacing above it, at the
  // OSW number after split 0's last, and keeps its own last.
  ASSERT_EQ(SPLIT_END_TYPED(w, 0, true, 151.0), RULE_OK);
  EXPECT_EQ(w[0].tx.last, 176);
  EXPECT_EQ(w[1].tx.first, 177);
  EXPECT_EQ(w[1].tx.last, 241);
  EXPECT_NEAR(w[1].tx.start, 151.0125, 1e-9);
  EXPECT_NEAR(w[1].tx.end, 151.8125, 1e-9);
  STORE_CHAN_ASSIGN(w, two, 2);
  EXPECT_EQ(two[1].Word3 & 0x1FF, 177);
  EXPECT_EQ(two[1].Word9 & 0x3FF, 1023);  // blank
  MIN_FREQ = saved_min;
}

TEST_F(ChannelAssignment, ASystemWithoutSplitsHasNoFrequencies) {
  system.ob_chan.no_assign = 0;
  chan_assign_elem splits[MAX_ASSIGN];
  BUILD_CHAN_ASSIGN(system, splits);
  EXPECT_EQ(OSW_FREQ(splits, 8), 0);
  EXPECT_EQ(OSW_TYPED(splits, 150.0, true), 0);  // no spacing to divide by
  EXPECT_EQ(OSW_TYPED(splits, 160.0, false), 0);
}

}  // namespace

namespace {

TEST(ValueRules, FailsoftTypesAreThoseTheSystemsCoverageOffers) {
  trunk_sys_grp systems[1]{};
  ADBARRAY.trunk_sys = systems;
  ADBARRAY.system_v.no_trunk = 1;
  trunk_pers_grp p{};
  p.pers_blk.trunk_sys = 1;
  struct row {
    UINT8 coverage, roaming;  // floating Byte2 asel_sel, Byte11 roam_sys_ind
    bool allowed[4];          // None, A/G, TG, WAC ASEL
  };
  const row rows[] = {
      {ASEL_LOCAL << 6, 0, {true, true, true, false}},
      {ASEL_WAC << 6, 0, {true, false, false, true}},
      {ASEL_WAC << 6, SYS_ROAM, {true, true, true, false}},  // a roaming system's coverage is shown as WAC ASEL
  };
  for (const row &r : rows) {
    systems[0].sys_blk.Byte2 = r.coverage;
    systems[0].sys_blk.Byte11 = r.roaming;
    for (int type = 0; type < 4; ++type)
      EXPECT_EQ(RULE_FAILSOFT_TYPE(p, type) == RULE_OK, r.allowed[type]) << int(r.coverage) << " " << type;
  }
  p.pers_blk.trunk_sys = 2;  // no such system: as a local one
  EXPECT_EQ(RULE_FAILSOFT_TYPE(p, 1), RULE_OK);
  EXPECT_NE(RULE_FAILSOFT_TYPE(p, 3), RULE_OK);
  ADBARRAY.trunk_sys = nullptr;
  ADBARRAY.system_v.no_trunk = 0;
}

}  // namespace
