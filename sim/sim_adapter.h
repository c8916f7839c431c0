// A USB serial adapter between the interface box and the PC, as the
// simulator plays it (zpk415-radio --latency MS): what comes off the line is
// held in the adapter and handed to the PC when its latency timer runs out
// or its buffer fills, as such an adapter does.  Pure time arithmetic; the
// program behind the pseudo-terminal writes out what SIM_ADAPTER_TAKE hands
// over.
#pragma once
#include "platform/types.h"

// The data bytes of one USB packet: a full buffer goes at once.
inline constexpr int SIM_ADAPTER_BUFFER = 62;

// A latency timer of `latency_ms` (0: every byte handed over at once).  The
// timer runs from time 0 and starts again at every hand-over.
void SIM_ADAPTER_SET(UINT32 latency_ms);
// A byte from the line, complete at at_us (in time order).
void SIM_ADAPTER_HOLD(UINT8 byte, UINT64 at_us);
// The earliest byte handed over by now_us: 1 with *byte set, or 0.
int SIM_ADAPTER_TAKE(UINT64 now_us, UINT8 *byte);
// When the next byte is handed over; 0 when none is held.
UINT64 SIM_ADAPTER_DUE();
