// The headless console for tests: keys come from a script, the screen and
// the cursor are read back from video memory, and the clock is virtual.
//
// Coordinates: HEADLESS_* take 0-based row and column (as VIDEO_RAM);
// SCREEN_AT takes the 1-based row and column used when describing screens
// ("row 2, column 42").
//
// Keys are typed like a person who waits for the program: the next scripted
// key reaches KBD_READ directly, but KBD_WAITING reports it only once the
// program has polled 20 times with its screen (cells and cursor) unchanged,
// or 100 times, or for 100 ms of virtual time (every poll takes 1 ms), all
// counted from the last key read.  So draining type-ahead (15 polls) before
// a wait does not eat the script, nor do two drains with a redraw between.  When the script has run out and the
// program wants a key, HEADLESS_EXHAUSTED() becomes true and the console
// asks the program to end (CONSOLE_TERMINATING, F10 keys); a program that
// goes on reading keys anyway is aborted with the screen on standard error.
#pragma once
#include <string>

#include "platform/console.h"

// Select the headless console: blank video memory (spaces in 0x07), cursor
// at 0,0 shown, no keys, no beeps, colour display, and the virtual clock at
// 2026-01-15 10:00:00.00 with no advance hook.  Call it at the start of
// every test (before setting a clock hook).
void HEADLESS_OPEN();
// Give up the headless console: CONSOLE_OPEN takes the terminal again, and
// the clock is the system clock.
void HEADLESS_CLOSE();

// Append keys from a script of names separated by blanks:
//   F1..F10  Shift+F1..Shift+F10  Alt+1..Alt+0 (= F1..F10)  Shift+Tab
//   Up Down Left Right Home End PgUp PgDn Ins Del
//   Enter Tab Backspace Esc Space Ctrl+C Ctrl+Break
//   "text"  each character literally (\" and \\ inside)
//   x       any other single character, literally
// An unknown name aborts with a message (a misspelt test is a fault).
void HEADLESS_KEYS(const char *script);
void HEADLESS_KEY(UINT16 bios_pair);  // scan << 8 | character
int HEADLESS_PENDING();               // keys not yet read
bool HEADLESS_EXHAUSTED();            // the program wanted a key after the last

// Screen contents as code page 437 bytes.
std::string HEADLESS_TEXT(int row, int col, int len);
std::string HEADLESS_ROW(int row);
UINT8 HEADLESS_CHAR(int row, int col);
UINT8 HEADLESS_ATTR(int row, int col);
std::string SCREEN_AT(int row, int col, int len);  // 1-based
int HEADLESS_CURSOR_ROW();  // 0-based
int HEADLESS_CURSOR_COL();
bool HEADLESS_CURSOR_SHOWN();

bool HEADLESS_SHOWS(const char *text);  // text appears on one row, anywhere

int HEADLESS_BEEPS();
int HEADLESS_PRESENTS();  // times the program handed the screen over
// Called at every present, to see what the user saw at that moment (for
// instance a "please wait" text before a long operation); nullptr removes it.
void HEADLESS_ON_PRESENT(void (*hook)());
void HEADLESS_SET_MONOCHROME(bool mono);

// The whole screen as UTF-8 text with row numbers, for failure messages.
std::string HEADLESS_DUMP();
