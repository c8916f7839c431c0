// The alignment screens, whole: what they send the radio, what they show,
// what the radio holds afterwards, and that the transmitter is always
// released.
#include <gtest/gtest.h>

#include "align_fixture.h"
#include "codeplug/blocks.h"
#include "frame/menus.h"
#include "service/align.h"
#include "service/service.h"
#include "support/console.h"
#include "support/toolkit.h"
#include "platform/serial.h"
#include "radio/commands.h"
#include "sim/sim_radio.h"
#include "ui/screen.h"
#include <algorithm>
#include <cstring>

namespace {

using Align = AlignFixture;
using lines = std::vector<std::string>;

// The radio_hw reads at the start of the multi-point screens.
const lines HW_READS = {"F5 11 20 00 0D AF", "F5 11 20 00 0D CF", "F5 11 20 00 0E 0F"};
lines With_Hw_Reads(const lines &after) {
  lines all = {"F5 11 20 00 0D AF", "F5 11 20 00 0D CF", "F5 11 20 00 0D EF", "F5 11 20 00 0E 0F",
               "F5 11 20 00 0E 2F", "F5 11 20 00 0E 4F", "F5 11 20 00 0E 6F", "F5 11 20 00 0E 8F"};
  all.insert(all.end(), after.begin(), after.end());
  return all;
}

// A key typed while the radio is busy (over 100 ms: the delays after a
// test-mode request or a tuning before F8) is flushed by the next field
// edit, as the keyboard's type-ahead is; the scripts type this one then.
const std::string FLUSHED = " Right";

// Screen rows of the work area: window row r is screen row r + 6, column c
// is screen column c + 1.
std::string Work(const screen_shot &shot, int row, int col, int len) { return shot.At(row + 6, col + 1, len); }

TEST_F(Align, EachScreenStartsTheRadioAsItsTableSays) {
  struct row {
    void (*menu)(int);
    const char *key;
    bool obt;
    lines frames;  // after the identification, up to leaving with F10
    const char *path;
  };
  const row rows[] = {
      {TX_ALIGN, "F2", true, {"F3 22 00 02", SET_TX(3), "F3 20 0B 00", "F2 19 00"}, ":TX ALIGN:REF OSC"},
      {TX_ALIGN, "F3", true, With_Hw_Reads({"F3 22 00 00", SET_TX(0), "F2 19 00"}), ":TX ALIGN:TX PWR"},
      {TX_ALIGN, "F4", true, With_Hw_Reads({"F3 22 00 02", SET_TX(0), "F2 19 00"}), ":TX ALIGN:BAL ATTN"},
      {TX_ALIGN, "F5", true, With_Hw_Reads({"F3 22 00 02", "F3 22 80 02", SET_TX(0), "F2 19 00"}), ":TX ALIGN:VCO ATTN"},
      {TX_ALIGN, "F6", true, {"F3 22 00 02", "F3 22 80 02", SET_TX(3), "F3 20 04 00", "F2 19 00"}, ":TX ALIGN:REF ATTN"},
      {RX_ALIGN, "F3", true, {"F3 22 00 02", SET_RX(3), "F3 20 08 00"}, ":RX ALIGN:RATED AUDIO"},
      {RX_ALIGN, "F4", true, With_Hw_Reads({"F3 22 00 02", SET_RX(0)}), ":RX ALIGN:SQ(12.5KHz)"},
      {RX_ALIGN, "F4", false, With_Hw_Reads({"F3 22 00 02", SET_RX(3)}), ":RX ALIGN:SQ(25KHz)"},
      {SIG_ALIGN, "F2", true, {"F3 22 03 02", SET_TX(3), "F3 20 0E 00", "F2 19 00"}, ":SIG ALIGN:DTMF TX DEV"},
      {SIG_ALIGN, "F3", true, {"F3 22 04 02", SET_TX(3), "F3 20 05 00", "F2 19 00"}, ":SIG ALIGN:HIGH SPEED"},
  };
  for (const row &r : rows) {
    Obt(r.obt);
    Frames();
    Run(r.menu, std::string(r.key) + " F10 F10");
    EXPECT_EQ(Frames(), r.frames) << r.path;
    const std::string path = std::string(":SERVICE") + r.path;
    EXPECT_EQ(KEY_WAIT(1).At(5, 2, static_cast<int>(path.size())), path);
  }
}

TEST_F(Align, TheReferenceOscillatorStartOnTheWire) {
  Frames();
  Run(TX_ALIGN, "F2 F10 F10");
  EXPECT_EQ(Frames(true), (lines{"F3 22 00 02 E8", "F6 21 00 12 34 00 42 60", "F3 20 0B 00 E1", "F2 19 00 F4"}));
}

TEST_F(Align, StartValuesAndTheirFormats) {
  // radio_hw: pendulum_warp 128 (MAKE_RADIO_IMAGE); the rest set here.
  Radio_Hw(22, {5, 200});                      // vco_atten of points 0 and 1
  Radio_Hw(31, {80});                          // mod_atten of point 0 (over 63)
  Radio_Hw(47, {200, 10});                     // rf_power_2 (high level)
  Radio_Hw(63, {0, 0, 0, 90, 7});              // squelch_atten
  Radio_Hw(92, {7, 0, 40, 40});                // rated_volumn, fsk, dtmf_enc_dev, hs_enc_dev
  struct row {
    void (*menu)(int);
    const char *key;
    int row, col;
    const char *shown;  // in the work area after the start
  };
  const row rows[] = {
      {TX_ALIGN, "F2", 6, 6, "159.3000"},          // point 3
      {TX_ALIGN, "F2", 6, 23, "128"},              // current value "%3d"
      {TX_ALIGN, "F2", 6, 41, "New Softpot Value.....128"},
      {TX_ALIGN, "F3", 7, 20, "127"},              // 200 taken as 127, in both columns
      {TX_ALIGN, "F3", 7, 60, "127"},
      {TX_ALIGN, "F3", 8, 60, " 10"},
      {TX_ALIGN, "F4", 7, 23, " 63"},              // 80 taken as 63
      {TX_ALIGN, "F4", 7, 57, " 63"},
      {TX_ALIGN, "F5", 7, 23, " 5 "},              // "%2d"
      {TX_ALIGN, "F5", 8, 23, "200"},              // not limited
      {RX_ALIGN, "F3", 6, 24, "7 "},               // a plain number
      {RX_ALIGN, "F3", 6, 56, "7  "},
      {RX_ALIGN, "F4", 10, 23, "63"},              // 90 taken as 63
      {RX_ALIGN, "F4", 11, 57, " 7 "},
      {SIG_ALIGN, "F2", 6, 23, "40 "},             // DTMF: not limited
      {SIG_ALIGN, "F3", 6, 23, "31 "},             // high speed: limited to 31
      {TX_ALIGN, "F6", 8, 41, "12.5KHz"},          // the reference screen's channel spacing
  };
  for (const row &r : rows) {
    Run(r.menu, std::string(r.key) + " F10 F10");
    EXPECT_EQ(Work(KEY_WAIT(1), r.row, r.col, static_cast<int>(std::strlen(r.shown))), r.shown)
        << r.key << " " << r.row << "," << r.col << "\n" << KEY_WAIT(1).Text();
  }
}

TEST_F(Align, UpAndDownStepWithinTheRangeAndSendEachStep) {
  Radio_Hw(70, {255});  // pendulum_warp
  Radio_Hw(31, {0});    // mod_atten of point 0
  Radio_Hw(92, {7});    // rated_volumn
  Radio_Hw(95, {31});   // hs_enc_dev
  struct row {
    void (*menu)(int);
    const char *keys;
    lines sent;  // after the start
    int row, col;
    const char *field;
    const char *status;
  };
  const row rows[] = {
      {TX_ALIGN, "F2 Up", {"F4 20 0B 02 FF"}, 6, 63, "255", "Adjustment At MAXIMUM Value."},
      {TX_ALIGN, "F2 Down", {"F4 20 0B 02 FE"}, 6, 63, "254", ""},
      {TX_ALIGN, "F4 Down", {"F4 20 03 02 00"}, 7, 57, "  0", "Adjustment At MINIMUM Value."},
      {RX_ALIGN, "F3 Up Down", {"F4 20 08 02 08", "F4 20 08 02 07"}, 6, 56, "  7", ""},
      {SIG_ALIGN, "F3 Up", {"F4 20 05 02 1F"}, 6, 63, " 31", "Adjustment At MAXIMUM Value."},
  };
  for (const row &r : rows) {
    Run(r.menu, std::string(r.keys) + " F10 F10");
    lines sent = Frames();
    sent.erase(sent.begin(), sent.end() - static_cast<long>(r.sent.size()) - (r.menu == RX_ALIGN ? 0 : 0));
    EXPECT_EQ(sent, r.sent) << r.keys;
    const screen_shot &before_f10 = KEY_WAIT(-2);
    EXPECT_EQ(Work(before_f10, r.row, r.col, 3), r.field) << r.keys;
    EXPECT_EQ(before_f10.Status(), std::string(r.status) + "|") << r.keys;
  }
}

TEST_F(Align, TypedValuesAreCheckedAndOnlyTheSecondF8StoresThem) {
  // 300 is out of 0 to 255; "4X0" is no number; 040 is taken, the first F8
  // only validates it, the second stores it.
  Run(TX_ALIGN, "F2 \"300\" F8 \"4X0\" F8 \"040\" F8 F8 F10 F10");
  EXPECT_EQ(KEY_WAIT(5).Status(), "Value Out Of Range.|");
  EXPECT_EQ(Work(KEY_WAIT(5), 6, 63, 3), "128");
  EXPECT_EQ(KEY_WAIT(9).Status(), "Value Out Of Range.|");
  EXPECT_EQ(Work(KEY_WAIT(9), 6, 63, 3), "128");
  EXPECT_EQ(Work(KEY_WAIT(13), 6, 63, 3), " 40");  // validated, not stored
  EXPECT_EQ(Work(KEY_WAIT(13), 6, 23, 3), "128");
  EXPECT_EQ(Work(KEY_WAIT(14), 6, 23, 3), " 40");  // stored
  EXPECT_EQ(Frames(), (lines{"F3 22 00 02", SET_TX(3), "F3 20 0B 00", "F2 19 00", "F4 20 0B 01 28"}));
  EXPECT_EQ(SIM_STORED_SOFTPOT(11, 3, 2), 40);
  EXPECT_TRUE(SIM_RADIO_HW_CHECKSUM_OK());

  // Re-entered, the screen starts from the stored value, also after a reset.
  const UINT8 reset[] = {0xF1, 0x10};
  SIM_EXECUTE(reset, 2, 0);
  SIM.silent_until_us = 0;
  Run(TX_ALIGN, "F2 F10 F10");
  EXPECT_EQ(Work(KEY_WAIT(1), 6, 23, 3), " 40");
}

TEST_F(Align, F8StoresOnThePointAndLevelOfTheField) {
  Obt(true);
  struct row {
    void (*menu)(int);
    std::string keys;
    lines sent;  // from the last key before F8's frames
    int index, point, level;
    int stored;
  };
  const row rows[] = {
      // Power, low level of point 0: test mode (0, 2) again, tune, then the two values.
      {TX_ALIGN, "F3 Shift+Tab" + FLUSHED + " \"100\" Enter F8" + FLUSHED,
       {"F3 22 00 02", SET_TX(6), "F5 20 00 01 00 64"}, 0, 6, 2, 100},
      // Squelch at point 4: tuned again before the value.
      {RX_ALIGN, "F4 Tab Tab Tab Tab Up F8" + FLUSHED, {SET_RX(4), "F4 20 07 01 01"}, 7, 4, 2, 1},
      // Reference: point 3 tuned again.
      {TX_ALIGN, "F6 Up F8" + FLUSHED, {SET_TX(3), "F4 20 04 01 01"}, 4, 3, 2, 1},
      {TX_ALIGN, "F5 Tab Down F8", {"F4 20 02 01 C7"}, 2, 1, 2, 199},
  };
  Radio_Hw(22, {5, 200});
  Radio_Hw(54, {0x00, 0x07});  // tx_low_pow, tx_high_pow
  for (const row &r : rows) {
    Run(r.menu, r.keys + " F10 F10");
    lines sent = Frames();
    ASSERT_GE(sent.size(), r.sent.size()) << r.keys;
    sent.erase(sent.begin(), sent.end() - static_cast<long>(r.sent.size()));
    EXPECT_EQ(sent, r.sent) << r.keys;
    EXPECT_EQ(SIM_STORED_SOFTPOT(r.index, r.point, r.level), r.stored) << r.keys;
  }
  EXPECT_EQ(Work(KEY_WAIT(4), 8, 23, 3), "199");  // the limit screen's current value
  EXPECT_TRUE(SIM_RADIO_HW_CHECKSUM_OK());
}

TEST_F(Align, PowerColumnsFollowTheBandPlan) {
  Radio_Hw(54, {0x00, 0x07});  // tx_low_pow, tx_high_pow
  // obt set: Return from point 6 of the high level goes to point 0 of the
  // low level, with its test mode; Up there sends the low level byte.
  Obt(true);
  std::string keys = "F3 Up";
  for (int i = 0; i < 7; ++i) keys += " Enter" + FLUSHED;
  Run(TX_ALIGN, keys + " Up F10 F10");
  lines sent = Frames();
  EXPECT_EQ(sent[11], "F5 20 00 02 07 01");  // the first Up: the high level byte
  EXPECT_EQ(lines(sent.end() - 3, sent.end()), (lines{"F3 22 00 02", SET_TX(0), "F5 20 00 02 00 01"}));
  EXPECT_TRUE(KEY_WAIT(1).Shows("Low Pwr"));

  // obt clear: six rows, one column; Return from point 5 wraps to point 0
  // and no test mode (0, 2) is ever sent.
  Obt(false);
  keys = "F3";
  for (int i = 0; i < 6; ++i) keys += " Enter" + FLUSHED;
  Run(TX_ALIGN, keys + " F10 F10");
  sent = Frames();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "F3 22 00 02"), 0);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), SET_TX(5)), 1);
  EXPECT_EQ(sent.back(), SET_TX(0));
  EXPECT_FALSE(KEY_WAIT(1).Shows("Low Pwr"));
  EXPECT_EQ(Work(KEY_WAIT(1), 13, 5, 8), "        ");  // no point 6

  // The deviation balance screen the same: from point 5 back to point 0.
  Run(TX_ALIGN, "F4 Tab Tab Tab Tab Tab Tab F10 F10");
  sent = Frames();
  EXPECT_EQ(lines(sent.end() - 2, sent.end()), (lines{SET_TX(5), SET_TX(0)}));
  EXPECT_EQ(Work(KEY_WAIT(1), 13, 57, 3), "   ");
}

