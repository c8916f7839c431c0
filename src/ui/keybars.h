// The function-key bars: bar k (1 to 29) is drawn from FUNCTIONLINE[k] (upper
// label line) and FUNCTIONLINE[k + 30] (lower); FUNCTIONLINE[1] is the
// key-number row drawn above every bar.  A null line draws as empty.
#pragma once

extern const char *FUNCTIONLINE[60];

// Whether the squelch key of the receiver bar says "12.5KHz" (1) or
// "25KHz": the band plan of the codeplug in memory, asked of the program
// when the main set is loaded (null: "25KHz").
extern int (*BAR_NARROW_SQUELCH)();
