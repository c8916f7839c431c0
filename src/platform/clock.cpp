// Millisecond counter, time of day and sleeps, on the system clock or on the
// virtual clock of the tests.
#include "platform/clock.h"

#include <cerrno>
#include <ctime>
#include <sys/time.h>

static bool Virtual_Clock = false;
static UINT32 Virtual_Ms = 0;          // CLOCK_MS on the virtual clock
static std::time_t Virtual_Start = 0;  // its time of day at CLOCK_MS 0 (UTC fields)
static int Virtual_Start_Ms = 0;
static void (*Advance_Hook)(UINT32) = nullptr;
static bool In_Advance_Hook = false;

void CLOCK_USE_VIRTUAL(const clock_time &start) {
  std::tm t{};
  t.tm_year = start.year - 1900;
  t.tm_mon = start.month - 1;
  t.tm_mday = start.day;
  t.tm_hour = start.hour;
  t.tm_min = start.minute;
  t.tm_sec = start.second;
  Virtual_Start = timegm(&t);
  Virtual_Start_Ms = start.hundredths * 10;
  Virtual_Ms = 0;
  Virtual_Clock = true;
}

void CLOCK_USE_REAL() { Virtual_Clock = false; }
bool CLOCK_IS_VIRTUAL() { return Virtual_Clock; }
void CLOCK_SET_ADVANCE_HOOK(void (*hook)(UINT32 now_ms)) { Advance_Hook = hook; }

void CLOCK_ADVANCE_MS(UINT32 ms) {
  if (!Virtual_Clock) return;
  Virtual_Ms += ms;
  if (Advance_Hook != nullptr && !In_Advance_Hook) {
    In_Advance_Hook = true;
    Advance_Hook(Virtual_Ms);
    In_Advance_Hook = false;
  }
}

UINT32 CLOCK_MS() {
  if (Virtual_Clock) return Virtual_Ms;
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  std::uint64_t ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
  return static_cast<UINT32>(ms);
}

static clock_time From_Tm(const std::tm &t, int ms) {
  return clock_time{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, ms / 10};
}

clock_time CLOCK_NOW() {
  std::tm t{};
  if (Virtual_Clock) {
    std::uint64_t total_ms = static_cast<std::uint64_t>(Virtual_Start_Ms) + Virtual_Ms;
    std::time_t secs = Virtual_Start + static_cast<std::time_t>(total_ms / 1000u);
    gmtime_r(&secs, &t);
    return From_Tm(t, static_cast<int>(total_ms % 1000u));
  }
  timeval tv{};
  gettimeofday(&tv, nullptr);
  std::time_t secs = tv.tv_sec;
  localtime_r(&secs, &t);
  return From_Tm(t, static_cast<int>(tv.tv_usec / 1000));
}

void CLOCK_SLEEP_MS(UINT32 ms) {
  VIDEO_PRESENT();
  // Virtual time moves on even while the program is ending, so that a loop
  // waiting for a moment to pass still sees it pass.
  if (Virtual_Clock) {
    CLOCK_ADVANCE_MS(ms);
    return;
  }
  if (CONSOLE_TERMINATING()) return;
  timespec want{static_cast<std::time_t>(ms / 1000u), static_cast<long>(ms % 1000u) * 1000000L};
  timespec left{};
  // A signal cuts the sleep short; go on sleeping unless it asks us to end.
  while (nanosleep(&want, &left) != 0 && errno == EINTR && !CONSOLE_TERMINATING()) want = left;
}

int TICS() { return CLOCK_NOW().hundredths; }

void DELAY(SINT16 ms) {
  const int target = ms / 10;
  int elapsed = 0;
  // Sleep in pieces shorter than a second, so that each piece is seen as a
  // change of the hundredths field.
  for (int round = 0; elapsed < target && round < 2 * target + 100; ++round) {
    if (CONSOLE_TERMINATING()) return;
    const int t0 = TICS();
    int t1 = t0;
    for (int poll = 0; t1 == t0 && poll < 200; ++poll) {
      const int piece = target - elapsed < 90 ? target - elapsed : 90;
      CLOCK_SLEEP_MS(static_cast<UINT32>(piece) * 10u);
      if (CONSOLE_TERMINATING()) return;
      t1 = TICS();
    }
    elapsed += t1 >= t0 ? t1 - t0 : 100 - (t0 - t1);
  }
}
