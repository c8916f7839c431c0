// CHANNEL ASSIGNMENT DATA (F9 of the other-band control channel screen):
// the up to three splits of a system, each side a range of OSW numbers
// with its spacing and first and last frequency.  A change on one side of a
// split is carried to the later splits of that side (module CHANASGN).
#include <array>
#include <cstdio>
#include <cstring>

#include "codeplug/identity.h"
#include "editors/channels.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "editors/trunk.h"
#include "ui/help_pages.h"
#include "ui/keybars.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

constexpr int HEAD = 12, PER_SPLIT = 9;
constexpr double EPSILON = 0.000005;
constexpr SINT16 ADJ = MSG_ARROWS_ADJUST, ENA = MSG_ARROWS_ENABLE;
enum column_no : int { C_NUMBER, C_STATUS, C_SPACING, C_START, C_END };  // + 4 for the transmit side

constexpr std::array<field_row, HEAD + PER_SPLIT * MAX_ASSIGN> FIELDS = [] {
  std::array<field_row, HEAD + PER_SPLIT * MAX_ASSIGN> f{};
  auto text = [](const char *t, SINT16 x, SINT16 y) {
    return field_row{t, x, y, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}};
  };
  f[0] = text("CHANNEL ASSIGNMENT DATA", 28, 2);
  f[1] = {"System", 2, 1, 18, 2, normal_dis, true, true, ADJ, HELP_TS_NUMBER, {}};
  f[2] = text("Rx Channel Ranges - MHz", 11, 5);
  f[3] = text("Tx Channel Ranges - MHz", 48, 5);
  f[4] = text("-------------------------------", 5, 6);
  f[5] = text("-------------------------------", 42, 6);
  f[6] = text("Spacing", 12, 8);
  f[7] = text("Spacing", 49, 8);
  f[8] = text("# Status  (KHz)    Start       End", 3, 9);
  f[9] = text("Status  (KHz)    Start       End", 42, 9);
  f[10] = text("- ------  -----  ---------  ---------", 3, 10);
  f[11] = text("------  -----  ---------  ---------", 42, 10);
  const SINT16 x[PER_SPLIT] = {3, 5, 13, 20, 31, 42, 50, 57, 68};
  const int width[PER_SPLIT] = {1, 6, 5, 9, 9, 6, 5, 9, 9};
  for (int k = 0; k < MAX_ASSIGN; ++k)
    for (int c = 0; c < PER_SPLIT; ++c) {
      const bool status = c == C_STATUS || c == C_STATUS + 4;
      f[HEAD + PER_SPLIT * k + c] = {nullptr, x[c], static_cast<SINT16>(11 + k), 0, width[c],
                                     c == C_NUMBER ? display_only : normal_dis, !status && c != C_NUMBER, true,
                                     status ? ENA : ADJ, static_cast<SINT16>(status ? HELP_CA_STATUS : HELP_CA_FREQUENCIES), {}};
    }
  return f;
}();

// The working form of the shown system's splits, built when it is shown.
chan_assign_elem WORK[MAX_ASSIGN];

chan_assign_side &Side_Of(int k, bool tx) { return tx ? WORK[k].tx : WORK[k].rx; }
int Cap(bool tx) { return tx ? OSW_TX_LAST : OSW_RX_LAST; }
int Splits() { return SHOWN_SYSTEM().ob_chan.assign != nullptr ? SHOWN_SYSTEM().ob_chan.no_assign : 0; }

// Spacings in hundredths of kHz and their codes; 25 kHz is always code 7.
const int SPACINGS[][2] = {{500, 0},  {625, 1},  {1000, 2},  {1250, 3},  {1500, 4},  {1875, 5},  {2000, 6}, {2500, 7},
                           {3000, 10}, {3125, 9}, {3500, 12}, {3750, 11}, {4000, 14}, {4375, 13}, {5000, 15}};
int Code_Of(double spacing_mhz) {
  const int hundredths = static_cast<int>(spacing_mhz * 100000 + 0.5);
  for (const auto &s : SPACINGS)
    if (s[0] == hundredths) return s[1];
  return -1;
}

// f to the nearest point of the grid g (both MHz), counted in whole hertz
// from 0 Hz; a tie goes down.
double Round_To(double f, double g) {
  const long fh = static_cast<long>(f * 1000000 + 0.5), gh = static_cast<long>(g * 1000000 + 0.5);
  const long r = fh % gh;
  return static_cast<double>(2 * r <= gh ? fh - r : fh - r + gh) / 1000000;
}

