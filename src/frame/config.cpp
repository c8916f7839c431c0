// The PC configuration: its defaults, the configuration file ZPK415.CFG (one
// 223-byte record, 16-bit values low byte first) and the archive path check.
#include "frame/config.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "codeplug/identity.h"
#include "radio/timing.h"
#include "transfer/dirlist.h"
#include "platform/files.h"
#include "ui/messages.h"
#include "ui/screen.h"

// Where each value lives in the record.
enum : int {
  CFG_COMPUTER_TYPE = 0,
  CFG_STATUS_COLOR = 2,
  CFG_OUTLINE_COLOR = 4,
  CFG_TEXT_COLOR = 6,
  CFG_HEADER_COLOR = 8,
  CFG_MESSAGE_COLOR = 10,
  CFG_HIGH_COLOR = 12,
  CFG_ERROR_COLOR = 14,
  CFG_BACK_COLOR = 16,
  CFG_SELECTED_TEXT = 18,   // carried by the record, set by nothing: written 0
  CFG_POPUP_BACKGROUND = 20,  // likewise
  CFG_PLOXDISK = 22,
  CFG_DATADISK = 87,
  CFG_BACKUPDISK = 152,
  CFG_RIB_PORT = 217,
  CFG_MODEM_PORT = 219,
  CFG_LANGUAGE = 221,
};

// The colour roles in record order, with their colour and monochrome defaults.
// A value beyond `max` (a foreground past 15 blinks, a background past 7
// is a foreground) came from a damaged file.
struct colour_role_row {
  int offset;
  SINT16 *role;
  SINT16 colour, mono;
  SINT16 max;
};
static const colour_role_row Colour_Roles[] = {
    {CFG_STATUS_COLOR, &STATUS_COLOR, 15, 7, 15},
    {CFG_OUTLINE_COLOR, &OUTLINE_COLOR, 12, 7, 15},
    {CFG_TEXT_COLOR, &TEXT_COLOR, 14, 7, 15},
    {CFG_HEADER_COLOR, &HEADER_COLOR, 11, 15, 15},
    {CFG_MESSAGE_COLOR, &MESSAGE_COLOR, 15, 15, 15},
    {CFG_HIGH_COLOR, &HIGH_COLOR, 15, 15, 15},
    {CFG_ERROR_COLOR, &ERROR_COLOR, 15, 15, 15},
    {CFG_BACK_COLOR, &BACK_COLOR, 1, 0, 7},
};

// The two ports the record names, 1 (COM1) or 2 (COM2), and their defaults.
struct port_row {
  int offset;
  SINT16 fallback;
};
static const port_row Record_Ports[] = {{CFG_RIB_PORT, 1}, {CFG_MODEM_PORT, 2}};

// The three paths the record carries.
struct path_row {
  int offset;
  char *path;
};
static const path_row Record_Paths[] = {
    {CFG_PLOXDISK, PLOXDISK},
    {CFG_DATADISK, DATADISK},
    {CFG_BACKUPDISK, BACKUPDISK},
};

static SINT16 Get_Le16(const UINT8 *rec, int at) {
  return static_cast<SINT16>(static_cast<UINT16>(rec[at] | (rec[at + 1] << 8)));
}

static void Put_Le16(UINT8 *rec, int at, int value) {
  auto v = static_cast<UINT16>(value);
  rec[at] = static_cast<UINT8>(v & 0xFF);
  rec[at + 1] = static_cast<UINT8>(v >> 8);
}

// A text field: up to 65 characters, NUL-terminated when shorter.
static void Get_Text(const UINT8 *rec, int at, char *out) {
  std::memcpy(out, rec + at, CFG_PATH_SIZE);
  out[CFG_PATH_SIZE] = '\0';
}

static void Put_Text(UINT8 *rec, int at, const char *text) {
  std::memset(rec + at, 0, CFG_PATH_SIZE);
  std::memcpy(rec + at, text, strnlen(text, CFG_PATH_SIZE));
}

// A path is printable text within its field; anything else is garbage.
static bool Path_Readable(const UINT8 *rec, int at) {
  for (int i = 0; i < CFG_PATH_SIZE && rec[at + i] != 0; ++i)
    if (rec[at + i] < 0x20 || rec[at + i] > 0x7E) return false;
  return true;
}

// The path at `at`, or the default (blanks) when the field is damaged;
// false then.
static bool Get_Path(const UINT8 *rec, int at, char *out) {
  if (Path_Readable(rec, at)) {
    Get_Text(rec, at, out);
    return true;
  }
  std::memset(out, ' ', 64);
  out[64] = '\0';
  return false;
}

static bool Get_Colours(const UINT8 *rec) {
  bool whole = true;
  const bool mono = MONOCHROME();
  for (const auto &row : Colour_Roles) {
    const SINT16 v = Get_Le16(rec, row.offset);
    const bool in_range = v >= 0 && v <= row.max;
    *row.role = in_range ? v : (mono ? row.mono : row.colour);
    whole = whole && in_range;
  }
  return whole;
}

void CONFIG_FILE_NAME(char *out, int size) {
  std::snprintf(out, static_cast<size_t>(size), "%s.CFG", ROOT_FILENAME[0] ? ROOT_FILENAME : "ZPK415");
}

