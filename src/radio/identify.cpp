// Operations built on the memory commands: codeplug blocks, the radio's
// identity, and what the check before every service screen reads.
#include <cstdio>
#include <cstring>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "radio/commands.h"
#include "radio/flxp.h"

// Radio addresses of the fields read directly (radio_info and radio_hw).
static inline constexpr UINT16 ADDR_EXT_CP_SIZE = 0x0D82;
static inline constexpr UINT16 ADDR_INT_CP_SIZE = 0x0D84;
static inline constexpr UINT16 ADDR_SERIAL_NO = 0x0D86;
static inline constexpr UINT16 ADDR_MODEL_NO = 0x0D90;
static inline constexpr UINT16 ADDR_CP_VERSION = 0x0DA7;
static inline constexpr UINT16 ADDR_FREQ_BASE = 0x0DB1;  // vris_freq_base, the crossovers, freq_point

static const char BLANK_SERIAL[] = "          ";  // ten blanks: a board never initialised

// On a failed read *value keeps what the caller put there, so callers preset it and look at
// ERRCODE.
void ZP_READ_BYTE(UINT8 *value, UINT16 address) {
  UINT8 byte = 0;
  ZP_READ_ARRAY(&byte, 1, address);
  if (ERRCODE == 0) *value = byte;
}

// A point outside 0 to 6 gives Vris_Base itself; a stored value of 200 lies 1.0 above it.
double CALCULATE_FREQUENCY(int point) {
  const UINT16 f = point >= 0 && point < 7 ? freq_point[point] : 0;
  return f * 0.005 + Vris_Base;
}

void READ_CP_BLOCK(UINT16 offset, UINT16 count) {
  ZP_READ_ARRAY(INOUTARRAY, count, static_cast<UINT16>(CODEPLUG_BASE + offset));
}

int PROGRAM_CP_BLOCK(UINT16 offset, UINT16 count) {
  return ZP_WRITE_ARRAY(INOUTARRAY, count, static_cast<UINT16>(CODEPLUG_BASE + offset));
}

// The result points to a static buffer that the next call overwrites, and INOUTARRAY is
// overwritten too. A failed read gives nullptr.
const char *GET_SERIAL_NO() {
  static char serial[11];
  ZP_READ_ARRAY(INOUTARRAY, 10, ADDR_SERIAL_NO);
  if (ERRCODE != 0) return nullptr;
  std::memcpy(serial, INOUTARRAY, 10);
  serial[10] = '\0';
  return serial;
}

// Three results are not model numbers: an empty string after a failed read, BLANK_SERIAL for
// erased memory and "INVALID" when the bytes do not decode. CHECK_RADIO_IDENTITY compares against
// the last two.
const char *GET_MODEL_NO() {
  static char model[17];
  model[0] = '\0';
  ZP_READ_ARRAY(INOUTARRAY, 16, ADDR_MODEL_NO);
  if (ERRCODE != 0) return model;
  if (INOUTARRAY[0] == 0xFF) return BLANK_SERIAL;  // erased memory
  std::memcpy(model, INOUTARRAY, 16);
  model[16] = '\0';
  if (DECODE_MODEL_NO_BYTES(model) != 1) return "INVALID";
  return model;
}

// Reads into local bytes, so INOUTARRAY keeps its contents; CHECK_RADIO_IDENTITY depends on that.
UINT16 GET_CP_VERSION() {
  UINT8 high = 0, low = 0;
  ZP_READ_BYTE(&high, ADDR_CP_VERSION);
  if (ERRCODE == 0) ZP_READ_BYTE(&low, ADDR_CP_VERSION + 1);
  return static_cast<UINT16>(high << 8 | low);
}

// Version 1 is accepted with its bytes in either order.
int BAD_CP_VERSION() {
  const UINT16 version = GET_CP_VERSION();
  return version == 0x0001 || version == 0x0100 ? 0 : 1;
}

