// CONVENTIONAL RADIO WIDE OPTIONS (CHANGE/VIEW F6 F2): the monitor and
// quick-key settings of the radio option block (module CONVWIDE).
#include <cstdio>
#include <iterator>

#include "codeplug/rules.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "ui/help_pages.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

// The screen edits a single byte, Byte37 of the radio option block: three switches tied to bits,
// and a latch time held in the upper four bits as half seconds. Deciphering turns the byte into
// field texts, typing and arrow keys change only those texts, and enciphering puts them back. In
// between, the latch time is counted in tenths of a second.
enum : int { F_MONITOR_TYPE = 1, F_LATCH_TONE, F_LATCH_TIME, F_QUICK_KEY };
enum : int { ROW_LATCH_DISABLED = 4 };
constexpr UINT8 TX_INH_QK = 0x02, MN_TYPE = 0x04, MN_TONE_ENA = 0x08, MN_LATCH_TIME = 0xF0;  // Byte37

// Entries follow the F_ names, with the title at 0. The last two numbers of a choice field are its
// first and last row in CHOICE_ROWS.
const field_row FIELDS[] = {
    // label                              col row dots width kind    edit   upper msg                help                 value layout rows
    {"CONVENTIONAL RADIO WIDE OPTIONS",    24, 2,  0, 0, display_only, false, true, MSG_ARROWS_ADJUST, HELP_CW_SCREEN, {}},
    {"Monitor Type",                       19, 5, 26, 14, normal_dis, false, true, MSG_ARROWS_ADJUST, HELP_CW_MONITOR_TYPE, {}, horz_dis, 0, 1},
    {"Latch Enable Tone",                  21, 6, 30, 8, normal_dis, false, true, MSG_ARROWS_ENABLE, HELP_CW_LATCH_TONE, {}, horz_dis, 2, 3},
    {"Latch Enable Time (sec)",            21, 7, 30, 8, normal_dis, true,  true, MSG_ARROWS_ADJUST, HELP_CW_LATCH_TIME, {}},
    {"Quick Key Override",                 18, 8, 33, 8, normal_dis, false, true, MSG_ARROWS_ENABLE, HELP_CW_QUICK_KEY, {}, horz_dis, 2, 3},
};

// "Disabled" is there twice on purpose: row 3 pairs with " Enabled" for the switches, and row 4 is
// the latch time's text for 0.
const char *const CHOICE_ROWS[] = {"  Open Squelch", "Silent Monitor", " Enabled", "Disabled", "Disabled"};

// A reference into the option block, so a write through it changes the stored settings directly.
UINT8 &BYTE37 = ADBARRAY.radio_opt.Byte37;
const enable_bit_row BITS[] = {
    {F_MONITOR_TYPE, &BYTE37, MN_TYPE}, {F_LATCH_TONE, &BYTE37, MN_TONE_ENA}, {F_QUICK_KEY, &BYTE37, TX_INH_QK},
};

void Set_Choice_Array(screen_state &s) { SET_OPTION_ROWS(s, CHOICE_ROWS, static_cast<int>(std::size(CHOICE_ROWS))); }

// Tenths of a second: 5 to 60, or 0 for "Disabled".
void Show_Latch_Time(screen_state &s, int tenths) {
  if (tenths == 0) {
    SHOW_ROW(s, F_LATCH_TIME, ROW_LATCH_DISABLED);
    return;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%8.1f", tenths / 10.0);
  SET_VALUE(s, F_LATCH_TIME, text);
}

// Tenths of the value shown ("Disabled": 0), truncated.
int Latch_Tenths(const char *text) {
  double t = 0;
  // Text such as "Disabled" counts as 0, and the upper limit keeps the conversion to int below
  // from overflowing.
  if (!VALUE_REAL(text, &t) || t > 1000) return 0;
  // The small addition keeps a product just under a whole number from losing a tenth; 1.29 still
  // truncates to 12.
  return static_cast<int>(t * 10 + 1e-6);
}

void Decipher_Radio_Information(screen_state &s) {
  SHOW_ENABLE_BITS(s, BITS, static_cast<int>(std::size(BITS)));
  // The upper four bits count half seconds: 0x70 gives 7, then 35 tenths, shown as 3.5.
  Show_Latch_Time(s, (BYTE37 >> 4) * 5);
}

void Input_Error_Check(screen_state &s, char *typed) {
  if (s.current != F_LATCH_TIME) return;
  const int tenths = Latch_Tenths(typed);
  const int rule = RULE_UNITS(tenths, LATCH_TIME_UNIT, LATCH_TIME_LOW, LATCH_TIME_HIGH);
  // Out of range returns without an alert here, while any other refusal, such as a value off the
  // unit, sounds one. Neither sets the field.
  if (rule == RULE_OUT_OF_RANGE) return;
  if (rule != RULE_OK) {
    INVALIDALERT();
    return;
  }
  Show_Latch_Time(s, tenths);
  REDRAW_ALL(s);
}

void IncEdit(screen_state &s, KeyValue key) {
  if (s.current != F_LATCH_TIME) {
    EDITOR_NEXT_CHOICE(s, ST_ARROWS_CHANGE);
  } else {
    int t = Latch_Tenths(s.form[F_LATCH_TIME].response);
    // Zero is one stop in the cycle: Up from 6.0 seconds gives "Disabled", and Down from there
    // gives 6.0 again.
    if (key == Up)
      t = t >= 60 ? 0 : t + 5;
    else
      t = t <= 0 ? 60 : t - 5;
    Show_Latch_Time(s, t);
  }
  REDRAW_ALL(s);
}

void Encipher_Radio_Information(screen_state &s) {
  PUT_ENABLE_BITS(s, BITS, static_cast<int>(std::size(BITS)));
  // The reverse of deciphering: 35 tenths become 7 and are stored as 0x70. The largest, 60, gives
  // 12, which still fits in four bits; the mask keeps the switch bits below.
  const int halves = Latch_Tenths(s.form[F_LATCH_TIME].response) / 5;
  BYTE37 = static_cast<UINT8>((BYTE37 & ~MN_LATCH_TIME) | (halves << 4));
}

const screen_def CONV_WIDE_SCREEN = EDITOR_SCREEN({
    .path = ":WIDE OPTIONS",
    .bar = BAR_HELP_EXIT,
    .help_page = HELP_CW_SCREEN,
    .fields = FIELDS,
    .field_count = static_cast<int>(std::size(FIELDS)),
    .first_field = F_MONITOR_TYPE,
    .setup = Set_Choice_Array,
    .decipher = Decipher_Radio_Information,
    .check = Input_Error_Check,
    .inc_edit = IncEdit,
    .encipher = Encipher_Radio_Information,
});

}  // namespace

void CONV_RADIO_WIDE(int bar) { RUN_SCREEN(CONV_WIDE_SCREEN, bar); }
