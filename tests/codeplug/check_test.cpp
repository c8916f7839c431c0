// The shipped data against its own radios, the value rules, and the check
// before programming on codeplugs broken one way at a time.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "codeplug/check.h"
#include "codeplug/identity.h"
#include "codeplug/rules.h"
#include "fixture.h"

namespace {

class CheckTest : public Codeplug {
 protected:
  // A codeplug of the model made by `make`, packed and read back as the
  // program reads it (the model's band in MIN_FREQ and MAX_FREQ).
  void Load(const new_model_record &m, int (*make)(const new_model_record &, const char *, int, prom_array_type)) {
    ASSERT_EQ(make(m, "415T000001", FACTORY_DEFAULT_SIZE, image), 0) << m.model;
    ASSERT_EQ(UNPACK_CODE(image), 0) << m.model;
  }
  void Load(const char *model, int (*make)(const new_model_record &, const char *, int, prom_array_type)) {
    Load(MODEL_RECORD(model), make);
  }
  static std::string Problems() {
    std::string all;
    char line[200];
    for (int i = 0; i < CHECK_RESULT.count && i < CHECK_MAX; ++i) {
      CHECK_LINE(i, line, sizeof line);
      all += std::string("\n  ") + line;
    }
    return all;
  }
};

// The alignment screens' ranges of the softpots the codeplug holds.
struct softpot_range {
  const char *name;
  const UINT8 *bytes;
  int count, high;
};

TEST_F(CheckTest, EveryModelsFactoryAndSampleCodeplugAlignsInBandAndIsClean) {
  new_model_record m;
  int models = 0;
  for (int k = 0; MDF_READ_RECORD(k, m) == 1; ++k, ++models) {
    for (auto make : {FACTORY_IMAGE, FACTORY_SAMPLE_IMAGE}) {
      Load(m, make);
      const radio_hw_config &hw = ADBARRAY.radio_hw;
      const double base = hw.vris_freq_base * 0.025;
      for (int i = 0; i < 7; ++i) {
        const double f = base + hw.freq_point[i] * 0.005;  // as the alignment screens compute it
        EXPECT_GE(f, m.min_freq - 1e-7) << m.model << " point " << i;
        EXPECT_LE(f, m.max_freq + 1e-7) << m.model << " point " << i;
      }
      // The points span the band: the first within 5 kHz of its bottom, the last of its top.
      EXPECT_LT(base + hw.freq_point[0] * 0.005 - m.min_freq, 0.005) << m.model;
      EXPECT_LT(m.max_freq - (base + hw.freq_point[6] * 0.005), 0.005) << m.model;
      const softpot_range ranges[] = {
          {"vco_atten (deviation limit)", hw.vco_atten, 7, 255}, {"mod_atten (balance)", hw.mod_atten, 7, 63},
          {"rf_power_1 (power, low)", hw.rf_power_1, 7, 127},    {"rf_power_2 (power, high)", hw.rf_power_2, 7, 127},
          {"squelch_atten", hw.squelch_atten, 7, 63},             {"pendulum_warp (ref osc)", &hw.pendulum_warp, 1, 255},
          {"rated_volumn (rated audio)", &hw.rated_volumn, 1, 255}, {"dtmf_enc_dev", &hw.dtmf_enc_dev, 1, 31},
          {"hs_enc_dev (high speed)", &hw.hs_enc_dev, 1, 31},
      };
      for (const softpot_range &r : ranges) {
        for (int i = 0; i < r.count; ++i) {
          // Inside the range, and not at an end: a first Up or Down moves it.
          EXPECT_GT(r.bytes[i], 0) << m.model << " " << r.name;
          EXPECT_LT(r.bytes[i], r.high) << m.model << " " << r.name;
        }
      }
      EXPECT_EQ(CHECK_CODEPLUG(), 0) << m.model << (make == FACTORY_IMAGE ? " factory" : " sample") << Problems();
    }
  }
  EXPECT_GE(models, 11);
}

TEST_F(CheckTest, EightHundredMegahertzChannelsComeOutAsTheExamplesSay) {
  Load(M800_MODEL, FACTORY_IMAGE);
  EXPECT_DOUBLE_EQ(BASE_MHZ(), 801.0);
  trunk_sys_block b = DEFAULT_TRUNK_SYSBLK;  // no splinter, 6.25 kHz, repeater offset 7200
  b.Byte13 = static_cast<UINT8>(b.Byte13 & ~SYS_CHAN_ASSIGN);  // Domestic
  const struct {
    double typed;
    int code, channel;
  } cases[] = {
      {851.0125, RULE_OK, 802},         {851.0000, RULE_OUT_OF_BAND, -1}, {866.0125, RULE_OK, 3202},
      {866.0250, RULE_OK, 3204},        {851.0250, RULE_OFF_RASTER, -1},  {869.9875, RULE_OK, 3838},
      {870.0000, RULE_OUT_OF_BAND, -1},
  };
  for (const auto &c : cases) {
    int channel = -1;
    EXPECT_EQ(RULE_CHAN_800_TYPED(b, c.typed, &channel), c.code) << c.typed;
    EXPECT_EQ(channel, c.channel) << c.typed;
  }
  char shown[16];
  std::snprintf(shown, sizeof shown, "%8.5f", CHAN_800_FREQ(b, 802));
  EXPECT_STREQ(shown, "851.01250");
  // With splinter 851.0000 is channel 800, the band's lowest.
  b.Byte13 = static_cast<UINT8>(b.Byte13 | SYS_SPLINTER);
  int channel = -1;
  EXPECT_EQ(RULE_CHAN_800_TYPED(b, 851.0, &channel), RULE_OK);
  EXPECT_EQ(channel, 800);
}

TEST_F(CheckTest, NewRecordsStartInsideTheBand) {
  new_model_record m;
  for (int k = 0; MDF_READ_RECORD(k, m) == 1; ++k) {
    Load(m, FACTORY_IMAGE);
    const conv_pers_block p = NEW_CONV_PERS();
    EXPECT_EQ(RULE_RX_FREQ(CONV_FREQ(p, false)), RULE_OK) << m.model << " " << CONV_FREQ(p, false);
    EXPECT_EQ(RULE_TX_FREQ(CONV_FREQ(p, true)), RULE_OK) << m.model << " " << CONV_FREQ(p, true);
    if ((m.flag & MDF_FLAG_OTHER_BAND) == 0) {
      // The 800 MHz template is in band as it is: 851.0125 in, 806.1125 out.
      EXPECT_NEAR(CONV_FREQ(p, false), 851.0125, 1e-6);
      EXPECT_NEAR(CONV_FREQ(p, true), 806.1125, 1e-6);
      continue;
    }
    // Outside the band the template starts on its lowest channel; inside
    // (the wide bands) it is kept.
    const double templated = CONV_FREQ(DEFAULT_CONV_PERSBLK, false);
    EXPECT_NEAR(CONV_FREQ(p, false), RULE_RX_FREQ(templated) == RULE_OK ? templated : m.min_freq, 1e-6) << m.model;
    ob_assign splits[MAX_ASSIGN];
    NEW_CHAN_ASSIGN(splits);
    double last_end = 0;
    for (const ob_assign &a : splits) {
      const double start = BASE_MHZ() + a.ob_tx_start * 0.00625, end = BASE_MHZ() + a.ob_tx_end * 0.00625;
      EXPECT_EQ(RULE_RX_FREQ(start), RULE_OK) << m.model;
      EXPECT_EQ(RULE_RX_FREQ(end), RULE_OK) << m.model;
      EXPECT_GT(start, last_end) << m.model;  // one after the other
      EXPECT_NEAR(end - start, (4678 - 4480) * 0.00625, 1e-6) << m.model;  // each its template length
      last_end = end;
      EXPECT_EQ(RULE_RX_FREQ(BASE_MHZ() + a.ob_rx_start * 0.00625), RULE_OK) << m.model;
      EXPECT_EQ(RULE_RX_FREQ(BASE_MHZ() + a.ob_rx_end * 0.00625), RULE_OK) << m.model;
    }
    if (splits[0].ob_tx_start != DEFAULT_CHAN_ASSIGN[0].ob_tx_start) {
      EXPECT_NEAR(BASE_MHZ() + splits[0].ob_tx_start * 0.00625, m.min_freq, 1e-6) << m.model;
    }
  }
}

TEST_F(CheckTest, RulesAnswerValidRoundedOrRefusedWithTheirReason) {
  Load(VHF_MODEL, FACTORY_IMAGE);  // 146-174 MHz, other band
  double rounded = 0;
  EXPECT_EQ(RULE_CONV_FREQ(159.4231, false, 0.00625, &rounded), RULE_OK);
  EXPECT_NEAR(rounded, 159.425, 1e-9);
  EXPECT_EQ(RULE_CONV_FREQ(174.004, false, 0.0125, &rounded), RULE_OUT_OF_BAND);  // in, but rounds out
  EXPECT_EQ(RULE_CONV_FREQ(815.0, true, 0.0125, &rounded), RULE_OUT_OF_TX_BAND);
  const struct {
    int answer, expected;
  } cases[] = {
      {RULE_TALKGROUP(0x001), RULE_OK},        {RULE_TALKGROUP(0x000), RULE_OUT_OF_RANGE},
      {RULE_TALKGROUP(0xFFF), RULE_OUT_OF_RANGE}, {RULE_TALKGROUP(0x1FC), RULE_RESERVED},
      {RULE_INDIVIDUAL_ID(8127), RULE_OK},     {RULE_INDIVIDUAL_ID(8128), RULE_RESERVED},
      {RULE_INDIVIDUAL_ID(0xFFFF), RULE_OUT_OF_RANGE}, {RULE_TONE_TENTHS(1000), RULE_OK},
      {RULE_TONE_TENTHS(1001), RULE_NOT_A_TONE}, {RULE_DCS(23), RULE_OK},
      {RULE_DCS(24), RULE_NOT_A_CODE},         {RULE_ADD(LIST_ZONES, 8), RULE_OK},
      {RULE_ADD(LIST_ZONES, 9), RULE_LIST_FULL}, {RULE_ADD(LIST_ZONE_CHANNELS, 8), RULE_LIST_FULL},  // keypad: 8
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].answer, cases[i].expected) << "case " << i;
  // 800 MHz radios may also transmit below their receive band.
  Load(M800_MODEL, FACTORY_IMAGE);
  EXPECT_EQ(RULE_TX_FREQ(815.0), RULE_OK);
  EXPECT_EQ(RULE_RX_FREQ(815.0), RULE_OUT_OF_BAND);
  EXPECT_EQ(RULE_TX_FREQ(830.0), RULE_OUT_OF_TX_BAND);
}