// The lowest start and the first OSW number split k may have on a side.
void Lowest(int k, bool tx, double *low, int *first) {
  if (k == 0) {
    *low = MIN_FREQ;
    *first = tx ? 0 : OSW_RX_FIRST;
    return;
  }
  const chan_assign_side &p = Side_Of(k - 1, tx);
  *low = p.end + p.spacing;
  *first = p.last + 1;
}

// A change on one side of split k carried to it and the later splits.
void Recompute(int k, bool tx) {
  for (int i = k; i < MAX_ASSIGN; ++i) {
    chan_assign_side &s = Side_Of(i, tx);
    if (!s.enabled) break;
    double low;
    int first;
    Lowest(i, tx, &low, &first);
    const UINT16 n = static_cast<UINT16>(s.last - first);  // the last OSW is kept, the first moves
    if (RULE_RX_FREQ(s.start) != RULE_OK) s.start = low;
    s.start = Round_To(s.start, s.step);
    s.end = s.start + n * s.spacing;
    if (s.end > MAX_FREQ + EPSILON) s.end = Round_To(MAX_FREQ - s.spacing, s.spacing);
    s.first = first;
    s.last = first + static_cast<int>((s.end - s.start) / s.spacing + 0.5);
    if (s.last > Cap(tx)) s.last = Cap(tx);
    if (first > Cap(tx)) s.enabled = false;
    if (i + 1 < MAX_ASSIGN) {
      chan_assign_side &next = Side_Of(i + 1, tx);
      if (next.start < s.end + s.spacing - EPSILON) next.start = s.end + s.spacing;
    }
  }
}

void Say(const char *first, const char *second, bool beep = true) {
  std::snprintf(STATUSLINE[0], sizeof STATUSLINE[0], "%s", first);
  std::snprintf(STATUSLINE[1], sizeof STATUSLINE[1], "%s", second);
  WRITESTATUS(0, 0, ST_AS_SET);
  if (beep) INVALIDALERT();
}
void Say_Status(int n, bool beep) {
  WRITESTATUS(0, 0, n);
  if (beep) INVALIDALERT();
}

// ---- Showing ---------------------------------------------------------------------
void Show_Side(screen_state &s, int k, bool tx) {
  const chan_assign_side &side = Side_Of(k, tx);
  const int base = HEAD + PER_SPLIT * k + (tx ? 4 : 0);
  char text[24];
  SET_VALUE(s, base + C_STATUS, side.enabled ? "Enable" : " Blank");
  // Split 2 follows split 1: blank there, nothing to switch here.  A split
  // the codeplug does not hold cannot be switched on.
  const bool locked = k >= Splits() || (k == 2 && !Side_Of(1, tx).enabled);
  SHOW_FIELD(s, base + C_STATUS, locked ? display_only : normal_dis);
  std::snprintf(text, sizeof text, "%5.2f", side.spacing * 1000);
  SET_VALUE(s, base + C_SPACING, text);
  std::snprintf(text, sizeof text, "%9.5f", side.start);
  SET_VALUE(s, base + C_START, text);
  std::snprintf(text, sizeof text, "%9.5f", side.end);
  SET_VALUE(s, base + C_END, text);
  for (int c : {C_SPACING, C_START, C_END}) SHOW_FIELD(s, base + c, side.enabled ? normal_dis : hidden_dis);
}

void Show_All(screen_state &s) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", SYSTEM_INDEX);
  SET_VALUE(s, 1, text);
  for (int k = 0; k < MAX_ASSIGN; ++k) {
    std::snprintf(text, sizeof text, "%d", k);
    SET_VALUE(s, HEAD + PER_SPLIT * k, text);
    Show_Side(s, k, false);
    Show_Side(s, k, true);
  }
}

void Decipher_Radio_Information(screen_state &s) {
  BUILD_CHAN_ASSIGN(SHOWN_SYSTEM(), WORK);
  Show_All(s);
}

void Shown_Again(screen_state &s) {
  EDITOR_CHANGED(s);
  Show_All(s);
  if (s.form[s.current].disp_type != normal_dis) s.current = 1;
  REDRAW_ALL(s);
}

