// The names of a directory, as the archive screens list them: any bytes a
// name on disk may hold (all but '/' and the zero byte), of any length and
// kind.  The list must hold only names the screens can show whole and use
// again (no hidden name, none longer than its field), sorted, every file
// indexed once, and each listed name must join a path without running past
// the path's buffer.
//
// Input: names separated by '/' (which no name holds); the first byte of
// each is its kind (file, directory or other), the rest the name.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "transfer/dirlist.h"

static void Expect(bool holds) {
  if (!holds) __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const UINT8 *data, size_t size) {
  std::vector<dir_name_record> names;
  size_t at = 0;
  while (at < size) {
    size_t end = at;
    while (end < size && data[end] != '/') ++end;
    if (end > at) {
      static const UINT8 Kinds[4] = {FILE_KIND_FILE, FILE_KIND_DIR, 0, FILE_KIND_PARENT};
      std::string name(reinterpret_cast<const char *>(data + at + 1), end - at - 1);
      names.push_back(dir_name_record{name, Kinds[data[at] & 3]});
    }
    at = end + 1;
  }
  FILELIST_FROM_NAMES(names);
  const std::vector<file_entry_record> &entries = FILELIST.entries;
  for (size_t i = 0; i < entries.size(); ++i) {
    const file_entry_record &e = entries[i];
    Expect(e.name[FILE_NAME_WIDTH] == '\0' && std::strlen(e.name) == FILE_NAME_WIDTH);
    Expect(e.kind == FILE_KIND_FILE || e.kind == FILE_KIND_DIR || e.kind == FILE_KIND_PARENT);
    Expect(e.kind != FILE_KIND_FILE || e.name[0] != '.');
    if (i > 0) Expect(std::strcmp(entries[i - 1].name, e.name) <= 0);
  }
  int files = 0;
  for (const file_entry_record &e : entries) files += e.kind == FILE_KIND_FILE ? 1 : 0;
  Expect(FILELIST_FILE_COUNT() == files);
  for (int i = 0; i < files; ++i) {
    const file_entry_record *f = FILELIST_FILE(i);
    Expect(f != nullptr && f->kind == FILE_KIND_FILE);
    // Joined to the longest archive path the configuration holds.
    char path[66 + FILE_NAME_WIDTH + 2];
    std::memset(path, 'd', 65);
    path[65] = '\0';
    MAKE_PATH(path);
    char name[FILE_NAME_WIDTH + 1];
    TRIM_COPY(name, sizeof name, f->name);
    Expect(std::strlen(path) + std::strlen(name) < sizeof path);
  }
  Expect(FILELIST_FILE(files) == nullptr && FILELIST_FILE(-1) == nullptr);
  return 0;
}
