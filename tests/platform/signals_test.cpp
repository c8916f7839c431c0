// Termination requests unwind the program; fatal signals restore and re-raise.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "platform/serial.h"

// Hooks run while a signal is being handled, so this uses write(), which is async-signal-safe,
// rather than stdio. The length leaves out the terminating NUL. The death tests below look for
// this text on the child's standard error.
static void Say_Restored() {
  static const char text[] = "restore hook ran\n";
  ssize_t ignored = write(STDERR_FILENO, text, sizeof text - 1);
  (void)ignored;
}

// Descriptor -1 with zeroed settings stands for having no terminal to restore, so the tests never
// touch the one they are run from.
static void Install_Without_Terminal() {
  termios none{};
  SIGNALS_INSTALL(-1, none, "");
}

TEST(Signals, TerminationTurnsKeysIntoF10AndCutsWaitsShort) {
  HEADLESS_OPEN();
  Install_Without_Terminal();
  HEADLESS_KEYS("F2 F3");
  EXPECT_EQ(KBD_READ(), 0x3C00);
  raise(SIGTERM);
  // The request replaces whatever the script still holds: F2 was read normally, and the next read
  // gives F10 although F3 is queued.
  EXPECT_TRUE(CONSOLE_TERMINATING());
  EXPECT_FALSE(HEADLESS_EXHAUSTED());
  EXPECT_TRUE(KBD_WAITING());
  EXPECT_EQ(KBD_READ(), KEY_F10_PAIR);  // F3 is left unread
  CLOCK_USE_REAL();  // a real wait is cut short
  // The signal came before this sleep began, so the sleep has to notice the pending request
  // itself; an interrupted system call would not be enough.
  UINT32 before = CLOCK_MS();
  CLOCK_SLEEP_MS(5000);
  EXPECT_LT(CLOCK_MS() - before, 1000u);
  SIGNALS_REMOVE();
  HEADLESS_OPEN();
  EXPECT_FALSE(CONSOLE_TERMINATING());
}

TEST(Signals, EveryTerminationSignalIsARequest) {
  for (int sig : {SIGHUP, SIGINT, SIGTERM}) {
    HEADLESS_OPEN();
    Install_Without_Terminal();
    raise(sig);
    EXPECT_TRUE(CONSOLE_TERMINATING()) << "signal " << sig;
    SIGNALS_REMOVE();
  }
  // The last pass leaves its request pending; reopening the console clears it for the next test.
  HEADLESS_OPEN();
}

TEST(Signals, WhatEndsTheProgramEarly) {
  const int W = SIGNAL_REPEAT_WINDOW_MS;
  struct row {
    const char *what;
    // The signal arriving now, the first one received, how many came before it, and the
    // milliseconds elapsed.
    int sig, first, before, ms;
    bool lost, ends;
  };
  // The window's edge counts as late: SIGTERM after SIGTERM is ignored at 10 ms but ends the
  // program at exactly W. With the terminal lost, a second signal does not end it even after W; a
  // third does, unless it is a hang-up.
  const row rows[] = {
      {"the kernel's hang-up after the shell's", SIGHUP, SIGHUP, 1, 0, true, false},
      {"a hang-up after SIGTERM", SIGHUP, SIGTERM, 1, 0, false, false},
      {"a hang-up after SIGTERM, seconds later", SIGHUP, SIGTERM, 1, W + 5000, false, false},
      {"SIGTERM after a hang-up", SIGTERM, SIGHUP, 1, 0, true, false},
      {"SIGTERM after a hang-up, seconds later", SIGTERM, SIGHUP, 1, W + 5000, true, false},
      {"SIGTERM again at once", SIGTERM, SIGTERM, 1, 10, false, false},
      {"SIGTERM again, seconds later", SIGTERM, SIGTERM, 1, W, false, true},
      {"SIGINT again, seconds later, at a live terminal", SIGINT, SIGINT, 1, W + 1, false, true},
      {"SIGINT again, seconds later, the terminal gone", SIGINT, SIGINT, 1, W + 1, true, false},
      {"a third signal at once", SIGTERM, SIGHUP, 2, 100, true, false},
      {"a third signal, seconds later", SIGTERM, SIGHUP, 2, W + 1, true, true},
      {"a third hang-up, seconds later", SIGHUP, SIGHUP, 2, W + 1, true, false},
  };
  for (const row &r : rows)
    EXPECT_EQ(SIGNAL_IS_DELIBERATE_REPEAT(r.sig, r.first, r.before, r.ms, r.lost), r.ends) << r.what;
}

