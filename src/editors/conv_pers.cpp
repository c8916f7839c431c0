// CONVENTIONAL PERSONALITY (CHANGE/VIEW F6 F3): one conventional
// personality at a time: frequencies, squelch type and tone or digital code
// on each side, time-out timer and switches; personalities are added,
// deleted and stepped through here (module CONVPERS).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "codeplug/identity.h"
#include "codeplug/rules.h"
#include "editors/conv.h"
#include "codeplug/ct_table.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "ui/help_pages.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

// The screen is driven by tables: FIELDS lays it out, KEYS binds the function keys, and
// CONV_PERS_SCREEN hands the callbacks to the screen runner. Decipher_Radio_Information turns the
// stored personality into field texts, typed values and arrow keys then change those texts, and
// Encipher_Radio_Information writes them back into the record. Receive and transmit share their
// code through a side_def, which names the fields, bits and bytes of one side. Field texts serve
// as working state, so a squelch type must be on the screen before the code fields that depend on
// it are shown.
enum : int {
  F_NUMBER = 1, F_RX_ONLY, F_TALKAROUND, F_TOT, F_TOT_SECONDS, F_HOT_KEYPAD, F_TG_SCAN, F_AUTO_SCAN,
  F_RX_FREQ = 15, F_RX_SQUELCH, F_RX_CODE, F_RX_TONE_CODE, F_RX_INVERT,
  F_TX_FREQ, F_TX_SQUELCH, F_TX_CODE, F_TX_TONE_CODE, F_TX_INVERT,
};
// Indexes into CHOICE_ROWS. Each side has its own run of three rows in the order of squelch_type,
// so a row minus the side's CSQ row is the type: row 8 on the transmit side is 8 - 6 = 2, DCS.
enum : int { ROW_ENABLED = 1, ROW_DISABLED = 2, ROW_RX_CSQ = 3, ROW_TX_CSQ = 6, ROW_INFINITE = 25 };
enum squelch_type : int { CSQ = 0, CTC = 1, DCS = 2 };

// The second transmit range of 800 MHz radios, besides the receive band.
constexpr double TALKAROUND_LOW = TX_800_LOW, TALKAROUND_HIGH = TX_800_HIGH;
// Frequencies are sums of double steps, so band edges are compared with this slack; otherwise a
// step landing exactly on an edge could count as outside it.
constexpr double EPSILON = FREQ_EPSILON;


