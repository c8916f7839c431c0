// The simulator's side of the wire: the interface box's echo, frame
// assembly, acknowledgements, replies paced at a character time per byte,
// the injected faults and the frame log.
#include <cstdlib>
#include <cstring>

#include "radio/frame.h"
#include "sim/sim_core.h"
#include "sim/sim_radio.h"

sim_radio_record SIM;

// A partial frame is dropped only after a silence no PC still sending it
// can leave: it sends each byte as soon as it has the echo of the one
// before, and waits for that echo at most its ticks plus an adapter
// allowance of up to 1000 ms.  The stamps are the simulator's own reading
// times, so a gap this wide also keeps a frame across the simulator being
// descheduled.  A PC that gives up earlier starts its next frame only after
// a failed echo, and a byte after a failed first echo begins a new frame.
static inline constexpr UINT64 FRAME_GAP_US = SIM_FRAME_GAP_US;
// The radio's turn-around between a frame's last byte and its answer.
static inline constexpr UINT64 TURNAROUND_US = 200;

struct fault_name_record {
  const char *name;
  sim_fault_kind kind;
};
static const fault_name_record Fault_Names[] = {
    {"no-echo", FAULT_NO_ECHO}, {"bad-echo", FAULT_BAD_ECHO},   {"no-ack", FAULT_NO_ACK},
    {"nak", FAULT_NAK},         {"no-reply", FAULT_NO_REPLY},   {"bad-crc", FAULT_BAD_CRC},
    {"refuse-write", FAULT_REFUSE_WRITE}, {"dead", FAULT_DEAD}, {"bad-write", FAULT_BAD_WRITE},
};

int SIM_ADD_FAULT(const char *text) {
  const char *at = std::strchr(text, '@');
  if (at == nullptr || SIM.fault_count >= static_cast<int>(sizeof SIM.faults / sizeof SIM.faults[0])) return 0;
  char *end = nullptr;
  const long frame = std::strtol(at + 1, &end, 10);
  if (end == at + 1 || *end != '\0' || frame < 1 || frame > 1000000000L) return 0;
  for (const fault_name_record &row : Fault_Names) {
    if (std::strlen(row.name) == static_cast<size_t>(at - text) && std::strncmp(row.name, text, static_cast<size_t>(at - text)) == 0) {
      SIM.faults[SIM.fault_count++] = sim_fault_record{row.kind, static_cast<int>(frame)};
      return 1;
    }
  }
  return 0;
}

bool SIM_FAULT_NOW(sim_fault_kind kind) {
  for (int i = 0; i < SIM.fault_count; ++i)
    if (SIM.faults[i].kind == kind && SIM.faults[i].frame == SIM.frame_no) return true;
  return false;
}

int SIM_OPEN_LOG(const char *path) {
  SIM_CLOSE_LOG();
  SIM.log = std::strcmp(path, "-") == 0 ? stdout : std::fopen(path, "a");
  return SIM.log != nullptr ? 1 : 0;
}

void SIM_CLOSE_LOG() {
  if (SIM.log != nullptr && SIM.log != stdout) std::fclose(SIM.log);
  SIM.log = nullptr;
}

void SIM_LOG_BYTES(char direction, const UINT8 *bytes, int count) {
  if (SIM.log == nullptr) return;
  std::fputc(direction, SIM.log);
  for (int i = 0; i < count; ++i) std::fprintf(SIM.log, " %02X", bytes[i]);
  std::fputc('\n', SIM.log);
  std::fflush(SIM.log);
}

void SIM_LOG_NOTE(const char *text) {
  if (SIM.log == nullptr) return;
  std::fprintf(SIM.log, "# %s (frame %d)\n", text, SIM.frame_no);
  std::fflush(SIM.log);
}

static void Queue(UINT8 byte, UINT64 due_us) {
  const int size = static_cast<int>(sizeof SIM.out / sizeof SIM.out[0]);
  if (SIM.out_count >= size) return;  // a PC that never reads; drop the surplus
  SIM.out[(SIM.out_head + SIM.out_count) % size] = sim_out_record{due_us, byte};
  ++SIM.out_count;
}

// The radio's own bytes share the wire: each starts when the one before has
// ended and takes a character time.
static void Radio_Send(const UINT8 *bytes, int count, UINT64 from_us) {
  const UINT32 char_us = SIM.fast ? 0 : SIM_CHAR_US;
  UINT64 t = from_us + (SIM.fast ? 0 : TURNAROUND_US);
  if (t < SIM.wire_free_us) t = SIM.wire_free_us;
  for (int i = 0; i < count; ++i) {
    t += char_us;
    Queue(bytes[i], t);
  }
  SIM.wire_free_us = t;
}

void SIM_SEND_ACK(UINT8 ack, UINT64 at_us) {
  SIM_LOG_BYTES('<', &ack, 1);
  Radio_Send(&ack, 1, at_us);
}

void SIM_SEND_REPLY(const UINT8 *body, int body_length, UINT64 at_us) {
  UINT8 wire[FLXP_BUFF_SIZE + 1];
  std::memcpy(wire, body, static_cast<size_t>(body_length));
  wire[body_length] = FLXP_CHECKSUM(body, body_length);
  if (SIM_FAULT_NOW(FAULT_BAD_CRC)) {
    SIM_LOG_NOTE("fault bad-crc");
    wire[body_length] = static_cast<UINT8>(wire[body_length] ^ 0x5A);
  }
  SIM_LOG_BYTES('<', wire, body_length + 1);
  Radio_Send(wire, body_length + 1, at_us);
}

