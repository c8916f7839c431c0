// The screen runner: every form screen is a definition (path element, bar,
// help page, its field rows bound to their values, its own keys and the few
// steps that differ) run by RUN_SCREEN, which does the rest the same way for
// all of them: enter, allocate, set up, decipher, draw, the key loop with
// the common keys, encipher, free, leave.
#pragma once
#include "platform/types.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/message_texts.h"

struct screen_state;

// Where a field's value comes from when the screen is deciphered: a text
// that lives elsewhere (shown left-justified in the field's width), or a
// value the screen computes (into FORM_TEXT_SIZE bytes).  Neither: blanks.
struct field_value {
  const char *text = nullptr;
  void (*format)(char *out) = nullptr;
};

// One row of a screen's field table.
struct field_row {
  const char *label;
  SINT16 x, y;
  int dots;              // the label padded with dots to this width; 0 as it is
  int width;             // characters of the value; 0 for a label alone
  display_type kind;     // normal_dis can be current, display_only is shown only
  bool editable;         // typing allowed; otherwise Up, Down and the leaving keys
  bool uppercase;        // typed letters become capitals
  SINT16 msg;            // message while the field is current (MSG_KEEP: none)
  SINT16 help;           // help page; 0 for the screen's own
  field_value value;
  form_type layout = horz_dis;
  SINT16 row1 = 0, row2 = 0;  // a choice field: the first and last of its option rows (index1, index2)
};

// A key of the screen's own, looked at before the common keys.
struct screen_key {
  KeyValue key;
  void (*act)(screen_state &s);
};

// A paged list: page_size fields after the table's, one record each, laid
// out down `rows` lines and then a column further right.  The screen says
// how many records there are (screen_state::records).
struct list_def {
  int page_size;
  SINT16 x, y;        // the first field
  int column_step, rows;
  int width;
  SINT16 msg;
  void (*row_text)(int record, char *out);  // the value of a listed record
  bool page_counter;  // "Page x of n" on the path line when there is more than one page
  // A list of records the screen changes: typed into, entries added at the
  // end (LIST_ADD) and the current one deleted (LIST_DELETE).
  bool editable = false;
  int (*count)() = nullptr;   // the records now; s.records follows it after an add or delete
  int limit = 0;              // LIST_ADD refused at this count with limit_status
  int limit_status = 0;
  int min_records = 0;        // LIST_DELETE refused at this count (status 38)
  int confirm_popup = -1;     // asked with F2 DELETE / F10 CANCEL before a delete; -1: not asked
  int (*add)() = nullptr;     // appends an entry: 0, or the status text of a refusal
  void (*remove)(int record) = nullptr;  // removes record (0-based); later ones move down
  // The label of a listed record's field (its number, say), drawn before
  // its value; null: none.
  void (*row_label)(int record, char *out) = nullptr;
  bool page_always = false;  // with page_counter: "Page 1 of 1" too
};

// A record screen: one record of a list at a time, the record's number in
// a global the screen keeps between visits.  The runner steps, selects, adds
// and deletes; the shown record is written back before it changes and the
// new one deciphered after.  An empty list shows the title alone and offers
// Add only.
struct record_def {
  int *index;             // 1-based number of the shown record
  int (*count)();         // records in the list
  int limit;              // Add refused at this count (status 39)
  int number_field;       // typed into and stepped with Up (next) and Down (previous); 0: none
  int confirm_popup;      // asked with F2 DELETE / F10 CANCEL before a delete; -1: not asked
  int referenced_popup;   // shown (F2 CONTINUE) when referenced() says the record is in use
  bool may_empty;         // the last record may be deleted
  int (*add)();           // appends a new record: 0, or the status text of a refusal (its list unchanged)
  bool (*referenced)(int record);
  void (*remove)(int record);
  void (*moved)(screen_state &s);  // after the shown record changed; may be null
};

// What a screen does when its form cannot be allocated.
enum memory_notice_type { MEMORY_SILENT, MEMORY_INSUFFICIENT, MEMORY_NOT_ENOUGH };

struct screen_def {
  const char *path;      // path element
  int bar;               // the screen's own bar
  int help_page;         // for fields without a page of their own
  const field_row *fields;
  int field_count;
  int first_field = 0;          // current on entry
  int unknown_key_status = 0;   // status text with the beep for a key without a meaning
  memory_notice_type on_no_memory = MEMORY_INSUFFICIENT;
  bool dots = false;            // values drawn with dot leaders (PAD_RESPONSE_DOTS)
  int dots_to = 0;              // with dots: the last field that has them (0: every field)
  bool clear_status_after_edit = false;
  bool check_always = false;    // `check` also when the value was not changed
  const screen_key *keys = nullptr;
  int key_count = 0;
  const list_def *list = nullptr;
  bool option_rows = false;     // the screen has OPTION_ROWS rows of option texts
  const record_def *record = nullptr;
  // The bar as the screen's state would have it (one for an empty list,
  // another once it has a record, say); null: `bar` always.
  int (*bar_now)() = nullptr;