TEST_F(Align, SquelchInBothChannelSpacings) {
  Obt(false);
  // Rows of points 3 to 5 only; Return from point 5 goes back to point 3.
  Run(RX_ALIGN, "F4 Enter Enter Enter F6 F10 F10");
  EXPECT_EQ(Frames(), With_Hw_Reads({"F3 22 00 02", SET_RX(3), SET_RX(4), SET_RX(5), SET_RX(3)}));
  EXPECT_EQ(Work(KEY_WAIT(1), 2, 31, 15), "SQUELCH (25KHz)");
  EXPECT_EQ(Work(KEY_WAIT(1), 7, 10, 8), "        ");
  EXPECT_EQ(Work(KEY_WAIT(1), 10, 10, 8), "159.3000");
  EXPECT_EQ(KEY_WAIT(5).beeps - KEY_WAIT(4).beeps, 1);  // F6 only sounds the alert
  Obt(true);
  Run(RX_ALIGN, "F4 F10 F10");
  EXPECT_EQ(Work(KEY_WAIT(1), 2, 31, 17), "SQUELCH (12.5KHz)");
  EXPECT_EQ(Work(KEY_WAIT(1), 13, 10, 8), "148.0000");
  Run(RX_ALIGN, "F10");
  EXPECT_TRUE(KEY_WAIT(0).Shows("F4  - Squelch Attenuator (12.5KHz)"));
}

