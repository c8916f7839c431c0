#include "textform/values.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "codeplug/codec.h"
#include "codeplug/ct_table.h"
#include "codeplug/identity.h"
#include "textform/fields.h"

// The second transmit range of 800 MHz radios, besides the receive band.
static constexpr double TALKAROUND_LOW = 806.0125, TALKAROUND_HIGH = 824.9875;
static constexpr double EPSILON = 1e-7;  // MHz: frequencies compared as the 5 decimals shown

static bool In(double f, double low, double high) { return f >= low - EPSILON && f <= high + EPSILON; }

static double Base_Mhz() { return ADBARRAY.radio_hw.vris_freq_base * 0.025; }

double CONV_CHAN_MHZ(const conv_pers_block &p, unsigned chan, bool tx) {
  const int step = tx ? p.Byte4 & 0x03 : (p.Byte4 & 0x0C) >> 2;
  return Base_Mhz() + chan * (step == 1 ? 0.00625 : 0.005);
}

const char *CONV_FREQ_RULE(const conv_pers_block &p, double mhz, bool tx, int *chan) {
  static char reason[96];
  auto allowed = [&](double v) {
    return In(v, MIN_FREQ, MAX_FREQ) || (tx && !ADB_OBT_SET() && In(v, TALKAROUND_LOW, TALKAROUND_HIGH));
  };
  if (!allowed(mhz)) {
    std::snprintf(reason, sizeof reason, "outside the radio's band %.5f to %.5f MHz%s", MIN_FREQ, MAX_FREQ,
                  tx && !ADB_OBT_SET() ? " and 806.01250 to 824.98750 MHz" : "");
    return reason;
  }
  const double w = (p.conv_bw == 0 ? 50 : p.conv_bw) * 0.000125;
  const double rounded = std::floor(mhz / w + 0.5) * w;
  if (!allowed(rounded)) return "outside the radio's band once rounded to the channel width";
  const double base = Base_Mhz();
  const double step = CONV_CHAN_MHZ(p, 1, tx) - base;
  if (rounded < base) return "below the radio's base frequency";
  const double n = (rounded - base) / step + 0.5;
  if (n >= 65536) return "too far above the radio's base frequency";
  *chan = static_cast<int>(n);
  return nullptr;
}

int CONV_SQUELCH(const conv_pers_block &p, bool tx) { return tx ? (p.Byte16 & 0x0C) >> 2 : p.Byte16 & 0x03; }

std::string CONV_CODE_TEXT(const UINT8 bytes[3], int squelch) {
  char text[40];
  const bool zero = (bytes[0] | bytes[1] | bytes[2]) == 0;
  if (squelch == 0 && zero) return "";
  if (squelch == 1) {
    char code[3];
    float freq;
    if (bytes[2] == 0 && ENCODE_CT_CODE(code, &freq, bytes[0] << 8 | bytes[1])) {
      std::snprintf(text, sizeof text, "%.1f %.2s", static_cast<int>(freq * 10 + 0.5f) / 10.0, code);
      return text;
    }
  }
  if (squelch == 2) {
    int code = 0;
    if (zero) return "000";
    if (DECODE_DCS_CODE(&code, bytes)) {
      std::snprintf(text, sizeof text, "%03d", code);
      return text;
    }
  }
  std::snprintf(text, sizeof text, "bytes 0x%02X 0x%02X 0x%02X", bytes[0], bytes[1], bytes[2]);
  return text;
}

// A tone by its frequency: more than 60.0 and at most 254.1 Hz, one of the
// table's.
static int Tone_Of_Hz(const std::string &t) {
  double f;
  if (!PARSE_MHZ(t, &f) || f <= 60.0 || f > 254.1) return -1;
  const int tenths = static_cast<int>(f * 10 + 1e-6);
  for (int i = 0; i < TONE_COUNT; ++i)
    if (TONE_TABLE[i].tenths == tenths) return i;
  return -1;
}

static int Tone_Of_Code(const std::string &t) {
  if (t.size() != 2) return -1;
  float freq;
  int stored;
  if (!DECODE_CT_CODE(t.c_str(), &freq, &stored)) return -1;
  for (int i = 0; i < TONE_COUNT; ++i)
    if (TONE_TABLE[i].stored == stored) return i;
  return -1;
}

const char *CONV_CODE_RULE(const std::string &text, int squelch, UINT8 bytes[3]) {
  const std::string t = TRIM(text);
  if (squelch == 0) {
    if (!t.empty()) return "a carrier squelch (CSQ) has no code";
    std::memset(bytes, 0, 3);
    return nullptr;
  }
  if (squelch == 1) {
    const size_t blank = t.find(' ');
    int tone;
    if (blank == std::string::npos) {
      tone = Tone_Of_Hz(t);
      if (tone < 0) tone = Tone_Of_Code(t);
      if (tone < 0) return "not a tone of the table (a frequency in Hz or its two-character code)";
    } else {
      tone = Tone_Of_Hz(t.substr(0, blank));
      if (tone < 0) return "not a tone of the table";
      if (Tone_Of_Code(TRIM(t.substr(blank + 1))) != tone) return "the tone and its code disagree";
    }
    bytes[0] = static_cast<UINT8>(TONE_TABLE[tone].stored >> 8);
    bytes[1] = static_cast<UINT8>(TONE_TABLE[tone].stored);
    bytes[2] = 0;
    return nullptr;
  }
  if (squelch == 2) {
    long code;
    unsigned char form[3];
    if (!PARSE_LONG(t, 10, &code) || !CHECK_DCS(static_cast<int>(code)) || !ENCODE_DCS_CODE(form, static_cast<int>(code)))
      return "not a digital code of the table";
    std::memcpy(bytes, form, 3);
    return nullptr;
  }
  return "the squelch type has no name";
}

const char *TALKGROUP_RULE(long tg) {
  if (tg <= 0 || tg >= 0xFFF || (tg >= 508 && tg <= 511)) return "not a talkgroup (1 to FFE, but not 1FC to 1FF)";
  return nullptr;
}
