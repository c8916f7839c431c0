// The nine alignment screens: their forms and what each does differently,
// run by the one alignment loop (align.cpp).
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <iterator>

#include "codeplug/codec.h"
#include "service/align.h"
#include "service/service.h"
#include "ui/help_pages.h"

// Places in the radio_hw block (radio address 0x0DAF).
static inline constexpr int HW_VCO_ATTEN = 22, HW_MOD_ATTEN = 31, HW_RF_POWER_1 = 40, HW_RF_POWER_2 = 47,
                            HW_TX_LOW_POW = 54, HW_TX_HIGH_POW = 55, HW_SQUELCH_ATTEN = 63;

// Every row of the nine forms carries this one message, through the three row helpers and
// Point_Form, so changing it changes all the alignment screens at once.
static inline constexpr SINT16 MSG = MSG_ARROWS_ADJUST;

// Rows of labels and of single values.
static constexpr field_row Label(const char *text, SINT16 x, SINT16 y, form_type layout = vert_line) {
  return field_row{text, x, y, 0, 0, display_only, false, true, MSG, HELP_NONE, {}, layout};
}
// A value that may not be edited: no label and width cells wide. The optional value carries a
// function that makes the text, as Spacing_Text does for the channel spacing.
static constexpr field_row Shown(SINT16 x, SINT16 y, int width, field_value value = {}) {
  return field_row{nullptr, x, y, 0, width, display_only, false, true, MSG, HELP_NONE, value, horz_dis};
}
// The one helper whose rows take input, three characters wide, enough for the largest limit here,
// 255. The label may be null when a column head above already names the value.
static constexpr field_row Edited(const char *label, SINT16 x, SINT16 y, SINT16 help) {
  return field_row{label, x, y, 0, 3, normal_dis, true, true, MSG, help, {}, horz_dis};
}

// A form of label rows followed by columns of seven per-point rows (rows 7
// to 13, point 0 first).
struct point_column {
  SINT16 x;
  int width;
  // The help page doubles as the edit switch: a column given HELP_NONE can only be shown, so an
  // editable column must have a help page of its own.
  SINT16 help;  // editable when not HELP_NONE
};
template <std::size_t N>
struct point_form {
  field_row rows[N];
};
// Builds the rows in a fixed order, labels first and then each column as a block, so point p of
// column c is row labels + 7 * c + p. With 5 labels, column 2 starts at 5 + 14 = 19. The align_def
// tables below hold these row numbers as plain constants, so a label or column added or moved here
// means changing freq_first and columns there.
template <std::size_t N>
static constexpr point_form<N> Point_Form(std::initializer_list<field_row> labels, std::initializer_list<point_column> columns) {
  point_form<N> form{};
  std::size_t i = 0;
  for (const field_row &row : labels) form.rows[i++] = row;
  // The forms are constexpr, so reaching this throw stops the build instead of raising anything at
  // run time. It catches an N that is too large, which would leave empty rows at the end.
  // BALANCE_FORM checks as 5 + 7 * 3 = 26 and POWER_FORM as 8 + 7 * 5 = 43.
  if (labels.size() + 7 * columns.size() != N) throw "a point form's size is its labels and seven rows a column";
  // Columns outside and points inside keep the seven rows of a column next to each other, which
  // lets an align_def name a column by its first row alone.
  for (const point_column &c : columns)
    for (int p = 0; p < 7; ++p) {
      const bool edited = c.help != HELP_NONE;
      form.rows[i++] = field_row{nullptr, c.x, static_cast<SINT16>(7 + p), 0, c.width, edited ? normal_dis : display_only,
                                 edited, true, MSG, c.help, {}, horz_dis};
    }
  return form;
}

// Single-value screens: title, two column heads, frequency, current value,
// new value (point 3).
static constexpr field_row REF_OSC_FIELDS[] = {
    Label("REFERENCE OSCILLATOR", 30, 2), Label("Frequency", 6, 4), Label("Current Value", 19, 4),
    Shown(6, 6, 8), Shown(23, 6, 3), Edited("New Softpot Value.....", 41, 6, HELP_REF_OSC_VALUE),
};
static constexpr field_row DTMF_FIELDS[] = {
    Label("DTMF TRANSMIT DEVIATION", 28, 2), Label("Frequency", 6, 4), Label("Current Value", 19, 4),
    Shown(6, 6, 8), Shown(23, 6, 3), Edited("New Softpot Value.....", 41, 6, HELP_DTMF),
};
static constexpr field_row HIGH_SPEED_FIELDS[] = {
    Label("TRANSMIT SIGNALLING: HIGH SPEED", 24, 2), Label("Frequency", 6, 4), Label("Current Value", 19, 4),
    Shown(6, 6, 8), Shown(23, 6, 3), Edited("New Softpot Value.....", 41, 6, HELP_HIGH_SPEED),
};
// The head over the new value is a fourth label, so the value rows begin at 4, not 3 as in the
// other single-value forms; RATED_AUDIO's field numbers 4, 5 and 6 follow from that.
static constexpr field_row RATED_AUDIO_FIELDS[] = {
    Label("RATED AUDIO", 33, 2), Label("Frequency", 6, 4), Label("Current Value", 19, 4),
    Label("New Softpot Value", 50, 4), Shown(6, 6, 8), Shown(24, 6, 3), Edited(nullptr, 56, 6, HELP_RATED_AUDIO),
};

