// The signalling tables of conventional personalities: the tone table
// (tone-coded squelch: frequency, two-character code, stored value) and the
// digital code table (the 83 codes and their stored three-byte forms).
// Shared by the personality editor and the printed reports.
#pragma once

// From a stored tone value: its two-character code (code holds 3 bytes) and
// frequency in Hz.  0 when the value is not a tone of the table.
int ENCODE_CT_CODE(char *code, float *freq, int stored);
// 1 when `code` (the decimal number its octal digits spell) is a digital code.
int CHECK_DCS(int code);
// The stored form of a digital code (bytes holds 3); 0 when unknown.
int ENCODE_DCS_CODE(char *bytes, int code);
// The digital code of a stored form; 0 when the bytes are no code's form.
int DECODE_DCS_CODE(int *code, unsigned char *bytes);
