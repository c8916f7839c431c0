// The line editor, form drawing, leader dots, numeric stepping, field moves
// and the option texts.
#include "ui/form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/headless.h"
#include "support/toolkit.h"
#include "ui/messages.h"
#include "ui/screen.h"

using FormTest = UiTest;

// A case starts a field with `start`, feeds it `keys` and expects `result`, filled with blanks to
// `width`, the key that ended the editing, and one beep for each key that was refused.
struct edit_case {
  const char *start;
  int width, edit_enable, uppercase;
  const char *keys;
  const char *result;
  KeyValue key;
  int beeps;
};

TEST_F(FormTest, LineEditorKeys) {
  // Typing overwrites, while Ins opens a blank at the cursor and pushes the last character out, so
  // "ABCDE" becomes "A BCD". The cursor may stand one place past the last column: in a width of 5
  // the fifth Right still moves and only the sixth beeps. In a field that cannot be edited, 8 and
  // 2 end the editing as UpMore and DownMore.
  const edit_case cases[] = {
      {"AB", 5, 1, 0, "Right Right C Enter", "ABC  ", Return, 0},
      {"ABCDE", 5, 1, 0, "Right Ins Tab", "A BCD", TabRight, 0},
      {"ABCDE", 5, 1, 0, "Backspace Esc", "ABCDE", ESC, 1},
      {"ABCDE", 5, 1, 0, "Right Right Right Right Right Right F2", "ABCDE", F2, 1},
      {"ABCDE", 5, 1, 0, "Right Right Backspace Enter", "ACDE ", Return, 0},
      {"ABCDE", 5, 1, 0, "Del Del Enter", "CDE  ", Return, 0},
      {"AB", 5, 1, 0, "Right Right Del Enter", "AB   ", Return, 1},  // nothing after the text
      {"ABCDE", 5, 1, 0, "Right Right Right Ins Right Ins Enter", "ABC D", Return, 1},  // not in the last column
      {"AB", 2, 1, 0, "x y z Enter", "xy", Return, 1},  // no room after the last column
      {"", 4, 1, 1, "a b Enter", "AB  ", Return, 0},
      {"", 4, 1, 0, "8 2 Enter", "82  ", Return, 0},  // ordinary characters while editable
      {"12", 4, 0, 0, "A 8", "12  ", UpMore, 1},
      {"12", 4, 0, 0, "Backspace Right 2", "12  ", DownMore, 2},
      {"ABC", 3, 1, 0, "Left Right End Shift+Tab", "ABC", TabLeft, 2},
  };
  for (const edit_case &c : cases) {
    // Starts each case with no beeps and no keys left over, as both are checked below.
    RESET_UI();
    WINDOW(9);
    char buffer[FORM_TEXT_SIZE];
    std::strcpy(buffer, c.start);
    HEADLESS_KEYS(c.keys);
    KeyValue key = Nothing;
    EDIT_FIELD(buffer, 1, c.uppercase, c.edit_enable, c.width, 10, 3, &key);
    EXPECT_STREQ(buffer, c.result) << c.start << ": " << c.keys;
    EXPECT_EQ(key, c.key) << c.start << ": " << c.keys;
    EXPECT_EQ(HEADLESS_BEEPS(), c.beeps) << c.start << ": " << c.keys;
    // The editor must stop at the last key listed; asking for another would mean that the key did
    // not end the editing.
    EXPECT_FALSE(HEADLESS_EXHAUSTED()) << c.keys;
  }
}

TEST_F(FormTest, KeysThatEndTheEditing) {
  const struct {
    const char *keys;
    KeyValue key;
  } cases[] = {{"Home", Home}, {"Up", Up},     {"Down", Down}, {"PgUp", PgUp}, {"PgDn", PgDn},
               {"F1", F1},     {"F10", F10},   {"Shift+F1", Help}, {"Tab", TabRight}, {"Esc", ESC}};
  for (auto c : cases) {
    RESET_UI();
    // The field is editable here, and still each of these keys leaves it at once and is handed
    // back to the caller.
    char buffer[FORM_TEXT_SIZE] = "AB";
    HEADLESS_KEYS(c.keys);
    KeyValue key = Nothing;
    EDIT_FIELD(buffer, 1, 1, 1, 4, 1, 1, &key);
    EXPECT_EQ(key, c.key) << c.keys;
  }
  RESET_UI();
  char buffer[FORM_TEXT_SIZE] = "AB";
  HEADLESS_KEY(0x0D00);  // an extended code 13 also ends as Return
  KeyValue key = Nothing;
  EDIT_FIELD(buffer, 1, 1, 1, 4, 1, 1, &key);
  EXPECT_EQ(key, Return);
}

