// The exit status of zpk415-codeplug: one table for every command, so that a
// script can tell the outcomes apart, above all whether a radio was changed.
// --help, the manual page and the README list the same codes.  A new command
// takes its outcomes from here (one that finds problems in a codeplug, as
// diff finds differences, gives EXIT_DIFFER), and a new outcome is a new row.
#pragma once
#include <cstdio>

enum tool_exit_code : int {
  EXIT_OK = 0,
  EXIT_DIFFER = 1,             // diff: the codeplugs differ; check, program: the codeplug has problems
  EXIT_USAGE = 2,              // the command line is wrong
  EXIT_FILE = 3,               // a file cannot be read, written or decoded; no radio was changed
  EXIT_PORT = 4,               // the serial port cannot be used; nothing was sent
  EXIT_RADIO_NOT_CHANGED = 5,  // the radio failed, refused or does not fit; it was not changed
  EXIT_PARTLY_WRITTEN = 6,     // the programming stopped part way: program the radio again
  EXIT_VERIFY_FAILED = 7,      // written whole, but the read back differs or failed
  EXIT_STOPPED = 8,            // stopped by a signal before it wrote the radio (once it had: 6)
};

// The table as --help shows it.
void PRINT_EXIT_CODES(std::FILE *out);
