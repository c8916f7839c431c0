// The one loop every form screen runs; a screen's definition says only what
// differs from the others.
#include "ui/runner.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "ui/help.h"
#include "ui/messages.h"
#include "ui/screen.h"

// The value is blank to its full width, not empty; width must stay below the size of f.response so
// that the terminator fits.
static void Blank_Value(Form &f, int width) {
  std::memset(f.response, ' ', static_cast<size_t>(width));
  f.response[width] = '\0';
}

// Turns one definition row into a live form field with a blank value. A null label leaves
// f.display as it was, as happens for list rows, whose labels LIST_LOAD may fill in later.
static void Lay_Out_Row(Form &f, const field_row &row, int help_page) {
  if (row.label != nullptr) {
    // Cut at the width: a label is never longer than its dots.
    if (row.dots > 0)
      std::snprintf(f.display, sizeof f.display, "%.*s", row.dots, PAD_DOTS(row.label, row.dots));
    else
      std::snprintf(f.display, sizeof f.display, "%s", row.label);
  }
  f.x_val = row.x;
  f.y_val = row.y;
  f.disp_type = row.kind;
  f.edit_enable = row.editable ? 1 : 0;
  f.uppercase = row.uppercase ? 1 : 0;
  f.msgindex = row.msg;
  f.help_page = row.help != 0 ? row.help : static_cast<SINT16>(help_page);
  f.form = row.layout;
  f.index1 = row.row1;
  f.index2 = row.row2;
  Blank_Value(f, row.width);
}

// Fixed fields take the first field_count places of the form; the rows of one list page follow
// from s.list_field. List rows start hidden and LIST_LOAD decides which of them show.
static void Lay_Out(screen_state &s) {
  const screen_def &d = *s.def;
  CLEAR_FORM(s.form, s.count);
  for (int i = 0; i < d.field_count; ++i) Lay_Out_Row(s.form[i], d.fields[i], d.help_page);
  if (d.list == nullptr) return;
  const list_def &l = *d.list;
  for (int i = 0; i < l.page_size; ++i) {
    // Rows run down a column before the next one starts: with l.rows at 10, i = 12 lands one
    // column_step to the right and two lines below the top.
    const auto x = static_cast<SINT16>(l.x + l.column_step * (i / l.rows));
    const auto y = static_cast<SINT16>(l.y + i % l.rows);
    const field_row row{nullptr, x, y, 0, l.width, hidden_dis, l.editable, false, l.msg, 0, {}};
    Lay_Out_Row(s.form[s.list_field + i], row, d.help_page);
  }
}

// What the user has not changed yet: the values as deciphered.
static void Keep_Deciphered(screen_state &s) {
  // The copy exists only for screens that define edited; the others run without change tracking.
  if (s.deciphered == nullptr) return;
  for (int i = 0; i < s.count; ++i) std::memcpy(s.deciphered[i], s.form[i].response, FORM_TEXT_SIZE);
}

// Values are filled in a fixed order: the row's bound text, cut or padded to its width, or else
// its format function, then the screen's own decipher, which may override both. The copy for
// SCREEN_EDITED is taken last so that it includes what decipher wrote.
void SCREEN_DECIPHER(screen_state &s) {
  const screen_def &d = *s.def;
  for (int i = 0; i < d.field_count; ++i) {
    const field_row &row = d.fields[i];
    Form &f = s.form[i];
    if (row.value.text != nullptr)
      std::snprintf(f.response, sizeof f.response, "%-*.*s", row.width, row.width, row.value.text);
    else if (row.value.format != nullptr)
      row.value.format(f.response);
  }
  if (d.decipher != nullptr) d.decipher(s);
  Keep_Deciphered(s);
}

// Compares texts rather than recording keystrokes, so a value changed and then typed back counts
// as unedited. Without a copy to compare with, the answer is false.
bool SCREEN_EDITED(const screen_state &s) {
  if (s.deciphered == nullptr) return false;
  for (int i = 0; i < s.count; ++i)
    if (std::strcmp(s.deciphered[i], s.form[i].response) != 0) return true;
  return false;
}

