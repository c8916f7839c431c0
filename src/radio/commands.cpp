// Radio commands: each builds its frame in TXBUFF, runs the exchange, and
// reads its reply out of RXBUFF.
#include "radio/commands.h"

#include <cstring>
#include <initializer_list>

#include "platform/clock.h"
#include "platform/serial.h"
#include "radio/flxp.h"
#include "radio/reporter.h"

UINT8 INOUTARRAY[250];
double Vris_Base = 0.0;
UINT16 freq_point[7];

// Opcodes.
static inline constexpr UINT8 OP_RESET = 0x10;
static inline constexpr UINT8 OP_READ_MEMORY = 0x11;
static inline constexpr UINT8 OP_WRITE_MEMORY = 0x17;
static inline constexpr UINT8 OP_KEY = 0x19;
static inline constexpr UINT8 OP_SOFTPOT = 0x20;
static inline constexpr UINT8 OP_SET_FREQUENCY = 0x21;
static inline constexpr UINT8 OP_TEST_MODE = 0x22;
static inline constexpr UINT8 OP_READ_STATUS = 0x23;

// The byte after the softpot index.
static inline constexpr UINT8 SOFTPOT_READ = 0x00;
static inline constexpr UINT8 SOFTPOT_PROGRAM = 0x01;
static inline constexpr UINT8 SOFTPOT_UPDATE = 0x02;

static inline constexpr UINT8 WRITE_REFUSED = 0x85;
static inline constexpr int MAX_ARRAY = FLXP_BUFF_SIZE - 7;  // data bytes of one memory frame

// Fill TXBUFF with a frame of opcode and arguments (all commands but the
// memory write fit the short form).
static void Short_Frame(UINT8 opcode, std::initializer_list<UINT8> args) {
  UINT8 bytes[FLXP_SHORT_MAX] = {};
  int n = 0;
  for (UINT8 b : args) bytes[n++] = b;
  FLXP_BUILD(TXBUFF, FLXP_BUFF_SIZE, opcode, bytes, n);
}

// A command without a reply: send it and show the outcome.
static void Command(UINT8 opcode, std::initializer_list<UINT8> args) {
  Short_Frame(opcode, args);
  FLXP_TX();
  ZP_SCIERRORPRINT(ERRCODE);
}

// A command with a reply: the reply is received only after an acknowledgement.
static void Exchange() {
  FLXP_TX();
  if (ERRCODE == 0) REC_BYTE();
}

static UINT8 High(UINT16 v) { return static_cast<UINT8>(v >> 8); }
static UINT8 Low(UINT16 v) { return static_cast<UINT8>(v & 0xFF); }
static UINT16 Point_Value(int point) { return point >= 0 && point < 7 ? freq_point[point] : 0; }

// A key command went out since the radio last confirmed a de-key (or a
// reset): the transmitter may be on.  While it is, the de-key frame is armed
// on the port, so that even a program that dies sends it.
static bool Key_Unconfirmed = false;

static void Transmitter_Released() {
  Key_Unconfirmed = false;
  SERIAL_DISARM_SAFETY_FRAME();
}

static void Arm_Dekey() {
  UINT8 wire[8];
  const UINT8 off = 0;
  const int n = FLXP_BUILD(wire, static_cast<int>(sizeof wire) - 1, OP_KEY, &off, 1);
  wire[n] = FLXP_CHECKSUM(wire, n);
  SERIAL_ARM_SAFETY_FRAME(wire, n + 1);
}

bool ZP_KEY_UNCONFIRMED() { return Key_Unconfirmed; }

void ZP_RESET_RADIO() {
  Command(OP_RESET, {});
  if (ERRCODE == 0) Transmitter_Released();  // a radio that restarts does not transmit
  DELAY(3000);  // the radio restarts
}

void ZP_KEY_DEKEY(int transmit, int unused, int row) {
  (void)unused;
  const bool was_unconfirmed = Key_Unconfirmed;
  if (transmit != 0) {
    // Armed before the first byte goes: the radio may act on the frame
    // whatever becomes of its answer.
    Key_Unconfirmed = true;
    Arm_Dekey();
  }
  Command(OP_KEY, {static_cast<UINT8>(transmit)});
  if (transmit == 0 && ERRCODE == 0) Transmitter_Released();
  // A key frame that never went onto the wire whole keyed nothing.
  if (transmit != 0 && ERRCODE != 0 && !FLXP_FRAME_OUT && !was_unconfirmed) Transmitter_Released();
  if (ERRCODE == 0 && RADIO_REPORTER.transmitter != nullptr) RADIO_REPORTER.transmitter(transmit == 1, row);
}

