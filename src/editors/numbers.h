// Number fields tied to bits of a byte: a stored count of units, shown as
// units x count in a range, stepped by one unit with wrapping.  The option
// screens (scan timing, phone dialling) are tables of them.
#pragma once
#include "platform/types.h"
#include "ui/menu.h"
#include "ui/runner.h"

struct number_row {
  int field;
  UINT8 *byte;
  UINT8 mask;          // the bits of the byte that hold the count
  int unit, min, max;  // shown = count x unit, in min to max
  const char *format;
  const char *zero;    // the text of 0 when it has one (null: the format's)
};

const number_row *NUMBER_OF(const number_row *rows, int count, int field);
int NUMBER_STORED(const number_row &n);
void NUMBER_STORE(const number_row &n, int value);
void NUMBER_SHOW(screen_state &s, const number_row &n, int value);
// The value shown; 0 for a text that is no number (its zero text).
int NUMBER_SHOWN(const screen_state &s, const number_row &n);
// Up or Down by one unit, wrapping; a value outside the range steps into it.
void NUMBER_STEP(screen_state &s, const number_row &n, KeyValue key);
// A typed value: 0 when it is in the range and a whole number of units
// (*value set), 1 when it is no number or outside the range, 2 when it is
// in the range but no whole number of units.
int NUMBER_TYPED(const number_row &n, const char *typed, int *value);
// Writes back every row whose shown value is in its range.
void NUMBER_STORE_SHOWN(const screen_state &s, const number_row *rows, int count);
// Up and Down on an option screen of number rows and choice fields: the
// current field's number row stepped, or its choice cycled (status 20 for
// a value of no row), and the screen drawn again.
void NUMBER_OR_CHOICE_STEP(screen_state &s, const number_row *rows, int count, KeyValue key);
