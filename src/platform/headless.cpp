// Scripted keys, readable screen and a virtual clock, for tests.
#include "platform/headless.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/cp437.h"

// Plays a scripted queue of keys to the program and lets a test read back the cells it drew.
// HEADLESS_OPEN resets the state and starts a virtual clock, HEADLESS_KEYS fills the queue, and
// the program then takes keys through the backend table. Polls are held back until the screen
// settles or a limit is reached, while direct reads are answered at once. An empty queue raises
// HEADLESS_RAN_OUT, which the console turns into termination.
static std::deque<UINT16> Keys;
static int Beeps = 0;
static int Presents = 0;
static bool Mono = false;
static int Poll_Count = 0;        // unanswered KBD_WAITING polls since the last read
static UINT32 Poll_Since = 0;     // CLOCK_MS of the first of them
static int Quiet_Polls = 0;       // ... of them with the screen unchanged
static video_cell Seen[SCREEN_ROWS][SCREEN_COLS];
// No real cursor encodes to -1, so the first poll after HEADLESS_OPEN counts as a changed screen.
static int Seen_Cursor = -1;

// When a polling program gets the next key "pressed": once its screen has
// stayed the same for a few polls (a person reads it first), or at the
// latest after a while of polling, however busy the screen.
static constexpr int RELEASE_QUIET_POLLS = 20;
static constexpr int RELEASE_POLLS = 100;
static constexpr UINT32 RELEASE_MS = 100;

struct key_name_row {
  const char *name;
  UINT16 pair;
};

// BIOS pairs: scan code << 8 | character code (0 for extended keys).
static const key_name_row KEY_NAMES[] = {
    {"F1", 0x3B00},        {"F2", 0x3C00},        {"F3", 0x3D00},        {"F4", 0x3E00},
    {"F5", 0x3F00},        {"F6", 0x4000},        {"F7", 0x4100},        {"F8", 0x4200},
    {"F9", 0x4300},        {"F10", 0x4400},       {"Shift+F1", 0x5400},  {"Shift+F2", 0x5500},
    {"Shift+F3", 0x5600},  {"Shift+F4", 0x5700},  {"Shift+F5", 0x5800},  {"Shift+F6", 0x5900},
    {"Shift+F7", 0x5A00},  {"Shift+F8", 0x5B00},  {"Shift+F9", 0x5C00},  {"Shift+F10", 0x5D00},
    {"Alt+1", 0x3B00},     {"Alt+2", 0x3C00},     {"Alt+3", 0x3D00},     {"Alt+4", 0x3E00},
    {"Alt+5", 0x3F00},     {"Alt+6", 0x4000},     {"Alt+7", 0x4100},     {"Alt+8", 0x4200},
    {"Alt+9", 0x4300},     {"Alt+0", 0x4400},     {"Shift+Tab", 0x0F00}, {"Up", 0x4800},
    {"Down", 0x5000},      {"Left", 0x4B00},      {"Right", 0x4D00},     {"Home", 0x4700},
    {"End", 0x4F00},       {"PgUp", 0x4900},      {"PgDn", 0x5100},      {"Ins", 0x5200},
    {"Del", 0x5300},       {"Enter", 0x1C0D},     {"Tab", 0x0F09},       {"Backspace", 0x0E08},
    {"Esc", 0x011B},       {"Space", 0x3920},     {"Ctrl+C", 0x2E03},    {"Ctrl+Break", 0x0000},
};

// The hook must not present the screen itself, as Headless_Present would call it again without
// end.
static void (*Present_Hook)() = nullptr;

static void Headless_Present() {
  ++Presents;
  if (Present_Hook != nullptr) Present_Hook();
}

static bool Screen_Changed() {
  // Packs position and visibility into one number: a shown cursor at row 2, column 5 gives 1 + 2 *
  // 165 = 331. A cursor that only moves or hides thus counts as a change too.
  int cursor = (VIDEO_CURSOR_SHOWN() ? 1 : 0) + 2 * (VIDEO_CURSOR_ROW() * SCREEN_COLS + VIDEO_CURSOR_COL());
  if (cursor == Seen_Cursor && std::memcmp(Seen, VIDEO_RAM, sizeof Seen) == 0) return false;
  std::memcpy(Seen, VIDEO_RAM, sizeof Seen);
  Seen_Cursor = cursor;
  return true;
}

