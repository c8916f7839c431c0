// The help viewer.
#pragma once
#include "platform/types.h"
#include "ui/help_pages.h"

void HELPREAD(int page, int bar);

// "Page  x of  n" on the path line (row 4 from column 2); also used by the
// list screens that page.
void PAGE_X_OF_N(int x, int n);

// The help file's name; the page numbers are named in help_pages.h.
inline constexpr const char *HELP_FILE_NAME = "ZPK415.HLP";
// No help file is larger: its directory counts bytes in six digits.
inline constexpr SINT32 HELP_FILE_LIMIT = 2 << 20;

// The radio's panel number shown on the "other" help page; nothing reads it
// from a radio yet, so it shows as 000.
extern SINT16 PANEL_NUM;

// What the "other" help page shows of the program's release and of the
// radio in memory: the program points these at its own texts (null shows
// nothing).
struct help_globals_record {
  const char *disk_sn, *version_no, *rlse_date;
  const char *model_no, *serial_no, *radio_sw_ver;
  const BOOLEAN *t800_model;
};
extern help_globals_record HELP_GLOBALS;

// Printing a help page: the page frame belongs to the reports, so the
// program installs the printer and the viewer hands it the page.  show(s)
// draws screen s (1 rewinds to the page's start) and is 0 when the page has
// no text left for it; more() says whether text follows the last shown.
struct help_print_source {
  int screens;
  int (*show)(int screen);
  int (*more)();
};
typedef void (*help_page_printer)(const help_print_source &page, int bar);
extern help_page_printer HELP_PRINTER;  // null: the PRINT key only beeps
