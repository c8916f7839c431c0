// The tone and digital code tables.
#include "editors/ct_table.h"

#include <array>
#include <cstdio>

#include "ui/form.h"

// Translates tones and digital codes between the forms a user sees and the numbers a codeplug
// stores, by linear search in fixed tables. A tone row ties a frequency in tenths of a hertz to a
// two-character code and a stored number, and the tone functions differ only in which column they
// search. Digital codes are checked against DCS_CODES, whose code words are computed at compile
// time into DCS_WORDS under the same index. The lookups return 1 on a match and 0 otherwise,
// leaving their outputs untouched on a miss.
const tone_row TONE_TABLE[TONE_COUNT] = {
    {670, "XZ", 4585},  {693, "WZ", 4433},  {719, "XA", 4273},  {744, "WA", 4129},  {770, "XB", 3990},
    {797, "WB", 3854},  {825, "YZ", 3724},  {854, "YA", 3597},  {885, "YB", 3471},  {915, "ZZ", 3357},
    {948, "ZA", 3241},  {974, "ZB", 3154},  {1000, "1Z", 3072}, {1035, "1A", 2968}, {1072, "1B", 2866},
    {1109, "2Z", 2770}, {1148, "2A", 2676}, {1188, "2B", 2586}, {1230, "3Z", 2498}, {1273, "3A", 2413},
    {1318, "3B", 2331}, {1365, "4Z", 2251}, {1413, "4A", 2174}, {1462, "4B", 2101}, {1514, "5Z", 2029},
    {1567, "5A", 1960}, {1622, "5B", 1894}, {1679, "6Z", 1830}, {1738, "6A", 1768}, {1799, "6B", 1708},
    {1862, "7Z", 1650}, {1928, "7A", 1593}, {2035, "M1", 1510}, {2065, "8Z", 1488}, {2107, "M2", 1458},
    {2181, "M3", 1409}, {2257, "M4", 1361}, {2291, "9Z", 1341}, {2336, "M5", 1315}, {2418, "M6", 1270},
    {2503, "M7", 1227}, {2541, "OZ", 1209},
};

// The octal digits of a code are written as a decimal number, so 23 is code 023. A leading zero
// here would make the compiler read the literal as octal.
constexpr int DCS_CODES[DCS_COUNT] = {
    23,  25,  26,  31,  32,  43,  47,  51,  54,  65,  71,  72,  73,  74,  114, 115, 116, 125, 131, 132, 134,
    143, 152, 155, 156, 162, 165, 172, 174, 205, 223, 226, 243, 244, 245, 251, 261, 263, 265, 271, 306, 311,
    315, 331, 343, 346, 351, 364, 365, 371, 411, 412, 413, 423, 431, 432, 445, 464, 465, 466, 503, 506, 516,
    532, 546, 565, 606, 612, 624, 627, 631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754,
};

// The 23-bit Golay (23,12) code word of a digital code: information word I
// (the nine code bits, then 1, 0, 0 in bits 11 to 9), check word C (I x^11
// modulo x^11+x^10+x^6+x^5+x^4+x^2+1), laid out in 24 bits with I reversed
// in the top twelve, C reversed below it and bit 0 clear.
static constexpr UINT32 Golay_Word(int code) {
  // Each decimal digit becomes three bits: 23 gives binary 010 011, or 0x13, and with the fixed 1
  // in bit 11 the information word is 0x813.
  const int nine = (code / 100 % 10) << 6 | (code / 10 % 10) << 3 | (code % 10);
  const UINT32 info = static_cast<UINT32>(nine) | 0x800;
  UINT32 rest = info << 11;
  // Division by XOR: the shifted 12-bit divisor clears the current top bit, so after bit 11 only
  // the 11-bit remainder is left.
  for (int bit = 22; bit >= 11; --bit)
    if (rest & (1u << bit)) rest ^= 0xC75u << (bit - 11);
  const UINT32 check = rest & 0x7FF;
  UINT32 v = 0;
  for (int i = 0; i < 12; ++i)
    if (info & (1u << i)) v |= 1u << (23 - i);
  for (int j = 0; j < 11; ++j)
    if (check & (1u << j)) v |= 1u << (11 - j);
  return v;
}

static constexpr std::array<UINT32, DCS_COUNT> DCS_WORDS = [] {
  std::array<UINT32, DCS_COUNT> words{};
  for (int i = 0; i < DCS_COUNT; ++i) words[static_cast<size_t>(i)] = Golay_Word(DCS_CODES[i]);
  return words;
}();
static_assert(DCS_WORDS[0] == 0xC81C6E, "023 is stored as 6E 1C C8");
static_assert(DCS_WORDS[DCS_COUNT - 1] == 0x379F04, "754 is stored as 04 9F 37");

// Size 3 holds two characters and the terminator, so the caller's buffer needs at least three
// bytes.
static void Code_Text(char *code, const tone_row &t) { std::snprintf(code, 3, "%s", t.code); }

int ENCODE_CT_CODE(char *code, float *freq, int stored) {
  for (const tone_row &t : TONE_TABLE) {
    // Stored numbers are 307200 divided by the frequency in hertz, rounded: 100.0 Hz gives 3072.
    // They match exactly, with no tolerance for a neighbouring value.
    if (t.stored != stored) continue;
    Code_Text(code, t);
    *freq = static_cast<float>(t.tenths / 10.0);
    return 1;
  }
  return 0;
}

int DECODE_CT_CODE(const char *code, float *freq, int *stored) {
  for (const tone_row &t : TONE_TABLE) {
    if (UPCASE(code[0]) != t.code[0] || UPCASE(code[1]) != t.code[1]) continue;
    *freq = static_cast<float>(t.tenths / 10.0);
    *stored = t.stored;
    return 1;
  }
  return 0;
}

int ENCODE_CTC_CODE(char *code, int tenths) {
  for (const tone_row &t : TONE_TABLE) {
    if (t.tenths != tenths) continue;
    Code_Text(code, t);
    return 1;
  }
  return 0;
}

int CHECK_DCS(int code) {
  for (int c : DCS_CODES)
    if (c == code) return 1;
  return 0;
}

int ENCODE_DCS_CODE(unsigned char *bytes, int code) {
  for (int i = 0; i < DCS_COUNT; ++i) {
    if (DCS_CODES[i] != code) continue;
    const UINT32 v = DCS_WORDS[static_cast<size_t>(i)];
    // Lowest byte first, so 0xC81C6E for 023 is written as 6E, 1C, C8.
    for (int b = 0; b < 3; ++b) bytes[b] = static_cast<unsigned char>(v >> (8 * b));
    return 1;
  }
  return 0;
}

int DECODE_DCS_CODE(int *code, const unsigned char *bytes) {
  const UINT32 v = static_cast<UINT32>(bytes[0]) | static_cast<UINT32>(bytes[1]) << 8 | static_cast<UINT32>(bytes[2]) << 16;
  for (int i = 0; i < DCS_COUNT; ++i) {
    // All 24 bits must agree; a word with a single differing bit is reported as unknown, not
    // corrected.
    if (DCS_WORDS[static_cast<size_t>(i)] != v) continue;
    *code = DCS_CODES[i];
    return 1;
  }
  return 0;
}
