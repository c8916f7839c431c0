// zpk415-codeplug check, and the same check before `program`: every value of
// a codeplug the radio it is for cannot use, one line each.
#include <cstdio>

#include "codeplug/check.h"
#include "exit_codes.h"
#include "tool.h"

int PRINT_CHECK(std::FILE *out, const char *path, bool alignment) {
  const int count = CHECK_CODEPLUG(alignment);
  char line[200];
  for (int i = 0; i < count && i < CHECK_MAX; ++i) {
    CHECK_LINE(i, line, sizeof line);
    std::fprintf(out, "%s: %s\n", path, line);
  }
  if (count > CHECK_MAX) std::fprintf(out, "%s: and %d problems more\n", path, count - CHECK_MAX);
  return count;
}

int CMD_CHECK(int argc, char **argv) {
  if (argc != 1) return Usage("check needs one FILE");
  if (!Model_File_Ready()) return EXIT_FILE;
  prom_array_type image;
  if (!Unpacked(argv[0], image)) return EXIT_FILE;
  const int count = PRINT_CHECK(stdout, argv[0]);
  if (std::fflush(stdout) != 0) return EXIT_FILE;
  return count == 0 ? EXIT_OK : EXIT_DIFFER;
}