int READ_INSTALL_RECORD(UINT8 rec[INSTALL_RECORD_SIZE]) {
  char name[32];
  CONFIG_FILE_NAME(name, sizeof name);
  // Only a regular file: a FIFO there would hang the start.
  int fd = FILE_OPEN_DATA(name, CONFIG_FILE_LIMIT);
  if (fd < 0) return FILE_LAST_ERRNO() == ENOENT || FILE_LAST_ERRNO() == ENOTDIR ? CFG_MISSING : CFG_UNREADABLE;
  SINT32 got = FILE_READ(fd, rec, INSTALL_RECORD_SIZE);
  FILE_CLOSE(fd);
  if (got < 0) return CFG_UNREADABLE;
  return got == INSTALL_RECORD_SIZE ? 0 : CFG_MISSING;
}

int SAVED_ARCHIVE_PATH(char out[CFG_PATH_SIZE + 1]) {
  UINT8 rec[INSTALL_RECORD_SIZE];
  if (READ_INSTALL_RECORD(rec) != 0) return 1;
  Get_Path(rec, CFG_DATADISK, out);
  return 0;
}

int READ_SAVED_COLOURS() {
  UINT8 rec[INSTALL_RECORD_SIZE];
  if (READ_INSTALL_RECORD(rec) != 0) return 1;
  Get_Colours(rec);
  return 0;
}

int CONFIG_FILE_NOTE = 0;

int READINSTALLDATA() {
  UINT8 rec[INSTALL_RECORD_SIZE];
  const int read = READ_INSTALL_RECORD(rec);
  if (read == CFG_UNREADABLE) CONFIG_FILE_NOTE = ST_CONFIG_UNREADABLE;
  if (read != 0) return read;
  bool whole = Get_Colours(rec);
  for (const auto &row : Record_Paths) whole = Get_Path(rec, row.offset, row.path) && whole;
  SINT16 ports[2];
  for (int i = 0; i < 2; ++i) {
    const SINT16 v = Get_Le16(rec, Record_Ports[i].offset);
    const bool in_range = v == 1 || v == 2;
    ports[i] = in_range ? v : Record_Ports[i].fallback;
    whole = whole && in_range;
  }
  RIB_PORT = static_cast<UINT16>(ports[0]);
  MODEM_PORT = ports[1];
  LANGUAGE = Get_Le16(rec, CFG_LANGUAGE);
  // The file itself stays as it is until the user saves.
  if (!whole) CONFIG_FILE_NOTE = ST_CONFIG_VALUES_REPLACED;
  return 0;
}

void SHOW_CONFIG_FILE_NOTE() {
  if (CONFIG_FILE_NOTE == 0) return;
  WRITESTATUS(0, 0, CONFIG_FILE_NOTE);
  CONFIG_FILE_NOTE = ST_CLEAR;
}

void BUILD_INSTALL_RECORD(UINT8 rec[INSTALL_RECORD_SIZE]) {
  std::memset(rec, 0, INSTALL_RECORD_SIZE);
  Put_Le16(rec, CFG_COMPUTER_TYPE, 0);
  for (const auto &row : Colour_Roles) Put_Le16(rec, row.offset, *row.role);
  Put_Le16(rec, CFG_SELECTED_TEXT, 0);
  Put_Le16(rec, CFG_POPUP_BACKGROUND, 0);
  for (const auto &row : Record_Paths) Put_Text(rec, row.offset, row.path);
  Put_Le16(rec, CFG_RIB_PORT, RIB_PORT);
  Put_Le16(rec, CFG_MODEM_PORT, MODEM_PORT);
  Put_Le16(rec, CFG_LANGUAGE, LANGUAGE);
}

int SAVEINSTALLDATA() {
  UINT8 rec[INSTALL_RECORD_SIZE];
  BUILD_INSTALL_RECORD(rec);
  char name[32];
  CONFIG_FILE_NAME(name, sizeof name);
  // Written whole or not at all: a failed save keeps the old file.
  return FILE_SAVE_ATOMIC(name, rec, INSTALL_RECORD_SIZE) == 0 ? 0 : 1;
}

static void DefaultCOLORInstall() {
  for (const auto &row : Colour_Roles) *row.role = row.colour;
}

static void DefaultMONOInstall() {
  for (const auto &row : Colour_Roles) *row.role = row.mono;
}

static void DefaultDRIVESInstall() {
  RIB_PORT = 1;
  MODEM_PORT = 2;
  char *const paths[] = {RPTRDISK, DATADISK, BACKUPDISK, PLOXDISK};
  for (char *path : paths) {
    std::memset(path, ' ', 64);
    path[64] = '\0';
  }
}

void DEFAULTINSTALL(int mode) {
  switch (mode) {
    case 0:
    case 1:
      if (MONOCHROME()) {
        DefaultMONOInstall();
      } else {
        DefaultCOLORInstall();
      }
      if (mode == 0) DefaultDRIVESInstall();
      break;
    case 2: DefaultDRIVESInstall(); break;
    case 3: DefaultMONOInstall(); break;
    case 4: DefaultCOLORInstall(); break;
    default: break;
  }
}

void Check_Path(int *err, char *path) {
  char work[256];
  std::snprintf(work, sizeof work, "%s", path);
  size_t len = std::strlen(work);
  while (len > 0 && work[len - 1] == ' ') work[--len] = '\0';
  // The other system's separator is refused; paths here use "/".
  if (len > 1 && std::strchr(work + 1, '\\') != nullptr) {
    WRITESTATUS_TEXT(0, 0, "Invalid Path.");
    *err = 2;
    return;
  }
  // A directory given with a final "/" is tested without it; "/" stays.
  while (len > 1 && work[len - 1] == '/') work[--len] = '\0';
  if (len == 0 || std::strcmp(work, "/") == 0) {
    *err = 0;
    return;
  }
  if (DIR_EXISTS(work)) {
    *err = 0;
    return;
  }
  *err = -1;
  WRITESTATUS(0, 0, ST_NO_PATH);
}
