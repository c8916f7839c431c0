// Disk routines of the archive screens: the directory list of an archive
// directory, joining a path and a name, deleting a file, making a directory.
// Paths are POSIX paths; an empty (or all-blank) path is the current directory.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/types.h"

// The directories of the configuration: archives are kept in DATADISK; the
// others are carried for the configuration file.
extern char DATADISK[66];
extern char BACKUPDISK[66];
extern char PLOXDISK[66];
extern char RPTRDISK[66];

inline constexpr int FILE_NAME_WIDTH = 12;  // the longest name the screens can show

enum file_kind_type : UINT8 { FILE_KIND_FILE = 1, FILE_KIND_PARENT = 2, FILE_KIND_DIR = 3 };

struct file_entry_record {
  UINT8 kind;                        // file_kind_type
  char name[FILE_NAME_WIDTH + 1];    // left-justified, blank-padded; "[name]" for a directory
};

// The most entries a directory list holds: its count is two bytes.
inline constexpr size_t FILELIST_MAX_ENTRIES = 0xFFFF;

// The one directory list, replaced by every SETARCHIVE.
struct file_list_record {
  std::vector<file_entry_record> entries;
  std::vector<int> files;  // where in `entries` each archive file (kind 1) is, in order
  bool cut = false;        // the directory held more than FILELIST_MAX_ENTRIES: the first of them by name
};
extern file_list_record FILELIST;

// Trims trailing blanks and appends "/" unless the text then ends in one (an
// empty text stays empty).  `buf` must have room for one more character.
// Returns the length before trimming, minus 1.
int MAKE_PATH(char *buf);
// 0 when the directory (trailing blanks cut) was created, 1 otherwise.
int MAKE_DIRECTORY(const char *path);
// Removes `name` (trailing blanks cut) from DATADISK (low byte of `which` 0)
// or BACKUPDISK; 0 removed, -1 not.
int DELETE_CURRENT_FILE(const char *name, int which);
// Builds FILELIST from the directory `path` (trailing blanks cut), sorted by
// name; 1 when it is a directory that could be listed.  The current directory is not changed.
int SETARCHIVE(const char *path);
// A name as the directory gave it, with its kind (file_kind_type, 0 for
// anything that is neither a file nor a directory).
struct dir_name_record {
  std::string name;
  UINT8 kind;
};
// FILELIST from the names of a directory: what the screens can show and use
// again, sorted; the rest left out.
void FILELIST_FROM_NAMES(const std::vector<dir_name_record> &names);
// 1 when `path` (trailing blanks cut) is an existing directory.
int ISARCHIVEEXIST(const char *path);
// Number of archive files (kind 1) in FILELIST, and the index-th of them.
int FILELIST_FILE_COUNT();
const file_entry_record *FILELIST_FILE(int index);

// Copies `text` into `out` (size `size`) without trailing blanks.
void TRIM_COPY(char *out, int size, const char *text);