// F8 rewrites the point's current value as the screen's start wrote it.
TEST_F(Align, AStoredSquelchRowIsShownAsWhenTheScreenOpens) {
  Obt(true);
  Run(RX_ALIGN, "F4 Tab Up Up F8" + FLUSHED + " F10 F10");
  const std::string stored = Work(KEY_WAIT(6), 8, 10, 20);
  Run(RX_ALIGN, "F4 F10 F10");
  EXPECT_EQ(stored, Work(KEY_WAIT(1), 8, 10, 20));
  EXPECT_EQ(SIM_STORED_SOFTPOT(7, 1, 2), 2);
  EXPECT_EQ(stored, "138.0000      2     ");
}

TEST_F(Align, KeyedRules) {
  // Help is refused while keyed (the refusal stays two seconds); the
  // transmitter is released before leaving.
  WATCH_WHEN([] { return HEADLESS_SHOWS("Function Not Available While Keyed."); });
  Run(TX_ALIGN, "F2 F6 F1" + FLUSHED + " F10 F10");
  EXPECT_EQ(Work(KEY_WAIT(2), 13, 33, 17), "TRANSMITTER ON   ");
  EXPECT_TRUE(LAST_WAIT().taken);
  EXPECT_FALSE(KEY_WAIT(4).Shows(":HELP"));  // no help opened
  WATCH_WHEN(nullptr);
  lines sent = Frames();
  EXPECT_EQ(lines(sent.end() - 2, sent.end()), (lines{"F2 19 01", "F2 19 00"}));
  // A key frame that never reached the radio whole (the radio silent from
  // it on): not keyed, the bus error shown, and nothing to release.
  Fault_In("dead", 5 + 4 + 1);
  Run(TX_ALIGN, "F2 F6 F10 F10");
  EXPECT_EQ(KEY_WAIT(2).Status().rfind("Serial Bus Error:", 0), 0u);
  EXPECT_EQ(Work(KEY_WAIT(2), 13, 33, 17), "TRANSMITTER OFF  ");
  EXPECT_TRUE(KEY_WAIT(3).Shows("TRANSMITTER ALIGNMENT MENU"));  // left without a question
  Restart_Radio();
  // Moving to another point releases the transmitter first.
  Run(TX_ALIGN, "F4 F6 Enter F10 F10");
  sent = Frames();
  EXPECT_EQ(lines(sent.end() - 3, sent.end()), (lines{"F2 19 01", "F2 19 00", SET_TX(1)}));
  ASSERT_FALSE(Transmitter_Notes().empty());
  EXPECT_EQ(Transmitter_Notes().back(), "transmitter: released, test mode 00 02, transmit point 1");
  // Not keyed, F1 opens the screen's page.
  Run(TX_ALIGN, "F2 F1 F10 F10 F10");
  EXPECT_TRUE(KEY_WAIT(2).Shows(":REF OSC:HELP")) << KEY_WAIT(2).Text();
}