TEST_F(FormTest, TheFieldIsShownInInverseVideoWhileEdited) {
  WINDOW(9);
  NORMALVIDEO();
  char buffer[FORM_TEXT_SIZE] = "AB";
  HEADLESS_KEYS("Right Enter");
  KeyValue key;
  EDIT_FIELD(buffer, 1, 1, 1, 5, 10, 3, &key);
  // Seen while waiting for Enter: work area column 10, row 3 is screen column 11, row 9.
  EXPECT_EQ(LAST_WAIT().At(9, 11, 5), "AB   ");
  // The cells count from 0, so screen row 9, column 11 is cells[8][10]. Five columns are inverse,
  // 10 to 14, and cell 15 is the first one outside the field, where 0x07 shows that the highlight
  // ends with the width.
  EXPECT_EQ(LAST_WAIT().cells[8][10].attr, 0x70);
  EXPECT_EQ(LAST_WAIT().cells[8][15].attr, 0x07);
  EXPECT_FALSE(HEADLESS_CURSOR_SHOWN());  // hidden again on leaving
  EXPECT_EQ(ATTR, 0x1E);

  RESET_UI();
  WINDOW(9);
  std::strcpy(buffer, "SECRET");
  HEADLESS_KEYS("Enter");
  // The second argument is 0 this time, and the field then shows blanks instead of its text, six
  // of them for "SECRET".
  EDIT_FIELD(buffer, 0, 1, 1, 6, 1, 1, &key);
  EXPECT_EQ(LAST_WAIT().At(7, 2, 6), "      ");
}

// Fills one form record and makes it visible. Call it after CLEAR_FORM, which would undo it, and
// set another disp_type afterwards. The texts are copied without a length check, so they must fit
// the record.
static void Field(Form &f, const char *label, int x, int y, const char *value, form_type layout) {
  std::strcpy(f.display, label);
  std::strcpy(f.response, value);
  f.x_val = static_cast<SINT16>(x);
  f.y_val = static_cast<SINT16>(y);
  f.form = layout;
  f.disp_type = normal_dis;
}

TEST_F(FormTest, FieldLayouts) {
  Form forms[4];
  CLEAR_FORM(forms, 4);
  // CLEAR_FORM leaves a record hidden, in upper case and not editable. A form that is never filled
  // in therefore stays off the screen.
  EXPECT_EQ(forms[3].disp_type, hidden_dis);
  EXPECT_EQ(forms[3].msgindex, 5);
  EXPECT_EQ(forms[3].uppercase, 1);
  EXPECT_EQ(forms[3].edit_enable, 0);
  Field(forms[0], "Serial: ", 3, 2, "123ABC", horz_dis);
  Field(forms[1], "Band", 30, 2, "UHF", vert_dis);
  Field(forms[2], "Zone", 50, 4, "12", vert_line);
  Field(forms[3], "Hidden: ", 3, 10, "xx", horz_dis);
  // Has to follow Field, which has just made the record visible.
  forms[3].disp_type = hidden_dis;
  WINDOW(9);
  // A mark inside the ten cells of the hidden field, eight for the label and two for the value.
  // Its disappearance shows that a hidden field is blanked, not merely skipped.
  VIDEO_RAM[15][5].ch = '#';  // where the hidden field lies
  DISPLAY_SCREEN(forms, 0, 3, 0);
  // Work area (x, y) is screen column x + 1, row y + 6.
  EXPECT_EQ(SCREEN_AT(8, 4, 14), "Serial: 123ABC");
  // HEADLESS_ATTR counts from 0: column 3 is the first character of the label and column 11, eight
  // further on, the first of the value. The two are drawn in different attributes.
  EXPECT_EQ(HEADLESS_ATTR(7, 3), 0x1E);
  EXPECT_EQ(HEADLESS_ATTR(7, 11), 0x1F);
  EXPECT_EQ(SCREEN_AT(8, 31, 4), "Band");
  // vert_dis puts the value on the row right below the label, whereas vert_line places a rule as
  // long as the label between them, which moves the value down to row 12.
  EXPECT_EQ(SCREEN_AT(9, 33, 3), "UHF");
  EXPECT_EQ(SCREEN_AT(10, 51, 4), "Zone");
  EXPECT_EQ(SCREEN_AT(11, 51, 4), std::string(4, '\xC4'));
  EXPECT_EQ(SCREEN_AT(12, 51, 3), " 12");  // one column right of the label's start
  EXPECT_EQ(SCREEN_AT(16, 4, 10), std::string(10, ' '));
  EXPECT_EQ(ATTR, 0x1E);

  std::strcpy(forms[0].display, "CHANGED ");
  std::strcpy(forms[0].response, "999999");
  // With 1 as the last argument only the value is redrawn: the screen keeps "Serial: " although
  // the label in the record has changed.
  DISPLAY_SCREEN(forms, 0, 0, 1);
  EXPECT_EQ(SCREEN_AT(8, 4, 14), "Serial: 999999");
}

