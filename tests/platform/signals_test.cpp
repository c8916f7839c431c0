// Termination requests unwind the program; fatal signals restore and re-raise.
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/headless.h"

// Raises real signals and watches their effect through the console state, or through the exit
// status of a child process where the signal ends it. The hook writes its text to stderr, where
// the death tests look for it, so a match proves that the restore hooks ran before the end.
static void Say_Restored() {
  static const char text[] = "restore hook ran\n";
  ssize_t ignored = write(STDERR_FILENO, text, sizeof text - 1);
  (void)ignored;
}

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
  EXPECT_TRUE(CONSOLE_TERMINATING());
  EXPECT_FALSE(HEADLESS_EXHAUSTED());
  EXPECT_TRUE(KBD_WAITING());
  EXPECT_EQ(KBD_READ(), KEY_F10_PAIR);  // F3 is left unread
  CLOCK_USE_REAL();  // a real wait is cut short
  UINT32 before = CLOCK_MS();
  CLOCK_SLEEP_MS(5000);
  // The request is still pending, so the 5000 ms sleep must return in under one second.
  EXPECT_LT(CLOCK_MS() - before, 1000u);
  SIGNALS_REMOVE();
  HEADLESS_OPEN();
  EXPECT_FALSE(CONSOLE_TERMINATING());
}

TEST(Signals, EveryTerminationSignalIsARequest) {
  // Each signal gets its own session and handlers, since a second request in the same one ends the
  // process.
  for (int sig : {SIGHUP, SIGINT, SIGTERM}) {
    HEADLESS_OPEN();
    Install_Without_Terminal();
    raise(sig);
    EXPECT_TRUE(CONSOLE_TERMINATING()) << "signal " << sig;
    SIGNALS_REMOVE();
  }
  HEADLESS_OPEN();
}

TEST(Signals, SecondRequestEndsAtOnceAfterTheRestoreHooks) {
  HEADLESS_OPEN();
  EXPECT_EXIT(
      {
        Install_Without_Terminal();
        PLATFORM_ADD_RESTORE_HOOK(Say_Restored);
        raise(SIGTERM);
        raise(SIGTERM);
      },
      testing::ExitedWithCode(128 + SIGTERM), "restore hook ran");
}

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
