// CALL LIST TABLE (CHANGE/VIEW F4 F5, keypad radios): the trunking call IDs
// of six decimal digits, eight to a page; an ID typed over an entry is
// stored at once, entries are added at the end and the current one deleted
// without a question (module CALLLIST).
#include <cstdio>
#include <cstring>
#include <iterator>

#include "codeplug/blocks.h"
#include "editors/digits.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "ui/help_pages.h"
#include "ui/keybars.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

constexpr int PAGE = 8, DIGITS = CALL_ID_DIGITS, CALL_LIMIT = 20, CODE_EMPTY = DIGIT_EMPTY;
constexpr const char *SYMBOLS = CALL_ID_SYMBOLS;

trunk_call_id &LIST = ADBARRAY.call_id;

int Call_Count() { return LIST.call != nullptr ? LIST.no_call : 0; }

void Unpack_ID(int record, char *out) { DIGITS_TEXT(LIST.call[record].call_id, DIGITS, SYMBOLS, out); }

void Entry_Number(int record, char *out) { std::snprintf(out, FORM_TEXT_SIZE, "%2d             ", record + 1); }

// A new entry is FF FF FF, shown "------".
int Add_Entry() {
  void *table = LIST.call;
  const int refused = DIGIT_LIST_ADD(&table, &LIST.no_call, sizeof(trunk_call));
  LIST.call = static_cast<trunk_call *>(table);
  return refused;
}

// Shuffle_ID: the entries behind the deleted one move down.
void Delete_Entry(int record) { DIGIT_LIST_REMOVE(LIST.call, &LIST.no_call, sizeof(trunk_call), record); }

// Update: a typed ID into its entry, a character that is no digit stored
// as an empty code and shown as "-".
void Update(screen_state &s, char *typed) {
  const int record = s.first + s.current - s.list_field;
  if (record < 0 || record >= Call_Count()) return;
  UINT8 *bytes = LIST.call[record].call_id;
  bool ended = false;
  for (int k = 0; k < DIGITS; ++k) {
    ended = ended || typed[k] == '\0';
    const char c = ended ? ' ' : typed[k];
    PUT_DIGIT_CODE(bytes, k, c >= '0' && c <= '9' ? c - '0' : CODE_EMPTY);
  }
  Unpack_ID(record, s.form[s.current].response);
  RDB_STATUS = RDB_changed;
}

// The current row stays, unless the new entry's row is above it.
void Add_Key(screen_state &s) {
  const int row = s.current - s.list_field, before = s.records;
  LIST_ADD(s);
  if (s.records == before) return;  // refused
  const int new_row = (s.records - 1) % PAGE;
  s.current = s.list_field + (row < new_row ? row : new_row);
}

void Page_Up(screen_state &s) { LIST_TURN(s, -1); }
void Page_Down(screen_state &s) { LIST_TURN(s, 1); }

void Opened(screen_state &s) { s.records = Call_Count(); }

const field_row FIELDS[] = {
    // label          col row dots width kind      edit   upper msg                 help          value layout
    {"CALL LIST TABLE", 32, 2, 0, 0, display_only, false, true, MSG_ENTER_CALL_ID, HELP_CALL_ID, {}, vert_line},
    {"Num",             30, 5, 0, 0, display_only, false, true, MSG_ENTER_CALL_ID, HELP_CALL_ID, {}, vert_line},
    {"Call ID",         45, 5, 0, 0, display_only, false, true, MSG_ENTER_CALL_ID, HELP_CALL_ID, {}, vert_line},
};

const list_def IDS = {
    .page_size = PAGE, .x = 31, .y = 7, .column_step = 0, .rows = PAGE, .width = DIGITS,
    .msg = MSG_ENTER_CALL_ID, .row_text = Unpack_ID, .page_counter = true,
    .editable = true, .count = Call_Count, .limit = CALL_LIMIT, .limit_status = ST_NO_MORE_INSERTS,
    .min_records = 1, .confirm_popup = -1, .add = Add_Entry, .remove = Delete_Entry,
    .row_label = Entry_Number, .page_always = true,
};

const screen_key KEYS[] = {
    {F2, Add_Key}, {F5, LIST_DELETE}, {PgUp, Page_Up}, {PgDn, Page_Down},
};

const screen_def CALL_LIST_SCREEN = {
    .path = "...TRUNKING:CALL LIST",
    .bar = BAR_CALL_LIST,
    .help_page = HELP_CALL_ID,
    .fields = FIELDS,
    .field_count = static_cast<int>(std::size(FIELDS)),
    .first_field = static_cast<int>(std::size(FIELDS)),
    .unknown_key_status = ST_INVALID_KEY,
    .on_no_memory = MEMORY_SILENT,
    .keys = KEYS,
    .key_count = static_cast<int>(std::size(KEYS)),
    .list = &IDS,
    .opened = Opened,
    .decipher = LIST_LOAD,
    .check = Update,
    .inc_edit = EDITOR_KEY_NOT_DEFINED,
};

}  // namespace

void TRUNK_CALL_LIST(int bar) { RUN_SCREEN(CALL_LIST_SCREEN, bar); }
