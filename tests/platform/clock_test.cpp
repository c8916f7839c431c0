// The virtual clock and the real one.
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/headless.h"

// Checks both modes of the clock through its millisecond counter and its calendar time. Under the
// virtual clock, time moves only by sleeps and explicit advances, so exact values can be expected;
// under the real clock only bounds can. The mode and the advance hook outlast a call, so each test
// sets the mode it needs first.
static std::vector<UINT32> Hook_Calls;
static void Record_Hook(UINT32 now) {
  Hook_Calls.push_back(now);
  CLOCK_ADVANCE_MS(5);  // a simulator may spend time itself, without recursion
}

TEST(VirtualClock, StartsAtTheFixedDateAndSleepsCostNothing) {
  HEADLESS_OPEN();
  EXPECT_TRUE(CLOCK_IS_VIRTUAL());
  clock_time t = CLOCK_NOW();
  EXPECT_EQ(t.year, 2026);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 15);
  EXPECT_EQ(t.hour, 10);
  EXPECT_EQ(t.minute, 0);
  EXPECT_EQ(t.second, 0);
  EXPECT_EQ(t.hundredths, 0);
  EXPECT_EQ(CLOCK_MS(), 0u);
  CLOCK_SLEEP_MS(3000);
  EXPECT_EQ(CLOCK_MS(), 3000u);
  CLOCK_ADVANCE_MS(1234);
  // 3000 + 1234 = 4234 ms after 10:00:00.00 reads 10:00:04.23; the last 4 ms do not make a
  // hundredth.
  t = CLOCK_NOW();
  EXPECT_EQ(t.second, 4);
  EXPECT_EQ(t.hundredths, 23);
}

TEST(VirtualClock, TimeOfDayRollsOverMidnightAndMonthEnd) {
  struct row {
    clock_time start;
    UINT32 advance_ms;
    clock_time want;
  };
  // The first row adds one hundredth to 23:59:59.99, which carries through every field into the
  // next day. February ends at 28 in 2026 but reaches 29 in the leap year 2028.
  const row rows[] = {
      {{2026, 1, 15, 23, 59, 59, 99}, 10, {2026, 1, 16, 0, 0, 0, 0}},
      {{2026, 2, 28, 23, 59, 59, 50}, 500, {2026, 3, 1, 0, 0, 0, 0}},
      {{2028, 2, 28, 23, 0, 0, 0}, 3600000, {2028, 2, 29, 0, 0, 0, 0}},
      {{2026, 12, 31, 23, 59, 0, 0}, 61000, {2027, 1, 1, 0, 0, 1, 0}},
  };
  for (const row &r : rows) {
    CLOCK_USE_VIRTUAL(r.start);
    CLOCK_ADVANCE_MS(r.advance_ms);
    clock_time t = CLOCK_NOW();
    EXPECT_EQ((std::vector<int>{t.year, t.month, t.day, t.hour, t.minute, t.second, t.hundredths}),
              (std::vector<int>{r.want.year, r.want.month, r.want.day, r.want.hour, r.want.minute,
                                r.want.second, r.want.hundredths}));
  }
}

TEST(VirtualClock, AdvanceHookRunsOncePerAdvance) {
  HEADLESS_OPEN();
  Hook_Calls.clear();
  CLOCK_SET_ADVANCE_HOOK(Record_Hook);
  CLOCK_SLEEP_MS(20);
  CLOCK_ADVANCE_MS(10);
  CLOCK_SET_ADVANCE_HOOK(nullptr);
  CLOCK_ADVANCE_MS(10);
  // The sleep reaches 20 and the hook adds 5; the advance of 10 then reaches 35 and the hook makes
  // it 40. The last 10 ms, with the hook removed, end at 50.
  EXPECT_EQ(Hook_Calls, (std::vector<UINT32>{20, 35}));
  EXPECT_EQ(CLOCK_MS(), 50u);
}

TEST(RealClock, SleepWaitsAndTheCounterMoves) {
  HEADLESS_OPEN();
  CLOCK_USE_REAL();
  UINT32 start = CLOCK_MS();
  CLOCK_SLEEP_MS(30);
  UINT32 waited = CLOCK_MS() - start;
  EXPECT_GE(waited, 30u);
  CLOCK_ADVANCE_MS(100000);  // no effect on the real clock
  // Had the advance counted, the difference would be at least 100000.
  EXPECT_LT(CLOCK_MS() - start, 10000u);
  clock_time t = CLOCK_NOW();
  EXPECT_GE(t.year, 2024);
  EXPECT_LE(t.hundredths, 99);
  HEADLESS_OPEN();
}
