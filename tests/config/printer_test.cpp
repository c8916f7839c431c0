// Printing: margin and tab rules, NUL, the F10 abort, the first failure,
// the printer check, the heading, the completion texts, and the backends.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "config_fixture.h"
#include "frame/config.h"
#include "frame/crit_error.h"
#include "frame/globals.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/printer.h"
#include "radio/timing.h"
#include "reports/report_frame.h"
#include "transfer/dirlist.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/printer.h"
#include "ui/screen.h"

// A printer that records what reaches it and can fail at a given character.
static std::string Printed;
// At -1 the fake accepts all characters. From 0 upwards it is compared with the length of Printed,
// so the index counts characters accepted since Printed was last cleared.
static int Fail_At = -1;        // index of the character that fails
static int Fail_Cause = 0;
static int Status_Cause = 0;
static int Jobs_Ended = 0;
static const printer_backend Fake = {
    "fake", [] { return Status_Cause; },
    [](UINT8 c) {
      // A refused character is not recorded, so the length stays at Fail_At and later characters
      // fail as well. With Fail_At = 1, the first character is stored and the second returns
      // Fail_Cause.
      if (Fail_At >= 0 && static_cast<int>(Printed.size()) >= Fail_At) return Fail_Cause;
      Printed.push_back(static_cast<char>(c));
      return 0;
    },
    [] {
      Jobs_Ended++;
      return 0;
    }};

// Puts the recording printer under the real printing routines and resets the globals they share.
// PRN_ERR, prn_col and prn_row outlive a test, so a stale error or column would change what the
// next one prints.
class Printing : public ConfigFixture {
 protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    Printed.clear();
    Fail_At = -1;
    Fail_Cause = 0;
    Status_Cause = 0;
    Jobs_Ended = 0;
    PRINTER_USE_BACKEND(&Fake);
    PRN_ERR = 0;
    // Column 1 marks a fresh line, where the next string gets its two-blank margin.
    prn_col = 1;
    prn_row = 0;
    PRESS_BLANKS(400);
  }
  void TearDown() override {
    // Back to the printer named by ZPK415_PRINTER, so that nothing outside this fixture prints
    // into the fake.
    PRINTER_USE_BACKEND(nullptr);
    ConfigFixture::TearDown();
  }
};

// The column is one more than the characters on the line, margin included: "ABC" on a fresh line
// takes 2 + 3 places and leaves 6. A tab then pads 6 to 10 with four blanks. A tab that opens a
// line counts from column 1, so its 9 blanks follow the margin and X lands in column 12. A NUL is
// sent as a blank but does not advance the column, hence 5 after "  A B".
TEST_F(Printing, MarginAndTabRules) {
  struct row {
    const char *what;
    void (*print)();
    // Null for the dashes row, whose expected text is built in the loop.
    const char *out;
    int col;
  };
  const row rows[] = {
      {"text on a fresh line", [] { PRINTSTR("ABC"); }, "  ABC", 6},
      {"tab after text", [] { PRINTSTR("ABC"); PRINTTAB(10); }, "  ABC    ", 10},
      {"first tab of a line", [] { PRINTTAB(10); PRINTSTR("X"); }, "           X", 13},
      {"tab to the left of the column", [] { PRINTSTR("ABCDEFGH"); PRINTTAB(5); }, "  ABCDEFGH", 11},
      {"tab to the column itself", [] { PRINTSTR("ABC"); PRINTTAB(6); }, "  ABC", 6},
      {"no characters still a margin", [] { PRINTCHARS('x', 0); }, "  ", 3},
      {"repeated characters", [] { PRINTCHARS('=', 4); }, "  ====", 7},
      {"NUL prints as a blank", [] { PRINTSTR("A"); PRINTACHAR(0); PRINTSTR("B"); }, "  A B", 5},
      {"line ends", [] { PRINTSTR("A"); PRINTCRLF(2); PRINTSTR("B"); }, "  A\r\n\r\n  B", 4},
      {"form feed", [] { PRINTSTR("A"); PRINTFF(); PRINTSTR("B"); }, "  A\f  B", 4},
      {"dashes", [] { PRINTDASHES(); }, nullptr, 1},
  };
  for (const row &r : rows) {
    Printed.clear();
    prn_col = 1;
    prn_row = 0;
    r.print();
    std::string want = r.out ? r.out : "\r\n  " + std::string(77, '-') + "\r\n";
    EXPECT_EQ(Printed, want) << r.what;
    EXPECT_EQ(prn_col, r.col) << r.what;
  }
  // Line ends add to the row count, here 5 + 3, and a form feed starts it again at 0.
  prn_row = 5;
  PRINTCRLF(3);
  EXPECT_EQ(prn_row, 8);
  PRINTFF();
  EXPECT_EQ(prn_row, 0);
}

