/*
 * Turns the fields of codeplug records into text and parses text back into the record's bytes.
 * Tables of tf_field descriptions drive the work: each gives a key, a kind, a byte offset, a bit
 * mask and limits, and FIELD_TEXT and FIELD_PARSE switch on the kind. PLAIN_FIELDS derives tables
 * from the block layouts, With_Screen swaps some of those entries for hand-written ones, and
 * TEXT_TABLES builds the whole set once and hands it out. Parsers return nullptr once the value is
 * stored, or a reason for refusing it; several reasons sit in static buffers, so copy one before
 * parsing again. Table order matters where one value is read by means of another, as a
 * conventional code is by its squelch type.
 */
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
#include "textform/channels.h"
#include "textform/values.h"

// ---- Text helpers ------------------------------------------------------------
std::string TRIM(const std::string &s) {
  // Narrows a half-open range from both ends, so text made up of blanks alone ends with a == b and
  // gives an empty string. Just spaces and tabs count as blanks; a carriage return or newline
  // stays.
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

// Accepts bare digits, with no sign, so a parsed value is zero or more and callers can cast it to
// unsigned. *v is written on success alone.
bool PARSE_LONG(const std::string &text, int base, long *v) {
  std::string t = TRIM(text);
  // The prefix is optional. A lone "0x" is too short to be stripped, and its x is then refused as
  // a digit.
  if (base == 16 && t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) t = t.substr(2);
  // Nine decimal digits reach 999999999 at most, which still fits a 32-bit long, so strtol can't
  // overflow in base 10.
  if (t.empty() || t.size() > 9) return false;
  for (char c : t) {
    const bool digit = c >= '0' && c <= '9';
    const bool hex = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!digit && !(base == 16 && hex)) return false;
  }
  *v = std::strtol(t.c_str(), nullptr, base);
  return true;
}

// Takes digits with at most one point. Signs, exponents and words such as "inf", which strtod
// would accept by itself, are refused by the character loop first. Units_Parse uses it for any
// decimal number, not just frequencies.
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

// Counts the zero bits below the lowest set bit: 0xE0 gives 5, 0x0C gives 2. The test for a zero
// mask ends the loop, which would otherwise spin forever on 0.
static int Shift(unsigned mask) {
  int s = 0;
  while (mask != 0 && (mask & 1u) == 0) {
    mask >>= 1;
    ++s;
  }
  return s;
}

// Reads two bytes for size 2 and a single byte for any other size. memcpy is used because a word
// may sit at an odd address in the record; the bytes are taken in the machine's own order.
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

// Returns the value moved down to bit 0. A mask of 0 stands for the whole member: with mask 0x18,
// a byte of 0x10 reads as 2.
unsigned FIELD_GET(const tf_field &f, const UINT8 *rec) {
  const unsigned raw = Raw(rec + f.member, f.size);
  return f.mask == 0 ? raw : (raw & f.mask) >> Shift(f.mask);
}

void FIELD_PUT(const tf_field &f, UINT8 *rec, unsigned v) {
  if (f.mask == 0) {
    Put_Raw(rec + f.member, f.size, v);
    return;
  }
  // Members are shared by several fields, so the bits outside the mask are read first and written
  // back. Putting 2 through mask 0x18 into 0xFF gives (0xFF & ~0x18) | 0x10 = 0xF7. Bits of v too
  // high for the mask are dropped silently, so range checks belong before this call.
  const unsigned raw = Raw(rec + f.member, f.size);
  Put_Raw(rec + f.member, f.size, (raw & ~f.mask) | ((v << Shift(f.mask)) & f.mask));
}

// Pads with zeros to at least the given width and prints wider values in full. The two masks bound
// the width and the value, so the result fits the buffer.
static std::string Hex(unsigned v, int digits) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%0*X", digits & 7, v & 0xFFFFFFu);
  return buf;
}

// Hex digits needed for the largest value the field can hold, so a field prints at a constant
// width. Mask 0x3F needs 2 digits; mask 0xFFF0 shifts down to 0xFFF and needs 3.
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

