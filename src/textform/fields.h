// The field tables of the text form: what each key of a record is, where its
// value lives in the database record, and how it is written and read back.
// Shared by the export and the import so that both name and show a value
// the same way.
#pragma once
#include <string>
#include <vector>

#include "codeplug/blocks.h"
#include "codeplug/layout.h"

enum tf_kind : UINT8 {
  TF_NUMBER,   // decimal
  TF_HEX,      // 0x and hexadecimal digits
  TF_BOOL,     // true / false
  TF_CHOICE,   // one of the screen's texts (a value without one: its number)
  TF_TEXT,     // characters of a fixed field
  TF_BYTES,    // a list of hexadecimal bytes
  TF_WORDS,    // a list of hexadecimal words
  TF_UNITS,    // a count of units shown in the screen's unit (a time in ms or s)
  TF_SPECIAL,  // written and read by functions of its own
};

struct tf_field;
// The value as text; a refusal's reason (null: taken, possibly rounded).
using tf_format = std::string (*)(const tf_field &f, const UINT8 *rec);
using tf_parse = const char *(*)(const tf_field &f, const std::string &text, UINT8 *rec);

struct tf_field {
  std::string key;
  tf_kind kind;
  int member;     // offset in the record
  int size;       // bytes of the value (1 or 2); TEXT, BYTES, WORDS: elements
  unsigned mask;  // bits of the value (0: all)
  long lo, hi;    // range of a new value (NUMBER, HEX)
  std::vector<std::string> choices;
  tf_format format;
  tf_parse parse;
  int stride;     // BYTES, WORDS: record bytes between elements
  int (*rule)(unsigned value) = nullptr;  // NUMBER, HEX: the codec's rule for a new value
  // UNITS: shown = stored x unit, in lo to hi, with `decimals` places (the
  // unit and the range in the last place); `zero` the text of 0 if any;
  // `count` elements `stride` apart make a list.
  int unit = 0, decimals = 0;
  const char *zero = nullptr;
  int count = 1;
  // A value no screen changes: any other than the codeplug's is refused
  // with this reason.
  const char *fixed = nullptr;
};
using tf_fields = std::vector<tf_field>;

// The fields of a layout with the codec's names: bit parts one field each
// (one bit a switch), unnamed bits of a bit byte as <byte>_reserved, lists
// as lists.  Sizes, types, checksums and the offsets the packing sets are
// left out, and so are the rows named in `skip`.
tf_fields PLAIN_FIELDS(const block_layout &l, const std::vector<std::string> &skip = {});
// Replaces the field named `key` (a codec name) by `f`, in place.
void RENAME_FIELD(tf_fields &fields, const std::string &key, tf_field f);
// Builders of the screens' fields.
tf_field BOOL_FIELD(const char *key, int member, unsigned mask);
tf_field CHOICE_FIELD(const char *key, int member, unsigned mask, std::vector<std::string> choices);
tf_field NUMBER_FIELD(const char *key, int member, int size, unsigned mask, long lo, long hi);
tf_field HEX_FIELD(const char *key, int member, int size, unsigned mask, long lo, long hi);
// A field whose new values also pass a rule of the codec (codeplug/rules.h).
tf_field RULED(tf_field f, int (*rule)(unsigned value));
tf_field UNITS_FIELD(const char *key, int member, unsigned mask, int unit, long lo, long hi, int decimals = 0,
                     const char *zero = nullptr);
// The same field as a list of `count` elements `stride` bytes apart.
tf_field LIST_OF(tf_field f, int count, int stride);
tf_field SPECIAL_FIELD(const char *key, int member, tf_format format, tf_parse parse);

unsigned FIELD_GET(const tf_field &f, const UINT8 *rec);
void FIELD_PUT(const tf_field &f, UINT8 *rec, unsigned v);
// The value as the text form writes it (lists: elements joined by one blank).
std::string FIELD_TEXT(const tf_field &f, const UINT8 *rec);
// Reads `text` into the record through the field's rules; null, or the reason.
const char *FIELD_PARSE(const tf_field &f, const std::string &text, UINT8 *rec);
// 1 when the field's value is written as a YAML list.
bool FIELD_IS_LIST(const tf_field &f);
std::vector<std::string> FIELD_ELEMENTS(const tf_field &f, const UINT8 *rec);

// The tables of the records.
struct tf_tables {
  // radio_info: what of the radio information block the radio keeps (its
  // serial and model numbers, the size of its codeplug memory); codeplug:
  // the rest of it, which a codeplug written into the radio brings.
  tf_fields radio_info, codeplug, radio_hw, radio_opt, radio_feature;
  tf_fields conv_pers, trunk_pers, talkgroup_blk, trunk_sys, dyn_trunk_sys;
  tf_fields ob_ctrl_chan, ob_assign, scan_radio, scan_mem, dyn_radio, scratch_pad;
};
const tf_tables &TEXT_TABLES();

// Text helpers.
std::string TRIM(const std::string &s);
bool PARSE_LONG(const std::string &text, int base, long *v);
bool PARSE_MHZ(const std::string &text, double *mhz);
