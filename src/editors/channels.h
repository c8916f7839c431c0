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
// The splits and OSW numbers (chan_assign_elem, BUILD_CHAN_ASSIGN, OSW_FREQ,
// OSW_TYPED, OSW_NEXT) are the codec's (codeplug/rules.h).
