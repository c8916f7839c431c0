// PHONE OPTIONS (CHANGE/VIEW F3 F4, keypad radios): the DTMF dialling
// settings of the radio option block; F9 opens the phone list (module
// PHONEOPT).
#include <iterator>

#include "codeplug/blocks.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "editors/numbers.h"
#include "ui/help_pages.h"
#include "ui/keybars.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

// Edits the dialling settings of the radio option block through one form: two choice fields kept
// in bits of Byte21 and fourteen times kept as byte counts. Deciphering turns the stored bytes
// into texts, typing and stepping change those texts, and enciphering packs them back. The field
// numbers are positions in FIELDS, with F_INIT, F_DIGIT and F_INTER each starting a run of four,
// one for each dtmf_option entry. F9 goes through EDITOR_SUBSCREEN, which enciphers before the
// phone list opens.
enum : int { F_LIST_PROG = 1, F_HANGTIME, F_DIALING, F_PAUSE, F_INIT = 11, F_DIGIT = 15, F_INTER = 19 };
// Indexes into CHOICE_ROWS; the last two columns of FIELDS repeat them as plain numbers.
enum : int { ROW_ENABLED = 0, ROW_DISABLED = 1, ROW_LIVE = 2, ROW_BUFFERED = 3 };

// DIAL_OP covers the two top bits, so its value is read and written with a shift of 6.
constexpr UINT8 PHONE_PROG = 0x20, DIAL_OP = 0xC0;  // Byte21
constexpr int DIAL_LIVE = 2, DIAL_BUFFERED = 3;

constexpr SINT16 HP = HELP_NONE;

// The order is fixed by the F_ numbers: F_INIT + 2, for example, must stay the entry at column 20,
// row 11. An inserted line moves every field after it.
const field_row FIELDS[] = {
    // label                  col row dots width kind     edit  upper msg  help               value layout rows
    {"PHONE OPTIONS",          31, 2,  0, 0, display_only, false, true, ADJ, HELP_PO_SCREEN, {}},
    {"Phone List Programming",  4, 4, 27, 8, ED, false, true, ENA, HELP_PO_LIST_PROG, {}, horz_dis, 0, 1},
    {"DTMF Hangtime",           4, 5, 31, 4, ED, true,  true, ADJ, HELP_PO_HANGTIME, {}},
    {"Phone Dialing",          44, 4, 15, 18, ED, false, true, SEL, HELP_PO_DIALING, {}, horz_dis, 2, 3},
    {"DTMF Pause Time (ms)",   44, 5, 29, 4, ED, true,  true, ADJ, HELP_PO_PAUSE, {}},
    {"DTMF Value",             33, 7,  0, 0, display_only, false, true, ADJ, HP, {}},
    {"Option     Initial Delay(ms)   Digit Duration(ms)   Interdigit Delay(ms)", 4, 8, 0, 0, display_only, false,
     true, ADJ, HP, {}},
    {"1",                       6, 9,  0, 0, display_only, false, true, ADJ, HP, {}},
    {"2",                       6, 10, 0, 0, display_only, false, true, ADJ, HP, {}},
    {"3",                       6, 11, 0, 0, display_only, false, true, ADJ, HP, {}},
    {"4",                       6, 12, 0, 0, display_only, false, true, ADJ, HP, {}},
    {"",                       20, 9,  0, 4, ED, true, true, ADJ, HP, {}},
    {"",                       20, 10, 0, 4, ED, true, true, ADJ, HP, {}},
    {"",                       20, 11, 0, 4, ED, true, true, ADJ, HP, {}},
    {"",                       20, 12, 0, 4, ED, true, true, ADJ, HP, {}},
    {"",                       39, 9,  0, 4, ED, true, true, ADJ, HP, {}},
    {"",                       39, 10, 0, 4, ED, true, true, ADJ, HP, {}},
    {"",                       39, 11, 0, 4, ED, true, true, ADJ, HP, {}},
    {"",                       39, 12, 0, 4, ED, true, true, ADJ, HP, {}},
    {"",                       62, 9,  0, 4, ED, true, true, ADJ, HP, {}},
    {"",                       62, 10, 0, 4, ED, true, true, ADJ, HP, {}},
    {"",                       62, 11, 0, 4, ED, true, true, ADJ, HP, {}},
    {"",                       62, 12, 0, 4, ED, true, true, ADJ, HP, {}},
};

// ROW_SHOWN and ENABLED compare whole texts, so the leading blanks are part of a value.
const char *const CHOICE_ROWS[] = {" Enabled", "Disabled", "    Immediate Live", "Immediate Buffered"};

radio_option_block &OPT = ADBARRAY.radio_opt;
// NUMBERS keeps addresses inside this block, so a store through a row changes the database
// directly.
dtmf_grp *const DTMF = OPT.dtmf_option;

