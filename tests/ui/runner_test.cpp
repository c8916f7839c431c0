// The screen runner's own behaviour: the common keys around a screen's own,
// and boxes that open over boxes over a screen.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "frame/crit_error.h"
#include "platform/files.h"
#include "ui/help_pages.h"
#include "ui/runner.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "support/toolkit.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

struct seen_record {
  int current_at_f5 = -1;
  std::string typed;
  int enciphered = 0;
};
seen_record SEEN_BY_SCREEN;

void Note_Current(screen_state &s) { SEEN_BY_SCREEN.current_at_f5 = s.current; }
void Note_Typed(screen_state &, char *typed) { SEEN_BY_SCREEN.typed = typed; }
void Note_Encipher(screen_state &) { ++SEEN_BY_SCREEN.enciphered; }
void Warn(screen_state &) { POPWARNING("A BOX OVER THE SCREEN", "second line", nullptr, nullptr, BUTTONS_CONTINUE_ABORT, BAR_HELP_EXIT); }

const field_row TEST_FIELDS[] = {
    {"RUNNER TEST", 30, 2, 0, 0, display_only, false, true, MSG_ARROWS_ENABLE, HELP_NONE, {}},
    {"One", 5, 5, 10, 4, normal_dis, true, true, MSG_ENTER_VALUE, HELP_NONE, {"ab"}},
    {"Two", 5, 6, 10, 4, normal_dis, true, true, MSG_ENTER_VALUE, HELP_NONE, {}},
    {"Three", 5, 7, 10, 5, display_only, false, true, MSG_ENTER_VALUE, HELP_NONE, {"shown"}},
};
const screen_key TEST_KEYS[] = {{F5, Note_Current}, {F6, Warn}};
const screen_def TEST_SCREEN = {
    .path = ":TEST",
    .bar = BAR_HELP_EXIT,
    .help_page = HELP_MAIN_MENU,
    .fields = TEST_FIELDS,
    .field_count = static_cast<int>(std::size(TEST_FIELDS)),
    .first_field = 1,
    .unknown_key_status = ST_INVALID_KEY,
    .keys = TEST_KEYS,
    .key_count = static_cast<int>(std::size(TEST_KEYS)),
    .check = Note_Typed,
    .encipher = Note_Encipher,
};

class Runner : public UiTest {
 protected:
  void Run(const char *keys) {
    SEEN_BY_SCREEN = seen_record{};
    HEADLESS_KEYS(keys);
    RUN_SCREEN(TEST_SCREEN, BAR_MAIN);
  }
};

TEST_F(Runner, CommonKeysAroundTheScreensOwn) {
  struct row {
    const char *keys;
    int current_at_f5;
  };
  const row rows[] = {
      {"F5 F10", 1},             // the first field of the definition
      {"Tab F5 F10", 2},         // the next field that can be current
      {"Tab Tab F5 F10", 1},     // past the last: the display-only field is skipped
      {"Enter F5 F10", 2},
      {"Shift+Tab F5 F10", 2},   // back from the first: the last
  };
  for (const row &r : rows) {
    Run(r.keys);
    EXPECT_EQ(SEEN_BY_SCREEN.current_at_f5, r.current_at_f5) << r.keys;
    EXPECT_EQ(SEEN_BY_SCREEN.enciphered, 1) << r.keys;
    EXPECT_EQ(KEYIN, Nothing) << r.keys;
    EXPECT_EQ(TO_MAIN, 0) << r.keys;
  }
}

TEST_F(Runner, BoundValuesAreShownAndTypedValuesChecked) {
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  Run("F5 F10");
  EXPECT_EQ(LAST_WAIT().At(5 + 6, 5 + 1, 14), "One.......ab  ") << LAST_WAIT().Text();
  EXPECT_EQ(LAST_WAIT().At(7 + 6, 5 + 1, 15), "Three.....shown");
  EXPECT_EQ(LAST_WAIT().At(2 + 6, 30 + 1, 11), "RUNNER TEST");
  Run("\"xy\" Enter F10");
  EXPECT_EQ(SEEN_BY_SCREEN.typed, "XY  ");  // the field takes capitals
  Run("Tab F10");  // nothing typed: no check
  EXPECT_EQ(SEEN_BY_SCREEN.typed, "");
}

TEST_F(Runner, UnknownKeysUpDownAndEscape) {
  int beeps = HEADLESS_BEEPS();
  WATCH_WHEN(WAITING_FOR_LAST_KEY);
  Run("F3 F10");
  EXPECT_EQ(HEADLESS_BEEPS(), beeps + 1);
  EXPECT_EQ(LAST_WAIT().Status(), "Key Not Defined.  See Menu Below.|");
  beeps = HEADLESS_BEEPS();
  Run("Up F10");  // no stepping on this screen: the beep alone
  EXPECT_EQ(HEADLESS_BEEPS(), beeps + 1);
  Run("Esc");
  EXPECT_EQ(SEEN_BY_SCREEN.enciphered, 1);  // leaving with ESC keeps the edits too
  EXPECT_EQ(TO_MAIN, 1);
  EXPECT_EQ(KEYIN, Quit);
}

// The screen at the moments that matter, as the program polls the keyboard:
// the screen first, the warning over it, then after each box has gone.
struct stack_record {
  std::string screen, warning, after_error, after_warning;
  int state = 0;
};
stack_record STACK;

std::string Cells() {
  std::string cells;
  for (int r = 0; r < SCREEN_ROWS; ++r)
    for (int c = 0; c < SCREEN_COLS; ++c) {
      cells += static_cast<char>(VIDEO_RAM[r][c].ch);
      cells += static_cast<char>(VIDEO_RAM[r][c].attr);
    }
  return cells;
}

