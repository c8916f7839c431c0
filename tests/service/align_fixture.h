// The alignment screens against the simulated radio on the virtual wire:
// a radio identified by the program, its frame log, and the screens run
// from their menus by key scripts.
#pragma once
#include <string>
#include <vector>

#include "support/radio_bench.h"
#include "support/scratch_dir.h"

class AlignFixture : public Bus_Fixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Bytes of the radio's radio_hw block changed (offset in the block), its
  // checksum kept.
  void Radio_Hw(int offset, const std::vector<UINT8> &bytes);
  // The band plan of the codeplug in memory: obt set (12.5 kHz) or clear.
  void Obt(bool set);
  // Runs `menu` (TX_ALIGN, RX_ALIGN or SIG_ALIGN) with the keys typed.
  void Run(void (*menu)(int), const std::string &keys);
  // What the radio received since the last call, one frame a line (without
  // its checksum unless asked), from the first frame after the
  // identification (the codeplug version read).
  std::vector<std::string> Frames(bool checksums = false);
  // The radio's log as it stands (Frames empties it).
  std::string Log_Text() const;
  // A fault of the simulator on the frame `frames` from now (1: the next).
  void Fault_In(const char *kind, int frames);
  // The radio switched off and on again: no faults, nothing keyed, and the
  // program's idea of an unconfirmed key cleared by the reset it sends.
  void Restart_Radio();
  // The simulator's transmitter notes since the start.
  std::vector<std::string> Transmitter_Notes();

 private:
  scratch_dir dir_;
  std::string log_;
  std::vector<std::string> frames_, notes_;
  void Collect();  // the log's new lines into frames_ and notes_
};

// The frame of a command without its checksum ("F2 19 00").
std::string SET_TX(int point);
std::string SET_RX(int point);
