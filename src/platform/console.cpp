// Video memory, cursor and the keyboard/speaker calls, handed to the backend
// in use; the termination keys that let a program asked to end unwind.
#include "platform/console.h"

#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"

// Holds the screen cells and cursor state, and routes presenting, key and beep calls through
// whichever backend CONSOLE_BACKEND points at. Each key call presents the screen first, then
// checks for termination before it turns to the backend. Once termination is asked for, or the
// backend has no key to give, reads yield F10 so that callers unwind through their normal exits.
// Opening and closing the console swaps the backend.
video_cell VIDEO_RAM[SCREEN_ROWS][SCREEN_COLS];

const console_backend *CONSOLE_BACKEND = &HEADLESS_BACKEND;
bool HEADLESS_SELECTED = false;
bool HEADLESS_RAN_OUT = false;

static int Cursor_Row = 0, Cursor_Col = 0;
static bool Cursor_Shown = true;
static UINT8 Border_Colour = 0;
static bool Terminal_Open = false;

// Enough F10s to leave any depth of menus and exit pop-ups, even when every
// key read first drains the type-ahead; a program that reads more is stuck.
static constexpr int TERMINATION_KEY_LIMIT = 2000;
static int Termination_Keys = 0;

void VIDEO_SET_CURSOR(int row, int col) {
  Cursor_Row = row;
  Cursor_Col = col;
}
int VIDEO_CURSOR_ROW() { return Cursor_Row; }
int VIDEO_CURSOR_COL() { return Cursor_Col; }
void VIDEO_SHOW_CURSOR(bool shown) { Cursor_Shown = shown; }
bool VIDEO_CURSOR_SHOWN() { return Cursor_Shown; }
void VIDEO_SET_BORDER(UINT8 colour) { Border_Colour = colour; }
bool VIDEO_MONOCHROME() { return CONSOLE_BACKEND->monochrome(); }

void VIDEO_PRESENT() { CONSOLE_BACKEND->present(); }

bool CONSOLE_TERMINATING() { return HEADLESS_RAN_OUT || SIGNAL_TERMINATION_REQUESTED(); }

void CONSOLE_RESET_TERMINATION() {
  Termination_Keys = 0;
  HEADLESS_RAN_OUT = false;
  SIGNALS_CLEAR_TERMINATION();
}

// Runs once for each F10 made up here. Numbers 1 to 2000 are returned; the next one calls the
// backend's give_up, which ends a program that ignores them.
static UINT16 Termination_Key() {
  if (++Termination_Keys > TERMINATION_KEY_LIMIT) CONSOLE_BACKEND->give_up();
  return KEY_F10_PAIR;
}

bool KBD_WAITING() {
  VIDEO_PRESENT();
  if (CONSOLE_TERMINATING()) return true;
  // Termination is tested again because the poll itself can bring it about: the headless backend
  // sets HEADLESS_RAN_OUT when its script is empty.
  return CONSOLE_BACKEND->key_waiting() || CONSOLE_TERMINATING();
}

UINT16 KBD_READ() {
  VIDEO_PRESENT();
  if (!CONSOLE_TERMINATING()) {
    int key = CONSOLE_BACKEND->key_read();
    // A negative result means no key came, and falls through to F10.
    if (key >= 0) return static_cast<UINT16>(key);
  }
  return Termination_Key();
}

void SPEAKER_BEEP() { CONSOLE_BACKEND->beep(); }

int CONSOLE_OPEN() {
  if (HEADLESS_SELECTED || Terminal_Open) return 1;
  if (TERMINAL_OPEN() == 0) return 0;
  Terminal_Open = true;
  CONSOLE_BACKEND = &TERMINAL_BACKEND;
  return 1;
}

static void Nothing_To_Do() {}
static bool No_Key_Waiting() { return false; }
static int No_Key() { return -1; }
static bool Not_Monochrome() { return false; }
[[noreturn]] static void Nobody_Answers() {
  std::fputs("a question was asked that nobody is here to answer\n", stderr);
  std::_Exit(1);
}
// key_read gives -1 here, so KBD_READ answers F10 even though CONSOLE_TERMINATING may still be
// false.
static const console_backend NO_CONSOLE_BACKEND = {"none",         Nothing_To_Do,  No_Key_Waiting, No_Key,
                                                   Nothing_To_Do,  Not_Monochrome, Nobody_Answers};

void CONSOLE_USE_NONE() {
  if (Terminal_Open) return;
  CONSOLE_BACKEND = &NO_CONSOLE_BACKEND;
}

void CONSOLE_CLOSE() {
  if (!Terminal_Open) return;
  TERMINAL_CLOSE();
  Terminal_Open = false;
  CONSOLE_BACKEND = &HEADLESS_BACKEND;
}
