// Trunking channels as the text form writes them: as the screens show
// them, frequencies in MHz.  An 800 MHz channel number reads through its
// system's raster, an other-band OSW number through its system's channel
// assignment splits; the rules are the codec's (codeplug/rules.h).
#pragma once
#include <string>

#include "codeplug/blocks.h"
#include "codeplug/rules.h"

struct text_channels {
  const trunk_sys_grp *system;  // null: the system does not exist
  bool other_band;
  chan_assign_elem splits[MAX_ASSIGN];
};
void TEXT_CHANNELS_OF(const trunk_sys_grp *g, text_channels &c);

// Channel (800 MHz) or OSW number n (other band; `tx` the side) as text:
// "851.01250", or, when it has no frequency, "channel 3900" / "OSW 508".
std::string CHANNEL_TEXT(const text_channels &c, unsigned n, bool tx);
// A typed frequency as the channel or OSW number the screens store for it;
// null and *n, or the reason.
const char *CHANNEL_PARSE(const text_channels &c, const std::string &text, bool tx, unsigned *n);

// A failsoft word: its channel, after "Disabled " while its status bit
// (0x8000) is set.
std::string FAILSOFT_TEXT(const text_channels &c, UINT16 word, bool tx);
const char *FAILSOFT_PARSE(const text_channels &c, const std::string &text, bool tx, UINT16 *word);
