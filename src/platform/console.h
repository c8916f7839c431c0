// The PC's console as the toolkit sees it: an 80x25 text screen held as
// "video memory" (one code page 437 character and one attribute per cell),
// the BIOS keyboard, the speaker and the time of day.
//
// The toolkit writes cells here and never talks to the terminal itself; a
// backend (the real terminal, or the headless console of the tests) presents
// the cells whenever the program waits: for a key, in a delay, on the bus.
#pragma once
#include "platform/types.h"

inline constexpr int SCREEN_COLS = 80;
inline constexpr int SCREEN_ROWS = 25;

struct video_cell {
  UINT8 ch;    // code page 437
  UINT8 attr;  // blink<<7 | background<<4 | intensity<<3 | colour
};

// Video memory, row-major, 0-based.
extern video_cell VIDEO_RAM[SCREEN_ROWS][SCREEN_COLS];

// Cursor, 0-based absolute screen position, and its shape (hidden or shown).
void VIDEO_SET_CURSOR(int row, int col);
int VIDEO_CURSOR_ROW();
int VIDEO_CURSOR_COL();
void VIDEO_SHOW_CURSOR(bool shown);
bool VIDEO_CURSOR_SHOWN();
void VIDEO_SET_BORDER(UINT8 colour);  // overscan colour; kept for the record only
bool VIDEO_MONOCHROME();              // no colours on this display

// Hand the cells to the backend now (also done by every wait below).
void VIDEO_PRESENT();

// Keyboard in BIOS form: (scan code << 8) | character code.  An extended key
// has character code 0.
bool KBD_WAITING();
UINT16 KBD_READ();  // waits; presents the screen first

void SPEAKER_BEEP();

// Time: a millisecond counter and the time of day (virtual in tests).
UINT32 CLOCK_MS();
struct clock_time {
  int year, month, day, hour, minute, second, hundredths;
};
clock_time CLOCK_NOW();
void CLOCK_SLEEP_MS(UINT32 ms);  // presents the screen first; returns early on termination

// Start and stop of the console, for GET_ATTR and REST_ATTR.  CONSOLE_OPEN
// takes over the terminal (ncursesw: alternate screen, raw keys, colours)
// unless a test chose the headless console first (HEADLESS_OPEN), which it
// then keeps.  Returns 1, or 0 when there is no usable terminal (a message
// went to standard error; the console then stays headless and every key
// read asks the program to end, so it unwinds).  CONSOLE_CLOSE gives the
// terminal back exactly as found (modes, main screen, cursor); calling it
// twice, or without CONSOLE_OPEN, is harmless.
int CONSOLE_OPEN();
void CONSOLE_CLOSE();
// For a tool that runs the program's code without a screen: nothing is
// shown, no key is ever waiting, and a key asked for is F10 (nobody is there
// to answer); a program that will not take F10 for an answer is ended.
void CONSOLE_USE_NONE();

// True once the program has been asked to end: SIGTERM, SIGHUP or SIGINT came,
// the terminal was lost, or the headless key script ran out.  From then on KBD_WAITING reports a
// key and KBD_READ returns F10 (0x4400), so that every menu and exit pop-up
// unwinds through its normal way out; CLOCK_SLEEP_MS returns at once (on
// the virtual clock the time still passes).  If
// the program goes on reading keys for too long it is ended (the terminal
// restored first).
bool CONSOLE_TERMINATING();

// For a tool without a screen: SIGTERM, SIGHUP and SIGINT become a request
// to end (CONSOLE_TERMINATING) as in the program, so that the work in hand
// ends in order; a deliberate repeat ends it at once after the restore hooks.
void CONSOLE_CATCH_TERMINATION();

// A line for standard error that must not be lost (a radio left partly
// written, a transmitter that may still be keyed): written at once when no
// terminal is in use or it was lost, otherwise as soon as the terminal has
// been given back, also on the way out of a fatal signal.
void CONSOLE_NOTE(const char *line);
// A line for standard error should the program die (a fatal signal, or a
// deliberately repeated termination signal) while it is set; nullptr clears
// it.  For what a crash would otherwise leave unsaid (a programming cut short).
void CONSOLE_LAST_WORDS(const char *line);

// A restore step to run when the program dies of a fatal signal (after the
// terminal has been put back, before the signal is raised again).  It runs
// inside a signal handler: only async-signal-safe calls (tcsetattr, write,
// close).  Up to 8 hooks; they also run, in the same order, on a deliberately
// repeated termination signal, which ends the program at once.
void PLATFORM_ADD_RESTORE_HOOK(void (*hook)());

// BIOS pairs of the keys the program itself names.
inline constexpr UINT16 KEY_F10_PAIR = 0x4400;