// A key or de-key the radio did not confirm: the screen never says the
// transmitter is off while it may be on.
TEST_F(Align, AnUnconfirmedKeyIsNeverHidden) {
  struct row {
    const char *what;
    void (*menu)(int);
    const char *keys;
    std::vector<std::pair<const char *, int>> faults;  // frames of the run: five identify the radio
    int shot;                  // the key wait to look at
    const char *state;         // at row 13, column 33, then
    bool bus_error;            // on the status line then
    lines tail;                // the last frames of the run
  };
  const row rows[] = {
      // The key's answer lost (or not given): the radio may be keyed.  The
      // screen says so, help is refused, and the next F6 de-keys.
      {"ref osc, key answer lost", TX_ALIGN, "F2 F6 F6 F10 F10", {{"lost-ack", 10}}, 2, "TRANSMITTER ON   ", true,
       {"F2 19 01", "F2 19 00"}},
      {"ref osc, key not acknowledged", TX_ALIGN, "F2 F6 F6 F10 F10", {{"no-ack", 10}}, 2, "TRANSMITTER ON   ", true,
       {"F2 19 01", "F2 19 00"}},
      {"ref osc, the next F6 released it", TX_ALIGN, "F2 F6 F6 F10 F10", {{"lost-ack", 10}}, 3, "TRANSMITTER OFF  ",
       false, {"F2 19 01", "F2 19 00"}},
      // Three de-keys fail on Return: no retuning, the point kept, the
      // error and "TRANSMITTER ON" shown; F10 then releases it.
      {"balance, de-key lost on Return", TX_ALIGN, "F4 F6 Enter F10 F10",
       {{"no-ack", 18}, {"no-ack", 19}, {"lost-ack", 20}}, 3, "TRANSMITTER ON   ", true,
       {"F2 19 01", "F2 19 00", "F2 19 00", "F2 19 00", "F2 19 00"}},
      // One de-key answer lost on Return: tried again, then retuned.
      {"balance, one de-key lost on Return", TX_ALIGN, "F4 F6 Enter F10 F10", {{"lost-ack", 18}}, 3,
       "TRANSMITTER OFF  ", false, {"F2 19 01", "F2 19 00", "F2 19 00", SET_TX(1)}},
  };
  for (const row &r : rows) {
    Frames();
    for (const auto &[kind, frame] : r.faults) Fault_In(kind, frame);
    Run(r.menu, r.keys);
    const screen_shot &shot = KEY_WAIT(r.shot);
    EXPECT_EQ(Work(shot, 13, 33, 17), r.state) << r.what << "\n" << shot.Text();
    EXPECT_EQ(shot.Status().rfind("Serial Bus Error:", 0) == 0, r.bus_error) << r.what << ": " << shot.Status();
    const lines sent = Frames();
    ASSERT_GE(sent.size(), r.tail.size()) << r.what;
    EXPECT_EQ(lines(sent.end() - static_cast<long>(r.tail.size()), sent.end()), r.tail) << r.what;
    EXPECT_FALSE(SIM.keyed) << r.what;
    Restart_Radio();
  }
  // Help is refused while the key is unconfirmed.
  WATCH_WHEN([] { return HEADLESS_SHOWS("Function Not Available While Keyed."); });
  Fault_In("lost-ack", 10);
  Run(TX_ALIGN, "F2 F6 F1" + FLUSHED + " F10 F10");
  EXPECT_TRUE(LAST_WAIT().taken);
  EXPECT_FALSE(KEY_WAIT(4).Shows(":HELP"));
  WATCH_WHEN(nullptr);
  EXPECT_FALSE(SIM.keyed);
}

