// FLXP frames as bytes: the checksum, the two frame forms and their lengths.
// Pure code without I/O, shared by the exchange and the radio simulator.
#pragma once
#include "platform/types.h"

inline constexpr int FLXP_BUFF_SIZE = 150;  // TXBUFF and RXBUFF
inline constexpr UINT8 FLXP_ACK = 0x50;
inline constexpr UINT8 FLXP_NAK = 0x60;     // any byte but FLXP_ACK refuses; the radio sends this one
inline constexpr UINT8 FLXP_SHORT = 0xF0;   // short form: 0xF0 + n
inline constexpr UINT8 FLXP_LONG = 0xFF;    // long form: 0xFF op Lh Ll ...
inline constexpr int FLXP_SHORT_MAX = 14;   // largest n of the short form

// 0xFF minus the sum of the bytes, modulo 256.
UINT8 FLXP_CHECKSUM(const UINT8 *bytes, int count);

// Bytes of the frame before its checksum, from its first four bytes (the
// count FLXP_TX sends from TXBUFF).
int FLXP_BODY_LENGTH(const UINT8 *frame);

// Bytes on the wire of a frame of which `have` bytes are known: the whole
// length with the checksum, 0 while the header is incomplete, -1 when the
// first byte starts no frame.
int FLXP_WIRE_LENGTH(const UINT8 *bytes, int have);

// Build a frame of opcode and `count` argument bytes into out (without its
// checksum), in the short form when it fits and the long form otherwise.
// Returns its body length, or 0 when it does not fit in `room` bytes.
int FLXP_BUILD(UINT8 *out, int room, UINT8 opcode, const UINT8 *args, int count);
// The same, always in the long form.
int FLXP_BUILD_LONG(UINT8 *out, int room, UINT8 opcode, const UINT8 *args, int count);
