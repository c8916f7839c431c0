// The simulated radio: its memory (the codeplug from 0x0D80, kept in its
// file), test mode, transmitter, tuned point and softpots.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "radio/frame.h"
#include "sim/sim_core.h"
#include "sim/sim_radio.h"

// Radio_hw block (radio address 0x0DAF) and the places of the stored
// alignment values in it.
static inline constexpr int HW_BASE = SIM_CODEPLUG_BASE + 0x02F;
static inline constexpr int HW_BLOCK_SIZE = 238;  // checksum at HW_BLOCK_SIZE + 1
static inline constexpr int HW_FREQ_POINT = 8;
static inline constexpr int HW_RF_POWER_1 = 40;   // low level
static inline constexpr int HW_RF_POWER_2 = 47;   // high level

struct softpot_place_record {
  int index;
  int offset;     // in radio_hw
  bool per_point; // seven bytes, one per alignment point
};
// Index 0 (power) is placed by the test-mode level; index 4 and any other
// index live in the simulator's own table.
static const softpot_place_record Softpot_Places[] = {
    {2, 22, true},   // vco_atten
    {3, 31, true},   // mod_atten
    {7, 63, true},   // squelch_atten
    {8, 92, false},  // rated_volumn
    {11, 70, false}, // pendulum_warp
    {14, 94, false}, // dtmf_enc_dev
    {5, 95, false},  // hs_enc_dev
};

static inline constexpr UINT8 OP_RESET = 0x10, OP_READ = 0x11, OP_WRITE = 0x17, OP_KEY = 0x19, OP_SOFTPOT = 0x20,
                              OP_FREQUENCY = 0x21, OP_TEST_MODE = 0x22, OP_STATUS = 0x23;

void SIM_RESET_STATE() {
  SIM_CLOSE_LOG();
  std::memset(&SIM, 0, sizeof SIM);
  std::memset(SIM.memory, 0xFF, sizeof SIM.memory);
  std::strcpy(SIM.sw_version, "R07.02.0");
  SIM.point = -1;
}

void SIM_LOAD_BYTES(const UINT8 *bytes, int count) {
  const int room = SIM_MEMORY_SIZE - SIM_CODEPLUG_BASE;
  if (count > room) count = room;
  std::memset(SIM.memory, 0xFF, sizeof SIM.memory);
  std::memcpy(SIM.memory + SIM_CODEPLUG_BASE, bytes, static_cast<size_t>(count));
  SIM.codeplug_path[0] = '\0';
  SIM.file_bytes = count;
  SIM.save_pending = SIM.save_at_once = SIM.save_failed = false;
}

int SIM_LOAD_CODEPLUG(const char *path) {
  std::FILE *f = std::fopen(path, "rb");
  if (f == nullptr) return 0;
  static UINT8 bytes[SIM_MEMORY_SIZE];
  const size_t got = std::fread(bytes, 1, SIM_MEMORY_SIZE - SIM_CODEPLUG_BASE, f);
  std::fclose(f);
  SIM_LOAD_BYTES(bytes, static_cast<int>(got));
  std::snprintf(SIM.codeplug_path, sizeof SIM.codeplug_path, "%s", path);
  return 1;
}

// A new copy written beside the file and renamed over it, so that the file
// always holds one whole state of the memory.  No fsync: the disk's time is
// kept off the bus as far as it can be.
int SIM_FLUSH() {
  if (!SIM.save_pending && !SIM.save_failed) return 1;
  SIM.save_pending = SIM.save_at_once = false;
  SIM.save_failed = false;
  if (SIM.codeplug_path[0] == '\0') return 1;
  // A name of its own, made new (never a file or link that was there).
  char temp[sizeof SIM.codeplug_path + 16];
  std::snprintf(temp, sizeof temp, "%s.XXXXXX", SIM.codeplug_path);
  const int fd = mkstemp(temp);
  std::FILE *f = nullptr;
  if (fd >= 0) {
    struct stat old{};
    fchmod(fd, stat(SIM.codeplug_path, &old) == 0 ? (old.st_mode & 0777) : 0644);
    f = fdopen(fd, "wb");
    if (f == nullptr) {
      close(fd);
      unlink(temp);
    }
  }
  bool ok = f != nullptr;
  if (ok) {
    ok = std::fwrite(SIM.memory + SIM_CODEPLUG_BASE, 1, static_cast<size_t>(SIM.file_bytes), f) == static_cast<size_t>(SIM.file_bytes);
    ok = std::fclose(f) == 0 && ok && std::rename(temp, SIM.codeplug_path) == 0;
    if (!ok) std::remove(temp);
  }
  if (!ok) {
    // Tried again with the next write and on the way out.
    SIM.save_failed = true;
    SIM_LOG_NOTE("codeplug file cannot be written");
    return 0;
  }
  return 1;
}