// A whole frame from the PC: check it, acknowledge it and let the radio act.
static void Frame_Complete(UINT64 at_us) {
  const int length = SIM.frame_count;
  SIM.frame_count = 0;
  SIM_LOG_BYTES('>', SIM.frame, length);
  if (at_us < SIM.silent_until_us) {
    SIM_LOG_NOTE("radio restarting: frame ignored");
    return;
  }
  if (FLXP_CHECKSUM(SIM.frame, length - 1) != SIM.frame[length - 1]) {
    SIM_SEND_ACK(FLXP_NAK, at_us);
    return;
  }
  if (SIM_FAULT_NOW(FAULT_NO_ACK)) {
    SIM_LOG_NOTE("fault no-ack");
    return;
  }
  if (SIM_FAULT_NOW(FAULT_NAK)) {
    SIM_LOG_NOTE("fault nak");
    SIM_SEND_ACK(FLXP_NAK, at_us);
    return;
  }
  SIM_SEND_ACK(FLXP_ACK, at_us);
  ++SIM.frames_executed;
  SIM_EXECUTE(SIM.frame, length - 1, at_us);
}

void SIM_FROM_PC(UINT8 byte, UINT64 at_us) {
  // Compared by adding: bytes of one read may be stamped later than the next.
  if (SIM.frame_count > 0 && at_us > SIM.last_byte_us + FRAME_GAP_US) {
    SIM_LOG_NOTE("partial frame dropped");
    SIM.frame_count = 0;
  }
  if (at_us > SIM.last_byte_us || SIM.frame_count == 0) SIM.last_byte_us = at_us;
  if (at_us > SIM.last_input_us) SIM.last_input_us = at_us;
  const bool first = SIM.frame_count == 0;
  if (first) {
    ++SIM.frame_no;
    if (!SIM.dead && SIM_FAULT_NOW(FAULT_DEAD)) {
      SIM_LOG_NOTE("fault dead: silent from here on");
      SIM.dead = true;
    }
  }
  if (SIM.dead) return;
  // The interface box echoes every byte: it is the same signal on the wire.
  // A PC that misses the echo of a frame's first byte sends no more of it,
  // and its next byte begins the next frame.
  if (first && SIM_FAULT_NOW(FAULT_NO_ECHO)) {
    SIM_LOG_NOTE("fault no-echo");
    return;
  }
  if (first && SIM_FAULT_NOW(FAULT_BAD_ECHO)) {
    SIM_LOG_NOTE("fault bad-echo");
    Queue(static_cast<UINT8>(byte ^ 0x01), at_us);
    return;
  }
  Queue(byte, at_us);
  if (SIM.frame_count < static_cast<int>(sizeof SIM.frame)) SIM.frame[SIM.frame_count++] = byte;
  const int want = FLXP_WIRE_LENGTH(SIM.frame, SIM.frame_count);
  if (want < 0) {
    SIM_LOG_NOTE("byte outside a frame dropped");
    SIM.frame_count = 0;
    --SIM.frame_no;
    return;
  }
  if (want > static_cast<int>(sizeof SIM.frame)) {
    SIM_LOG_NOTE("oversized frame dropped");
    SIM.frame_count = 0;
    return;
  }
  if (want > 0 && SIM.frame_count == want) Frame_Complete(at_us);
}

int SIM_TO_PC(UINT64 until_us, UINT8 *byte, UINT64 *due_us) {
  if (SIM.out_count == 0 || SIM.out[SIM.out_head].due_us > until_us) return 0;
  *byte = SIM.out[SIM.out_head].byte;
  *due_us = SIM.out[SIM.out_head].due_us;
  SIM.out_head = (SIM.out_head + 1) % static_cast<int>(sizeof SIM.out / sizeof SIM.out[0]);
  --SIM.out_count;
  return 1;
}

UINT64 SIM_SAVE_DUE() {
  if (!SIM.save_pending) return 0;
  UINT64 quiet_from = SIM.last_input_us > SIM.wire_free_us ? SIM.last_input_us : SIM.wire_free_us;
  for (int i = 0; i < SIM.out_count; ++i) {
    const UINT64 due = SIM.out[(SIM.out_head + i) % static_cast<int>(sizeof SIM.out / sizeof SIM.out[0])].due_us;
    if (due > quiet_from) quiet_from = due;
  }
  UINT64 due = SIM.save_at_once ? quiet_from : quiet_from + SIM_SAVE_IDLE_US;
  // Not in the middle of a frame from the PC, unless it has been given up.
  if (SIM.frame_count > 0 && due < SIM.last_byte_us + FRAME_GAP_US) due = SIM.last_byte_us + FRAME_GAP_US;
  return due;
}

void SIM_IDLE(UINT64 now_us) {
  if (SIM.save_pending && now_us >= SIM_SAVE_DUE()) SIM_FLUSH();
}

UINT64 SIM_NEXT_DUE() { return SIM.out_count == 0 ? 0 : SIM.out[SIM.out_head].due_us; }

static void Peer_From_Pc(void *, UINT8 byte, UINT64 at_us) { SIM_FROM_PC(byte, at_us); }
static int Peer_To_Pc(void *, UINT64 until_us, UINT8 *byte, UINT64 *due_us) { return SIM_TO_PC(until_us, byte, due_us); }

const serial_peer *SIM_PEER() {
  static serial_peer peer{nullptr, 0, Peer_From_Pc, Peer_To_Pc};
  peer.char_us = SIM.fast ? 0 : SIM_CHAR_US;
  return &peer;
}
