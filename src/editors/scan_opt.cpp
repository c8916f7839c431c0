// SCAN OPTIONS (SCAN LIST F9): the scan timing block, radio-wide,
// conventional and trunking (module SCANOPT).
#include <cstdio>
#include <iterator>

#include "codeplug/blocks.h"
#include "codeplug/rules.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "editors/numbers.h"
#include "ui/help_pages.h"
#include "ui/keybars.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

// Edits the radio-wide scan settings in ADBARRAY.radio_scan through a form. Deciphering mends the
// block and fills the form from it, a typed number is checked and put back on the form, and
// enciphering writes the form to the block. The NUMBERS table ties each numeric field to its byte,
// bits and range, and showing, checking, stepping and storing all go through it; the choice fields
// are handled one by one. The F_ values index FIELDS, whose first four entries are headings, so
// both must keep the same order.
enum : int {
  F_NUISANCE = 4, F_RX_HOLD, F_LIST_PROG, F_TX_MEM, F_MONITOR_HOLD, F_CT_DETECT, F_SAMPLE_COUNT, F_INIT_DELAY,
  F_SECOND_DELAY, F_FAILSOFT, F_SEARCH, F_LOOKBACK, F_ROAM_SEARCH,
};
// Indexes into CHOICE_ROWS. ROW_UNKNOWN lies outside both row ranges given in FIELDS, 0 to 1 and 3
// to 4, so it marks a stored value that has no choice of its own.
enum : int { ROW_ENABLED = 0, ROW_DISABLED = 1, ROW_UNKNOWN = 2, ROW_TALKBACK = 3, ROW_SELECTED = 4 };

constexpr UINT8 SCAN_PROG = 0x20, NUISANCE_DEL = 0x40;  // Byte3
// Two numbers share this byte and the masks do not overlap: 0x2B holds 5 in the upper five bits
// and 3 in the lower three.
constexpr UINT8 SECOND_DLY = 0x07, INIT_DLY = 0xF8;     // Byte8
constexpr UINT8 SAMPLE_CNT = 0xF0;                      // Byte9
constexpr UINT8 LIMIT_ROAM_SUP = 0x08;                  // feature Byte4
constexpr UINT8 TX_TALKBACK = 255, TX_SELECTED = 0;


const field_row FIELDS[] = {
    // label                          col row dots width kind    edit   upper msg help                 value layout rows
    {"SCAN OPTIONS",                   34, 2,  0, 0, display_only, false, true, ADJ, HELP_NONE, {}},
    {"RADIO WIDE",                     13, 3,  0, 0, display_only, false, true, ADJ, HELP_NONE, {}},
    {"CONVENTIONAL",                   53, 3,  0, 0, display_only, false, true, ADJ, HELP_NONE, {}},
    {"TRUNKING",                       56, 11, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}},
    {"Nuisance Mode Delete",            4, 5, 25, 8, ED,     false, true, ENA, HELP_SO_NUISANCE, {}, horz_dis, 0, 1},
    {"Rx Hold Time (sec)",              4, 6, 30, 3, ED,     true,  true, ADJ, HELP_SO_RX_HOLD, {}},
    {"Scan List Programming",           4, 7, 25, 8, ED,     false, true, ENA, HELP_SO_LIST_PROG, {}, horz_dis, 0, 1},
    {"Designated Tx Mem",               4, 8, 20, 13, ED,    false, true, SEL, HELP_SO_TX_MEM, {}, horz_dis, 3, 4},
    {"Monitor Hold Time (sec)",        41, 5, 29, 3, ED,     true,  true, ADJ, HELP_SO_MONITOR_HOLD, {}},
    {"CT Detect Duration (ms)",        41, 6, 28, 4, HIDDEN, true,  true, ADJ, HELP_SO_CT_DETECT, {}},
    {"Sample Count",                   41, 7, 29, 3, HIDDEN, true,  true, ADJ, HELP_SO_SAMPLE_COUNT, {}},
    {"Initial Sample Delay (ms)",      41, 8, 29, 3, HIDDEN, true,  true, ADJ, HELP_SO_INIT_DELAY, {}},
    {"Secondary Sample Delay (ms)",    41, 9, 29, 3, HIDDEN, true,  true, ADJ, HELP_SO_SECOND_DELAY, {}},
    // The label whole: its value ends where the others do.
    {"Failsoft Hold Time (sec)",       41, 13, 24, 8, ED,    true,  true, ADJ, HELP_SO_FAILSOFT, {}},
    {"System Search Time (sec)",       41, 14, 29, 3, ED,    true,  true, ADJ, HELP_SO_SEARCH, {}},
    {"Lookback Time",                   4, 9, 30, 3, HIDDEN, true,  true, ADJ, HELP_SO_LOOKBACK, {}},
    {"Roaming Search Time (sec)",      41, 15, 29, 3, ED,    true,  true, ADJ, HELP_SO_ROAM_SEARCH, {}},
};

// Padded on the left to the width of their fields, 8 or 13 characters, so that the choices end in
// the same column.
const char *const CHOICE_ROWS[] = {" Enabled", "Disabled", "?????????????", "     Talkback", "Selected Chan"};

radio_scan_block &SCAN = ADBARRAY.radio_scan;

