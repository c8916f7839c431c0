#include "textform/fields.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "codeplug/codec.h"
#include "codeplug/ct_table.h"
#include "codeplug/identity.h"
#include "codeplug/rules.h"
#include "textform/values.h"

// ---- Text helpers ------------------------------------------------------------
std::string TRIM(const std::string &s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

bool PARSE_LONG(const std::string &text, int base, long *v) {
  std::string t = TRIM(text);
  if (base == 16 && t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) t = t.substr(2);
  if (t.empty() || t.size() > 9) return false;
  for (char c : t) {
    const bool digit = c >= '0' && c <= '9';
    const bool hex = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!digit && !(base == 16 && hex)) return false;
  }
  *v = std::strtol(t.c_str(), nullptr, base);
  return true;
}

bool PARSE_MHZ(const std::string &text, double *mhz) {
  const std::string t = TRIM(text);
  if (t.empty() || t.size() > 16) return false;
  int points = 0;
  for (char c : t) {
    if (c == '.') ++points;
    else if (c < '0' || c > '9') return false;
  }
  if (points > 1) return false;
  *mhz = std::strtod(t.c_str(), nullptr);
  return true;
}

static int Shift(unsigned mask) {
  int s = 0;
  while (mask != 0 && (mask & 1u) == 0) {
    mask >>= 1;
    ++s;
  }
  return s;
}

static unsigned Raw(const UINT8 *p, int size) {
  if (size == 2) {
    UINT16 v;
    std::memcpy(&v, p, 2);
    return v;
  }
  return *p;
}

static void Put_Raw(UINT8 *p, int size, unsigned v) {
  if (size == 2) {
    const UINT16 w = static_cast<UINT16>(v);
    std::memcpy(p, &w, 2);
  } else {
    *p = static_cast<UINT8>(v);
  }
}

unsigned FIELD_GET(const tf_field &f, const UINT8 *rec) {
  const unsigned raw = Raw(rec + f.member, f.size);
  return f.mask == 0 ? raw : (raw & f.mask) >> Shift(f.mask);
}

void FIELD_PUT(const tf_field &f, UINT8 *rec, unsigned v) {
  if (f.mask == 0) {
    Put_Raw(rec + f.member, f.size, v);
    return;
  }
  const unsigned raw = Raw(rec + f.member, f.size);
  Put_Raw(rec + f.member, f.size, (raw & ~f.mask) | ((v << Shift(f.mask)) & f.mask));
}

static std::string Hex(unsigned v, int digits) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%0*X", digits & 7, v & 0xFFFFFFu);
  return buf;
}

static int Digits(const tf_field &f) {
  unsigned bits = f.mask != 0 ? f.mask >> Shift(f.mask) : (f.size == 2 ? 0xFFFFu : 0xFFu);
  int d = 0;
  while (bits != 0) {
    ++d;
    bits >>= 4;
  }
  return d;
}

// Characters of a text field: printable ASCII as it is, "\" and every other
// byte as \xHH, so that any byte survives the file.
static std::string Text_Of(const UINT8 *p, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    if (p[i] >= 0x20 && p[i] < 0x7F && p[i] != '\\') {
      s += static_cast<char>(p[i]);
    } else {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02X", p[i]);
      s += esc;
    }
  }
  return s;
}

static bool Text_From(const std::string &s, std::vector<UINT8> &out) {
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '\\') {
      long v;
      if (i + 3 >= s.size() + 0 || s[i + 1] != 'x' || !PARSE_LONG(s.substr(i + 2, 2), 16, &v)) return false;
      out.push_back(static_cast<UINT8>(v));
      i += 3;
    } else if (c >= 0x20 && c < 0x7F) {
      out.push_back(c);
    } else {
      return false;
    }
  }
  return true;
}

bool FIELD_IS_LIST(const tf_field &f) { return f.kind == TF_BYTES || f.kind == TF_WORDS; }

std::vector<std::string> FIELD_ELEMENTS(const tf_field &f, const UINT8 *rec) {
  std::vector<std::string> e;
  for (int i = 0; i < f.size; ++i) {
    const UINT8 *p = rec + f.member + i * f.stride;
    e.push_back(f.kind == TF_WORDS ? Hex(Raw(p, 2), 4) : Hex(*p, 2));
  }
  return e;
}

