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

// A side of a channel assignment split as the CHANNEL ASSIGNMENT DATA screen
// shows it: "Enable" or "Blank", the spacing in kHz ("12.50"), the start
// and end in MHz ("150.00000"); a blank side's hidden values too.  `stored`
// ("0x357C 0x05A0 0x0668": the side's word, start and end) is given only
// when the stored words hold what those values do not say: what the screen
// would write back from them differs (a first OSW number that does not
// follow the previous split, a step or spacing code the screen does not
// write, the transmit word's reserved bit).
struct split_side_text {
  std::string status, spacing, start, end, stored;
};
void SPLIT_SIDE_TEXT(const trunk_sys_grp &g, int k, bool tx, split_side_text &t);
// The keys of a split's side: status, spacing_khz, start_mhz, end_mhz,
// stored, each after "rx_" or "tx_".
inline constexpr const char *SPLIT_KEYS[] = {"status", "spacing_khz", "start_mhz", "end_mhz", "stored"};
// The three stored words of a side as `stored` writes them; false when the
// text is not three hexadecimal words.
bool SPLIT_STORED_PARSE(const std::string &text, UINT16 words[3]);