static int Record_Count(const screen_state &s) { return s.def->record != nullptr ? s.def->record->count() : 1; }

// Writes the form back; used before the shown record changes, before a subscreen opens and when
// the screen ends. The edited hook runs ahead of encipher and only after a real change, while
// encipher runs even when nothing changed.
void SCREEN_ENCIPHER(screen_state &s) {
  const screen_def &d = *s.def;
  // An empty list has no record to write: its fields were never filled.
  if (Record_Count(s) <= 0) return;
  if (d.edited != nullptr && SCREEN_EDITED(s)) d.edited(s);
  if (d.encipher != nullptr) d.encipher(s);
  // The written values become the new baseline, so a second write-back without further typing does
  // not call edited again.
  Keep_Deciphered(s);
}

void SCREEN_DRAW(screen_state &s, int first, int last, int responses_only) {
  DISPLAY_SCREEN(s.form, first, last, responses_only);
  if (!s.def->dots) return;
  // A dots_to of 0 sets no limit. With dots_to 4, drawing fields 0 to 9 pads 0 to 4, and drawing
  // field 6 alone leaves last below first, so nothing is padded.
  if (s.def->dots_to > 0 && last > s.def->dots_to) last = s.def->dots_to;
  if (first <= last) PAD_RESPONSE_DOTS(s.form, first, last);
}

// ---- Record screens ------------------------------------------------------
static bool Record_Empty(const screen_state &s) { return s.def->record != nullptr && s.def->record->count() <= 0; }

// The shown record's fields afresh from the table and the database; an
// empty list shows its title alone.
static void Record_Load(screen_state &s) {
  const screen_def &d = *s.def;
  const record_def &r = *d.record;
  const int n = r.count();
  // Brings the index back into range after a delete: index 5 with 4 records left becomes 4, and an
  // emptied table gives 0. The next line lifts that 0 to 1 once a record exists again.
  if (*r.index > n) *r.index = n;
  if (*r.index < 1 && n > 0) *r.index = 1;
  // The form is laid out anew for each record, so nothing that setup or an empty list hid for the
  // previous one carries over.
  Lay_Out(s);
  if (d.setup != nullptr) d.setup(s);
  if (n > 0) {
    SCREEN_DECIPHER(s);
  } else {
    for (int i = 1; i < s.count; ++i) s.form[i].disp_type = hidden_dis;
    // The blank form becomes the baseline too, so SCREEN_EDITED sees no difference from the record
    // shown before.
    Keep_Deciphered(s);
  }
}

static void Draw_Whole(screen_state &s) {
  if (s.def->draw != nullptr)
    s.def->draw(s);
  else
    SCREEN_DRAW(s, 0, s.count - 1, 0);
}

void RECORD_SHOW(screen_state &s) {
  Record_Load(s);
  // A field the new record hides cannot stay current.
  if (s.form[s.current].disp_type != normal_dis) {
    // The number field is preferred because Up, Down and a typed number change the record there; 0
    // means the screen has none.
    const int number = s.def->record->number_field;
    if (number > 0 && s.form[number].disp_type == normal_dis)
      s.current = number;
    else
      SCREEN_NEXT_FIELD(s);
  }
  CLRSCR();
  Draw_Whole(s);
}

int SCREEN_BAR(const screen_state &s) { return s.def->bar_now != nullptr ? s.def->bar_now() : s.def->bar; }

static void Record_Moved(screen_state &s) {
  // A bar computed by bar_now can depend on the record, so the key labels are rewritten after the
  // index has changed.
  if (s.def->bar_now != nullptr) WRITEFUNCTIONKEYS(SCREEN_BAR(s));
  RECORD_SHOW(s);
  if (s.def->record->moved != nullptr) s.def->record->moved(s);
}

