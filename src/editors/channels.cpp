// The channel arithmetic of the trunking screens.
#include "editors/channels.h"

#include "codeplug/identity.h"
#include "editors/editor.h"
#include "editors/trunk.h"
#include "ui/message_texts.h"

namespace {
constexpr double EPSILON = FREQ_EPSILON;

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
  // On a domestic splinter system the step differs on the two sides of CHAN_800_SPLIT, 2 upwards
  // and 4 downwards, so a single h cannot serve this channel.
  if (domestic && splinter && c == CHAN_800_SPLIT) return up ? CHAN_800_SPLIT + 2 : CHAN_800_SPLIT - 4;
  // Domestic steps are 2 above the split and 4 below it; other systems step by 4 throughout.
  // Without splinter the split channel itself belongs to the upper part, so down from it is 2.
  const int h = domestic && (c > CHAN_800_SPLIT || (c == CHAN_800_SPLIT && !splinter)) ? 2 : 4;
  // Never past either end of the raster: wrapped to the other end instead.
  if (up) return c + h <= high ? c + h : low;
  return c - h >= low ? c - h : high;
}
