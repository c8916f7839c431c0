// RADIO WIDE OPTIONS (CHANGE/VIEW F3 F2): alert tones, lights, low-battery
// chirps, backlight, menu behaviour and radio-wide switches of the radio
// option block (module RADIOWID).
#include <cstdio>
#include <iterator>

#include "codeplug/blocks.h"
#include "codeplug/rules.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "ui/help_pages.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

// Edits the radio-wide switches, two times and a scroll rate by copying them from the option block
// into field texts and packing them back afterwards. Stepping an E/D field also decides whether
// the alert interval and the wrap-around alert are visible, because Follow_Switches reads the
// texts just changed. Hiding a field does not take it out of the write-back: its text is still
// turned into bits. The times are stored as counts of 5 seconds and of 25 ms. The numbers here are
// positions in FIELDS.
enum : int {
  F_PWRUP_ALERT = 1, F_PWRUP_LED, F_LOW_BATTERY, F_TX_CHIRP, F_RX_CHIRP, F_ALERT_INTERVAL, F_LB_LED,
  F_LIGHT_ALERT, F_AUTO_LIGHT, F_BACKLIGHT, F_WRAP_AROUND, F_WRAP_ALERT, F_SOFT_POWER_DOWN, F_DIAG_MODE,
  F_TALKAROUND, F_PROLONG, F_SCROLL_RATE, F_ID_PROG,
};
// Consecutive, so that a stored rate of 0 to 2 can be added to ROW_LOW.
enum : int { ROW_LOW = 27, ROW_MED = 28, ROW_HIGH = 29 };

constexpr UINT8 DIAG_MODE = 0x40, SOFT_POW_DOWN = 0x80;                                   // Byte17
constexpr UINT8 AUTO_LIGHT = 0x01, POWERUP_LED = 0x02, RX_LB_ENA = 0x10, TX_LB_ENA = 0x20, TX_LB_INT = 0x80;  // Byte19
constexpr UINT8 TALKAROUND = 0x01, LIGHT_ALERT = 0x04, PWRUP_ALERT = 0x20, WRAP_ALERT = 0x40, WRAP_ENA = 0x80;  // Byte20
// PHONE OPTIONS keeps 0x20 and 0xC0 of this same byte, so writes here must touch only the bits
// named. SCROLL_RATE sits at the bottom and needs no shift.
constexpr UINT8 SCROLL_RATE = 0x03, PWRUP_PROLONG = 0x04, ID_PROG = 0x10;                  // Byte21
constexpr UINT8 SOFT_PWR_DOWN_SUP = 0x20;                                                  // feature Byte4

