// Reading parts of the radio's codeplug, and reading a programmed radio
// back to compare it with what was written.
#include <algorithm>
#include <cstring>
#include <new>

#include "codeplug/codec.h"
#include "radio/commands.h"
#include "transfer/transfer.h"

// Bytes of one read of a span: a few frames cover what a radio keeps (the
// radio_hw block is six), and no read is taken for a 16-byte block read of
// the codeplug in a frame log.
static constexpr int SPAN_READ = 40;

int READ_SPAN(UINT8 *image, int offset, int count) {
  for (int at = offset; at < offset + count; at += SPAN_READ) {
    const int n = std::min(SPAN_READ, offset + count - at);
    UINT8 bytes[SPAN_READ];
    ZP_READ_ARRAY(bytes, static_cast<UINT16>(n), static_cast<UINT16>(CODEPLUG_BASE + at));
    if (ERRCODE != 0) return ERRCODE;
    std::memcpy(image + at, bytes, static_cast<size_t>(n));
  }
  return 0;
}

int WRITTEN_EXTENT(int size) {
  const int blocks = (size + WRITE_BLOCK_SIZE - 1) / WRITE_BLOCK_SIZE;
  return std::min(blocks * WRITE_BLOCK_SIZE, PROM_SIZE);
}

int READ_BACK_VERIFY(const prom_array_type written, int *differs_at, UINT8 *held) {
  if (differs_at != nullptr) *differs_at = -1;
  const UINT16 size = GET_CP_SIZE();
  if (ERRCODE != 0) return ERRCODE;
  UINT8 *back = new (std::nothrow) UINT8[PROM_SIZE];
  if (back == nullptr) return CP_NO_MEMORY;
  int status = 0;
  UPLOAD(back, &status);
  for (int at = 0; status == 0 && at < WRITTEN_EXTENT(size); ++at) {
    if (back[at] == written[at]) continue;
    if (differs_at != nullptr) *differs_at = at;
    if (held != nullptr) *held = back[at];
    status = CP_VERIFY_FAILED;
  }
  delete[] back;
  return status;
}
