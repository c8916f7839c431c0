// Drawing and editing forms: field layouts, the single-line editor, leader
// dots, numeric stepping and moving between fields.
#include "ui/form.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ui/messages.h"
#include "ui/screen.h"

void CLEAR_FORM(Form *forms, int count) {
  for (int i = 0; i < count; ++i) {
    Form &f = forms[i];
    f = Form{};
    // Zeroing alone would give normal_dis, which is 0, and NEXT_COL would then stop on fields that
    // were never filled in.
    f.disp_type = hidden_dis;
    f.uppercase = 1;
    f.form = horz_dis;
    f.msgindex = MSG_ARROWS_ENABLE;
    f.edit_enable = 0;
  }
}

static int Len(const char *s) { return static_cast<int>(std::strlen(s)); }

// Where a field's value is drawn, by its layout.
static void Value_Position(const Form &f, int *x, int *y) {
  // The response's length serves as the field width, so it must already be padded: an empty
  // response has no cells to draw or edit.
  int label = Len(f.display), width = Len(f.response);
  switch (f.form) {
    case vert_dis:
      *x = f.x_val + label / 2;
      *y = f.y_val + 1;
      break;
    // The value is centred under the label: a label of 10 at column 5 with a width of 4 gives 5 +
    // 5 - 2 = 8, so columns 8 to 11 lie under 5 to 14.
    case vert_line:
      *x = f.x_val + label / 2 - std::max(1, width / 2);
      *y = f.y_val + 2;
      break;
    default:
      *x = f.x_val + label;
      *y = f.y_val;
      break;
  }
}

static void Blanks_At(int x, int y, int count) {
  GOTOXY(x, y);
  for (int i = 0; i < count; ++i) WRITEFAST(" ");
}

// A hidden field leaves no trace: its label and value cells are blanked.
static void Blank_Field(const Form &f) {
  int label = Len(f.display), width = Len(f.response);
  if (f.form == horz_dis) {
    Blanks_At(f.x_val, f.y_val, label + width);
    return;
  }
  int x, y;
  Value_Position(f, &x, &y);
  Blanks_At(f.x_val, f.y_val, label);
  // The rule under the label is as long as the label and has to go with it.
  if (f.form == vert_line) Blanks_At(f.x_val, f.y_val + 1, label);
  Blanks_At(x, y, width);
}

void DISPLAY_SCREEN(Form *forms, int first, int last, int responses_only) {
  for (int i = first; i <= last; ++i) {
    const Form &f = forms[i];
    if (f.disp_type == hidden_dis) {
      // Hidden fields are blanked here even when only responses are drawn, but only horizontal
      // ones; PAD_RESPONSE_DOTS blanks the vertical layouts too.
      if (f.form == horz_dis) {
        NORMALVIDEO();
        Blanks_At(f.x_val, f.y_val, Len(f.display) + Len(f.response));
      }
      continue;
    }
    if (!responses_only) {
      NORMALVIDEO();
      GOTOXY(f.x_val, f.y_val);
      WRITEFAST(f.display);
      if (f.form == vert_line) {
        GOTOXY(f.x_val, f.y_val + 1);
        for (int k = Len(f.display); k > 0; --k) WRITEFAST("\xC4");
      }
    }
    int x, y;
    Value_Position(f, &x, &y);
    HIGHVIDEO();
    GOTOXY(x, y);
    WRITEFAST(f.response);
  }
  NORMALVIDEO();
}

// Call this after DISPLAY_SCREEN, which would draw the blanks over the dots again. Only the
// leading blanks on the screen change, so "  12" shows as "..12" while the response keeps its
// blanks.
void PAD_RESPONSE_DOTS(Form *forms, int first, int last) {
  for (int i = first; i <= last; ++i) {
    const Form &f = forms[i];
    if (f.disp_type == hidden_dis) {
      Blank_Field(f);
    } else if (f.form == horz_dis) {
      int x, y;
      Value_Position(f, &x, &y);
      GOTOXY(x, y);
      for (const char *p = f.response; *p == ' '; ++p) WRITEFAST(".");
    }
  }
}

