// The helpers every editing screen shares.
#include "editors/editor.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "codeplug/codec.h"
#include "ui/messages.h"
#include "ui/screen.h"

// Keeps a field's value as text in its response buffer and turns it into option rows, numbers and
// bits on demand; no separate row number is stored. The SHOW_ and SET_ calls write the text, while
// ROW_SHOWN, ENABLED and the VALUE_ parsers read it back, so the option rows must be filled before
// a choice field is shown or compared. Stepping a choice finds the present row by its text, steps
// the index and copies the new row's text.
void NEXT_CHOICE(Form *forms, int field, int status, char *options, int *found) {
  *found = 0;
  Form &f = forms[field];
  if (KEYIN == Up || KEYIN == Down) {
    for (int r = f.index1; r <= f.index2; ++r) {
      if (std::strcmp(f.response, options + OPTION_WIDTH * r) != 0) continue;
      *found = 1;
      UP_DOWN_STEP(KEYIN, f.index1, f.index2, 1, 1, 0, &r);
      std::snprintf(f.response, sizeof f.response, "%s", options + OPTION_WIDTH * r);
      return;
    }
  } else {
    status = ST_ARROWS_CHANGE;
  }
  INVALIDALERT();
  STATUS_MESSAGE(0, 0, status);
}

void DISPLAY_WITH_DOTS(Form *forms, int first, int last, int responses_only) {
  for (int i = first; i <= last; ++i) {
    DISPLAY_SCREEN(forms, i, i, responses_only);
    PAD_RESPONSE_DOTS(forms, i, i);
  }
}

void PRINT_MEMORY_ERROR(int bar) { POPWARN(POP_NO_MEMORY, BUTTONS_CONTINUE, bar); }

bool KEYPAD_RADIO() { return BIT_SET(ADBARRAY.radio_feature.Byte4, FEATURE_KEYPAD_MD); }

void EDITOR_OPENED(screen_state &) { WRITESTATUS(0, 0, ST_ARROWS_CHANGE); }

void EDITOR_CHANGED(screen_state &) { RDB_STATUS = RDB_changed; }

void EDITOR_NEXT_CHOICE(screen_state &s, int status) {
  int found;
  NEXT_CHOICE(s.form, s.current, status, &(*s.options)[0][0], &found);
}

void SET_OPTION_ROWS(screen_state &s, const char *const *texts, int count) {
  // Clearing the whole table first leaves null texts and rows past count as empty strings, with
  // nothing left from an earlier filling.
  std::memset(*s.options, 0, sizeof *s.options);
  for (int r = 0; r < count && r < OPTION_ROWS; ++r)
    if (texts[r] != nullptr) std::snprintf((*s.options)[r], OPTION_WIDTH, "%s", texts[r]);
}

void SHOW_ROW(screen_state &s, int field, int row) { SET_VALUE(s, field, (*s.options)[row]); }

void SET_VALUE(screen_state &s, int field, const char *text) {
  std::snprintf(s.form[field].response, sizeof s.form[field].response, "%s", text);
}

int ROW_SHOWN(const screen_state &s, int field) {
  const Form &f = s.form[field];
  for (int r = f.index1; r <= f.index2; ++r)
    if (std::strcmp(f.response, (*s.options)[r]) == 0) return r;
  return -1;
}

bool SHOWS_ROW(const screen_state &s, int field, int row) {
  return std::strcmp(s.form[field].response, (*s.options)[row]) == 0;
}

// Any other text, an empty one included, counts as not enabled.
bool ENABLED(const screen_state &s, int field) { return SHOWS_ROW(s, field, s.form[field].index1); }

void SHOW_FIELD(screen_state &s, int field, display_type kind) { s.form[field].disp_type = kind; }

static const char *Skip_Blanks(const char *p) {
  while (*p == ' ') ++p;
  return p;
}

bool VALUE_INT(const char *text, int *value) {
  const char *p = Skip_Blanks(text);
  long v = 0;
  int digits = 0;
  for (; *p >= '0' && *p <= '9'; ++p, ++digits)
    if (v < 100000) v = v * 10 + (*p - '0');
  // Blanks between digits fail here, as in "1 2"; *value is then untouched, so a caller can preset
  // it to a default.
  if (digits == 0 || *Skip_Blanks(p) != '\0') return false;
  *value = static_cast<int>(v);
  return true;
}

bool VALUE_REAL(const char *text, double *value) {
  const char *p = Skip_Blanks(text);
  int digits = 0, points = 0;
  const char *start = p;
  for (; (*p >= '0' && *p <= '9') || *p == '.'; ++p) (*p == '.' ? points : digits) += 1;
  // At most 20 characters get copied, which fits number with its terminator.
  if (digits == 0 || points > 1 || *Skip_Blanks(p) != '\0' || p - start > 20) return false;
  char number[24];
  std::snprintf(number, sizeof number, "%.*s", static_cast<int>(p - start), start);
  *value = std::strtod(number, nullptr);
  return true;
}

bool VALUE_HEX(const char *text, int digits, unsigned *value) {
  const char *p = Skip_Blanks(text);
  unsigned v = 0;
  int n = 0;
  for (; std::isxdigit(static_cast<unsigned char>(*p)) != 0; ++p, ++n) {
    if (n == digits) return false;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    v = v * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'A' + 10);
  }
  if (n == 0 || *Skip_Blanks(p) != '\0') return false;
  *value = v;
  return true;
}

UINT8 LOWEST_FREE_INDEX(int limit, int count, UINT8 (*index_of)(int record)) {
  for (int index = 1; index <= limit; ++index) {
    bool used = false;
    for (int i = 0; i < count && !used; ++i) {
      const UINT8 taken = index_of(i);
      used = (taken == 0 ? 1 : taken) == index;
    }
    if (!used) return static_cast<UINT8>(index);
  }
  return 1;
}

void REDRAW_ALL(screen_state &s) {
  CLRSCR();
  if (s.def->draw != nullptr)
    s.def->draw(s);
  else
    SCREEN_DRAW(s, 0, s.count - 1, 0);
}

void SHOW_BIT(screen_state &s, int field, bool on) {
  // The row for "off" must directly follow index1 in the table.
  const int first = s.form[field].index1;
  SHOW_ROW(s, field, on ? first : first + 1);
}

void SHOW_ENABLE_BITS(screen_state &s, const enable_bit_row *rows, int count) {
  for (int i = 0; i < count; ++i) SHOW_BIT(s, rows[i].field, BIT_SET(*rows[i].byte, rows[i].mask));
}

void PUT_ENABLE_BITS(const screen_state &s, const enable_bit_row *rows, int count) {
  for (int i = 0; i < count; ++i) {
    const int field = rows[i].field;
    PUT_BIT(*rows[i].byte, rows[i].mask, ENABLED(s, field));
  }
}

void EDITOR_SUBSCREEN(screen_state &s, void (*entry)(int bar)) {
  SCREEN_ENCIPHER(s);
  entry(s.def->bar);
  if (KEYIN == Quit) return;
  REDRAW_ALL(s);
}

void EDITOR_KEY_NOT_DEFINED(screen_state &, KeyValue) {
  WRITESTATUS(0, 0, ST_INVALID_KEY);
  INVALIDALERT();
}