// Reverses Text_Of. Bytes are appended to out as they are decoded, so on a false return out may
// hold the part before the bad character and should be thrown away.
static bool Text_From(const std::string &s, std::vector<UINT8> &out) {
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '\\') {
      long v;
      // An escape is exactly four characters, so the one at i + 3 must exist before substr takes
      // the two digits. The i += 3 below, with the loop's own ++i, steps over all four.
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

// Byte and word lists count as lists even with a single element, while other kinds do so through a
// count above 1. In the first case the number of elements is in size, in the second in count.
bool FIELD_IS_LIST(const tf_field &f) { return f.kind == TF_BYTES || f.kind == TF_WORDS || f.count > 1; }

// Knows 0 to 3 decimals; any other number is treated as 3.
static long Pow10(int d) { return d == 0 ? 1 : d == 1 ? 10 : d == 2 ? 100 : 1000; }

// The record holds a count of units, and the text shows count times unit with the decimal point
// moved left. With unit 25 and 2 decimals, a stored 5 becomes 125 and prints as 1.25. A stored 0
// prints as the field's zero word if it has one.
static std::string Units_Text(const tf_field &f, const UINT8 *rec) {
  const unsigned c = FIELD_GET(f, rec);
  if (c == 0 && f.zero != nullptr) return f.zero;
  const long v = static_cast<long>(c) * f.unit;
  char text[32];
  if (f.decimals == 0)
    std::snprintf(text, sizeof text, "%ld", v);
  else
    std::snprintf(text, sizeof text, "%.*f", f.decimals, static_cast<double>(v) / Pow10(f.decimals));
  return text;
}

// Works in scaled whole numbers: lo, hi and unit are in the same scale as v, before division by
// the unit. For dtmf_hangtime_ms, "150" gives v = 150, is checked against 25 to 6375 and is stored
// as 150 / 25 = 6.
static const char *Units_Parse(const tf_field &f, const std::string &text, UINT8 *rec) {
  const std::string t = TRIM(text);
  long v = 0;
  if (f.zero != nullptr && strcasecmp(t.c_str(), TRIM(f.zero).c_str()) == 0) {
    v = 0;
  } else {
    double real;
    // The limit of one million also keeps the cast below in range: times 1000 it is 1e9, which
    // fits a 32-bit long.
    if (!PARSE_MHZ(t, &real) || real > 1e6) return "not a number";
    // The cast truncates, and many decimal fractions lie just under their true value in binary:
    // 0.29 * 100 comes out as 28.999..., which would become 28. The small addition lifts it over
    // 29.
    v = static_cast<long>(real * Pow10(f.decimals) + 1e-6);
  }
  // The zero word takes this path as well, as v = 0. The check for whole steps has to come before
  // the division at the end, which would otherwise round an off-step value down without a word.
  if (const int refused = RULE_UNITS(v, f.unit, f.lo, f.hi)) {
    static char reason[96];
    const double d = static_cast<double>(Pow10(f.decimals));
    std::snprintf(reason, sizeof reason, "%s (%.*f to %.*f in steps of %.*f)",
                  refused == RULE_OFF_RASTER ? "not a whole number of steps" : RULE_TEXT(refused), f.decimals, f.lo / d,
                  f.decimals, f.hi / d, f.decimals, f.unit / d);
    return reason;
  }
  FIELD_PUT(f, rec, static_cast<unsigned>(v / f.unit));
  return nullptr;
}

// Element i of a list field, as a field of its own.
static tf_field Element(const tf_field &f, int i, int *offset) {
  // The member offset is left unchanged and the distance comes back through offset, so the caller
  // must add it to rec. With count at 1 the copy is handled as a single value.
  tf_field e = f;
  e.count = 1;
  *offset = i * f.stride;
  return e;
}

// Meant for fields that FIELD_IS_LIST accepts. Units lists run over count, byte and word lists
// over size.
std::vector<std::string> FIELD_ELEMENTS(const tf_field &f, const UINT8 *rec) {
  std::vector<std::string> e;
  if (f.kind == TF_UNITS) {
    for (int i = 0; i < f.count; ++i) {
      int at;
      const tf_field one = Element(f, i, &at);
      e.push_back(Units_Text(one, rec + at));
    }
    return e;
  }
  for (int i = 0; i < f.size; ++i) {
    // In a byte or word list size is the number of elements, not a width, so the width has to come
    // from the kind. The stride is in bytes.
    const UINT8 *p = rec + f.member + i * f.stride;
    e.push_back(f.kind == TF_WORDS ? Hex(Raw(p, 2), 4) : Hex(*p, 2));
  }
  return e;
}

std::string FIELD_TEXT(const tf_field &f, const UINT8 *rec) {
  // The value is read up front just for the kinds where size and mask describe one number. For
  // text and lists size is a length, and special fields read the record themselves.
  const unsigned v = f.kind == TF_TEXT || FIELD_IS_LIST(f) || f.kind == TF_SPECIAL ? 0 : FIELD_GET(f, rec);
  switch (f.kind) {
    case TF_NUMBER: return std::to_string(v);
    case TF_HEX: return Hex(v, Digits(f));
    case TF_BOOL: return v != 0 ? "true" : "false";
    // The stored value is the position in choices. One with no name prints as its number:
    // receive_squelch_type has three names, so a stored 3 gives "3".
    case TF_CHOICE: return v < f.choices.size() && !f.choices[v].empty() ? f.choices[v] : std::to_string(v);
    case TF_TEXT: return Text_Of(rec + f.member, f.size);
    case TF_BYTES:
    case TF_WORDS: {
      std::string s;
      for (const std::string &e : FIELD_ELEMENTS(f, rec)) s += (s.empty() ? "" : " ") + e;
      return s;
    }
    case TF_UNITS:
      if (f.count > 1) {
        std::string all;
        for (const std::string &e : FIELD_ELEMENTS(f, rec)) all += (all.empty() ? "" : " ") + e;
        return all;
      }
      return Units_Text(f, rec);
    // The pointer is called without a null check, so a field built with null functions, like the
    // ob_assign entries, must not come here or to FIELD_PARSE.
    case TF_SPECIAL: return f.format(f, rec);
  }
  return "";
}

// The text lives in a static buffer and is replaced by the next range refusal. Limits of a hex
// field are shown in hex, to match the form in which its values are typed.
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
  // A fixed field refuses whatever is typed, even its present value, and the fixed text itself is
  // the reason returned.
  if (f.fixed != nullptr) return f.fixed;
  long v;
  switch (f.kind) {
    case TF_NUMBER:
    case TF_HEX:
      if (!PARSE_LONG(text, f.kind == TF_HEX ? 16 : 10, &v))
        return f.kind == TF_HEX ? "not a hexadecimal number" : "not a whole number";
      // The limits apply to the field's value moved down to bit 0, not to the bits in place. They
      // need to be no wider than the mask for FIELD_PUT to keep every accepted value whole.
      if (v < f.lo || v > f.hi) return Range_Reason(f);
      // The optional rule runs after the range check, so it sees values within lo to hi only. It
      // is called twice on a refusal and must give the same answer both times.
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
      // Case is ignored and the first match wins: private_call_type lists "PC" at positions 1 and
      // 2, so "PC" stores 1. Unnamed positions are skipped and can't be chosen by text.
      for (size_t i = 0; i < f.choices.size(); ++i) {
        if (!f.choices[i].empty() && strcasecmp(f.choices[i].c_str(), t.c_str()) == 0) {
          FIELD_PUT(f, rec, static_cast<unsigned>(i));
          return nullptr;
        }
      }
      // Static so that the pointer from c_str() outlives the return; the next refused choice
      // changes it.
      static std::string reason;
      reason = "not one of";
      for (const std::string &c : f.choices)
        if (!c.empty()) reason += " " + c;
      return reason.c_str();
    }
    case TF_TEXT: {
      std::vector<UINT8> bytes;
      if (!Text_From(text, bytes)) return "not printable text (other bytes are written \\xHH)";
      // Length is measured after decoding, so an escape such as \x41 counts as one byte. The test
      // must precede resize, which would cut a long text silently; a short one is padded with
      // spaces. The text isn't trimmed, so blanks at either end count too.
      if (static_cast<int>(bytes.size()) > f.size) return "too long";
      bytes.resize(static_cast<size_t>(f.size), ' ');
      std::memcpy(rec + f.member, bytes.data(), bytes.size());
      return nullptr;
    }
    case TF_BYTES:
    case TF_WORDS: {
      // Values are gathered here and stored after the count is known to be right, so a refused
      // list leaves the record as it was.
      std::vector<unsigned> values;
      size_t i = 0;
      while (i < text.size()) {
        size_t j = text.find(' ', i);
        if (j == std::string::npos) j = text.size();
        // Runs of spaces give empty pieces, which are passed over, so extra spaces between or
        // around values do no harm.
        if (j > i) {
          if (!PARSE_LONG(text.substr(i, j - i), 16, &v) || v > (f.kind == TF_WORDS ? 0xFFFF : 0xFF))
            return f.kind == TF_WORDS ? "not a list of hexadecimal words" : "not a list of hexadecimal bytes";
          values.push_back(static_cast<unsigned>(v));
        }
        i = j + 1;
      }
      // The number of values must match exactly; a short list is not filled up.
      if (static_cast<int>(values.size()) != f.size) {
        static char reason[48];
        std::snprintf(reason, sizeof reason, "a list of %d values", f.size);
        return reason;
      }
      // size is the element count here, so the width handed to Put_Raw is chosen by kind. Elements
      // may lie apart, with other members between them, hence the stride.
      for (int k = 0; k < f.size; ++k) Put_Raw(rec + f.member + k * f.stride, f.kind == TF_WORDS ? 2 : 1, values[k]);
      return nullptr;
    }
    case TF_UNITS: {
      if (f.count == 1) return Units_Parse(f, text, rec);
      std::vector<std::string> parts;
      size_t i = 0;
      while (i < text.size()) {
        size_t j = text.find(' ', i);
        if (j == std::string::npos) j = text.size();
        if (j > i) parts.push_back(text.substr(i, j - i));
        i = j + 1;
      }
      // Checked before the first element is stored, which also keeps parts[k] in bounds in the
      // loop below.
      if (static_cast<int>(parts.size()) != f.count) {
        static char reason[48];
        std::snprintf(reason, sizeof reason, "a list of %d values", f.count);
        return reason;
      }
      for (int k = 0; k < f.count; ++k) {
        int at;
        const tf_field one = Element(f, k, &at);
        if (const char *reason = Units_Parse(one, parts[static_cast<size_t>(k)], rec + at)) return reason;
      }
      return nullptr;
    }
    case TF_SPECIAL: return f.parse(f, text, rec);
  }
  return "not a value";
}