std::string FIELD_TEXT(const tf_field &f, const UINT8 *rec) {
  const unsigned v = f.kind == TF_TEXT || FIELD_IS_LIST(f) || f.kind == TF_SPECIAL ? 0 : FIELD_GET(f, rec);
  switch (f.kind) {
    case TF_NUMBER: return std::to_string(v);
    case TF_HEX: return Hex(v, Digits(f));
    case TF_BOOL: return v != 0 ? "true" : "false";
    case TF_CHOICE: return v < f.choices.size() && !f.choices[v].empty() ? f.choices[v] : std::to_string(v);
    case TF_TEXT: return Text_Of(rec + f.member, f.size);
    case TF_BYTES:
    case TF_WORDS: {
      std::string s;
      for (const std::string &e : FIELD_ELEMENTS(f, rec)) s += (s.empty() ? "" : " ") + e;
      return s;
    }
    case TF_SPECIAL: return f.format(f, rec);
  }
  return "";
}

static const char *Range_Reason(const tf_field &f) {
  static char reason[64];
  if (f.kind == TF_HEX)
    std::snprintf(reason, sizeof reason, "out of range %s to %s", Hex(static_cast<unsigned>(f.lo), 1).c_str(),
                  Hex(static_cast<unsigned>(f.hi), 1).c_str());
  else
    std::snprintf(reason, sizeof reason, "out of range %ld to %ld", f.lo, f.hi);
  return reason;
}

const char *FIELD_PARSE(const tf_field &f, const std::string &text, UINT8 *rec) {
  long v;
  switch (f.kind) {
    case TF_NUMBER:
    case TF_HEX:
      if (!PARSE_LONG(text, f.kind == TF_HEX ? 16 : 10, &v))
        return f.kind == TF_HEX ? "not a hexadecimal number" : "not a whole number";
      if (v < f.lo || v > f.hi) return Range_Reason(f);
      if (f.rule != nullptr && f.rule(static_cast<unsigned>(v)) != RULE_OK) return RULE_TEXT(f.rule(static_cast<unsigned>(v)));
      FIELD_PUT(f, rec, static_cast<unsigned>(v));
      return nullptr;
    case TF_BOOL: {
      const std::string t = TRIM(text);
      if (t == "true" || t == "True" || t == "TRUE" || t == "yes" || t == "Yes" || t == "on") {
        FIELD_PUT(f, rec, 1);
      } else if (t == "false" || t == "False" || t == "FALSE" || t == "no" || t == "No" || t == "off") {
        FIELD_PUT(f, rec, 0);
      } else {
        return "not true or false";
      }
      return nullptr;
    }
    case TF_CHOICE: {
      const std::string t = TRIM(text);
      for (size_t i = 0; i < f.choices.size(); ++i) {
        if (!f.choices[i].empty() && strcasecmp(f.choices[i].c_str(), t.c_str()) == 0) {
          FIELD_PUT(f, rec, static_cast<unsigned>(i));
          return nullptr;
        }
      }
      static std::string reason;
      reason = "not one of";
      for (const std::string &c : f.choices)
        if (!c.empty()) reason += " " + c;
      return reason.c_str();
    }
    case TF_TEXT: {
      std::vector<UINT8> bytes;
      if (!Text_From(text, bytes)) return "not printable text (other bytes are written \\xHH)";
      if (static_cast<int>(bytes.size()) > f.size) return "too long";
      bytes.resize(static_cast<size_t>(f.size), ' ');
      std::memcpy(rec + f.member, bytes.data(), bytes.size());
      return nullptr;
    }
    case TF_BYTES:
    case TF_WORDS: {
      std::vector<unsigned> values;
      size_t i = 0;
      while (i < text.size()) {
        size_t j = text.find(' ', i);
        if (j == std::string::npos) j = text.size();
        if (j > i) {
          if (!PARSE_LONG(text.substr(i, j - i), 16, &v) || v > (f.kind == TF_WORDS ? 0xFFFF : 0xFF))
            return f.kind == TF_WORDS ? "not a list of hexadecimal words" : "not a list of hexadecimal bytes";
          values.push_back(static_cast<unsigned>(v));
        }
        i = j + 1;
      }
      if (static_cast<int>(values.size()) != f.size) {
        static char reason[48];
        std::snprintf(reason, sizeof reason, "a list of %d values", f.size);
        return reason;
      }
      for (int k = 0; k < f.size; ++k) Put_Raw(rec + f.member + k * f.stride, f.kind == TF_WORDS ? 2 : 1, values[k]);
      return nullptr;
    }
    case TF_SPECIAL: return f.parse(f, text, rec);
  }
  return "not a value";
}

