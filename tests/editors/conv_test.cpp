// The conventional screens on the headless console: frequencies, codes,
// squelch types, receive-only, records, and what is written back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "codeplug/factory.h"
#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "editor_fixture.h"
#include "editors/editors.h"
#include "platform/headless.h"
#include "ui/menu.h"

namespace {

// Tabs from the personality number to the fields of a keypad radio's
// personality with carrier squelch on both sides.
constexpr int TO_RX_FREQ = 8, TO_RX_SQUELCH = 9, TO_TX_FREQ = 10;

class ConvPersonality : public EditorTest {
 protected:
  std::string Rx_Freq() const { return At(28, 12, 9); }
  std::string Tx_Freq() const { return At(43, 12, 9); }
  std::string Rx_Code() const { return At(28, 14, 5) + "|" + At(38, 14, 2); }
};

TEST_F(ConvPersonality, FrequenciesAreRoundedToTheChannelWidthAndKeptInTheBand) {
  Load(VHF_KEYPAD);  // 146 to 174 MHz, frequency base 146.0
  Run(CONV_PERSONALITY, TABS(TO_RX_FREQ, "\"159.4231\" Enter F10").c_str());
  EXPECT_EQ(Rx_Freq(), "159.42500") << LAST_WAIT().Text();  // conv_bw 0 counts as 6.25 kHz
  EXPECT_EQ(Pers(1).rx_chan, std::lround((159.425 - 146.0) / 0.00625));
  EXPECT_EQ(Pers(1).conv_bw, 50);
  EXPECT_EQ(RDB_STATUS, RDB_changed);

  Load(VHF_KEYPAD);
  Run(CONV_PERSONALITY, TABS(TO_RX_FREQ, "\"140\" Enter F10").c_str());  // below the band: ignored
  EXPECT_EQ(Rx_Freq(), "160.00000");
  EXPECT_EQ(RDB_STATUS, RDB_loaded);  // nothing changed, nothing to warn about
}

TEST_F(ConvPersonality, StepsWrapAtTheBandEdges) {
  struct row {
    const char *model;
    double rx, tx;      // MHz above the base, in 6.25 kHz channels' terms
    int width;          // conv_bw
    int tabs;
    const char *key;
    const char *rx_shown, *tx_shown;
  };
  const row rows[] = {
      // 136.00625 down by 12.5 kHz would leave the band: the top instead.
      {VHF_PLAIN, 0.00625, 10, 100, TO_RX_FREQ, "Down", "162.00000", nullptr},
      {VHF_PLAIN, 162.0 - 136, 10, 50, TO_RX_FREQ, "Up", "136.00000", nullptr},
      // 800 MHz (base 801.0): Up from the top of the band goes to 806.0125.
      {M800, 60, 869.9875 - 801.0, 50, TO_TX_FREQ, "Up", nullptr, "806.01250"},
      {M800, 60, 806.0125 - 801.0, 50, TO_TX_FREQ, "Down", nullptr, "869.98750"},
  };
  for (const row &r : rows) {
    Load(r.model);
    Pers(1).rx_chan = static_cast<UINT16>(r.rx / 0.00625 + 0.5);
    Pers(1).tx_chan = static_cast<UINT16>(r.tx / 0.00625 + 0.5);
    Pers(1).conv_bw = static_cast<UINT8>(r.width);
    // Without a keypad Talkaround and Talkgroup Scan are shown only, and Hot
    // Keypad not at all.
    const int tabs = r.tabs - 3;
    Run(CONV_PERSONALITY, TABS(tabs, std::string(r.key) + " F10").c_str());
    if (r.rx_shown != nullptr) {
      EXPECT_EQ(Rx_Freq(), r.rx_shown) << r.model << " " << r.key << LAST_WAIT().Text();
    }
    if (r.tx_shown != nullptr) {
      EXPECT_EQ(Tx_Freq(), r.tx_shown) << r.model << " " << r.key << LAST_WAIT().Text();
    }
  }
}

TEST_F(ConvPersonality, TonesTypedByFrequencyOrCodeAndStepped) {
  Load(VHF_KEYPAD);
  // CSQ to CTC: the first tone of the table, never a tone word left from DCS.
  Run(CONV_PERSONALITY, TABS(TO_RX_SQUELCH, "Up F10").c_str());
  EXPECT_EQ(At(28, 13, 4), "CTC ");
  EXPECT_EQ(Rx_Code(), " 67.0|XZ");
  EXPECT_EQ(Pers(1).Byte16 & 0x03, 1);
  EXPECT_EQ(Pers(1).rx_dec[0] << 8 | Pers(1).rx_dec[1], 4585);

  struct row {
    const char *keys;  // on the code field (Tab: its tone code)
    const char *shown;
  };
  const row rows[] = {
      {"\"100\" Enter", "100.0|1Z"},
      {"\"101\" Enter", " 67.0|XZ"},  // not a tone: ignored
      {"Tab \"7a\" Enter", "192.8|7A"},
      {"Up", " 69.3|WZ"},
      {"Down", "254.1|OZ"},
  };
  for (const row &r : rows) {
    Pers(1).rx_dec[0] = 4585 >> 8;
    Pers(1).rx_dec[1] = 4585 & 0xFF;
    Run(CONV_PERSONALITY, TABS(TO_RX_SQUELCH + 1, std::string(r.keys) + " F10").c_str());
    EXPECT_EQ(Rx_Code(), r.shown) << r.keys << LAST_WAIT().Text();
  }
  // 179.9 Hz is stored as 1708 and shown as 6B; viewing writes it back as it was.
  Pers(1).rx_dec[0] = 1708 >> 8;
  Pers(1).rx_dec[1] = 1708 & 0xFF;
  RDB_STATUS = RDB_loaded;
  Run(CONV_PERSONALITY, "F10");
  EXPECT_EQ(Rx_Code(), "179.9|6B");
  EXPECT_EQ(Pers(1).rx_dec[0] << 8 | Pers(1).rx_dec[1], 1708);
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
}

TEST_F(ConvPersonality, DigitalCodesTypedSteppedAndStoredInTheirGolayForm) {
  Load(VHF_KEYPAD);
  Run(CONV_PERSONALITY, TABS(TO_RX_SQUELCH, "Up Up F10").c_str());
  EXPECT_EQ(At(28, 13, 4), "DCS ");
  EXPECT_EQ(At(28, 14, 5), "023  ");  // a code of the table, never the tone bytes
  const UINT8 code_023[3] = {0x6E, 0x1C, 0xC8};
  EXPECT_EQ(std::memcmp(Pers(1).rx_dec, code_023, 3), 0);

  struct row {
    const char *keys;
    const char *shown;
    int beeps;
  };
  const row rows[] = {
      {"Up", "025  ", 0},
      {"Down", "754  ", 0},
      {"\"031\" Enter", "031  ", 0},
      {"\"024\" Enter", "023  ", 1},  // not a code of the table
  };
  for (const row &r : rows) {
    std::memcpy(Pers(1).rx_dec, code_023, 3);
    const int beeps = HEADLESS_BEEPS();
    Run(CONV_PERSONALITY, TABS(TO_RX_SQUELCH + 1, std::string(r.keys) + " F10").c_str());
    EXPECT_EQ(At(28, 14, 5), r.shown) << r.keys;
    EXPECT_EQ(HEADLESS_BEEPS() - beeps, r.beeps) << r.keys;
  }
  const UINT8 code_754[3] = {0x04, 0x9F, 0x37};
  std::memcpy(Pers(1).rx_dec, code_023, 3);
  Run(CONV_PERSONALITY, TABS(TO_RX_SQUELCH + 1, "Down F10").c_str());
  EXPECT_EQ(std::memcmp(Pers(1).rx_dec, code_754, 3), 0);

  // Back to carrier squelch: the code fields go, and three zero bytes are written.
  Run(CONV_PERSONALITY, TABS(TO_RX_SQUELCH, "Up F10").c_str());
  EXPECT_EQ(At(28, 13, 4), "CSQ ");
  EXPECT_EQ(At(28, 14, 5), "     ");
  const UINT8 zeros[3] = {0, 0, 0};
  EXPECT_EQ(std::memcmp(Pers(1).rx_dec, zeros, 3), 0);
  EXPECT_EQ(Pers(1).Byte16 & 0x03, 0);
}

TEST_F(ConvPersonality, ReceiveOnlyHidesTheTransmitSideAndKeepsIt) {
  Load(VHF_KEYPAD);
  const UINT16 tx = Pers(1).tx_chan;
  Run(CONV_PERSONALITY, "Tab Up F10");
  EXPECT_EQ(At(4, 4, 34), "Receive Only.............. Enabled");
  EXPECT_EQ(Tx_Freq(), "         ");
  EXPECT_EQ(At(4, 6, 30), std::string(30, ' '));  // the time-out timer
  EXPECT_EQ(At(43, 10, 8), "Transmit");
  EXPECT_TRUE(Pers(1).Byte17 & 0x08);
  EXPECT_EQ(Pers(1).tx_chan, tx);

  // A transmit code typed, then Receive Only set and cleared: the code stays.
  Load(VHF_KEYPAD);
  Pers(1).Byte16 = 0x04;  // transmit CTC
  Pers(1).tx_enc[0] = 3072 >> 8;
  Pers(1).tx_enc[1] = 3072 & 0xFF;
  std::string back;
  for (int i = 0; i < 12; ++i) back += "Shift+Tab ";
  Run(CONV_PERSONALITY, TABS(12, "\"131.8\" Enter " + back + "Up Up F10").c_str());
  EXPECT_EQ(At(43, 14, 5), "131.8") << LAST_WAIT().Text();
  EXPECT_EQ(Pers(1).tx_enc[0] << 8 | Pers(1).tx_enc[1], 2331);
}

TEST_F(ConvPersonality, RecordsAreSteppedTypedAndWrittenBackBeforeEachMove) {
  Load(VHF_KEYPAD);
  Personalities(3);
  // Personality 1 changed, then 2 shown by F4; 3 by typing; F3 back to 2.
  Run(CONV_PERSONALITY, TABS(TO_RX_FREQ, "\"150\" Tab F4 Shift+Tab Shift+Tab Shift+Tab Shift+Tab Shift+Tab "
                                         "Shift+Tab Shift+Tab Shift+Tab Shift+Tab \" 3\" Enter F3 F10")
                            .c_str());
  EXPECT_EQ(At(21, 1, 1), "2") << LAST_WAIT().Text();
  EXPECT_EQ(CONV_PERS_INDEX, 2);
  EXPECT_EQ(Pers(1).rx_chan, std::lround((150.0 - 146.0) / 0.00625));
  // Up on the number wraps from the last to the first.
  Run(CONV_PERSONALITY, "Up Up F10");
  EXPECT_EQ(CONV_PERS_INDEX, 1);
  const int beeps = HEADLESS_BEEPS();
  Run(CONV_PERSONALITY, "\" 4\" Enter F10");  // no such personality
  EXPECT_EQ(HEADLESS_BEEPS(), beeps + 1);
  EXPECT_EQ(CONV_PERS_INDEX, 1);
}

TEST_F(ConvPersonality, DeletingRenumbersTheZoneChannelsBehindAndRefusesWhatIsNamed) {
  Load(VHF_KEYPAD);
  Personalities(3);
  // The factory vector is [0xF7]: entry 1; channels name personality 3 (l = 2).
  ADBARRAY.zone_chan.zone[0].talkgroup[0] = 0x12;
  CONV_PERS_INDEX = 2;
  const UINT16 third = Pers(3).rx_chan;
  WATCH_WHEN(nullptr);
  Run(CONV_PERSONALITY, "F5 F2 F10");  // DELETE, then the warning's DELETE
  EXPECT_EQ(ADBARRAY.conv_v.no_conv, 2);
  EXPECT_EQ(Pers(2).rx_chan, third);
  EXPECT_EQ(ADBARRAY.zone_chan.zone[0].talkgroup[0], 0x11);  // still the same personality
  EXPECT_EQ(CONV_PERS_INDEX, 2);
  EXPECT_EQ(RDB_STATUS, RDB_changed);

  // Personality 2 is named by the channel now: the pop-up names the field.
  Run(CONV_PERSONALITY, "F5 F2 F2 F10", [] { return HEADLESS_SHOWS("Personality Number Field"); });
  EXPECT_TRUE(LAST_WAIT().Shows("   Personality Number Field (F4/F8)   "));
  EXPECT_EQ(ADBARRAY.conv_v.no_conv, 2);

  // F10 on the warning cancels.
  Run(CONV_PERSONALITY, "F3 F5 F10 F10");
  EXPECT_EQ(ADBARRAY.conv_v.no_conv, 2);
  // The last one cannot go.
  ADBARRAY.zone_chan.zone[0].talkgroup[0] = 0x12;  // a personality there is none of
  CONV_PERS_INDEX = 2;
  Run(CONV_PERSONALITY, "F5 F2 F5 F2 F10");
  EXPECT_EQ(ADBARRAY.conv_v.no_conv, 1);
  EXPECT_EQ(LAST_WAIT().Status(), "Additional Deletes Not Allowed.|");
}

TEST_F(ConvPersonality, AddingUpToTheLimitAndIntoAVectorWithoutAConventionalEntry) {
  Load(VHF_KEYPAD);
  Personalities(9);
  Run(CONV_PERSONALITY, "F2 F2 F10");
  EXPECT_EQ(ADBARRAY.conv_v.no_conv, 10);
  EXPECT_EQ(CONV_PERS_INDEX, 10);
  EXPECT_EQ(LAST_WAIT().Status(), "Additional Inserts Not Allowed.|");
  EXPECT_EQ(Pers(10).Byte4, DEFAULT_CONV_PERSBLK.Byte4);

  // A vector of trunked entries only: the new personality brings its entry.
  Load(VHF_KEYPAD);
  ADBARRAY.pers_v.pers_vect[0] = T_TRUNK_PERS;
  ADBARRAY.conv_v.no_conv = 0;
  Run(CONV_PERSONALITY, "F2 F10");
  ASSERT_EQ(ADBARRAY.pers_v.no_pers_vec, 2);
  EXPECT_EQ(ADBARRAY.pers_v.pers_vect[1], T_CONV_VECT);
  EXPECT_EQ(ADBARRAY.conv_v.no_conv, 1);
  EXPECT_EQ(At(2, 1, 20), "Personality....... 1");

  // ... unless the vector is full.
  ADBARRAY.pers_v.pers_vect[1] = T_TRUNK_PERS;
  ADBARRAY.conv_v.no_conv = 0;
  void *list = ADBARRAY.pers_v.pers_vect;
  ASSERT_EQ(ADB_RESIZE(&list, 2, MAX_PERS_VEC, 2), 1);
  ADBARRAY.pers_v.pers_vect = static_cast<UINT16 *>(list);
  for (int k = 0; k < MAX_PERS_VEC; ++k) ADBARRAY.pers_v.pers_vect[k] = T_TRUNK_PERS;
  ADBARRAY.pers_v.no_pers_vec = MAX_PERS_VEC;
  Run(CONV_PERSONALITY, "F2 F10");
  EXPECT_EQ(ADBARRAY.conv_v.no_conv, 0);
  EXPECT_EQ(LAST_WAIT().Status(), "Additional Inserts Not Allowed.|");
}

TEST_F(ConvPersonality, AddingWithoutMemoryLeavesTheListAsItWas) {
  Load(VHF_KEYPAD);
  ADB_INJECT_ALLOC_FAILURE(1);  // the vector grows, the table cannot
  Run(CONV_PERSONALITY, "F2 F10");
  ADB_INJECT_ALLOC_FAILURE(-1);
  EXPECT_EQ(ADBARRAY.conv_v.no_conv, 1);
  EXPECT_EQ(CONV_PERS_INDEX, 1);
  EXPECT_EQ(LAST_WAIT().Status(), "Computer out of memory|");
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
}

TEST_F(ConvPersonality, AnEmptyListOffersAddOnly) {
  Load(VHF_KEYPAD);
  ADBARRAY.conv_v.no_conv = 0;
  const int beeps = HEADLESS_BEEPS();
  Run(CONV_PERSONALITY, "F3 F4 F5 F9 Up Tab F10");
  EXPECT_EQ(HEADLESS_BEEPS(), beeps + 5);
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
  EXPECT_EQ(At(2, 1, 20), std::string(20, ' '));
  EXPECT_TRUE(LAST_WAIT().Shows("CONVENTIONAL PERSONALITY"));
}

TEST_F(ConvPersonality, OptionsScreenEditsTheSamePersonality) {
  Load(VHF_KEYPAD);
  Personalities(2);
  // F9, Smart PTT Up (On Busy), F4 to the second, back; the first keeps it.
  Run(CONV_PERSONALITY, "F9 Tab Up F4 F3 F10 F10");
  EXPECT_EQ(Pers(1).Byte9 & 0x18, 0x18);
  EXPECT_EQ(Pers(2).Byte9 & 0x18, 0x00);
  EXPECT_EQ(CONV_PERS_INDEX, 1);
  // ESC from the options screen leaves both, keeping the edits.
  Run(CONV_PERSONALITY, "F9 Tab Up Esc");
  EXPECT_EQ(Pers(1).Byte9 & 0x18, 0x10);  // On Busy For Carr Only
  EXPECT_EQ(TO_MAIN, 1);
}

class ConvWide : public EditorTest {};

TEST_F(ConvWide, LatchTimeTypedAndStepped) {
  Load(VHF_KEYPAD);
  struct row {
    const char *keys;
    const char *shown;
    int stored;  // mn_latch_time
  };
  const row rows[] = {
      {"Tab Tab Up", "     0.5", 1},
      {"Tab Tab Down", "     6.0", 12},
      {"Tab Tab \"2.5     \" Enter", ".....2.5", 5},  // no longer current: with its dots
      {"Tab Tab \"2.7     \" Enter", "Disabled", 0},  // not a multiple of 0.5 s: the beep
      {"Tab Tab \"9       \" Enter", "Disabled", 0},
  };
  for (const row &r : rows) {
    ADBARRAY.radio_opt.Byte37 = 0;
    Run(CONV_RADIO_WIDE, (std::string(r.keys) + " F10").c_str());
    EXPECT_EQ(At(21 + 30, 7, 8), r.shown) << r.keys << LAST_WAIT().Text();
    EXPECT_EQ(ADBARRAY.radio_opt.Byte37 >> 4, r.stored) << r.keys;
  }
}

}  // namespace

