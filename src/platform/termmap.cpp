// Curses keys to BIOS pairs, attributes to terminal colours.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/cp437.h"
#include "platform/termmap.h"

struct curses_key_row {
  int key;       // curses KEY_ code
  UINT16 pair;   // BIOS scan << 8 | character
};

static const curses_key_row CURSES_KEYS[] = {
    {KEY_F(1), 0x3B00},  {KEY_F(2), 0x3C00},  {KEY_F(3), 0x3D00},  {KEY_F(4), 0x3E00},
    {KEY_F(5), 0x3F00},  {KEY_F(6), 0x4000},  {KEY_F(7), 0x4100},  {KEY_F(8), 0x4200},
    {KEY_F(9), 0x4300},  {KEY_F(10), 0x4400},
    // Shift+F1..Shift+F10 arrive as F13..F22 on xterm-like terminals
    {KEY_F(13), 0x5400}, {KEY_F(14), 0x5500}, {KEY_F(15), 0x5600}, {KEY_F(16), 0x5700},
    {KEY_F(17), 0x5800}, {KEY_F(18), 0x5900}, {KEY_F(19), 0x5A00}, {KEY_F(20), 0x5B00},
    {KEY_F(21), 0x5C00}, {KEY_F(22), 0x5D00},
    {KEY_BTAB, 0x0F00},  {KEY_UP, 0x4800},    {KEY_DOWN, 0x5000},  {KEY_LEFT, 0x4B00},
    {KEY_RIGHT, 0x4D00}, {KEY_HOME, 0x4700},  {KEY_END, 0x4F00},   {KEY_PPAGE, 0x4900},
    {KEY_NPAGE, 0x5100}, {KEY_IC, 0x5200},    {KEY_DC, 0x5300},    {KEY_ENTER, 0x1C0D},
    {KEY_BACKSPACE, 0x0E08},
    // the keypad's corners, as the PC keypad placed them
    {KEY_A1, 0x4700},    {KEY_A3, 0x4900},    {KEY_C1, 0x4F00},    {KEY_C3, 0x5100},
};

// Characters with a key of their own on the PC keyboard.
struct char_key_row {
  int code;
  UINT16 pair;
};
static const char_key_row CHAR_KEYS[] = {
    {'\r', 0x1C0D}, {'\n', 0x1C0D}, {'\t', 0x0F09}, {0x08, 0x0E08},
    {0x7F, 0x0E08}, {0x1B, 0x011B}, {0x03, 0x2E03}, {' ', 0x3920},
};

int TERMINAL_KEY_TO_BIOS(int code, bool is_key_code) {
  if (is_key_code) {
    for (const auto &row : CURSES_KEYS)
      if (row.key == code) return row.pair;
    return -1;
  }
  for (const auto &row : CHAR_KEYS)
    if (row.code == code) return row.pair;
  if (code >= 0 && code < 0x80) return code;  // plain ASCII and the other control keys
  // A typed non-ASCII character: its code page 437 code, if it has one.
  for (int c = 0x80; c < 256; ++c)
    if (CP437_UNICODE[c] == static_cast<char32_t>(code)) return c;
  return -1;
}

int TERMINAL_ALT_KEY_TO_BIOS(int code) {
  if (code >= '1' && code <= '9') return (0x3B + (code - '1')) << 8;
  if (code == '0') return 0x4400;
  return -1;
}

int TERMINAL_DECODE_KEY(const terminal_input &first, const terminal_input *next, UINT16 out[2]) {
  if (!TERMINAL_STARTS_ALT(first)) {
    const int pair = TERMINAL_KEY_TO_BIOS(first.code, first.is_key_code);
    if (pair < 0) return 0;
    out[0] = static_cast<UINT16>(pair);
    return 1;
  }
  if (next != nullptr && !next->is_key_code && TERMINAL_ALT_KEY_TO_BIOS(next->code) >= 0) {
    out[0] = static_cast<UINT16>(TERMINAL_ALT_KEY_TO_BIOS(next->code));
    return 1;
  }
  out[0] = 0x011B;
  if (next == nullptr) return 1;
  const int pair = TERMINAL_KEY_TO_BIOS(next->code, next->is_key_code);
  if (pair < 0) return 1;
  out[1] = static_cast<UINT16>(pair);
  return 2;
}

