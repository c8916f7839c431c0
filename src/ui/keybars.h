// The function-key bars: bar k (1 to 29) is drawn from FUNCTIONLINE[k] (upper
// label line) and FUNCTIONLINE[k + 30] (lower); FUNCTIONLINE[1] is the
// key-number row drawn above every bar.  A null line draws as empty.
#pragma once

extern const char *FUNCTIONLINE[60];