namespace {

// The sample codeplug's signalling, as the editor reads it: its stored forms
// are the tables' own.
TEST_F(ConvPersonality, TheSampleCodeplugShowsItsTonesAndCodes) {
  ASSERT_EQ(FIND_MODEL(VHF_KEYPAD), 1);
  prom_array_type image;
  ASSERT_EQ(FACTORY_SAMPLE_IMAGE(MODELS, "415S000001", 2688, image), 0);
  int error;
  ASSERT_EQ(UNPACK(image, &error), 0);
  struct row {
    int number;
    const char *rx_code, *tx_code;
  };
  const row rows[] = {
      {2, "100.0|1Z", "100.0|1Z"},
      {3, "023  |", "023  |"},
      {4, "192.8|7A", "754  |"},
  };
  for (const row &r : rows) {
    CONV_PERS_INDEX = r.number;
    Run(CONV_PERSONALITY, "F10");
    const bool rx_tone = r.rx_code[5] == '|' && r.rx_code[3] == '.';
    EXPECT_EQ(At(28, 14, 5) + "|" + (rx_tone ? At(38, 14, 2) : ""), r.rx_code) << r.number;
    const bool tx_tone = r.tx_code[3] == '.';
    EXPECT_EQ(At(43, 14, 5) + "|" + (tx_tone ? At(54, 14, 2) : ""), r.tx_code) << r.number;
  }
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
}

}  // namespace

