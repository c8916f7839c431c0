// The one loop every form screen runs; a screen's definition says only what
// differs from the others.
#include "ui/runner.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "ui/help.h"
#include "ui/messages.h"
#include "ui/screen.h"

static void Blank_Value(Form &f, int width) {
  std::memset(f.response, ' ', static_cast<size_t>(width));
  f.response[width] = '\0';
}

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
  Blank_Value(f, row.width);
}

static void Lay_Out(screen_state &s) {
  const screen_def &d = *s.def;
  CLEAR_FORM(s.form, s.count);
  for (int i = 0; i < d.field_count; ++i) Lay_Out_Row(s.form[i], d.fields[i], d.help_page);
  if (d.list == nullptr) return;
  const list_def &l = *d.list;
  for (int i = 0; i < l.page_size; ++i) {
    const auto x = static_cast<SINT16>(l.x + l.column_step * (i / l.rows));
    const auto y = static_cast<SINT16>(l.y + i % l.rows);
    const field_row row{nullptr, x, y, 0, l.width, hidden_dis, false, false, l.msg, 0, {}};
    Lay_Out_Row(s.form[s.list_field + i], row, d.help_page);
  }
}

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
}

void SCREEN_DRAW(screen_state &s, int first, int last, int responses_only) {
  DISPLAY_SCREEN(s.form, first, last, responses_only);
  if (s.def->dots) PAD_RESPONSE_DOTS(s.form, first, last);
}

void SCREEN_EDIT_CURRENT(screen_state &s) {
  const screen_def &d = *s.def;
  Form &f = s.form[s.current];
  // A field that cannot be current (its list emptied, say) waits for a key
  // rather than acting on the last one again.
  if (f.disp_type != normal_dis) {
    READKEYIN(&KEYIN, 7);
    return;
  }
  char buffer[FORM_TEXT_SIZE];
  std::snprintf(buffer, sizeof buffer, "%s", f.response);
  EDIT(s.form, s.current, &KEYIN, buffer);
  if (d.clear_status_after_edit) WRITESTATUS(0, 0, ST_CLEAR);
  if (d.check != nullptr && (d.check_always || std::strcmp(buffer, f.response) != 0)) d.check(s, buffer);
  SCREEN_DRAW(s, s.current, s.current, 1);
}

void SCREEN_NEXT_FIELD(screen_state &s) { NEXT_COL(s.form, &s.current, s.count); }
void SCREEN_PREV_FIELD(screen_state &s) { PREV_COL(s.form, &s.current, s.count); }

void LIST_LOAD(screen_state &s) {
  const list_def &l = *s.def->list;
  if (l.page_counter) {
    if (s.records > l.page_size)
      PAGE_X_OF_N(s.first / l.page_size + 1, (s.records - 1) / l.page_size + 1);
    else
      WRITE_PATH();  // no page line for a single page
  }
  for (int i = 0; i < l.page_size; ++i) {
    Form &f = s.form[s.list_field + i];
    const bool listed = s.first + i < s.records;
    Blank_Value(f, l.width);
    if (listed) l.row_text(s.first + i, f.response);
    f.disp_type = listed ? normal_dis : hidden_dis;
  }
  DISPLAY_SCREEN(s.form, 0, s.count - 1, 0);
}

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

// Whether any field of the screen can ever be current: without one, the
// keys that move between fields mean nothing here.
static bool Has_Fields(const screen_def &d) {
  if (d.list != nullptr) return true;
  for (int i = 0; i < d.field_count; ++i)
    if (d.fields[i].kind == normal_dis) return true;
  return false;
}

static void Unknown_Key(const screen_def &d) {
  if (d.unknown_key_status != 0) WRITESTATUS(0, 0, d.unknown_key_status);
  INVALIDALERT();
}

static void Dispatch(screen_state &s) {
  const screen_def &d = *s.def;
  for (int i = 0; i < d.key_count; ++i) {
    if (d.keys[i].key != KEYIN) continue;
    if (d.keys[i].act != nullptr) d.keys[i].act(s);
    return;
  }
  const bool fields = Has_Fields(d);
  switch (KEYIN) {
    case Nothing: return;
    case Up:
    case Down:
      if (d.inc_edit != nullptr) {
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
      HELPREAD(page != 0 ? page : d.help_page, d.bar);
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

void RUN_SCREEN(const screen_def &d, int bar) {
  if (d.may_open != nullptr && !d.may_open(bar)) return;
  char saved_path[MENU_PATH_SIZE];
  ENTERMENU(saved_path, d.path, d.bar);
  screen_state s{&d, nullptr, nullptr, d.first_field, d.field_count, bar, d.field_count, 0, 0};
  if (d.list != nullptr) s.count += d.list->page_size;
  if (d.opened != nullptr) d.opened(s);
  s.form = new (std::nothrow) Form[FORM_COUNT];
  if (d.option_rows) s.options = new (std::nothrow) option_rows_type[1];
  if (s.form == nullptr || (d.option_rows && s.options == nullptr)) {
    No_Memory(d);
    KEYIN = Quit;
  } else {
    Lay_Out(s);
    if (d.setup != nullptr) d.setup(s);
    SCREEN_DECIPHER(s);
    if (d.draw != nullptr)
      d.draw(s);
    else
      SCREEN_DRAW(s, 0, s.count - 1, 0);
    while (KEYIN != Quit) {
      if (d.edit != nullptr)
        d.edit(s);
      else
        SCREEN_EDIT_CURRENT(s);
      Dispatch(s);
    }
    if (d.encipher != nullptr) d.encipher(s);
  }
  delete[] s.form;
  delete[] s.options;
  s.form = nullptr;
  s.options = nullptr;
  if (d.closed != nullptr) d.closed(s);
  EXITMENU(saved_path, bar);
}