// The order follows the F_ numbers and not the screen: Talkaround stands before Prolong Display
// though it is drawn one row lower. The last two columns are the first and last option row;
// Prolong Display and Call ID List Prog can share 25 and 26 because a row is only a text.
const field_row FIELDS[] = {
    // label                     col row dots width kind     edit   upper msg     help                     value layout    rows
    {"RADIO WIDE OPTIONS",        31, 2,  0, 0, display_only, false, true, ENA, HELP_NONE, {}, vert_line},
    {"Power Up Alert Tone",        4, 4, 25, 8, ED,     false, true, ENA, HELP_RW_PWRUP_ALERT,    {}, horz_dis, 1, 2},
    {"Power Up LED",               4, 5, 25, 8, ED,     false, true, ENA, HELP_RW_PWRUP_LED,      {}, horz_dis, 3, 4},
    {"Low Battery",                4, 6,  0, 0, display_only, false, true, ENA, HELP_NONE, {}, vert_dis},
    {"Tx Chirp",                   8, 7, 21, 8, ED,     false, true, ENA, HELP_RW_TX_CHIRP,       {}, horz_dis, 5, 6},
    {"Rx Chirp",                   8, 8, 21, 8, ED,     false, true, ENA, HELP_RW_RX_CHIRP,       {}, horz_dis, 7, 8},
    {"Alert Interval (sec)",       9, 9, 25, 8, ED,     true,  true, ADJ, HELP_RW_ALERT_INTERVAL, {}},
    {"LED",                        8, 10, 21, 8, ED,    false, true, ENA, HELP_RW_LB_LED,         {}, horz_dis, 9, 10},
    {"Light Button Alert",         4, 11, 25, 8, ED,    false, true, ENA, HELP_RW_LIGHT_ALERT,    {}, horz_dis, 11, 12},
    {"Auto-backlight",             4, 12, 25, 8, ED,    false, true, ENA, HELP_RW_AUTO_LIGHT,     {}, horz_dis, 13, 14},
    {"Backlight Timer (sec)",      4, 13, 27, 5, ED,    true,  true, ADJ, HELP_RW_BACKLIGHT_TIMER,{}},
    {"Menu Wrap Around",          41, 8, 26, 8, HIDDEN, false, true, ENA, HELP_RW_WRAP_AROUND,    {}, horz_dis, 15, 16},
    {"Wrap Around Alert",         43, 9, 24, 8, HIDDEN, false, true, ENA, HELP_RW_WRAP_ALERT,     {}, horz_dis, 17, 18},
    {"Soft Power Down",           41, 10, 26, 8, ED,    false, true, ENA, HELP_RW_SOFT_POWER_DOWN,{}, horz_dis, 19, 20},
    {"Diagnostic Mode",           41, 11, 26, 8, HIDDEN, false, true, ENA, HELP_RW_DIAG_MODE,     {}, horz_dis, 21, 22},
    {"Talkaround",                41, 13, 26, 8, ED,    false, true, ENA, HELP_RW_TALKAROUND,     {}, horz_dis, 23, 24},
    {"Prolong Display",           41, 12, 26, 8, HIDDEN, false, true, ENA, HELP_RW_PROLONG,       {}, horz_dis, 25, 26},
    // No page of its own: the page of the radio-wide switches.
    {"Scroll Rate",               41, 14, 30, 4, ED,    false, true, SEL, HELP_RW_SWITCHES,       {}, horz_dis, ROW_LOW, ROW_HIGH},
    {"Call ID List Prog",         41, 15, 26, 8, ED,    false, true, SEL, HELP_RW_WRAP_AROUND,    {}, horz_dis, 25, 26},
    {nullptr,                      1, 1,  0, 0, HIDDEN, false, true, ENA, HELP_NONE, {}},  // unused
    {nullptr,                      1, 1,  0, 0, HIDDEN, false, true, ENA, HELP_NONE, {}},  // unused
};

radio_option_block &OPT = ADBARRAY.radio_opt;

// The E/D fields every radio has, and those of keypad radios only.
const enable_bit_row EVERY_RADIO_BITS[] = {
    {F_PWRUP_ALERT, &OPT.Byte20, PWRUP_ALERT}, {F_PWRUP_LED, &OPT.Byte19, POWERUP_LED},
    {F_TX_CHIRP, &OPT.Byte19, TX_LB_ENA},      {F_RX_CHIRP, &OPT.Byte19, RX_LB_ENA},
    {F_LB_LED, &OPT.Byte19, TX_LB_INT},        {F_WRAP_AROUND, &OPT.Byte20, WRAP_ENA},
    {F_WRAP_ALERT, &OPT.Byte20, WRAP_ALERT},   {F_SOFT_POWER_DOWN, &OPT.Byte17, SOFT_POW_DOWN},
    {F_DIAG_MODE, &OPT.Byte17, DIAG_MODE},     {F_PROLONG, &OPT.Byte21, PWRUP_PROLONG},
};
const enable_bit_row KEYPAD_BITS[] = {
    {F_LIGHT_ALERT, &OPT.Byte20, LIGHT_ALERT}, {F_AUTO_LIGHT, &OPT.Byte19, AUTO_LIGHT},
    {F_TALKAROUND, &OPT.Byte20, TALKAROUND},   {F_ID_PROG, &OPT.Byte21, ID_PROG},
};
// Shown only on keypad radios; elsewhere hidden with empty values.
const int KEYPAD_FIELDS[] = {F_LIGHT_ALERT, F_AUTO_LIGHT, F_BACKLIGHT, F_TALKAROUND, F_SCROLL_RATE, F_ID_PROG};