// The largest value follows from the bits and the unit: a full byte in steps of 25 gives 255 * 25
// = 6375 ms, and four bits give 15. Failsoft has a word for zero, which is why its format and
// field are 8 wide.
const number_row NUMBERS[] = {
    // field           stored                          bits        unit min max   format zero
    {F_RX_HOLD,        &SCAN.scan_response,            0xFF,       1,   0, 10,   "%3d", nullptr},
    {F_MONITOR_HOLD,   &SCAN.monitor_hold,             0xFF,       1,   1, 10,   "%3d", nullptr},
    {F_CT_DETECT,      &SCAN.ct_detect,                0xFF,       25,  0, 6375, "%4d", nullptr},
    {F_SAMPLE_COUNT,   &SCAN.Byte9,                    SAMPLE_CNT, 1,   0, 15,   "%3d", nullptr},
    {F_INIT_DELAY,     &SCAN.Byte8,                    INIT_DLY,   1,   1, 31,   "%3d", nullptr},
    {F_SECOND_DELAY,   &SCAN.Byte8,                    SECOND_DLY, 1,   1, 7,    "%3d", nullptr},
    {F_FAILSOFT,       &SCAN.failsoft,                 0xFF,       1,   0, 10,   "%8d", "Disabled"},
    {F_SEARCH,         &SCAN.scan_search,              0xFF,       1,   1, 255,  "%3d", nullptr},
    {F_LOOKBACK,       &SCAN.lookback,                 0xFF,       1,   1, 255,  "%3d", nullptr},
    {F_ROAM_SEARCH,    &SCAN.roam_scan_act_timer,      0xFF,       1,   1, 10,   "%3d", nullptr},
};
constexpr int NUMBER_COUNT = static_cast<int>(std::size(NUMBERS));

void Set_Choice_Array(screen_state &s) { SET_OPTION_ROWS(s, CHOICE_ROWS, static_cast<int>(std::size(CHOICE_ROWS))); }

// Values the radio cannot use are mended in the database first
// (MEND_SCAN_TIMES).
void Decipher_Radio_Information(screen_state &s) {
  // Writes to the stored block, so showing the screen can alter the data before any key is
  // pressed. It has to come before the fields below are read from the block.
  MEND_SCAN_TIMES(SCAN);
  SHOW_ROW(s, F_NUISANCE, BIT_SET(SCAN.Byte3, NUISANCE_DEL) ? ROW_ENABLED : ROW_DISABLED);
  if (KEYPAD_RADIO()) {
    SHOW_ROW(s, F_LIST_PROG, BIT_SET(SCAN.Byte3, SCAN_PROG) ? ROW_ENABLED : ROW_DISABLED);
  } else {
    // Without a keypad the row reads Disabled whatever the stored bit says;
    // Encipher_Radio_Information skips the bit under the same test, so it survives.
    SHOW_ROW(s, F_LIST_PROG, ROW_DISABLED);
    SHOW_FIELD(s, F_LIST_PROG, display_only);
  }
  SHOW_ROW(s, F_TX_MEM,
           SCAN.tx_chan == TX_TALKBACK ? ROW_TALKBACK : SCAN.tx_chan == TX_SELECTED ? ROW_SELECTED : ROW_UNKNOWN);
  for (const number_row &n : NUMBERS) NUMBER_SHOW(s, n, NUMBER_STORED(n));
  // The loop above gives this field its value either way; the feature bit decides only whether it
  // is seen.
  if (!BIT_SET(ADBARRAY.radio_feature.Byte4, LIMIT_ROAM_SUP)) SHOW_FIELD(s, F_ROAM_SEARCH, hidden_dis);
}

void Input_Error_Check(screen_state &s, char *typed) {
  // Null on a choice field, which has no number to check. A number that NUMBER_TYPED turns down is
  // not shown here, and an accepted one goes to the form, not to the block.
  const number_row *n = NUMBER_OF(NUMBERS, NUMBER_COUNT, s.current);
  int v;
  if (n != nullptr && NUMBER_TYPED(*n, typed, &v) == 0) NUMBER_SHOW(s, *n, v);
}

void IncEdit(screen_state &s, KeyValue key) { NUMBER_OR_CHOICE_STEP(s, NUMBERS, NUMBER_COUNT, key); }

// Written back as shown; what is shown only, or has no name, stays as stored.
void Encipher_Radio_Information(screen_state &s) {
  PUT_BIT(SCAN.Byte3, NUISANCE_DEL, ENABLED(s, F_NUISANCE));
  if (KEYPAD_RADIO()) PUT_BIT(SCAN.Byte3, SCAN_PROG, ENABLED(s, F_LIST_PROG));
  // Two separate tests, so that an unknown row matches neither: a stored 7 is shown as question
  // marks and is still 7 afterwards.
  if (SHOWS_ROW(s, F_TX_MEM, ROW_SELECTED)) SCAN.tx_chan = TX_SELECTED;
  if (SHOWS_ROW(s, F_TX_MEM, ROW_TALKBACK)) SCAN.tx_chan = TX_TALKBACK;
  NUMBER_STORE_SHOWN(s, NUMBERS, NUMBER_COUNT);
}

const screen_def SCAN_OPT_SCREEN = EDITOR_SCREEN({
    .path = ":OPT",
    .bar = BAR_HELP_EXIT,
    .help_page = HELP_SO_NUISANCE,
    .fields = FIELDS,
    .field_count = static_cast<int>(std::size(FIELDS)),
    .first_field = F_NUISANCE,
    .setup = Set_Choice_Array,
    .decipher = Decipher_Radio_Information,
    .check = Input_Error_Check,
    .inc_edit = IncEdit,
    .encipher = Encipher_Radio_Information,
});

}  // namespace

void SCAN_OPTIONS(int bar) { RUN_SCREEN(SCAN_OPT_SCREEN, bar); }
