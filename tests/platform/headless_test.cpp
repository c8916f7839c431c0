// The headless console: key scripts, screen read-back, termination keys.
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/headless.h"

// Drives the keyboard, screen, clock and speaker calls a program makes, with a key script in place
// of a user and a cell array in place of a display. A test starts with HEADLESS_OPEN, which drops
// the state of the session before, then queues keys or writes cells, makes the program's calls and
// reads back what they left. Order matters, because polls, reads and sleeps advance the script,
// the present count or the virtual time.
TEST(HeadlessKeys, ScriptNamesBecomeBiosPairs) {
  HEADLESS_OPEN();
  HEADLESS_KEYS("F1 F10 Shift+F1 Shift+F10 Shift+Tab Up Down Left Right Home End PgUp PgDn Ins Del "
                "Enter Tab Backspace Esc Ctrl+C Alt+1 Alt+0 \"a \\\"B\" 7");
  // Named keys give a scan code in the high byte, while quoted text and the bare 7 give plain
  // characters with a zero high byte. Alt+1 and Alt+0 come out as F1 and F10, 0x3B00 and 0x4400.
  const std::vector<UINT16> expected = {0x3B00, 0x4400, 0x5400, 0x5D00, 0x0F00, 0x4800, 0x5000, 0x4B00,
                                        0x4D00, 0x4700, 0x4F00, 0x4900, 0x5100, 0x5200, 0x5300, 0x1C0D,
                                        0x0F09, 0x0E08, 0x011B, 0x2E03, 0x3B00, 0x4400, 'a', ' ',
                                        '"', 'B', '7'};
  ASSERT_EQ(HEADLESS_PENDING(), static_cast<int>(expected.size()));
  for (UINT16 want : expected) EXPECT_EQ(KBD_READ(), want);
  EXPECT_FALSE(HEADLESS_EXHAUSTED());
}

TEST(HeadlessKeys, UnknownNameAborts) {
  HEADLESS_OPEN();
  // The death checks run in a child process, so the abort does not end the test run.
  EXPECT_DEATH(HEADLESS_KEYS("F1 Fred"), "unknown key name 'Fred'");
  EXPECT_DEATH(HEADLESS_KEYS("\"open"), "unterminated text");
}

// Draining type-ahead right before a wait must not swallow the script, but
// a program that keeps polling (or sleeping between polls) sees the key.
static int Polls_Until_Key(bool redraw_each_poll) {
  int polls = 0;
  // The bound turns a key that never arrives into a wrong count instead of a hang.
  while (polls < 1000) {
    // The digit differs from one poll to the next, so the screen is never the same for two polls
    // running.
    if (redraw_each_poll) VIDEO_RAM[0][0].ch = static_cast<UINT8>('0' + polls % 10);
    if (KBD_WAITING()) break;
    ++polls;
  }
  return polls;
}

TEST(HeadlessKeys, KeyReachesAPollOnlyAfterTheProgramWaited) {
  HEADLESS_OPEN();
  HEADLESS_KEYS("F2 F3 F4 F5");
  // A screen change starts the quiet count again. Three drains of 15 polls stay under the 19 empty
  // polls a quiet screen needs, and their total of 45 stays under the 99 of a busy one.
  for (int drain = 0; drain < 3; ++drain) {  // drains with a redraw between them
    VIDEO_RAM[5][5].ch = static_cast<UINT8>('a' + drain);
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(KBD_WAITING()) << "drain " << drain << " poll " << i;
  }
  // A blocking read takes the next key at once, without any polls before it.
  EXPECT_EQ(KBD_READ(), 0x3C00);

  EXPECT_EQ(Polls_Until_Key(false), 19);  // a quiet screen: the key comes soon
  EXPECT_EQ(KBD_READ(), 0x3D00);
  EXPECT_EQ(Polls_Until_Key(true), 99);  // a busy screen: it still comes
  EXPECT_EQ(KBD_READ(), 0x3E00);

  VIDEO_RAM[1][1].ch = 'x';
  EXPECT_FALSE(KBD_WAITING());
  CLOCK_SLEEP_MS(100);
  EXPECT_TRUE(KBD_WAITING());
  EXPECT_EQ(KBD_READ(), 0x3F00);
}

TEST(HeadlessKeys, RunningOutAsksTheProgramToEnd) {
  HEADLESS_OPEN();
  HEADLESS_KEYS("Enter");
  EXPECT_EQ(KBD_READ(), 0x1C0D);
  // Taking the last scripted key is not yet running out; the read after it is.
  EXPECT_FALSE(CONSOLE_TERMINATING());
  EXPECT_EQ(KBD_READ(), KEY_F10_PAIR);
  EXPECT_TRUE(HEADLESS_EXHAUSTED());
  EXPECT_TRUE(CONSOLE_TERMINATING());
  EXPECT_TRUE(KBD_WAITING());
  EXPECT_EQ(KBD_READ(), KEY_F10_PAIR);

  // Virtual time still passes, so a loop waiting for it ends.
  UINT32 before = CLOCK_MS();
  CLOCK_SLEEP_MS(3000);
  EXPECT_EQ(CLOCK_MS(), before + 3000);

  // A new session starts clean.
  HEADLESS_OPEN();
  EXPECT_FALSE(CONSOLE_TERMINATING());
}

