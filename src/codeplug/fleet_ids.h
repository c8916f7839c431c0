// The individual IDs of a fleet, as a technician writes them for cloning:
// one radio a line, its serial number and then its individual IDs in the
// order of its trunked personalities, separated by commas.
//
//   # serial,    IDs
//   415T000001, 4097, 4098
//   415T000002, 0x1003
//
// Blank lines and lines beginning with "#" say nothing; blanks around a
// field are ignored; an ID is decimal, or hexadecimal after "0x".  The file
// comes from outside, so every line is checked whole and nothing of a file
// with a fault in it is used.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/types.h"

inline constexpr int FLEET_IDS_MAX = 12;        // IDs a radio's trunking identity block holds
inline constexpr int FLEET_IDS_MAX_RADIOS = 10000;
inline constexpr size_t FLEET_IDS_MAX_LINE = 256;

struct fleet_ids_record {
  char serial[11];
  int count;
  UINT16 id[FLEET_IDS_MAX];
};

enum fleet_ids_error : int {
  IDS_OK = 0,
  IDS_BAD_SERIAL,     // not 1 to 10 letters and digits
  IDS_BAD_ID,         // not a number, or not one a radio may be given
  IDS_TOO_MANY_IDS,   // more than a radio holds
  IDS_NO_IDS,         // a serial number alone
  IDS_DUPLICATE,      // a serial number given twice
  IDS_LONG_LINE,      // longer than FLEET_IDS_MAX_LINE
  IDS_TOO_MANY_RADIOS,
  IDS_NUL,            // a NUL byte: not a text file
};

// Parses `n` bytes of text into `out` (emptied first).  IDS_OK, or the
// error with the number of its line (from 1) in *line; `out` is then empty.
int FLEET_IDS_PARSE(const char *text, size_t n, std::vector<fleet_ids_record> &out, int *line);
const char *FLEET_IDS_ERROR_TEXT(int error);
// The radio's line: `serial` as the radio holds it (ten characters, blanks
// after its end); nullptr when there is none.
const fleet_ids_record *FLEET_IDS_FIND(const std::vector<fleet_ids_record> &ids, const char *serial);
