/*
 * Runs alignment menus from key scripts against a simulated radio and turns that radio's text log
 * into data the tests can compare. The log file is the shared state: each collection empties it
 * and sorts its lines into frames and transmitter notes, so asking for one list never loses the
 * other. Frames are handed over once, while notes accumulate for the whole test.
 */
#include "align_fixture.h"

#include <sstream>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"
#include "radio/commands.h"
#include "support/console.h"
#include "support/toolkit.h"
#include "ui/menu.h"

static const UINT16 POINTS[7] = {0, 400, 800, 0x1234, 1600, 2000, 2400};  // MAKE_RADIO_IMAGE's

static std::string Hex2(int v) {
  char b[4];
  std::snprintf(b, sizeof b, "%02X", v & 0xFF);
  return b;
}

// Point 3 is 0x1234, giving "F6 21 00 12 34 00 42".
std::string SET_TX(int point) {
  return "F6 21 00 " + Hex2(POINTS[point] >> 8) + " " + Hex2(POINTS[point]) + " 00 42";
}
std::string SET_RX(int point) {
  return "F6 21 00 00 22 " + Hex2(POINTS[point] >> 8) + " " + Hex2(POINTS[point]);
}

void AlignFixture::SetUp() {
  Bus_Fixture::SetUp();
  RESET_UI();
  Load();
  Obt(true);
  log_ = dir_.Path() + "/radio.log";
  SIM_OPEN_LOG(log_.c_str());
}

// A restart comes before the log is closed because it drains the log through Frames.
void AlignFixture::TearDown() {
  if (ZP_KEY_UNCONFIRMED()) Restart_Radio();
  SIM_CLOSE_LOG();
  Obt(false);
  Bus_Fixture::TearDown();
}

// The bytes must end before offset 239, which receives the low byte of the sum plus 0xAB: a sum of
// 0x1F0 stores 0x9B.
void AlignFixture::Radio_Hw(int offset, const std::vector<UINT8> &bytes) {
  UINT8 *hw = SIM.memory + SIM_CODEPLUG_BASE + AT_RADIO_HW;
  for (size_t i = 0; i < bytes.size(); ++i) hw[offset + i] = bytes[i];
  unsigned sum = 0;
  for (int i = 0; i <= 238; ++i) sum += hw[i];
  hw[239] = static_cast<UINT8>(sum + 0xAB);
}

void AlignFixture::Obt(bool set) {
  if (set)
    ADBARRAY.radio_feature.Byte2 |= FEATURE_OBT;
  else
    ADBARRAY.radio_feature.Byte2 &= static_cast<UINT8>(~FEATURE_OBT);
}

void AlignFixture::Run(void (*menu)(int), const std::string &keys) {
  RESET_UI();
  std::snprintf(MENU_PATH, sizeof MENU_PATH, "%s", ":SERVICE");
  HEADLESS_KEYS(keys.c_str());
  menu(BAR_SERVICE);
}

void AlignFixture::Collect() {
  std::istringstream in(READ_TEXT(log_));
  WRITE_TEXT(log_, "");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("> ", 0) == 0) {
      const std::string frame = line.substr(2);
      // The identification ends with the two reads of the codeplug version.
      if (frame.rfind("F5 11 01 00 0D A8", 0) == 0)
        frames_.clear();
      else
        frames_.push_back(frame);
    } else if (line.rfind("# transmitter", 0) == 0) {
      // Without " (frame" the count is still huge, so substr keeps the whole rest.
      notes_.push_back(line.substr(2, line.find(" (frame") - 2));
    }
  }
}

std::vector<std::string> AlignFixture::Frames(bool checksums) {
  Collect();
  std::vector<std::string> out;
  out.swap(frames_);
  if (!checksums)
    for (std::string &frame : out) frame.resize(frame.size() > 3 ? frame.size() - 3 : frame.size());
  return out;
}

std::vector<std::string> AlignFixture::Transmitter_Notes() {
  Collect();
  return notes_;
}

std::string AlignFixture::Log_Text() const { return READ_TEXT(log_); }

// Faults are cleared first so that the reset can reach the radio; the silence is cleared after it,
// and Frames discards what was logged.
void AlignFixture::Restart_Radio() {
  SIM.fault_count = 0;
  SIM.dead = false;
  SIM.frame_count = 0;
  ZP_RESET_RADIO();
  SIM.silent_until_us = 0;
  Frames();
}

void AlignFixture::Fault_In(const char *kind, int frames) {
  const std::string fault = std::string(kind) + "@" + std::to_string(SIM.frame_no + frames);
  ASSERT_EQ(SIM_ADD_FAULT(fault.c_str()), 1) << fault;
}
