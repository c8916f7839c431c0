// Four-bit digit codes, two to a byte.
#include "editors/digits.h"

int DIGIT_CODE(const UINT8 *bytes, int k) { return k % 2 == 0 ? bytes[k / 2] >> 4 : bytes[k / 2] & 0x0F; }

void PUT_DIGIT_CODE(UINT8 *bytes, int k, int code) {
  UINT8 &b = bytes[k / 2];
  b = static_cast<UINT8>(k % 2 == 0 ? (b & 0x0F) | (code & 0x0F) << 4 : (b & 0xF0) | (code & 0x0F));
}

void DIGITS_TEXT(const UINT8 *bytes, int count, const char *symbols, char *out) {
  for (int k = 0; k < count; ++k) out[k] = symbols[DIGIT_CODE(bytes, k)];
  out[count] = '\0';
}