// ---- Builders --------------------------------------------------------------------
tf_field BOOL_FIELD(const char *key, int member, unsigned mask) {
  return {key, TF_BOOL, member, 1, mask, 0, 1, {}, nullptr, nullptr, 0};
}
tf_field CHOICE_FIELD(const char *key, int member, unsigned mask, std::vector<std::string> choices) {
  return {key, TF_CHOICE, member, 1, mask, 0, 0, std::move(choices), nullptr, nullptr, 0};
}
tf_field NUMBER_FIELD(const char *key, int member, int size, unsigned mask, long lo, long hi) {
  return {key, TF_NUMBER, member, size, mask, lo, hi, {}, nullptr, nullptr, 0};
}
tf_field HEX_FIELD(const char *key, int member, int size, unsigned mask, long lo, long hi) {
  return {key, TF_HEX, member, size, mask, lo, hi, {}, nullptr, nullptr, 0};
}
tf_field RULED(tf_field f, int (*rule)(unsigned value)) {
  f.rule = rule;
  return f;
}
tf_field SPECIAL_FIELD(const char *key, int member, tf_format format, tf_parse parse) {
  return {key, TF_SPECIAL, member, 1, 0, 0, 0, {}, format, parse, 0};
}

static bool Structural(const std::string &name, const std::vector<std::string> &skip) {
  static const char *const always[] = {"block_size", "block_type", "checksum", "dyn_checksum"};
  for (const char *a : always)
    if (name == a) return true;
  for (const std::string &s : skip)
    if (name == s) return true;
  return false;
}

static std::string Key_Of(const char *name) {
  std::string k = name;
  for (char &c : k)
    if (c == '.') c = '_';
  return k;
}

tf_fields PLAIN_FIELDS(const block_layout &l, const std::vector<std::string> &skip) {
  tf_fields out;
  for (int k = 0; k < l.row_count; ++k) {
    const field_row &r = l.rows[k];
    if (Structural(r.name, skip)) continue;
    const int size = r.kind == K_WORD ? 2 : 1;
    const std::string key = Key_Of(r.name);
    if (r.kind == K_TEXT) {
      out.push_back({key, TF_TEXT, r.member, r.count, 0, 0, 0, {}, nullptr, nullptr, 1});
    } else if (r.count > 1) {
      out.push_back({key, size == 2 ? TF_WORDS : TF_BYTES, r.member, r.count, 0, 0, 0, {}, nullptr, nullptr,
                     r.record_stride});
    } else if (r.bits == nullptr) {
      out.push_back(NUMBER_FIELD(key.c_str(), r.member, size, 0, 0, size == 2 ? 0xFFFF : 0xFF));
    } else {
      unsigned named = 0;
      for (const bit_name *b = r.bits; b->name != nullptr; ++b) {
        const unsigned mask = ((1u << b->width) - 1) << b->shift;
        named |= mask;
        if (b->width == 1)
          out.push_back({b->name, TF_BOOL, r.member, size, mask, 0, 1, {}, nullptr, nullptr, 0});
        else
          out.push_back(NUMBER_FIELD(b->name, r.member, size, mask, 0, (1L << b->width) - 1));
      }
      const unsigned all = size == 2 ? 0xFFFFu : 0xFFu;
      if ((named & all) != all) out.push_back(HEX_FIELD((key + "_reserved").c_str(), r.member, size, all & ~named, 0, 0xFFFF));
    }
  }
  return out;
}

void RENAME_FIELD(tf_fields &fields, const std::string &key, tf_field f) {
  for (tf_field &g : fields) {
    if (g.key == key) {
      if (f.size == 1 && g.size == 2 && f.kind != TF_SPECIAL) f.size = 2;
      g = std::move(f);
      return;
    }
  }
}

// ---- Conventional personality: frequencies and codes ------------------------------
static bool Tx_Side(const tf_field &f) {
  return f.member == static_cast<int>(offsetof(conv_pers_block, tx_chan)) ||
         f.member == static_cast<int>(offsetof(conv_pers_block, tx_enc));
}

static const conv_pers_block &Pers(const UINT8 *rec) { return *reinterpret_cast<const conv_pers_block *>(rec); }

static std::string Conv_Freq_Text(const tf_field &f, const UINT8 *rec) {
  char text[24];
  std::snprintf(text, sizeof text, "%.5f", CONV_FREQ(Pers(rec), Tx_Side(f)));
  return text;
}