// Steps around the table in a ring. With 5 records, index 5 and by 1 give (5-1+1+5) % 5 + 1 = 1;
// index 1 and by -1 give 5. Adding n keeps the remainder from going negative.
static void Record_Step(screen_state &s, int by) {
  const record_def &r = *s.def->record;
  const int n = r.count();
  if (n <= 0) {
    INVALIDALERT();
    return;
  }
  // Must come before the index changes, while the form and the index still name the same record.
  SCREEN_ENCIPHER(s);
  *r.index = (*r.index - 1 + by + n) % n + 1;
  Record_Moved(s);
}

void RECORD_NEXT(screen_state &s) { Record_Step(s, 1); }
void RECORD_PREV(screen_state &s) { Record_Step(s, -1); }

// Moves to record n, counted from 1. A number out of range leaves the form and the index untouched
// and returns false.
bool RECORD_SELECT(screen_state &s, int n) {
  const record_def &r = *s.def->record;
  if (n < 1 || n > r.count()) {
    INVALIDALERT();
    return false;
  }
  SCREEN_ENCIPHER(s);
  *r.index = n;
  Record_Moved(s);
  return true;
}

// A record number typed: digits and blanks only.
static void Record_Typed(screen_state &s, const char *typed) {
  int n = 0;
  bool digits = false;
  for (const char *p = typed; *p != '\0'; ++p) {
    if (*p == ' ') continue;
    // The limit is tested before the next digit is added, so n never exceeds 9999 and cannot
    // overflow. Blanks are skipped wherever they stand: "1 2" reads as 12.
    if (*p < '0' || *p > '9' || n > 999) {
      INVALIDALERT();
      return;
    }
    n = n * 10 + (*p - '0');
    digits = true;
  }
  if (!digits) {
    INVALIDALERT();
    return;
  }
  RECORD_SELECT(s, n);
}

void RECORD_ADD(screen_state &s) {
  const record_def &r = *s.def->record;
  SCREEN_ENCIPHER(s);
  if (r.count() >= r.limit) {
    WRITESTATUS(0, 0, ST_NO_MORE_INSERTS);
    INVALIDALERT();
    return;
  }
  // add returns 0 on success, otherwise the number of the status text that explains the refusal.
  const int refused = r.add();
  if (refused != 0) {
    WRITESTATUS(0, 0, refused);
    INVALIDALERT();
    return;
  }
  *r.index = r.count();
  Record_Moved(s);
}

// Does not write the form back first, unlike the other moves: once the record is removed its index
// names a neighbour or nothing, and the deleted values must not land there. Record_Moved reloads
// the form instead.
void RECORD_DELETE(screen_state &s) {
  const record_def &r = *s.def->record;
  const int n = r.count();
  if (n <= 0) {
    WRITESTATUS(0, 0, ST_NO_MORE_DELETES);  // nothing to delete
    INVALIDALERT();
    return;
  }
  // A negative confirm_popup deletes without asking. Otherwise the box leaves its answer in KEYIN,
  // and F10 cancels.
  if (r.confirm_popup >= 0) {
    POPWARN(r.confirm_popup, BUTTONS_DELETE_CANCEL, SCREEN_BAR(s));
    if (KEYIN != F2) return;
  }
  if (r.referenced != nullptr && r.referenced(*r.index)) {
    INVALIDALERT();
    POPWARN(r.referenced_popup, BUTTONS_CONTINUE, SCREEN_BAR(s));
    return;
  }
  if (n == 1 && !r.may_empty) {
    WRITESTATUS(0, 0, ST_NO_MORE_DELETES);
    INVALIDALERT();
    return;
  }
  r.remove(*r.index);
  Record_Moved(s);  // the index is kept, or lowered to the new count
}

void RECORD_SUBSCREEN(screen_state &s, void (*entry)(int bar)) {
  if (Record_Empty(s)) {
    INVALIDALERT();
    return;
  }
  // The other screen works on the stored record, so what was typed here has to be stored before it
  // opens.
  SCREEN_ENCIPHER(s);
  entry(SCREEN_BAR(s));
  // Even when ESC unwinds past this screen, its form must hold the record as
  // the other screen left it (or left the index), for the write-back.
  Record_Load(s);
  // RUN_SCREEN's loop ends on this key, so choosing a field and redrawing would be wasted.
  if (KEYIN == Quit) return;
  s.current = s.def->record->number_field > 0 ? s.def->record->number_field : s.def->first_field;
  if (s.form[s.current].disp_type != normal_dis) SCREEN_NEXT_FIELD(s);
  Draw_Whole(s);
}

