// Message and status lines, pop-up warnings with their button sets, and the
// error box.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/headless.h"
#include "support/toolkit.h"
#include "ui/menu.h"
#include "ui/message_texts.h"
#include "ui/messages.h"
#include "ui/screen.h"

using MessagesTest = UiTest;

// Numbers 65 and 68 are expected to yield their own number in words. The message form starts with
// a space and the status form does not.
TEST_F(MessagesTest, TextsByNumber) {
  struct {
    bool status;
    int n;
    const char *line1, *line2;
  } cases[] = {
      {false, 1, "Select Function Key F1 - F10.", ""},
      {false, 9, "Refer To Service Manual For Complete", " Alignment Procedure."},
      {false, 55, "Enter Phone Number (16 Digit Max).", " Use \"P\" For Pause.  Ex:  9P5551234"},
      {false, 65, " Message 65", ""},
      {true, 7, "Key Not Defined.  See Menu Below.", ""},
      {true, 54, "ERROR : This file is not a valid", "archive."},
      {true, 68, "Status 68", ""},
  };
  for (auto c : cases) {
    // Both buffers start as "x", so an empty second line passes only if the call really writes an
    // empty string there.
    char l1[40] = "x", l2[40] = "x";
    (c.status ? GET_STATUS : GET_MESSAGE)(c.n, l1, l2);
    EXPECT_STREQ(l1, c.line1) << c.n;
    EXPECT_STREQ(l2, c.line2) << c.n;
  }
  char only[40] = "";
  GET_STATUS(ST_VALIDATING, only, nullptr);
  EXPECT_STREQ(only, "Validating Codeplug Data.");
  GET_STATUS(ST_VALIDATING, nullptr, nullptr);  // copies nothing
  char l[4][64];
  // The empty second string keeps its place in the box: the text goes on in the third one instead
  // of moving up.
  ASSIGN_POPWARNING_STRINGS(POP_TOT_EXPIRED, l[0], l[1], l[2], l[3]);
  EXPECT_STREQ(l[0], "Time Out Timer Expired.");
  EXPECT_STREQ(l[1], "");
  EXPECT_STREQ(l[2], "Radio Dekeyed,");
  ASSIGN_POPWARNING_STRINGS(POP_ZONE_CHANNEL_REFERENCED, l[0], l[1], l[2], l[3]);
  EXPECT_STREQ(l[3], "Change the listed field and try again.");
  for (int n : {9, 10, 18})
    for (const char *line : POP_TEXTS[n].line) EXPECT_STREQ(line, "") << n;
}

TEST_F(MessagesTest, MessageLinesShowLoadEmptyOrKeep) {
  WRITEMESSAGE(MSG_READING_RADIO);
  EXPECT_EQ(SCREEN_AT(2, 42, 38), "Reading Radio                         ");
  EXPECT_EQ(SCREEN_AT(3, 42, 15), "Please wait ...");
  // SCREEN_AT counts rows and columns from 1, while HEADLESS_ATTR, HEADLESS_CHAR and VIDEO_RAM
  // count from 0. So (1, 41) is the "R" read above at row 2, column 42.
  EXPECT_EQ(HEADLESS_ATTR(1, 41), 0x1F);
  EXPECT_EQ(X1, 1);  // back in the work area
  // MSG_AS_SET draws whatever the caller left in MESSAGELINE. "own words" has 9 characters and
  // "Reading Radio" had 13, so the four blanks checked below show that the rest of the longer text
  // was erased.
  std::strcpy(MESSAGELINE[0], "own words");
  WRITEMESSAGE(MSG_AS_SET);
  EXPECT_EQ(SCREEN_AT(2, 42, 13), "own words    ");
  // Clearing has to empty the stored lines as well as the cells, or a later MSG_AS_SET would bring
  // the old text back.
  WRITEMESSAGE(MSG_CLEAR);
  EXPECT_EQ(SCREEN_AT(3, 42, 38), std::string(38, ' '));
  EXPECT_STREQ(MESSAGELINE[1], "");
}