// Times in 25 ms (the pause in 500 ms).
const number_row NUMBERS[] = {
    // field      stored                 bits  unit min  max   format
    {F_HANGTIME,  &OPT.dtmf_hang,        0xFF, 25,  25,  6375, "%4d", nullptr},
    {F_PAUSE,     &OPT.dtmf_pause,       0xFF, 500, 500, 4000, "%4d", nullptr},
    {F_INIT,      &DTMF[0].dtmf_init,    0xFF, 25,  150, 6375, "%4d", nullptr},
    {F_INIT + 1,  &DTMF[1].dtmf_init,    0xFF, 25,  150, 6375, "%4d", nullptr},
    {F_INIT + 2,  &DTMF[2].dtmf_init,    0xFF, 25,  150, 6375, "%4d", nullptr},
    {F_INIT + 3,  &DTMF[3].dtmf_init,    0xFF, 25,  150, 6375, "%4d", nullptr},
    {F_DIGIT,     &DTMF[0].dtmf_digit,   0xFF, 25,  150, 6375, "%4d", nullptr},
    {F_DIGIT + 1, &DTMF[1].dtmf_digit,   0xFF, 25,  150, 6375, "%4d", nullptr},
    {F_DIGIT + 2, &DTMF[2].dtmf_digit,   0xFF, 25,  150, 6375, "%4d", nullptr},
    {F_DIGIT + 3, &DTMF[3].dtmf_digit,   0xFF, 25,  150, 6375, "%4d", nullptr},
    {F_INTER,     &DTMF[0].dtmf_inter,   0xFF, 25,  0,   6375, "%4d", nullptr},
    {F_INTER + 1, &DTMF[1].dtmf_inter,   0xFF, 25,  0,   6375, "%4d", nullptr},
    {F_INTER + 2, &DTMF[2].dtmf_inter,   0xFF, 25,  0,   6375, "%4d", nullptr},
    {F_INTER + 3, &DTMF[3].dtmf_inter,   0xFF, 25,  0,   6375, "%4d", nullptr},
};
constexpr int NUMBER_COUNT = static_cast<int>(std::size(NUMBERS));

void Set_Choice_Array(screen_state &s) { SET_OPTION_ROWS(s, CHOICE_ROWS, static_cast<int>(std::size(CHOICE_ROWS))); }

void Decipher_Radio_Information(screen_state &s) {
  SHOW_ROW(s, F_LIST_PROG, BIT_SET(OPT.Byte21, PHONE_PROG) ? ROW_ENABLED : ROW_DISABLED);
  // 0x80 in the two bits gives 2, live, and 0xC0 gives 3, buffered; 0 and 1 have no option row.
  const int dial = (OPT.Byte21 & DIAL_OP) >> 6;
  if (dial == DIAL_LIVE || dial == DIAL_BUFFERED)
    SHOW_ROW(s, F_DIALING, dial == DIAL_LIVE ? ROW_LIVE : ROW_BUFFERED);
  else
    SET_VALUE(s, F_DIALING, "              ????");
  // A value below its range shows the least (a stored pause of 0: 500).
  for (const number_row &n : NUMBERS) {
    const int v = NUMBER_STORED(n);
    // Only the pause is raised to its minimum: a stored 0 shows 500 and is written back as 1. An
    // initial delay stored as 4 shows 100, which lies below 150, so NUMBER_STORE_SHOWN leaves it
    // alone.
    NUMBER_SHOW(s, n, n.field == F_PAUSE && v < n.min ? n.min : v);
  }
}

// A typed time: in its range and a whole number of units, otherwise the
// beep; a pause outside its range is dropped silently.
void Input_Error_Check(screen_state &s, char *typed) {
  const number_row *n = NUMBER_OF(NUMBERS, NUMBER_COUNT, s.current);
  if (n == nullptr) return;
  int v = 0;
  // An initial delay of 160 is in range but no multiple of 25, which gives 2 and the beep; a pause
  // of 250 gives 1 and makes no sound, while a pause of 750 gives 2 and beeps.
  const int refused = NUMBER_TYPED(*n, typed, &v);
  if (refused == 0)
    NUMBER_SHOW(s, *n, v);
  else if (refused == 2 || n->field != F_PAUSE)
    INVALIDALERT();
}

void IncEdit(screen_state &s, KeyValue key) { NUMBER_OR_CHOICE_STEP(s, NUMBERS, NUMBER_COUNT, key); }

void Encipher_Radio_Information(screen_state &s) {
  PUT_BIT(OPT.Byte21, PHONE_PROG, ENABLED(s, F_LIST_PROG));
  const int row = ROW_SHOWN(s, F_DIALING);
  // A dialling text of no row leaves both bits as they were, so an unnamed stored value survives
  // the screen. Otherwise the shift comes before the OR: buffered is 3 << 6, or 0xC0, put in after
  // DIAL_OP has been cleared.
  if (row >= 0) OPT.Byte21 = static_cast<UINT8>((OPT.Byte21 & ~DIAL_OP) | (row == ROW_LIVE ? DIAL_LIVE : DIAL_BUFFERED) << 6);
  NUMBER_STORE_SHOWN(s, NUMBERS, NUMBER_COUNT);
}

void Phone_Lists(screen_state &s) { EDITOR_SUBSCREEN(s, PHONE_REP); }

const screen_key KEYS[] = {{F9, Phone_Lists}};

// The setup step supplies the rows that the decipher step copies into the choice fields, so it has
// to come first.
const screen_def PHONE_OPT_SCREEN = EDITOR_SCREEN({
    .path = ":PHONE",
    .bar = BAR_PHONE_OPTIONS,
    .help_page = HELP_PO_SCREEN,
    .fields = FIELDS,
    .field_count = static_cast<int>(std::size(FIELDS)),
    .first_field = F_LIST_PROG,
    .keys = KEYS,
    .key_count = static_cast<int>(std::size(KEYS)),
    .setup = Set_Choice_Array,
    .decipher = Decipher_Radio_Information,
    .check = Input_Error_Check,
    .inc_edit = IncEdit,
    .encipher = Encipher_Radio_Information,
});

}  // namespace

void PHONE_OPTIONS(int bar) { RUN_SCREEN(PHONE_OPT_SCREEN, bar); }
