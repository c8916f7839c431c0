// The one loop of the alignment screens, on the screen runner: the start
// (test mode, tuning, the start values), Up and Down sent live, typed values
// checked, F8 storing, F6 keying, moving between points, and the meter.
#include "service/align.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "codeplug/codec.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "radio/commands.h"
#include "radio/flxp.h"
#include "radio/reporter.h"
#include "service/identify.h"
#include "ui/help.h"
#include "ui/messages.h"
#include "ui/screen.h"

UINT16 LAST_POINTER = 1;

static inline constexpr int STATE_ROW = 13;      // "TRANSMITTER ON/OFF" row
static inline constexpr int METER_COLUMN = 10, METER_ROW = 15;
static inline constexpr int VALUE_WIDTH = 3;     // every value of a range can be typed
static inline constexpr UINT16 RADIO_HW_ADDRESS = CODEPLUG_BASE + 0x02F;
static inline constexpr int RADIO_HW_READ = 32;  // bytes per read; eight reads
static inline constexpr int DEKEY_TRIES = 3;     // de-key attempts before the screen says it failed

// The screen that runs (one at a time).
struct align_state_record {
  const align_def *def;
  int keyed;      // the screen believes the transmitter is keyed
  bool left_keyed;  // the technician chose to leave with the de-key unconfirmed
  int column;     // multi-point: column of the current field
  int point;      // alignment point tuned
  int value;      // the value last set or shown
  UINT8 start_error;  // bus error of reading the start values, 0 none
  bool hw_read;       // the radio_hw block was read (the power level bytes are known)
  UINT8 hw[8 * RADIO_HW_READ];  // the radio_hw block as read at the start
};
static align_state_record ALIGN;

// The meter.

static char Ruler_Char(int k) {
  if (k == 0) return '\xC3';
  if (k == 60) return '\xB4';
  return k % 5 == 0 ? '\xC5' : '\xC4';
}

static void Write_At(int x, int y, const char *text) {
  GOTOXY(x, y);
  WRITEFAST(text);
}

void SCREEN_METER(int redraw, int column, int row, int min, int max, int value) {
  char text[8];
  if (redraw) {
    LAST_POINTER = 1;
    NORMALVIDEO();
    std::snprintf(text, sizeof text, "%3d", min);
    Write_At(column - 4, row - 1, text);
    std::snprintf(text, sizeof text, "%-3d", max);
    Write_At(column + 62, row - 1, text);
    Write_At(column - 4, row, "MIN");
    Write_At(column + 62, row, "MAX");
    char ruler[62];
    for (int k = 0; k <= 60; ++k) ruler[k] = Ruler_Char(k);
    ruler[61] = '\0';
    HIGHVIDEO();
    Write_At(column, row, ruler);
  }
  // A radio value above the screen's maximum stays on the ruler's end.
  int position = max > 0 ? value * 60 / max : 0;
  if (position > 60) position = 60;
  if (position < 0) position = 0;
  if (position != LAST_POINTER || LAST_POINTER == 1) {
    const char back[2] = {Ruler_Char(LAST_POINTER), '\0'};
    HIGHVIDEO();
    Write_At(column + LAST_POINTER, row, back);
    COLOR(OUTLINE_COLOR, BACK_COLOR);
    Write_At(column + position, row, "\xB1");
    NORMALVIDEO();
  }
  LAST_POINTER = static_cast<UINT16>(position);
}

void DRAW_METER(int redraw, int min, int max, int value) { SCREEN_METER(redraw, METER_COLUMN, METER_ROW, min, max, value); }

static void Meter_To(int value) { DRAW_METER(0, 0, ALIGN.def->max, value); }

// Fields.

static bool Multi() { return ALIGN.def->column_count > 0; }
static const align_column_def &Column() { return ALIGN.def->columns[ALIGN.column]; }
static int Current_Field() { return Multi() ? Column().current_first + ALIGN.point : ALIGN.def->current_field; }

static void Put(Form &f, const char *format, int value) { std::snprintf(f.response, sizeof f.response, format, value); }

// The new-value field is edited VALUE_WIDTH wide whatever its start format.
static void Put_New(Form &f, const char *format, int value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  std::snprintf(f.response, sizeof f.response, "%-*s", VALUE_WIDTH, text);
}

// The decimal number of a field's text; false when it holds none (blanks:
// the start value could not be read).
static bool Number_Of(const char *text, int *value) {
  while (*text == ' ') ++text;
  if (*text < '0' || *text > '9') return false;
  long n = 0;
  while (*text >= '0' && *text <= '9') {
    if (n < 100000) n = n * 10 + (*text - '0');
    ++text;
  }
  while (*text == ' ') ++text;
  if (*text != '\0') return false;
  *value = static_cast<int>(n);
  return true;
}

