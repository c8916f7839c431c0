// The clock behind CLOCK_MS / CLOCK_NOW / CLOCK_SLEEP_MS (console.h): the
// system clock, or a virtual clock for tests on which a sleep costs nothing.
#pragma once
#include "platform/console.h"

// Switch to the virtual clock, set to `start` (time of day and date) with
// CLOCK_MS at 0.  CLOCK_USE_REAL goes back to the system clock.
void CLOCK_USE_VIRTUAL(const clock_time &start);
void CLOCK_USE_REAL();
bool CLOCK_IS_VIRTUAL();

// Move virtual time on by ms (nothing on the real clock).  CLOCK_SLEEP_MS on
// the virtual clock does this.
void CLOCK_ADVANCE_MS(UINT32 ms);

// Called with the new CLOCK_MS after every advance of virtual time, so a
// simulated radio on a virtual wire can run while the program waits.  One
// hook; nullptr removes it.  An advance made from inside the hook moves the
// clock but does not call the hook again.
void CLOCK_SET_ADVANCE_HOOK(void (*hook)(UINT32 now_ms));

// The coarse wait of the program: ms on the time of day, in its hundredths
// (10 ms granularity); it ends early when the program is told to end.
void DELAY(SINT16 ms);
// The hundredths of a second of the time of day.
int TICS();