TEST_F(Printing, F10AbortsWithOneFormFeedAndOtherKeysAreSwallowed) {
  HEADLESS_OPEN();
  // Three keys for 60 characters: at one key per 20 polls all three are read during the loop,
  // which leaves just the 400 blanks queued after them.
  HEADLESS_KEYS("a Down Esc");
  PRESS_BLANKS(400);
  // The console offers a scripted key only after the program has polled a
  // while (20 polls); each character polls once.
  for (int k = 0; k < 60; k++) PRINTACHAR('x');
  EXPECT_EQ(PRN_ERR, 0);
  // PRINTACHAR adds no margin, even in column 1; that belongs to the string routines.
  EXPECT_EQ(Printed, std::string(60, 'x'));
  EXPECT_EQ(HEADLESS_PENDING(), 400) << "keys pressed while printing are read and dropped";

  HEADLESS_OPEN();
  HEADLESS_KEYS("F10");
  Printed.clear();
  for (int k = 0; k < 60; k++) PRINTSTR("report line");
  EXPECT_EQ(PRN_ERR, 2);
  ASSERT_FALSE(Printed.empty());
  // F10 arrives after about 20 polls, so the run stops within the second string. Unstopped, the
  // loop would send 2 + 60 * 11 = 662 characters.
  EXPECT_LT(Printed.size(), 30u);
  EXPECT_EQ(Printed.back(), '\f');
  EXPECT_EQ(Printed.find('\f'), Printed.size() - 1) << "one form feed, then nothing";
  size_t sent = Printed.size();
  // The abort stays in PRN_ERR, so later text and even a form feed are held back.
  PRINTSTR("more");
  PRINTFF();
  EXPECT_EQ(Printed.size(), sent);
  PRINTCOMPLETE(BAR_HELP_EXIT);
  EXPECT_EQ(STATUS_TEXT(), "Print Aborted.|");
}

TEST_F(Printing, FirstFailureStopsTheRun) {
  struct row {
    int cause, prn_err, complete_status;
  };
  const row rows[] = {
      {PRINTER_PAPER_OUT, 0x20, 42},
      {EIO, 0x08, 44},
      {ETIMEDOUT, 0x01, 44},
  };
  for (const row &r : rows) {
    Printed.clear();
    Fail_At = 1;
    Fail_Cause = r.cause;
    // Also clears the PRN_ERR left by the previous row; otherwise 'A' would not be sent.
    ASSERT_EQ(PRINTERREADY(), 1);
    PRINTACHAR('A');
    PRINTACHAR('B');
    PRINTSTR("CDEF");
    EXPECT_EQ(Printed, "A") << "only the first character is sent";
    EXPECT_EQ(PRN_ERR, r.prn_err);
    PRINTCOMPLETE(BAR_HELP_EXIT);
    char want[2][40];
    GET_STATUS(r.complete_status, want[0], want[1]);
    // Only the first line is compared, because the second can carry the printer's name and the
    // reason.
    EXPECT_STREQ(STATUSLINE[0], want[0]);
  }
}

