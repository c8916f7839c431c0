// Directory list and small disk routines (module ARCHDISK).
#include "transfer/dirlist.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/files.h"

char DATADISK[66];
char BACKUPDISK[66];
char PLOXDISK[66];
char RPTRDISK[66];

file_list_record FILELIST;

void TRIM_COPY(char *out, int size, const char *text) {
  int n = static_cast<int>(std::strlen(text));
  while (n > 0 && text[n - 1] == ' ') --n;
  n = std::min(n, size - 1);
  std::memcpy(out, text, static_cast<size_t>(n));
  out[n] = '\0';
}

int MAKE_PATH(char *buf) {
  const int before = static_cast<int>(std::strlen(buf));
  int n = before;
  while (n > 0 && buf[n - 1] == ' ') --n;
  buf[n] = '\0';
  if (n > 0 && buf[n - 1] != '/') {
    buf[n] = '/';
    buf[n + 1] = '\0';
  }
  return before - 1;
}

int MAKE_DIRECTORY(const char *path) {
  char dir[256];
  TRIM_COPY(dir, sizeof dir, path);
  if (dir[0] == '\0') return 1;
  return DIR_MAKE(dir) == 0 ? 0 : 1;
}

int DELETE_CURRENT_FILE(const char *name, int which) {
  char path[256];
  TRIM_COPY(path, 200, (which & 0xFF) == 0 ? DATADISK : BACKUPDISK);
  MAKE_PATH(path);
  char file[FILE_NAME_WIDTH + 1];
  TRIM_COPY(file, sizeof file, name);
  // A listed name is a plain name; anything else could reach outside the directory.
  if (file[0] == '\0' || std::strchr(file, '/') != nullptr || std::strcmp(file, ".") == 0 ||
      std::strcmp(file, "..") == 0)
    return -1;
  std::strcat(path, file);
  return FILE_DELETE(path) == 0 ? 0 : -1;
}

static std::string Directory_Of(const char *path) {
  char dir[256];
  TRIM_COPY(dir, sizeof dir, path);
  return dir[0] == '\0' ? std::string(".") : std::string(dir);
}

int ISARCHIVEEXIST(const char *path) { return DIR_EXISTS(Directory_Of(path).c_str()) ? 1 : 0; }

// Temporary files of other programs ("tmp...$", "TEMP...$") are not offered.
static bool Is_Temporary(const char *name) {
  const bool prefix = std::strncmp(name, "tmp", 3) == 0 || std::strncmp(name, "TMP", 3) == 0 ||
                      std::strncmp(name, "temp", 4) == 0 || std::strncmp(name, "TEMP", 4) == 0;
  return prefix && std::strchr(name, '$') != nullptr;
}

static file_entry_record Make_Entry(UINT8 kind, const std::string &shown) {
  file_entry_record e{};
  e.kind = kind;
  std::memset(e.name, ' ', FILE_NAME_WIDTH);
  std::memcpy(e.name, shown.data(), std::min<size_t>(shown.size(), FILE_NAME_WIDTH));
  e.name[FILE_NAME_WIDTH] = '\0';
  return e;
}

// Directory or regular file, from the entry's own type where the file
// system gives it (a stat of every entry of a large directory is slow); 0
// for anything else or a name that has gone.
static int Entry_Kind(DIR *d, const dirent *de) {
#ifdef DT_DIR
  if (de->d_type == DT_DIR) return FILE_KIND_DIR;
  if (de->d_type == DT_REG) return FILE_KIND_FILE;
  if (de->d_type != DT_UNKNOWN && de->d_type != DT_LNK) return 0;
#endif
  struct stat st;
  if (fstatat(dirfd(d), de->d_name, &st, 0) != 0) return 0;
  if (S_ISDIR(st.st_mode)) return FILE_KIND_DIR;
  return S_ISREG(st.st_mode) ? FILE_KIND_FILE : 0;
}

void FILELIST_FROM_NAMES(const std::vector<dir_name_record> &names) {
  FILELIST.entries.clear();
  FILELIST.files.clear();
  std::vector<file_entry_record> found;
  for (const dir_name_record &entry : names) {
    const char *name = entry.name.c_str();
    const size_t len = std::strlen(name);  // a name from disk ends at its first zero byte
    if (len == 0) continue;
    // Hidden names (and "." itself) are not listed; ".." is the parent entry.
    if (name[0] == '.' && std::strcmp(name, "..") != 0) continue;
    if (Is_Temporary(name)) continue;
    // A name the screens cannot show whole could not be used again.
    if (len > static_cast<size_t>(FILE_NAME_WIDTH) || name[len - 1] == ' ') continue;
    if (entry.kind != FILE_KIND_FILE && entry.kind != FILE_KIND_DIR) continue;
    const bool is_dir = entry.kind == FILE_KIND_DIR;
    if (is_dir && len > static_cast<size_t>(FILE_NAME_WIDTH - 2)) continue;
    if (std::strcmp(name, "..") == 0)
      found.push_back(Make_Entry(FILE_KIND_PARENT, "[..]"));
    else if (is_dir)
      found.push_back(Make_Entry(FILE_KIND_DIR, std::string("[") + name + "]"));
    else
      found.push_back(Make_Entry(FILE_KIND_FILE, name));
  }
  // Sorted by name, so the pages are the same on every run; then cut to
  // the count two bytes hold, so what is left out is the end of the order,
  // not whatever the directory happened to give last.
  std::sort(found.begin(), found.end(), [](const file_entry_record &a, const file_entry_record &b) {
    return std::strcmp(a.name, b.name) < 0;
  });
  FILELIST.cut = found.size() > FILELIST_MAX_ENTRIES;
  if (FILELIST.cut) found.resize(FILELIST_MAX_ENTRIES);
  FILELIST.entries = std::move(found);
  // Indexed once, so a page of names is found without counting from the start.
  for (size_t i = 0; i < FILELIST.entries.size(); ++i)
    if (FILELIST.entries[i].kind == FILE_KIND_FILE) FILELIST.files.push_back(static_cast<int>(i));
}

int SETARCHIVE(const char *path) {
  const std::string dir = Directory_Of(path);
  DIR *d = opendir(dir.c_str());
  if (d == nullptr) return 0;
  std::vector<dir_name_record> names;
  while (const dirent *de = readdir(d)) {
    const char *name = de->d_name;
    // Only names that may be listed are asked for their kind (a stat of
    // every entry of a large directory is slow).
    if (name[0] == '.' && std::strcmp(name, "..") != 0) continue;
    if (std::strlen(name) > static_cast<size_t>(FILE_NAME_WIDTH)) continue;
    names.push_back(dir_name_record{name, static_cast<UINT8>(Entry_Kind(d, de))});
  }
  closedir(d);
  FILELIST_FROM_NAMES(names);
  return 1;
}

int FILELIST_FILE_COUNT() { return static_cast<int>(FILELIST.files.size()); }

const file_entry_record *FILELIST_FILE(int index) {
  if (index < 0 || index >= FILELIST_FILE_COUNT()) return nullptr;
  return &FILELIST.entries[static_cast<size_t>(FILELIST.files[static_cast<size_t>(index)])];
}