// One fault each on a clean sample: the check names its record and field.
TEST_F(CheckTest, BrokenCodeplugsAreNamedRecordFieldAndWhy) {
  auto chan_of = [](double mhz) { return static_cast<UINT16>(std::lround((mhz - BASE_MHZ()) / 0.00625)); };
  const struct {
    const char *model, *what;
    std::function<void()> fault;
    const char *record, *field;
    int code;
  } cases[] = {
      {VHF_MODEL, "a frequency out of band", [&] { ADBARRAY.conv_pers[0].rx_chan = chan_of(175.0); },
       "conv_pers[1]", "rx_chan", RULE_OUT_OF_BAND},
      {M800_MODEL, "a transmit frequency between the 800 MHz ranges", [&] { ADBARRAY.conv_pers[1].tx_chan = chan_of(830.0); },
       "conv_pers[2]", "tx_chan", RULE_OUT_OF_TX_BAND},
      {VHF_MODEL, "a tone not in the table",
       [&] {
         ADBARRAY.conv_pers[1].rx_dec[0] = 0x12;  // stored value 0x1234
         ADBARRAY.conv_pers[1].rx_dec[1] = 0x34;
       },
       "conv_pers[2]", "rx_dec", RULE_NOT_A_TONE},
      {VHF_MODEL, "a digital code not in the table", [&] { ADBARRAY.conv_pers[2].tx_enc[2] ^= 0x01; },
       "conv_pers[3]", "tx_enc", RULE_NOT_A_CODE},
      {VHF_MODEL, "a zone channel naming a missing personality", [&] { ADBARRAY.zone_chan.zone[0].talkgroup[2] = 0x19; },
       "zone[1]", "channel[3]", RULE_NO_SUCH_RECORD},
      {VHF_MODEL, "a talkgroup index past its list", [&] { ADBARRAY.zone_chan.zone[1].talkgroup[0] = 0x25; },
       "zone[2]", "channel[1]", RULE_NO_SUCH_RECORD},
      {VHF_MODEL, "a scan member naming a missing zone", [&] { ADBARRAY.scan_mem.scan_list[4] = 0x50; },
       "scan_mem", "scan_list[5]", RULE_NO_SUCH_RECORD},
      {VHF_MODEL, "a personality on a missing system", [&] { ADBARRAY.trunk_pers[0].pers_blk.trunk_sys = 3; },
       "trunk_pers[1]", "trunk_sys", RULE_NO_SUCH_RECORD},
      {VHF_MODEL, "a reserved talkgroup", [&] { ADBARRAY.trunk_pers[0].talkgrp_blk.tg_struct[1] = 0x1FD0; },
       "trunk_pers[1]", "talkgroup[2]", RULE_RESERVED},
      {M800_MODEL, "an 800 MHz control channel off the raster", [&] { ADBARRAY.trunk_sys[0].cchan_blk.ctrl_chan_list[1] = 803; },
       "trunk_sys[1]", "ctrl_chan[2]", RULE_OFF_RASTER},
      {VHF_MODEL, "an alignment point out of band", [&] { ADBARRAY.radio_hw.freq_point[4] = 6000; },
       "radio_hw", "freq_point[4]", RULE_OUT_OF_BAND},
      {VHF_MODEL, "a softpot out of its screen's range", [&] { ADBARRAY.radio_hw.dtmf_enc_dev = 0x80; },
       "radio_hw", "dtmf_enc_dev", RULE_OUT_OF_RANGE},
      {"Z415VH1C4N0AA001", "too many zones for the radio's memory",
       [&] {
         // Ten personalities, and zones of 16 channels (no keypad) until
         // the internal area is full.
         conv_pers_vect &v = ADBARRAY.conv_v;
         void *vector_c = v.conv_pers, *table = ADBARRAY.conv_pers;
         ASSERT_EQ(ADB_RESIZE(&vector_c, v.no_conv, MAX_CONV, 2), 1);
         ASSERT_EQ(ADB_RESIZE(&table, v.no_conv, MAX_CONV, sizeof(conv_pers_block)), 1);
         v.conv_pers = static_cast<UINT16 *>(vector_c);
         ADBARRAY.conv_pers = static_cast<conv_pers_block *>(table);
         for (int i = v.no_conv; i < MAX_CONV; ++i) ADBARRAY.conv_pers[i] = ADBARRAY.conv_pers[0];
         v.no_conv = MAX_CONV;
         zone_channel_block &zc = ADBARRAY.zone_chan;
         while (RULE_FITS() == RULE_OK && zc.no_zones < MAX_ZONES) {
           int failed;
           void *zones = zc.zone, *vector = ADBARRAY.zone_v.zone_vect;
           ASSERT_EQ(ADB_RESIZE(&zones, zc.no_zones, zc.no_zones + 1, sizeof(zone_channel)), 1);
           ASSERT_EQ(ADB_RESIZE(&vector, zc.no_zones, zc.no_zones + 1, 2), 1);
           zc.zone = static_cast<zone_channel *>(zones);
           ADBARRAY.zone_v.zone_vect = static_cast<UINT16 *>(vector);
           zc.zone[zc.no_zones] = {16, static_cast<UINT8 *>(ADB_ALLOC(16, 1, &failed))};
           std::memset(zc.zone[zc.no_zones].talkgroup, 0x10, 16);
           zc.no_zones = ADBARRAY.zone_v.no_zone = static_cast<UINT8>(zc.no_zones + 1);
         }
       },
       "codeplug", "size", RULE_TOO_LARGE},
  };
  for (const auto &c : cases) {
    Load(c.model, FACTORY_SAMPLE_IMAGE);
    ASSERT_EQ(CHECK_CODEPLUG(), 0) << c.what << Problems();
    c.fault();
    ASSERT_EQ(CHECK_CODEPLUG(), 1) << c.what << Problems();
    const check_problem &p = CHECK_RESULT.problem[0];
    EXPECT_STREQ(p.record, c.record) << c.what;
    EXPECT_STREQ(p.field, c.field) << c.what;
    EXPECT_EQ(p.code, c.code) << c.what << Problems();
  }
}