void SCREEN_EDIT_CURRENT(screen_state &s) {
  const screen_def &d = *s.def;
  Form &f = s.form[s.current];
  // A field that cannot be current (its list emptied, say) waits for a key
  // rather than acting on the last one again.
  if (f.disp_type != normal_dis) {
    READKEYIN(&KEYIN, 7);
    // The key acts as one that ended an edit: its own result replaces the
    // last one (an empty list's refused delete, say).
    if (d.clear_status_after_edit) WRITESTATUS(0, 0, ST_CLEAR);
    return;
  }
  char buffer[FORM_TEXT_SIZE];
  std::snprintf(buffer, sizeof buffer, "%s", f.response);
  EDIT(s.form, s.current, &KEYIN, buffer);
  if (d.clear_status_after_edit) WRITESTATUS(0, 0, ST_CLEAR);
  const bool typed = std::strcmp(buffer, f.response) != 0;
  if (d.record != nullptr && s.current == d.record->number_field) {
    if (typed) Record_Typed(s, buffer);
  } else if (d.check != nullptr && (d.check_always || typed)) {
    d.check(s, buffer);
  }
  SCREEN_DRAW(s, s.current, s.current, 1);
}

void SCREEN_NEXT_FIELD(screen_state &s) { NEXT_COL(s.form, &s.current, s.count); }
void SCREEN_PREV_FIELD(screen_state &s) { PREV_COL(s.form, &s.current, s.count); }

void LIST_LOAD(screen_state &s) {
  const list_def &l = *s.def->list;
  if (l.page_counter) {
    // s.first counts from 0: with 25 records, 10 to a page and first at 20, this shows page 3 of
    // 3. An empty list gives 1 of 1, since -1 / page_size truncates to 0.
    if (s.records > l.page_size || l.page_always)
      PAGE_X_OF_N(s.first / l.page_size + 1, (s.records - 1) / l.page_size + 1);
    else
      WRITE_PATH();  // no page line for a single page
  }
  for (int i = 0; i < l.page_size; ++i) {
    Form &f = s.form[s.list_field + i];
    const bool listed = s.first + i < s.records;
    Blank_Value(f, l.width);
    if (listed) l.row_text(s.first + i, f.response);
    // An unlisted row keeps its last label, so that hiding it blanks it too.
    if (listed && l.row_label != nullptr) l.row_label(s.first + i, f.display);
    f.disp_type = listed ? normal_dis : hidden_dis;
  }
  DISPLAY_SCREEN(s.form, 0, s.count - 1, 0);
}

// Stops at both ends with an alert, where LIST_TURN wraps around.
void LIST_PAGE(screen_state &s, int pages) {
  const int next = s.first + pages * s.def->list->page_size;
  if (next < 0 || next >= s.records) {
    INVALIDALERT();
    return;
  }
  s.first = next;
  LIST_LOAD(s);
  s.current = s.list_field;
}

void LIST_TURN(screen_state &s, int pages) {
  const int size = s.def->list->page_size;
  const int count = s.records > 0 ? (s.records - 1) / size + 1 : 1;
  const int next = s.first / size + pages;
  const bool wrapped = next < 0 || next >= count;
  // Adding count before the second remainder handles steps below zero: with 3 pages of 10, going
  // back from page 0 gives (-1 + 3) % 3 = 2, so first becomes 20.
  s.first = (next % count + count) % count * size;
  LIST_LOAD(s);
  if (!wrapped) {
    s.current = s.list_field;
    return;
  }
  // A wrapped turn keeps the cursor on its row, unless the new page is shorter: with 5 records on
  // a page of 10, it goes no lower than the fifth row.
  const int last_shown = s.list_field + std::min(size, s.records - s.first) - 1;
  if (s.records > 0 && s.current > last_shown) s.current = last_shown;
}