TEST_F(MessagesTest, SameStatusIsNotRedrawnUntilEntermenu) {
  WRITESTATUS(0, 0, ST_INVALID_KEY);
  EXPECT_EQ(SCREEN_AT(4, 42, 33), "Key Not Defined.  See Menu Below.");
  // A mark put straight into video memory, over the "K" of the status text. It survives the next
  // call only if that call draws nothing.
  VIDEO_RAM[3][41].ch = '#';
  WRITESTATUS(0, 0, ST_INVALID_KEY);
  EXPECT_EQ(HEADLESS_CHAR(3, 41), '#');
  char path[MENU_PATH_SIZE];
  // Entering a menu makes the remembered status count as stale, so the same number is drawn again
  // and the "K" replaces the mark.
  ENTERMENU(path, "MAIN", BAR_MAIN);
  VIDEO_RAM[3][41].ch = '#';
  WRITESTATUS(0, 0, ST_INVALID_KEY);
  EXPECT_EQ(HEADLESS_CHAR(3, 41), 'K');
  WRITESTATUS(0, 0, ST_CLEAR);
  VIDEO_RAM[3][41].ch = '#';
  WRITESTATUS(0, 0, ST_CLEAR);  // clearing always clears
  EXPECT_EQ(HEADLESS_CHAR(3, 41), ' ');
}

TEST_F(MessagesTest, BlinkingTimedAndCallersOwnStatus) {
  WRITESTATUS(1, 0, ST_RADIO_OK);
  EXPECT_EQ(SCREEN_AT(4, 42, 24), "Radio Communications OK.");
  // 0x9F is the 0x1F of the message lines with the blink bit 0x80 added, which the first argument
  // asks for.
  EXPECT_EQ(HEADLESS_ATTR(3, 41), 0x9F);
  EXPECT_EQ(ATTR, 0x07);  // the caller's attribute is kept

  UINT32 start = CLOCK_MS();
  // With the second argument set, the call holds the text for at least 2000 ms and then blanks the
  // line itself. The text must therefore be looked up in LAST_WAIT, although STATUSLINE still
  // keeps it afterwards.
  WRITESTATUS(0, 1, ST_ARCHIVE_READ);
  EXPECT_GE(CLOCK_MS() - start, 2000u);
  EXPECT_EQ(LAST_WAIT().At(4, 42, 31), "Archive File Read Successfully.");  // shown while it waited
  EXPECT_EQ(SCREEN_AT(4, 42, 38), std::string(38, ' '));
  EXPECT_STREQ(STATUSLINE[0], "Archive File Read Successfully.");

  std::strcpy(STATUSLINE[0], "Block 12 of 199");
  std::strcpy(STATUSLINE[1], "second");
  WRITESTATUS(0, 0, ST_AS_SET);
  WRITESTATUS(0, 0, ST_AS_SET);
  EXPECT_EQ(SCREEN_AT(4, 42, 15), "Block 12 of 199");
  EXPECT_EQ(SCREEN_AT(5, 42, 6), "second");
}

