// What the editing screens share: the helpers every editor uses (choice
// fields, dot leaders, the memory notice), the E/D fields tied to bits, and
// the state of the radio database the screens ask about.
#pragma once
#include <cstddef>

#include "codeplug/blocks.h"
#include "platform/types.h"
#include "ui/form.h"
#include "ui/runner.h"

// Shorthands of the editors' field tables: a field that can be current,
// one hidden, and the messages of the fields stepped with Up and Down.
inline constexpr display_type ED = normal_dis, HIDDEN = hidden_dis;
inline constexpr SINT16 ENA = MSG_ARROWS_ENABLE, ADJ = MSG_ARROWS_ADJUST, SEL = MSG_ARROWS_SELECT;

// Cycles a choice field with Up or Down among its option rows index1 to
// index2 (options: the screen's rows, OPTION_WIDTH characters apart), with
// wrapping; *found is 1 when the value changed.  Another key, or a value
// that is none of the rows ("????"), gives the beep and status `status`.
void NEXT_CHOICE(Form *forms, int field, int status, char *options, int *found);
// The fields first to last drawn, each with its dot leaders.
void DISPLAY_WITH_DOTS(Form *forms, int first, int last, int responses_only);
// "You Do Not Have Enough Memory" / "To Run This Application", F2 CONTINUE.
void PRINT_MEMORY_ERROR(int bar);

// The radio database as the editors ask about it.
bool KEYPAD_RADIO();     // the feature block's keypad_md bit
inline bool BIT_SET(UINT8 byte, UINT8 mask) { return (byte & mask) != 0; }
inline void PUT_BIT(UINT8 &byte, UINT8 mask, bool on) { byte = static_cast<UINT8>(on ? byte | mask : byte & ~mask); }

// Steps the editors share, for their screen definitions.
void EDITOR_OPENED(screen_state &s);   // status "Use UP / DOWN Arrows To Change Value."
void EDITOR_CHANGED(screen_state &s);  // the database now differs from what was read
void EDITOR_NEXT_CHOICE(screen_state &s, int status);  // NEXT_CHOICE on the current field
// An editor screen's definition with what every editor does: it closes
// silently without memory, draws dot leaders, clears the status after each
// edit, has option rows, says how values change on entry, and marks the
// codeplug changed when a value was edited.
constexpr screen_def EDITOR_SCREEN(screen_def d) {
  d.on_no_memory = MEMORY_SILENT;
  d.dots = true;
  d.clear_status_after_edit = true;
  d.option_rows = true;
  d.opened = EDITOR_OPENED;
  d.edited = EDITOR_CHANGED;
  return d;
}

// The screen's option rows from a list of texts, row by row from row 0
// (null: an empty row).
void SET_OPTION_ROWS(screen_state &s, const char *const *texts, int count);

// A field's value: one of its option rows, any text, or nothing.
void SHOW_ROW(screen_state &s, int field, int row);
void SET_VALUE(screen_state &s, int field, const char *text);
// The option row among index1 to index2 the field shows; -1 for none.
int ROW_SHOWN(const screen_state &s, int field);
bool SHOWS_ROW(const screen_state &s, int field, int row);
// An E/D field shows " Enabled", its first row.
bool ENABLED(const screen_state &s, int field);
void SHOW_FIELD(screen_state &s, int field, display_type kind);
// The field's value read as a number, and whether it is one: blanks
// around digits (and for REAL, one point) and nothing else.
bool VALUE_INT(const char *text, int *value);
bool VALUE_REAL(const char *text, double *value);
// Blanks around one to `digits` hexadecimal digits and nothing else (no
// sign, no "0x").
bool VALUE_HEX(const char *text, int digits, unsigned *value);
// The lowest 1-based index of a shared table (1 to `limit`) that none of
// `count` records selects, an index 0 counting as 1; 1 when all are taken.
UINT8 LOWEST_FREE_INDEX(int limit, int count, UINT8 (*index_of)(int record));
// Clears the work area and draws every field again (the values change
// length, and what a longer one left behind must go).
void REDRAW_ALL(screen_state &s);

// An E/D field: " Enabled" (its first row) while the bit is set,
// "Disabled" (its second) while it is clear.
struct enable_bit_row {
  int field;
  UINT8 *byte;
  UINT8 mask;
};
void SHOW_ENABLE_BITS(screen_state &s, const enable_bit_row *rows, int count);
void PUT_ENABLE_BITS(const screen_state &s, const enable_bit_row *rows, int count);
// One E/D field: its first row while `on`, its second while not.
void SHOW_BIT(screen_state &s, int field, bool on);

// The same for the bits of the record a record screen shows: each row names
// its byte as a member of the record.
template <typename R>
struct record_bit_row {
  int field;
  UINT8 R::*byte;
  UINT8 mask;
};
template <typename R, std::size_t N>
void SHOW_RECORD_BITS(screen_state &s, const record_bit_row<R> (&rows)[N], const R &record) {
  for (const record_bit_row<R> &r : rows) SHOW_BIT(s, r.field, BIT_SET(record.*r.byte, r.mask));
}
template <typename R, std::size_t N>
void PUT_RECORD_BITS(const screen_state &s, const record_bit_row<R> (&rows)[N], R &record) {
  for (const record_bit_row<R> &r : rows) PUT_BIT(record.*r.byte, r.mask, ENABLED(s, r.field));
}

// Opens a screen from this one (the options of a list, say): the values
// written back first, this screen drawn again after, unless ESC is taking
// the user back to the main menu.
void EDITOR_SUBSCREEN(screen_state &s, void (*entry)(int bar));
// Up and Down on a screen that steps nothing: "Key Not Defined.  See Menu
// Below." with the beep.
void EDITOR_KEY_NOT_DEFINED(screen_state &s, KeyValue key);
