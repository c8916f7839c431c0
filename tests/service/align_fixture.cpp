#include "align_fixture.h"

#include <sstream>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"
#include "support/toolkit.h"
#include "ui/menu.h"

static const UINT16 POINTS[7] = {0, 400, 800, 0x1234, 1600, 2000, 2400};  // MAKE_RADIO_IMAGE's

static std::string Hex2(int v) {
  char b[4];
  std::snprintf(b, sizeof b, "%02X", v & 0xFF);
  return b;
}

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

void AlignFixture::TearDown() {
  SIM_CLOSE_LOG();
  Obt(false);
  Bus_Fixture::TearDown();
}

void AlignFixture::Radio_Hw(int offset, const std::vector<UINT8> &bytes) {
  std::vector<UINT8> image = MAKE_RADIO_IMAGE();
  const int hw = AT_RADIO_HW;
  for (size_t i = 0; i < bytes.size(); ++i) image[hw + offset + i] = bytes[i];
  unsigned sum = 0;
  for (int i = 0; i <= 238; ++i) sum += image[hw + i];
  image[hw + 239] = static_cast<UINT8>(sum + 0xAB);
  SIM_LOAD_BYTES(image.data(), static_cast<int>(image.size()));
}

void AlignFixture::Obt(bool set) {
  if (set)
    ADBARRAY.radio_feature.Byte2 |= FEATURE_OBT;
  else
    ADBARRAY.radio_feature.Byte2 &= static_cast<UINT8>(~FEATURE_OBT);
}

void AlignFixture::Run(void (*menu)(int), const std::string &keys) {
  HEADLESS_KEYS(keys.c_str());
  KEYIN = Nothing;
  TO_MAIN = 0;
  menu(BAR_SERVICE);
}

void AlignFixture::Read_Log() {
  std::istringstream in(READ_TEXT(log_));
  lines_.clear();
  for (std::string line; std::getline(in, line);) lines_.push_back(line);
}

std::vector<std::string> AlignFixture::Frames(bool notes) {
  Read_Log();
  WRITE_TEXT(log_, "");
  std::vector<std::string> out;
  for (const std::string &line : lines_) {
    if (line.rfind("> ", 0) == 0) {
      std::string frame = line.substr(2);
      frame = frame.size() > 3 ? frame.substr(0, frame.size() - 3) : frame;  // the checksum
      // The identification ends with the two reads of the codeplug version.
      if (frame.rfind("F5 11 01 00 0D A8", 0) == 0) {
        out.clear();
        continue;
      }
      out.push_back(frame);
    } else if (notes && line.rfind("# ", 0) == 0) {
      out.push_back(line.substr(2, line.find(" (frame") - 2));
    }
  }
  return out;
}

std::vector<std::string> AlignFixture::Transmitter_Notes() {
  Read_Log();
  std::vector<std::string> out;
  for (const std::string &line : lines_)
    if (line.rfind("# transmitter", 0) == 0) out.push_back(line.substr(2, line.find(" (frame") - 2));
  return out;
}