TEST_F(Align, LeavingWithTheDeKeyUnconfirmedAsksFirst) {
  // The radio keyed, then silent: every de-key fails.  F10 asks; F2 tries
  // again; F10 leaves anyway.
  Fault_In("dead", 5 + 4 + 2);
  Run(TX_ALIGN, "F2 F6 F10 F2 F10 F10");
  EXPECT_TRUE(KEY_WAIT(3).Shows("It May Still Be Transmitting.")) << KEY_WAIT(3).Text();
  EXPECT_TRUE(KEY_WAIT(4).Shows("It May Still Be Transmitting."));
  EXPECT_TRUE(KEY_WAIT(5).Shows("TRANSMITTER ALIGNMENT MENU"));
  EXPECT_TRUE(SIM.keyed);  // nothing reached the radio: the pop-up told the truth
  EXPECT_TRUE(ZP_KEY_UNCONFIRMED());
  EXPECT_TRUE(SERIAL_SAFETY_FRAME_ARMED());
  Restart_Radio();
  // A radio that answers again: the next de-key clears it.
  Run(TX_ALIGN, "F2 F6 F6 F10 F10");
  EXPECT_FALSE(ZP_KEY_UNCONFIRMED());
  EXPECT_FALSE(SERIAL_SAFETY_FRAME_ARMED());
}

