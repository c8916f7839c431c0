// libFuzzer target for READINSTALLDATA: any bytes as ZPK415.CFG.  Every text
// the record carries must come out terminated within its 65 characters (the
// file's texts need not be), every value loaded must be within its range, a
// record with nothing out of range must save back as it was read, and the
// setup screens must draw and edit whatever colours and paths were loaded.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "frame/config.h"
#include "frame/globals.h"
#include "platform/headless.h"
#include "radio/timing.h"
#include "transfer/dirlist.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

static char Work_Dir[] = "/tmp/zpk_fuzz_config_XXXXXX";

// The folder goes when the run ends (a failing run keeps it for a look).
static void Remove_Work_Dir() {
  unlink("ZPK415.CFG");
  if (chdir("/") == 0) rmdir(Work_Dir);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  // The configuration lives in the current directory: a folder of our own.
  if (mkdtemp(Work_Dir) == nullptr || chdir(Work_Dir) != 0) std::abort();
  std::atexit(Remove_Work_Dir);
  // No real serial port is opened when the port setting is applied.
  setenv("ZPK415_COM1", "/nonexistent/com1", 1);
  setenv("ZPK415_COM2", "/nonexistent/com2", 1);
  std::snprintf(ROOT_FILENAME, sizeof ROOT_FILENAME, "ZPK415");
  return 0;
}

// Each text ends within its field, whatever the file held.
static void Check_Text(const char *text) {
  if (strnlen(text, 66) > 65) __builtin_trap();
}

static void Check_Texts() {
  Check_Text(DATADISK);
  Check_Text(BACKUPDISK);
  Check_Text(PLOXDISK);
  Check_Text(RPTRDISK);
}

// What was loaded is within range, whatever the file held.
static void Check_Ranges() {
  const SINT16 colours[] = {STATUS_COLOR, OUTLINE_COLOR, TEXT_COLOR, HEADER_COLOR, MESSAGE_COLOR, HIGH_COLOR, ERROR_COLOR};
  for (SINT16 c : colours)
    if (c < 0 || c > 15) __builtin_trap();
  if (BACK_COLOR < 0 || BACK_COLOR > 7) __builtin_trap();
  if ((RIB_PORT != 1 && RIB_PORT != 2) || (MODEM_PORT != 1 && MODEM_PORT != 2)) __builtin_trap();
  for (const char *path : {DATADISK, BACKUPDISK, PLOXDISK})
    for (const char *c = path; *c != '\0'; ++c)
      if (*c < 0x20 || *c > 0x7E) __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::FILE *f = std::fopen("ZPK415.CFG", "wb");
  if (f == nullptr) std::abort();
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);

  HEADLESS_OPEN();
  DEFAULTINSTALL(0);
  UINT8 before[INSTALL_RECORD_SIZE];
  BUILD_INSTALL_RECORD(before);
  CONFIG_FILE_NOTE = 0;
  int rc = READINSTALLDATA();
  Check_Texts();
  if (rc == 0) Check_Ranges();
  if (rc == 0 && CONFIG_FILE_NOTE == 0) {
    // What was loaded is written back as it was read: every 16-bit value,
    // and each text up to its terminator (the rest of a field is written
    // as zeros); the type and the two unused colours are written as 0.
    UINT8 back[INSTALL_RECORD_SIZE];
    BUILD_INSTALL_RECORD(back);
    static const int texts[] = {22, 87, 152};
    for (int at = 0; at < INSTALL_RECORD_SIZE; at++) {
      bool in_text = false;
      for (int t : texts) in_text |= at >= t && at < t + 65;
      bool unused = at < 2 || (at >= 18 && at < 22);
      if (!in_text && !unused && back[at] != data[at]) __builtin_trap();
      if (unused && back[at] != 0) __builtin_trap();
    }
    for (int t : texts) {
      size_t n = strnlen(reinterpret_cast<const char *>(data + t), 65);
      if (std::memcmp(back + t, data + t, n) != 0) __builtin_trap();
      for (size_t k = n; k < 65; k++) {
        if (back[t + k] != 0) __builtin_trap();
      }
    }
  }
  if (rc != 0) {
    // Refused: nothing may have changed.
    UINT8 after[INSTALL_RECORD_SIZE];
    BUILD_INSTALL_RECORD(after);
    if (size >= static_cast<size_t>(INSTALL_RECORD_SIZE) || std::memcmp(before, after, sizeof before) != 0)
      __builtin_trap();
  }

  // Both screens over the loaded settings: every field visited, the colours
  // stepped both ways, the path committed, defaults and a save.
  STATUSLINE[0][0] = STATUSLINE[1][0] = '\0';
  MESSAGELINE[0][0] = MESSAGELINE[1][0] = '\0';
  MENU_PATH[0] = '\0';
  ASSIGNFUNCTIONS();
  ASSIGN_F9_KEYS();
  char saved[MENU_PATH_SIZE];
  ENTERMENU(saved, "MAIN:SETUP", BAR_SETUP);
  KEYIN = Nothing;
  HEADLESS_KEYS("Enter Tab Shift+Tab Home Tab Tab F10");
  PROGRAMMER_CONFIGURE(BAR_SETUP);
  Check_Texts();
  KEYIN = Nothing;
  HEADLESS_KEYS("Up Up Down Tab Down Tab Up Shift+Tab Down Tab Tab Tab Tab Up Tab Down F8 Up Down F7 F10");
  SCREEN_COLORS_CONFIGURE(BAR_SETUP);
  Check_Texts();
  KEYIN = Nothing;
  return 0;
}