TEST_F(FormTest, LeaderDots) {
  // Dots fill the text up to the width, 5 letters and 5 dots for 10. A longer text comes back
  // whole, and a result stops at 79 characters.
  EXPECT_STREQ(PAD_DOTS("Model", 10), "Model.....");
  EXPECT_STREQ(PAD_DOTS("Serial Number", 6), "Serial Number");
  EXPECT_EQ(std::strlen(PAD_DOTS("x", 200)), 79u);
  EXPECT_STREQ(PAD_DOTS("Model", 10), "Model.....");  // not the tail of the longer result before
  Form forms[2];
  CLEAR_FORM(forms, 2);
  Field(forms[0], "Count", 1, 1, "  12", horz_dis);
  Field(forms[1], "Gone", 1, 3, "abc", horz_dis);
  forms[1].disp_type = hidden_dis;
  WINDOW(9);
  DISPLAY_SCREEN(forms, 0, 0, 0);
  GOTOXY(1, 3);
  // Puts text by hand where the hidden field lies. Label and value take seven cells, so the "!" in
  // the eighth must survive the blanking.
  WRITEFAST("Goneabc!");
  PAD_RESPONSE_DOTS(forms, 0, 1);
  // The leading blanks of "  12" are turned into dots as well, which joins the label to the
  // number.
  EXPECT_EQ(SCREEN_AT(7, 2, 9), "Count..12");
  EXPECT_EQ(SCREEN_AT(9, 2, 8), "       !");  // label and value blanked
}

TEST_F(FormTest, EditShowsTheFieldsMessageOnce) {
  Form forms[2];
  CLEAR_FORM(forms, 2);
  Field(forms[0], "Name: ", 1, 1, "ABCD    ", horz_dis);
  forms[0].msgindex = MSG_ENTER_NAME_8;
  forms[0].edit_enable = 1;
  WINDOW(9);
  char buffer[FORM_TEXT_SIZE];
  std::strcpy(buffer, forms[0].response);
  HEADLESS_KEYS("x Enter");
  KeyValue key;
  EDIT(forms, 0, &key, buffer);
  EXPECT_STREQ(buffer, "XBCD    ");  // upper case by default
  EXPECT_EQ(SCREEN_AT(2, 42, 28), "Enter NAME (1-8 Characters).");
  EXPECT_EQ(LAST_WAIT().At(7, 8, 8), "XBCD    ");
  // Overwrites the first letter of the message, at row 2, column 42. If the next EDIT drew the
  // message again, the mark would be gone.
  VIDEO_RAM[1][41].ch = '#';
  HEADLESS_KEYS("Enter");
  EDIT(forms, 0, &key, buffer);
  EXPECT_EQ(HEADLESS_CHAR(1, 41), '#');  // same message: not redrawn
  // With MSG_AS_SET the line shows what the caller has put into MESSAGELINE[0].
  forms[0].msgindex = MSG_AS_SET;
  std::strcpy(MESSAGELINE[0], "own");
  HEADLESS_KEYS("Enter");
  EDIT(forms, 0, &key, buffer);
  EXPECT_EQ(SCREEN_AT(2, 42, 4), "own ");
}