// ---- Builders --------------------------------------------------------------------
tf_field BOOL_FIELD(const char *key, int member, unsigned mask) {
  // Describes a single byte, and the mask should have one bit: FIELD_PARSE stores 1 for true,
  // while any nonzero value reads as true.
  return {key, TF_BOOL, member, 1, mask, 0, 1, {}, nullptr, nullptr, 0};
}
tf_field CHOICE_FIELD(const char *key, int member, unsigned mask, std::vector<std::string> choices) {
  // The limits stay 0 because a choice is checked against its names, not a range. The order of
  // choices is the stored encoding, so a name can't be moved or inserted without changing its
  // meaning in the record.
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
tf_field UNITS_FIELD(const char *key, int member, unsigned mask, int unit, long lo, long hi, int decimals,
                     const char *zero) {
  // lo and hi are in shown units, scaled by the decimals, not in stored counts. The member is one
  // byte, so hi / unit should not pass 255, or the mask's largest value: 6375 / 25 is exactly 255.
  tf_field f = NUMBER_FIELD(key, member, 1, mask, lo, hi);
  f.kind = TF_UNITS;
  f.unit = unit;
  f.decimals = decimals;
  f.zero = zero;
  return f;
}
tf_field LIST_OF(tf_field f, int count, int stride) {
  // The stride is the distance in bytes from one element to the next, such as sizeof(dtmf_grp) for
  // a value repeated in each group. The field passed in describes element 0.
  f.count = count;
  f.stride = stride;
  return f;
}
tf_field SPECIAL_FIELD(const char *key, int member, tf_format format, tf_parse parse) {
  // Size 1 and mask 0 are placeholders for functions that don't use them. A format or parse
  // function that goes through FIELD_GET or FIELD_PUT needs the real ones set afterwards, as Build
  // does for announcement_group.
  return {key, TF_SPECIAL, member, 1, 0, 0, 0, {}, format, parse, 0};
}

// Compares the names as the layout spells them, before Key_Of, so names in skip keep their dots.
// Block sizes, types and checksums are left out of the text for every block.
static bool Structural(const std::string &name, const std::vector<std::string> &skip) {
  static const char *const always[] = {"block_size", "block_type", "checksum", "dyn_checksum"};
  for (const char *a : always)
    if (name == a) return true;
  for (const std::string &s : skip)
    if (name == s) return true;
  return false;
}

// Keys have no dots: a row named a.b gets the key a_b. The lists given to With_Screen use this
// form.
static std::string Key_Of(const char *name) {
  std::string k = name;
  for (char &c : k)
    if (c == '.') c = '_';
  return k;
}

// Makes fields from the layout rows in their order. Text rows become one text field, repeated rows
// a list, rows without named bits one number, and rows with named bits one field per name.
tf_fields PLAIN_FIELDS(const block_layout &l, const std::vector<std::string> &skip) {
  tf_fields out;
  for (int k = 0; k < l.row_count; ++k) {
    const field_row &r = l.rows[k];
    if (Structural(r.name, skip)) continue;
    const int size = r.kind == K_WORD ? 2 : 1;
    const std::string key = Key_Of(r.name);
    if (r.kind == K_TEXT) {
      // For text the row's count is passed as size, and the last initializer, the stride, is 1.
      out.push_back({key, TF_TEXT, r.member, r.count, 0, 0, 0, {}, nullptr, nullptr, 1});
    } else if (r.count > 1) {
      out.push_back({key, size == 2 ? TF_WORDS : TF_BYTES, r.member, r.count, 0, 0, 0, {}, nullptr, nullptr,
                     r.record_stride});
    } else if (r.bits == nullptr) {
      out.push_back(NUMBER_FIELD(key.c_str(), r.member, size, 0, 0, size == 2 ? 0xFFFF : 0xFF));
    } else {
      unsigned named = 0;
      for (const bit_name *b = r.bits; b->name != nullptr; ++b) {
        // A width of 3 at shift 5 gives (8 - 1) << 5 = 0xE0, with values 0 to 7. A width of 1
        // becomes true or false instead. The key is the bit name alone, without the row's name.
        const unsigned mask = ((1u << b->width) - 1) << b->shift;
        named |= mask;
        if (b->width == 1)
          out.push_back({b->name, TF_BOOL, r.member, size, mask, 0, 1, {}, nullptr, nullptr, 0});
        else
          out.push_back(NUMBER_FIELD(b->name, r.member, size, mask, 0, (1L << b->width) - 1));
      }
      const unsigned all = size == 2 ? 0xFFFFu : 0xFFu;
      // Bits that no name covers get a hex field of their own, so they show in the text too. If
      // the names cover 0xE1 of a byte, the mask here is 0x1E.
      if ((named & all) != all) out.push_back(HEX_FIELD((key + "_reserved").c_str(), r.member, size, all & ~named, 0, 0xFFFF));
    }
  }
  return out;
}

// Replaces the first field with this key in place, so the table order stays the same. The new
// field brings its own key; if no key matches, nothing changes.
void RENAME_FIELD(tf_fields &fields, const std::string &key, tf_field f) {
  for (tf_field &g : fields) {
    if (g.key == key) {
      // The builders for flags, choices and units describe one byte. When such a field takes over
      // a word it gets the word's width, so that reading and writing cover both bytes.
      if (f.size == 1 && g.size == 2 && f.kind != TF_SPECIAL) f.size = 2;
      g = std::move(f);
      return;
    }
  }
}

// ---- Conventional personality: frequencies and codes ------------------------------
static bool Tx_Side(const tf_field &f) {
  // One pair of functions serves both directions, and the member offset is what tells them apart.
  // Any member other than these two counts as the receive side.
  return f.member == static_cast<int>(offsetof(conv_pers_block, tx_chan)) ||
         f.member == static_cast<int>(offsetof(conv_pers_block, tx_enc));
}

// rec must point to the start of a conv_pers_block, not to the field's own member, since the
// functions below read several members.
static const conv_pers_block &Pers(const UINT8 *rec) { return *reinterpret_cast<const conv_pers_block *>(rec); }

static std::string Conv_Freq_Text(const tf_field &f, const UINT8 *rec) {
  char text[24];
  // Five decimals are needed to show a 6.25 kHz step, which is 0.00625 MHz.
  std::snprintf(text, sizeof text, "%.5f", CONV_FREQ(Pers(rec), Tx_Side(f)));
  return text;
}

static const char *Conv_Freq_Parse(const tf_field &f, const std::string &text, UINT8 *rec) {
  conv_pers_block &p = *reinterpret_cast<conv_pers_block *>(rec);
  const bool tx = Tx_Side(f);
  int chan;
  // The rule gets the record as well as the text, so the members it reads must already hold their
  // new values. Nothing is written before it accepts.
  if (const char *reason = CONV_FREQ_TEXT_RULE(p, text, tx, &chan)) return reason;
  if (p.conv_bw == 0) p.conv_bw = 50;  // as the screen enters it: a width of 0 is 6.25 kHz
  (tx ? p.tx_chan : p.rx_chan) = static_cast<UINT16>(chan);
  return nullptr;
}

// Must agree with the masks of the two squelch type fields, 0x03 and 0x0C. A Byte16 of 0x09 means
// 1 (CTC) for receive and 2 (DCS) for transmit.
static int Squelch(const conv_pers_block &p, bool tx) { return tx ? (p.Byte16 & 0x0C) >> 2 : p.Byte16 & 0x03; }

static std::string Conv_Code_Text(const tf_field &f, const UINT8 *rec) {
  const conv_pers_block &p = Pers(rec);
  const bool tx = Tx_Side(f);
  return CONV_CODE_TEXT(tx ? p.tx_enc : p.rx_dec, Squelch(p, tx));
}

static const char *Conv_Code_Parse(const tf_field &f, const std::string &text, UINT8 *rec) {
  conv_pers_block &p = *reinterpret_cast<conv_pers_block *>(rec);
  const bool tx = Tx_Side(f);
  // The squelch type decides how the code text is judged, so it has to be in the record before the
  // code is parsed. The table lists each type just ahead of its code for that reason.
  return CONV_CODE_RULE(text, Squelch(p, tx), tx ? p.tx_enc : p.rx_dec);
}

// ---- The tables ------------------------------------------------------------------
#define AT(S, m) static_cast<int>(offsetof(S, m))

// The plain fields `replaced` give way to the screen's fields: before the
// rest, or after it where a screen value is read by plain ones (a
// frequency by its steps and width).
static tf_fields With_Screen(const tf_fields &plain, const tf_fields &screen, std::vector<std::string> replaced,
                             bool screen_first) {
  // The order within plain and within screen is kept; just the order of the two groups varies.
  // Names are compared with the plain keys alone, so a screen field may reuse a key it replaces,
  // as talkaround does.
  tf_fields rest;
  for (const tf_field &f : plain) {
    bool gone = false;
    for (const std::string &r : replaced) gone = gone || f.key == r;
    if (!gone) rest.push_back(f);
  }
  tf_fields out = screen_first ? screen : rest;
  const tf_fields &after = screen_first ? rest : screen;
  out.insert(out.end(), after.begin(), after.end());
  return out;
}

// Positions are the stored values, shared by two personalities with different masks: "60" is 4,
// which becomes 0x80 under the conventional mask 0xE0 and 0x04 under the trunking mask 0x07.
static const std::vector<std::string> TOT_SECONDS = {"Infinite", "15", "30", "45", "60", "90", "120", "180"};
// The stored value is one less than the number shown: "1" is 0 and "4" is 3.
static const std::vector<std::string> DTMF_OPTIONS = {"1", "2", "3", "4"};

// The announcement group: "None" or hexadecimal, as the personality screen
// shows it.
static std::string Announcement_Text(const tf_field &f, const UINT8 *rec) {
  // Relies on the size and mask Build sets for this field: a word of 0x1230 under 0xFFF0 reads as
  // 0x123.
  const unsigned g = FIELD_GET(f, rec);
  if (g == 0) return "None";
  char text[16];
  std::snprintf(text, sizeof text, "0x%03X", g);
  return text;
}

static const char *Announcement_Parse(const tf_field &f, const std::string &text, UINT8 *rec) {
  // Starts at 0 because "None" skips the parse and is stored as 0, the value Announcement_Text
  // shows as "None".
  long g = 0;
  const std::string t = TRIM(text);
  if (strcasecmp(t.c_str(), "None") != 0 && !PARSE_LONG(t, 16, &g)) return "not None or a hexadecimal group";
  // Bounds the long before it is cast to unsigned for the rule.
  if (g > 0xFFFF) return RULE_TEXT(RULE_OUT_OF_RANGE);
  if (const int refused = RULE_ANNOUNCEMENT(static_cast<unsigned>(g))) return RULE_TEXT(refused);
  FIELD_PUT(f, rec, static_cast<unsigned>(g));
  return nullptr;
}

// Designated Tx Mem: the scan's transmit channel, "Talkback" (255) or
// "Selected Chan" (0); any other value has no name.
static std::string Tx_Mem_Text(const tf_field &f, const UINT8 *rec) {
  const UINT8 v = rec[f.member];
  return v == 255 ? "Talkback" : v == 0 ? "Selected Chan" : std::to_string(v);
}

// Writes the whole byte directly, so the field's size and mask play no part. Numbers are refused,
// even ones Tx_Mem_Text prints.
static const char *Tx_Mem_Parse(const tf_field &f, const std::string &text, UINT8 *rec) {
  const std::string t = TRIM(text);
  if (strcasecmp(t.c_str(), "Talkback") == 0) {
    rec[f.member] = 255;
  } else if (strcasecmp(t.c_str(), "Selected Chan") == 0) {
    rec[f.member] = 0;
  } else {
    return "not one of Talkback, Selected Chan";
  }
  return nullptr;
}

// Fills one table per kind of block. Where With_Screen is used, its list of replaced keys has to
// match the bits the screen fields cover: a key missing from the list leaves two fields on the
// same bits, and one listed without a substitute drops those bits from the text.
static tf_tables Build() {
  tf_tables t;
  // The radio's identity is its own: a text applies onto a codeplug of the
  // radio it names (the band and the memory the rules read are its model's).
  using RI = radio_info_block;
  t.radio_info = {
      {"serial_number", TF_TEXT, AT(RI, serial_no), 10, 0, 0, 0, {}, nullptr, nullptr, 1},
      {"model_number", TF_TEXT, AT(RI, model_no), 16, 0, 0, 0, {}, nullptr, nullptr, 1},
      NUMBER_FIELD("ext_cp_size", AT(RI, ext_cp_size), 2, 0, 0, 0xFFFF),
      NUMBER_FIELD("int_cp_size", AT(RI, int_cp_size), 2, 0, 0, 0xFFFF),
  };
  // Marks all four identity fields as fixed, so they are printed but FIELD_PARSE refuses them.
  for (tf_field &f : t.radio_info)
    f.fixed = "another radio's identity: the text applies onto a codeplug of the radio it names (or leave "
              "radio_own.identity out)";
  // The four skipped rows are those already held by radio_info. The blocks are picked by position
  // here and below, so a change to the order of FIXED_BLOCKS must be carried over to these
  // indexes.
  t.codeplug = PLAIN_FIELDS(FIXED_BLOCKS[0].layout, {"serial_no", "model_no", "ext_cp_size", "int_cp_size"});
  t.radio_hw = PLAIN_FIELDS(FIXED_BLOCKS[1].layout);

  // RADIO WIDE OPTIONS, CONVENTIONAL RADIO WIDE OPTIONS, PHONE OPTIONS.
  using RO = radio_option_block;
  // Several of these share a byte and differ by mask, so FIELD_PUT has to preserve the neighbours.
  // The four-element DTMF lists start at option 0 and step by sizeof(dtmf_grp); an initial delay
  // of 150 ms is stored as 150 / 25 = 6.
  const tf_fields wide = {
      BOOL_FIELD("power_up_alert_tone", AT(RO, Byte20), 0x20),
      BOOL_FIELD("power_up_led", AT(RO, Byte19), 0x02),
      BOOL_FIELD("low_battery_tx_chirp", AT(RO, Byte19), 0x20),
      BOOL_FIELD("low_battery_rx_chirp", AT(RO, Byte19), 0x10),
      UNITS_FIELD("alert_interval_sec", AT(RO, low_batt), 0, ALERT_INTERVAL_UNIT, ALERT_INTERVAL_LOW, ALERT_INTERVAL_HIGH,
                  0, "DISABLED"),
      BOOL_FIELD("low_battery_led", AT(RO, Byte19), 0x80),
      BOOL_FIELD("light_button_alert", AT(RO, Byte20), 0x04),
      BOOL_FIELD("auto_backlight", AT(RO, Byte19), 0x01),
      UNITS_FIELD("backlight_timer_sec", AT(RO, keypad_lcd), 0, BACKLIGHT_UNIT, BACKLIGHT_LOW, BACKLIGHT_HIGH, 3, ""),
      BOOL_FIELD("menu_wrap_around", AT(RO, Byte20), 0x80),
      BOOL_FIELD("wrap_around_alert", AT(RO, Byte20), 0x40),
      BOOL_FIELD("soft_power_down", AT(RO, Byte17), 0x80),
      BOOL_FIELD("diagnostic_mode", AT(RO, Byte17), 0x40),
      BOOL_FIELD("talkaround", AT(RO, Byte20), 0x01),
      BOOL_FIELD("prolong_display", AT(RO, Byte21), 0x04),
      CHOICE_FIELD("scroll_rate", AT(RO, Byte21), 0x03, {"Low", "Med", "High"}),
      BOOL_FIELD("call_id_list_prog", AT(RO, Byte21), 0x10),
      // CONVENTIONAL RADIO WIDE OPTIONS
      CHOICE_FIELD("monitor_type", AT(RO, Byte37), 0x04, {"Silent Monitor", "Open Squelch"}),
      BOOL_FIELD("latch_enable_tone", AT(RO, Byte37), 0x08),
      UNITS_FIELD("latch_enable_time_sec", AT(RO, Byte37), 0xF0, LATCH_TIME_UNIT, LATCH_TIME_LOW, LATCH_TIME_HIGH, 1,
                  "Disabled"),
      BOOL_FIELD("quick_key_override", AT(RO, Byte37), 0x02),
      // PHONE OPTIONS
      BOOL_FIELD("phone_list_programming", AT(RO, Byte21), 0x20),
      UNITS_FIELD("dtmf_hangtime_ms", AT(RO, dtmf_hang), 0, 25, 25, 6375),
      CHOICE_FIELD("phone_dialing", AT(RO, Byte21), 0xC0, {"", "", "Immediate Live", "Immediate Buffered"}),
      UNITS_FIELD("dtmf_pause_time_ms", AT(RO, dtmf_pause), 0, 500, 500, 4000),
      LIST_OF(UNITS_FIELD("dtmf_initial_delay_ms", AT(RO, dtmf_option[0].dtmf_init), 0, 25, 150, 6375), 4,
              sizeof(dtmf_grp)),
      LIST_OF(UNITS_FIELD("dtmf_digit_duration_ms", AT(RO, dtmf_option[0].dtmf_digit), 0, 25, 150, 6375), 4,
              sizeof(dtmf_grp)),
      LIST_OF(UNITS_FIELD("dtmf_interdigit_delay_ms", AT(RO, dtmf_option[0].dtmf_inter), 0, 25, 0, 6375), 4,
              sizeof(dtmf_grp)),
  };
  t.radio_opt = With_Screen(PLAIN_FIELDS(FIXED_BLOCKS[3].layout), wide,
                            {"pwrup_alert", "powerup_led", "tx_lb_ena", "rx_lb_ena", "low_batt", "tx_lb_int",
                             "light_alert", "auto_light", "keypad_lcd", "wrap_ena", "wrap_alert", "soft_pow_down",
                             "diag_mode", "talkaround", "pwrup_prolong", "scroll_rate", "id_prog", "mn_type",
                             "mn_tone_ena", "mn_latch_time", "tx_inh_qk", "phone_prog", "dtmf_hang", "dial_op",
                             "dtmf_pause", "dtmf_option_dtmf_init", "dtmf_option_dtmf_digit",
                             "dtmf_option_dtmf_inter"},
                            true);
  t.radio_feature = PLAIN_FIELDS(FIXED_BLOCKS[4].layout);

  // CONVENTIONAL PERSONALITY and its OPTIONS.
  using CP = conv_pers_block;
  const tf_fields conv = {
      BOOL_FIELD("receive_only", AT(CP, Byte17), 0x08),
      BOOL_FIELD("talkaround", AT(CP, Byte17), 0x01),
      CHOICE_FIELD("time_out_timer", AT(CP, Byte18), 0xE0, TOT_SECONDS),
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
      // CONVENTIONAL PERSONALITY OPTIONS
      CHOICE_FIELD("smart_ptt", AT(CP, Byte9), 0x18, {"Disabled", "", "On Busy For Carr Only", "On Busy"}),
      CHOICE_FIELD("tx_power_level", AT(CP, Byte9), 0x04, {"Low", "High"}),
      BOOL_FIELD("busy_led", AT(CP, Byte9), 0x40),
      CHOICE_FIELD("unmute_mute_type", AT(CP, Byte17), 0x06, {"Standard", "", "Unmute,Std Mute", "Unmute, Or Mute"}),
      BOOL_FIELD("reverse_burst_toc", AT(CP, Byte17), 0x10),
      CHOICE_FIELD("conv_emphasis", AT(CP, Byte9), 0x03, {"None", "De-Emphasis", "Pre-Emphasis", "De-Emp/Pre-Emp"}),
      CHOICE_FIELD("tx_deviation", AT(CP, Byte4), 0xC0, {"0 KHz", "4.0 KHz", "5.0 KHz", "2.5 KHz"}),
      CHOICE_FIELD("dtmf_option", AT(CP, Byte18), 0x18, DTMF_OPTIONS),
  };
  // The screen fields go last here, unlike in the other tables, so the members the frequency rule
  // reads are set before the frequencies when fields are applied in table order.
  t.conv_pers = With_Screen(PLAIN_FIELDS(LAYOUT_CONV_PERS), conv,
                            {"rx_only", "talkaround", "tot_sel", "hot_key", "scan_ena", "auto_scan", "rx_chan",
                             "rx_squelch", "rx_dec", "rx_dcs_inv", "tx_chan", "tx_squelch", "tx_enc", "tx_dcs_inv",
                             "inh_busy", "inh_chan", "tx_pwr", "busy_led", "mute_type", "rev_burst", "emp_sel",
                             "tx_dev", "dtmf_sel"},
                            false);

  // TRUNKING PERSONALITY and its OPTIONS.
  using TP = trunk_pers_block;
  // The head and the float part are two layouts but one table. The skipped talkgrp_blk has a table
  // of its own, talkgroup_blk.
  tf_fields tp = PLAIN_FIELDS(LAYOUT_TRUNK_PERS_HEAD, {"pers_float"});
  tf_fields fl = PLAIN_FIELDS(LAYOUT_TRUNK_PERS_FLOAT, {"talkgrp_blk"});
  tp.insert(tp.end(), fl.begin(), fl.end());
  const tf_fields tpers = {
      NUMBER_FIELD("system", AT(TP, trunk_sys), 1, 0, 1, MAX_TRUNK_SYS),
      CHOICE_FIELD("time_out_timer", AT(TP, Byte6), 0x07, TOT_SECONDS),
      CHOICE_FIELD("private_call_type", AT(TP, Byte2), 0x06, {"None", "PC", "PC"}),
      CHOICE_FIELD("operation", AT(TP, Byte2), 0x10, {"Respond Only", "Unlimited"}),
      CHOICE_FIELD("call_alert_operation", AT(TP, Byte6), 0x18, {"Disabled", "Respond Only", "Unlimited"}),
      CHOICE_FIELD("phone_interconnect", AT(TP, Byte7), 0x60, {"Disabled", "Answer Only", "Call &Answer"}),
      BOOL_FIELD("hot_keypad_dtmf", AT(TP, Byte7), 0x08),
      // TRUNKING PERSONALITY OPTIONS
      CHOICE_FIELD("conversation_type", AT(TP, Byte6), 0xC0, {"Message", "Transmission", "PTT-ID"}),
      BOOL_FIELD("talkgroup_scan", AT(TP, Byte7), 0x04),
      BOOL_FIELD("auto_scan", AT(TP, Byte7), 0x10),
      CHOICE_FIELD("access_type", AT(TP, Byte2), 0x01, {"Fast", "Slow"}),
      BOOL_FIELD("talk_permit_tone", AT(TP, Byte6), 0x20),
      BOOL_FIELD("ca_pc_decode_ignore", AT(TP, Byte7), 0x80),
  };
  t.trunk_pers = With_Screen(tp, tpers,
                             {"trunk_sys", "tot_sel", "pc_select", "pc_oper", "call_alert", "phone_sel", "hot_key_ena",
                              "tx_trunk", "tg_scan_ena", "auto_scan", "trunk_acc", "talk_permit", "ca_pc_dec"},
                             true);
  using TG = trunk_talkgrp_blk;
  // The group takes the upper 12 bits of Word3. The builder's one-byte size and empty mask are
  // replaced, because the two announcement functions go through FIELD_GET and FIELD_PUT.
  tf_field announcement = SPECIAL_FIELD("announcement_group", AT(TG, Word3), Announcement_Text, Announcement_Parse);
  announcement.size = 2;
  announcement.mask = 0xFFF0;
  // Written by hand, so the reserved fields are too: 0xC0 with 0x3F and 0xFFF0 with 0x000F cover
  // their members completely, and no bit is lost from the text.
  t.talkgroup_blk = {
      CHOICE_FIELD("failsoft_type", AT(TG, Byte2), 0xC0, {"None", "A/G", "TG", "WAC ASEL"}),
      HEX_FIELD("failsoft_type_reserved", AT(TG, Byte2), 1, 0x3F, 0, 0x3F),
      announcement,
      HEX_FIELD("announcement_group_reserved", AT(TG, Word3), 2, 0x000F, 0, 0xF),
      NUMBER_FIELD("individual_id_index", AT(TG, ind_id_index), 1, 0, 0, 255),
  };

  // TRUNKING SYSTEM and its OPTIONS.
  using TS = trunk_sys_block;
  // Joined from head and float like the trunking personality; the skipped dyn_sys_blk is not
  // expanded in this table.
  tf_fields ts = PLAIN_FIELDS(LAYOUT_TRUNK_SYS_HEAD, {"sys_float_off", "ctrl_chan_vect"});
  fl = PLAIN_FIELDS(LAYOUT_TRUNK_SYS_FLOAT, {"dyn_sys_blk"});
  ts.insert(ts.end(), fl.begin(), fl.end());
  // Coverage and site share Byte2: mask 0xC0 holds the type and 0x3F the site, so either can be
  // set without touching the other.
  const tf_fields sys = {
      CHOICE_FIELD("system_type", AT(TS, trunk_systype), 0, {"", "", "II"}),
      NUMBER_FIELD("system_id_index", AT(TS, sys_id_ind), 1, 0, 0, 12),
      BOOL_FIELD("alias", AT(TS, Byte4), 0x80),
      NUMBER_FIELD("connect_tone", AT(TS, Byte11), 1, 0x07, 0, CONNECT_TONE_MAX),
      CHOICE_FIELD("coverage_type", AT(TS, Byte2), 0xC0, {"None", "Local ASEL", "WAC ASEL"}),
      NUMBER_FIELD("site_id", AT(TS, Byte2), 1, 0x3F, 0, SITE_ID_MAX),
      CHOICE_FIELD("affiliation_type", AT(TS, Byte4), 0x40, {"PTT", "Auto"}),
      BOOL_FIELD("auto_site_registration", AT(TS, Byte4), 0x20),
      // TRUNKING SYSTEM OPTIONS
      CHOICE_FIELD("tx_power_level", AT(TS, Byte13), 0x20, {"Low", "High"}),
      BOOL_FIELD("rx_inversion", AT(TS, Byte13), 0x01),
      BOOL_FIELD("tx_inversion", AT(TS, Byte13), 0x02),
      BOOL_FIELD("pre_emphasis", AT(TS, Byte11), 0x20),
      BOOL_FIELD("de_emphasis", AT(TS, Byte11), 0x10),
      CHOICE_FIELD("isw_retry_delay_ms", AT(TS, Byte13), 0x0C, {"Disabled", "25", "50", "75"}),
      CHOICE_FIELD("dtmf_option", AT(TS, Byte11), 0xC0, DTMF_OPTIONS),
      BOOL_FIELD("roaming_system", AT(TS, Byte11), 0x08),
      CHOICE_FIELD("channel_assgn_type", AT(TS, Byte13), 0x80, {"Domestic", "International"}),
      BOOL_FIELD("splinter_channel", AT(TS, Byte13), 0x40),
  };
  t.trunk_sys = With_Screen(ts, sys,
                            {"trunk_systype", "sys_id_ind", "sys_id", "ct_code", "asel_sel", "site_id", "affil_type",
                             "auto_site_reg", "tx_pwr", "rx_inv", "tx_inv", "pre_emp", "de_emp", "isw_retry",
                             "dtmf_sel", "roam_sys_ind", "chan_assign", "splinter"},
                            true);
  t.dyn_trunk_sys = PLAIN_FIELDS(LAYOUT_DYN_TRUNK_SYS);
  // CHANNEL ASSIGNMENT DATA: a split's sides as the screen shows them,
  // written and read by the splits' own functions (textform/channels.h),
  // which carry a change to the later splits; these are their keys.
  for (const char *side : {"rx_", "tx_"})
    for (const char *key : SPLIT_KEYS) t.ob_assign.push_back(SPECIAL_FIELD((std::string(side) + key).c_str(), 0, nullptr, nullptr));

  // SCAN OPTIONS.
  using SR = radio_scan_block;
  // Upper limits follow the masks where a byte is shared: the initial delay has five bits (0xF8,
  // up to 31), the secondary three (0x07, up to 7) and the sample count four (0xF0, up to 15).
  // With a unit of 1 the stored number is the one shown.
  const tf_fields scan = {
      BOOL_FIELD("nuisance_mode_delete", AT(SR, Byte3), 0x40),
      UNITS_FIELD("rx_hold_time_sec", AT(SR, scan_response), 0, 1, 0, 10),
      BOOL_FIELD("scan_list_programming", AT(SR, Byte3), 0x20),
      SPECIAL_FIELD("designated_tx_mem", AT(SR, tx_chan), Tx_Mem_Text, Tx_Mem_Parse),
      UNITS_FIELD("monitor_hold_time_sec", AT(SR, monitor_hold), 0, 1, 1, 10),
      UNITS_FIELD("ct_detect_duration_ms", AT(SR, ct_detect), 0, 25, 0, 6375),
      UNITS_FIELD("sample_count", AT(SR, Byte9), 0xF0, 1, 0, 15),
      UNITS_FIELD("initial_sample_delay_ms", AT(SR, Byte8), 0xF8, 1, 1, 31),
      UNITS_FIELD("secondary_sample_delay_ms", AT(SR, Byte8), 0x07, 1, 1, 7),
      UNITS_FIELD("failsoft_hold_time_sec", AT(SR, failsoft), 0, 1, 0, 10, 0, "Disabled"),
      UNITS_FIELD("system_search_time_sec", AT(SR, scan_search), 0, 1, 1, 255),
      UNITS_FIELD("lookback_time", AT(SR, lookback), 0, 1, 1, 255),
      UNITS_FIELD("roaming_search_time_sec", AT(SR, roam_scan_act_timer), 0, 1, 1, 10),
  };
  t.scan_radio = With_Screen(PLAIN_FIELDS(LAYOUT_SCAN_RADIO), scan,
                             {"nuisance_del", "scan_response", "scan_prog", "tx_chan", "monitor_hold", "ct_detect",
                              "sample_cnt", "init_dly", "second_dly", "failsoft", "scan_search", "lookback",
                              "roam_scan_act_timer"},
                             true);
  t.scan_mem = PLAIN_FIELDS(LAYOUT_SCAN_MEMBER, {"scan_list"});  // the members are the text form's own list
  t.dyn_radio = PLAIN_FIELDS(LAYOUT_DYN_RADIO);
  t.scratch_pad = PLAIN_FIELDS(LAYOUT_SCRATCH);
  return t;
}

const tf_tables &TEXT_TABLES() {
  // Built on the first call and shared from then on. Build copies TOT_SECONDS and DTMF_OPTIONS,
  // which are set up during static initialization, so a static object in another source file
  // should not call this from its constructor.
  static const tf_tables tables = Build();
  return tables;
}
