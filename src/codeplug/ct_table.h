// The signalling tables of the conventional personalities (module
// CT_TABLE), shared by the personality editor and the printed reports: the
// 42 tones of tone-coded squelch with their two-character
// codes and stored values, and the 83 digital codes with their stored
// three-byte forms.
#pragma once
#include "platform/types.h"

inline constexpr int TONE_COUNT = 42, DCS_COUNT = 83;

struct tone_row {
  int tenths;         // frequency in tenths of a hertz
  const char *code;   // what the user may type instead of the frequency
  UINT16 stored;      // 307200 / frequency, rounded
};
extern const tone_row TONE_TABLE[TONE_COUNT];
// Digital codes as the number their three octal digits spell (023 is 23).
extern const int DCS_CODES[DCS_COUNT];

// From a stored tone value, its code (3 bytes) and frequency (either may be
// null); 0 when the value is not in the table, and nothing written.
int ENCODE_CT_CODE(char *code, float *freq, int stored);
// From a typed code (either case), the frequency and stored value; 0 when it
// is none of the 42 codes.
int DECODE_CT_CODE(const char *code, float *freq, int *stored);
// The code of the tone of `tenths`; 0 when there is none.
int ENCODE_CTC_CODE(char *code, int tenths);
int CHECK_DCS(int code);
// The stored form of a digital code (byte 0 first); 0 when unknown.
int ENCODE_DCS_CODE(unsigned char *bytes, int code);
// The code of a stored form; 0 when unknown.
int DECODE_DCS_CODE(int *code, const unsigned char *bytes);