static void Redisplay(screen_state &s, int field) { SCREEN_DRAW(s, field, field, 1); }

// The radio.

static void Tune(int point) {
  if (ALIGN.def->transmit)
    ZP_SET_TXFREQ(point);
  else
    ZP_SET_RXFREQ(point);
}

static UINT8 Level_Byte() { return ALIGN.hw[Column().hw_level]; }

// Up and Down put a value in force; F8 stores it.
static void Send_Value(int value, bool store) {
  const auto v = static_cast<UINT8>(value);
  const align_def &d = *ALIGN.def;
  if (d.power)
    (store ? ZP_PROG_PWR : ZP_UPDATE_PWR_SP)(d.softpot, Level_Byte(), v);
  else
    (store ? ZP_PROG_SOFTPOT : ZP_UPDATE_SOFTPOT)(d.softpot, v);
}

// "TRANSMITTER ON" for a transmitter that may be on though the radio did
// not say so: the technician must not be told it is off.
static void Show_Maybe_Keyed() {
  ALIGN.keyed = 1;
  if (RADIO_REPORTER.transmitter != nullptr) RADIO_REPORTER.transmitter(1, STATE_ROW);
}

// The de-key goes out whenever a key command went out since the last
// de-key the radio confirmed (a key whose answer was lost may have keyed
// it), up to DEKEY_TRIES times.  True when the radio confirmed it or was
// never keyed; otherwise the bus error stays and the screen says keyed.
static bool Release_Transmitter() {
  if (!ALIGN.def->transmit || (ALIGN.keyed == 0 && !ZP_KEY_UNCONFIRMED())) return true;
  for (int i = 0; i < DEKEY_TRIES; ++i) {
    ZP_KEY_DEKEY(0, 1, STATE_ROW);
    if (ERRCODE == 0) {
      ALIGN.keyed = 0;
      return true;
    }
  }
  Show_Maybe_Keyed();
  return false;
}

static UINT8 Start_Level() { return Multi() ? ALIGN.def->columns[0].test_level : 2; }

// The start.

static bool Point_Shown(const align_def &d, int point, bool obt) {
  if (d.points == POINTS_SQUELCH && !obt) return point >= 3 && point <= 5;
  return point < 6 || obt;
}

static void Read_Radio_Hw() {
  std::memset(ALIGN.hw, 0, sizeof ALIGN.hw);
  for (int k = 0; k < 8; ++k) {
    ZP_READ_ARRAY(ALIGN.hw + k * RADIO_HW_READ, RADIO_HW_READ, static_cast<UINT16>(RADIO_HW_ADDRESS + k * RADIO_HW_READ));
    if (ERRCODE != 0) return;
  }
}

static int Start_Value(int raw) {
  const align_def &d = *ALIGN.def;
  return d.limit_start && raw > d.max ? d.max : raw;
}

// The per-point rows: shown by the band plan, filled from the radio_hw
// block (blank when it could not be read).
static void Fill_Points(screen_state &s, bool obt, bool read_ok) {
  const align_def &d = *ALIGN.def;
  for (int p = 0; p < 7; ++p) {
    const bool shown = Point_Shown(d, p, obt);
    Form &freq = s.form[d.freq_first + p];
    freq.disp_type = shown ? display_only : hidden_dis;
    if (shown) std::snprintf(freq.response, sizeof freq.response, "%-8.4f", CALCULATE_FREQUENCY(p));
    for (int c = 0; c < d.column_count; ++c) {
      const align_column_def &col = d.columns[c];
      const bool column_shown = shown && (!col.needs_obt || obt);
      Form &current = s.form[col.current_first + p];
      Form &fresh = s.form[col.new_first + p];
      current.disp_type = column_shown ? display_only : hidden_dis;
      fresh.disp_type = column_shown ? normal_dis : hidden_dis;
      if (!column_shown) continue;
      if (!read_ok) {
        std::snprintf(current.response, sizeof current.response, "%*s", VALUE_WIDTH, "");
        std::snprintf(fresh.response, sizeof fresh.response, "%*s", VALUE_WIDTH, "");
        continue;
      }
      const int v = Start_Value(ALIGN.hw[col.hw_values + p]);
      Put(current, d.start_format, v);
      Put_New(fresh, d.start_format, v);
    }
  }
}

static void Column_Of(int field) {
  const align_def &d = *ALIGN.def;
  for (int c = 0; c < d.column_count; ++c) {
    if (field >= d.columns[c].new_first && field < d.columns[c].new_first + 7) {
      ALIGN.column = c;
      ALIGN.point = field - d.columns[c].new_first;
    }
  }
}

