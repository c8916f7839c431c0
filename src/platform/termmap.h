// The terminal backend's two translations, kept free of terminal state so
// they can be checked on their own: curses keys to BIOS pairs, and cell
// attributes to terminal colours.
#pragma once
#include "platform/types.h"

// A key from the terminal (get_wch: a character, or a curses KEY_ code when
// is_key_code) to its BIOS pair; -1 for keys the PC keyboard does not have.
int TERMINAL_KEY_TO_BIOS(int code, bool is_key_code);
// Alt+1..Alt+9, Alt+0 (Esc then the digit): F1..F10, else -1.
int TERMINAL_ALT_KEY_TO_BIOS(int code);

// One input from the terminal as get_wch gives it.
struct terminal_input {
  bool is_key_code;  // a curses KEY_ code rather than a character
  int code;
};
// The BIOS pairs of one input read from the terminal, and after an Esc of
// what followed it at once (`next`, nullptr when nothing did): Esc and a
// digit are Alt+digit, Esc alone is Esc.  Returns how many pairs (0 to 2)
// were put into `out`.
int TERMINAL_DECODE_KEY(const terminal_input &first, const terminal_input *next, UINT16 out[2]);
// An Esc, after which the input that follows at once belongs to the key.
inline bool TERMINAL_STARTS_ALT(const terminal_input &in) { return !in.is_key_code && in.code == 0x1B; }

// How one attribute byte is shown on a terminal with `colours` colours
// (16, 8, or 0 for none/NO_COLOR).  Colours are curses numbers (COLOR_RED
// ...; 8..15 the bright ones); pair is the colour pair to use (1..128, 0 on a
// monochrome display).
struct terminal_style {
  int fg, bg, pair;
  bool bold, blink, reverse;
  bool underline = false, invisible = false;  // a monochrome display's own attributes
};
terminal_style TERMINAL_STYLE(UINT8 attr, int colours);

// How the line, corner, block and shade characters of code page 437 reach a
// terminal whose locale cannot show them as Unicode: through the terminal's
// alternate character set, or as plain ASCII where it has none.
enum terminal_glyphs { GLYPHS_UNICODE, GLYPHS_ACS, GLYPHS_ASCII };
struct terminal_glyph {
  int acs;     // the curses ACS letter ('q' for ACS_HLINE ...), 0 for none
  char ascii;  // the plain stand-in
};
// The glyph of code page 437 code `c` for a terminal without Unicode: the
// ACS letter and the ASCII stand-in; ASCII text and characters without a
// stand-in give acs 0 and their own character or '?'.
terminal_glyph TERMINAL_GLYPH(UINT8 c);