TEST_F(Align, TheTransmitterIsNeverLeftKeyed) {
  struct row {
    const char *what;
    const char *keys;
    int fault_frame;     // of the run: this frame loses its acknowledgement
    const char *fault;
  };
  const row rows[] = {
      {"ref osc, F10", "F2 F6 F10 F10", -1, nullptr},
      {"ref osc, ESC", "F2 F6 Esc", -1, nullptr},
      // Five frames identify the radio; the start of a screen follows.
      {"ref osc, the key's answer lost", "F2 F6 F10 F10", 5 + 4 + 1, "lost-ack"},
      {"balance, the key's answer lost, Return", "F4 F6 Enter F10 F10", 5 + 8 + 3 + 1, "lost-ack"},
      {"power, the keys run out (the program is ended)", "F3 F6", -1, nullptr},
      {"DTMF, the de-key's answer lost", "F2 F6 F6 F10 F10", 5 + 4 + 2, "lost-ack"},
  };
  for (const row &r : rows) {
    const size_t before = Transmitter_Notes().size();
    if (r.fault != nullptr) Fault_In(r.fault, r.fault_frame);
    Run(std::strncmp(r.what, "DTMF", 4) == 0 ? SIG_ALIGN : TX_ALIGN, r.keys);
    EXPECT_FALSE(SIM.keyed) << r.what;
    const lines notes = Transmitter_Notes();
    ASSERT_GT(notes.size(), before + 1) << r.what;
    EXPECT_NE(std::find_if(notes.begin() + static_cast<long>(before), notes.end(),
                           [](const std::string &n) { return n.rfind("transmitter: KEYED", 0) == 0; }),
              notes.end())
        << r.what;  // it was keyed
    EXPECT_EQ(notes.back().rfind("transmitter: released", 0), 0u) << r.what;
  }
}

