// The seam between the console core (console.cpp) and the backends that
// present video memory and deliver keys: the terminal and the headless one.
// Only src/platform includes this.
#pragma once
#include <signal.h>
#include <termios.h>

#include "platform/types.h"

struct console_backend {
  const char *name;
  void (*present)();       // send changed cells to the display
  bool (*key_waiting)();   // a key can be read without waiting
  int (*key_read)();       // waits: BIOS pair, or -1 when the wait was given up
  void (*beep)();
  bool (*monochrome)();
  void (*give_up)();       // the program ignored every termination key: end it
};

extern const console_backend *CONSOLE_BACKEND;
extern const console_backend HEADLESS_BACKEND;
extern const console_backend TERMINAL_BACKEND;

// The headless console was chosen by a test; CONSOLE_OPEN keeps it.
extern bool HEADLESS_SELECTED;
// Set by the headless console when its key script ran out.
extern bool HEADLESS_RAN_OUT;
// Restarts the count of termination keys (a new headless session).
void CONSOLE_RESET_TERMINATION();

// Terminal backend start and stop (terminal.cpp); TERMINAL_OPEN returns 0
// when there is no usable terminal.
int TERMINAL_OPEN();
void TERMINAL_CLOSE();

// Signals (signals.cpp).  SIGNALS_INSTALL: the terminal on tty_fd (-1: none)
// was found in modes `found`; `reset` (at most 255 bytes) puts its screen
// back.  From then on SIGTERM/SIGHUP/SIGINT only set a flag, and a fatal
// signal restores the terminal before it is raised again.  SIGNALS_REMOVE
// undoes it.
bool SIGNAL_TERMINATION_REQUESTED();
// The signals that ask the program to end, for a wait that must not miss one.
void SIGNALS_TERMINATION_SET(sigset_t *set);
void SIGNALS_INSTALL(int tty_fd, const termios &found, const char *reset);
void SIGNALS_REMOVE();
void SIGNALS_CLEAR_TERMINATION();
// Restore the terminal and run the restore hooks, then _exit (async-signal-safe).
[[noreturn]] void SIGNALS_EMERGENCY_EXIT(int status);
// The console's terminal is gone (it hung up, or reads fail): nothing more is
// written to it, and the program is asked to end as by SIGHUP.
void SIGNALS_TERMINAL_LOST();
bool SIGNALS_TERMINAL_IS_LOST();

// Signals within this time of the first request are part of it.
inline constexpr int SIGNAL_REPEAT_WINDOW_MS = 3000;
// Whether termination signal `sig`, coming `ms_since_request` after the
// request that began with signal `first` and `signals_before` signals in
// all, is the user's deliberate repeat, which ends the program at once.
bool SIGNAL_IS_DELIBERATE_REPEAT(int sig, int first, int signals_before, int ms_since_request, bool terminal_lost);
