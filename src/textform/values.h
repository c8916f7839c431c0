// The value rules the text import applies to the conventional personality's
// frequencies and codes, and to talkgroups: as the screens apply them.
#pragma once
#include <string>

#include "codeplug/blocks.h"

// A side's channel number as MHz: the radio's base plus channel times the
// side's step (6.25 or 5 kHz).
double CONV_CHAN_MHZ(const conv_pers_block &p, unsigned chan, bool tx);
// A typed frequency: in the band (a transmit one also in the 800 MHz
// talkaround range on radios without other-band trunking), rounded to the
// personality's channel width; null and *chan, or the reason.
const char *CONV_FREQ_RULE(const conv_pers_block &p, double mhz, bool tx, int *chan);
// The side's squelch type: 0 CSQ, 1 CTC, 2 DCS (3 has no name).
int CONV_SQUELCH(const conv_pers_block &p, bool tx);
// A side's code bytes as text by its squelch type: "" (carrier), "100.0 ZZ"
// (a tone and its code), "023" (a digital code); bytes that are no code of
// the table as "bytes 0x12 0x34 0x56".
std::string CONV_CODE_TEXT(const UINT8 bytes[3], int squelch);
// A typed code for the squelch type: a tone by frequency, by code or both
// (they must agree), a digital code of the table; null, or the reason.
const char *CONV_CODE_RULE(const std::string &text, int squelch, UINT8 bytes[3]);
// A talkgroup typed on the talkgroup screen: 1 to FFE, not 1FC to 1FF.
const char *TALKGROUP_RULE(long tg);