// A disk fault while the warning is up: the critical-error box over it.
void Watch(UINT32) {
  const bool warning_up = HEADLESS_SHOWS("A BOX OVER THE SCREEN");
  switch (STACK.state) {
    case 0:
      STACK.screen = Cells();
      STACK.state = 1;
      break;
    case 1:
      if (!warning_up) break;
      STACK.warning = Cells();
      STACK.state = 2;
      CRITICAL_ERROR_HANDLER(CRIT_INFO(21, 2));
      break;
    case 2:
      STACK.after_error = Cells();
      STACK.state = 3;
      break;
    case 3:
      if (warning_up) break;
      STACK.after_warning = Cells();
      STACK.state = 4;
      break;
    default: break;
  }
}

TEST_F(Runner, BoxOverBoxOverScreenGivesBackEachInTurn) {
  STACK = stack_record{};
  CLOCK_SET_ADVANCE_HOOK(Watch);
  Run("F6 F10 F2 F10");  // the warning; F10 for the error box, F2 for the warning, F10 for the screen
  ASSERT_EQ(STACK.state, 4);
  EXPECT_NE(STACK.warning, STACK.screen);
  EXPECT_TRUE(STACK.after_error == STACK.warning) << "the warning was not given back";
  EXPECT_TRUE(STACK.after_warning == STACK.screen) << "the screen was not given back";
  EXPECT_EQ(POP_LEVEL(), 0);
}

}  // namespace

namespace {

// An editable list of numbers, four to a page: F2 adds, F5 deletes the
// current one (after a confirmation), at most six, never the last.
struct number_list_record {
  int values[8];
  int count;
  int current_at_f9;
};
number_list_record NUMBERS;

int Number_Count() { return NUMBERS.count; }
int Add_Number() {
  NUMBERS.values[NUMBERS.count] = 100 + NUMBERS.count;
  ++NUMBERS.count;
  return 0;
}
void Remove_Number(int record) {
  for (int i = record; i + 1 < NUMBERS.count; ++i) NUMBERS.values[i] = NUMBERS.values[i + 1];
  --NUMBERS.count;
}
void Number_Text(int record, char *out) { std::snprintf(out, FORM_TEXT_SIZE, "%03d", NUMBERS.values[record]); }
void Count_Records(screen_state &s) { s.records = NUMBERS.count; }
void Note_Row(screen_state &s) { NUMBERS.current_at_f9 = s.first + s.current - s.list_field; }

const list_def NUMBER_LIST = {4, 10, 5, 20, 4, 3, MSG_ENTER_VALUE, Number_Text, true,
                              true, Number_Count, 6, ST_NO_MORE_INSERTS, 1, POP_DELETE_REFERENCED_WARNING,
                              Add_Number, Remove_Number};
const field_row NUMBER_FIELDS[] = {
    {"NUMBERS", 30, 2, 0, 0, display_only, false, true, MSG_ARROWS_ENABLE, HELP_NONE, {}},
};
const screen_key NUMBER_KEYS[] = {{F2, LIST_ADD}, {F5, LIST_DELETE}, {F9, Note_Row}};
const screen_def NUMBER_SCREEN = {
    .path = ":NUMBERS",
    .bar = BAR_HELP_EXIT,
    .help_page = HELP_MAIN_MENU,
    .fields = NUMBER_FIELDS,
    .field_count = static_cast<int>(std::size(NUMBER_FIELDS)),
    .first_field = 1,
    .keys = NUMBER_KEYS,
    .key_count = static_cast<int>(std::size(NUMBER_KEYS)),
    .list = &NUMBER_LIST,
    .opened = Count_Records,
    .decipher = LIST_LOAD,
};

class ListRunner : public UiTest {
 protected:
  void Run(int count, const char *keys) {
    NUMBERS = number_list_record{{}, 0, -1};
    for (int i = 0; i < count; ++i) Add_Number();
    HEADLESS_KEYS(keys);
    WATCH_WHEN(WAITING_FOR_LAST_KEY);
    RUN_SCREEN(NUMBER_SCREEN, BAR_MAIN);
  }
};

TEST_F(ListRunner, EntriesAddedAtTheEndAndTheCurrentOneDeleted) {
  struct row {
    int count;
    const char *keys;
    int after, current;  // records, and the current one at F9
    const char *status;
  };
  const row rows[] = {
      {4, "F2 F9 F10", 5, 4, "|"},                                   // to the last page, the new one current
      {6, "F2 F9 F10", 6, 0, "Additional Inserts Not Allowed.|"},    // at the limit
      {3, "Tab F5 F2 F9 F10", 2, 1, "|"},                            // the second deleted
      {3, "F5 F10 F9 F10", 3, 0, "|"},                               // F10 cancels
      {5, "PgDn F5 F2 F9 F10", 4, 0, "|"},                           // page 2 emptied: page 1, the same row
      {1, "F5 F9 F10", 1, 0, "Additional Deletes Not Allowed.|"},    // never the last
  };
  for (const row &r : rows) {
    Run(r.count, r.keys);
    EXPECT_EQ(NUMBERS.count, r.after) << r.keys;
    EXPECT_EQ(NUMBERS.current_at_f9, r.current) << r.keys;
    EXPECT_EQ(LAST_WAIT().Status(), r.status) << r.keys;
  }
  Run(3, "Tab F5 F2 F10");
  EXPECT_EQ(NUMBERS.values[1], 102);  // the later ones moved down
}

}  // namespace
