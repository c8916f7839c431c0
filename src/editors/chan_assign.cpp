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

// Fields 0 to 11 are captions and the system number; after them each split takes nine fields: its
// number, four receive columns, then four transmit columns. A field's index is HEAD + PER_SPLIT *
// split + column, plus 4 for transmit, so the transmit start of split 1 is 12 + 9 + 3 + 4 = 28.
// Split_Of, Tx_Of and Column_Of undo this sum and must change with it.
constexpr int HEAD = 12, PER_SPLIT = 9;
constexpr SINT16 ADJ = MSG_ARROWS_ADJUST, ENA = MSG_ARROWS_ENABLE;
enum column_no : int { C_NUMBER, C_STATUS, C_SPACING, C_START, C_END };  // + 4 for the transmit side

constexpr std::array<field_row, HEAD + PER_SPLIT * MAX_ASSIGN> FIELDS = [] {
  std::array<field_row, HEAD + PER_SPLIT * MAX_ASSIGN> f{};
  auto text = [](const char *t, SINT16 x, SINT16 y) {
    return field_row{t, x, y, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}};
  };
  f[0] = text("CHANNEL ASSIGNMENT DATA", 28, 2);
  // Index 1 is relied on elsewhere: Show_All writes the system number into it, Shown_Again sends
  // the cursor to it, and first_field and dots_to name it.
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
  // The widths fit the texts Show_Side makes: six for "Enable", five for a spacing such as 12.50,
  // nine for a frequency such as 851.01250.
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
// A system without an assignment table counts as zero splits, whatever no_assign says, so
// Show_Side locks every status field.
int Splits() { return SHOWN_SYSTEM().ob_chan.assign != nullptr ? SHOWN_SYSTEM().ob_chan.no_assign : 0; }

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
  // Spacing is kept in MHz and shown in kHz: 0.0125 becomes 12.50.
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

// Has to run before a system's splits are changed or stored: WORK is one shared buffer and
// otherwise still holds the splits of the system shown before.
void Decipher_Radio_Information(screen_state &s) {
  BUILD_CHAN_ASSIGN(SHOWN_SYSTEM(), WORK);
  Show_All(s);
}

// Redraws every split from WORK, not just the edited one, since a change can move later splits.
// Typed text is thereby replaced by the value WORK holds once the rule has judged it.
void Shown_Again(screen_state &s) {
  EDITOR_CHANGED(s);
  Show_All(s);
  // The change may have hidden or locked the field under the cursor, which then goes back to the
  // system number.
  if (s.form[s.current].disp_type != normal_dis) s.current = 1;
  REDRAW_ALL(s);
}

// ---- Changes -------------------------------------------------------------------------
int Split_Of(const screen_state &s) { return (s.current - HEAD) / PER_SPLIT; }
// Remainders 1 to 4 are receive columns and 5 to 8 transmit: field 28 gives 16 % 9 = 7, so
// transmit, and Column_Of takes off 4 to reach C_START. On the system field the column comes out
// as -2, which matches no case in the switches below.
bool Tx_Of(const screen_state &s) { return (s.current - HEAD) % PER_SPLIT >= 5; }
int Column_Of(const screen_state &s) { return (s.current - HEAD) % PER_SPLIT - (Tx_Of(s) ? 4 : 0); }

// SPLIT_START_TYPED judges the value against WORK; this function only turns its verdict into a
// message, and a verdict not listed passes without one.
void Start_Typed(int k, bool tx, double f) {
  switch (SPLIT_START_TYPED(WORK, k, tx, f)) {
    case RULE_OUT_OF_BAND: Say("Frequency Exceeding Radio Band.", "Limit. Please Correct Entry."); break;
    case RULE_START_TOO_HIGH:
      if (tx)
        Say("Start Frequency Too High.", "Please Correct Entry.");
      else
        Say("Start frequency cannot exceed", "End frequency. Please Correct Entry.");
      break;
    case RULE_START_TOO_LOW:
      if (tx)
        Say("Start Frequency Too Low.", "Please Correct Entry.");
      else
        Say("Start frequency cannot Lower Than Last", "End frequency. Please Correct Entry.");
      break;
    default: break;
  }
}

