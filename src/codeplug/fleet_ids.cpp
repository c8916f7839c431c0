#include "codeplug/fleet_ids.h"

#include <cstring>
#include <iterator>
#include <string>

#include "codeplug/identity.h"
#include "codeplug/keep.h"
#include "codeplug/rules.h"

static std::string Trimmed(const std::string &s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// An ID: decimal digits, or "0x" and hexadecimal digits; nothing else.
static bool Id_Value(const std::string &field, UINT16 *id) {
  const bool hex = field.size() > 2 && field[0] == '0' && (field[1] == 'x' || field[1] == 'X');
  const size_t from = hex ? 2 : 0;
  if (field.size() <= from || field.size() - from > 5) return false;
  unsigned value = 0;
  for (size_t i = from; i < field.size(); ++i) {
    const char c = field[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return false;
    value = value * (hex ? 16 : 10) + static_cast<unsigned>(digit);
  }
  if (RULE_INDIVIDUAL_ID(value) != RULE_OK) return false;
  *id = static_cast<UINT16>(value);
  return true;
}

static int Parse_Line(const std::string &line, fleet_ids_record &r) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (;;) {
    const size_t comma = line.find(',', from);
    fields.push_back(Trimmed(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  if (!SERIAL_NUMBER_TEXT(fields[0].c_str())) return IDS_BAD_SERIAL;
  if (fields.size() < 2) return IDS_NO_IDS;
  if (fields.size() - 1 > static_cast<size_t>(FLEET_IDS_MAX)) return IDS_TOO_MANY_IDS;
  std::memset(&r, 0, sizeof r);
  std::memcpy(r.serial, fields[0].c_str(), fields[0].size() + 1);
  for (size_t i = 1; i < fields.size(); ++i)
    if (!Id_Value(fields[i], &r.id[r.count++])) return IDS_BAD_ID;
  return IDS_OK;
}

int FLEET_IDS_PARSE(const char *text, size_t n, std::vector<fleet_ids_record> &out, int *line) {
  out.clear();
  *line = 0;
  size_t at = 0;
  while (at < n) {
    ++*line;
    const char *end = static_cast<const char *>(std::memchr(text + at, '\n', n - at));
    const size_t len = (end != nullptr ? static_cast<size_t>(end - text) : n) - at;
    const std::string raw(text + at, len);
    at += len + 1;
    int error = IDS_OK;
    fleet_ids_record r{};
    const std::string content = Trimmed(raw);
    if (len > FLEET_IDS_MAX_LINE)
      error = IDS_LONG_LINE;
    else if (raw.find('\0') != std::string::npos)
      error = IDS_NUL;
    else if (content.empty() || content[0] == '#')
      continue;
    else
      error = Parse_Line(content, r);
    if (error == IDS_OK && FLEET_IDS_FIND(out, r.serial) != nullptr) error = IDS_DUPLICATE;
    if (error == IDS_OK && out.size() >= static_cast<size_t>(FLEET_IDS_MAX_RADIOS)) error = IDS_TOO_MANY_RADIOS;
    if (error != IDS_OK) {
      out.clear();
      return error;
    }
    out.push_back(r);
  }
  *line = 0;
  return IDS_OK;
}

const char *FLEET_IDS_ERROR_TEXT(int error) {
  static const char *const TEXTS[] = {
      "read",
      "a serial number is 1 to 10 letters and digits",
      "an individual ID is 1 to 65534 (decimal, or hexadecimal after 0x), but not 8128 to 8191",
      "a radio holds at most 12 individual IDs",
      "a serial number without individual IDs",
      "the serial number was given before",
      "the line is longer than 256 characters",
      "more than 10000 radios",
      "not a text file (a NUL byte)",
  };
  return error >= 0 && error < static_cast<int>(std::size(TEXTS)) ? TEXTS[error] : "not readable";
}

// Serial numbers are compared as the radio holds them: ten characters,
// blanks after a shorter one's end.
static void Padded(const char *serial, char out[10]) {
  std::memset(out, ' ', 10);
  std::memcpy(out, serial, strnlen(serial, 10));
}

static bool Same_Serial(const char *a, const char *b) {
  char pa[10], pb[10];
  Padded(a, pa);
  Padded(b, pb);
  return std::memcmp(pa, pb, 10) == 0;
}

const fleet_ids_record *FLEET_IDS_FIND(const std::vector<fleet_ids_record> &ids, const char *serial) {
  for (const fleet_ids_record &r : ids)
    if (Same_Serial(r.serial, serial)) return &r;
  return nullptr;
}