// The radio holds a write at once; its file follows as soon as the bus is
// idle (SIM_IDLE).  Saving while the frame is answered would hold back the
// echo and acknowledgement the PC waits about 20 ms for, and a busy disk
// takes longer than that.
static void Write_Memory(int address, const UINT8 *data, int count) {
  for (int i = 0; i < count && address + i < SIM_MEMORY_SIZE; ++i) SIM.memory[address + i] = data[i];
  const int end = address + count - SIM_CODEPLUG_BASE;
  if (end > SIM.file_bytes) SIM.file_bytes = end < SIM_MEMORY_SIZE - SIM_CODEPLUG_BASE ? end : SIM_MEMORY_SIZE - SIM_CODEPLUG_BASE;
  if (address + count > SIM_CODEPLUG_BASE) SIM.save_pending = true;
}

static UINT8 Hw_Checksum() {
  unsigned sum = 0;
  for (int i = 0; i <= HW_BLOCK_SIZE; ++i) sum += SIM.memory[HW_BASE + i];
  return static_cast<UINT8>(sum + 0xAB);
}

bool SIM_RADIO_HW_CHECKSUM_OK() { return SIM.memory[HW_BASE + HW_BLOCK_SIZE + 1] == Hw_Checksum(); }

// Where a stored softpot value lives: a radio address, or -1 for the own table.
static int Stored_Address(int index, int point, int level) {
  const int p = point < 0 ? 0 : point;
  if (index == 0) return HW_BASE + (level == 0 ? HW_RF_POWER_2 : HW_RF_POWER_1) + p;
  for (const softpot_place_record &row : Softpot_Places)
    if (row.index == index) return HW_BASE + row.offset + (row.per_point ? p : 0);
  return -1;
}

UINT8 SIM_STORED_SOFTPOT(int index, int point, int level) {
  const int address = Stored_Address(index, point, level);
  if (address >= 0) return SIM.memory[address];
  return SIM.own_table[index & 15][point < 0 ? 0 : point];
}

static void Store_Softpot(int index, UINT8 value) {
  const int point = SIM.point < 0 ? 0 : SIM.point;
  const int address = Stored_Address(index, point, SIM.test_level);
  if (address < 0) {
    SIM.own_table[index & 15][point] = value;
    return;
  }
  SIM.memory[address] = value;
  const UINT8 sum = Hw_Checksum();
  Write_Memory(HW_BASE + HW_BLOCK_SIZE + 1, &sum, 1);  // the file follows
}

static void Softpot(const UINT8 *body, int length, UINT64 at_us) {
  if (length < 4) return;
  const int index = body[2] & 15;
  const int point = SIM.point < 0 ? 0 : SIM.point;
  const UINT8 access = body[3];
  if (access == 0x00) {
    const UINT8 value = SIM.live_set[index][point] ? SIM.live[index][point] : SIM_STORED_SOFTPOT(index, point, SIM.test_level);
    const UINT8 reply[] = {0xF3, OP_SOFTPOT, body[2], value};
    if (!SIM_FAULT_NOW(FAULT_NO_REPLY)) SIM_SEND_REPLY(reply, 4, at_us);
    return;
  }
  // Two values (the power softpot): the level byte, then the value.
  if (length < 5) return;
  const UINT8 value = length >= 6 ? body[5] : body[4];
  if (access == 0x01) Store_Softpot(index, value);
  SIM.live[index][point] = value;
  SIM.live_set[index][point] = true;
  char note[80];
  std::snprintf(note, sizeof note, "softpot %d point %d: %d %s", index, point, value, access == 0x01 ? "stored" : "in force");
  SIM_LOG_NOTE(note);
}

// The transmitter's state as the log shows it after every change.
struct transmitter_state_record {
  bool in_test_mode, keyed, tuned_tx;
  UINT8 test_mode, test_level;
  int point;
  bool operator==(const transmitter_state_record &) const = default;
};

static transmitter_state_record Transmitter_State() {
  return {SIM.in_test_mode, SIM.keyed, SIM.tuned_tx, SIM.test_mode, SIM.test_level, SIM.point};
}

static void Log_Transmitter(const transmitter_state_record &before) {
  const transmitter_state_record now = Transmitter_State();
  if (now == before) return;
  char note[96];
  if (!now.in_test_mode)
    std::snprintf(note, sizeof note, "transmitter: %s, not in test mode", now.keyed ? "KEYED" : "released");
  else
    std::snprintf(note, sizeof note, "transmitter: %s, test mode %02X %02X, %s point %d", now.keyed ? "KEYED" : "released",
                  now.test_mode, now.test_level, now.tuned_tx ? "transmit" : "receive", now.point);
  SIM_LOG_NOTE(note);
}

// The point whose freq_point word is the tuned value, or -1.
static int Point_Of(UINT16 value) {
  for (int i = 0; i < 7; ++i) {
    const int at = HW_BASE + HW_FREQ_POINT + 2 * i;
    if ((SIM.memory[at] << 8 | SIM.memory[at + 1]) == value) return i;
  }
  return -1;
}