void LIST_ADD(screen_state &s) {
  const list_def &l = *s.def->list;
  // At the limit add is not called at all; either way refused holds a status number, or 0 for
  // success.
  const int refused = s.records >= l.limit ? l.limit_status : l.add();
  if (refused != 0) {
    WRITESTATUS(0, 0, refused);
    INVALIDALERT();
    return;
  }
  s.records = l.count();
  // Shows the page holding the last record: with 21 records and pages of 10, first becomes 20 and
  // the cursor goes to the top row.
  s.first = (s.records - 1) / l.page_size * l.page_size;
  LIST_LOAD(s);
  s.current = s.list_field + (s.records - 1) % l.page_size;
}

void LIST_DELETE(screen_state &s) {
  const list_def &l = *s.def->list;
  // Becomes negative when a fixed field ahead of the list is current, and the range test below
  // then refuses the delete.
  const int record = s.first + s.current - s.list_field;
  if (s.records <= l.min_records || s.records == 0 || record < 0 || record >= s.records) {
    WRITESTATUS(0, 0, ST_NO_MORE_DELETES);
    INVALIDALERT();
    return;
  }
  if (l.confirm_popup >= 0) {
    POPWARN(l.confirm_popup, BUTTONS_DELETE_CANCEL, SCREEN_BAR(s));
    if (KEYIN != F2) return;
  }
  l.remove(record);
  s.records = l.count();
  // A page emptied by the delete gives way to the one before it.
  if (s.first >= s.records && s.first > 0) s.first -= l.page_size;
  LIST_LOAD(s);
  const int last_shown = s.list_field + (s.records - 1 - s.first);
  if (s.records > 0 && s.current > last_shown) s.current = last_shown;
}

// Whether any field of the screen can ever be current: without one, the
// keys that move between fields mean nothing here.
static bool Has_Fields(const screen_def &d) {
  // A list counts even while empty, because its rows become current fields as records are added.
  if (d.list != nullptr) return true;
  for (int i = 0; i < d.field_count; ++i)
    if (d.fields[i].kind == normal_dis) return true;
  return false;
}

static void Unknown_Key(const screen_def &d) {
  if (d.unknown_key_status != 0) WRITESTATUS(0, 0, d.unknown_key_status);
  INVALIDALERT();
}

// The screen's own key table is searched first and so overrides the defaults below. An entry
// without an action swallows its key silently.
static void Dispatch(screen_state &s) {
  const screen_def &d = *s.def;
  const bool empty = Record_Empty(s);
  for (int i = 0; i < d.key_count; ++i) {
    if (d.keys[i].key != KEYIN) continue;
    // The test compares function pointers, so a screen that wraps RECORD_ADD in a function of its
    // own gets the alert on an empty table.
    if (empty && d.keys[i].act != RECORD_ADD && d.keys[i].act != RECORD_DELETE)
      INVALIDALERT();  // an empty list offers Add only (and a delete that says so)
    else if (d.keys[i].act != nullptr)
      d.keys[i].act(s);
    return;
  }
  const bool fields = Has_Fields(d);
  switch (KEYIN) {
    case Nothing: return;
    case Up:
    case Down:
      // The order of these cases matters: on the number field Up moves to the higher record
      // number, before inc_edit or the list can claim the arrow.
      if (empty) {
        INVALIDALERT();
      } else if (d.record != nullptr && s.current == d.record->number_field) {
        (KEYIN == Up ? RECORD_NEXT : RECORD_PREV)(s);
      } else if (d.inc_edit != nullptr) {
        d.inc_edit(s, KEYIN);
      } else if (d.list != nullptr) {
        (KEYIN == Up ? SCREEN_PREV_FIELD : SCREEN_NEXT_FIELD)(s);  // a list moves with the arrows
      } else if (fields) {
        INVALIDALERT();
      } else {
        Unknown_Key(d);
      }
      return;
    case Return:
    case TabRight:
      if (!fields) break;
      SCREEN_NEXT_FIELD(s);
      return;
    case TabLeft:
      if (!fields) break;
      SCREEN_PREV_FIELD(s);
      return;
    case Home:
      if (d.list == nullptr) break;
      s.current = s.list_field;
      return;
    case PgUp:
    case PgDn:
      if (d.list == nullptr) break;
      LIST_PAGE(s, KEYIN == PgUp ? -1 : 1);
      return;
    case F1:
    case Help: {
      const int page = s.form[s.current].help_page;
      HELPREAD(page != 0 ? page : d.help_page, SCREEN_BAR(s));
      return;
    }
    case F10:
    case ESC: EXITROUTINE(); return;
    default: break;
  }
  Unknown_Key(d);
}