// The band plan is looked up on each call, so the text follows the plan in memory. The buffer must
// hold FORM_TEXT_SIZE characters; the longer text, "12.5KHz", exactly fills the 7 cells its row
// gives it.
static void Spacing_Text(char *out) { std::snprintf(out, FORM_TEXT_SIZE, "%s", ADB_OBT_SET() ? "12.5KHz" : "25KHz"); }
// Five labels put the frequency in row 5 and the current value in row 6. Row 7 is the channel
// spacing, which is why REFERENCE's value_field is 8 and not 7.
static constexpr field_row REFERENCE_FIELDS[] = {
    Label("TRANSMIT DEVIATION LIMIT: REFERENCE", 22, 2), Label("Frequency", 6, 6), Label("Current Value", 21, 6),
    Label("Channel Spacing", 37, 6), Label("New Softpot Value", 55, 6),
    Shown(6, 8, 8), Shown(26, 8, 3), Shown(41, 8, 7, {nullptr, Spacing_Text}),
    Edited(nullptr, 62, 8, HELP_DEV_REFERENCE),
};

// Multi-point screens.
static constexpr auto BALANCE_FORM = Point_Form<26>(
    {Label("TRANSMIT DEVIATION BALANCE (COMPENSATION)", 19, 2), Label("Current", 21, 4, horz_dis),
     Label("Frequency", 10, 5), Label("Value", 21, 5), Label("New Softpot Value", 51, 5)},
    {{10, 8, HELP_NONE}, {23, 3, HELP_NONE}, {57, 3, HELP_DEV_BALANCE}});
static constexpr auto LIMIT_FORM = Point_Form<26>(
    {Label("TRANSMIT DEVIATION LIMIT", 28, 2), Label("Current", 21, 4, horz_dis), Label("Frequency", 10, 5),
     Label("Value", 21, 5), Label("New Softpot Value", 51, 5)},
    {{10, 8, HELP_NONE}, {23, 3, HELP_NONE}, {57, 3, HELP_DEV_LIMIT}});
// Both squelch definitions use this form. Its title is the 12.5 kHz one, and Squelch_Band replaces
// it for the other spacing, so the title must stay row 0.
static constexpr auto SQUELCH_FORM = Point_Form<26>(
    {Label("SQUELCH (12.5KHz)", 31, 2), Label("Current", 22, 4, horz_dis), Label("Frequency", 10, 5),
     Label("Value", 22, 5), Label("New Softpot Value", 51, 5)},
    {{10, 8, HELP_NONE}, {23, 3, HELP_NONE}, {57, 3, HELP_SQUELCH}});
// Rows 8-14 are frequencies, 15-21 and 22-28 the current high and low values, 29-35 and 36-42 the
// new ones. Power_Band finds the two "Low Pwr" heads as rows 5 and 7, so the order of the labels
// matters too.
static constexpr auto POWER_FORM = Point_Form<43>(
    {Label("TRANSMIT POWER", 33, 2), Label("Current Value", 17, 4, horz_dis), Label("New Softpot Value", 57, 4, horz_dis),
     Label("Frequency", 5, 5), Label("High Pwr", 17, 5), Label("Low Pwr", 27, 5), Label("High Pwr", 57, 5),
     Label("Low Pwr", 67, 5)},
    {{5, 8, HELP_NONE}, {20, 3, HELP_NONE}, {29, 3, HELP_NONE}, {60, 3, HELP_TX_POWER_HIGH}, {70, 3, HELP_TX_POWER_LOW}});

// Changes the text held in the screen state, not the constant form, so a run with the other band
// plan still starts from the 12.5 kHz title.
static void Squelch_Band(screen_state &s, bool obt) {
  if (!obt) std::snprintf(s.form[0].display, sizeof s.form[0].display, "%s", "SQUELCH (25KHz)");
}