const char *PAD_DOTS(const char *text, int width) {
  static char padded[FORM_TEXT_SIZE];
  width = std::clamp(width, 0, FORM_TEXT_SIZE - 1);
  std::snprintf(padded, sizeof padded, "%s", text != nullptr ? text : "");
  int len = Len(padded);
  // A text longer than width comes back whole, not cut to width.
  if (len >= width) return padded;
  // The buffer still holds the last result: end this one at its own width.
  std::memset(padded + len, '.', static_cast<size_t>(width - len));
  padded[width] = '\0';
  return padded;
}

void EDIT(Form *forms, int n, KeyValue *key, char *buffer) {
  const Form &f = forms[n];
  // The message is written again only when its number differs from the last one shown; MSG_AS_SET
  // is written every time.
  if (f.msgindex == MSG_AS_SET || f.msgindex != PREV_MSG) {
    WRITEMESSAGE(f.msgindex);
    PREV_MSG = f.msgindex;
  }
  int x, y;
  Value_Position(f, &x, &y);
  EDIT_FIELD(buffer, 1, f.uppercase, f.edit_enable, Len(f.response), x, y, key);
}

char UPCASE(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The editor's state for one EDIT_FIELD call.
struct field_editor {
  char *text;
  int width;
  int position;      // 1-based cursor column within the field
  int StringLength;  // length of the text before it was padded
  bool edit;
};

// With show 0 the text stays unseen, though it is still edited and the cursor still moves. The
// cursor is placed last because writing the text moves it.
static void Show_Field(const field_editor &e, int show, int x, int y) {
  CURSORONOFF(0);
  INVERSEVIDEO();
  GOTOXY(x, y);
  if (show) {
    WRITEFAST(e.text);
  } else {
    for (int i = 0; i < e.width; ++i) WRITEFAST(" ");
  }
  GOTOXY(x + e.position - 1, y);
  if (e.edit) CURSORONOFF(1);
  NORMALVIDEO();
}

// Remove the character at 1-based column at; a blank comes in at the end.
static void Remove_At(field_editor &e, int at) {
  // In a width of 5, removing column 2 of "ABCDE" moves 3 characters and gives "ACDE "; the
  // terminator stays where it is.
  std::memmove(e.text + at - 1, e.text + at, static_cast<size_t>(e.width - at));
  e.text[e.width - 1] = ' ';
}

// Put c in at 1-based column at; the last character drops off.
static void Insert_At(field_editor &e, int at, char c) {
  std::memmove(e.text + at, e.text + at - 1, static_cast<size_t>(e.width - at));
  e.text[at - 1] = c;
}

// One editing key; false when it is refused.
static bool Apply_Key(field_editor &e, int code, bool extended) {
  if (!e.edit) return false;
  int &p = e.position;
  if (!extended && code >= 32 && code < 127) {
    // After the last column is typed the cursor stands at width + 1, where Backspace still works
    // but no character fits.
    if (p > e.width) return false;
    // StringLength stays as it was when editing began. Up to it a typed character replaces the old
    // one; beyond it the character is inserted and the padding moves right.
    if (p <= e.StringLength)
      e.text[p - 1] = static_cast<char>(code);
    else
      Insert_At(e, p, static_cast<char>(code));
    ++p;
    return true;
  }
  if (!extended && code == 8) {
    if (p <= 1) return false;
    Remove_At(e, p - 1);
    --p;
    return true;
  }
  if (!extended) return false;
  switch (code) {
    case 83:  // Del
      if (p > e.StringLength || p > e.width) return false;
      Remove_At(e, p);
      return true;
    case 82:  // Ins
      if (p >= e.width) return false;
      Insert_At(e, p, ' ');
      return true;
    case 75:  // Left
      if (p <= 1) return false;
      --p;
      return true;
    case 77:  // Right
      // The cursor may go one column past the starting text, so that more can be added there.
      if (p > e.StringLength) return false;
      ++p;
      return true;
    default:
      return false;
  }
}

void EDIT_FIELD(char *buffer, int show, int uppercase, int edit_enable, int width, int x, int y, KeyValue *key) {
  *key = Nothing;
  BUFFERCLEAR();
  width = std::clamp(width, 0, FORM_TEXT_SIZE - 1);
  field_editor e{buffer, width, 1, Len(buffer), edit_enable != 0};
  if (e.StringLength > width) e.StringLength = width;
  // Remove_At and Insert_At shift the whole width, so each cell must hold a character. The caller
  // gets the buffer back with this padding and must trim it if it wants the bare text.
  for (int i = e.StringLength; i < width; ++i) buffer[i] = ' ';
  buffer[width] = '\0';

  for (;;) {
    Show_Field(e, show, x, y);
    char c;
    READKEY(&c);
    NOTICE_SEEN();
    // A special key arrives as 0 followed by its scan code, which takes a second read.
    bool extended = c == 0;
    if (extended) READKEY(&c);
    // Scan codes must not be capitalised: Alt-F1 is 104, the code of "h", and would turn into 72,
    // the Up key.
    if (uppercase && !extended) c = UPCASE(c);
    // Going through UINT8 keeps codes above 127 from becoming negative.
    int code = static_cast<UINT8>(c);
    // Read-only fields also end on 8 and 2, which step their value.
    if (KEY_OF(extended, code, e.edit ? KEYS_FIELD_END : KEYS_FIELD_END | KEYS_READ_ONLY_END, key)) break;
    if (!Apply_Key(e, code, extended)) INVALIDALERT();
  }
  CURSORONOFF(0);
  BUFFERCLEAR();
}

void STATUS_MESSAGE(int blink, int delay, int n) {
  if (n != ST_SKIP) WRITESTATUS(blink, delay, n);
}

void UP_DOWN_STEP(int key, int min, int max, int step, int wrap, int show_status, int *value) {
  bool up = key == Up || key == UpMore, down = key == Down || key == DownMore;
  if (!up && !down) return;
  int by = step;
  if (key == UpMore || key == DownMore) {
    int tenth = (max - min) / 10;
    // The large step is a tenth of the range, rounded up to whole steps: for 0 to 255 in steps of
    // 10, tenth is 25, multiples is 3 and the value moves by 30. A range under 10 gives 0, which
    // is raised to one step.
    int multiples = step > 0 ? (tenth + step - 1) / step : 1;
    by = step * std::max(1, multiples);
  }
  if (up) {
    // A step that would pass the limit stops on it or, with wrap, goes to the other end without
    // carrying the excess. The alert sounds at a limit even when show_status is 0.
    if (*value + by <= max) {
      *value += by;
      if (show_status) WRITESTATUS(0, 0, ST_CLEAR);
    } else if (wrap) {
      *value = min;
    } else {
      *value = max;
      if (show_status) WRITESTATUS(0, 0, ST_AT_MAXIMUM);
      INVALIDALERT();
    }
  } else {
    if (*value - by >= min) {
      *value -= by;
      if (show_status) WRITESTATUS(0, 0, ST_CLEAR);
    } else if (wrap) {
      *value = max;
    } else {
      *value = min;
      if (show_status) WRITESTATUS(0, 0, ST_AT_MINIMUM);
      INVALIDALERT();
    }
  }
}

void UP_DOWN(KeyValue key, int min, int max, int *value) { UP_DOWN_STEP(key, min, max, 1, 0, 1, value); }

// Step through the fields, wrapping, to the next normal one; a form without
// one leaves the current field alone.
static void Step_Col(Form *forms, int *current, int count, int direction) {
  if (count <= 0) return;
  int at = *current;
  for (int tries = 0; tries < count; ++tries) {
    // Adding count keeps the remainder from going negative: from field 0 of 6, a step back gives
    // (0 - 1 + 6) % 6 = 5. The starting field is tried last.
    at = (at + direction + count) % count;
    if (forms[at].disp_type == normal_dis) {
      *current = at;
      return;
    }
  }
}

void NEXT_COL(Form *forms, int *current, int count) { Step_Col(forms, current, count, 1); }
void PREV_COL(Form *forms, int *current, int count) { Step_Col(forms, current, count, -1); }
