// What read, program and clone share: the port, the radio's codeplug read
// whole, backups, and the programming with its read back.
#pragma once
#include <string>

#include "codeplug/codec.h"

// A block whose exchange failed is tried this many times more.
inline constexpr int BLOCK_RETRIES = 3;

// The serial device is the interface box's COM1 for the exchange, taken for
// this program alone and given back as found on every way out.  `label`
// starts the lines of a transfer's retries; `quiet` leaves out the progress
// line rewritten in place (several radios at once on one terminal).  False,
// after saying why, when the port cannot be used (nothing was sent).
bool Open_Port(const char *device, const char *label, bool quiet);
// The exit code (exit_codes.h) of a radio exchange that ended with `status`
// before anything was written: stopped by a signal, the port unusable, or
// the radio's failure.
int NOT_CHANGED_EXIT(int status);
// The radio's whole codeplug into `image`, as READ reads it; 0 or a status.
int Read_Radio(prom_array_type image);
// The end of a transfer's progress: its line cleared, and on success a line
// naming the radio (`serial` as Serial_Shown gives it).
void Progress_End(const char *serial, int status);
// The bus error (or transfer status) in words.
std::string Failure_Text(int status);
// The radio's codeplug saved in `dir` as an archive named after `serial`
// (the radio's own) and the UTC time, never over another file; true with
// its path in `saved`, or false after saying why.
bool Save_Backup(const char *dir, const prom_array_type image, const char *serial, std::string &saved);
// The database stamped, packed, written and read back; EXIT_OK, or the exit
// code of the outcome after saying on standard error what the radio is left
// holding (and that its backup stays).  `who` names the radio in the
// messages.
int Program_And_Verify(const char *who, const char *serial, prom_array_type image, const char *backup);
// The serial number as a name: trailing blanks cut, "(blank)" for none, and
// escaped as dump shows texts (it comes from a radio or a file).
std::string Serial_Shown(const char *serial);
