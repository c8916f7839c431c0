/*
 * Converts a conventional side's frequency and squelch code between stored form and text. Two
 * rules take typed text: a refusal returns its reason, while null means accepted with the output
 * filled in. Code bytes go the other way through CONV_CODE_TEXT, and the squelch type picks the
 * branch in both directions. Tones are compared as whole tenths of a hertz, so no float equality
 * is needed.
 */
#include "textform/values.h"

#include <cstdio>
#include <cstring>

#include "codeplug/codec.h"
#include "codeplug/ct_table.h"
#include "codeplug/identity.h"
#include "codeplug/rules.h"
#include "textform/fields.h"

const char *RULE_REASON(int code) { return code == RULE_OK ? nullptr : RULE_TEXT(code); }

const char *CONV_FREQ_TEXT_RULE(const conv_pers_block &p, const std::string &text, bool tx, int *chan) {
  double mhz, rounded;
  // conv_bw counts units of 125 Hz: 50 * 0.000125 gives 0.00625 MHz.
  if (!PARSE_MHZ(text, &mhz)) return "not a frequency in MHz";
  // A width of 0 is entered and stepped as 6.25 kHz, as on the screen.
  const double width = (p.conv_bw == 0 ? 50 : p.conv_bw) * 0.000125;
  if (const int refused = RULE_CONV_FREQ(mhz, tx, width, &rounded)) return RULE_TEXT(refused);
  // The screen stores no frequency below the radio's base, nor one whose
  // channel number would not fit its word.
  if (rounded < BASE_MHZ()) return "below the radio's frequency base";
  // Transmit's step selector is in bits 0-1 of Byte4, receive's in bits 2-3; 1 means 6.25 kHz,
  // anything else is taken as 5 kHz.
  const double step = tx ? (p.Byte4 & 0x03) : (p.Byte4 & 0x0C) >> 2;
  // Adding 0.5 tests the channel number as rounded: at 5 kHz steps, 327.68 MHz above the base
  // gives 65536 and is refused.
  if ((rounded - BASE_MHZ()) / (step == 1 ? 0.00625 : 0.005) + 0.5 >= 65536) return "too far above the radio's frequency base";
  *chan = CONV_CHANNEL(p, tx, rounded);
  return nullptr;
}

std::string CONV_CODE_TEXT(const UINT8 bytes[3], int squelch) {
  char text[40];
  const bool zero = (bytes[0] | bytes[1] | bytes[2]) == 0;
  // Nonzero bytes under carrier squelch fall through to the raw form, so they stay visible.
  if (squelch == SQUELCH_CSQ && zero) return "";
  if (squelch == SQUELCH_CTC) {
    char code[3];
    float freq;
    if (bytes[2] == 0 && ENCODE_CT_CODE(code, &freq, bytes[0] << 8 | bytes[1])) {
      std::snprintf(text, sizeof text, "%.1f %.2s", static_cast<int>(freq * 10 + 0.5f) / 10.0, code);
      return text;
    }
  }
  if (squelch == SQUELCH_DCS) {
    int code = 0;
    if (zero) return "000";
    if (DECODE_DCS_CODE(&code, bytes)) {
      std::snprintf(text, sizeof text, "%03d", code);
      return text;
    }
  }
  // Also reached for an unknown squelch type; CONV_CODE_RULE has no branch that reads this form
  // back.
  std::snprintf(text, sizeof text, "bytes 0x%02X 0x%02X 0x%02X", bytes[0], bytes[1], bytes[2]);
  return text;
}

// A tone by its frequency in Hz, or by its two-character code; its tenths
// of a hertz, or 0.
static int Tone_Of_Hz(const std::string &t) {
  double hz;
  int tenths = 0;
  // PARSE_MHZ serves only as a decimal parser here; the number is in hertz.
  if (!PARSE_MHZ(t, &hz) || RULE_TONE_HZ(hz, &tenths) != RULE_OK) return 0;
  return tenths;
}

static int Tone_Of_Code(const std::string &t) {
  float freq;
  int stored;
  if (t.size() != 2 || !DECODE_CT_CODE(t.c_str(), &freq, &stored)) return 0;
  return static_cast<int>(freq * 10 + 0.5f);
}

const char *CONV_CODE_RULE(const std::string &text, int squelch, UINT8 bytes[3]) {
  const std::string t = TRIM(text);
  if (squelch == SQUELCH_CSQ) {
    if (!t.empty()) return "a carrier squelch (CSQ) has no code";
    std::memset(bytes, 0, 3);
    return nullptr;
  }
  if (squelch == SQUELCH_CTC) {
    const size_t blank = t.find(' ');
    int tenths;
    if (blank == std::string::npos) {
      tenths = Tone_Of_Hz(t);
      if (tenths == 0) tenths = Tone_Of_Code(t);
      if (tenths == 0) return RULE_TEXT(RULE_NOT_A_TONE);
    } else {
      // For "100.0 ZZ", "100.0" gives 1000 tenths and "ZZ" must give 1000 too.
      tenths = Tone_Of_Hz(t.substr(0, blank));
      if (tenths == 0) return RULE_TEXT(RULE_NOT_A_TONE);
      if (Tone_Of_Code(TRIM(t.substr(blank + 1))) != tenths) return "the tone and its code disagree";
    }
    for (const tone_row &r : TONE_TABLE) {
      if (r.tenths != tenths) continue;
      // High byte first, the order CONV_CODE_TEXT reassembles; it also requires the third byte to
      // be 0.
      bytes[0] = static_cast<UINT8>(r.stored >> 8);
      bytes[1] = static_cast<UINT8>(r.stored);
      bytes[2] = 0;
    }
    return nullptr;
  }
  if (squelch == SQUELCH_DCS) {
    long code;
    unsigned char form[3];
    // The 777 limit is tested on the long, before the cast to int could cut a huge number down to
    // a valid code.
    if (!PARSE_LONG(t, 10, &code) || code > 777 || RULE_DCS(static_cast<int>(code)) != RULE_OK ||
        !ENCODE_DCS_CODE(form, static_cast<int>(code)))
      return RULE_TEXT(RULE_NOT_A_CODE);
    std::memcpy(bytes, form, 3);
    return nullptr;
  }
  return "the squelch type has no name";
}
