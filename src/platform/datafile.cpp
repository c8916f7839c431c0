#include "platform/datafile.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <unistd.h>

static int Readable(const char *path) { return access(path, R_OK) == 0; }

static void Copy_Path(char *out, int size, const char *s) {
  if (size <= 0) return;
  std::snprintf(out, static_cast<size_t>(size), "%s", s);
}

int FIND_DATA_FILE(const char *name, char *out, int size) {
  if (Readable(name)) {
    Copy_Path(out, size, name);
    return 1;
  }
  // Near the executable, so that a program started from elsewhere still
  // finds them.
  char exe[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0 && std::strchr(name, '/') == nullptr) {
    exe[n] = '\0';
    char *slash = std::strrchr(exe, '/');
    if (slash != nullptr) {
      slash[1] = '\0';
      // Beside it (the build), then where the package puts the data files
      // (bin/../share/zpk415).
      for (const char *place : {"", "../share/zpk415/"}) {
        char path[PATH_MAX + 64];
        std::snprintf(path, sizeof path, "%s%s%s", exe, place, name);
        if (Readable(path)) {
          Copy_Path(out, size, path);
          return 1;
        }
      }
    }
  }
  Copy_Path(out, size, name);
  return 0;
}