  // The steps that differ; any may be null.
  bool (*may_open)(int caller_bar) = nullptr;   // before ENTERMENU; false: not entered
  void (*opened)(screen_state &s) = nullptr;    // after ENTERMENU, before the form exists
  void (*setup)(screen_state &s) = nullptr;     // after the table is laid out (Set_Choice_Array)
  void (*decipher)(screen_state &s) = nullptr;  // after the bound values are set
  void (*draw)(screen_state &s) = nullptr;      // in place of drawing every field
  void (*edit)(screen_state &s) = nullptr;      // in place of SCREEN_EDIT_CURRENT
  void (*check)(screen_state &s, char *typed) = nullptr;  // Input_Error_Check
  void (*inc_edit)(screen_state &s, KeyValue key) = nullptr;  // Up and Down; null: the beep
  void (*encipher)(screen_state &s) = nullptr;  // on every way out
  // Before an encipher when a value differs from what was deciphered: the
  // screen's values were changed, not only viewed.
  void (*edited)(screen_state &s) = nullptr;
  void (*closed)(screen_state &s) = nullptr;    // after the form is freed, before EXITMENU
};

// The option rows of a screen: each a text of up to 24 characters.
inline constexpr int OPTION_ROWS = 50;
inline constexpr int OPTION_WIDTH = 25;
typedef char option_rows_type[OPTION_ROWS][OPTION_WIDTH];

struct screen_state {
  const screen_def *def;
  Form *form;
  option_rows_type *options;  // null unless the screen has option rows
  int current;     // current field
  int count;       // fields of the form
  int caller_bar;
  int list_field;  // paged list: its first field
  int first;       // paged list: record of its first field
  int records;     // paged list: records in the list
  char (*deciphered)[FORM_TEXT_SIZE];  // the values as last deciphered or written back
};

void RUN_SCREEN(const screen_def &def, int bar);
// The screen's bar as it stands (bar_now, else bar).
int SCREEN_BAR(const screen_state &s);
// Tests: the next screen cannot have its form, once.
void SCREEN_INJECT_ALLOC_FAILURE();

// The steps of the runner that a screen's own steps reuse.
void SCREEN_EDIT_CURRENT(screen_state &s);   // edit the current field once
void SCREEN_DRAW(screen_state &s, int first, int last, int responses_only);
void SCREEN_DECIPHER(screen_state &s);       // bound values and the screen's decipher
// Writes the values back (the screen's encipher), telling the screen first
// when they were edited.  Not on an empty record list.
void SCREEN_ENCIPHER(screen_state &s);
bool SCREEN_EDITED(const screen_state &s);
void SCREEN_NEXT_FIELD(screen_state &s);
void SCREEN_PREV_FIELD(screen_state &s);
// Paged list: the records of the page (from s.first) into the list fields,
// and a move by whole pages (the beep at either end).
void LIST_LOAD(screen_state &s);
void LIST_PAGE(screen_state &s, int pages);
// A move by whole pages that wraps from either end: the first row of the
// new page is current, or after a wrap the current row stays (moved up to
// the last one shown when the page is shorter).
void LIST_TURN(screen_state &s, int pages);
// An editable list: an entry added at the end, shown current on the last
// page; the current entry deleted, the page and the current row kept where
// they still can be.
void LIST_ADD(screen_state &s);
void LIST_DELETE(screen_state &s);

// Record screens.  RECORD_SHOW deciphers the shown record (or the empty
// list) afresh and redraws the screen; the others write the shown record
// back first, except a delete, whose record is gone.  Each takes the screen
// state, so the screen's key table can name them.
void RECORD_SHOW(screen_state &s);
void RECORD_NEXT(screen_state &s);
void RECORD_PREV(screen_state &s);
void RECORD_ADD(screen_state &s);
void RECORD_DELETE(screen_state &s);
// Shows record n (1 to the count); false, and the beep, for any other n.
bool RECORD_SELECT(screen_state &s, int n);
// Opens a screen of the shown record (its options, say): written back
// first, deciphered again after with field 1 current.
void RECORD_SUBSCREEN(screen_state &s, void (*entry)(int bar));