static const char *Conv_Freq_Parse(const tf_field &f, const std::string &text, UINT8 *rec) {
  conv_pers_block &p = *reinterpret_cast<conv_pers_block *>(rec);
  const bool tx = Tx_Side(f);
  int chan;
  if (const char *reason = CONV_FREQ_TEXT_RULE(p, text, tx, &chan)) return reason;
  if (p.conv_bw == 0) p.conv_bw = 50;  // as the screen enters it: a width of 0 is 6.25 kHz
  (tx ? p.tx_chan : p.rx_chan) = static_cast<UINT16>(chan);
  return nullptr;
}

static int Squelch(const conv_pers_block &p, bool tx) { return tx ? (p.Byte16 & 0x0C) >> 2 : p.Byte16 & 0x03; }

static std::string Conv_Code_Text(const tf_field &f, const UINT8 *rec) {
  const conv_pers_block &p = Pers(rec);
  const bool tx = Tx_Side(f);
  return CONV_CODE_TEXT(tx ? p.tx_enc : p.rx_dec, Squelch(p, tx));
}

static const char *Conv_Code_Parse(const tf_field &f, const std::string &text, UINT8 *rec) {
  conv_pers_block &p = *reinterpret_cast<conv_pers_block *>(rec);
  const bool tx = Tx_Side(f);
  return CONV_CODE_RULE(text, Squelch(p, tx), tx ? p.tx_enc : p.rx_dec);
}

// ---- The tables ------------------------------------------------------------------
#define AT(S, m) static_cast<int>(offsetof(S, m))