static void Read_Memory(const UINT8 *body, int length, UINT64 at_us) {
  if (length < 6) return;
  const int count = body[2];
  const int address = body[4] << 8 | body[5];
  UINT8 args[FLXP_BUFF_SIZE];
  UINT8 reply[FLXP_BUFF_SIZE];
  // The data lands at byte 7 in either form.
  const bool fits_short = 5 + count + 1 <= FLXP_SHORT_MAX;
  const int prefix = fits_short ? 5 : 3;
  if (prefix + count + 4 > FLXP_BUFF_SIZE) return;  // no reply can hold it: the PC times out
  if (fits_short) {
    const UINT8 head[] = {body[2], 0x00, 0x00, body[4], body[5]};
    std::memcpy(args, head, 5);
  } else {
    const UINT8 head[] = {0x00, body[4], body[5]};
    std::memcpy(args, head, 3);
  }
  for (int i = 0; i < count; ++i) args[prefix + i] = SIM.memory[(address + i) & 0xFFFF];
  const int n = fits_short ? FLXP_BUILD(reply, FLXP_BUFF_SIZE, OP_READ, args, prefix + count)
                           : FLXP_BUILD_LONG(reply, FLXP_BUFF_SIZE, OP_READ, args, prefix + count);
  if (n > 0 && !SIM_FAULT_NOW(FAULT_NO_REPLY)) SIM_SEND_REPLY(reply, n, at_us);
}

static void Write_Memory_Frame(const UINT8 *body, int length, UINT64 at_us) {
  if (length < 7) return;
  const int address = body[5] << 8 | body[6];
  const bool refused = SIM_FAULT_NOW(FAULT_REFUSE_WRITE);
  if (refused) {
    SIM_LOG_NOTE("fault refuse-write");
  } else if (SIM_FAULT_NOW(FAULT_BAD_WRITE)) {
    // Memory that does not keep what it was given: only a read back shows it.
    SIM_LOG_NOTE("fault bad-write");
    UINT8 data[FLXP_BUFF_SIZE];
    std::memcpy(data, body + 7, static_cast<size_t>(length - 7));
    if (length > 7) data[0] = static_cast<UINT8>(~data[0]);
    Write_Memory(address, data, length - 7);
  } else {
    Write_Memory(address, body + 7, length - 7);
  }
  const UINT8 reply[] = {0xF2, OP_WRITE, static_cast<UINT8>(refused ? 0x85 : 0x00)};
  if (!SIM_FAULT_NOW(FAULT_NO_REPLY)) SIM_SEND_REPLY(reply, 3, at_us);
}

static void Read_Status(const UINT8 *body, int length, UINT64 at_us) {
  if (length < 3) return;
  UINT8 reply[12] = {0xFA, OP_STATUS, body[2]};
  if (body[2] == 3) std::memcpy(reply + 3, SIM.sw_version, 8);  // software version
  if (!SIM_FAULT_NOW(FAULT_NO_REPLY)) SIM_SEND_REPLY(reply, 11, at_us);
}

void SIM_EXECUTE(const UINT8 *body, int length, UINT64 at_us) {
  if (length < 2) return;
  const transmitter_state_record before = Transmitter_State();
  switch (body[1]) {
    case OP_RESET:
      // Live values fall back to the stored ones; test mode and the
      // transmitter end; the radio restarts and is silent for a while.
      std::memset(SIM.live_set, 0, sizeof SIM.live_set);
      SIM.in_test_mode = SIM.keyed = false;
      SIM.point = -1;
      SIM.silent_until_us = at_us + SIM_RESET_SILENCE_US;
      // The radio restarts with its memory stored; the PC waits 3 s here.
      SIM.save_at_once = SIM.save_pending;
      SIM_LOG_NOTE("reset: radio restarting");
      break;
    case OP_READ: Read_Memory(body, length, at_us); break;
    case OP_WRITE: Write_Memory_Frame(body, length, at_us); break;
    case OP_KEY:
      if (length >= 3) SIM.keyed = body[2] != 0;
      break;
    case OP_SOFTPOT: Softpot(body, length, at_us); break;
    case OP_FREQUENCY:
      if (length >= 7) {
        SIM.tuned_tx = body[5] == 0x00 && body[6] == 0x42;
        SIM.point = SIM.tuned_tx ? Point_Of(static_cast<UINT16>(body[3] << 8 | body[4])) : Point_Of(static_cast<UINT16>(body[5] << 8 | body[6]));
      }
      break;
    case OP_TEST_MODE:
      if (length >= 4) {
        SIM.in_test_mode = true;
        SIM.test_mode = body[2];
        SIM.test_level = body[3];
      }
      break;
    case OP_STATUS: Read_Status(body, length, at_us); break;
    default: break;  // unknown commands are accepted and do nothing
  }
  Log_Transmitter(before);
}
