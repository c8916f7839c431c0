// The simulated interface box and radio: radio memory, the bus (echo,
// acknowledgement, replies, paced at a character time per byte), command
// handling, injected faults and the frame log.  One instance, SIM; the
// program zpk415-radio puts it behind a pseudo-terminal, tests attach it to
// the virtual wire (SIM_PEER).
#pragma once
#include <cstdio>

#include "platform/serial.h"
#include "platform/types.h"

enum sim_fault_kind : int {
  FAULT_NO_ECHO,       // no echo of the frame's first byte
  FAULT_BAD_ECHO,      // its first byte echoed wrong
  FAULT_NO_ACK,        // no acknowledgement (the frame is not executed)
  FAULT_NAK,           // 0x60 instead of 0x50 (not executed)
  FAULT_NO_REPLY,      // executed, no reply frame
  FAULT_BAD_CRC,       // the reply's checksum wrong
  FAULT_REFUSE_WRITE,  // a memory write answered with 0x85, not applied
  FAULT_DEAD,          // from this frame on nothing at all comes back
  FAULT_BAD_WRITE,     // a memory write stored with its first byte inverted, answered as accepted
};

struct sim_fault_record {
  sim_fault_kind kind;
  int frame;  // counted from 1
};

struct sim_out_record {
  UINT64 due_us;
  UINT8 byte;
};

inline constexpr int SIM_MEMORY_SIZE = 0x10000;
inline constexpr UINT16 SIM_CODEPLUG_BASE = 0x0D80;
inline constexpr UINT32 SIM_CHAR_US = 1042;          // 10 bits at 9600 baud
inline constexpr UINT64 SIM_RESET_SILENCE_US = 1000000;  // restart time, below the PC's 3 s
// Silence on the line after which the codeplug file is saved.
inline constexpr UINT64 SIM_SAVE_IDLE_US = 50000;
// Silence after which a partial frame from the PC is dropped (sim_bus.cpp).
inline constexpr UINT64 SIM_FRAME_GAP_US = 2000000;

struct sim_radio_record {
  UINT8 memory[SIM_MEMORY_SIZE];
  char codeplug_path[4096];  // "" when the memory is not backed by a file
  int file_bytes;            // bytes of memory from the codeplug base held in the file
  bool save_pending;         // memory written since the file was last saved
  bool save_at_once;         // a reset came: save as soon as its answer is out
  bool save_failed;          // the last save did not reach the file
  bool fast;                 // no pacing: replies come at once
  char sw_version[9];

  // The radio.
  UINT8 test_mode, test_level;
  bool in_test_mode, keyed;
  int point;          // alignment point tuned, -1 none
  bool tuned_tx;      // transmit (else receive) frequency tuned
  UINT8 live[16][7];  // live softpot values by index and point
  bool live_set[16][7];
  UINT8 own_table[16][7];  // stored values of softpots without a place in radio_hw
  UINT64 silent_until_us;

  // The bus.
  sim_fault_record faults[32];
  int fault_count;
  int frame_no;  // frames begun by the PC
  bool dead;
  UINT8 frame[320];
  int frame_count;
  UINT64 last_byte_us;
  UINT64 last_input_us;  // latest byte from the PC
  sim_out_record out[1024];
  int out_head, out_count;
  UINT64 wire_free_us;  // when the radio can start its next byte

  std::FILE *log;
  int frames_executed;
};

extern sim_radio_record SIM;

// Fresh radio: memory 0xFF, no file, no faults, paced, version "R07.02.0"
// (a write not yet saved is dropped with the rest).
void SIM_RESET_STATE();
// Memory from the codeplug base from `path` (1 loaded, 0 unreadable); every
// accepted write is then stored back into it as soon as the bus is idle.
int SIM_LOAD_CODEPLUG(const char *path);
// Save the memory into its file now if a write is not yet in it or the last
// save failed (the way out of the program does this); 1 saved or nothing to
// save, 0 failed.
int SIM_FLUSH();
// When the file is next to be saved if nothing more comes from the PC: the
// echoes, acknowledgement and reply all out and the line quiet for
// SIM_SAVE_IDLE_US (after a reset, as soon as its acknowledgement is out).
// 0 when nothing waits to be saved.
UINT64 SIM_SAVE_DUE();
// The line's state at now_us: saves the file once SIM_SAVE_DUE has come.
// The program calls it each time round its loop, tests when they wish.
void SIM_IDLE(UINT64 now_us);
// Memory from bytes (tests); no file behind it.
void SIM_LOAD_BYTES(const UINT8 *bytes, int count);
// "KIND@N"; 1 accepted, 0 unknown.
int SIM_ADD_FAULT(const char *text);
// Log frames to `path` ("-" standard output); 1 open, 0 not.
int SIM_OPEN_LOG(const char *path);
void SIM_CLOSE_LOG();

// The wire: a byte from the PC complete at at_us, and the radio's bytes by time.
void SIM_FROM_PC(UINT8 byte, UINT64 at_us);
int SIM_TO_PC(UINT64 until_us, UINT8 *byte, UINT64 *due_us);
// When the next byte for the PC is due; 0 when none is queued.
UINT64 SIM_NEXT_DUE();

// The virtual wire peer of SIM (char_us follows SIM.fast at each call).
const serial_peer *SIM_PEER();

// Stored alignment value of softpot `index` at `point` (level 0 or 2 for the
// power softpot), from radio_hw or the simulator's own table.
UINT8 SIM_STORED_SOFTPOT(int index, int point, int level);
// Radio_hw block checksum as the radio keeps it.
bool SIM_RADIO_HW_CHECKSUM_OK();