static void Start(screen_state &s) {
  const align_def &d = *ALIGN.def;
  const bool obt = ADB_OBT_SET() != 0;
  ALIGN.keyed = 0;
  ALIGN.left_keyed = false;
  ALIGN.column = 0;
  ALIGN.point = 3;
  ALIGN.value = 0;
  ALIGN.start_error = 0;
  ALIGN.hw_read = false;
  if (d.fit_band != nullptr) d.fit_band(s, obt);
  if (Multi()) {
    s.current = d.columns[0].new_first + (Point_Shown(d, 0, obt) ? 0 : 3);
    Column_Of(s.current);
    bool read_ok = true;
    if (d.source == FROM_RADIO_HW) {
      Read_Radio_Hw();
      read_ok = ERRCODE == 0;
      ALIGN.hw_read = read_ok;
      ALIGN.start_error = ERRCODE;
    }
    Fill_Points(s, obt, read_ok);
  }
  for (int i = 0; i < d.mode_count; ++i) {
    ZP_TESTMODE_REQ(d.modes[i], Start_Level());
    DELAY(100);
  }
  Tune(ALIGN.point);
  DELAY(100);
  if (!Multi()) {
    s.current = d.value_field;
    UINT8 raw = 0;
    ZP_READ_SOFTPOT(d.softpot, &raw);
    const bool read_ok = ERRCODE == 0;
    ALIGN.start_error = ERRCODE;
    DELAY(100);
    std::snprintf(s.form[d.freq_field].response, sizeof s.form[d.freq_field].response, "%-8.4f", CALCULATE_FREQUENCY(3));
    Form &current = s.form[d.current_field];
    Form &fresh = s.form[d.value_field];
    if (read_ok) {
      ALIGN.value = Start_Value(raw);
      Put(current, d.start_format, ALIGN.value);
      Put_New(fresh, d.start_format, ALIGN.value);
    } else {
      // Nothing to show and nothing F8 may store until a value is set.
      std::snprintf(current.response, sizeof current.response, "%*s", VALUE_WIDTH, "");
      std::snprintf(fresh.response, sizeof fresh.response, "%*s", VALUE_WIDTH, "");
    }
  } else {
    Number_Of(s.form[s.current].response, &ALIGN.value);
  }
}

static void Draw(screen_state &s) {
  const align_def &d = *ALIGN.def;
  SCREEN_DRAW(s, 0, s.count - 1, 0);
  if (d.transmit) {
    ZP_KEY_DEKEY(0, 1, STATE_ROW);
    DELAY(100);
  }
  // Start values that could not be read are blank: their bus error stays
  // on the status line, as does one of the commands after them.
  if (ALIGN.start_error != 0 && ERRCODE == 0)
    ZP_SCIERRORPRINT(ALIGN.start_error);
  else if (d.start_status && ERRCODE == 0)
    WRITESTATUS(0, 0, ST_ARROWS_CHANGE);
  DRAW_METER(1, 0, d.max, ALIGN.value);
}

// The loop's steps.

// A changed field: a number of the range is taken (and the key that ended
// the edit becomes Next), anything else is refused (Nothing).
static void Check_Typed(screen_state &s, char *typed) {
  int v = 0;
  if (Number_Of(typed, &v) && v <= ALIGN.def->max) {
    WRITESTATUS(0, 0, ST_CLEAR);
    ALIGN.value = v;
    Meter_To(v);
    Put(s.form[s.current], "%3d", v);
    KEYIN = Next;
  } else {
    WRITESTATUS(0, 0, ST_OUT_OF_RANGE);
    INVALIDALERT();
    KEYIN = Nothing;
  }
}

// Nothing goes out for a value that could not be read and was not set
// since, nor with a power level byte that could not be read: the alert.
static bool Value_Known(const Form &f, int *value) {
  if (Number_Of(f.response, value) && (!ALIGN.def->power || ALIGN.hw_read)) return true;
  // Without the level bytes the power commands cannot be made: say so.
  if (ALIGN.def->power && !ALIGN.hw_read) WRITESTATUS(0, 0, ST_POWER_NOT_READ);
  INVALIDALERT();
  return false;
}

// The limit's status comes after the value went out: the command's own
// outcome clears the status line.
static void Step(screen_state &s, KeyValue key) {
  Form &f = s.form[s.current];
  int v = 0;
  if (!Value_Known(f, &v)) return;
  const int before = v;
  UP_DOWN_STEP(key, 0, ALIGN.def->max, 1, 0, 0, &v);
  ALIGN.value = v;
  Put(f, "%3d", v);
  Redisplay(s, s.current);
  Send_Value(v, false);
  if (ERRCODE == 0 && key == Up && before >= ALIGN.def->max) WRITESTATUS(0, 0, ST_AT_MAXIMUM);
  if (ERRCODE == 0 && key == Down && before <= 0) WRITESTATUS(0, 0, ST_AT_MINIMUM);
  Meter_To(v);
}