TEST_F(MessagesTest, PopwarnBoxRefusesOtherKeysAndRestoresTheScreen) {
  WINDOW(10);
  NORMALVIDEO();
  CLRSCR();
  OUTLINE();
  WRITEMESSAGE(MSG_SELECT_FKEY);
  WRITESTATUS(0, 0, ST_CLEAR);
  // Taken after the message and status lines are written, because the comparison after the pop-up
  // covers them too: the box borrows both lines and has to put them back.
  const screen_shot before = SCREEN_NOW();
  HEADLESS_KEYS("F1 q F10");
  const UINT8 caller_attr = ATTR;
  POPWARN(POP_CHANGES_LOST, BUTTONS_CONTINUE_QUIT, BAR_MAIN);
  EXPECT_EQ(KEYIN, F10);
  EXPECT_EQ(HEADLESS_BEEPS(), 2);  // F1 refused, "q" not a key
  EXPECT_EQ(SCREEN_CHANGES(before), "") << HEADLESS_DUMP();
  EXPECT_STREQ(MESSAGELINE[0], "Select Function Key F1 - F10.");

  // Inside, as last seen while it waited for the answer.
  EXPECT_EQ(LAST_WAIT().cells[10][19].ch, 0xDA);  // rows 11 to 19
  EXPECT_EQ(LAST_WAIT().cells[18][19].ch, 0xC0);
  EXPECT_EQ(LAST_WAIT().At(13, 32, 19), "!!!   WARNING   !!!");
  EXPECT_EQ(LAST_WAIT().At(14, 23, 36), "Codeplug Modifications Have NOT Been");
  EXPECT_EQ(LAST_WAIT().At(15, 23, 36), "PROGRAMMED or SAVED and Will Be Lost");
  // Keys and labels take the last two rows of the box, so the labels share row 19 with the bottom
  // frame corner.
  EXPECT_EQ(LAST_WAIT().At(18, 22, 38), "      F2                    F10       ");
  EXPECT_EQ(LAST_WAIT().At(19, 22, 38), "   CONTINUE                 QUIT      ");
  EXPECT_EQ(LAST_WAIT().cells[17][21].attr, 0x70);
  EXPECT_EQ(LAST_WAIT().cells[12][25].attr, 0x4F);  // HIGH_COLOR on red
  EXPECT_EQ(LAST_WAIT().cells[10][19].attr, caller_attr);  // the frame in the caller's attribute
  EXPECT_EQ(LAST_WAIT().cells[14][19].attr, caller_attr);
  // The last wait is the one that F10 ended, so the status line still shows the complaint about
  // the keys refused before it.
  EXPECT_EQ(LAST_WAIT().At(4, 42, 33), "Key Not Defined.  See Menu Below.");
  EXPECT_EQ(LAST_WAIT().At(2, 42, 19), "Press F10 To Abort.");
}

// A null line takes its row out of the box. The top stays at row 11, while the bottom frame and
// the buttons move up: two lines end at row 17, three at row 18.
TEST_F(MessagesTest, ShorterBoxesAndTheKeysOfEachButtonSet) {
  HEADLESS_KEYS("F2");
  POPWARNING("one", "two", nullptr, nullptr, BUTTONS_CONTINUE_ABORT, BAR_MAIN);
  EXPECT_EQ(LAST_WAIT().cells[16][19].ch, 0xC0);  // rows 11 to 17
  EXPECT_EQ(LAST_WAIT().At(16, 22, 8), "      F2");
  EXPECT_EQ(LAST_WAIT().At(17, 22, 11), "   CONTINUE");
  EXPECT_EQ(LAST_WAIT().At(2, 42, 21), "Press F2 To Continue.");
  HEADLESS_KEYS("F2");
  POPWARNING("one", "two", "three", nullptr, BUTTONS_RETRY_ABORT, BAR_MAIN);
  EXPECT_EQ(LAST_WAIT().cells[17][19].ch, 0xC0);  // rows 11 to 18
  EXPECT_EQ(LAST_WAIT().At(2, 42, 20), "Press F2 To Retry Or");

  // The last key of each script is the one the button set accepts, and a key before it must be
  // refused with one beep. Set 3, for example, refuses F2 and takes F10.
  struct {
    int set;
    const char *keys;
    KeyValue answer;
    int beeps;
  } cases[] = {
      {-1, "F3 F2", F2, 1}, {0, "F2", F2, 0},      {0, "F10", F10, 0},         {1, "F10", F10, 0},
      {2, "F2", F2, 0},     {3, "F2 F10", F10, 1}, {4, "Shift+F10", OpSel, 0}, {4, "F2", F2, 0},
      {5, "Enter F2", F2, 1}, {6, "F10", F10, 0},
  };
  for (auto c : cases) {
    RESET_UI();
    HEADLESS_KEYS(c.keys);
    POPWARN(POP_NOT_SUPPORTED, c.set, BAR_MAIN);
    EXPECT_EQ(KEYIN, c.answer) << "set " << c.set << " keys " << c.keys;
    EXPECT_EQ(HEADLESS_BEEPS(), c.beeps) << "set " << c.set << " keys " << c.keys;
  }
}