static void No_Memory(const screen_def &d) {
  switch (d.on_no_memory) {
    case MEMORY_INSUFFICIENT: MEMORY_ERROR(d.bar); break;
    case MEMORY_NOT_ENOUGH: POPWARN(POP_NO_MEMORY, BUTTONS_CONTINUE, d.bar); break;
    case MEMORY_SILENT: break;
  }
}

static bool Alloc_Fault = false;  // tests: the next form is refused

// Works once: the next RUN_SCREEN that reaches its allocations clears the flag. A screen turned
// away by may_open leaves it set.
void SCREEN_INJECT_ALLOC_FAILURE() { Alloc_Fault = true; }

void RUN_SCREEN(const screen_def &d, int bar) {
  // Asked before ENTERMENU, so a refused screen has nothing to restore.
  if (d.may_open != nullptr && !d.may_open(bar)) return;
  char saved_path[MENU_PATH_SIZE];
  ENTERMENU(saved_path, d.path, d.bar_now != nullptr ? d.bar_now() : d.bar);
  screen_state s{&d, nullptr, nullptr, d.first_field, d.field_count, bar, d.field_count, 0, 0, nullptr};
  if (d.list != nullptr) s.count += d.list->page_size;
  // Runs before the form is allocated, so opened may prepare the state but must not touch s.form.
  if (d.opened != nullptr) d.opened(s);
  s.form = new (std::nothrow) Form[FORM_COUNT];
  if (d.option_rows) s.options = new (std::nothrow) option_rows_type[1];
  if (d.edited != nullptr) s.deciphered = new (std::nothrow) char[FORM_COUNT][FORM_TEXT_SIZE];
  if (Alloc_Fault) {
    Alloc_Fault = false;
    delete[] s.form;
    s.form = nullptr;
  }
  if (s.form == nullptr || (d.option_rows && s.options == nullptr) || (d.edited != nullptr && s.deciphered == nullptr)) {
    // Nothing was deciphered, so nothing may be written back.
    No_Memory(d);
    // The normal path also leaves its loop with this key.
    KEYIN = Quit;
  } else {
    if (d.record != nullptr) {
      Record_Load(s);
    } else {
      Lay_Out(s);
      if (d.setup != nullptr) d.setup(s);
      SCREEN_DECIPHER(s);
    }
    Draw_Whole(s);
    // KEYIN must not already be Quit here, or the screen closes without being edited. Each pass
    // has to read a fresh key, in d.edit too, because Dispatch acts on whatever KEYIN holds.
    while (KEYIN != Quit) {
      if (d.edit != nullptr)
        d.edit(s);
      else
        SCREEN_EDIT_CURRENT(s);
      Dispatch(s);
    }
    // Leaving by ESC writes back just as F10 does; there is no way out of the loop that discards
    // the form.
    SCREEN_ENCIPHER(s);
  }
  delete[] s.form;
  delete[] s.options;
  delete[] s.deciphered;
  s.form = nullptr;
  s.options = nullptr;
  s.deciphered = nullptr;
  // Also runs when memory was refused, so it pairs with opened on both paths. The form is already
  // gone by then.
  if (d.closed != nullptr) d.closed(s);
  EXITMENU(saved_path, bar);
}
