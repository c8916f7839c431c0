// Loading and saving an archive of the archive directory, and the archive
// file name (module ARCHOPS).
#include <cstdio>
#include <cstring>

#include "codeplug/identity.h"
#include "transfer/dirlist.h"
#include "codeplug/codec.h"
#include "transfer/archive.h"
#include "transfer/dirlist.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/messages.h"
#include "ui/screen.h"

void ARCHIVE_FULL_NAME(char *out, int size, const char *name) {
  char path[80];
  TRIM_COPY(path, 66, DATADISK);
  MAKE_PATH(path);
  char file[ARCHIVE_NAME_SIZE];
  TRIM_COPY(file, sizeof file, name);
  std::snprintf(out, static_cast<size_t>(size), "%s%s", path, file);
}

void SHOW_ARCHIVE_PATH() {
  GOTOXY(4, 1);
  NORMALVIDEO();
  WRITEFAST("Archive:");
  char shown[56];
  std::snprintf(shown, sizeof shown, "%-54.54s", DATADISK);
  GOTOXY(12, 1);
  HIGHVIDEO();
  WRITEFAST(shown);
  NORMALVIDEO();
}

// The name still is the serial number's proposal: its characters as they
// stand, some or all of them already replaced by "_".  Anything else was
// loaded or typed, and stays.
static bool Is_Proposal() {
  char serial[11];
  std::snprintf(serial, sizeof serial, "%-10.10s", SERIAL_NO);
  if (std::strlen(ARCHIVE_FILENAME) != 11 || ARCHIVE_FILENAME[8] != '.') return false;
  for (int i = 0; i < 10; ++i) {
    const char c = ARCHIVE_FILENAME[i < 8 ? i : i + 1];
    if (c != serial[i] && c != '_') return false;
  }
  return true;
}

void PROPOSE_ARCHIVE_FILENAME() {
  if (ARCHIVE_FILENAME[0] != '\0' && !Is_Proposal()) return;
  if (SERIAL_NO[0] == '\0') return;
  ARCHIVE_NAME_FROM_SERIAL(SERIAL_NO, ARCHIVE_FILENAME);
}

int LOAD_ARCHIVE(prom_array_type image, const char *name, int bar) {
  char path[ARCHIVE_PATH_SIZE];
  ARCHIVE_FULL_NAME(path, sizeof path, name);
  if (!MODEL_FILE_READY(bar)) return 1;
  if (READ_CODEPLUG(image, path) != 0) return 1;  // its status text stays
  WRITESTATUS(0, 0, ST_VALIDATING);
  RADIO_SW_VER[0] = '\0';
  int status = 0;
  UNPACK(image, &status);
  if (status != 0) {
    POPERROR(status, bar);
    return 1;
  }
  WRITESTATUS(0, 0, ST_ARCHIVE_READ);
  TRIM_COPY(ARCHIVE_FILENAME, sizeof ARCHIVE_FILENAME, name);
  return 0;
}

static void Invalid_Path() {
  WRITESTATUS_TEXT(0, 0, "Invalid Path.");
  INVALIDALERT();
}

int SAVE_ARCHIVE(prom_array_type image, const char *name, int bar) {
  char file[ARCHIVE_NAME_SIZE];
  TRIM_COPY(file, sizeof file, name);
  // A typed name is a plain name in the archive directory.
  if (std::strchr(file, '/') != nullptr) {
    Invalid_Path();
    return 1;
  }
  const RDB_status_type before = RDB_STATUS;
  int status = 0;
  PACK(image, &status);
  if (status != 0) {
    if (status != CP_TOO_LARGE) POPERROR(status, bar);  // a refusal says so itself; the database stays
    return 1;
  }
  char path[ARCHIVE_PATH_SIZE];
  ARCHIVE_FULL_NAME(path, sizeof path, file);
  const int failed = WRITE_CODEPLUG(image, path, ARCHIVE_SAVE_LAST);
  // Packing consumed the database; the image gives it back either way.
  int unpack_status = 0;
  UNPACK(image, &unpack_status);
  if (failed) {
    if (unpack_status == 0) RDB_STATUS = before;
    if (!ISARCHIVEEXIST(DATADISK)) {
      WRITESTATUS(0, 0, ST_NO_PATH);
      INVALIDALERT();
    } else {
      WRITESTATUS(0, 0, ST_CANNOT_WRITE_FILE);
    }
  } else {
    if (unpack_status == 0) RDB_STATUS = RDB_loaded;
    WRITESTATUS(0, 0, ST_ARCHIVE_WRITTEN);
  }
  if (unpack_status != 0) POPERROR(unpack_status, bar);
  return failed ? 1 : 0;
}