// With a still screen the 20th poll is answered. If the screen changes on every poll, Quiet_Polls
// stays at 1 and the answer comes by the 100th poll, or sooner if 100 ms pass first. The counters
// are cleared by a read, not by the answer, so a waiting key is not taken here.
static bool Headless_Key_Waiting() {
  if (Poll_Count == 0) Poll_Since = CLOCK_MS();
  ++Poll_Count;
  Quiet_Polls = Screen_Changed() ? 1 : Quiet_Polls + 1;
  // Each poll costs a virtual millisecond, so a loop that only polls still sees time pass and can
  // reach its timeouts.
  CLOCK_ADVANCE_MS(1);
  if (Quiet_Polls < RELEASE_QUIET_POLLS && Poll_Count < RELEASE_POLLS && CLOCK_MS() - Poll_Since < RELEASE_MS)
    return false;
  if (Keys.empty()) HEADLESS_RAN_OUT = true;  // the console now reports a termination key
  return !Keys.empty();
}

static int Headless_Key_Read() {
  // The next key has to earn its own quiet period, so one release does not let a polling program
  // see the whole script at once.
  Poll_Count = 0;
  Quiet_Polls = 0;
  if (Keys.empty()) {
    HEADLESS_RAN_OUT = true;
    return -1;
  }
  UINT16 key = Keys.front();
  Keys.pop_front();
  return key;
}

static void Headless_Beep() { ++Beeps; }
static bool Headless_Monochrome() { return Mono; }

static void Headless_Give_Up() {
  std::fprintf(stderr,
               "headless console: the key script ran out and the program kept reading keys "
               "instead of ending; screen:\n%s",
               HEADLESS_DUMP().c_str());
  std::abort();
}

const console_backend HEADLESS_BACKEND = {
    "headless", Headless_Present, Headless_Key_Waiting, Headless_Key_Read,
    Headless_Beep, Headless_Monochrome, Headless_Give_Up,
};

void HEADLESS_OPEN() {
  // Gives back a real terminal if one is open, before the backend is replaced below.
  CONSOLE_CLOSE();
  // From here on CONSOLE_OPEN reports success without taking over the terminal.
  HEADLESS_SELECTED = true;
  CONSOLE_BACKEND = &HEADLESS_BACKEND;
  for (auto &row : VIDEO_RAM)
    for (auto &cell : row) cell = video_cell{' ', 0x07};
  VIDEO_SET_CURSOR(0, 0);
  VIDEO_SHOW_CURSOR(true);
  VIDEO_SET_BORDER(0);
  Keys.clear();
  Beeps = 0;
  Presents = 0;
  Present_Hook = nullptr;
  Mono = false;
  Poll_Count = 0;
  Quiet_Polls = 0;
  Seen_Cursor = -1;
  CONSOLE_RESET_TERMINATION();
  CLOCK_SET_ADVANCE_HOOK(nullptr);
  // A fixed start makes dates and times on the screen the same in every run.
  CLOCK_USE_VIRTUAL(clock_time{2026, 1, 15, 10, 0, 0, 0});
}

// Leaves the video memory and the beep and present counts alone, so they can still be read
// afterwards.
void HEADLESS_CLOSE() {
  HEADLESS_SELECTED = false;
  Keys.clear();
  CONSOLE_RESET_TERMINATION();
  CLOCK_SET_ADVANCE_HOOK(nullptr);
  CLOCK_USE_REAL();
}

static void Bad_Script(const char *what, const char *token, std::size_t len) {
  std::fprintf(stderr, "HEADLESS_KEYS: %s '%.*s'\n", what, static_cast<int>(len), token);
  std::abort();
}