TEST_F(Align, AStartValueThatCouldNotBeReadIsNeverStored) {
  struct row {
    void (*menu)(int);
    const char *key;
    int fault_frame;  // of the run: five frames identify the radio
    int row, col;     // the new-value field
  };
  const row rows[] = {
      {TX_ALIGN, "F2", 5 + 3, 6, 63},  // the softpot read
      {TX_ALIGN, "F4", 5 + 2, 7, 57},  // the second radio_hw read
      {TX_ALIGN, "F3", 5 + 8, 7, 60},  // the last one: the level bytes are not known
  };
  for (const row &r : rows) {
    Frames();
    Fault_In("no-reply", r.fault_frame);
    Run(r.menu, std::string(r.key) + " F8 Up F10 F10");
    EXPECT_EQ(KEY_WAIT(1).Status().rfind("Serial Bus Error:", 0), 0u) << r.key;  // the error stays
    EXPECT_EQ(Work(KEY_WAIT(1), r.row, r.col, 3), "   ") << r.key;
    EXPECT_EQ(KEY_WAIT(3).beeps - KEY_WAIT(1).beeps, 2) << r.key;
    if (r.key == std::string("F3")) {  // the power screen says why
      EXPECT_EQ(KEY_WAIT(3).Status(), "Power Values Not Read From Radio:|Nothing Can Be Sent Or Stored.");
    }
    for (const std::string &frame : Frames()) {
      EXPECT_NE(frame.rfind("F4 20", 0), 0u) << r.key << ": " << frame;
      EXPECT_NE(frame.rfind("F5 20", 0), 0u) << r.key << ": " << frame;
    }
  }
}