static void Program(screen_state &s) {
  const align_def &d = *ALIGN.def;
  int v = 0;
  if (!Value_Known(s.form[s.current], &v)) return;
  if (d.tune_before_program) {
    if (d.power) {
      ZP_TESTMODE_REQ(0, Column().test_level);
      DELAY(100);
    }
    Tune(ALIGN.point);
    DELAY(100);
  }
  ALIGN.value = v;
  Send_Value(v, true);
  if (ERRCODE != 0) return;
  // A point's row is rewritten in the format its column was filled with.
  Put(s.form[Current_Field()], Multi() ? d.start_format : "%3d", v);
  Redisplay(s, Current_Field());
}

static void Toggle(screen_state &) {
  if (!ALIGN.def->transmit) {
    INVALIDALERT();
    return;
  }
  if (ALIGN.keyed != 0) {
    Release_Transmitter();
    return;
  }
  ALIGN.keyed = 1;
  ZP_KEY_DEKEY(1, 1, STATE_ROW);
  if (ERRCODE == 0) return;
  // The frame reached the radio but its answer did not: it may be keyed,
  // and the next F6 de-keys it.
  if (ZP_KEY_UNCONFIRMED())
    Show_Maybe_Keyed();
  else if (ALIGN.def->key_on_success)
    ALIGN.keyed = 0;
}

static void Move_Point(screen_state &s, bool back) {
  const align_def &d = *ALIGN.def;
  if (!Multi()) {
    INVALIDALERT();
    return;
  }
  // Never retuned while it may transmit: the technician stays on the point
  // with the bus error and "TRANSMITTER ON" until the de-key is confirmed.
  if (!Release_Transmitter()) return;
  (back ? SCREEN_PREV_FIELD : SCREEN_NEXT_FIELD)(s);
  Column_Of(s.current);
  if (d.power) ZP_TESTMODE_REQ(0, Column().test_level);
  ALIGN.value = 0;
  Number_Of(s.form[s.current].response, &ALIGN.value);
  if (d.power) DELAY(100);
  Tune(ALIGN.point);
  Meter_To(ALIGN.value);
}

static void Next_Point(screen_state &s) { Move_Point(s, false); }
static void Previous_Point(screen_state &s) { Move_Point(s, true); }

static void Open_Help(screen_state &s) {
  // Also while a key command is unconfirmed: the radio may be transmitting.
  if (!FUNCTION_OK(ALIGN.keyed != 0 || ZP_KEY_UNCONFIRMED() ? 1 : 0)) return;
  const int page = ALIGN.def->help_page != HELP_NONE ? ALIGN.def->help_page : s.form[s.current].help_page;
  HELPREAD(page, ALIGN.def->screen.bar);
}

// A de-key that failed DEKEY_TRIES times is told to the technician, who
// may try again (F2) or leave anyway (F10).
static void Leave(screen_state &) {
  const KeyValue key = KEYIN;  // ESC goes on to the main menu
  while (!Release_Transmitter()) {
    POPWARNING("The Radio Did Not Confirm The De-Key:", "It May Still Be Transmitting.", "Switch The Radio Off Or De-Key It.",
               "F2 Tries Again, F10 Leaves Anyway.", BUTTONS_RETRY_ABORT, ALIGN.def->screen.bar);
    if (KEYIN == F2) continue;
    ALIGN.left_keyed = true;
    if (CONSOLE_TERMINATING())
      CONSOLE_NOTE("zpk415: the radio did not confirm the de-key: it may still be transmitting; switch it off");
    break;
  }
  KEYIN = key;
  EXITROUTINE();
}

static void Next_Key(screen_state &) {
  if (ALIGN.def->next_alerts) INVALIDALERT();
}

// Every other way out releases the transmitter too.
static void Closing(screen_state &) {
  if (!ALIGN.left_keyed) Release_Transmitter();
}

// Up and Down are the runner's inc_edit (Step).
static const screen_key ALIGN_KEYS[] = {
    {F1, Open_Help},      {Help, Open_Help},
    {F6, Toggle},         {F8, Program},
    {Return, Next_Point}, {TabRight, Next_Point}, {TabLeft, Previous_Point},
    {F10, Leave},         {ESC, Leave},
    {Next, Next_Key},
};

void RUN_ALIGNMENT(const align_def &def, int bar) {
  ALIGN.def = &def;
  screen_def screen = def.screen;
  screen.on_no_memory = MEMORY_NOT_ENOUGH;
  screen.keys = ALIGN_KEYS;
  screen.key_count = static_cast<int>(std::size(ALIGN_KEYS));
  screen.setup = Start;
  screen.draw = Draw;
  screen.check = Check_Typed;
  screen.inc_edit = Step;
  screen.encipher = Closing;
  RUN_SCREEN(screen, bar);
  ALIGN.def = nullptr;
}