TEST(HeadlessKeys, PollingLoopAlsoEndsWhenTheScriptRunsOut) {
  HEADLESS_OPEN();
  int polls = 0;
  while (!KBD_WAITING() && polls < 1000) ++polls;
  // With no script at all, polling alone must reach the exhausted state before the bound.
  EXPECT_LT(polls, 1000);
  EXPECT_TRUE(HEADLESS_EXHAUSTED());
  EXPECT_EQ(KBD_READ(), KEY_F10_PAIR);
}

TEST(HeadlessKeys, ProgramThatNeverEndsIsAborted) {
  HEADLESS_OPEN();
  EXPECT_DEATH(
      {
        VIDEO_RAM[11][30].ch = 'Z';
        for (;;) KBD_READ();
      },
      "kept reading keys");
}

TEST(HeadlessScreen, ReadBackInBothCoordinateForms) {
  HEADLESS_OPEN();
  EXPECT_EQ(HEADLESS_ROW(24), std::string(80, ' '));
  EXPECT_EQ(HEADLESS_ATTR(0, 0), 0x07);
  const char *text = "MAIN MENU";
  for (int i = 0; text[i] != '\0'; ++i) VIDEO_RAM[4][1 + i] = video_cell{static_cast<UINT8>(text[i]), 0x1F};
  VIDEO_RAM[0][0].ch = 0xC9;
  VIDEO_RAM[24][79].ch = 0xBC;

  EXPECT_EQ(HEADLESS_TEXT(4, 1, 9), "MAIN MENU");
  EXPECT_EQ(SCREEN_AT(5, 2, 9), "MAIN MENU");
  EXPECT_EQ(HEADLESS_ATTR(4, 1), 0x1F);
  EXPECT_EQ(HEADLESS_CHAR(0, 0), 0xC9);
  // Column 79 counted from 1 is index 78, a blank, and index 79 holds 0xBC, so two of the five
  // characters asked for exist.
  EXPECT_EQ(SCREEN_AT(25, 79, 5), " \xBC");  // clipped at the screen edge
  EXPECT_EQ(HEADLESS_CHAR(25, 0), 0);        // off the screen

  std::string dump = HEADLESS_DUMP();
  EXPECT_NE(dump.find(" 5| MAIN MENU "), std::string::npos) << dump;
  EXPECT_NE(dump.find(" 1|\xE2\x95\x94"), std::string::npos) << dump;  // 0xC9 as U+2554
  EXPECT_NE(dump.find("cursor row,col (1-based): 1,1 shown"), std::string::npos) << dump;
}

static std::vector<std::string> Seen_At_Present;
static void Record_Row_Two() { Seen_At_Present.push_back(HEADLESS_TEXT(1, 0, 12)); }

TEST(HeadlessScreen, FindTextAndSeeWhatEachPresentShowed) {
  HEADLESS_OPEN();
  Seen_At_Present.clear();
  HEADLESS_ON_PRESENT(Record_Row_Two);
  const char *wait = "Please Wait";
  for (int i = 0; wait[i] != '\0'; ++i) VIDEO_RAM[1][i].ch = static_cast<UINT8>(wait[i]);
  CLOCK_SLEEP_MS(3000);  // the long operation's wait
  for (int i = 0; wait[i] != '\0'; ++i) VIDEO_RAM[1][i].ch = ' ';
  VIDEO_PRESENT();
  // The sleep presents the screen once with the text still on it, and the explicit present adds
  // the blanked row.
  EXPECT_EQ(Seen_At_Present, (std::vector<std::string>{"Please Wait ", "            "}));
  EXPECT_FALSE(HEADLESS_SHOWS("Please Wait"));
  VIDEO_RAM[24][70].ch = 'O';
  VIDEO_RAM[24][71].ch = 'K';
  EXPECT_TRUE(HEADLESS_SHOWS(" OK "));
  EXPECT_FALSE(HEADLESS_SHOWS("OK  X"));
  HEADLESS_OPEN();
  VIDEO_PRESENT();
  EXPECT_EQ(Seen_At_Present.size(), 2u) << "HEADLESS_OPEN removes the hook";
}

TEST(HeadlessScreen, CursorBeepAndPresentsAreRecorded) {
  HEADLESS_OPEN();
  VIDEO_SET_CURSOR(6, 1);
  VIDEO_SHOW_CURSOR(false);
  SPEAKER_BEEP();
  SPEAKER_BEEP();
  HEADLESS_KEYS("Enter");
  int presents = HEADLESS_PRESENTS();
  KBD_READ();
  CLOCK_SLEEP_MS(10);
  VIDEO_PRESENT();
  EXPECT_EQ(HEADLESS_CURSOR_ROW(), 6);
  EXPECT_EQ(HEADLESS_CURSOR_COL(), 1);
  EXPECT_FALSE(HEADLESS_CURSOR_SHOWN());
  EXPECT_EQ(HEADLESS_BEEPS(), 2);
  // The read, the sleep and the explicit present count one each.
  EXPECT_EQ(HEADLESS_PRESENTS(), presents + 3);
  EXPECT_FALSE(VIDEO_MONOCHROME());
  HEADLESS_SET_MONOCHROME(true);
  EXPECT_TRUE(VIDEO_MONOCHROME());
}

TEST(HeadlessScreen, OpenKeepsTheHeadlessConsole) {
  HEADLESS_OPEN();
  EXPECT_EQ(CONSOLE_OPEN(), 1);
  HEADLESS_KEYS("F5");
  EXPECT_EQ(KBD_READ(), 0x3F00);
  // The second call checks that closing twice does no harm.
  CONSOLE_CLOSE();
  CONSOLE_CLOSE();
}