// The low-power column and its heads are there only with the 12.5 kHz plan.
static void Power_Band(screen_state &s, bool obt) {
  // With the 12.5 kHz plan the form is right as built. Otherwise only the two heads are blanked
  // here; the low-power rows 22-28 and 36-42 are not touched by this function.
  if (obt) return;
  s.form[5].display[0] = '\0';
  s.form[7].display[0] = '\0';
}

// Gives two initializers, the table and its row count. std::size takes a real array, so a plain
// pointer passed by mistake does not compile.
#define FORM_OF(table) table, static_cast<int>(std::size(table))
#define POINT_FORM_OF(form) form.rows, static_cast<int>(std::size(form.rows))

// clang-format off
static const align_def REF_OSC = {
    .screen = {":REF OSC", BAR_ALIGN_PTT_PROGRAM, HELP_REF_OSC, FORM_OF(REF_OSC_FIELDS)},
    .softpot = 11, .max = 255, .transmit = true, .key_on_success = true, .modes = {0}, .mode_count = 1,
    .source = FROM_SOFTPOT, .limit_start = false, .start_format = "%3d", .help_page = HELP_REF_OSC,
    .next_alerts = false, .start_status = true, .freq_field = 3, .current_field = 4, .value_field = 5};
static const align_def DTMF = {
    .screen = {":DTMF TX DEV", BAR_ALIGN_PTT_PROGRAM, HELP_DTMF, FORM_OF(DTMF_FIELDS)},
    .softpot = 14, .max = 31, .transmit = true, .key_on_success = true, .modes = {3}, .mode_count = 1,
    .source = FROM_SOFTPOT, .limit_start = false, .start_format = "%d", .help_page = HELP_NONE,
    .next_alerts = false, .start_status = true, .freq_field = 3, .current_field = 4, .value_field = 5};
static const align_def HIGH_SPEED = {
    .screen = {":HIGH SPEED", BAR_ALIGN_PTT_PROGRAM, HELP_HIGH_SPEED, FORM_OF(HIGH_SPEED_FIELDS)},
    .softpot = 5, .max = 31, .transmit = true, .key_on_success = true, .modes = {4}, .mode_count = 1,
    .source = FROM_SOFTPOT, .limit_start = true, .start_format = "%d", .help_page = HELP_NONE,
    .next_alerts = false, .start_status = true, .freq_field = 3, .current_field = 4, .value_field = 5};
// Lists two modes, 0 and 0x80, as LIMIT does; mode_count must be kept equal to the number of
// entries in modes.
static const align_def REFERENCE = {
    .screen = {":REF ATTN", BAR_ALIGN_PTT_PROGRAM, HELP_DEV_REFERENCE, FORM_OF(REFERENCE_FIELDS)},
    .softpot = 4, .max = 127, .transmit = true, .key_on_success = false, .modes = {0, 0x80}, .mode_count = 2,
    .source = FROM_SOFTPOT, .limit_start = false, .start_format = "%3d", .help_page = HELP_NONE,
    .next_alerts = false, .start_status = false, .freq_field = 5, .current_field = 6, .value_field = 8,
    .tune_before_program = true};
// Has transmit false and so the bar without PTT, like the squelch pair; the definitions with
// transmit true use BAR_ALIGN_PTT_PROGRAM.
static const align_def RATED_AUDIO = {
    .screen = {":RATED AUDIO", BAR_ALIGN_PROGRAM, HELP_RATED_AUDIO, FORM_OF(RATED_AUDIO_FIELDS)},
    .softpot = 8, .max = 255, .transmit = false, .key_on_success = false, .modes = {0}, .mode_count = 1,
    .source = FROM_SOFTPOT, .limit_start = false, .start_format = "%d", .help_page = HELP_NONE,
    .next_alerts = true, .start_status = true, .freq_field = 4, .current_field = 5, .value_field = 6};

// The three single-value field numbers are 0 because a point form gives its rows through
// freq_first and columns: frequencies from row 5, new values from 19, current values from 12.
static const align_def BALANCE = {
    .screen = {":BAL ATTN", BAR_ALIGN_PTT_PROGRAM, HELP_DEV_BALANCE, POINT_FORM_OF(BALANCE_FORM)},
    .softpot = 3, .max = 63, .transmit = true, .key_on_success = false, .modes = {0}, .mode_count = 1,
    .source = FROM_RADIO_HW, .limit_start = true, .start_format = "%3d", .help_page = HELP_NONE,
    .next_alerts = false, .start_status = false, .freq_field = 0, .current_field = 0, .value_field = 0,
    .freq_first = 5, .points = POINTS_ALL, .columns = {{19, 12, HW_MOD_ATTEN, -1, 2, false}}, .column_count = 1};
