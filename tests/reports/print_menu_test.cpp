// The PRINT menu and its sub-menus on the headless console with a recording
// printer: every entry prints, the completion status stays in sight, and a
// failure or F10 in one section ends the whole report.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <deque>
#include <new>
#include <string>

#include "codeplug/identity.h"
#include "frame/menus.h"
#include "platform/headless.h"
#include "platform/printer.h"
#include "report_fixture.h"
#include "reports/report_frame.h"
#include "support/console.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/printer.h"
#include "ui/screen.h"

namespace {

// A printer that records what reaches it.  Printing reads the keyboard at
// every character and drops what it reads, so while it prints it is fed
// blanks, and the keys for after a report are typed once its job has ended.
std::string Printed;
int Status_Cause = 0;
int Fail_At = -1, Fail_Cause = 0;
size_t F10_At = std::string::npos;  // F10 is typed once this many characters are printed
std::deque<std::string> After_Jobs;
int Jobs = 0;

const printer_backend Recorder = {
    "recorder", [] { return Status_Cause; },
    [](UINT8 c) {
      if (Fail_At >= 0 && static_cast<int>(Printed.size()) >= Fail_At) return Fail_Cause;
      Printed.push_back(static_cast<char>(c));
      if (Printed.size() == F10_At)
        HEADLESS_KEYS("F10");
      else if (HEADLESS_PENDING() == 0)
        HEADLESS_KEYS("Space");
      return 0;
    },
    [] {
      ++Jobs;
      if (!After_Jobs.empty()) {
        HEADLESS_KEYS(After_Jobs.front().c_str());
        After_Jobs.pop_front();
      }
      return 0;
    }};

int Headings() {
  int n = 0;
  for (size_t at = Printed.find("HALVOREN CORVANE"); at != std::string::npos; at = Printed.find("HALVOREN CORVANE", at + 1))
    ++n;
  return n;
}

class PrintMenus : public Reports {
 protected:
  void SetUp() override {
    Reports::SetUp();
    TEST_CONSOLE_OPEN();
    Printed.clear();
    Status_Cause = Fail_Cause = 0;
    Fail_At = -1;
    F10_At = std::string::npos;
    After_Jobs.clear();
    Jobs = 0;
    PRINTER_USE_BACKEND(&Recorder);
    Load(VHF_MODEL);
  }
  void TearDown() override {
    PRINTER_USE_BACKEND(nullptr);
    Reports::TearDown();
  }
  // `first` is typed at once; each later chunk when a print job has ended.
  void Run(const char *first, std::initializer_list<const char *> after = {}) {
    for (const char *chunk : after) After_Jobs.push_back(chunk);
    HEADLESS_KEYS(first);
    PRINT(BAR_MAIN);
    EXPECT_FALSE(HEADLESS_EXHAUSTED()) << "the menus wanted more keys than " << first;
  }
};

TEST_F(PrintMenus, EveryEntryPrintsAndTheOutcomeStaysOnTheStatusLine) {
  struct {
    const char *keys;    // from the PRINT menu to the report
    const char *menu;    // the menu it returns to
    const char *title;   // printed on its first page
  } cases[] = {
      {"F3 F2", "RADIO WIDE FEATURE PRINT MENU", "MAIN:PRINT:FEATURES:RADIO OPTIONS"},
      {"F3 F4", "RADIO WIDE FEATURE PRINT MENU", "MAIN:PRINT:FEATURES:PHONE LISTS"},
      {"F3 F5", "RADIO WIDE FEATURE PRINT MENU", "MAIN:PRINT:FEATURES:SCAN LISTS"},
      {"F6 F2", "CONVENTIONAL PRINT MENU", "MAIN:PRINT:FEATURES:CONV:WIDE OPTIONS"},
      {"F6 F3", "CONVENTIONAL PRINT MENU", "MAIN:PRINT:FEATURES:CONV:PERS"},
      {"F4 F3", "TRUNKING PRINT MENU", "MAIN:PRINT:FEATURES:TRUNKING:SYS"},
      {"F4 F4", "TRUNKING PRINT MENU", "MAIN:PRINT:FEATURES:TRUNKING:PERS"},
      {"F4 F5", "TRUNKING PRINT MENU", "MAIN:PRINT:FEATURES:TRUNKING:CALL LIST"},
      {"F8", "PRINT MENU", "MAIN:PRINT:ZONE/CHANNELS"},
  };
  for (const auto &c : cases) {
    TearDown();
    SetUp();
    const bool sub_menu = c.keys[2] != '\0';
    Run(c.keys, {sub_menu ? "F10 F10" : "F10"});
    const screen_shot &after = KEY_WAIT(sub_menu ? -2 : -1);  // as the menu takes its F10
    EXPECT_EQ(after.Status(), "Print Complete.|") << c.keys << "\n" << after.Text();
    EXPECT_TRUE(after.Shows(c.menu)) << c.keys;
    EXPECT_NE(Printed.find(c.title), std::string::npos) << c.keys;
    EXPECT_EQ(Jobs, 1) << c.keys;
  }
}

TEST_F(PrintMenus, SubMenusShowTheirLinesAndRefuseOtherKeys) {
  Run("F3 F3 F10 F4 F2 F10 F6 F5 F10 F10");
  EXPECT_TRUE(KEY_WAIT(1).Shows("F4  - Phone Options and Lists"));
  EXPECT_TRUE(KEY_WAIT(1).Shows("F10 -EXIT/Return to Print Menu"));
  EXPECT_EQ(KEY_WAIT(2).Status(), "Key Not Defined.  See Menu Below.|");
  EXPECT_TRUE(KEY_WAIT(4).Shows("F3  - Trunking Systems: System ID, Control Channel, etc."));
  EXPECT_EQ(KEY_WAIT(5).Status(), "Key Not Defined.  See Menu Below.|");
  EXPECT_TRUE(KEY_WAIT(7).Shows("F2  - Conventional Radio Wide Configuration"));
  EXPECT_EQ(KEY_WAIT(8).Status(), "Key Not Defined.  See Menu Below.|");
  EXPECT_TRUE(KEY_WAIT(9).Shows("PRINT MENU"));
  EXPECT_TRUE(KEY_WAIT(9).Shows("RADIO") && KEY_WAIT(9).Shows("ZONE/CHN")) << "the PRINT menu's bar\n"
                                                                          << KEY_WAIT(9).Text();
  EXPECT_TRUE(KEY_WAIT(1).Shows("OPTIONS")) << KEY_WAIT(1).Text();
  EXPECT_TRUE(Printed.empty());
}

TEST_F(PrintMenus, AnEmptyDatabaseIsNotPrinted) {
  RDB_STATUS = RDB_empty;
  Run("F3 F2 F8 F2 F10");
  EXPECT_TRUE(KEY_WAIT(1).Shows("A CodePlug Must Be READ"));
  EXPECT_TRUE(KEY_WAIT(1).Shows("Before Printing."));
  EXPECT_TRUE(Printed.empty());
}

// The printer as the status lines name it: a command by its first word.
std::string Printer_Name() {
  const std::string target = PRINTER_TARGET();
  return target[0] == '|' ? target.substr(1, target.find(' ') - 1) : target;
}

TEST_F(PrintMenus, APrinterNotReadyPrintsNothing) {
  Status_Cause = EIO;
  Run("F3 F4 F10 F10");
  EXPECT_EQ(KEY_WAIT(2).Status(), "Print Aborted.|" + Printer_Name() + ": input/output error");
  EXPECT_TRUE(Printed.empty());
  EXPECT_GE(HEADLESS_BEEPS(), 1);
}

// F10 or a failure in a report's first section ends it: the later section's
// printer check does not start it again.
TEST_F(PrintMenus, AnAbortOrFailureEndsEveryLaterSection) {
  struct {
    int f10_at, fail_at, fail_cause;
    const char *status, *reason;  // the reason after the printer's name, beneath the status
  } cases[] = {
      {200, -1, 0, "Print Aborted.", nullptr},
      {-1, 200, ETIMEDOUT, "Print Aborted.", ": connection timed out"},
      {-1, 200, PRINTER_PAPER_OUT, "Printer Out of Paper. Print Aborted.", ": out of paper"},
  };
  for (const auto &c : cases) {
    TearDown();
    SetUp();
    F10_At = c.f10_at < 0 ? std::string::npos : static_cast<size_t>(c.f10_at);
    Fail_At = c.fail_at;
    Fail_Cause = c.fail_cause;
    Run("F3 F4", {"F10 F10"});
    EXPECT_EQ(KEY_WAIT(-2).Status(), std::string(c.status) + "|" + (c.reason ? Printer_Name() + c.reason : ""))
        << c.f10_at << " " << c.fail_at;
    EXPECT_EQ(Headings(), 1) << "the phone lists are not printed";
    EXPECT_EQ(Printed.find("PHONE LISTS\r\n"), std::string::npos);
    if (c.f10_at >= 0) {
      EXPECT_EQ(Printed.back(), '\f') << "F10 ends the page";
    }
  }
}

TEST_F(PrintMenus, TwoChecksGiveBackTheMessageLinesOfTheStart) {
  std::snprintf(MESSAGELINE[0], sizeof MESSAGELINE[0], "Before the report");
  MESSAGELINE[1][0] = '\0';
  ASSERT_EQ(PRINTERREADY(), 1);
  ASSERT_EQ(PRINTERREADY(), 1);
  PRINTCOMPLETE(BAR_HELP_EXIT);
  EXPECT_EQ(MESSAGE_TEXT(), "Before the report|");
}

// A report whose lines cannot have their memory says so and ends as aborted,
// whatever the previous report left in PRN_ERR.
TEST_F(PrintMenus, NoMemoryForTheLinesAbortsTheReport) {
  static const report_def hungry = {":HUNGRY", [](report_doc &d) {
                                      ADD_SECTION(d, "MAIN:HUNGRY", [](report_text &, int) { throw std::bad_alloc(); });
                                    }};
  PRN_ERR = 0;
  HEADLESS_KEYS("F2");
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  RUN_REPORT(hungry, BAR_RADIO_WIDE);
  EXPECT_TRUE(LAST_WAIT().Shows("You Do Not Have Enough Memory")) << LAST_WAIT().Text();
  EXPECT_EQ(STATUS_TEXT(), "Print Aborted.|");
  EXPECT_EQ(Printed.find("MAIN:HUNGRY"), std::string::npos);
}

}  // namespace