// ---- Changes -------------------------------------------------------------------------
int Split_Of(const screen_state &s) { return (s.current - HEAD) / PER_SPLIT; }
bool Tx_Of(const screen_state &s) { return (s.current - HEAD) % PER_SPLIT >= 5; }
int Column_Of(const screen_state &s) { return (s.current - HEAD) % PER_SPLIT - (Tx_Of(s) ? 4 : 0); }

void Set_Spacing(chan_assign_side &side, int code) {
  side.spacing = SPACING_MHZ(code);
  side.step = code % 2 == 1 ? 0.00625 : 0.005;
}

// The last OSW number of a side running from `start` to `end`.
void Set_Last(chan_assign_side &side, bool tx, double start, double end) {
  side.last = side.first + static_cast<int>((end - start) / side.spacing + 0.5);
  if (side.last > Cap(tx)) side.last = Cap(tx);
}

bool Out_Of_Band(double f) {
  if (RULE_RX_FREQ(f) == RULE_OK) return false;
  Say("Frequency Exceeding Radio Band.", "Limit. Please Correct Entry.");
  return true;
}

void Start_Typed(int k, bool tx, double f) {
  chan_assign_side &side = Side_Of(k, tx);
  if (Out_Of_Band(f)) return;
  f = Round_To(f, side.step);
  double end = side.end;
  if (f > end + side.step - EPSILON) end += side.spacing;
  // A start still past the end (more than a spacing above it) is refused as well.
  if (end > MAX_FREQ + EPSILON || f > end + EPSILON) {
    if (tx)
      Say("Start Frequency Too High.", "Please Correct Entry.");
    else
      Say("Start frequency cannot exceed", "End frequency. Please Correct Entry.");
    return;
  }
  double low;
  int first;
  Lowest(k, tx, &low, &first);
  if (f < low - EPSILON) {
    if (tx)
      Say("Start Frequency Too Low.", "Please Correct Entry.");
    else
      Say("Start frequency cannot Lower Than Last", "End frequency. Please Correct Entry.");
    return;
  }
  Set_Last(side, tx, f, end);
  side.start = f;
  side.end = end;
  Recompute(k, tx);
}

void End_Typed(int k, bool tx, double f) {
  chan_assign_side &side = Side_Of(k, tx);
  if (f < side.start - EPSILON) {
    Say("End frequency cannot Lower Than", "Start frequency. Please Correct Entry.");
    return;
  }
  if (Out_Of_Band(f)) return;
  f = Round_To(f, side.spacing);
  const int last = side.first + static_cast<int>((f - side.start) / side.spacing + 0.5);
  if (last > Cap(tx)) return;
  side.last = last;
  side.end = f;
  Recompute(k, tx);
}

void Input_Error_Check(screen_state &s, char *typed) {
  const int k = Split_Of(s);
  const bool tx = Tx_Of(s);
  double f;
  if (!VALUE_REAL(typed, &f)) {
    REDRAW_ALL(s);
    return;
  }
  switch (Column_Of(s)) {
    case C_SPACING: {
      const int code = Code_Of(f / 1000);
      if (code < 0) {
        INVALIDALERT();
        break;
      }
      Set_Spacing(Side_Of(k, tx), code);
      Recompute(k, tx);
      break;
    }
    case C_START: Start_Typed(k, tx, f); break;
    case C_END: End_Typed(k, tx, f); break;
    default: break;
  }
  Shown_Again(s);
}

void Step_Start(int k, bool tx, bool up) {
  chan_assign_side &side = Side_Of(k, tx);
  double start = side.start, end = side.end, low;
  int first;
  Lowest(k, tx, &low, &first);
  if (!up) {
    start -= side.step;
    if (start < low - EPSILON) {
      if (k == 0)
        Say_Status(ST_AT_MINIMUM, true);
      else
        Say("Start frequency cannot lower than Last", "End frequency. Please Correct Entry.");
      return;
    }
  } else {
    if (start > end - EPSILON) end += side.spacing;
    start += side.step;
    if (end > MAX_FREQ + EPSILON || start > MAX_FREQ + EPSILON) {
      Say("Start frequency cannot exceed", "End frequency. Please Correct Entry.");
      return;
    }
  }
  Set_Last(side, tx, start, end);
  side.start = start;
  side.end = end;
  Recompute(k, tx);
}