// The block runs in a child process, so its handlers and exit do not reach the test runner. Code 7
// means all four signals were survived with the request still pending.
TEST(Signals, AClosedTerminalIsOneRequest) {
  HEADLESS_OPEN();
  EXPECT_EXIT(
      {
        Install_Without_Terminal();
        PLATFORM_ADD_RESTORE_HOOK(Say_Restored);
        raise(SIGHUP);
        raise(SIGHUP);
        raise(SIGTERM);
        raise(SIGINT);
        // Still here: the program unwinds in its own time.
        _exit(CONSOLE_TERMINATING() ? 7 : 8);
      },
      testing::ExitedWithCode(7), "");
}

// The sleep passes the window by 100 ms, so the second SIGTERM counts as deliberate. The child
// then exits with 128 plus the signal number, 143 for SIGTERM; code 7 would mean the repeat was
// ignored.
TEST(Signals, ADeliberateRepeatEndsAtOnceAfterTheRestoreHooks) {
  HEADLESS_OPEN();
  EXPECT_EXIT(
      {
        Install_Without_Terminal();
        PLATFORM_ADD_RESTORE_HOOK(Say_Restored);
        raise(SIGTERM);
        usleep((SIGNAL_REPEAT_WINDOW_MS + 100) * 1000);
        raise(SIGTERM);
        _exit(7);
      },
      testing::ExitedWithCode(128 + SIGTERM), "restore hook ran");
}

// SIGNALS_INSTALL is not called here: the hooks must run on a crash without it. KilledBySignal
// needs a real death by the signal, so a handler that merely exited would fail.
TEST(Signals, FatalSignalRunsHooksAndIsRaisedAgain) {
  HEADLESS_OPEN();
  EXPECT_EXIT(
      {
        PLATFORM_ADD_RESTORE_HOOK(Say_Restored);
        raise(SIGABRT);
      },
      testing::KilledBySignal(SIGABRT), "restore hook ran");
  // The previous handler still gets a crash (here the sanitizer's, if any).
  EXPECT_DEATH(
      {
        PLATFORM_ADD_RESTORE_HOOK(Say_Restored);
        raise(SIGSEGV);
      },
      "restore hook ran");
}

// The radio's safety frame goes out on the port before a fatal signal ends
// the program, and only while it is armed.
// A programming cut short by a crash is still said on standard error.
TEST(Signals, LastWordsAreSaidOnlyByADyingProgram) {
  HEADLESS_OPEN();
  EXPECT_EXIT(
      {
        CONSOLE_LAST_WORDS("radio 415X: the programming was cut short");
        raise(SIGABRT);
      },
      testing::KilledBySignal(SIGABRT), "radio 415X: the programming was cut short");
  // A null pointer withdraws the words. The pattern matches only empty output, so any text on
  // standard error fails.
  EXPECT_EXIT(
      {
        CONSOLE_LAST_WORDS("radio 415X: the programming was cut short");
        CONSOLE_LAST_WORDS(nullptr);
        raise(SIGABRT);
      },
      testing::KilledBySignal(SIGABRT), "^$");
}

static const UINT8 DEKEY[] = {0xF2, 0x19, 0x00, 0xF4};

// A pseudo-terminal plays the serial line: the port opens the slave side, the child inherits it,
// and the parent reads from the master what the dying child sent.
TEST(Signals, FatalSignalSendsTheArmedSafetyFrame) {
  HEADLESS_OPEN();
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const std::string slave = ptsname(master);
  ASSERT_EQ(SERIAL_SELECT(0, slave.c_str()), 1);
  SERIAL_SET_LINE(9600, 3);
  // Without O_NONBLOCK, take() would hang once the line is empty, which is the expected result of
  // the unarmed pass.
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  auto take = [master] {
    std::string got;
    unsigned char b[64];
    for (ssize_t n; (n = read(master, b, sizeof b)) > 0;)
      for (ssize_t i = 0; i < n; ++i) got += std::to_string(b[i]) + " ";
    return got;
  };
  // Discards anything that setting up the line sent, so that it is not counted as the frame.
  take();
  // Arming happens in the child's memory only, so the second pass starts unarmed although it
  // follows the armed one.
  for (bool armed : {true, false}) {
    EXPECT_EXIT(
        {
          if (armed) SERIAL_ARM_SAFETY_FRAME(DEKEY, 4);
          PLATFORM_ADD_RESTORE_HOOK(SERIAL_RESTORE_SIGNAL_SAFE);
          raise(SIGQUIT);
        },
        testing::KilledBySignal(SIGQUIT), "");
    // The bytes are compared in decimal: 0xF2 0x19 0x00 0xF4 reads as "242 25 0 244 ".
    EXPECT_EQ(take(), armed ? "242 25 0 244 " : "") << (armed ? "armed" : "not armed");
  }
  SERIAL_CLOSE_ALL();
  close(master);
}