namespace {

// Whatever bytes a codeplug from outside holds, the screens show them and
// step through them without reading or writing out of place.
TEST_F(ConvPersonality, AnyBytesOfAPersonalityAreShownAndSteppedSafely) {
  Load(VHF_KEYPAD);
  Personalities(2);
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<UINT8>(seed >> 16);
  };
  for (int round = 0; round < 40; ++round) {
    for (int n = 1; n <= 2; ++n) {
      UINT8 *bytes = reinterpret_cast<UINT8 *>(&Pers(n));
      for (size_t i = 2; i < sizeof(conv_pers_block); ++i) bytes[i] = next();
    }
    ADBARRAY.radio_opt.Byte37 = next();
    ADBARRAY.radio_opt.Byte21 = next();
    Run(CONV_PERSONALITY, "Up Down Tab Up Tab Tab Down Tab Up Tab Tab Tab Up Tab Up Tab Down Tab Up Tab Up F4 F9 Tab Up "
                          "Tab Up Tab Up Tab Up Tab Down F3 F10 F10");
    EXPECT_TRUE(LAST_WAIT().Shows("CONVENTIONAL PERSONALITY")) << round;
    Run(CONV_RADIO_WIDE, "Up Tab Up Tab Up Tab Up F10");
    Run(RADIO_WIDE_CONFIG, "Up Tab Up Tab Up Tab Up Tab Up Tab Up Tab Up Tab Up Tab Up Tab Up Tab Up Tab Up F10");
  }
}

}  // namespace