// The order must match the F_ names, which index this table. Entries 9 to 14 are headings without
// a name, which is why F_RX_FREQ starts at 15. The two numbers after horz_dis are the first and
// last CHOICE_ROWS entry the field may take.
const field_row FIELDS[] = {
    // label               col row dots width kind     edit   upper msg  help               value layout rows
    {"CONVENTIONAL PERSONALITY", 28, 1, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}},
    {"Personality",         2, 1, 18, 2, ED, true,  true, ADJ, HELP_CP_NUMBER, {}},
    {"Receive Only",        4, 4, 26, 8, ED, false, true, ADJ, HELP_CP_RX_ONLY, {}, horz_dis, 1, 2},
    {"Talkaround",          4, 5, 26, 8, ED, false, true, ADJ, HELP_CP_TALKAROUND, {}, horz_dis, 1, 2},
    {"Time Out Timer",      4, 6, 24, 1, ED, true,  true, ADJ, HELP_CP_TOT, {}},
    {"-",                  29, 6,  0, 8, ED, true,  true, ADJ, HELP_CP_TOT, {}},
    {"Hot Keypad",          4, 8, 26, 8, ED, false, true, ADJ, HELP_CP_HOT_KEYPAD, {}, horz_dis, 1, 2},
    {"Talkgroup Scan",     43, 4, 26, 8, ED, false, true, ADJ, HELP_CP_TG_SCAN, {}, horz_dis, 1, 2},
    {"Auto Scan",          45, 5, 24, 8, ED, false, true, ADJ, HELP_CP_AUTO_SCAN, {}, horz_dis, 1, 2},
    {"Receive",            28, 10, 0, 0, display_only, false, true, ENA, HELP_NONE, {}},
    {"Transmit",           43, 10, 0, 0, display_only, false, true, ENA, HELP_NONE, {}},
    {"Frequency (MHz)",     7, 12, 0, 0, display_only, false, true, ENA, HELP_NONE, {}},
    {"Squelch Type",        7, 13, 0, 0, display_only, false, true, ENA, HELP_NONE, {}},
    {"Code",                8, 14, 0, 0, display_only, false, true, ENA, HELP_NONE, {}},
    {"DCS Invert",          7, 15, 0, 0, display_only, false, true, ENA, HELP_NONE, {}},
    {"",                   28, 12, 0, 9, ED, true,  true, ENA, HELP_CP_RX_FREQ, {}},
    {"",                   28, 13, 0, 4, ED, false, true, ENA, HELP_CP_SQUELCH, {}, horz_dis, 3, 5},
    {"",                   28, 14, 0, 5, ED, true,  true, ENA, HELP_CP_TONE, {}},
    {"Hz  ",               34, 14, 0, 2, ED, true,  true, ADJ, HELP_CP_TONE_CODE, {}},
    {"",                   28, 15, 0, 8, ED, false, true, ENA, HELP_CP_INVERT, {}, horz_dis, 1, 2},
    {"",                   43, 12, 0, 9, ED, true,  true, ENA, HELP_CP_TX_FREQ, {}},
    {"",                   43, 13, 0, 4, ED, false, true, ENA, HELP_CP_SQUELCH, {}, horz_dis, 6, 8},
    {"",                   43, 14, 0, 5, ED, true,  true, ENA, HELP_CP_TONE, {}},
    {"Hz  ",               50, 14, 0, 2, ED, true,  true, ADJ, HELP_CP_TONE_CODE, {}},
    {"",                   43, 15, 0, 8, ED, false, true, ENA, HELP_CP_INVERT, {}, horz_dis, 1, 2},
};

// Indexed by the ROW_ names and by the row ranges in FIELDS. The null entries only fill 9 to 24,
// so that "Infinite" lands on row 25.
const char *const CHOICE_ROWS[] = {
    nullptr, " Enabled", "Disabled", "CSQ ", "CTC ", "DCS ", "CSQ ", "CTC ", "DCS ", nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "Infinite",
};
// Adding or dropping a filler above would shift "Infinite" away from ROW_INFINITE; this stops the
// build instead.
static_assert(std::size(CHOICE_ROWS) == ROW_INFINITE + 1);

// The index is the three-bit timer selection of Byte18. Entry 0 is not a time: selection 0 is
// shown as "Infinite".
const int TOT_SECONDS[8] = {0, 15, 30, 45, 60, 90, 120, 180};

// One side of the personality: its fields, its squelch bits and code bytes.
struct side_def {
  int freq, squelch, code, tone_code, invert;
  int csq_row;
  // Mask and shift pick the side's two bits out of Byte16. For transmit, 0x08 & 0x0C is 0x08, and
  // shifted by 2 gives 2, DCS.
  UINT8 squelch_mask;
  int squelch_shift;
  UINT16 conv_pers_block::*chan;
  // Three code bytes whose meaning follows the squelch type: a tone uses the first two, high byte
  // first, with the third zero; a digital code uses all three; CSQ has them all zero.
  UINT8 (conv_pers_block::*bytes)[3];
};
const side_def RX = {F_RX_FREQ, F_RX_SQUELCH, F_RX_CODE, F_RX_TONE_CODE, F_RX_INVERT, ROW_RX_CSQ,
                     RX_SQUELCH, 0, &conv_pers_block::rx_chan, &conv_pers_block::rx_dec};