void End_Typed(int k, bool tx, double f) {
  switch (SPLIT_END_TYPED(WORK, k, tx, f)) {
    case RULE_END_BELOW_START: Say("End frequency cannot Lower Than", "Start frequency. Please Correct Entry."); break;
    case RULE_OUT_OF_BAND: Say("Frequency Exceeding Radio Band.", "Limit. Please Correct Entry."); break;
    default: break;  // past the side's last OSW number: dropped silently
  }
}

void Input_Error_Check(screen_state &s, char *typed) {
  const int k = Split_Of(s);
  const bool tx = Tx_Of(s);
  double f;
  // Text that is no number leaves WORK alone, and returning here skips Shown_Again, so no change
  // is reported to the editor.
  if (!VALUE_REAL(typed, &f)) {
    REDRAW_ALL(s);
    return;
  }
  switch (Column_Of(s)) {
    case C_SPACING:
      if (SPLIT_SPACING_TYPED(WORK, k, tx, f) != RULE_OK) INVALIDALERT();
      break;
    case C_START: Start_Typed(k, tx, f); break;
    case C_END: End_Typed(k, tx, f); break;
    default: break;
  }
  Shown_Again(s);
}

void Step_Start(int k, bool tx, bool up) {
  switch (SPLIT_START_STEP(WORK, k, tx, up)) {
    case RULE_START_TOO_LOW:
      // The first split has no earlier end to run into, so its lower limit is reported as the
      // minimum.
      if (k == 0)
        Say_Status(ST_AT_MINIMUM, true);
      else
        Say("Start frequency cannot lower than Last", "End frequency. Please Correct Entry.");
      break;
    case RULE_START_TOO_HIGH: Say("Start frequency cannot exceed", "End frequency. Please Correct Entry."); break;
    default: break;
  }
}

void Step_End(int k, bool tx, bool up) {
  switch (SPLIT_END_STEP(WORK, k, tx, up)) {
    case RULE_END_BELOW_START: Say("End frequency cannot lower than", "Start frequency. Please Correct Entry."); break;
    case RULE_OUT_OF_BAND: Say("At The End of Frequency Range.", "Please Correct Entry."); break;
    default: break;
  }
}

// These refusals show a status line without a beep, unlike those of the stepped frequencies.
void Switch_Status(int k, bool tx) {
  switch (SPLIT_SWITCH(WORK, k, tx)) {
    case RULE_FIRST_SPLIT:
    case RULE_PREVIOUS_BLANK: Say_Status(ST_NO_NEXT_VALUE, false); break;
    case RULE_SPLITS_CONSUMED: Say_Status(ST_SPLITS_CONSUMED, false); break;
    default: break;
  }
}

void IncEdit(screen_state &s, KeyValue key) {
  const int k = Split_Of(s);
  // Any key but Up counts as down. The status column ignores the direction, so either arrow
  // switches it.
  const bool tx = Tx_Of(s), up = key == Up;
  switch (Column_Of(s)) {
    case C_STATUS: Switch_Status(k, tx); break;
    case C_SPACING: SPLIT_SPACING_STEP(WORK, k, tx, up); break;
    case C_START: Step_Start(k, tx, up); break;
    case C_END: Step_End(k, tx, up); break;
    default: INVALIDALERT(); break;
  }
  Shown_Again(s);
}

// ---- Writing back ------------------------------------------------------------------------
void Encipher_Radio_Information(screen_state &) {
  // SHOWN_SYSTEM is asked again here, so it must still be the system WORK was built from;
  // otherwise one system's splits would land in another's record. The record's own no_assign goes
  // along as the count, and a system with no table is left as it is.
  ob_chan_assign &o = SHOWN_SYSTEM().ob_chan;
  if (o.assign != nullptr) STORE_CHAN_ASSIGN(WORK, o.assign, o.no_assign);
}

const screen_key KEYS[] = {{F3, RECORD_PREV}, {F4, RECORD_NEXT}};

// The handlers meet in WORK: decipher fills it, check applies typed text, inc_edit applies the
// arrow steps, and encipher writes it back. Until encipher runs, edits live in WORK alone.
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
