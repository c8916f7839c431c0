// Tone and digital code tables.
#include "codeplug/ct_table.h"

#include <cstring>

// Each code is two characters and a terminating zero, which fills the three bytes exactly.
struct ct_tone {
  float freq;
  char code[3];
  int stored;  // 307200 / freq, rounded
};

// The divisor turns a tone into a whole number: 307200 / 100.0 is 3072, and 307200 / 203.5 is
// 1509.6, held as 1510. Lookups compare that number, never the float.
static const ct_tone TONES[] = {
    {67.0f, "XZ", 4585},  {69.3f, "WZ", 4433},  {71.9f, "XA", 4273},  {74.4f, "WA", 4129},
    {77.0f, "XB", 3990},  {79.7f, "WB", 3854},  {82.5f, "YZ", 3724},  {85.4f, "YA", 3597},
    {88.5f, "YB", 3471},  {91.5f, "ZZ", 3357},  {94.8f, "ZA", 3241},  {97.4f, "ZB", 3154},
    {100.0f, "1Z", 3072}, {103.5f, "1A", 2968}, {107.2f, "1B", 2866}, {110.9f, "2Z", 2770},
    {114.8f, "2A", 2676}, {118.8f, "2B", 2586}, {123.0f, "3Z", 2498}, {127.3f, "3A", 2413},
    {131.8f, "3B", 2331}, {136.5f, "4Z", 2251}, {141.3f, "4A", 2174}, {146.2f, "4B", 2101},
    {151.4f, "5Z", 2029}, {156.7f, "5A", 1960}, {162.2f, "5B", 1894}, {167.9f, "6Z", 1830},
    {173.8f, "6A", 1768}, {179.9f, "6B", 1708}, {186.2f, "7Z", 1650}, {192.8f, "7A", 1593},
    {203.5f, "M1", 1510}, {206.5f, "8Z", 1488}, {210.7f, "M2", 1458}, {218.1f, "M3", 1409},
    {225.7f, "M4", 1361}, {229.1f, "9Z", 1341}, {233.6f, "M5", 1315}, {241.8f, "M6", 1270},
    {250.3f, "M7", 1227}, {254.1f, "OZ", 1209},
};

// Written as three octal digits, held as the decimal number they spell.
static const int DCS_CODES[] = {
    23,  25,  26,  31,  32,  43,  47,  51,  54,  65,  71,  72,  73,  74,  114, 115, 116, 125, 131, 132, 134,
    143, 152, 155, 156, 162, 165, 172, 174, 205, 223, 226, 243, 244, 245, 251, 261, 263, 265, 271, 306, 311,
    315, 331, 343, 346, 351, 364, 365, 371, 411, 412, 413, 423, 431, 432, 445, 464, 465, 466, 503, 506, 516,
    532, 546, 565, 606, 612, 624, 627, 631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754,
};

// Takes exact matches and no nearest tone: 3072 gives "1Z" and 100.0, while 3071 gives 0.
int ENCODE_CT_CODE(char *code, float *freq, int stored) {
  for (const ct_tone &t : TONES) {
    if (t.stored != stored) continue;
    // The terminating zero is copied too, so the caller's buffer needs three bytes.
    if (code != nullptr) std::memcpy(code, t.code, sizeof t.code);
    if (freq != nullptr) *freq = t.freq;
    return 1;
  }
  return 0;
}

int CHECK_DCS(int code) {
  for (int c : DCS_CODES)
    if (c == code) return 1;
  return 0;
}

// The Golay (23,12) word of a code: information bits 100 and the nine code
// bits, the check bits of generator 0xC75, laid out high bit first from bit 23.
static unsigned long Dcs_Form(int code) {
  // Each decimal digit becomes three bits, so 23 (digits 0, 2, 3) gives 0x013, and 0x813 with the
  // leading 100.
  unsigned info = 0x800u | static_cast<unsigned>((code / 100) << 6 | (code / 10 % 10) << 3 | code % 10);
  // Long division modulo 2: the shift makes room for 11 check bits, and each set bit from 22 down
  // to 11 is cancelled by the generator aligned under it. For 0x813 the remainder is 0x763.
  unsigned rem = info << 11;
  for (int bit = 22; bit >= 11; --bit)
    if (rem & (1u << bit)) rem ^= 0xC75u << (bit - 11);
  // Both parts are laid down mirrored: information bit 0 lands in bit 23, remainder bit 0 in bit
  // 11, and bit 0 of the result stays clear. Code 023 becomes 0xC81C6E.
  unsigned long v = 0;
  for (int i = 0; i < 12; ++i)
    if (info & (1u << i)) v |= 1ul << (23 - i);
  for (int j = 0; j < 11; ++j)
    if (rem & (1u << j)) v |= 1ul << (11 - j);
  return v;
}

// The list check comes first because Dcs_Form would build a word for a number that is no listed
// code. The low byte goes out first, so 023 is stored as 6E 1C C8.
int ENCODE_DCS_CODE(char *bytes, int code) {
  if (!CHECK_DCS(code)) return 0;
  unsigned long v = Dcs_Form(code);
  for (int k = 0; k < 3; ++k) bytes[k] = static_cast<char>((v >> (8 * k)) & 0xFF);
  return 1;
}

// Inverts ENCODE_DCS_CODE by building the word of each listed code and comparing all 24 bits.
// Nothing is corrected: one differing bit gives 0 unless it makes another listed word, and *code
// is then left alone.
int DECODE_DCS_CODE(int *code, unsigned char *bytes) {
  unsigned long v = bytes[0] | static_cast<unsigned long>(bytes[1]) << 8 | static_cast<unsigned long>(bytes[2]) << 16;
  for (int c : DCS_CODES) {
    if (Dcs_Form(c) != v) continue;
    *code = c;
    return 1;
  }
  return 0;
}
