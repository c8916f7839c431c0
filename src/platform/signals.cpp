// Termination requests and fatal signals.  A termination signal only sets a
// flag, so that the program unwinds through its normal ways out; a fatal one
// restores the terminal and the port with async-signal-safe calls and is
// raised again, so that a core dump or a sanitizer report still happens.
//
// Closing a terminal window delivers SIGHUP twice (the shell's, then the
// kernel's, a fraction of a millisecond apart), and a shell and a service
// manager may add a SIGTERM: all of that is one request.  Only the user's
// deliberate repeat ends the program early (SIGNAL_IS_DELIBERATE_REPEAT),
// and then the restore hooks still run: the serial port's sends the radio
// its de-key frame when a key command is unconfirmed.
#include <csignal>
#include <cstring>
#include <ctime>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/console.h"

static volatile std::sig_atomic_t Termination_Signal = 0;  // the first signal of the request
static volatile std::sig_atomic_t Signals_Seen = 0;        // termination signals since the request
static volatile std::sig_atomic_t Request_Ms = 0;          // when the request came (Now_Ms)
static volatile std::sig_atomic_t Hangup_Seen = 0;         // SIGHUP came: the terminal is likely gone
static volatile std::sig_atomic_t Terminal_Lost = 0;       // the console hung up: nothing more is written to it

// What the handlers need, prepared before they can run.
static int Tty_Fd = -1;
static termios Found_Modes{};
static char Reset_Bytes[256];
static std::size_t Reset_Len = 0;

static constexpr int MAX_RESTORE_HOOKS = 8;
static void (*Restore_Hooks[MAX_RESTORE_HOOKS])() = {};
static volatile std::sig_atomic_t Restore_Hook_Count = 0;

// Lines for standard error kept until the terminal is given back.
static char Notes[2048];
static volatile std::sig_atomic_t Notes_Len = 0;
// The line said only if the program dies while it is set.
static char Last_Words[256];
static volatile std::sig_atomic_t Last_Words_Len = 0;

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

// Milliseconds of the monotonic clock, modulo what a sig_atomic_t holds
// (differences of up to 24 days come out right).
static int Now_Ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  const unsigned long ms = static_cast<unsigned long>(ts.tv_sec) * 1000ul + static_cast<unsigned long>(ts.tv_nsec) / 1000000ul;
  return static_cast<int>(ms & 0x3FFFFFFFul);
}

static int Ms_Since(int then) { return (Now_Ms() - then) & 0x3FFFFFFF; }

static void Write_All(int fd, const char *bytes, std::size_t len) {
  std::size_t done = 0;
  while (done < len) {
    const ssize_t n = write(fd, bytes + done, len - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

static void Flush_Notes() {
  const std::size_t len = static_cast<std::size_t>(Notes_Len);
  Notes_Len = 0;
  Write_All(STDERR_FILENO, Notes, len);
}

static void Restore_Everything() {
  if (Tty_Fd >= 0 && Terminal_Lost == 0) {
    tcsetattr(Tty_Fd, TCSANOW, &Found_Modes);
    Write_All(Tty_Fd, Reset_Bytes, Reset_Len);
  }
  Flush_Notes();
  Write_All(STDERR_FILENO, Last_Words, static_cast<std::size_t>(Last_Words_Len));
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

bool SIGNAL_IS_DELIBERATE_REPEAT(int sig, int first, int signals_before, int ms_since_request, bool terminal_lost) {
  // What comes with the request (the kernel's hang-up after the shell's, a
  // SIGTERM from whoever closed the session) is the same request.
  if (ms_since_request < SIGNAL_REPEAT_WINDOW_MS) return false;
  // Nobody hangs up on purpose twice: the terminal is gone.
  if (sig == SIGHUP) return false;
  // A third signal some seconds on is someone who wants the program gone.
  if (signals_before >= 2) return true;
  // The same request again from a user who can still see the screen.
  return sig == first && !terminal_lost;
}

static void On_Termination(int sig) {
  if (sig == SIGHUP) Hangup_Seen = 1;
  if (Termination_Signal == 0) {
    Request_Ms = Now_Ms();
    Signals_Seen = 1;
    Termination_Signal = sig;
    return;
  }
  const int before = Signals_Seen;
  Signals_Seen = before + 1;
  if (SIGNAL_IS_DELIBERATE_REPEAT(sig, Termination_Signal, before, Ms_Since(Request_Ms),
                                  Hangup_Seen != 0 || Terminal_Lost != 0))
    SIGNALS_EMERGENCY_EXIT(128 + sig);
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

void SIGNALS_CLEAR_TERMINATION() {
  Termination_Signal = 0;
  Signals_Seen = 0;
  Hangup_Seen = 0;
  Terminal_Lost = 0;
}

void SIGNALS_TERMINAL_LOST() {
  Terminal_Lost = 1;
  if (Termination_Signal == 0) {
    Request_Ms = Now_Ms();
    Signals_Seen = 1;
    Termination_Signal = SIGHUP;
  }
}

bool SIGNALS_TERMINAL_IS_LOST() { return Terminal_Lost != 0; }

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
    // One handler at a time: the count and the time of the request are
    // taken whole.
    sigemptyset(&act.sa_mask);
    for (int sig : TERMINATION_SIGNALS) sigaddset(&act.sa_mask, sig);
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
  // The terminal is the user's again: what was kept for it is said now.
  Flush_Notes();
  // The fatal handlers stay while restore hooks need them; with no terminal
  // and no hooks they only pass the signal on.
}

void PLATFORM_ADD_RESTORE_HOOK(void (*hook)()) {
  if (hook == nullptr || Restore_Hook_Count >= MAX_RESTORE_HOOKS) return;
  Restore_Hooks[Restore_Hook_Count] = hook;
  Restore_Hook_Count = Restore_Hook_Count + 1;
  Install_Fatal();
}

void CONSOLE_NOTE(const char *line) {
  const std::size_t len = std::strlen(line);
  // Nothing on the screen would be overwritten: say it at once.
  if (Tty_Fd < 0 || Terminal_Lost != 0) {
    Write_All(STDERR_FILENO, line, len);
    Write_All(STDERR_FILENO, "\n", 1);
    return;
  }
  std::size_t at = static_cast<std::size_t>(Notes_Len);
  if (at + len + 1 > sizeof Notes) return;
  std::memcpy(Notes + at, line, len);
  Notes[at + len] = '\n';
  Notes_Len = static_cast<std::sig_atomic_t>(at + len + 1);
}

void CONSOLE_LAST_WORDS(const char *line) {
  Last_Words_Len = 0;  // never half a line while it is copied
  if (line == nullptr) return;
  std::size_t len = std::strlen(line);
  if (len > sizeof Last_Words - 1) len = sizeof Last_Words - 1;
  std::memcpy(Last_Words, line, len);
  Last_Words[len] = '\n';
  Last_Words_Len = static_cast<std::sig_atomic_t>(len + 1);
  Install_Fatal();
}

void CONSOLE_CATCH_TERMINATION() {
  termios none{};
  SIGNALS_INSTALL(-1, none, "");
}
