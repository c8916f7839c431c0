// A simulated radio on the virtual wire for the transfer tests, holding a
// factory codeplug of the first model of the model file, with its frame log.
#pragma once
#include <string>
#include <vector>

#include "codeplug/codec.h"
#include "transfer_fixture.h"

class TransferRadioFixture : public TransferDirFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A factory codeplug of 2688 bytes for `serial` into the radio (the
  // program's database is not touched).
  void Load_Radio(const char *serial);
  // The same into a radio just switched on: no faults, not in test mode,
  // nothing left of a frame the last exchange broke off.
  void Restart_Radio(const char *serial);
  // The codeplug size the radio reports (its ext_cp_size and int_cp_size).
  void Set_Radio_Size(int ext, int in);
  // The radio's codeplug memory from image offset 0.
  std::vector<UINT8> Radio_Codeplug(int count) const;
  // Frames the radio received since the last call: block reads (16 bytes
  // from the codeplug) and writes.
  void Count_Frames(int *block_reads, int *writes, int *all = nullptr);

  // Reads the radio as F2 of the menu does, and programs it as F8 does; the
  // keys answer their pop-ups.
  void Read(const char *keys = "");
  void Program(const char *keys);
  std::vector<UINT8> Image(int count) const { return std::vector<UINT8>(image_, image_ + count); }
  // A fault of the simulator `frames` frames from now ("no-reply", ...).
  void Fault_In(const char *kind, int frames);

  prom_array_type image_{};

 private:
  std::string log_;
  std::vector<std::string> serials_;
  std::vector<std::vector<UINT8>> images_;
};