TEST_F(Printing, PaperOutShowsTheBoxBeforeTheRunEnds) {
  INSTALL_CRITICAL_ERR_HANDLER();
  TEST_CONSOLE_OPEN();
  WATCH_WHEN([] { return SCREEN_AT(16, 16, 50).find("Printer Out Of Paper !!") != std::string::npos; });
  // This F10 answers the box. It does not count as a print abort, which would leave PRN_ERR at 2
  // instead of 0x20.
  HEADLESS_KEYS("F10");
  Fail_At = 1;
  Fail_Cause = PRINTER_PAPER_OUT;
  PRINTERREADY();
  PRINTSTR("AB");
  const bool box_seen = LAST_WAIT().taken;
  EXPECT_TRUE(box_seen);
  EXPECT_EQ(ERROR_CODE, 28);
  EXPECT_EQ(PRN_ERR, 0x20);
}

TEST_F(Printing, PrinterNotReadySendsNothing) {
  // Only the status check fails. The fake would still accept characters, so an empty Printed shows
  // that PRN_ERR alone holds the output back.
  Status_Cause = EIO;
  MESSAGELINE[0][0] = '\0';
  int beeps = HEADLESS_BEEPS();
  EXPECT_EQ(PRINTERREADY(), 0);
  EXPECT_EQ(PRN_ERR, 8);
  EXPECT_EQ(STATUS_TEXT(), "Printer Not Ready.|");
  EXPECT_EQ(HEADLESS_BEEPS() - beeps, 1);
  PRINTSTR("nothing of this");
  PRINTFF();
  EXPECT_TRUE(Printed.empty());
  PRINTCOMPLETE(BAR_HELP_EXIT);
  EXPECT_EQ(STATUS_TEXT(), std::string("Print Aborted.|") + PRINTER_TARGET() + ": input/output error");
}

// A printer that cannot be used is named beside "Print Aborted." with the
// system's reason for the device or file, or the command's exit status; a
// long name gives way at its start.
TEST_F(Printing, UnusablePrinterSaysWhy) {
  PRINTER_USE_BACKEND(nullptr);
  struct row {
    const char *printer, *second_line;
  };
  // A leading '|' makes the rest a shell command, named in the message by its first word. The
  // first path would give 47 characters with its reason; shortened at the start it gives 38. In
  // the last row $$ is the shell's own process number, so the shell kills itself.
  const row rows[] = {
      {"/nonexistent/out.prn", ".../out.prn: no such file or directory"},
      {"/dev/lp9", "/dev/lp9: no such file or directory"},
      {"|no-such-spooler -d office", "no-such-spooler: command not found"},
      {"|cat >/dev/null; exit 3", "cat: exit status 3"},
      {"|kill -9 $$", "kill: ended by signal 9"},
  };
  for (const row &r : rows) {
    setenv("ZPK415_PRINTER", r.printer, 1);
    PRN_ERR = 0;
    if (PRINTERREADY()) {
      PRINTSTR("x");
      PRINTFF();
    }
    // Ends the job too, and only then is a command's exit status or signal known.
    PRINTCOMPLETE(BAR_HELP_EXIT);
    EXPECT_EQ(STATUS_TEXT(), std::string("Print Aborted.|") + r.second_line) << r.printer;
  }
  unsetenv("ZPK415_PRINTER");
}

TEST_F(Printing, ReadyRunShowsItsTextsAndGivesBackTheMessageLines) {
  // PRINTERREADY replaces the message lines with the F10 prompt, and PRINTCOMPLETE must bring
  // these two back.
  std::snprintf(MESSAGELINE[0], sizeof MESSAGELINE[0], "Caller's message");
  std::snprintf(MESSAGELINE[1], sizeof MESSAGELINE[1], "second line");
  ASSERT_EQ(PRINTERREADY(), 1);
  EXPECT_EQ(STATUS_TEXT(), "Printing. Please Wait.|");
  EXPECT_EQ(HEADLESS_ATTR(3, 41) & 0x80, 0x80) << "emphasised (blinking)";
  EXPECT_EQ(MESSAGE_TEXT(), "Press F10 To Abort.|");
  PRINTSTR("x");
  PRINTCOMPLETE(BAR_HELP_EXIT);
  EXPECT_EQ(STATUS_TEXT(), "Print Complete.|");
  EXPECT_EQ(HEADLESS_ATTR(3, 41) & 0x80, 0) << "not emphasised";
  EXPECT_EQ(MESSAGE_TEXT(), "Caller's message|second line");
  EXPECT_EQ(Jobs_Ended, 1);
}

