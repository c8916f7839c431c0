// The text shapes of the values the screens show in their own units: a
// conventional side's frequency and code, a talkgroup, an individual ID.
// Every check goes to the codec's value rules (codeplug/rules.h); this only
// reads and writes the text.
#pragma once
#include <string>

#include "codeplug/blocks.h"

// A typed frequency for a side of a personality, checked and rounded as the
// personality screen checks and rounds it; null and *chan, or the reason.
const char *CONV_FREQ_TEXT_RULE(const conv_pers_block &p, const std::string &text, bool tx, int *chan);
// A side's code bytes as text by its squelch type: "" (carrier), "100.0 ZZ"
// (a tone and its code), "023" (a digital code); bytes that are no code of
// the table as "bytes 0x12 0x34 0x56".
std::string CONV_CODE_TEXT(const UINT8 bytes[3], int squelch);
// A typed code for the squelch type: a tone by frequency, by code or both
// (they must agree), a digital code of the table; null, or the reason.
const char *CONV_CODE_RULE(const std::string &text, int squelch, UINT8 bytes[3]);
// The reason of a refusal of the codec's rules, in the words of the text
// form's errors (null for RULE_OK).
const char *RULE_REASON(int code);
