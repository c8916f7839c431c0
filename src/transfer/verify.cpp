// The read back after a programming (module VERIFYCP): a radio that stored a
// block wrong and acknowledged it must not be reported as programmed.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "radio/commands.h"
#include "transfer/transfer.h"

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
