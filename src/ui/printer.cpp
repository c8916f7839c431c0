// Character-level printing over the printer port, and the screen print.
#include "ui/printer.h"

#include "platform/console.h"
#include "platform/printer.h"
#include "ui/menu.h"
#include "ui/screen.h"

SINT16 PRN_ERR = 0;
SINT16 prn_col = 1;
SINT16 prn_row = 0;

inline constexpr int F10_SCAN = 0x44;
inline constexpr int FORM_FEED = 0x0C;

static void Print_Char(int c, int (*send)(int)) {
  // The keyboard is looked at once per character: F10 ends the run with a
  // form feed, any other key is swallowed.
  if (PRN_ERR == 0 && KEYPRESSED()) {
    char key = 0;
    READKEY(&key);
    if (key == 0) {
      char scan = 0;
      READKEY(&scan);
      if (static_cast<UINT8>(scan) == F10_SCAN) {
        PRN_ERR = 2;
        PRINTCHARACTER(FORM_FEED);
      }
    }
  }
  if (PRN_ERR == 0) PRN_ERR = static_cast<SINT16>(send(c & 0xFF));
}

void PRINTACHAR(int c) { Print_Char(c == 0 ? ' ' : c, PRINTCHARACTER); }
void PRINTASYMBOL(int c) { Print_Char(c == 0 ? ' ' : c, PRINTSYMBOL); }

// Every line's text starts in print column 3.
static void Margin() {
  while (prn_col < 3) {
    PRINTACHAR(' ');
    prn_col++;
  }
}

void PRINTCHARS(int c, int n) {
  Margin();
  for (int k = 0; k < n; k++) PRINTACHAR(c);
  prn_col = static_cast<SINT16>(prn_col + (n > 0 ? n : 0));
}

static void Print_String(const char *s, void (*put)(int)) {
  Margin();
  int n = 0;
  for (; s != nullptr && s[n] != '\0'; n++) put(static_cast<UINT8>(s[n]));
  prn_col = static_cast<SINT16>(prn_col + n);
}

void PRINTSTR(const char *s) { Print_String(s, PRINTACHAR); }
void PRINTTEXT(const char *s) { Print_String(s, PRINTASYMBOL); }

void PRINTTAB(int col) {
  // Counted before the margin, so a first tab lands two columns further.
  int count = col - prn_col;
  if (count > 0) PRINTCHARS(' ', count);
}

void PRINTCRLF(int count) {
  for (int k = 0; k < count; k++) {
    PRINTACHAR(0x0D);
    PRINTACHAR(0x0A);
  }
  prn_col = 1;
  prn_row = static_cast<SINT16>(prn_row + count);
}

void PRINTFF() {
  prn_col = 1;
  prn_row = 0;
  PRINTACHAR(FORM_FEED);
}

void PRINTDASHES() {
  PRINTCRLF(1);
  PRINTCHARS('-', 77);
  PRINTCRLF(1);
}
