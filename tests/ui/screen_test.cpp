// Windows, attributes, writing with wrap and scroll, pop-up save and
// restore, the outline and the model line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codeplug/identity.h"
#include "platform/headless.h"
#include "support/toolkit.h"
#include "ui/keybars.h"
#include "ui/screen.h"

using ScreenTest = UiTest;

// In a window of 5 by 3, 17 characters need four rows: "ABCDE" fills the first and is scrolled out
// when "PQ" needs a new one.
TEST_F(ScreenTest, WriteWrapsAtTheWindowEdgeAndScrollsOnlyTheWindow) {
  FILL_PATTERN();
  const screen_shot before = SCREEN_NOW();
  DEF_WINDOW(10, 5, 14, 7);  // 5 columns, 3 rows
  COLOR(15, 1);
  // DEF_WINDOW leaves the cursor alone, so it is CLRSCR that brings it to the window's first cell
  // before the text is written.
  CLRSCR();
  WRITEFAST("ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(SCREEN_AT(5, 10, 5), "FGHIJ");
  EXPECT_EQ(SCREEN_AT(6, 10, 5), "KLMNO");
  EXPECT_EQ(SCREEN_AT(7, 10, 5), "PQ   ");
  EXPECT_EQ(HEADLESS_ATTR(6, 13), 0x1F);  // the new bottom row is blank in ATTR
  EXPECT_EQ(HEADLESS_CURSOR_ROW(), 6);
  // The window's left column is 9 counted from 0, and "PQ" moves the cursor two cells on.
  EXPECT_EQ(HEADLESS_CURSOR_COL(), 11);
  for (int r = 0; r < SCREEN_ROWS; ++r)
    for (int c = 0; c < SCREEN_COLS; ++c) {
      // These are the window's own cells counted from 0; all others must still hold the pattern.
      if (r >= 4 && r <= 6 && c >= 9 && c <= 13) continue;
      ASSERT_EQ(VIDEO_RAM[r][c].ch, before.cells[r][c].ch) << "row " << r << " col " << c;
    }
}

TEST_F(ScreenTest, LineFeedEndsTheWriteAndWritelnMovesToTheNextRow) {
  WINDOW(9);
  // The line feed is not carried out as a new line: the text after it is dropped and the cursor
  // stays behind "AB".
  WRITEFAST("AB\nCD");
  EXPECT_EQ(SCREEN_AT(7, 2, 4), "AB  ");
  WRITEFASTLN("xy");
  EXPECT_EQ(HEADLESS_CURSOR_ROW(), 7);
  EXPECT_EQ(HEADLESS_CURSOR_COL(), 1);
  // A null text writes nothing, and for WRITEFASTLN it does not even move to the next row.
  WRITEFAST(nullptr);
  WRITEFASTLN(nullptr);
  EXPECT_EQ(HEADLESS_CURSOR_ROW(), 7);

  DEF_WINDOW(1, 1, 10, 2);
  // The cursor has to be placed by hand because DEF_WINDOW does not move it into the new window.
  GOTOXY(1, 1);
  WRITEFASTLN("top");
  WRITEFASTLN("low");  // on the bottom row: the window scrolls
  EXPECT_EQ(SCREEN_AT(1, 1, 3), "low");
  EXPECT_EQ(SCREEN_AT(2, 1, 3), "   ");
  EXPECT_EQ(HEADLESS_CURSOR_ROW(), 1);
  EXPECT_EQ(HEADLESS_CURSOR_COL(), 0);
}

TEST_F(ScreenTest, EveryWindowPutsTheCursorAtItsTopLeftAndDefWindowDoesNot) {
  struct {
    int n, row, col;  // 1-based top-left
  } cases[] = {{1, 4, 42}, {2, 2, 42}, {3, 3, 2}, {4, 4, 2}, {8, 23, 1}, {9, 7, 2}, {10, 1, 1}};
  for (auto c : cases) {
    // The cursor is parked away from all the expected corners, so a WINDOW call that did not move
    // it would fail.
    VIDEO_SET_CURSOR(12, 40);
    WINDOW(c.n);
    EXPECT_EQ(HEADLESS_CURSOR_ROW(), c.row - 1) << "window " << c.n;
    EXPECT_EQ(HEADLESS_CURSOR_COL(), c.col - 1) << "window " << c.n;
    // WHERECURSOR packs the row into the high byte and the column into the low byte, both counted
    // from 0.
    EXPECT_EQ(WHERECURSOR(), ((c.row - 1) << 8) | (c.col - 1));
  }
  VIDEO_SET_CURSOR(12, 40);
  DEF_WINDOW(5, 5, 20, 10);
  EXPECT_EQ(WHERECURSOR(), (12 << 8) | 40);
  GOTOXY(3, 2);
  // GOTOXY takes the column first and counts from 1 inside the window: column 5 + 3 - 1 = 7 and
  // row 5 + 2 - 1 = 6, or 6 and 5 counted from 0.
  EXPECT_EQ(WHERECURSOR(), (5 << 8) | 6);
}

// The background fills the high half of the attribute, and a foreground above 15 sets the blink
// bit. For 20 on 4 that is 4 + 0x40 + 0x80 = 0xC4.
TEST_F(ScreenTest, ColourNumbersMakeAttributes) {
  struct {
    int fg, bg;
    UINT8 attr;
  } cases[] = {{15, 1, 0x1F}, {14, 1, 0x1E}, {31, 1, 0x9F}, {7, 0, 0x07}, {20, 4, 0xC4}};
  for (auto c : cases) {
    COLOR(c.fg, c.bg);
    EXPECT_EQ(ATTR, c.attr) << c.fg << " on " << c.bg;
  }
  INVERSEVIDEO();
  EXPECT_EQ(ATTR, 0x70);
  NORMALVIDEO();
  EXPECT_EQ(ATTR, 0x1E);
  HIGHVIDEO();
  EXPECT_EQ(ATTR, 0x1F);
}

TEST_F(ScreenTest, PopWindowFramesTheBoxAndPopDownRestoresEverything) {
  FILL_PATTERN();
  DEF_WINDOW(3, 4, 30, 9);
  VIDEO_SET_CURSOR(8, 7);
  const screen_shot before = SCREEN_NOW();
  COLOR(15, 4);
  // The left and top arguments count from 0, the right and bottom ones from 1.
  POP_WINDOW(19, 10, 61, 19);
  // Frame over columns 20 to 61, rows 11 to 19 (1-based).
  EXPECT_EQ(HEADLESS_CHAR(10, 19), 0xDA);
  EXPECT_EQ(HEADLESS_CHAR(10, 60), 0xBF);
  EXPECT_EQ(HEADLESS_CHAR(18, 19), 0xC0);
  EXPECT_EQ(HEADLESS_CHAR(18, 60), 0xD9);
  EXPECT_EQ(HEADLESS_CHAR(10, 40), 0xC4);
  EXPECT_EQ(HEADLESS_CHAR(14, 19), 0xB3);
  EXPECT_EQ(HEADLESS_CHAR(14, 60), 0xB3);
  EXPECT_EQ(HEADLESS_ATTR(10, 19), 0x4F);  // the frame keeps the attribute it was cleared with
  // This cell is the first one right of the frame and must be untouched.
  EXPECT_EQ(HEADLESS_CHAR(10, 61), before.cells[10][61].ch);
  // Interior: columns 21 to 60, rows 12 to 18, 40 by 7, in ERROR_COLOR on BACK_COLOR.
  EXPECT_EQ(X1, 20);
  EXPECT_EQ(X2, 59);
  EXPECT_EQ(Y1, 11);
  EXPECT_EQ(Y2, 17);
  EXPECT_EQ(HEADLESS_ATTR(11, 20), 0x1F);
  EXPECT_EQ(HEADLESS_CURSOR_ROW(), 11);
  EXPECT_EQ(HEADLESS_CURSOR_COL(), 20);
  WRITEFAST("inside");
  POP_DOWN();
  EXPECT_EQ(SCREEN_CHANGES(before), "") << HEADLESS_DUMP();
  // The window bounds return as well, counted from 0: columns 3 to 30 are kept as 2 to 29.
  EXPECT_EQ(X1, 2);
  EXPECT_EQ(Y1, 3);
  EXPECT_EQ(X2, 29);
  EXPECT_EQ(Y2, 8);
  EXPECT_EQ(HEADLESS_CURSOR_ROW(), 8);
  EXPECT_EQ(HEADLESS_CURSOR_COL(), 7);
}

TEST_F(ScreenTest, OutlineAndModelLine) {
  std::strcpy(MODEL, "ZPK415 UHF");
  std::strcpy(MODEL_NO, "H41QDC9PW5AN");
  OUTLINE();
  EXPECT_EQ(X1, 0);
  EXPECT_EQ(Y2, 24);  // the whole screen stays current
  struct {
    int row, col;
    UINT8 ch;
  } cells[] = {{1, 1, 0xC9},  {1, 2, 0xCD},  {1, 41, 0xCB},  {1, 80, 0xBB},  {3, 1, 0xBA},  {3, 41, 0xBA},
               {5, 80, 0xBA}, {6, 1, 0xCC},  {6, 41, 0xCA},  {6, 80, 0xB9},  {7, 41, ' '},   {14, 1, 0xBA},
               {21, 80, 0xBA}, {22, 1, 0xD3}, {22, 40, 0xC4}, {22, 80, 0xBD}, {23, 1, ' '}};
  for (auto c : cells) EXPECT_EQ(HEADLESS_CHAR(c.row - 1, c.col - 1), c.ch) << c.row << "," << c.col;
  EXPECT_EQ(HEADLESS_ATTR(0, 0), 0x1C);
  EXPECT_EQ(SCREEN_AT(2, 2, 39), "HALVOREN CORVANE                       ");
  EXPECT_EQ(HEADLESS_ATTR(1, 1), 0x1B);
  WRITEMODEL();
  // The model name is padded to 15 columns so that the number always begins at the same place.
  EXPECT_EQ(SCREEN_AT(3, 2, 39), "ZPK415 UHF     Model: H41QDC9PW5AN     ");
  EXPECT_EQ(HEADLESS_ATTR(2, 1), 0x1B);
  EXPECT_EQ(SCREEN_AT(4, 2, 39), std::string(39, ' '));  // window 3 also clears row 4
  EXPECT_EQ(X1, 1);  // back in the work area
  EXPECT_EQ(Y1, 6);
  EXPECT_EQ(ATTR, 0x1E);
  // Both strings are global and are emptied for the tests that follow.
  MODEL[0] = MODEL_NO[0] = '\0';
}

TEST_F(ScreenTest, ShutdownBlanksTheScreenInTheStartUpAttribute) {
  VIDEO_RAM[3][5] = video_cell{'x', 0x2A};
  VIDEO_SET_CURSOR(3, 5);
  // The attribute is taken from the cell under the cursor, so the cursor must stand on the
  // prepared cell before this call.
  GET_ATTR();
  FILL_PATTERN();
  // The cursor and the cells change in between, so REST_ATTR can only pass by using the attribute
  // saved earlier.
  VIDEO_SET_CURSOR(20, 20);
  REST_ATTR();
  for (int r = 0; r < SCREEN_ROWS; ++r)
    for (int c = 0; c < SCREEN_COLS; ++c) {
      ASSERT_EQ(VIDEO_RAM[r][c].ch, ' ');
      ASSERT_EQ(VIDEO_RAM[r][c].attr, 0x2A);
    }
  EXPECT_EQ(HEADLESS_CURSOR_ROW(), 0);
  EXPECT_EQ(HEADLESS_CURSOR_COL(), 0);
}

// An extended key takes two reads, first 0 and then its scan code, so a caller that gets 0 must
// read once more.
TEST_F(ScreenTest, ReadkeySplitsExtendedKeysAndBufferclearDropsTypeAhead) {
  HEADLESS_KEYS("F3 a");
  char c = 'x';
  READKEY(&c);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(KEYPRESSED(), 1);  // the scan code is still to come
  READKEY(&c);
  EXPECT_EQ(c, 61);
  READKEY(&c);
  EXPECT_EQ(c, 'a');
  HEADLESS_KEYS("a b c");
  for (int i = 0; i < 30; ++i) KEYPRESSED();  // one key is "typed" while the program polls
  BUFFERCLEAR();
  // Only the key that had already arrived during the polling is dropped; the other two of the
  // three are still to be typed.
  EXPECT_EQ(HEADLESS_PENDING(), 2);
  EXPECT_EQ(BUFFERCHECK(), 0);  // nothing typed ahead now
}
