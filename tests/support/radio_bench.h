// The radio link's test bench: the headless console with its virtual clock,
// the simulated radio on the virtual wire, and a record of every byte the PC
// put on the wire.  Header only: the test binaries that include it link the
// simulator's core, the others need not.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/reporters.h"
#include "codeplug/mdf.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/serial.h"
#include "radio/commands.h"
#include "radio/flxp.h"
#include "radio/timing.h"
#include "sim/sim_core.h"
#include "support/files.h"

inline std::vector<UINT8> BUS_SENT;  // bytes from the PC since the last Take_Sent

inline std::string HEX(const std::vector<UINT8> &bytes) {
  std::string s;
  char b[4];
  for (UINT8 x : bytes) {
    std::snprintf(b, sizeof b, s.empty() ? "%02X" : " %02X", x);
    s += b;
  }
  return s;
}

inline void Recorder_From_Pc(void *, UINT8 byte, UINT64 at_us) {
  BUS_SENT.push_back(byte);
  SIM_FROM_PC(byte, at_us);
}
inline int Recorder_To_Pc(void *, UINT64 until, UINT8 *byte, UINT64 *due) { return SIM_TO_PC(until, byte, due); }

// A small codeplug as the radio holds it from 0x0D80: radio_info and radio_hw.
struct radio_image_params {
  const char *serial = "4711AB0815";  // ten characters
  const char *model = "Z415VH1C4N0AA001";
  UINT16 version = 0x0100;
  UINT16 freq_base = 0x1540;  // 136 MHz
};

inline std::vector<UINT8> MAKE_RADIO_IMAGE(const radio_image_params &params = {}) {
  std::vector<UINT8> image(0x120, 0x00);
  image[0x00] = 45;
  image[0x01] = 0xF0;
  image[0x02] = 0x01;  // ext_cp_size 0x0100
  image[0x03] = 0x00;
  image[0x04] = 0x02;  // int_cp_size 0x0280
  image[0x05] = 0x80;
  std::memcpy(&image[0x06], params.serial, 10);
  if (params.model != nullptr)
    std::memcpy(&image[0x10], params.model, 16);
  else
    std::memset(&image[0x10], 0xFF, 16);
  image[0x27] = static_cast<UINT8>(params.version >> 8);
  image[0x28] = static_cast<UINT8>(params.version & 0xFF);
  const int hw = 0x2F;
  image[hw] = 238;
  image[hw + 1] = 0xFE;
  image[hw + 2] = static_cast<UINT8>(params.freq_base >> 8);
  image[hw + 3] = static_cast<UINT8>(params.freq_base & 0xFF);
  static const UINT16 points[7] = {0, 400, 800, 0x1234, 1600, 2000, 2400};
  for (int i = 0; i < 7; ++i) {
    image[hw + 8 + 2 * i] = static_cast<UINT8>(points[i] >> 8);
    image[hw + 9 + 2 * i] = static_cast<UINT8>(points[i] & 0xFF);
  }
  for (int i = 0; i < 7; ++i) image[hw + 22 + i] = static_cast<UINT8>(100 + i);  // vco_atten
  image[hw + 70] = 128;                                                          // pendulum_warp
  unsigned sum = 0;
  for (int i = 0; i <= 238; ++i) sum += image[hw + i];
  image[hw + 239] = static_cast<UINT8>(sum + 0xAB);
  return image;
}

// The simulated radio restarted and the link as the program sets it up for a
// USB adapter; and both let go again.
inline void RADIO_LINK_RESET() {
  SIM_RESET_STATE();
  BUS_LATENCY_MS = 20;
  TM2_COUNT = 62;
  ERRCODE = 0;
  MDF_SET_PATH(BUILT_MDF().c_str());
}
inline void RADIO_LINK_RELEASE() {
  SERIAL_ATTACH_PEER(nullptr);
  SIM_RESET_STATE();
  MDF_SET_PATH(nullptr);
}

class Bus_Fixture : public ::testing::Test {
 protected:
  serial_peer recorder{nullptr, 0, Recorder_From_Pc, Recorder_To_Pc};

  void SetUp() override {
    HEADLESS_OPEN();
    INSTALL_SCREEN_REPORTERS();
    RADIO_LINK_RESET();
    Attach();
  }
  void TearDown() override { RADIO_LINK_RELEASE(); }
  // After a change of SIM.fast: the wire takes its pacing from the simulator.
  void Attach() {
    recorder.char_us = SIM.fast ? 0 : SIM_CHAR_US;
    SERIAL_ATTACH_PEER(&recorder);
    BUS_SENT.clear();
  }
  std::string Take_Sent() {
    std::string s = HEX(BUS_SENT);
    BUS_SENT.clear();
    return s;
  }
  void Load(const radio_image_params &params = {}) {
    const std::vector<UINT8> image = MAKE_RADIO_IMAGE(params);
    SIM_LOAD_BYTES(image.data(), static_cast<int>(image.size()));
  }
};