void Step_End(int k, bool tx, bool up) {
  chan_assign_side &side = Side_Of(k, tx);
  const double end = side.end + (up ? side.spacing : -side.spacing);
  if (!up && end < side.start - EPSILON) {
    Say("End frequency cannot lower than", "Start frequency. Please Correct Entry.");
    return;
  }
  if (up && end > MAX_FREQ + EPSILON) {
    Say("At The End of Frequency Range.", "Please Correct Entry.");
    return;
  }
  Set_Last(side, tx, side.start, end);
  side.end = end;
  Recompute(k, tx);  // at the cap the end comes back to the last OSW's frequency
}

void Switch_Status(int k, bool tx) {
  chan_assign_side &side = Side_Of(k, tx);
  if (side.enabled) {
    if (k == 0) {
      Say_Status(ST_NO_NEXT_VALUE, false);
      return;
    }
    for (int i = k; i < MAX_ASSIGN; ++i) Side_Of(i, tx).enabled = false;
    return;
  }
  if (k > 0 && !Side_Of(k - 1, tx).enabled) {
    Say_Status(ST_NO_NEXT_VALUE, false);
    return;
  }
  double low;
  int first;
  Lowest(k, tx, &low, &first);
  if (first > Cap(tx)) {
    Say_Status(ST_SPLITS_CONSUMED, false);
    return;
  }
  side.first = first;
  if (side.last < first) side.last = first;
  side.enabled = true;
  Recompute(k, tx);
}

void IncEdit(screen_state &s, KeyValue key) {
  const int k = Split_Of(s);
  const bool tx = Tx_Of(s), up = key == Up;
  chan_assign_side &side = Side_Of(k, tx);
  switch (Column_Of(s)) {
    case C_STATUS: Switch_Status(k, tx); break;
    case C_SPACING: {
      const int code = Code_Of(side.spacing);
      Set_Spacing(side, ((code < 0 ? 0 : code) + (up ? 1 : 15)) % 16);
      Recompute(k, tx);
      break;
    }
    case C_START: Step_Start(k, tx, up); break;
    case C_END: Step_End(k, tx, up); break;
    default: INVALIDALERT(); break;
  }
  Shown_Again(s);
}

// ---- Writing back ------------------------------------------------------------------------
UINT16 Side_Word(const chan_assign_side &side, UINT16 stored, bool tx, UINT16 *start, UINT16 *end) {
  const int code = Code_Of(side.spacing) < 0 ? stored >> 12 : Code_Of(side.spacing);
  const bool fine = static_cast<long>(side.step * 1000000) == 6250;
  const double step = fine ? 0.00625 : 0.005, base = ADBARRAY.radio_hw.vris_freq_base * 0.025;
  const int first = side.enabled ? side.first : (tx ? 511 : 1023);
  const UINT16 keep = tx ? 0x0200 : 0;  // the reserved bit of the transmit word
  *start = static_cast<UINT16>((side.start - base) / step + 0.5);
  *end = static_cast<UINT16>((side.end - base) / step + 0.5);
  return static_cast<UINT16>((stored & keep) | first | (fine ? 1 : 0) << 10 | (code == 8 ? 7 : code) << 12);
}

void Encipher_Radio_Information(screen_state &) {
  ob_chan_assign &o = SHOWN_SYSTEM().ob_chan;
  for (int k = 0; k < Splits(); ++k) {
    ob_assign &a = o.assign[k];
    a.Word3 = Side_Word(WORK[k].tx, a.Word3, true, &a.ob_tx_start, &a.ob_tx_end);
    a.Word9 = Side_Word(WORK[k].rx, a.Word9, false, &a.ob_rx_start, &a.ob_rx_end);
  }
}

const screen_key KEYS[] = {{F3, RECORD_PREV}, {F4, RECORD_NEXT}};

const screen_def CHAN_ASSIGN_SCREEN = EDITOR_SCREEN({
    .path = ":CHAN ASSIGN",
    .bar = BAR_SYSTEM_STEP,
    .help_page = HELP_CONTROL_CHANNELS,
    .fields = FIELDS.data(),
    .field_count = static_cast<int>(FIELDS.size()),
    .first_field = 1,
    .dots_to = 1,
    .keys = KEYS,
    .key_count = 2,
    .record = &TRUNK_SYS_RECORDS,
    .decipher = Decipher_Radio_Information,
    .check = Input_Error_Check,
    .inc_edit = IncEdit,
    .encipher = Encipher_Radio_Information,
});

}  // namespace

void CHAN_ASSIGNMENT(int bar) { RUN_SCREEN(CHAN_ASSIGN_SCREEN, bar); }
