// Trunking channels as frequencies: the 800 MHz channel numbers of a
// system's raster, and the other-band OSW numbers through the system's
// channel assignment splits.  Shared by the control channel, personality,
// talkgroup and failsoft screens.
#pragma once
#include "codeplug/blocks.h"
#include "codeplug/rules.h"

// ---- 800 MHz ---------------------------------------------------------------
// The raster itself (CHAN_800_FREQ, CHAN_800_LOWEST, CHAN_800_HIGHEST, the
// rule of a channel) is the codec's (codeplug/rules.h).
// The channel of a typed frequency: 0 and *channel, ST_RANGE_851_869 out of
// the band, -1 off the system's raster.
int CHAN_800_TYPED(const trunk_sys_block &b, double mhz, int *channel);
// The next channel of the raster up or down, wrapping at its ends.
int CHAN_800_NEXT(const trunk_sys_block &b, int channel, bool up);

// ---- Other band --------------------------------------------------------------
inline constexpr int OSW_TX_LAST = 379, OSW_RX_FIRST = 380, OSW_RX_LAST = 759;

// One side of a split as the screens work with it (CHAN_ASSIGN_ELEM).
struct chan_assign_side {
  int first, last;       // OSW numbers
  double spacing, step;  // MHz
  double start, end;     // MHz
  bool enabled;
};
struct chan_assign_elem {
  chan_assign_side tx, rx;
};
// The working form of the system's (up to 3) splits; missing ones disabled.
void BUILD_CHAN_ASSIGN(const trunk_sys_grp &g, chan_assign_elem splits[MAX_ASSIGN]);
// The frequency of OSW number d (transmit below 380), 0 when no split has it.
double OSW_FREQ(const chan_assign_elem splits[MAX_ASSIGN], int d);
// The OSW number of a typed frequency on one side.
int OSW_TYPED(const chan_assign_elem splits[MAX_ASSIGN], double mhz, bool tx);
// The OSW number d stepped by one within the side's range, wrapping: from 0
// (transmit) or 380 (receive) to the last OSW of the consecutive enabled
// splits from split 0; a number outside the range is first brought into it.
int OSW_NEXT(const chan_assign_elem splits[MAX_ASSIGN], int d, bool tx, bool up);
