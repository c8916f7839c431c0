// Number fields tied to bits of a byte.
#include "editors/numbers.h"

#include <cstdio>

#include "codeplug/rules.h"
#include "editors/editor.h"
#include "ui/form.h"

// Converts between a count packed in some bits of a byte and the number shown in a field, with the
// field's text as the only working copy. The mask gives the position through its lowest set bit.
// Typing and stepping work on the shown number, and NUMBER_STORE_SHOWN later packs it back.
static int Shift_Of(UINT8 mask) {
  int shift = 0;
  while (shift < 8 && ((mask >> shift) & 1) == 0) ++shift;
  return shift;
}

const number_row *NUMBER_OF(const number_row *rows, int count, int field) {
  for (int i = 0; i < count; ++i)
    if (rows[i].field == field) return &rows[i];
  return nullptr;
}

int NUMBER_STORED(const number_row &n) { return ((*n.byte & n.mask) >> Shift_Of(n.mask)) * n.unit; }

void NUMBER_STORE(const number_row &n, int value) {
  // With mask 0xFF and unit 25, 150 becomes count 6; the bits outside the mask keep their value.
  const int bits = (value / n.unit) << Shift_Of(n.mask);
  *n.byte = static_cast<UINT8>((*n.byte & ~n.mask) | (bits & n.mask));
}

void NUMBER_SHOW(screen_state &s, const number_row &n, int value) {
  char text[FORM_TEXT_SIZE];
  if (value == 0 && n.zero != nullptr)
    std::snprintf(text, sizeof text, "%s", n.zero);
  else
    std::snprintf(text, sizeof text, n.format, value);
  SET_VALUE(s, n.field, text);
}

int NUMBER_SHOWN(const screen_state &s, const number_row &n) {
  int v = 0;
  return VALUE_INT(s.form[n.field].response, &v) ? v : 0;
}

void NUMBER_STEP(screen_state &s, const number_row &n, KeyValue key) {
  int v = NUMBER_SHOWN(s, n);
  // An outside value starts at the far end, so the wrapping step lands on min for Up and on max
  // for Down.
  if (v < n.min || v > n.max) v = key == Up ? n.max : n.min;
  UP_DOWN_STEP(key, n.min, n.max, n.unit, 1, 0, &v);
  NUMBER_SHOW(s, n, v);
}

int NUMBER_TYPED(const number_row &n, const char *typed, int *value) {
  int v;
  if (!VALUE_INT(typed, &v)) return 1;
  const int rule = RULE_UNITS(v, n.unit, n.min, n.max);
  if (rule == RULE_OFF_RASTER) return 2;
  if (rule != RULE_OK) return 1;
  *value = v;
  return 0;
}

void NUMBER_STORE_SHOWN(const screen_state &s, const number_row *rows, int count) {
  for (int i = 0; i < count; ++i) {
    const int v = NUMBER_SHOWN(s, rows[i]);
    // A shown value outside the range leaves the stored bits as they were.
    if (v >= rows[i].min && v <= rows[i].max) NUMBER_STORE(rows[i], v);
  }
}

void NUMBER_OR_CHOICE_STEP(screen_state &s, const number_row *rows, int count, KeyValue key) {
  const number_row *n = NUMBER_OF(rows, count, s.current);
  if (n == nullptr)
    EDITOR_NEXT_CHOICE(s, ST_INVALID_ENTRY);
  else
    NUMBER_STEP(s, *n, key);
  REDRAW_ALL(s);
}
