// Termination requests and fatal signals: the handlers only set a flag, or
// restore the terminal with async-signal-safe calls and raise the signal
// again, so that a core dump or a sanitizer report still happens.
#include <csignal>
#include <cstring>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/console.h"

static volatile std::sig_atomic_t Termination_Signal = 0;

// What the handlers need, prepared before they can run.
static int Tty_Fd = -1;
static termios Found_Modes{};
static char Reset_Bytes[256];
static std::size_t Reset_Len = 0;

static constexpr int MAX_RESTORE_HOOKS = 8;
static void (*Restore_Hooks[MAX_RESTORE_HOOKS])() = {};
static volatile std::sig_atomic_t Restore_Hook_Count = 0;

// SIGQUIT and SIGXCPU end the program with a core dump as the crashes do; the
// terminal and the serial port are given back first all the same.
static const int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGXCPU};
// SIGINT too: in raw mode Ctrl-C is a key, so SIGINT only comes from outside;
// so do the user signals, whose default would end the program
// with the terminal and the port left raw.
static const int TERMINATION_SIGNALS[] = {SIGTERM, SIGHUP, SIGINT, SIGUSR1, SIGUSR2};
static struct sigaction Previous_Fatal[sizeof FATAL_SIGNALS / sizeof FATAL_SIGNALS[0]];
static struct sigaction Previous_Termination[sizeof TERMINATION_SIGNALS / sizeof TERMINATION_SIGNALS[0]];
static bool Fatal_Installed = false;
static bool Termination_Installed = false;

static void Restore_Everything() {
  if (Tty_Fd >= 0) {
    tcsetattr(Tty_Fd, TCSANOW, &Found_Modes);
    std::size_t done = 0;
    while (done < Reset_Len) {
      ssize_t n = write(Tty_Fd, Reset_Bytes + done, Reset_Len - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
  }
  for (int i = 0; i < Restore_Hook_Count; ++i) Restore_Hooks[i]();
}

void SIGNALS_EMERGENCY_EXIT(int status) {
  Restore_Everything();
  _exit(status);
}

static void On_Fatal(int sig) {
  Restore_Everything();
  for (std::size_t i = 0; i < sizeof FATAL_SIGNALS / sizeof FATAL_SIGNALS[0]; ++i)
    if (FATAL_SIGNALS[i] == sig) sigaction(sig, &Previous_Fatal[i], nullptr);
  // Delivered again, to the previous handler, as soon as this one returns.
  raise(sig);
}

static void On_Termination(int sig) {
  // A second request means the program did not listen to the first.
  if (Termination_Signal != 0) SIGNALS_EMERGENCY_EXIT(128 + sig);
  Termination_Signal = sig;
}

static void Install_Fatal() {
  if (Fatal_Installed) return;
  struct sigaction act{};
  act.sa_handler = On_Fatal;
  sigemptyset(&act.sa_mask);
  act.sa_flags = SA_ONSTACK;
  for (std::size_t i = 0; i < sizeof FATAL_SIGNALS / sizeof FATAL_SIGNALS[0]; ++i)
    sigaction(FATAL_SIGNALS[i], &act, &Previous_Fatal[i]);
  Fatal_Installed = true;
}

bool SIGNAL_TERMINATION_REQUESTED() { return Termination_Signal != 0; }
void SIGNALS_TERMINATION_SET(sigset_t *set) {
  sigemptyset(set);
  for (int sig : TERMINATION_SIGNALS) sigaddset(set, sig);
}
void SIGNALS_CLEAR_TERMINATION() { Termination_Signal = 0; }

void SIGNALS_INSTALL(int tty_fd, const termios &found, const char *reset) {
  Tty_Fd = -1;  // not used by a handler while it is being filled in
  Found_Modes = found;
  Reset_Len = std::strlen(reset);
  if (Reset_Len >= sizeof Reset_Bytes) Reset_Len = sizeof Reset_Bytes - 1;
  std::memcpy(Reset_Bytes, reset, Reset_Len);
  Tty_Fd = tty_fd;
  Install_Fatal();
  if (!Termination_Installed) {
    struct sigaction act{};
    act.sa_handler = On_Termination;
    sigemptyset(&act.sa_mask);
    act.sa_flags = 0;  // no SA_RESTART: a blocking read or sleep returns and sees the flag
    for (std::size_t i = 0; i < sizeof TERMINATION_SIGNALS / sizeof TERMINATION_SIGNALS[0]; ++i)
      sigaction(TERMINATION_SIGNALS[i], &act, &Previous_Termination[i]);
    Termination_Installed = true;
  }
}

void SIGNALS_REMOVE() {
  Tty_Fd = -1;
  if (Termination_Installed) {
    for (std::size_t i = 0; i < sizeof TERMINATION_SIGNALS / sizeof TERMINATION_SIGNALS[0]; ++i)
      sigaction(TERMINATION_SIGNALS[i], &Previous_Termination[i], nullptr);
    Termination_Installed = false;
  }
  // The fatal handlers stay while restore hooks need them; with no terminal
  // and no hooks they only pass the signal on.
}

void PLATFORM_ADD_RESTORE_HOOK(void (*hook)()) {
  if (hook == nullptr || Restore_Hook_Count >= MAX_RESTORE_HOOKS) return;
  Restore_Hooks[Restore_Hook_Count] = hook;
  Restore_Hook_Count = Restore_Hook_Count + 1;
  Install_Fatal();
}
