// Four-bit digit codes, two to a byte.
#include "editors/digits.h"

#include <cstring>

#include "codeplug/blocks.h"
#include "ui/message_texts.h"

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
