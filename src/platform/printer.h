// The printer port: a status query and a one-character send, each answering
// the printer status masked to its three failure bits (0 = accepted).
//
// The printer is named by the environment setting ZPK415_PRINTER:
//   /dev/...   a parallel or USB printer device (status read from the device)
//   |command   a command the print job is piped to (for example "|lp")
//   anything   a plain file the print job is appended to
// When it is not set: "|lp" when an `lp` command is on the PATH, otherwise
// the file ZPK415.PRN in the current directory.
//
// Characters are sent as they come to a device (code page 437, as a PC
// printer takes them); to a command or a file they are buffered, handed
// over at every form feed and at the end of the job, and written as UTF-8.
// A failure of the device class (paper out, device gone, I/O error) shows
// the critical-error box before the failing send returns.
#pragma once
#include "platform/types.h"

inline constexpr int PRN_TIME_OUT = 0x01;
inline constexpr int PRN_IO_ERROR = 0x08;
inline constexpr int PRN_OUT_OF_PAPER = 0x20;
inline constexpr int PRN_STATUS_MASK = PRN_TIME_OUT | PRN_IO_ERROR | PRN_OUT_OF_PAPER;

int PRINTERSTATUS(int port);  // port 0 is the only printer
int PRINTCHARACTER(int c);
// The same for a character of text from outside (a codeplug's serial
// number, a screen cell): a control code is printed as its code page 437
// symbol, in UTF-8 to a command or a file, and as "?" to a device, which
// would obey it.
int PRINTSYMBOL(int c);

// Why the printer could not be used, when the last check or job failed:
// its target and the system's reason for the device or file, or the
// command's exit status ("ZPK415.PRN: permission denied", "lp: exit status
// 1"), into `out`; 1 then, 0 when nothing failed since the last check that
// found it ready.
int PRINTER_FAILURE_REASON(char *out, int size);

// Ends the print job: the rest is handed over and a command's input closed.
// Answers the masked status of that hand-over (a command that failed gives
// PRN_IO_ERROR).
int PRINTER_END_JOB();

// What a backend answers: 0, an errno value, or PRINTER_PAPER_OUT.  The port
// turns those into the status bits and decides on the critical-error box.
inline constexpr int PRINTER_PAPER_OUT = -1;
struct printer_backend {
  const char *name;
  int (*status)();       // may printing start?
  int (*put)(UINT8 c);   // one character of the job
  int (*end)();          // the job is complete
};

// Tests put a fake printer in place; nullptr returns to ZPK415_PRINTER.
void PRINTER_USE_BACKEND(const printer_backend *backend);
// The target that ZPK415_PRINTER (or the default) names, for messages.
const char *PRINTER_TARGET();
// The status bits for a backend answer.
int PRINTER_STATUS_OF(int cause);