TEST_F(CheckTest, EveryProblemIsListedNotOnlyTheFirst) {
  Load(VHF_MODEL, FACTORY_SAMPLE_IMAGE);
  for (int i = 0; i < 5; ++i) ADBARRAY.conv_pers[i].rx_chan = static_cast<UINT16>(std::lround((180.0 - BASE_MHZ()) / 0.00625));
  ADBARRAY.zone_chan.zone[0].talkgroup[0] = 0x00;  // vector entry 0: none
  ASSERT_EQ(CHECK_CODEPLUG(), 6) << Problems();
  char line[200];
  CHECK_LINE(0, line, sizeof line);
  EXPECT_STREQ(line, "conv_pers[1]: rx_chan = 180.00000 MHz: outside 146.00000-174.00000 MHz");
  CHECK_LINE(5, line, sizeof line);
  EXPECT_STREQ(line, "zone[1]: channel[1] = 0x00: names no entry of the personality vector");
  // More than the list keeps: all counted, the first CHECK_MAX kept.
  for (int i = 0; i < 7; ++i) ADBARRAY.radio_hw.freq_point[i] = 9999;
  for (UINT8 *pot : {ADBARRAY.radio_hw.mod_atten, ADBARRAY.radio_hw.rf_power_1, ADBARRAY.radio_hw.rf_power_2,
                     ADBARRAY.radio_hw.squelch_atten})
    std::memset(pot, 0xFF, 7);
  EXPECT_EQ(CHECK_CODEPLUG(), 6 + 7 + 28);
}

}  // namespace
