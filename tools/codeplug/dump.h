// The readable dump of a decoded codeplug: one field a line, stable order,
// list entries numbered from 1 as the screens number them.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

// Prints the radio database (just unpacked) to `out`.
void DUMP_DATABASE(std::FILE *out);

// Text from a radio or a file as the dump shows it: printable ASCII as it
// is, every other byte (and '"' and '\\') as \xNN, so that nothing reaches
// a terminal as a control sequence.  APPEND_ESCAPED takes all `n` bytes;
// ESCAPED_TEXT stops at the first zero byte.
void APPEND_ESCAPED(std::string &s, const char *text, size_t n);
std::string ESCAPED_TEXT(const char *text, size_t n);
