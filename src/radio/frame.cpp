/*
 * Computes FLXP checksums and lengths and builds frames in both forms, working on nothing but the
 * buffers passed in. In the long form, bytes 2 and 3 hold the argument count plus one for the
 * checksum, high byte first, and both length functions decode that same field.
 */
#include "radio/frame.h"

#include <cstring>

UINT8 FLXP_CHECKSUM(const UINT8 *bytes, int count) {
  UINT8 crc = 0xFF;
  for (int i = 0; i < count; ++i) crc = static_cast<UINT8>(crc - bytes[i]);
  return crc;
}

int FLXP_BODY_LENGTH(const UINT8 *frame) {
  if (frame[0] == FLXP_LONG) return frame[2] * 256 + frame[3] + 3;
  return (frame[0] ^ FLXP_SHORT) + 1;
}

int FLXP_WIRE_LENGTH(const UINT8 *bytes, int have) {
  if (have < 1) return 0;
  if (bytes[0] < FLXP_SHORT) return -1;
  if (bytes[0] != FLXP_LONG) return (bytes[0] ^ FLXP_SHORT) + 2;
  if (have < 4) return 0;
  return bytes[2] * 256 + bytes[3] + 4;
}

int FLXP_BUILD_LONG(UINT8 *out, int room, UINT8 opcode, const UINT8 *args, int count) {
  const int body = count + 4;
  if (count < 0 || body > room) return 0;
  const int length = count + 1;  // the arguments and the checksum
  out[0] = FLXP_LONG;
  out[1] = opcode;
  out[2] = static_cast<UINT8>(length >> 8);
  out[3] = static_cast<UINT8>(length & 0xFF);
  if (count > 0) std::memcpy(out + 4, args, static_cast<size_t>(count));
  return body;
}

int FLXP_BUILD(UINT8 *out, int room, UINT8 opcode, const UINT8 *args, int count) {
  // Opcode and arguments together may count at most 14: 13 arguments give the first byte 0xFE,
  // while 14 would give 0xFF, which marks the long form.
  if (count + 1 > FLXP_SHORT_MAX) return FLXP_BUILD_LONG(out, room, opcode, args, count);
  const int body = count + 2;
  if (count < 0 || body > room) return 0;
  out[0] = static_cast<UINT8>(FLXP_SHORT + count + 1);
  out[1] = opcode;
  if (count > 0) std::memcpy(out + 2, args, static_cast<size_t>(count));
  return body;
}