static const align_def LIMIT = {
    .screen = {":VCO ATTN", BAR_ALIGN_PTT_PROGRAM, HELP_DEV_LIMIT, POINT_FORM_OF(LIMIT_FORM)},
    .softpot = 2, .max = 255, .transmit = true, .key_on_success = false, .modes = {0, 0x80}, .mode_count = 2,
    .source = FROM_RADIO_HW, .limit_start = false, .start_format = "%2d", .help_page = HELP_NONE,
    .next_alerts = false, .start_status = false, .freq_field = 0, .current_field = 0, .value_field = 0,
    .freq_first = 5, .points = POINTS_ALL, .columns = {{19, 12, HW_VCO_ATTEN, -1, 2, false}}, .column_count = 1};
// constexpr, not just const, so that With_Path can make SQUELCH_25 from it as a constant at
// compile time.
static constexpr align_def SQUELCH_12_5 = {
    .screen = {":SQ(12.5KHz)", BAR_ALIGN_PROGRAM, HELP_SQUELCH, POINT_FORM_OF(SQUELCH_FORM)},
    .softpot = 7, .max = 63, .transmit = false, .key_on_success = false, .modes = {0}, .mode_count = 1,
    .source = FROM_RADIO_HW, .limit_start = true, .start_format = "%2d", .help_page = HELP_NONE,
    .next_alerts = false, .start_status = false, .freq_field = 0, .current_field = 0, .value_field = 0,
    .freq_first = 5, .points = POINTS_SQUELCH, .columns = {{19, 12, HW_SQUELCH_ATTEN, -1, 2, false}}, .column_count = 1,
    .power = false, .tune_before_program = true, .fit_band = Squelch_Band};
// Takes the definition by value, so the one passed in keeps its own path.
static constexpr align_def With_Path(align_def def, const char *path) {
  def.screen.path = path;
  return def;
}
// Differs from SQUELCH_12_5 in its path alone; softpot, limits and HW_SQUELCH_ATTEN are shared, so
// an edit to that definition changes both spacings.
static const align_def SQUELCH_25 = With_Path(SQUELCH_12_5, ":SQ(25KHz)");
// High level: test mode (0, 0); low level: (0, 2).
static const align_def POWER = {
    .screen = {":TX PWR", BAR_ALIGN_PTT_PROGRAM, HELP_TX_POWER_HIGH, POINT_FORM_OF(POWER_FORM)},
    .softpot = 0, .max = 127, .transmit = true, .key_on_success = false, .modes = {0}, .mode_count = 1,
    .source = FROM_RADIO_HW, .limit_start = true, .start_format = "%3d", .help_page = HELP_NONE,
    .next_alerts = false, .start_status = false, .freq_field = 0, .current_field = 0, .value_field = 0,
    .freq_first = 8, .points = POINTS_ALL,
    .columns = {{29, 15, HW_RF_POWER_2, HW_TX_HIGH_POW, 0, false}, {36, 22, HW_RF_POWER_1, HW_TX_LOW_POW, 2, true}},
    .column_count = 2, .power = true, .tune_before_program = true, .fit_band = Power_Band};
// clang-format on

void ZP_OSCILLATOR_WARP(int bar) { RUN_ALIGNMENT(REF_OSC, bar); }
// One run covers both power levels, since POWER has two columns: high from row 29 and low from row
// 36.
void ZP_NOMINAL_POWER(int bar) { RUN_ALIGNMENT(POWER, bar); }
void ZP_DEVIATION_BALANCE(int bar) { RUN_ALIGNMENT(BALANCE, bar); }
void ZP_DEVIATION_LIMIT(int bar) { RUN_ALIGNMENT(LIMIT, bar); }
void ZP_DEVIATION_REFER(int bar) { RUN_ALIGNMENT(REFERENCE, bar); }
void ZP_RATED_AUDIO(int bar) { RUN_ALIGNMENT(RATED_AUDIO, bar); }
// The title and path name the channel spacing of the band plan in memory.
void ZP_SQUELCH_12_5(int bar) { RUN_ALIGNMENT(ADB_OBT_SET() ? SQUELCH_12_5 : SQUELCH_25, bar); }
void ZP_DTMF_SIG(int bar) { RUN_ALIGNMENT(DTMF, bar); }
void ZP_HIGH_SPEED(int bar) { RUN_ALIGNMENT(HIGH_SPEED, bar); }