static tf_tables Build() {
  tf_tables t;
  t.radio_info = PLAIN_FIELDS(FIXED_BLOCKS[0].layout);
  RENAME_FIELD(t.radio_info, "serial_no", {"serial_number", TF_TEXT, AT(radio_info_block, serial_no), 10, 0, 0, 0, {}, nullptr, nullptr, 1});
  RENAME_FIELD(t.radio_info, "model_no", {"model_number", TF_TEXT, AT(radio_info_block, model_no), 16, 0, 0, 0, {}, nullptr, nullptr, 1});
  t.radio_hw = PLAIN_FIELDS(FIXED_BLOCKS[1].layout);
  t.radio_opt = PLAIN_FIELDS(FIXED_BLOCKS[3].layout);
  t.radio_feature = PLAIN_FIELDS(FIXED_BLOCKS[4].layout);

  using CP = conv_pers_block;
  t.conv_pers = PLAIN_FIELDS(LAYOUT_CONV_PERS);
  // The screen's fields, in an order where what a value depends on comes
  // first: the steps before the frequencies, the squelch types before codes.
  tf_fields screen = {
      BOOL_FIELD("receive_only", AT(CP, Byte17), 0x08),
      BOOL_FIELD("talkaround", AT(CP, Byte17), 0x01),
      CHOICE_FIELD("time_out_timer", AT(CP, Byte18), 0xE0, {"Infinite", "15", "30", "45", "60", "90", "120", "180"}),
      BOOL_FIELD("hot_keypad", AT(CP, Byte9), 0x80),
      BOOL_FIELD("talkgroup_scan", AT(CP, Byte17), 0x80),
      BOOL_FIELD("auto_scan", AT(CP, Byte9), 0x20),
      SPECIAL_FIELD("receive_frequency", AT(CP, rx_chan), Conv_Freq_Text, Conv_Freq_Parse),
      CHOICE_FIELD("receive_squelch_type", AT(CP, Byte16), 0x03, {"CSQ", "CTC", "DCS"}),
      SPECIAL_FIELD("receive_code", AT(CP, rx_dec), Conv_Code_Text, Conv_Code_Parse),
      BOOL_FIELD("receive_dcs_invert", AT(CP, Byte17), 0x20),
      SPECIAL_FIELD("transmit_frequency", AT(CP, tx_chan), Conv_Freq_Text, Conv_Freq_Parse),
      CHOICE_FIELD("transmit_squelch_type", AT(CP, Byte16), 0x0C, {"CSQ", "CTC", "DCS"}),
      SPECIAL_FIELD("transmit_code", AT(CP, tx_enc), Conv_Code_Text, Conv_Code_Parse),
      BOOL_FIELD("transmit_dcs_invert", AT(CP, Byte17), 0x40),
  };
  // The plain fields the screen's replace, and the rest after them (the
  // width and steps first: the frequencies are read by them).
  const char *const replaced[] = {"rx_only", "talkaround", "tot_sel", "hot_key", "scan_ena", "auto_scan", "rx_chan",
                                  "rx_squelch", "rx_dec", "rx_dcs_inv", "tx_chan", "tx_squelch", "tx_enc",
                                  "tx_dcs_inv"};
  tf_fields rest;
  for (const tf_field &f : t.conv_pers) {
    bool gone = false;
    for (const char *r : replaced) gone = gone || f.key == r;
    if (!gone) rest.push_back(f);
  }
  t.conv_pers = rest;
  t.conv_pers.insert(t.conv_pers.end(), screen.begin(), screen.end());

  t.trunk_pers = PLAIN_FIELDS(LAYOUT_TRUNK_PERS_HEAD, {"pers_float"});
  tf_fields fl = PLAIN_FIELDS(LAYOUT_TRUNK_PERS_FLOAT, {"talkgrp_blk"});
  t.trunk_pers.insert(t.trunk_pers.end(), fl.begin(), fl.end());
  using TG = trunk_talkgrp_blk;
  t.talkgroup_blk = {
      NUMBER_FIELD("failsoft_type", AT(TG, Byte2), 1, 0xC0, 0, 3),
      HEX_FIELD("failsoft_type_reserved", AT(TG, Byte2), 1, 0x3F, 0, 0x3F),
      RULED(HEX_FIELD("announcement_group", AT(TG, Word3), 2, 0xFFF0, 0, 0xFFF), RULE_ANNOUNCEMENT),
      HEX_FIELD("announcement_group_reserved", AT(TG, Word3), 2, 0x000F, 0, 0xF),
      NUMBER_FIELD("individual_id_index", AT(TG, ind_id_index), 1, 0, 0, 255),
  };
  using OF = obt_fs_chan_blk;
  t.ob_failsoft = {NUMBER_FIELD("ag_fs_tx_chan", AT(OF, ag_fs_tx_chan), 2, 0, 0, 0xFFFF),
                   NUMBER_FIELD("ag_fs_rx_chan", AT(OF, ag_fs_rx_chan), 2, 0, 0, 0xFFFF)};
  t.failsoft_800 = {NUMBER_FIELD("ag_fs_chan_inc", AT(fs_chan_blk, ag_fs_chan_inc), 2, 0, 0, 0xFFFF)};

  t.trunk_sys = PLAIN_FIELDS(LAYOUT_TRUNK_SYS_HEAD, {"sys_float_off", "ctrl_chan_vect"});
  fl = PLAIN_FIELDS(LAYOUT_TRUNK_SYS_FLOAT, {"dyn_sys_blk"});
  t.trunk_sys.insert(t.trunk_sys.end(), fl.begin(), fl.end());
  t.dyn_trunk_sys = PLAIN_FIELDS(LAYOUT_DYN_TRUNK_SYS);
  using OA = ob_assign;
  t.ob_assign = {
      NUMBER_FIELD("osw_tx", AT(OA, Word3), 2, 0x01FF, 0, 0x1FF), HEX_FIELD("Word3_reserved", AT(OA, Word3), 2, 0x0200, 0, 1),
      NUMBER_FIELD("ob_tx_step", AT(OA, Word3), 2, 0x0C00, 0, 3), NUMBER_FIELD("ob_tx_spac", AT(OA, Word3), 2, 0xF000, 0, 15),
      NUMBER_FIELD("ob_tx_start", AT(OA, ob_tx_start), 2, 0, 0, 0xFFFF),
      NUMBER_FIELD("ob_tx_end", AT(OA, ob_tx_end), 2, 0, 0, 0xFFFF),
      NUMBER_FIELD("osw_rx", AT(OA, Word9), 2, 0x03FF, 0, 0x3FF), NUMBER_FIELD("ob_rx_step", AT(OA, Word9), 2, 0x0C00, 0, 3),
      NUMBER_FIELD("ob_rx_spac", AT(OA, Word9), 2, 0xF000, 0, 15),
      NUMBER_FIELD("ob_rx_start", AT(OA, ob_rx_start), 2, 0, 0, 0xFFFF),
      NUMBER_FIELD("ob_rx_end", AT(OA, ob_rx_end), 2, 0, 0, 0xFFFF),
  };
  t.scan_radio = PLAIN_FIELDS(LAYOUT_SCAN_RADIO);
  t.scan_mem = PLAIN_FIELDS(LAYOUT_SCAN_MEMBER);
  t.dyn_radio = PLAIN_FIELDS(LAYOUT_DYN_RADIO);
  t.scratch_pad = PLAIN_FIELDS(LAYOUT_SCRATCH);
  return t;
}

const tf_tables &TEXT_TABLES() {
  static const tf_tables tables = Build();
  return tables;
}
