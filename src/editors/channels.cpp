// The channel arithmetic of the trunking screens.
#include "editors/channels.h"

#include "codeplug/identity.h"
#include "editors/editor.h"
#include "editors/trunk.h"
#include "ui/message_texts.h"

namespace {
constexpr double EPSILON = FREQ_EPSILON;

double Base() { return BASE_MHZ(); }
bool Splinter(const trunk_sys_block &b) { return BIT_SET(b.Byte13, SYS_SPLINTER); }
bool Domestic(const trunk_sys_block &b) { return !BIT_SET(b.Byte13, SYS_CHAN_ASSIGN); }
}  // namespace

int CHAN_800_TYPED(const trunk_sys_block &b, double mhz, int *channel) {
  switch (RULE_CHAN_800_TYPED(b, mhz, channel)) {
    case RULE_OK: return 0;
    case RULE_OUT_OF_BAND: return ST_RANGE_851_869;
    default: return -1;
  }
}

int CHAN_800_NEXT(const trunk_sys_block &b, int c, bool up) {
  const bool domestic = Domestic(b), splinter = Splinter(b);
  const int low = CHAN_800_LOWEST(b), high = CHAN_800_HIGHEST(b);
  if (domestic && splinter && c == CHAN_800_SPLIT) return up ? CHAN_800_SPLIT + 2 : CHAN_800_SPLIT - 4;
  const int h = domestic && (c > CHAN_800_SPLIT || (c == CHAN_800_SPLIT && !splinter)) ? 2 : 4;
  // Never past either end of the raster: wrapped to the other end instead.
  if (up) return c + h <= high ? c + h : low;
  return c - h >= low ? c - h : high;
}

// ---- Other band ----------------------------------------------------------------
namespace {
// Spacing codes in kHz: an even code 2k is 5 (k + 1), an odd one 6.25 (k + 1).
double Spacing_Mhz(int code) { return (code % 2 == 0 ? 0.005 : 0.00625) * (code / 2 + 1); }

chan_assign_side Side(UINT16 word, UINT16 start, UINT16 end, bool tx) {
  chan_assign_side s{};
  s.first = tx ? word & 0x1FF : word & 0x3FF;
  s.step = (word >> 10 & 3) != 0 ? 0.00625 : 0.005;
  s.spacing = Spacing_Mhz(word >> 12 & 0xF);
  s.start = Base() + start * s.step;
  s.end = Base() + end * s.step;
  s.enabled = s.first < (tx ? OSW_RX_FIRST : OSW_RX_LAST + 1) && s.start < MAX_FREQ;
  s.last = s.first + static_cast<int>((s.end - s.start) / s.spacing + 0.5);
  if (tx && s.last > OSW_TX_LAST) s.last = OSW_TX_LAST;
  if (!tx && s.last > OSW_RX_LAST) s.last = OSW_RX_LAST;
  return s;
}

const chan_assign_side &Of(const chan_assign_elem &e, bool tx) { return tx ? e.tx : e.rx; }
}  // namespace

void BUILD_CHAN_ASSIGN(const trunk_sys_grp &g, chan_assign_elem splits[MAX_ASSIGN]) {
  for (int k = 0; k < MAX_ASSIGN; ++k) {
    splits[k] = chan_assign_elem{};
    if (k >= g.ob_chan.no_assign || g.ob_chan.assign == nullptr) continue;
    const ob_assign &a = g.ob_chan.assign[k];
    splits[k].tx = Side(a.Word3, a.ob_tx_start, a.ob_tx_end, true);
    splits[k].rx = Side(a.Word9, a.ob_rx_start, a.ob_rx_end, false);
  }
}

double OSW_FREQ(const chan_assign_elem splits[MAX_ASSIGN], int d) {
  const bool tx = d < OSW_RX_FIRST;
  if (!tx && d > OSW_RX_LAST) d = OSW_RX_LAST;
  const chan_assign_side *found = nullptr;
  for (int k = 0; k < MAX_ASSIGN; ++k) {
    const chan_assign_side &s = Of(splits[k], tx);
    if (s.enabled && s.first <= d) found = &s;
  }
  return found != nullptr ? found->start + (d - found->first) * found->spacing : 0;
}

int OSW_TYPED(const chan_assign_elem splits[MAX_ASSIGN], double mhz, bool tx) {
  const chan_assign_side *found = nullptr;
  for (int k = 0; k < MAX_ASSIGN; ++k) {
    const chan_assign_side &s = Of(splits[k], tx);
    if (s.enabled && s.start <= mhz + EPSILON) found = &s;
  }
  if (found == nullptr) {
    found = &Of(splits[0], tx);
    mhz = found->start;
  }
  const int osw = found->first + static_cast<int>((mhz - found->start) / found->spacing + 0.5);
  return osw > found->last ? found->last : osw;
}

int OSW_NEXT(const chan_assign_elem splits[MAX_ASSIGN], int d, bool tx, bool up) {
  const int low = tx ? 0 : OSW_RX_FIRST;
  int high = low;
  for (int k = 0; k < MAX_ASSIGN && Of(splits[k], tx).enabled; ++k) high = Of(splits[k], tx).last;
  if (d < low) d = low;
  if (d > high) d = high;
  if (up) return d >= high ? low : d + 1;
  return d <= low ? high : d - 1;
}
