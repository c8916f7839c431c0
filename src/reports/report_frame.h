// The frame every printed report shares: the printer check that starts a
// run, the page heading and footing, and the completion status.
#pragma once

// Checks the printer and starts a run: 1 ready ("Printing. Please Wait.",
// "Press F10 To Abort.", an empty key bar), 0 not ready ("Printer Not
// Ready." and PRN_ERR 8).  Saves the message lines for PRINTCOMPLETE.
int PRINTERREADY();
void PRINTHEADING(const char *title, const char *subtitle, int identity);
void PRINTFOOTING();
// Ends the run: "Print Complete.", "Print Aborted." or "Printer Out of
// Paper. Print Aborted.", the saved message lines, and bar `menu`.
void PRINTCOMPLETE(int menu);