// Rows 1 to 26 are the E/D pairs, one pair for each field.
constexpr const char *E = " Enabled", *D = "Disabled";
// Row 0 is empty so that the pairs start at 1: Enabled on odd rows, Disabled on even ones, up to
// 26.
const char *const CHOICE_ROWS[] = {
    nullptr, E, D, E, D, E, D, E, D, E, D, E, D, E, D, E, D, E, D, E, D, E, D, E, D, E, D, "Low ", "Med ", "High",
};
// A text lost or added above would shift the scroll-rate rows; the build stops instead.
static_assert(std::size(CHOICE_ROWS) == ROW_HIGH + 1);

void Set_Choice_Array(screen_state &s) { SET_OPTION_ROWS(s, CHOICE_ROWS, static_cast<int>(std::size(CHOICE_ROWS))); }

// DISABLED is no number, so VALUE_INT fails on it and the readers keep their preset 0.
void Show_Alert_Interval(screen_state &s, int seconds) {
  char text[16];
  if (seconds == 0)
    std::snprintf(text, sizeof text, "DISABLED");
  else
    std::snprintf(text, sizeof text, "%3d", seconds);
  SET_VALUE(s, F_ALERT_INTERVAL, text);
}

// Milliseconds, shown in seconds; 0 is an empty value.
void Show_Backlight(screen_state &s, int ms) {
  char text[16] = "";
  // 25 shows as 0.025 and 6375 as 6.375.
  if (ms != 0) std::snprintf(text, sizeof text, "%5.3f", ms / 1000.0);
  SET_VALUE(s, F_BACKLIGHT, text);
}

// Milliseconds of a backlight value, truncated (guarding against the float
// falling just short of a whole number).
int Backlight_Ms(const char *text) {
  double t = 0;
  // 0 stands for no usable time; the limit of 1000 seconds also keeps the product well inside int.
  if (!VALUE_REAL(text, &t) || t > 1000) return 0;
  // A typed 0.0259 becomes 25, so digits below a millisecond are dropped before the caller tests
  // for multiples of 25.
  return static_cast<int>(t * 1000 + 1e-6);
}

// Alert Interval follows Rx Chirp; Wrap Around Alert follows Menu Wrap Around.
void Follow_Switches(screen_state &s) {
  SHOW_FIELD(s, F_ALERT_INTERVAL, !ENABLED(s, F_RX_CHIRP) ? hidden_dis : normal_dis);
  SHOW_FIELD(s, F_WRAP_ALERT, !ENABLED(s, F_WRAP_AROUND) ? hidden_dis : normal_dis);
}

void Decipher_Radio_Information(screen_state &s) {
  SHOW_ENABLE_BITS(s, EVERY_RADIO_BITS, static_cast<int>(std::size(EVERY_RADIO_BITS)));
  Show_Alert_Interval(s, OPT.low_batt * 5);
  if (KEYPAD_RADIO()) {
    SHOW_ENABLE_BITS(s, KEYPAD_BITS, static_cast<int>(std::size(KEYPAD_BITS)));
    Show_Backlight(s, OPT.keypad_lcd * 25);
    // A rate of 3 has no name: "????", and the deciphering goes on.
    const int rate = OPT.Byte21 & SCROLL_RATE;
    if (rate == 3)
      SET_VALUE(s, F_SCROLL_RATE, "????");
    else
      SHOW_ROW(s, F_SCROLL_RATE, ROW_LOW + rate);
  } else {
    // Emptied as well as hidden: the write-back then finds no Enabled text and no scroll-rate row.
    for (int field : KEYPAD_FIELDS) {
      SET_VALUE(s, field, "");
      SHOW_FIELD(s, field, hidden_dis);
    }
  }
  // Only the display changes; the text keeps the stored bit for the write-back.
  if (!BIT_SET(ADBARRAY.radio_feature.Byte4, SOFT_PWR_DOWN_SUP)) SHOW_FIELD(s, F_SOFT_POWER_DOWN, hidden_dis);
  if (!ENABLED(s, F_RX_CHIRP)) SHOW_FIELD(s, F_ALERT_INTERVAL, hidden_dis);
}