// PC colour order (black blue green cyan red magenta brown grey) in curses numbers.
static const int PC_TO_CURSES[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

terminal_style TERMINAL_STYLE(UINT8 attr, int colours) {
  int fg = attr & 0x07, bg = (attr >> 4) & 0x07;
  bool bright = (attr & 0x08) != 0;
  terminal_style s{};
  s.blink = (attr & 0x80) != 0;
  if (colours <= 0) {
    // As a monochrome display shows it: black on light grey is reverse,
    // black on black is not shown, a blue foreground is underlined, and
    // everything else is normal; the intensity bit is intense.
    s.bold = bright;
    if (fg == 0 && bg == 7)
      s.reverse = true;
    else if (fg == 0 && bg == 0)
      s.invisible = !bright;
    else if (fg == 1)
      s.underline = true;
    return s;
  }
  s.bg = PC_TO_CURSES[bg];
  if (colours >= 16) {
    s.fg = PC_TO_CURSES[fg] + (bright ? 8 : 0);
    s.pair = 1 + bg * 16 + fg + (bright ? 8 : 0);
  } else {
    s.fg = PC_TO_CURSES[fg];
    s.pair = 1 + bg * 8 + fg;
    s.bold = bright;
  }
  return s;
}

struct glyph_row {
  UINT8 cp437;
  int acs;  // the VT100 alternate-set letter, as curses' ACS_ names use it
  char ascii;
};
// Single and double lines are the same line on a terminal without Unicode.
static const glyph_row GLYPHS[] = {
    {0xB3, 'x', '|'}, {0xBA, 'x', '|'}, {0xC4, 'q', '-'}, {0xCD, 'q', '='},   // lines
    {0xDA, 'l', '+'}, {0xC9, 'l', '+'}, {0xD5, 'l', '+'}, {0xD6, 'l', '+'},   // top left
    {0xBF, 'k', '+'}, {0xBB, 'k', '+'}, {0xB8, 'k', '+'}, {0xB7, 'k', '+'},   // top right
    {0xC0, 'm', '+'}, {0xC8, 'm', '+'}, {0xD4, 'm', '+'}, {0xD3, 'm', '+'},   // bottom left
    {0xD9, 'j', '+'}, {0xBC, 'j', '+'}, {0xBE, 'j', '+'}, {0xBD, 'j', '+'},   // bottom right
    {0xC3, 't', '+'}, {0xCC, 't', '+'}, {0xC6, 't', '+'}, {0xC7, 't', '+'},   // tee pointing right
    {0xB4, 'u', '+'}, {0xB9, 'u', '+'}, {0xB5, 'u', '+'}, {0xB6, 'u', '+'},   // tee pointing left
    {0xC2, 'w', '+'}, {0xCB, 'w', '+'}, {0xD1, 'w', '+'}, {0xD2, 'w', '+'},   // tee pointing down
    {0xC1, 'v', '+'}, {0xCA, 'v', '+'}, {0xCF, 'v', '+'}, {0xD0, 'v', '+'},   // tee pointing up
    {0xC5, 'n', '+'}, {0xCE, 'n', '+'}, {0xD8, 'n', '+'}, {0xD7, 'n', '+'},   // cross
    {0xDB, '0', '#'}, {0xDC, '0', '#'}, {0xDF, '0', '#'}, {0xDD, '0', '#'}, {0xDE, '0', '#'},  // blocks
    {0xB0, 'h', ':'}, {0xB1, 'a', '#'}, {0xB2, 'a', '#'},                      // shades
    {0xFE, '~', '*'}, {0xF9, '~', '.'}, {0xFA, '~', '.'}, {0x07, '~', '*'},    // bullets
    {0x1E, '-', '^'}, {0x1F, '.', 'v'}, {0x10, '+', '>'}, {0x11, ',', '<'},    // arrows
    {0x18, '-', '^'}, {0x19, '.', 'v'}, {0x1A, '+', '>'}, {0x1B, ',', '<'},
    {0xF8, 'f', 'o'}, {0xF1, 'g', '#'}, {0xF3, 'y', '<'}, {0xF2, 'z', '>'},    // degree, plus-minus, <=, >=
    {0xE3, '{', 'p'}, {0x9C, '}', 'L'},                                        // pi, pound
};

terminal_glyph TERMINAL_GLYPH(UINT8 c) {
  for (const glyph_row &row : GLYPHS)
    if (row.cp437 == c) return terminal_glyph{row.acs, row.ascii};
  const char32_t u = CP437_UNICODE[c];
  return terminal_glyph{0, u >= 0x20 && u < 0x7F ? static_cast<char>(u) : (u == 0x20 || c == 0 || c == 0xFF ? ' ' : '?')};
}
