// The codeplug as a text file (YAML): every record and field of the radio
// database, named as the screens name them and in the units they show, so
// that a codeplug can be read, diffed and edited in any editor and applied
// back through the same value rules as the screens.
//
// The text's sections, in order:
//   radio_own            the radio's own data, what it keeps when another
//                        codeplug is written into it (codeplug/keep.h) and
//                        never a fleet's:
//                        identity (serial and model numbers, codeplug memory
//                        size; a text applies only onto its own radio's),
//                        alignment (radio_hw) and the individual IDs
//   radio_wide           the rest of the radio information block, radio-wide
//                        options, features and the system IDs
//   personality_vector   the order of the personalities: Trunk and Conv
//   conventional_personalities, trunking_systems, trunked_personalities,
//   zones, scan, phone_list, call_list, menus
//   carried              blocks no screen shows (the radio's dynamic block,
//                        the factory scratch pad), named plainly
// Keys are the screens' labels in lower case with "_" for blanks (units in
// the key: alert_interval_sec); fields no screen shows keep the codec's names
// (those of `dump`), and bits of a byte no field names are <byte>_reserved.
// Zone channels are "Conv N" / "Trunk N TG M", scan list members "Zone Z
// Channel C", trunking channels their frequencies.  Frequencies are
// MHz with 5 decimals as the screens write them, tones "100.0 ZZ" (the
// frequency and its code), digital codes "023", talkgroups and IDs hex,
// switches true/false, choices by their screen text, lists as lists.
#pragma once
#include <string>
#include <vector>

struct text_error {
  int line;            // line of the text (from 1); 0 when the text as a whole
  std::string where;   // record.field
  std::string value;   // as written
  std::string reason;
};

// The radio database (just unpacked) as text.
std::string TEXT_EXPORT();

// What a text says of the radio it comes from, for the codeplug it is
// applied onto when no other is given: model number, serial number and
// codeplug size (0 when it does not say).  1, or 0 with errors listed.
int TEXT_IDENTITY(const std::string &text, std::string &model, std::string &serial, int *size,
                  std::vector<text_error> &errors);

// Applies a text onto the radio database (a codeplug just unpacked), field by
// field: a field left out keeps its value, one written as export writes the
// database's value is left as it is, any other goes through the value rules
// of the screens (rounded as a screen rounds, refused as a screen refuses).
// Returns 1, or 0 with every error listed; after 0 the database is not to
// be packed.  *changed tells whether the database now differs from what it
// was: a text that changes nothing leaves the codeplug as it is, byte for
// byte.  Once something changed, the references between records and the
// codeplug's size are checked too.
int TEXT_IMPORT(const std::string &text, std::vector<text_error> &errors, bool *changed);

// "TEXT:LINE: record.field: value: reason"
std::string TEXT_ERROR_LINE(const std::string &file, const text_error &e);
