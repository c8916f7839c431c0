// Four-bit digit codes, two to a byte.
#include "editors/digits.h"

#include <cstring>

#include "codeplug/blocks.h"
#include "ui/message_texts.h"

// Reads and writes four-bit codes packed in pairs, and keeps lists of such numbers, changing bytes
// and counts in place and marking the database changed when a list grows or shrinks. Code 3, for
// example, is the low half of byte 1.
int DIGIT_CODE(const UINT8 *bytes, int k) { return k % 2 == 0 ? bytes[k / 2] >> 4 : bytes[k / 2] & 0x0F; }

void PUT_DIGIT_CODE(UINT8 *bytes, int k, int code) {
  UINT8 &b = bytes[k / 2];
  b = static_cast<UINT8>(k % 2 == 0 ? (b & 0x0F) | (code & 0x0F) << 4 : (b & 0xF0) | (code & 0x0F));
}

void DIGITS_TEXT(const UINT8 *bytes, int count, const char *symbols, char *out) {
  for (int k = 0; k < count; ++k) out[k] = symbols[DIGIT_CODE(bytes, k)];
  out[count] = '\0';
}

int DIGIT_LIST_ADD(void **table, UINT8 *count, int width) {
  const int n = *table != nullptr ? *count : 0;
  // Sizes include the spare entry: three entries grow from 4 places to 5, while a null table
  // starts from 0 and gets 2.
  if (!ADB_RESIZE(table, *table != nullptr ? n + 1 : 0, n + 2, width)) return ST_OUT_OF_MEMORY;
  std::memset(static_cast<UINT8 *>(*table) + n * width, 0xFF, static_cast<size_t>(width));
  *count = static_cast<UINT8>(n + 1);
  RDB_STATUS = RDB_changed;
  return 0;
}

void DIGIT_LIST_REMOVE(void *table, UINT8 *count, int width, int record) {
  UINT8 *bytes = static_cast<UINT8 *>(table);
  std::memmove(bytes + record * width, bytes + (record + 1) * width, static_cast<size_t>((*count - record - 1) * width));
  *count = static_cast<UINT8>(*count - 1);
  RDB_STATUS = RDB_changed;
}
