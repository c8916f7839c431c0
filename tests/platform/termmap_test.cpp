// The terminal backend's key and colour translations.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/termmap.h"

// Checks the pure translations between curses and the PC: keys and characters to BIOS key pairs,
// and screen attributes to colours, a colour pair number and display modes. The flag beside a key
// code tells a curses key from a character, as the two number ranges overlap. A result of -1 means
// that the input has no BIOS pair and is to be dropped.
TEST(TerminalKeys, CursesKeysAndCharactersBecomeBiosPairs) {
  struct row {
    int code;
    bool is_key;
    int pair;
  };
  const row rows[] = {
      {KEY_F(1), true, 0x3B00},   {KEY_F(10), true, 0x4400},  {KEY_F(13), true, 0x5400},
      {KEY_F(22), true, 0x5D00},  {KEY_BTAB, true, 0x0F00},   {KEY_UP, true, 0x4800},
      {KEY_DOWN, true, 0x5000},   {KEY_LEFT, true, 0x4B00},   {KEY_RIGHT, true, 0x4D00},
      {KEY_HOME, true, 0x4700},   {KEY_END, true, 0x4F00},    {KEY_PPAGE, true, 0x4900},
      {KEY_NPAGE, true, 0x5100},  {KEY_IC, true, 0x5200},     {KEY_DC, true, 0x5300},
      {KEY_ENTER, true, 0x1C0D},  {KEY_BACKSPACE, true, 0x0E08},
      {KEY_F(11), true, -1},      {KEY_MOUSE, true, -1},
      {'\r', false, 0x1C0D},      {'\n', false, 0x1C0D},      {'\t', false, 0x0F09},
      {0x08, false, 0x0E08},      {0x7F, false, 0x0E08},      {0x1B, false, 0x011B},
      {0x03, false, 0x2E03},      {' ', false, 0x3920},       {'a', false, 'a'},
      {'Z', false, 'Z'},          {0x00E9, false, 0x82},      {0x00C7, false, 0x80},
      {0x4E2D, false, -1},
  };
  for (const row &r : rows)
    EXPECT_EQ(TERMINAL_KEY_TO_BIOS(r.code, r.is_key), r.pair) << "code " << r.code << " key " << r.is_key;
}

TEST(TerminalKeys, AltDigitsAreTheFunctionKeys) {
  const char digits[] = "1234567890";
  // Digit '1' gives 0x3B00 and '0', the tenth, gives 0x4400, so the order of the string matters.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(TERMINAL_ALT_KEY_TO_BIOS(digits[i]), (0x3B + i) << 8) << digits[i];
  EXPECT_EQ(TERMINAL_ALT_KEY_TO_BIOS('a'), -1);
  // A curses key code is not a character and must not be taken for a digit.
  EXPECT_EQ(TERMINAL_ALT_KEY_TO_BIOS(KEY_F(1)), -1);
}

TEST(TerminalColours, AttributesToColoursPairsAndModes) {
  struct row {
    UINT8 attr;
    int colours;
    terminal_style want;
  };
  // The pair number is 1 + background * colours + foreground, in PC colour numbers, not curses
  // ones. With 16 colours 0x1E gives 1 + 16 + 14 = 31; with 8 the foreground drops to 6, bold
  // carries the intensity, and the pair is 1 + 8 + 6 = 15. Bit 7 becomes blink and leaves the pair
  // alone. With no colours the pair stays 0 and modes alone tell attributes apart.
  const row rows[] = {
      {0x1E, 16, {COLOR_YELLOW + 8, COLOR_BLUE, 1 + 1 * 16 + 14, false, false, false}},
      {0x1F, 16, {COLOR_WHITE + 8, COLOR_BLUE, 1 + 1 * 16 + 15, false, false, false}},
      {0x9F, 16, {COLOR_WHITE + 8, COLOR_BLUE, 1 + 1 * 16 + 15, false, true, false}},
      {0x70, 16, {COLOR_BLACK, COLOR_WHITE, 1 + 7 * 16, false, false, false}},
      {0x4C, 16, {COLOR_RED + 8, COLOR_RED, 1 + 4 * 16 + 12, false, false, false}},
      {0x63, 16, {COLOR_CYAN, COLOR_YELLOW, 1 + 6 * 16 + 3, false, false, false}},
      {0x1E, 8, {COLOR_YELLOW, COLOR_BLUE, 1 + 1 * 8 + 6, true, false, false}},
      {0x25, 8, {COLOR_MAGENTA, COLOR_GREEN, 1 + 2 * 8 + 5, false, false, false}},
      {0x07, 0, {0, 0, 0, false, false, false}},
      {0x0F, 0, {0, 0, 0, true, false, false}},
      {0x70, 0, {0, 0, 0, false, false, true}},
      {0x8F, 0, {0, 0, 0, true, true, false}},
      // a monochrome display: only black on grey is reverse, whatever the background
      {0x1E, 0, {0, 0, 0, true, false, false}},
      {0x17, 0, {0, 0, 0, false, false, false}},
      {0x78, 0, {0, 0, 0, true, false, true}},
      {0x01, 0, {0, 0, 0, false, false, false, true, false}},
      {0x09, 0, {0, 0, 0, true, false, false, true, false}},
      {0x00, 0, {0, 0, 0, false, false, false, false, true}},
  };
  for (const row &r : rows) {
    terminal_style s = TERMINAL_STYLE(r.attr, r.colours);
    // Widening the flags to int lets one comparison cover all eight fields and print them
    // together.
    EXPECT_EQ((std::vector<int>{s.fg, s.bg, s.pair, s.bold, s.blink, s.reverse, s.underline, s.invisible}),
              (std::vector<int>{r.want.fg, r.want.bg, r.want.pair, r.want.bold, r.want.blink, r.want.reverse,
                                r.want.underline, r.want.invisible}))
        << "attr " << int(r.attr) << " colours " << r.colours;
  }
}

TEST(TerminalColours, EveryAttributeHasItsOwnPairWithinTheTable) {
  for (int colours : {16, 8}) {
    // Eight backgrounds times 16 or 8 foregrounds give 128 or 64 pairs.
    int limit = colours == 16 ? 128 : 64;
    for (int attr = 0; attr < 256; ++attr) {
      terminal_style s = TERMINAL_STYLE(static_cast<UINT8>(attr), colours);
      // Pair 0 is the terminal's default in curses, so numbering starts at 1.
      EXPECT_GE(s.pair, 1);
      EXPECT_LE(s.pair, limit);
      if (colours == 16) {
        // Masking out the blink bit makes 0x1F and 0x9F share pair 32, and the highest value is
        // 128.
        EXPECT_EQ(s.pair, 1 + (attr & 0x7F));
      }
    }
  }
}