const side_def TX = {F_TX_FREQ, F_TX_SQUELCH, F_TX_CODE, F_TX_TONE_CODE, F_TX_INVERT, ROW_TX_CSQ,
                     TX_SQUELCH, 2, &conv_pers_block::tx_chan, &conv_pers_block::tx_enc};
// Relies on every transmit field being numbered after the receive ones. It makes sense only from
// F_RX_FREQ on, as the earlier fields belong to no side but would still yield RX.
const side_def &Side_Of(int field) { return field >= F_TX_FREQ ? TX : RX; }

// The switches tied to bits, on every radio.
const record_bit_row<conv_pers_block> BIT_FIELDS[] = {
    {F_RX_ONLY, &conv_pers_block::Byte17, RX_ONLY},       {F_TALKAROUND, &conv_pers_block::Byte17, TALKAROUND},
    {F_HOT_KEYPAD, &conv_pers_block::Byte9, HOT_KEY},     {F_TG_SCAN, &conv_pers_block::Byte17, SCAN_ENA},
    {F_AUTO_SCAN, &conv_pers_block::Byte9, AUTO_SCAN},    {F_RX_INVERT, &conv_pers_block::Byte17, RX_DCS_INV},
    {F_TX_INVERT, &conv_pers_block::Byte17, TX_DCS_INV},
};

// ---- Frequencies -----------------------------------------------------------
// The channel width of entry and stepping; a width of 0 becomes 6.25 kHz.
double Width_Mhz(conv_pers_block &p) {
  // This changes the record itself, even when the personality is only being displayed. The unit is
  // 125 Hz, so 50 gives 0.00625 MHz and 100 gives 0.0125 MHz. A width left at 0 would make the
  // arrow keys step by nothing.
  if (p.conv_bw == 0) p.conv_bw = 50;
  return p.conv_bw * 0.000125;
}

void Show_Freq(screen_state &s, int field, double mhz) {
  char text[24];
  // Five decimals are needed to show a 6.25 kHz step exactly, and the nine characters fill the
  // width of the frequency fields.
  std::snprintf(text, sizeof text, "%9.5f", mhz);
  SET_VALUE(s, field, text);
}

double Shown_Freq(const screen_state &s, int field) {
  double f = 0;
  VALUE_REAL(s.form[field].response, &f);
  return f;
}

// Down steps below the band to its top, Up above it to its bottom.
double Step_Band(double f, double w, bool up) {
  // A step past one end lands on the other end itself, not on the remainder of the step.
  const double r = up ? f + w : f - w;
  if (up) return r > MAX_FREQ + EPSILON ? MIN_FREQ : r;
  return r < MIN_FREQ - EPSILON ? MAX_FREQ : r;
}

// The 800 MHz transmit ranges, stepped as one: 806.0125 to 824.9875, then
// the receive band.
double Step_800(double f, double w, bool up) {
  if (up) {
    // Tested before stepping, so Up from the top of the receive band goes to the start of the
    // lower range.
    if (f >= MAX_FREQ - EPSILON) return TALKAROUND_LOW;
    const double r = f + w;
    // A step that falls into the gap between the two ranges jumps to the receive band: 824.9875
    // plus 0.0125 is 825.0000, above the lower range and below MIN_FREQ, so MIN_FREQ is the
    // result.
    if (r > TALKAROUND_HIGH + EPSILON && r < MIN_FREQ - EPSILON) return MIN_FREQ;
    return r > MAX_FREQ + EPSILON ? TALKAROUND_LOW : r;
  }
  // Down mirrors Up: the bottom of the lower range wraps to the top of the receive band, and a
  // step into the gap lands on the top of the lower range.
  if (f <= TALKAROUND_LOW + EPSILON) return MAX_FREQ;
  const double r = f - w;
  if (r < MIN_FREQ - EPSILON && r > TALKAROUND_HIGH + EPSILON) return TALKAROUND_HIGH;
  return r < TALKAROUND_LOW - EPSILON ? MAX_FREQ : r;
}