TEST_F(Align, ABlankBoardIsNotAligned) {
  Load({.serial = "          ", .model = nullptr});
  Run(TX_ALIGN, "F2 F2 F10");
  EXPECT_TRUE(KEY_WAIT(1).Shows("A Replacement Logic Board Must Be"));
  EXPECT_TRUE(KEY_WAIT(2).Shows("TRANSMITTER ALIGNMENT MENU"));
  for (const std::string &frame : Frames()) EXPECT_NE(frame.rfind("F3 22", 0), 0u) << frame;  // no test mode
}

// SERVICE identifies the radio before each alignment menu opens; a radio
// that does not answer keeps the SERVICE menu, its bus error shown.
TEST_F(Align, ServiceMenusOpenOnlyForARadioThatAnswers) {
  const char *IDENTIFICATION[] = {"> F5 11 10 00 0D 90", "> F5 11 0A 00 0D 86", "> F5 11 14 00 0D B1",
                                  "> F5 11 01 00 0D A7", "> F5 11 01 00 0D A8"};
  for (const char *menu_key : {"F2", "F3", "F4"}) {
    RESET_UI();
    const int before = SIM.frame_no;
    HEADLESS_KEYS((std::string(menu_key) + " F10 F10").c_str());
    SERVICE(BAR_MAIN);
    EXPECT_FALSE(KEY_WAIT(1).Shows("SERVICE MENU")) << menu_key;  // the alignment menu opened
    EXPECT_EQ(SIM.frame_no - before, 5 + 1) << menu_key;            // identified, and reset on leaving
    const std::string log = Log_Text();
    for (const char *frame : IDENTIFICATION) EXPECT_NE(log.find(frame), std::string::npos) << menu_key << frame;
    Frames();
    SIM.silent_until_us = 0;  // the reset's restart
  }

  Fault_In("dead", 1);
  RESET_UI();
  HEADLESS_KEYS("F2 F10");
  SERVICE(BAR_MAIN);
  EXPECT_TRUE(KEY_WAIT(1).Shows("SERVICE MENU")) << KEY_WAIT(1).Text();
  EXPECT_EQ(KEY_WAIT(1).Status().rfind("Serial Bus Error:", 0), 0u) << KEY_WAIT(1).Status();
  Restart_Radio();
}

TEST_F(Align, TheMeterMarker) {
  struct row {
    int max, value, column;  // of the marker
  };
  const row rows[] = {{63, 63, 70}, {63, 0, 10}, {255, 128, 40}, {31, 40, 70}};
  for (const row &r : rows) {
    RESET_UI();
    WINDOW(9);
    DRAW_METER(1, 0, r.max, r.value);
    const screen_shot now = SCREEN_NOW();
    EXPECT_EQ(Work(now, 15, r.column, 1), "\xB1") << r.max << " " << r.value;
    EXPECT_EQ(Work(now, 15, 6, 3), "MIN");
    EXPECT_EQ(Work(now, 15, 72, 3), "MAX");
  }
  // Only the marker moves: the ruler comes back under it.
  DRAW_METER(0, 0, 31, 0);
  EXPECT_EQ(Work(SCREEN_NOW(), 15, 70, 1), "\xB4");
  EXPECT_EQ(Work(SCREEN_NOW(), 15, 10, 1), "\xB1");
}

}  // namespace
