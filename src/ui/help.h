// The help viewer.
#pragma once
#include "platform/types.h"

void HELPREAD(int page, int bar);

// "Page  x of  n" on the path line (row 4 from column 2); also used by the
// list screens that page.
void PAGE_X_OF_N(int x, int n);

// The help file's name and the page numbers with a meaning of their own.
inline constexpr const char *HELP_FILE_NAME = "ZPK415.HLP";
inline constexpr int HELP_KEYBOARD_PAGE = 1300;
inline constexpr int HELP_OTHER_PAGE = 1901;

// The radio's panel number shown on the "other" help page; nothing reads it
// from a radio yet, so it shows as 000.
extern SINT16 PANEL_NUM;