TEST_F(Printing, HeadingLayout) {
  struct row {
    clock_time when;
    const char *stamp;
  };
  // Day, hour, minute and second are padded with a blank to two places, so 14:05:33 prints as "14:
  // 5:33".
  const row rows[] = {
      {{1996, 12, 21, 14, 5, 33, 0}, " Dec 21  14: 5:33 1996"},
      {{2027, 1, 5, 9, 7, 3, 0}, " Jan  5   9: 7: 3 2027"},
  };
  std::snprintf(MODEL, sizeof MODEL, "ZPK415 UHF");
  std::snprintf(MODEL_NO, sizeof MODEL_NO, "H41QKF9PW6AN");
  std::snprintf(SERIAL_NO, sizeof SERIAL_NO, "123ABC4567");
  std::snprintf(VERSION_NO, sizeof VERSION_NO, " R01.00.01");
  for (const row &r : rows) {
    CLOCK_USE_VIRTUAL(r.when);
    Printed.clear();
    PRINTHEADING("MAIN:PRINT:FEATURES:RADIO OPTIONS", nullptr, 1);
    std::string want = "\r\n  HALVOREN CORVANE" + std::string(41, ' ') + r.stamp + "\r\n" + "  ZPK415 UHF" +
                       std::string(3, ' ') + "Model: H41QKF9PW6AN\r\n" + std::string(17, ' ') +
                       "S/N: 123ABC4567" + std::string(28, ' ') + "CVN SW:  R01.00.01\r\n" +
                       "  MAIN:PRINT:FEATURES:RADIO OPTIONS" + std::string(20, ' ') + "\r\n  " +
                       std::string(77, '-') + "\r\n";
    EXPECT_EQ(Printed, want);
  }
  Printed.clear();
  PRINTHEADING("MAIN:HELP", "SCREEN PRINT UTILITY", 0);
  // The short heading leaves out the stamp, model number and serial number. The title ends in
  // column 79, like the dashes: 2 + 9 for the path, 48 blanks, 20 for the title.
  EXPECT_NE(Printed.find("\r\n  ZPK415 UHF\r\n  MAIN:HELP" + std::string(48, ' ') + "SCREEN PRINT UTILITY\r\n"),
            std::string::npos);
}

// Text from outside the program never acts on the printer: a device, which
// would obey a control code, gets "?" for it; a file gets its symbol.
TEST_F(Printing, OutsideTextPrintsControlCodesAsSymbols) {
  // The substitutes count as printed characters: 2 of margin and 7 of text leave column 10.
  PRINTTEXT("A\r\n\f\tB\xC4");
  EXPECT_EQ(Printed, "  A????B\xC4");
  EXPECT_EQ(prn_col, 10);
  PRINTER_USE_BACKEND(nullptr);
  setenv("ZPK415_PRINTER", "printout.txt", 1);
  prn_col = 1;
  PRINTTEXT("A\r\n\f\tB");
  PRINTCRLF(1);
  EXPECT_EQ(PRINTER_END_JOB(), 0);
  unsetenv("ZPK415_PRINTER");
  auto bytes = READ_FILE("printout.txt");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "  A\u266A\u25D9\u2640\u25CBB\r\n");
}