void ZP_TESTMODE_REQ(UINT8 mode, UINT8 level) {
  Command(OP_TEST_MODE, {mode, level});
  DELAY(100);
}

void ZP_READ_SOFTPOT(UINT8 index, UINT8 *value) {
  Short_Frame(OP_SOFTPOT, {index, SOFTPOT_READ});
  Exchange();
  if (ERRCODE == 0 && value != nullptr) *value = RXBUFF[3];
  ZP_SCIERRORPRINT(ERRCODE);
}

void ZP_UPDATE_SOFTPOT(UINT8 index, UINT8 value) { Command(OP_SOFTPOT, {index, SOFTPOT_UPDATE, value}); }
void ZP_PROG_SOFTPOT(UINT8 index, UINT8 value) { Command(OP_SOFTPOT, {index, SOFTPOT_PROGRAM, value}); }
void ZP_UPDATE_PWR_SP(UINT8 index, UINT8 value1, UINT8 value2) {
  Command(OP_SOFTPOT, {index, SOFTPOT_UPDATE, value1, value2});
}
void ZP_PROG_PWR(UINT8 index, UINT8 value1, UINT8 value2) {
  Command(OP_SOFTPOT, {index, SOFTPOT_PROGRAM, value1, value2});
}

// The bytes 0x42 and 0x22 are what the radio expects; their meaning is its own.
void ZP_SET_TXFREQ(int point) {
  const UINT16 f = Point_Value(point);
  Command(OP_SET_FREQUENCY, {0x00, High(f), Low(f), 0x00, 0x42});
  DELAY(10);
}

void ZP_SET_RXFREQ(int point) {
  const UINT16 f = Point_Value(point);
  Command(OP_SET_FREQUENCY, {0x00, 0x00, 0x22, High(f), Low(f)});
  DELAY(10);
}

void ZP_READ_ARRAY(UINT8 *buffer, UINT16 count, UINT16 address) {
  DELAY(30);
  Short_Frame(OP_READ_MEMORY, {Low(count), 0x00, High(address), Low(address)});
  Exchange();
  if (ERRCODE != 0) {
    ZP_SCIERRORPRINT(ERRCODE);
    return;
  }
  const int n = count < MAX_ARRAY ? count : MAX_ARRAY;
  std::memcpy(buffer, RXBUFF + 7, static_cast<size_t>(n));
}

int ZP_WRITE_ARRAY(const UINT8 *buffer, UINT16 count, UINT16 address) {
  DELAY(30);
  const int n = count < MAX_ARRAY ? count : MAX_ARRAY;
  UINT8 args[FLXP_BUFF_SIZE];
  args[0] = 0x00;
  args[1] = High(address);
  args[2] = Low(address);
  std::memcpy(args + 3, buffer, static_cast<size_t>(n));
  FLXP_BUILD_LONG(TXBUFF, FLXP_BUFF_SIZE, OP_WRITE_MEMORY, args, n + 3);
  Exchange();
  if (ERRCODE == 0 && RXBUFF[2] == WRITE_REFUSED) {
    if (RADIO_REPORTER.write_refused != nullptr) RADIO_REPORTER.write_refused();
    return 1;
  }
  ZP_SCIERRORPRINT(ERRCODE);
  return 0;
}

void ZP_READ_STATUS(UINT8 *buffer, UINT8 code, const char *text, int n) {
  int len = text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
  if (len > FLXP_SHORT_MAX - 2) len = FLXP_SHORT_MAX - 2;  // one more would be the long form's mark
  UINT8 args[FLXP_SHORT_MAX];
  args[0] = code;
  if (len > 0) std::memcpy(args + 1, text, static_cast<size_t>(len));
  FLXP_BUILD(TXBUFF, FLXP_BUFF_SIZE, OP_READ_STATUS, args, len + 1);
  Exchange();
  if (ERRCODE == 0 && buffer != nullptr) {
    const int from = (RXBUFF[0] & 0x0F) == 0x0F ? 5 : 3;
    const int room = FLXP_BUFF_SIZE - from;
    std::memcpy(buffer, RXBUFF + from, static_cast<size_t>(n < 0 ? 0 : n < room ? n : room));
  }
  ZP_SCIERRORPRINT(ERRCODE);
}