// ---- Codes -----------------------------------------------------------------
int Squelch_Of(const conv_pers_block &p, const side_def &side) { return (p.Byte16 & side.squelch_mask) >> side.squelch_shift; }

// Reads the type from the screen, not from the record, so it follows a choice not yet written
// back. The result is -1 when the text shown is none of the choices, and callers then show and
// store no code.
int Squelch_Shown(const screen_state &s, const side_def &side) {
  const int row = ROW_SHOWN(s, side.squelch);
  return row < 0 ? -1 : row - side.csq_row;
}

// Sets the frequency and its two-character code together so that they cannot disagree. The code
// matters most, because Encipher_Side stores the tone from it and not from the frequency.
void Show_Tone(screen_state &s, const side_def &side, int tenths) {
  char text[24], code[3] = "??";
  std::snprintf(text, sizeof text, "%5.1f", tenths / 10.0);
  SET_VALUE(s, side.code, text);
  if (!ENCODE_CTC_CODE(code, tenths)) std::snprintf(code, sizeof code, "??");
  SET_VALUE(s, side.tone_code, code);
}

void Show_Dcs(screen_state &s, const side_def &side, int code) {
  char text[24];
  // Three digits and two blanks fill the five columns shared with tones, so 23 becomes "023  " and
  // nothing of a longer tone text remains.
  std::snprintf(text, sizeof text, "%03d  ", code);
  SET_VALUE(s, side.code, text);
}

int Shown_Tenths(const screen_state &s, const side_def &side) {
  double f = 0;
  VALUE_REAL(s.form[side.code].response, &f);
  // Adding a half before truncating absorbs binary rounding: a product of 669.9999 still gives
  // 670.
  return static_cast<int>(f * 10 + 0.5);
}

// Which of a side's code fields its squelch type shows.
void Show_Code_Fields(screen_state &s, const side_def &side) {
  // Changes only what is visible, not the values. With type -1 or CSQ all three fields are hidden.
  const int type = Squelch_Shown(s, side);
  SHOW_FIELD(s, side.code, type == CTC || type == DCS ? normal_dis : hidden_dis);
  SHOW_FIELD(s, side.tone_code, type == CTC ? normal_dis : hidden_dis);
  SHOW_FIELD(s, side.invert, type == DCS ? normal_dis : hidden_dis);
  // One code field serves both tones and digital codes, so its help page has to change with the
  // type.
  s.form[side.code].help_page = static_cast<SINT16>(type == DCS ? HELP_CP_DCS : HELP_CP_TONE);
}

// A side's code fields by its squelch type, from the stored bytes.  A type
// whose bytes are no code of its table gets one (`defaults`: on switching
// types), so that a switched type is never stored without a code.
void Show_Code(screen_state &s, const conv_pers_block &p, const side_def &side, bool defaults) {
  const UINT8 *bytes = p.*side.bytes;
  // The type comes from the screen while the bytes come from the record. After a switch of type
  // they may not belong together, and that is the case `defaults` covers.
  const int type = Squelch_Shown(s, side);
  Show_Code_Fields(s, side);
  // The first two bytes form one 16-bit number, high byte first. If it is no known tone, a
  // switched type gets the first tone of the table, while a record merely being displayed shows
  // 0.0.
  if (type == CTC) {
    char code[3];
    float freq;
    if (ENCODE_CT_CODE(code, &freq, bytes[0] << 8 | bytes[1]))
      Show_Tone(s, side, static_cast<int>(freq * 10 + 0.5f));
    else
      Show_Tone(s, side, defaults ? TONE_TABLE[0].tenths : 0);
  } else if (type == DCS) {
    int code = 0;
    // Bytes that are no known code end in one of three ways: the first code of the table after a
    // switch of type, 000 when all three bytes are zero, and otherwise question marks, which hold
    // no number to store.
    if (DECODE_DCS_CODE(&code, bytes))
      Show_Dcs(s, side, code);
    else if (defaults)
      Show_Dcs(s, side, DCS_CODES[0]);
    else if ((bytes[0] | bytes[1] | bytes[2]) == 0)
      Show_Dcs(s, side, 0);
    else
      SET_VALUE(s, side.code, "???  ");  // no code of the table: left as it is
  }
}

