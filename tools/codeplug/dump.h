// The readable dump of a decoded codeplug: one field a line, stable order,
// list entries numbered from 1 as the screens number them.
#pragma once
#include <cstdio>

// Prints the radio database (just unpacked) to `out`.
void DUMP_DATABASE(std::FILE *out);