// The sum of two sizes stored high byte first: 08 00 and 02 80 give 0x0A80. A size that could not
// be read counts as 0.
UINT16 GET_CP_SIZE() {
  UINT8 ext[2] = {0, 0}, in[2] = {0, 0};
  ZP_READ_ARRAY(ext, 2, ADDR_EXT_CP_SIZE);
  if (ERRCODE == 0) ZP_READ_ARRAY(in, 2, ADDR_INT_CP_SIZE);
  return static_cast<UINT16>((ext[0] << 8 | ext[1]) + (in[0] << 8 | in[1]));
}

UINT16 DETERMINE_EESIZE() { return GET_CP_SIZE(); }

// A blank board matches whatever SERIAL_NO holds; otherwise the ten characters must agree and the
// codeplug version must be accepted.
int SERIAL_NOS_MATCH() {
  const char *serial = GET_SERIAL_NO();
  if (serial == nullptr) return 0;
  if (std::strcmp(serial, BLANK_SERIAL) == 0) return 1;
  if (std::strncmp(serial, SERIAL_NO, 10) != 0) return 0;
  return BAD_CP_VERSION() == 0 ? 1 : 0;
}

void READ_CP_COMPLETE() {}

void PROGRAM_CP_COMPLETE() {
  // The outcome of the programming must survive the reset, which sets ERRCODE itself.
  const UINT8 before = ERRCODE;
  ZP_RESET_RADIO();
  ERRCODE = before;
}

void TEST_COMMUNICATIONS() { ZP_RESET_RADIO(); }

void READ_RADIO_SOFTWARE() {
  UINT8 version[8] = {};
  ZP_READ_STATUS(version, 3, nullptr, 8);
  RADIO_SW_VER[0] = '\0';  // a failed read leaves no stale version behind
  if (ERRCODE != 0) return;
  std::memcpy(RADIO_SW_VER, version, 8);
  RADIO_SW_VER[8] = '\0';
}

int READ_RADIO_IDENTITY(radio_identity_record *id) {
  RDB_STATUS = RDB_empty;
  id->serial[0] = '\0';
  std::snprintf(id->model, sizeof id->model, "%s", GET_MODEL_NO());
  const char *serial = nullptr;
  if (ERRCODE == 0) serial = GET_SERIAL_NO();
  // The frequency block is read last because CHECK_RADIO_IDENTITY takes it from INOUTARRAY:
  // nothing may reuse that array between the two calls.
  if (ERRCODE == 0) ZP_READ_ARRAY(INOUTARRAY, 20, ADDR_FREQ_BASE);
  if (ERRCODE != 0 || serial == nullptr) return 1;
  std::snprintf(id->serial, sizeof id->serial, "%s", serial);
  return 0;
}

radio_verdict_type CHECK_RADIO_IDENTITY(const radio_identity_record &id) {
  if (std::strcmp(id.model, BLANK_SERIAL) == 0)
    return std::strcmp(id.serial, BLANK_SERIAL) == 0 ? RADIO_BLANK_BOARD : RADIO_CODEPLUG_ERROR;
  if (std::strcmp(id.model, "INVALID") == 0) return RADIO_NOT_SUPPORTED;
  // ERRCODE tells a wrong version from a radio that did not answer.
  if (BAD_CP_VERSION() != 0) return ERRCODE == 0 ? RADIO_BAD_VERSION : RADIO_SILENT;
  // The frequency block is still in INOUTARRAY: the version is read byte by byte.
  Vris_Base = (256 * INOUTARRAY[0] + INOUTARRAY[1]) * 0.025;
  // The seven points fill bytes 6 to 19 of the 20 read; 01 2C becomes 300.
  for (int i = 0; i < 7; ++i) freq_point[i] = static_cast<UINT16>(256 * INOUTARRAY[6 + 2 * i] + INOUTARRAY[7 + 2 * i]);
  READ_CP_COMPLETE();
  return RADIO_IDENTIFIED;
}
