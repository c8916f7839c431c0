// Arbitrary bytes on the bus, both ways.  The PC receives them as the radio's
// echoes, acknowledgements and replies (the exchange alone, and the commands
// that decode replies); the simulated radio receives them as frames from the
// PC.  Nothing may be written past RXBUFF or the simulator's buffers, every
// call must return, and every result must be a known bus code.
//
// Input: byte 0 holds the flags below, byte 1 the position in the stream of
// one long pause (a time-out on the PC's side, a dropped partial frame on
// the radio's), and the rest is the stream.
#include <cstddef>
#include <cstring>

#include "codeplug/identity.h"
#include "platform/headless.h"
#include "platform/serial.h"
#include "radio/bus_trace.h"
#include "radio/commands.h"
#include "radio/flxp.h"
#include "radio/timing.h"
#include "sim/sim_core.h"

static inline constexpr UINT8 FLAG_ECHO = 0x01;      // the wire echoes the PC's bytes; the stream follows
static inline constexpr UINT8 FLAG_COMMANDS = 0x02;  // run commands rather than the bare exchange
static inline constexpr UINT8 FLAG_FAST = 0x04;      // the simulator unpaced
static inline constexpr UINT8 FLAG_FAULT = 0x08;     // a simulator fault, kind in bits 4-6, at frame 1 or 2

static inline constexpr UINT64 BYTE_GAP_US = 100;      // well inside every wait
static inline constexpr UINT64 LONG_GAP_US = 30000;    // past every wait of the PC
// Past the simulator's frame gap, so that a pause can drop a partial frame.
static inline constexpr UINT64 SIM_PAUSE_US = SIM_FRAME_GAP_US + 1;

struct fuzz_wire_record {
  const UINT8 *stream;
  size_t size, pos, pause_at;
  UINT64 next_due;
  bool echo;
  bool echo_pending;
  UINT8 echo_byte;
  UINT64 echo_due;
};
static fuzz_wire_record Wire;

static UINT64 Gap_After(size_t pos) { return pos == Wire.pause_at ? LONG_GAP_US : BYTE_GAP_US; }

// The stream starts again only after the PC's last byte, so that with the
// echo on it answers frames rather than racing them.
static void Wire_From_Pc(void *, UINT8 byte, UINT64 at_us) {
  if (Wire.echo) {
    Wire.echo_pending = true;
    Wire.echo_byte = byte;
    Wire.echo_due = at_us;
  }
  if (Wire.next_due < at_us + BYTE_GAP_US) Wire.next_due = at_us + BYTE_GAP_US;
}

static int Wire_To_Pc(void *, UINT64 until_us, UINT8 *byte, UINT64 *due_us) {
  if (Wire.echo_pending && Wire.echo_due <= until_us) {
    Wire.echo_pending = false;
    *byte = Wire.echo_byte;
    *due_us = Wire.echo_due;
    return 1;
  }
  // The radio does not talk into the commands' own delays: stream bytes that
  // nobody looked for wait for the PC instead of going stale.
  if (Wire.next_due + 5000 < until_us) Wire.next_due = until_us + BYTE_GAP_US;
  if (Wire.pos >= Wire.size || Wire.next_due > until_us) return 0;
  *byte = Wire.stream[Wire.pos];
  *due_us = Wire.next_due;
  Wire.next_due += Gap_After(Wire.pos);
  ++Wire.pos;
  return 1;
}

static const serial_peer Fuzz_Peer{nullptr, 0, Wire_From_Pc, Wire_To_Pc};

static void Expect_Code(bool known) {
  if (!known) __builtin_trap();
}
static bool Transmit_Code() { return ERRCODE <= 0x5; }
static bool Receive_Code() { return ERRCODE <= 0x5 || ERRCODE == 0x7; }  // either step's codes

static void Bare_Exchange() {
  TXBUFF[0] = 0xF5;
  TXBUFF[1] = 0x11;
  TXBUFF[2] = 0x10;
  TXBUFF[3] = 0x00;
  TXBUFF[4] = 0x0D;
  TXBUFF[5] = 0x80;
  FLXP_TX();
  Expect_Code(Transmit_Code());
  // Further replies while the stream lasts, each a reception of its own.
  for (int i = 0; i < 4 && Wire.pos < Wire.size; ++i) {
    REC_BYTE();
    Expect_Code(ERRCODE == 0 || ERRCODE == 0x1 || ERRCODE == 0x7);
  }
}

static void Commands() {
  UINT8 value = 0;
  READ_CP_BLOCK(0, 143);  // the largest block a reply can carry
  Expect_Code(Receive_Code());
  ZP_READ_SOFTPOT(2, &value);
  Expect_Code(Receive_Code());
  READ_RADIO_SOFTWARE();
  Expect_Code(Receive_Code());
  if (std::strlen(RADIO_SW_VER) > 8) __builtin_trap();
  std::memset(INOUTARRAY, 0x5A, 16);
  PROGRAM_CP_BLOCK(0x10, 16);
  Expect_Code(Receive_Code());
  UINT8 status[16];
  ZP_READ_STATUS(status, 5, "ABCDEFGHIJKLMNOP", 16);  // a text longer than a short frame holds
  Expect_Code(Receive_Code());
}

// The same bytes as frames from the PC to the simulated radio.
static void Simulator(UINT8 flags, size_t pause_at, const UINT8 *stream, size_t size) {
  SIM_RESET_STATE();
  SIM.fast = (flags & FLAG_FAST) != 0;
  if (flags & FLAG_FAULT) {
    static const char *const Faults[8] = {"no-echo@1", "bad-echo@1", "no-ack@1",      "nak@2",
                                          "no-reply@1", "bad-crc@2", "refuse-write@1", "dead@2"};
    SIM_ADD_FAULT(Faults[(flags >> 4) & 7]);
  }
  UINT64 at = 1000000;
  UINT8 byte = 0;
  UINT64 due = 0;
  for (size_t i = 0; i < size; ++i) {
    SIM_FROM_PC(stream[i], at);
    at += i == pause_at ? SIM_PAUSE_US : SIM_CHAR_US;
    // The PC reads what is due as it goes, as a real one would.
    while (SIM_TO_PC(at, &byte, &due) != 0) {
    }
  }
  while (SIM_TO_PC(~UINT64(0), &byte, &due) != 0) {
  }
  if (SIM.frame_count < 0 || SIM.frame_count > static_cast<int>(sizeof SIM.frame)) __builtin_trap();
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  HEADLESS_OPEN();
  BUS_TRACE_SET(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const UINT8 *data, size_t size) {
  if (size < 2) return 0;
  const UINT8 flags = data[0];
  HEADLESS_OPEN();  // virtual clock from 0 for every input
  BUS_LATENCY_MS = 0;  // the tick counts alone: the pause is a time-out
  TM2_COUNT = 62;
  Wire = fuzz_wire_record{data + 2, size - 2, 0, data[1], 1000, (flags & FLAG_ECHO) != 0, false, 0, 0};
  SERIAL_ATTACH_PEER(&Fuzz_Peer);
  if (flags & FLAG_COMMANDS)
    Commands();
  else
    Bare_Exchange();
  SERIAL_ATTACH_PEER(nullptr);
  Simulator(flags, data[1], data + 2, size - 2);
  return 0;
}