void Input_Error_Check(screen_state &s, char *typed) {
  if (s.current == F_ALERT_INTERVAL) {
    int v;
    if (!VALUE_INT(typed, &v)) return;
    const int rule = RULE_UNITS(v, ALERT_INTERVAL_UNIT, ALERT_INTERVAL_LOW, ALERT_INTERVAL_HIGH);
    if (rule == RULE_OUT_OF_RANGE) return;
    if (rule != RULE_OK) {
      INVALIDALERT();
      return;
    }
    Show_Alert_Interval(s, v);
  } else if (s.current == F_BACKLIGHT) {
    const int m = Backlight_Ms(typed);
    const int rule = RULE_UNITS(m, BACKLIGHT_UNIT, BACKLIGHT_LOW, BACKLIGHT_HIGH);
    if (rule == RULE_OUT_OF_RANGE) return;
    if (rule != RULE_OK) {
      INVALIDALERT();
      return;
    }
    Show_Backlight(s, m);
  }
  REDRAW_ALL(s);
}

void IncEdit(screen_state &s, KeyValue key) {
  const bool up = key == Up;
  switch (s.current) {
    case F_LOW_BATTERY: return;
    case F_ALERT_INTERVAL: {
      int a = 0;
      VALUE_INT(s.form[F_ALERT_INTERVAL].response, &a);  // "DISABLED" counts as 0
      // From DISABLED, Up gives 5 and Down 640; the ends wrap to each other, so stepping never
      // comes back to 0.
      if (up)
        a = a < 640 ? a + 5 : 5;
      else
        a = a < 6 ? 640 : a - 5;
      Show_Alert_Interval(s, a);
      break;
    }
    case F_BACKLIGHT: {
      int m = Backlight_Ms(s.form[F_BACKLIGHT].response);
      // An empty value counts as 0: Up gives 0.025 and Down 6.375, the two ends of the range.
      if (up)
        m = m >= 6375 ? 25 : m + 25;
      else
        m = m < 26 ? 6375 : m - 25;
      Show_Backlight(s, m);
      break;
    }
    case F_SCROLL_RATE: EDITOR_NEXT_CHOICE(s, ST_ARROWS_CHANGE); break;
    default:
      EDITOR_NEXT_CHOICE(s, ST_ARROWS_CHANGE);
      // Runs after the choice has changed, since the new text decides what is shown.
      Follow_Switches(s);
      break;
  }
  REDRAW_ALL(s);
}

void Encipher_Radio_Information(screen_state &s) {
  // The decipher step filled the hidden fields of this table too, so the bits of a field that was
  // never stepped are rewritten as they were.
  PUT_ENABLE_BITS(s, EVERY_RADIO_BITS, static_cast<int>(std::size(EVERY_RADIO_BITS)));
  // Without a keypad these texts are empty, ENABLED is false and the four bits are cleared.
  PUT_ENABLE_BITS(s, KEYPAD_BITS, static_cast<int>(std::size(KEYPAD_BITS)));
  int a = 0;
  VALUE_INT(s.form[F_ALERT_INTERVAL].response, &a);
  OPT.low_batt = static_cast<UINT8>(a / 5);
  // Adding about half a unit rounds to the nearest count: 1000 gives 1012 / 25 = 40, and so would
  // 999. The longest time, 6375, gives 255, and an empty text gives 0.
  OPT.keypad_lcd = static_cast<UINT8>((Backlight_Ms(s.form[F_BACKLIGHT].response) + 12) / 25);
  const int row = ROW_SHOWN(s, F_SCROLL_RATE);
  if (row >= ROW_LOW) OPT.Byte21 = static_cast<UINT8>((OPT.Byte21 & ~SCROLL_RATE) | (row - ROW_LOW));
}

const screen_def RADIO_WIDE_SCREEN = EDITOR_SCREEN({
    .path = ":RADIO OPT.",
    .bar = BAR_HELP_EXIT,
    .help_page = HELP_RW_SWITCHES,
    .fields = FIELDS,
    .field_count = static_cast<int>(std::size(FIELDS)),
    .first_field = F_PWRUP_ALERT,
    .setup = Set_Choice_Array,
    .decipher = Decipher_Radio_Information,
    .check = Input_Error_Check,
    .inc_edit = IncEdit,
    .encipher = Encipher_Radio_Information,
});

}  // namespace

void RADIO_WIDE_CONFIG(int bar) { RUN_SCREEN(RADIO_WIDE_SCREEN, bar); }
