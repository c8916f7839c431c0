// Character-level printing: the left margin, tabs, line and page ends, the
// F10 abort and the stop at the first printer failure.
#pragma once
#include "platform/types.h"

// 0 while printing may go on; 2 after F10; 8 when the printer was not ready
// at the start of a run; otherwise the status bits of the character that
// failed.  Once nonzero, every character is dropped until the next run.
extern SINT16 PRN_ERR;
extern SINT16 prn_col;  // print column of the next character, 1 after a line end
extern SINT16 prn_row;  // lines since the last form feed

void PRINTACHAR(int c);
void PRINTCHARS(int c, int n);
void PRINTSTR(const char *s);
// Text from outside the program (a codeplug's texts, the screen's cells):
// each control code printed as its symbol, as the screen shows it, so none
// can break a page or overprint a line.
void PRINTASYMBOL(int c);
void PRINTTEXT(const char *s);
void PRINTTAB(int col);
void PRINTCRLF(int count);
void PRINTFF();
void PRINTDASHES();