// ---- Deciphering -----------------------------------------------------------
void Show_Timer(screen_state &s, int sel) {
  // Sets both timer fields from one selection, so typing or stepping in either moves both:
  // selection 5 shows 5 and 90 seconds. The selection indexes TOT_SECONDS and must be 0 to 7.
  char text[16];
  std::snprintf(text, sizeof text, "%d", sel);
  SET_VALUE(s, F_TOT, text);
  if (sel == 0) {
    SHOW_ROW(s, F_TOT_SECONDS, ROW_INFINITE);
  } else {
    std::snprintf(text, sizeof text, "%8d", TOT_SECONDS[sel]);
    SET_VALUE(s, F_TOT_SECONDS, text);
  }
}

// Auto Scan is hidden while Talkgroup Scan is disabled (keypad radios).
void Follow_Talkgroup_Scan(screen_state &s) {
  if (KEYPAD_RADIO()) SHOW_FIELD(s, F_AUTO_SCAN, ENABLED(s, F_TG_SCAN) ? normal_dis : hidden_dis);
}

// What the transmit side shows: nothing on a receive-only personality.  Its
// values stay as they are, to be shown again and written back.
void Follow_Receive_Only(screen_state &s) {
  // Run after anything that may show transmit fields, since it has the last word on them.
  const bool keypad = KEYPAD_RADIO();
  if (ENABLED(s, F_RX_ONLY)) {
    for (int field : {F_TALKAROUND, F_TOT, F_TOT_SECONDS, F_HOT_KEYPAD, F_TX_FREQ, F_TX_SQUELCH, F_TX_CODE,
                      F_TX_TONE_CODE, F_TX_INVERT})
      SHOW_FIELD(s, field, hidden_dis);
    return;
  }
  for (int field : {F_TOT, F_TOT_SECONDS, F_TX_FREQ, F_TX_SQUELCH}) SHOW_FIELD(s, field, normal_dis);
  // Without a keypad Talkaround stays readable but cannot be edited, and Hot Keypad is not shown
  // at all.
  SHOW_FIELD(s, F_TALKAROUND, keypad ? normal_dis : display_only);
  SHOW_FIELD(s, F_HOT_KEYPAD, keypad ? normal_dis : hidden_dis);
  // The code fields return by squelch type; simply showing them all would bring up a tone and an
  // invert switch on a CSQ side.
  Show_Code_Fields(s, TX);
}

void Decipher_Side(screen_state &s, conv_pers_block &p, const side_def &side) {
  Show_Freq(s, side.freq, CONV_FREQ(p, &side == &TX));
  const int type = Squelch_Of(p, side);
  // The type goes on the screen before Show_Code runs, because Show_Code reads it back from there.
  if (type <= DCS)
    SHOW_ROW(s, side.squelch, side.csq_row + type);
  else
    SET_VALUE(s, side.squelch, "????");
  Show_Code(s, p, side, false);
}

void Decipher_Radio_Information(screen_state &s) {
  conv_pers_block &p = SHOWN_CONV_PERS();
  char number[16];
  std::snprintf(number, sizeof number, "%2d", CONV_PERS_INDEX);
  SET_VALUE(s, F_NUMBER, number);
  SHOW_RECORD_BITS(s, BIT_FIELDS, p);
  // Without a keypad these two switches show fixed values, whatever the bits put on the screen
  // just above say, and cannot be edited.
  if (!KEYPAD_RADIO()) {
    SHOW_ROW(s, F_TG_SCAN, ROW_ENABLED);
    SHOW_FIELD(s, F_TG_SCAN, display_only);
    SHOW_ROW(s, F_TALKAROUND, ROW_DISABLED);
    SHOW_FIELD(s, F_TALKAROUND, display_only);
    SHOW_FIELD(s, F_HOT_KEYPAD, hidden_dis);
  }
  // Reads the Talkgroup Scan choice from the screen, so it has to follow the lines that set it.
  Follow_Talkgroup_Scan(s);
  // The selection sits in the top three bits: a Byte18 of 0xA0 gives 5, which is 90 seconds.
  Show_Timer(s, (p.Byte18 & TOT_SEL) >> 5);
  // Called for its side effect alone: a width of 0 is replaced in the record before the
  // frequencies are worked out from it.
  Width_Mhz(p);
  Decipher_Side(s, p, RX);
  Decipher_Side(s, p, TX);
  // Must stay last, because deciphering the transmit side shows its code fields again, even on a
  // receive-only personality.
  Follow_Receive_Only(s);
}

