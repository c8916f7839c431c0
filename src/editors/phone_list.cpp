// PHONE LISTS (PHONE OPTIONS F9): the stored telephone numbers, eight to a
// page, typed over, added at the end and deleted (module PHONEREP).  A
// typed number is stored as soon as it is accepted, so that nothing typed
// waits for a page change or the way out, and adding or deleting never
// moves or loses it.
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

constexpr int PAGE = 8, DIGITS = PHONE_DIGITS;
constexpr const char *SYMBOLS = PHONE_SYMBOLS;

phone_number_list &LIST = ADBARRAY.phone_list;

int Phone_Count() { return LIST.phone != nullptr ? LIST.no_phone : 0; }

void Phone_Text(int record, char *out) { DIGITS_TEXT(LIST.phone[record].phone, DIGITS, SYMBOLS, out); }

void Phone_Label(int record, char *out) { std::snprintf(out, FORM_TEXT_SIZE, "%4d          ", record + 1); }

int Add_Phone() {
  void *table = LIST.phone;
  const int refused = DIGIT_LIST_ADD(&table, &LIST.no_phone, sizeof(phone_struct));
  LIST.phone = static_cast<phone_struct *>(table);
  return refused;
}

void Remove_Phone(int record) { DIGIT_LIST_REMOVE(LIST.phone, &LIST.no_phone, sizeof(phone_struct), record); }

void Status_Lines(const char *first, const char *second) {
  std::snprintf(STATUSLINE[0], sizeof STATUSLINE[0], "%s", first);
  std::snprintf(STATUSLINE[1], sizeof STATUSLINE[1], "%s", second);
  WRITESTATUS(0, 0, ST_AS_SET);
}

// No row can be current, so the entry hint is written here: the message
// lines must not keep what the screen before left on them.
void Say_Empty() {
  WRITEMESSAGE(MSG_ENTER_PHONE_NUMBER);
  Status_Lines("There are NO Phone Entries.", "Press F2 to ADD Entries.");
  INVALIDALERT();
}


// A typed number: leading blanks dropped, other blanks empty positions; an
// empty position before a digit, or a character that is no digit code,
// refuses it.
void Input_Error_Check(screen_state &s, char *typed) {
  const int record = s.first + s.current - s.list_field;
  if (record < 0 || record >= Phone_Count()) return;
  const char *p = typed;
  while (*p == ' ') ++p;
  char text[DIGITS + 1];
  for (int k = 0; k < DIGITS; ++k) {
    const char c = *p != '\0' ? *p++ : ' ';
    text[k] = c == ' ' ? '-' : c == 'p' ? 'P' : c;
  }
  text[DIGITS] = '\0';
  switch (RULE_PHONE_NUMBER(text, DIGITS)) {
    case RULE_OK: break;
    case RULE_DIGIT_AFTER_GAP: Status_Lines("Phone Numbers CANNOT contain", "dashes or spaces."); return;
    default:
      WRITESTATUS(0, 0, ST_INVALID_ENTRY);
      INVALIDALERT();
      return;
  }
  UINT8 *bytes = LIST.phone[record].phone;
  for (int k = 0; k < DIGITS; ++k) PUT_DIGIT_CODE(bytes, k, PHONE_DIGIT_CODE(text[k]));
  Phone_Text(record, s.form[s.current].response);
  RDB_STATUS = RDB_changed;
}

void Page_Up(screen_state &s) { LIST_TURN(s, -1); }
void Page_Down(screen_state &s) { LIST_TURN(s, 1); }

void Delete_Number(screen_state &s) {
  LIST_DELETE(s);
  if (s.records == 0) Say_Empty();
}

void Opened(screen_state &s) { s.records = Phone_Count(); }

void Loaded(screen_state &s) {
  LIST_LOAD(s);
  if (s.records == 0) Say_Empty();
}

// An empty list takes only help, adding and leaving.
void Edit(screen_state &s) {
  if (s.records > 0) {
    SCREEN_EDIT_CURRENT(s);
    return;
  }
  READKEYIN(&KEYIN, 7);
  if (KEYIN != F1 && KEYIN != Help && KEYIN != F2 && KEYIN != F10 && KEYIN != ESC) {
    INVALIDALERT();
    KEYIN = Nothing;
  }
}

const field_row FIELDS[] = {
    // label       col row dots width kind      edit   upper msg                     help
    {"PHONE LISTS",  31, 2, 0, 0, display_only, false, true, MSG_ENTER_PHONE_NUMBER, HELP_PHONE_LIST, {}},
    {"Number",       24, 6, 0, 0, display_only, false, true, MSG_ENTER_PHONE_NUMBER, HELP_PHONE_LIST, {}},
    {"Phone Number", 38, 6, 0, 0, display_only, false, true, MSG_ENTER_PHONE_NUMBER, HELP_PHONE_LIST, {}},
};

const list_def NUMBERS = {
    .page_size = PAGE, .x = 24, .y = 7, .column_step = 0, .rows = PAGE, .width = DIGITS,
    .msg = MSG_ENTER_PHONE_NUMBER, .row_text = Phone_Text, .page_counter = true,
    .editable = true, .count = Phone_Count, .limit = MAX_PHONE, .limit_status = ST_AT_MAXIMUM,
    .min_records = 0, .confirm_popup = POP_CONFIRM_DELETE, .add = Add_Phone, .remove = Remove_Phone,
    .row_label = Phone_Label,
};

const screen_key KEYS[] = {
    {F2, LIST_ADD}, {F5, Delete_Number}, {PgUp, Page_Up}, {PgDn, Page_Down},
};

const screen_def PHONE_LIST_SCREEN = {
    .path = ":LISTS",
    .bar = BAR_PHONE_LIST,
    .help_page = HELP_PHONE_LIST,
    .fields = FIELDS,
    .field_count = static_cast<int>(std::size(FIELDS)),
    .first_field = static_cast<int>(std::size(FIELDS)),
    .unknown_key_status = ST_INVALID_KEY,
    .on_no_memory = MEMORY_SILENT,
    .keys = KEYS,
    .key_count = static_cast<int>(std::size(KEYS)),
    .list = &NUMBERS,
    .opened = Opened,
    .decipher = Loaded,
    .edit = Edit,
    .check = Input_Error_Check,
    .inc_edit = EDITOR_KEY_NOT_DEFINED,
};

}  // namespace

void PHONE_REP(int bar) { RUN_SCREEN(PHONE_LIST_SCREEN, bar); }