TEST_F(FormTest, UpDownStep) {
  // UpMore and DownMore move by a tenth of the range, raised to a multiple of the step and at
  // least one step: 25 for 0 to 255, 12 for 0 to 100 in steps of 4. Going past a limit stops there
  // with a beep and a message, or jumps to the other end when wrap is set: 240 + 25 gives 255 or
  // 0. Landing exactly on the limit, as in 9 to 10, is silent.
  const struct {
    int key, min, max, step, wrap, start, result;
    const char *status;
    int beeps;
  } cases[] = {
      {UpMore, 0, 255, 1, 0, 100, 125, "", 0},
      {UpMore, 0, 255, 1, 0, 240, 255, "Adjustment At MAXIMUM Value.", 1},
      {UpMore, 0, 255, 1, 1, 240, 0, "", 0},
      {DownMore, 0, 255, 1, 0, 10, 0, "Adjustment At MINIMUM Value.", 1},
      {DownMore, 0, 255, 1, 1, 10, 255, "", 0},
      {Up, 0, 10, 1, 0, 9, 10, "", 0},
      {Down, 5, 10, 1, 0, 6, 5, "", 0},
      {Down, 5, 10, 1, 0, 5, 5, "Adjustment At MINIMUM Value.", 1},
      {UpMore, 0, 100, 4, 0, 0, 12, "", 0},  // smallest multiple of 4 not below 10
      {UpMore, 0, 5, 1, 0, 0, 1, "", 0},
      {Left, 0, 10, 1, 0, 3, 3, "", 0},
  };
  for (auto c : cases) {
    RESET_UI();
    int value = c.start;
    UP_DOWN_STEP(c.key, c.min, c.max, c.step, c.wrap, 1, &value);
    EXPECT_EQ(value, c.result) << c.key << " from " << c.start;
    EXPECT_STREQ(STATUSLINE[0], c.status) << c.key << " from " << c.start;
    EXPECT_EQ(HEADLESS_BEEPS(), c.beeps) << c.key << " from " << c.start;
  }
  RESET_UI();
  int value = 255;
  // UP_DOWN does not wrap: at 255 the value stays and the message appears.
  UP_DOWN(Up, 0, 255, &value);
  EXPECT_EQ(value, 255);
  EXPECT_EQ(SCREEN_AT(4, 42, 28), "Adjustment At MAXIMUM Value.");
  std::strcpy(STATUSLINE[0], "kept");
  // ST_SKIP must leave the status line alone, so the text set just before is still there.
  STATUS_MESSAGE(0, 0, ST_SKIP);
  EXPECT_STREQ(STATUSLINE[0], "kept");
}

TEST_F(FormTest, MovingBetweenFieldsSkipsAllButNormalOnes) {
  Form forms[21];
  CLEAR_FORM(forms, 21);
  forms[0].disp_type = display_only;
  for (int i : {1, 7, 19, 20}) forms[i].disp_type = normal_dis;
  // Moves wrap at both ends. Going back from 1 passes the display_only field 0 and arrives at 20,
  // and going on from 20 passes it again and arrives at 1. Hidden fields in between are skipped
  // too, as from 7 to 19.
  const struct {
    bool next;
    int from, to;
  } cases[] = {{false, 1, 20}, {true, 20, 1}, {true, 1, 7}, {false, 19, 7}, {true, 7, 19}};
  for (auto c : cases) {
    int current = c.from;
    (c.next ? NEXT_COL : PREV_COL)(forms, &current, 21);
    EXPECT_EQ(current, c.to) << (c.next ? "next from " : "previous from ") << c.from;
  }
}

TEST_F(FormTest, OptionTextsAndCapitals) {
  const struct {
    int n;
    const char *text;
  } cases[] = {{0, "Monitor     "}, {21, ""},          {46, ""},        {58, "      "},
               {77, "Call &Answer"}, {97, "             Disabled"}, {106, "      Pers"}};
  for (auto c : cases) {
    // Preset to "x" so that the numbers with no text prove that an empty string is written, not
    // that the buffer was left as it was.
    char text[32] = "x";
    CHOICE_TXT(c.n, text);
    EXPECT_STREQ(text, c.text) << c.n;
  }
  EXPECT_EQ(UPCASE('q'), 'Q');
  EXPECT_EQ(UPCASE('Q'), 'Q');
  EXPECT_EQ(UPCASE('5'), '5');
  // '{' comes directly after 'z' in ASCII, which makes it the first character that must stay
  // unchanged.
  EXPECT_EQ(UPCASE('{'), '{');
}
