// The frame every printed report shares: the printer check that starts a
// run, the page heading and footing, and the completion status.
#pragma once
#include "ui/help.h"

// Checks the printer and starts a run: 1 ready ("Printing. Please Wait.",
// "Press F10 To Abort.", an empty key bar), 0 not ready ("Printer Not
// Ready." and PRN_ERR 8).  Saves the message lines for PRINTCOMPLETE.
int PRINTERREADY();
void PRINTHEADING(const char *title, const char *subtitle, int identity);
void PRINTFOOTING();
// Ends the run: "Print Complete.", "Print Aborted." or "Printer Out of
// Paper. Print Aborted." (PRINTOUTCOME), the saved message lines, and bar `menu`.  Answers
// the status text it showed.
int PRINTCOMPLETE(int menu);
// Shows status text `status` of a finished run; when the printer could not
// be used, its reason takes the second line ("ZPK415.PRN: permission
// denied" beneath "Print Aborted.").
void PRINTOUTCOME(int status);

// PRN_ERR of a report that could not have the memory its lines need: the
// run ends as aborted, whatever the printer did before.
inline constexpr int PRN_NO_WORK_AREA = 4;

// Prints the work area (rows 7 to 21) as one part of a page: the page
// heading first when `heading` is set (with the radio identity when
// `identity` is set), the footing and form feed after it when `footing` is
// set.  `page` and `pages` are carried for the caller only.  Redraws bar `bar`.
void PRINT_SCREEN(int identity, int heading, int footing, int page, int pages, int bar);

// The help viewer's PRINT: every screen of the page, three to a printed
// page, then the completion status.
void PRINT_HELP_PAGE(const help_print_source &page, int bar);
