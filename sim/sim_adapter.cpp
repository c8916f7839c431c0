// The USB serial adapter's latency timer (sim_adapter.h).
#include "sim/sim_adapter.h"

#include <deque>

#include "sim/sim_core.h"

struct adapter_state {
  UINT64 latency_us = 0;
  UINT64 timer_from_us = 0;  // the timer's last start: a hand-over
  // The bytes still in the buffer go together at batch_due_us; what was
  // handed over already waits here only for the PC to take it.
  int batch_count = 0;
  UINT64 batch_due_us = 0;
  std::deque<sim_out_record> out;
};
static adapter_state Adapter;

void SIM_ADAPTER_SET(UINT32 latency_ms) {
  Adapter = adapter_state{};
  Adapter.latency_us = static_cast<UINT64>(latency_ms) * 1000u;
}

// The timer's first expiry after at_us.
static UINT64 Next_Expiry(UINT64 at_us) {
  const UINT64 periods = (at_us - Adapter.timer_from_us) / Adapter.latency_us + 1;
  return Adapter.timer_from_us + periods * Adapter.latency_us;
}

void SIM_ADAPTER_HOLD(UINT8 byte, UINT64 at_us) {
  if (Adapter.latency_us == 0) {
    Adapter.out.push_back(sim_out_record{at_us, byte});
    return;
  }
  // The timer ran out before this byte came: the buffer went then.
  if (Adapter.batch_count > 0 && at_us >= Adapter.batch_due_us) {
    Adapter.timer_from_us = Adapter.batch_due_us;
    Adapter.batch_count = 0;
  }
  if (at_us < Adapter.timer_from_us) at_us = Adapter.timer_from_us;
  if (Adapter.batch_count == 0) Adapter.batch_due_us = Next_Expiry(at_us);
  Adapter.out.push_back(sim_out_record{Adapter.batch_due_us, byte});
  if (++Adapter.batch_count < SIM_ADAPTER_BUFFER) return;
  // A full buffer goes at once, and the timer starts again.
  const size_t n = Adapter.out.size();
  for (size_t i = n - static_cast<size_t>(Adapter.batch_count); i < n; ++i) Adapter.out[i].due_us = at_us;
  Adapter.timer_from_us = at_us;
  Adapter.batch_count = 0;
}

int SIM_ADAPTER_TAKE(UINT64 now_us, UINT8 *byte) {
  if (Adapter.out.empty() || Adapter.out.front().due_us > now_us) return 0;
  *byte = Adapter.out.front().byte;
  Adapter.out.pop_front();
  // The last byte of a batch taken: that batch has gone.
  if (Adapter.out.empty() && Adapter.batch_count > 0) {
    Adapter.timer_from_us = Adapter.batch_due_us;
    Adapter.batch_count = 0;
  }
  return 1;
}

UINT64 SIM_ADAPTER_DUE() { return Adapter.out.empty() ? 0 : Adapter.out.front().due_us; }
