// Feeds arbitrary bytes to the archive reader, as a file and in memory, and
// to the descrambler directly; none may read or write outside its buffers.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/headless.h"
#include "transfer/archive.h"

static char Path[64];

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  HEADLESS_OPEN();
  std::snprintf(Path, sizeof Path, "/tmp/fuzz_archive.%ld", static_cast<long>(getpid()));
  std::atexit([] { unlink(Path); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const UINT8 *data, size_t size) {
  FILE *f = std::fopen(Path, "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  static prom_array_type image;
  READ_CODEPLUG(image, Path);
  int decoded = 0;
  if (ARCHIVE_DECODE(data, static_cast<long>(size), image, &decoded) == 0 && (decoded <= 0 || decoded > PROM_SIZE))
    __builtin_trap();

  std::vector<UINT8> copy(data, data + size);
  const int plain = decryptArray(copy.data(), static_cast<int>(copy.size()));
  if (plain < 0 || static_cast<size_t>(plain) > size) __builtin_trap();
  return 0;
}