// ---- Typed values ----------------------------------------------------------
void Check_Freq(screen_state &s, const side_def &side, const char *typed) {
  // The value shown is the one the rule hands back in `rounded`, not the one typed. If the text is
  // no number or the rule refuses it, the field is not set.
  double f, rounded;
  if (!VALUE_REAL(typed, &f)) return;
  if (RULE_CONV_FREQ(f, &side == &TX, Width_Mhz(SHOWN_CONV_PERS()), &rounded) == RULE_OK)
    Show_Freq(s, side.freq, rounded);
}

void Check_Code(screen_state &s, const side_def &side, const char *typed) {
  // The same field takes a frequency in Hz or a digital code, depending on the type shown. A
  // refused digital code sounds the alert here; a refused tone just leaves the field unset.
  const int type = Squelch_Shown(s, side);
  if (type == CTC) {
    double f;
    int tenths;
    if (VALUE_REAL(typed, &f) && RULE_TONE_HZ(f, &tenths) == RULE_OK) Show_Tone(s, side, tenths);
  } else if (type == DCS) {
    int code;
    if (VALUE_INT(typed, &code) && RULE_DCS(code) == RULE_OK)
      Show_Dcs(s, side, code);
    else
      INVALIDALERT();
  }
}

void Check_Tone_Code(screen_state &s, const side_def &side, const char *typed) {
  // Takes at most two characters and stops at the terminator, so an empty or one-character entry
  // is not read past its end.
  char code[3] = {typed[0], typed[0] != '\0' ? typed[1] : '\0', '\0'};
  float freq;
  int stored;
  if (DECODE_CT_CODE(code, &freq, &stored)) Show_Tone(s, side, static_cast<int>(freq * 10 + 0.5f));
}

void Input_Error_Check(screen_state &s, char *typed) {
  int v;
  switch (s.current) {
    case F_TOT:
      if (VALUE_INT(typed, &v) && RULE_RANGE(v, 0, TOT_SEL_MAX) == RULE_OK) Show_Timer(s, v);
      break;
    case F_TOT_SECONDS:
      // Zero is skipped because entry 0 of the table means "Infinite". Other entries must match
      // exactly: 90 selects 5, while 100 matches nothing and changes nothing.
      if (!VALUE_INT(typed, &v) || v == 0) break;
      for (int sel = 1; sel < 8; ++sel)
        if (TOT_SECONDS[sel] == v) Show_Timer(s, sel);
      break;
    case F_RX_FREQ:
    case F_TX_FREQ: Check_Freq(s, Side_Of(s.current), typed); break;
    case F_RX_CODE:
    case F_TX_CODE: Check_Code(s, Side_Of(s.current), typed); break;
    case F_RX_TONE_CODE:
    case F_TX_TONE_CODE: Check_Tone_Code(s, Side_Of(s.current), typed); break;
    default: break;
  }
  // Done for refused input too, so the screen again shows the value the field holds.
  REDRAW_ALL(s);
}

