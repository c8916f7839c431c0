// Reading parts of the radio's codeplug, and the read back after a
// programming (module VERIFYCP): a radio that stored a block wrong and
// acknowledged it must not be reported as programmed.
#include <algorithm>
#include <cstdlib>
#include <cstring>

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

int VERIFY_PROGRAMMING(const prom_array_type image, int blocks, verify_difference *difference) {
  // Exactly what was written, whatever size the new codeplug gives the radio.
  const int extent = std::min(blocks * static_cast<int>(WRITE_BLOCK_SIZE), PROM_SIZE);
  if (extent <= 0) return 0;
  prom_array_type held;
  const int status = READ_BLOCKS(held, extent, TRANSFER_VERIFY);
  if (status != 0) return status;
  for (int at = 0; at < extent; ++at) {
    if (held[at] == image[at]) continue;
    if (difference != nullptr) *difference = verify_difference{CODEPLUG_BASE + at, held[at], image[at]};
    return CP_VERIFY_FAILED;
  }
  return 0;
}

bool VERIFY_WANTED() {
  const char *setting = std::getenv("ZPK415_VERIFY");
  return setting == nullptr || std::strcmp(setting, "0") != 0;
}