// Queues keys from names, single characters and quoted text, separated by blanks. The script "Hi"
// F10 x, with its quotes, queues 0x0048, 0x0069, 0x4400 and 0x0078: typed characters carry scan
// code 0. A bad token aborts the run.
void HEADLESS_KEYS(const char *script) {
  const char *p = script;
  while (*p != '\0') {
    if (*p == ' ' || *p == '\t' || *p == '\n') {
      ++p;
      continue;
    }
    if (*p == '"') {
      const char *start = p++;
      while (*p != '"') {
        if (*p == '\0') Bad_Script("unterminated text", start, std::strlen(start));
        // A backslash escapes just a quote or another backslash; before anything else it is typed
        // as itself.
        if (*p == '\\' && (p[1] == '"' || p[1] == '\\')) ++p;
        // The cast to UINT8 keeps a character above 0x7F from being sign-extended into the scan
        // code byte.
        HEADLESS_KEY(static_cast<UINT8>(*p++));
      }
      ++p;
      continue;
    }
    const char *start = p;
    while (*p != '\0' && *p != ' ' && *p != '\t' && *p != '\n') ++p;
    std::size_t len = static_cast<std::size_t>(p - start);
    bool found = false;
    for (const auto &row : KEY_NAMES) {
      // Comparing the lengths as well keeps F1 from matching F10. Case matters.
      if (std::strlen(row.name) == len && std::strncmp(row.name, start, len) == 0) {
        HEADLESS_KEY(row.pair);
        found = true;
        break;
      }
    }
    if (found) continue;
    if (len != 1) Bad_Script("unknown key name", start, len);
    HEADLESS_KEY(static_cast<UINT8>(*start));
  }
}

void HEADLESS_KEY(UINT16 bios_pair) { Keys.push_back(bios_pair); }
int HEADLESS_PENDING() { return static_cast<int>(Keys.size()); }
// Becomes true when a key is wanted and none is left, not when the last one is taken;
// HEADLESS_PENDING tells the latter.
bool HEADLESS_EXHAUSTED() { return HEADLESS_RAN_OUT; }

static bool On_Screen(int row, int col) { return row >= 0 && row < SCREEN_ROWS && col >= 0 && col < SCREEN_COLS; }

// Returns raw code page 437 bytes and stops at the first cell off the screen: row 0, column 78,
// length 5 gives two characters.
std::string HEADLESS_TEXT(int row, int col, int len) {
  std::string text;
  for (int i = 0; i < len && On_Screen(row, col + i); ++i) text += static_cast<char>(VIDEO_RAM[row][col + i].ch);
  return text;
}

std::string HEADLESS_ROW(int row) { return HEADLESS_TEXT(row, 0, SCREEN_COLS); }
// Off the screen the result is 0, which a cell can also hold.
UINT8 HEADLESS_CHAR(int row, int col) { return On_Screen(row, col) ? VIDEO_RAM[row][col].ch : 0; }
UINT8 HEADLESS_ATTR(int row, int col) { return On_Screen(row, col) ? VIDEO_RAM[row][col].attr : 0; }
// Takes 1-based positions, so 1,1 is the top left cell, matching the row numbers in HEADLESS_DUMP.
std::string SCREEN_AT(int row, int col, int len) { return HEADLESS_TEXT(row - 1, col - 1, len); }
int HEADLESS_CURSOR_ROW() { return VIDEO_CURSOR_ROW(); }
int HEADLESS_CURSOR_COL() { return VIDEO_CURSOR_COL(); }
bool HEADLESS_CURSOR_SHOWN() { return VIDEO_CURSOR_SHOWN(); }
// Searches row by row, so text that runs on from one row to the next is not found.
bool HEADLESS_SHOWS(const char *text) {
  for (int row = 0; row < SCREEN_ROWS; ++row)
    if (HEADLESS_ROW(row).find(text) != std::string::npos) return true;
  return false;
}

void HEADLESS_ON_PRESENT(void (*hook)()) { Present_Hook = hook; }
int HEADLESS_BEEPS() { return Beeps; }
int HEADLESS_PRESENTS() { return Presents; }
void HEADLESS_SET_MONOCHROME(bool mono) { Mono = mono; }

std::string HEADLESS_DUMP() {
  std::string out;
  char line[8];
  for (int row = 0; row < SCREEN_ROWS; ++row) {
    std::snprintf(line, sizeof line, "%2d|", row + 1);
    out += line;
    for (int col = 0; col < SCREEN_COLS; ++col) {
      char utf8[4];
      // CP437_TO_UTF8 writes no terminator, so the returned length decides how much is appended.
      out.append(utf8, static_cast<std::size_t>(CP437_TO_UTF8(VIDEO_RAM[row][col].ch, utf8)));
    }
    out += "|\n";
  }
  out += "cursor row,col (1-based): " + std::to_string(VIDEO_CURSOR_ROW() + 1) + "," +
         std::to_string(VIDEO_CURSOR_COL() + 1) + (VIDEO_CURSOR_SHOWN() ? " shown\n" : " hidden\n");
  return out;
}