// ---- Up and Down -----------------------------------------------------------
void Step_Code(screen_state &s, const side_def &side, bool up) {
  const int by = up ? 1 : -1;
  if (Squelch_Shown(s, side) == CTC) {
    int t = Shown_Tenths(s, side);
    // No tone yet: starting one below the range makes Up begin at 67.0 Hz, while Down reaches 668
    // and wraps to 254.2 Hz.
    if (t == 0) t = 669;
    // Walks in tenths of a hertz, wrapping at 67.0 and 254.2, until the rule accepts a tone. The
    // range must hold at least one valid tone or the loop would not end.
    do {
      t += by;
      if (t > 2542) t = 670;
      if (t < 670) t = 2542;
    } while (RULE_TONE_TENTHS(t) != RULE_OK);
    Show_Tone(s, side, t);
  } else {
    int n = 0;
    VALUE_INT(s.form[side.code].response, &n);
    // As with tones: from 22, Up tries 23 first and Down wraps to 754. The loop then passes over
    // numbers that are not codes.
    if (n == 0) n = 22;
    do {
      n += by;
      if (n > 754) n = 23;
      if (n < 23) n = 754;
    } while (RULE_DCS(n) != RULE_OK);
    Show_Dcs(s, side, n);
  }
}

void IncEdit(screen_state &s, KeyValue key) {
  const bool up = key == Up;
  conv_pers_block &p = SHOWN_CONV_PERS();
  switch (s.current) {
    // The choice changes first, since the follow-up reads the new choice from the screen to decide
    // what to hide.
    case F_RX_ONLY:
      EDITOR_NEXT_CHOICE(s, ST_ARROWS_CHANGE);
      Follow_Receive_Only(s);
      break;
    case F_TG_SCAN:
      EDITOR_NEXT_CHOICE(s, ST_ARROWS_CHANGE);
      Follow_Talkgroup_Scan(s);
      break;
    case F_TOT:
    case F_TOT_SECONDS: {
      // Both timer fields step the selection held in F_TOT, wrapping from 7 to 0 and back, so the
      // seconds only take values from the table.
      int sel = 0;
      VALUE_INT(s.form[F_TOT].response, &sel);
      Show_Timer(s, up ? (sel >= 7 ? 0 : sel + 1) : (sel <= 0 ? 7 : sel - 1));
      break;
    }
    case F_RX_FREQ: Show_Freq(s, F_RX_FREQ, Step_Band(Shown_Freq(s, F_RX_FREQ), Width_Mhz(p), up)); break;
    case F_TX_FREQ: {
      const double f = Shown_Freq(s, F_TX_FREQ), w = Width_Mhz(p);
      // Transmit steps through the receive band alone when ADB_OBT_SET holds; otherwise it runs
      // through both 800 MHz ranges.
      Show_Freq(s, F_TX_FREQ, ADB_OBT_SET() ? Step_Band(f, w, up) : Step_800(f, w, up));
      break;
    }
    case F_RX_SQUELCH:
    case F_TX_SQUELCH:
      EDITOR_NEXT_CHOICE(s, ST_IN_SEQUENCE);
      // The record still holds the bytes of the stored type, so switching back before they are
      // written brings the old code up again; a type they do not fit starts with its default.
      Show_Code(s, p, Side_Of(s.current), true);
      break;
    case F_RX_CODE:
    case F_TX_CODE:
    case F_RX_TONE_CODE:
    case F_TX_TONE_CODE: Step_Code(s, Side_Of(s.current), up); break;
    default: EDITOR_NEXT_CHOICE(s, ST_ARROWS_CHANGE); break;
  }
  REDRAW_ALL(s);
}

