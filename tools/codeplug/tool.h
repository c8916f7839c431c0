// What the commands of zpk415-codeplug share: the program's name for its
// messages, the command table and usage, and reading and writing codeplug
// files.
#pragma once
#include <cstddef>
#include <cstdio>

#include "codeplug/codec.h"

extern const char *Me;
int Usage(const char *why);  // 2, after the usage text on standard error

// An image file, or an archive file (recognised by its header) whose image is
// taken out of it; 1, or 0 after saying why.
int Read_Image(const char *path, prom_array_type image);
// The same, unpacked into the radio database; 1, or 0 after saying why.
int Unpacked(const char *path, prom_array_type image);
// Written whole or not at all, as the program saves; 1, or 0 after saying why.
int Write_File(const char *path, const UINT8 *data, size_t n);
int Model_File_Ready();

// The check of the codeplug in memory (its alignment too, unless
// `alignment` is false): its problems on `out`, one a line after the file's
// name; returns their number.
int PRINT_CHECK(std::FILE *out, const char *path, bool alignment = true);

// A command of the tool: COMMANDS (main.cpp) holds one row for each, in the
// order the usage lists them; a new command is a new row.
struct command_row {
  const char *name;
  const char *synopsis;     // its arguments, as the usage line shows them
  const char *description;  // what it does, lines separated by '\n'
  int (*run)(int argc, char **argv);  // the arguments after the command's name
};

int CMD_CHECK(int argc, char **argv);
int CMD_DIFF(int argc, char **argv);
int CMD_READ(int argc, char **argv);
int CMD_PROGRAM(int argc, char **argv);
int CMD_REPORT(int argc, char **argv);
int CMD_EXPORT(int argc, char **argv);
int CMD_IMPORT(int argc, char **argv);
int CMD_CLONE(int argc, char **argv);

// Every command exits with a code of exit_codes.h.