TEST_F(Printing, ScreenPrintCopiesTheWorkArea) {
  WINDOW(9);
  GOTOXY(1, 1);
  WRITEFAST("first row of the work area");
  GOTOXY(77, 15);  // the last cell would scroll the window
  WRITEFAST("Z");
  std::snprintf(MENU_PATH, sizeof MENU_PATH, "MAIN:SETUP:HELP");
  PRINT_SCREEN(0, 1, 1, 1, 1, BAR_HELP);
  size_t body = Printed.find("SCREEN PRINT UTILITY");
  ASSERT_NE(body, std::string::npos);
  EXPECT_NE(Printed.find("  MAIN:SETUP:HELP"), std::string::npos);
  // The search for the dashes starts at the title, and the copied rows begin after the line end
  // that follows them.
  body = Printed.find('\n', Printed.find("---", body)) + 1;
  std::string first = Printed.substr(body, Printed.find("\r\n", body) - body);
  // A row is copied at its full width of 78 cells, trailing blanks included: 26 of text and 52
  // blank.
  EXPECT_EQ(first, "  first row of the work area" + std::string(52, ' '));
  std::string rest = Printed.substr(body);
  int lines = 0;
  for (size_t at = rest.find("\r\n"); at != std::string::npos; at = rest.find("\r\n", at + 2)) lines++;
  EXPECT_EQ(lines, 15);
  // Z stands in cell 77, so one blank cell follows it, and a form feed closes the page.
  EXPECT_EQ(rest.substr(rest.size() - 5), "Z \r\n\f");
}

TEST_F(Printing, FileAndCommandPrinters) {
  PRINTER_USE_BACKEND(nullptr);
  setenv("ZPK415_PRINTER", "printout.txt", 1);
  EXPECT_EQ(PRINTERSTATUS(0), 0);
  for (const char *s : {"AB", "\f", "C\xC4\r\n"}) {
    // The cast matters for 0xC4, which would be negative where char is signed.
    for (const char *p = s; *p; p++) EXPECT_EQ(PRINTCHARACTER(static_cast<UINT8>(*p)), 0);
  }
  EXPECT_EQ(PRINTER_END_JOB(), 0);
  auto bytes = READ_FILE("printout.txt");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "AB\fC\xE2\x94\x80\r\n") << "a line character as UTF-8";

  // Codeplug text holding control codes: the PC's symbols, never a control
  // sequence; the tab and the line and page ends stay what they are.
  std::remove("printout.txt");
  // The first four codes are the ANSI sequence that clears a screen; with ESC turned into an arrow
  // it is only text. The codes are listed as ints because the NUL among them would end a C string.
  for (int c : {0x1B, 0x5B, 0x32, 0x4A, 0x07, 0x7F, 0x09, 0x00, 0x0D, 0x0A, 0x0C}) PRINTCHARACTER(c);
  EXPECT_EQ(PRINTER_END_JOB(), 0);
  bytes = READ_FILE("printout.txt");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            "\xE2\x86\x90[2J\xE2\x80\xA2\xE2\x8C\x82\t\xE2\x80\x87\r\n\f");

  setenv("ZPK415_PRINTER", "|cat > piped.txt", 1);
  EXPECT_EQ(PRINTERSTATUS(0), 0);
  for (const char *p = "X\fY"; *p; p++) EXPECT_EQ(PRINTCHARACTER(*p), 0);
  // The job must end before the file is read, since the command may still be writing until then.
  EXPECT_EQ(PRINTER_END_JOB(), 0);
  bytes = READ_FILE("piped.txt");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "X\fY");

  // A command that cannot run, or that fails, is not a printed page.
  setenv("ZPK415_PRINTER", "|no-such-spooler-command", 1);
  EXPECT_EQ(PRINTERSTATUS(0), PRN_IO_ERROR);
  setenv("ZPK415_PRINTER", "|exit 3", 1);
  // The result is not checked: the shell may or may not have exited by now, and only the end of
  // the job reports the failure reliably.
  PRINTCHARACTER('x');
  EXPECT_EQ(PRINTER_END_JOB(), PRN_IO_ERROR);
  setenv("ZPK415_PRINTER", "/dev/no-such-printer", 1);
  EXPECT_EQ(PRINTERSTATUS(0), PRN_IO_ERROR);
  EXPECT_EQ(PRINTERSTATUS(1), PRN_IO_ERROR);
  unsetenv("ZPK415_PRINTER");
}