// ---- Writing back ----------------------------------------------------------
void Encipher_Side(const screen_state &s, conv_pers_block &p, const side_def &side) {
  double f;
  // Text that is no number, or a frequency below the base, leaves the stored channel as it was.
  if (VALUE_REAL(s.form[side.freq].response, &f) && f >= BASE_MHZ()) p.*side.chan = CONV_CHANNEL(p, &side == &TX, f);
  UINT8 *bytes = p.*side.bytes;
  const int type = Squelch_Shown(s, side);
  if (type < 0) return;  // a type with no name stays as it is
  // Both sides share Byte16, so only this side's two bits are replaced: DCS on transmit clears
  // 0x0C and sets 0x08.
  p.Byte16 = static_cast<UINT8>((p.Byte16 & ~side.squelch_mask) | (type << side.squelch_shift));
  if (type == CSQ) {
    std::memset(bytes, 0, 3);
  } else if (type == CTC) {
    float freq;
    int stored;
    // The tone is taken from its two-character code. If that does not decode, the stored bytes
    // stay.
    if (DECODE_CT_CODE(s.form[side.tone_code].response, &freq, &stored)) {
      bytes[0] = static_cast<UINT8>(stored >> 8);
      bytes[1] = static_cast<UINT8>(stored);
      bytes[2] = 0;
    }
  } else {
    int code;
    unsigned char form[3];
    // Encoded into a local buffer first, so a code that fails leaves the three stored bytes
    // untouched.
    if (VALUE_INT(s.form[side.code].response, &code) && ENCODE_DCS_CODE(form, code)) std::memcpy(bytes, form, 3);
  }
}

void Encipher_Radio_Information(screen_state &s) {
  conv_pers_block &p = SHOWN_CONV_PERS();
  PUT_RECORD_BITS(s, BIT_FIELDS, p);
  int sel = 0;
  // Only the top three bits change, selection 5 becoming 0xA0; the other five bits of the byte
  // belong to other settings.
  if (VALUE_INT(s.form[F_TOT].response, &sel) && sel <= 7) p.Byte18 = static_cast<UINT8>((p.Byte18 & ~TOT_SEL) | sel << 5);
  Encipher_Side(s, p, RX);
  Encipher_Side(s, p, TX);
}

void Set_Choice_Array(screen_state &s) { SET_OPTION_ROWS(s, CHOICE_ROWS, static_cast<int>(std::size(CHOICE_ROWS))); }

// The fields a new record may hide or change the meaning of.
void Back_To_Number(screen_state &s) {
  for (int field : {F_AUTO_SCAN, F_RX_CODE, F_RX_TONE_CODE, F_RX_INVERT, F_TX_CODE, F_TX_TONE_CODE, F_TX_INVERT})
    if (s.current == field) s.current = F_NUMBER;
}

void More_Options(screen_state &s) { RECORD_SUBSCREEN(s, CONV_PERSONALITY_OPTION); }

// A copy of the shared definition with only `moved` replaced, so adding, deleting and counting
// keep the common rules while this screen moves its cursor after a change of record.
constexpr record_def RECORDS = [] {
  record_def r = CONV_PERS_RECORDS;
  r.moved = Back_To_Number;
  return r;
}();

const screen_key KEYS[] = {
    {F2, RECORD_ADD}, {F3, RECORD_PREV}, {F4, RECORD_NEXT}, {F5, RECORD_DELETE}, {F9, More_Options},
};

const screen_def CONV_PERS_SCREEN = EDITOR_SCREEN({
    .path = ":PERS",
    .bar = BAR_CONV_PERS,
    .help_page = HELP_CP_NUMBER,
    .fields = FIELDS,
    .field_count = static_cast<int>(std::size(FIELDS)),
    .first_field = F_NUMBER,
    .dots_to = F_AUTO_SCAN,
    .keys = KEYS,
    .key_count = static_cast<int>(std::size(KEYS)),
    .record = &RECORDS,
    .setup = Set_Choice_Array,
    .decipher = Decipher_Radio_Information,
    .check = Input_Error_Check,
    .inc_edit = IncEdit,
    .encipher = Encipher_Radio_Information,
});

}  // namespace

// Deciphering indexes the personality table without a check, so at least one personality must
// exist and CONV_PERS_INDEX must name it.
void CONV_PERSONALITY(int bar) { RUN_SCREEN(CONV_PERS_SCREEN, bar); }