TEST_F(MessagesTest, ErrorBoxTexts) {
  // The code appears in lowercase hex, right-aligned in four places: 0x005C becomes "  5c" and
  // 0x5800 fills all four.
  struct {
    int code;
    const char *lines[4];
  } cases[] = {
      {0x0105,
       {"Error Number  105 Has Occurred:", "Serial Bus Error", "Make sure radio is turned on.",
        "Check RIB, power, cables, & connections."}},
      {0x005C, {"Error Number   5c Has Occurred:", "Missing Emergency Tx Signaling System", "", ""}},
      {0x0063, {"Error Number   63 Has Occurred:", "Operation Was Aborted", "", ""}},
      {0x5800, {"Error Number 5800 Has Occurred:", "Operation Was Aborted", "", ""}},
      {0x001E, {"Error Number   1e Has Occurred:", "Serial Number Does Not Match Radio", "", ""}},
      {0x0147, {"Error Number  147 Has Occurred:", "Radio Code Plug Error", "", ""}},
  };
  for (auto c : cases) {
    RESET_UI();
    HEADLESS_KEYS("F2 F10");
    POPERROR(c.code, BAR_MAIN);
    EXPECT_EQ(HEADLESS_BEEPS(), 1) << "only F10 answers";
    for (int k = 0; k < 4; ++k) {
      // Lines are centred on column 41: "Serial Bus Error" has 16 characters and starts at 41 - 8
      // = 33. An empty line is checked as one blank cell, since a length of 0 would compare
      // nothing.
      int len = static_cast<int>(std::strlen(c.lines[k]));
      std::string expected = len ? c.lines[k] : " ";
      EXPECT_EQ(LAST_WAIT().At(13 + k, 41 - len / 2, len ? len : 1), expected) << std::hex << c.code << " line " << k;
    }
  }
  RESET_UI();
  // No keys are queued here, so a box waiting for an answer would run the key script dry and be
  // noticed below.
  POPERROR(0, BAR_MAIN);  // nothing to show, no key read
  EXPECT_FALSE(HEADLESS_EXHAUSTED());
}

TEST_F(MessagesTest, ModelFileAndMemoryBoxes) {
  HEADLESS_KEYS("F2");
  // The answer comes back as the return value: 1 for F2, 0 for F10.
  EXPECT_EQ(POPMDF(), 1);
  EXPECT_EQ(LAST_WAIT().At(13, 31, 21), "Model Definition File");
  HEADLESS_KEYS("F10");
  EXPECT_EQ(POPMDF(), 0);
  HEADLESS_KEYS("F2");
  MEMORY_ERROR(BAR_MAIN);
  EXPECT_EQ(LAST_WAIT().At(13, 27, 28), "There Is Insufficient Memory");
  EXPECT_EQ(LAST_WAIT().At(14, 31, 21), "To Use This Function.");
  EXPECT_EQ(LAST_WAIT().At(19, 22, 38), "               CONTINUE               ");
}

TEST_F(MessagesTest, ALineWiderThanTheBoxLeavesTheScreenAroundItAlone) {
  // The pattern fills the screen beforehand, so that a stray write outside the box shows up as a
  // changed cell.
  FILL_PATTERN();
  const screen_shot before = SCREEN_NOW();
  HEADLESS_KEYS("F10");
  // The first line has 44 characters for an inside of 40. Centred, it would start at 41 - 22 = 19,
  // left of the frame in column 20. It has to start at column 21 and lose its last four characters
  // instead.
  POPWARNING("!!! WARNING !!!','EXCESSIVE POWER INCREASE !", "two", nullptr, nullptr, BUTTONS_ABORT, BAR_MAIN);
  EXPECT_EQ(LAST_WAIT().At(13, 21, 40), "!!! WARNING !!!','EXCESSIVE POWER INCREA");  // from the box's left edge
  EXPECT_EQ(LAST_WAIT().cells[12][18].ch, before.cells[12][18].ch);  // the cell left of the box, while it is open
  // Below the message and status lines, which the box rewrites, all comes back.
  for (int r = 6; r < SCREEN_ROWS; ++r)
    for (int c = 0; c < SCREEN_COLS; ++c) EXPECT_EQ(VIDEO_RAM[r][c].ch, before.cells[r][c].ch) << r << "," << c;
}
