// Code page 437 to Unicode: one table for every one of the 256 codes, the
// control codes included (shown as their PC glyphs, never sent as controls).
#pragma once
#include "platform/types.h"

extern const char32_t CP437_UNICODE[256];

// Writes the UTF-8 form of code `c` into out (no terminator); returns its length.
int CP437_TO_UTF8(UINT8 c, char out[4]);
