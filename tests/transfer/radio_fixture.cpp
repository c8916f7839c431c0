/*
 * Runs a simulated radio in the test's own process, loads it with factory codeplugs made once per
 * test, and judges the traffic by the frame log it writes. A test loads a serial, then reads or
 * programs with scripted keys, and looks at the radio's memory or the frame counts afterwards. The
 * global SIM and the log file are shared by all these steps, and each count empties the log, so a
 * count covers only what came after the one before.
 */
#include "radio_fixture.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "codeplug/codec.h"
#include "codeplug/factory.h"
#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "frame/globals.h"
#include "support/radio_bench.h"
#include "transfer/transfer.h"
#include "ui/keybars.h"

void TransferRadioFixture::SetUp() {
  TransferDirFixture::SetUp();
  RADIO_LINK_RESET();
  SIM.fast = true;
  // Factory codeplugs of the radios the tests use, made before the program's
  // database is set up (making them fills it).
  new_model_record model{};
  ASSERT_EQ(MDF_READ_RECORD(0, model), 1);
  for (const char *serial : {"415A000001", "415B000002"}) {
    prom_array_type image;
    ASSERT_EQ(FACTORY_IMAGE(model, serial, 2688, image), 0);
    // The two vectors run in step: Load_Radio finds the serial's index in one and takes the image
    // at that index from the other.
    serials_.push_back(serial);
    images_.emplace_back(image, image + PROM_SIZE);
  }
  MAKE_GLOBAL_POINTERS();
  RDB_STATUS = RDB_empty;
  PROG_SRC = 0;
  std::memset(PROG_DATE, 0, sizeof PROG_DATE);
  ARCHIVE_FILENAME[0] = '\0';
  SERIAL_NO[0] = '\0';
  SERIAL_ATTACH_PEER(SIM_PEER());
  // The leading dot keeps the log out of the archive directory list, which skips such names.
  log_ = Dir() + "/.radio.log";
  SIM_OPEN_LOG(log_.c_str());
}

void TransferRadioFixture::TearDown() {
  SIM_CLOSE_LOG();
  RADIO_LINK_RELEASE();
  RELEASE_GLOBAL_POINTERS();
}

void TransferRadioFixture::Load_Radio(const char *serial) {
  for (size_t i = 0; i < serials_.size(); ++i) {
    if (serials_[i] != serial) continue;
    SIM_LOAD_BYTES(images_[i].data(), PROM_SIZE);
    Count_Frames(nullptr, nullptr);
    return;
  }
  // This ends only the helper; the calling test goes on unless it checks for the failure.
  FAIL() << "no factory codeplug made for " << serial;
}

void TransferRadioFixture::Restart_Radio(const char *serial) {
  SIM_RESET_STATE();
  SIM.fast = true;
  SERIAL_ATTACH_PEER(SIM_PEER());  // a fresh wire, on the time of the clock
  SIM_OPEN_LOG(log_.c_str());
  Load_Radio(serial);
}

// Both sizes go in high byte first, straight into the codeplug memory: 640 is 0x0280, stored as 02
// 80.
void TransferRadioFixture::Set_Radio_Size(int ext, int in) {
  UINT8 *m = SIM.memory + SIM_CODEPLUG_BASE;
  m[2] = static_cast<UINT8>(ext >> 8);
  m[3] = static_cast<UINT8>(ext);
  m[4] = static_cast<UINT8>(in >> 8);
  m[5] = static_cast<UINT8>(in);
}

std::vector<UINT8> TransferRadioFixture::Radio_Codeplug(int count) const {
  return std::vector<UINT8>(SIM.memory + SIM_CODEPLUG_BASE, SIM.memory + SIM_CODEPLUG_BASE + count);
}

void TransferRadioFixture::Count_Frames(int *block_reads, int *writes, int *all) {
  // Lines still buffered in the simulator's stream would be missing from the file read next.
  std::fflush(SIM.log);
  std::istringstream in(READ_TEXT(log_));
  int reads = 0, wrote = 0, frames = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] != '>') continue;
    std::istringstream bytes(line.substr(1));
    std::vector<int> b;
    for (std::string hex; bytes >> hex;) b.push_back(std::stoi(hex, nullptr, 16));
    ++frames;
    // Bytes 4 and 5 form the address, high byte first; a 16-byte read below the codeplug base
    // counts only as a frame.
    if (b.size() >= 6 && b[1] == 0x11 && b[2] == 16 && (b[4] << 8 | b[5]) >= SIM_CODEPLUG_BASE) ++reads;
    if (b.size() >= 2 && b[1] == 0x17) ++wrote;
  }
  if (block_reads != nullptr) *block_reads = reads;
  if (writes != nullptr) *writes = wrote;
  if (all != nullptr) *all = frames;
  WRITE_TEXT(log_, "");  // the next count starts afresh
}

void TransferRadioFixture::Read(const char *keys) {
  HEADLESS_KEYS(keys);
  Read_EEPROM(BAR_LOAD_SAVE, image_);
}

void TransferRadioFixture::Program(const char *keys) {
  HEADLESS_KEYS(keys);
  Program_EEPROM(BAR_LOAD_SAVE, image_);
}

void TransferRadioFixture::Fault_In(const char *kind, int frames) {
  char text[64];
  // The simulator takes an absolute frame number: with 12 frames behind it, "nak" 7 frames ahead
  // becomes "nak@19".
  std::snprintf(text, sizeof text, "%s@%d", kind, SIM.frame_no + frames);
  ASSERT_EQ(SIM_ADD_FAULT(text), 1) << text;
}
