// libFuzzer target for the help viewer on any ZPK415.HLP.  The input's first
// byte picks the page asked for, how many key bytes follow (15: and no help
// file at all) and whether help was opened with the Help key; each key byte
// picks one key the viewer knows (paging, the page keys, print, leave) or
// one it does not; the rest of the input is the help file.  When the keys
// run out the console asks the viewer to end, and one that keeps reading
// keys is a failure.  Whatever the file holds, the viewer must give back
// the work area and the message lines as they were.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "frame/globals.h"
#include "platform/headless.h"
#include "platform/printer.h"
#include "ui/help.h"
#include "ui/keybars.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

// Pages with a meaning of their own, a field page, a page that rounds to a
// general page, and pages no help file has.
static const int PAGES[8] = {6000, 1300, 1901, 4321, 9314, 9311, 1000, 99999};

// Keys as the keyboard gives them (scan code << 8 | character), from "a" on.
static const UINT16 KEYS[] = {
    0x5100,  // a PgDn
    0x4900,  // b PgUp
    0x4700,  // c Home
    0x3B00,  // d F1: the general page
    0x5400,  // e Shift+F1: the page asked for
    0x3C00,  // f F2: keyboard page
    0x4300,  // g F9: "other" page
    0x4400,  // h F10
    0x3F00,  // i F5: print
    0x011B,  // j Esc
    0x2D78,  // k a plain key
    0x1C0D,  // l Enter
    0x4800,  // m Up, an extended key the viewer does not use
};
inline constexpr size_t KEY_COUNT = sizeof KEYS / sizeof KEYS[0];

// A printer that takes everything.
static int Ready() { return 0; }
static int Take(UINT8) { return 0; }
static const printer_backend Null_Printer = {"null", Ready, Take, Ready};

static char Work_Dir[] = "/tmp/zpk_fuzz_help_XXXXXX";

// The folder goes when the run ends (a failing run keeps it for a look).
static void Remove_Work_Dir() {
  unlink("ZPK415.HLP");
  if (chdir("/") == 0) rmdir(Work_Dir);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  // The viewer looks for its file in the current directory first.
  if (mkdtemp(Work_Dir) == nullptr || chdir(Work_Dir) != 0) std::abort();
  std::atexit(Remove_Work_Dir);
  std::snprintf(ROOT_FILENAME, sizeof ROOT_FILENAME, "ZPK415");
  PRINTER_USE_BACKEND(&Null_Printer);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  int page = PAGES[data[0] % 8];
  size_t keys = (data[0] >> 3) % 16;
  size_t at = 1;

  HEADLESS_OPEN();
  for (; keys > 0 && at < size; keys--, at++) HEADLESS_KEY(KEYS[static_cast<uint8_t>(data[at] - 'a') % KEY_COUNT]);
  // Fifteen keys: no help file at all (the warning that offers a retry).
  if ((data[0] >> 3) % 16 == 15) {
    unlink("ZPK415.HLP");
  } else {
    std::FILE *f = std::fopen("ZPK415.HLP", "wb");
    if (f == nullptr) std::abort();
    if (at < size) std::fwrite(data + at, 1, size - at, f);
    std::fclose(f);
  }

  // A menu under the viewer, as the program has it when F1 is pressed.
  STATUSLINE[0][0] = STATUSLINE[1][0] = '\0';
  MENU_PATH[0] = '\0';
  ASSIGNFUNCTIONS();
  char saved[MENU_PATH_SIZE];
  ENTERMENU(saved, "MAIN", BAR_MAIN);
  GOTOXY(8, 5);
  WRITEFAST("F1  - HELP");
  std::snprintf(MESSAGELINE[0], sizeof MESSAGELINE[0], "Select Function Key F1 - F10.");
  MESSAGELINE[1][0] = '\0';
  WRITEMESSAGE(MSG_AS_SET);
  video_cell before[SCREEN_ROWS][SCREEN_COLS];
  std::memcpy(before, VIDEO_RAM, sizeof before);
  BlockOfhalfLines messages;
  std::memcpy(messages, MESSAGELINE, sizeof messages);

  const char *bar_upper = FUNCTIONLINE[20], *bar_lower = FUNCTIONLINE[50];

  KEYIN = data[0] & 0x80 ? Help : F1;
  HELPREAD(page, BAR_MAIN);

  // The caller's bar 20 and its menu path come back too.
  if (FUNCTIONLINE[20] != bar_upper || FUNCTIONLINE[50] != bar_lower) __builtin_trap();
  if (std::strcmp(MENU_PATH, "MAIN") != 0) __builtin_trap();

  // The work area (screen rows 7 to 21) and the message lines come back.
  for (int row = 6; row <= 20; row++) {
    if (std::memcmp(before[row], VIDEO_RAM[row], sizeof before[row]) != 0) __builtin_trap();
  }
  if (std::memcmp(messages, MESSAGELINE, sizeof messages) != 0) __builtin_trap();
  KEYIN = Nothing;
  return 0;
}
