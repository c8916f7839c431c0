// TRUNKING SYSTEM OPTIONS (F9 of the system screen): the remaining switches
// of the same system, and the 800 MHz channel plan whose changes move the
// system's channels onto the new raster (module TRUNKOPT).
#include <cstdio>
#include <iterator>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "editors/trunk.h"
#include "ui/help_pages.h"
#include "ui/keybars.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

// Edits the remaining switches of the system block that SYSTEM_INDEX selects. The two-way switches
// go through BIT_FIELDS in both directions, while the ISW delay and DTMF option, being two-bit
// codes, are converted by hand. Most edits stay in the form until Encipher_Radio_Information packs
// them, but a new channel plan moves the system's channels at once, and a choice stepped with
// roaming off trims the system's data at once. The F_ values index FIELDS, with the title at 0, so
// their order must match.
enum : int {
  F_NUMBER = 1, F_TX_POWER, F_RX_INV, F_TX_INV, F_PRE_EMP, F_DE_EMP, F_ISW, F_DTMF, F_ROAM, F_OFFSET,
  F_CHAN_ASSIGN, F_SPLINTER,
};
// Only the rows the code tests are named. ROW_HIGH is the second row of its pair, whereas the
// other two are the first of theirs.
enum : int { ROW_HIGH = 1, ROW_ROAM_ON = 4, ROW_INTERNATIONAL = 6 };


// Rows 2 and 3 serve several switches, since each field keeps its own choice. The ISW delay starts
// hidden, yet its value is still deciphered and enciphered.
const field_row FIELDS[] = {
    // label                 col row dots width kind  edit  upper msg  help               value layout rows
    {"TRUNKING SYSTEM OPTIONS", 28, 1, 0, 0, display_only, false, true, ENA, HELP_NONE, {}},
    {"System",                 2, 1, 20, 2, ED, true,  true, ADJ, HELP_TS_NUMBER, {}},
    {"Tx Power Level",         4, 4, 30, 4, ED, false, true, ADJ, HELP_TSO_TX_POWER, {}, horz_dis, 0, 1},
    {"Rx Inversion",          43, 4, 25, 8, ED, false, true, ENA, HELP_TSO_RX_INV, {}, horz_dis, 2, 3},
    {"Tx Inversion",          43, 5, 25, 8, ED, false, true, ENA, HELP_TSO_TX_INV, {}, horz_dis, 2, 3},
    {"Pre-Emphasis",          43, 7, 25, 8, ED, false, true, ENA, HELP_TSO_PRE_EMP, {}, horz_dis, 2, 3},
    {"De-Emphasis",           43, 8, 25, 8, ED, false, true, ENA, HELP_TSO_DE_EMP, {}, horz_dis, 2, 3},
    {"ISW Retry Delay(ms)",   43, 9, 25, 8, hidden_dis, true, true, ADJ, HELP_TSO_ISW_RETRY, {}},
    {"DTMF Option",           43, 10, 30, 3, ED, true,  true, ADJ, HELP_TSO_DTMF, {}},
    {"Roaming System",         4, 5, 25, 8, ED, false, true, ENA, HELP_TSO_ROAMING, {}, horz_dis, 4, 5},
    {"Trunk Repeater Offset",  4, 6, 28, 5, display_only, false, true, MSG_KEEP, HELP_TSO_RPT_OFFSET, {"45MHz"}},
    {"Channel Assgn. Type",    4, 7, 20, 13, ED, false, true, SEL, HELP_TSO_CHAN_ASSIGN, {}, horz_dis, 6, 7},
    {"Splinter Channel",       4, 8, 25, 8, ED, false, true, ENA, HELP_TSO_SPLINTER, {}, horz_dis, 2, 3},
};

const char *const CHOICE_ROWS[] = {
    "Low ", "High", " Enabled", "Disabled", " Enabled", "Disabled", "International", "     Domestic",
};

// The switches tied to bits of the system block.
struct bit_field {
  int field;
  // A pointer to member, so one table entry works on whichever block is current, as b.*f.byte.
  UINT8 trunk_sys_block::*byte;
  UINT8 mask;
};
// A new two-way switch needs an entry here to be both shown and stored. Unless its set row is the
// first of its pair, Set_Row needs a case for it too.
const bit_field BIT_FIELDS[] = {
    {F_TX_POWER, &trunk_sys_block::Byte13, SYS_TX_PWR},     {F_RX_INV, &trunk_sys_block::Byte13, SYS_RX_INV},
    {F_TX_INV, &trunk_sys_block::Byte13, SYS_TX_INV},       {F_PRE_EMP, &trunk_sys_block::Byte11, SYS_PRE_EMP},
    {F_DE_EMP, &trunk_sys_block::Byte11, SYS_DE_EMP},       {F_ROAM, &trunk_sys_block::Byte11, SYS_ROAM},
    {F_CHAN_ASSIGN, &trunk_sys_block::Byte13, SYS_CHAN_ASSIGN}, {F_SPLINTER, &trunk_sys_block::Byte13, SYS_SPLINTER},
};
// The row a field shows for a set bit; the next row is the clear bit.
int Set_Row(const screen_state &s, int field) { return field == F_TX_POWER ? static_cast<int>(ROW_HIGH) : s.form[field].index1; }

const int ISW_DELAYS[4] = {0, 25, 50, 75};  // ms by isw_retry

void Show_Isw(screen_state &s, int ms) {
  char text[16];
  if (ms == 0)
    std::snprintf(text, sizeof text, "Disabled");
  else
    std::snprintf(text, sizeof text, "%8d", ms);
  SET_VALUE(s, F_ISW, text);
}

int Shown_Isw(const screen_state &s) {
  int ms = 0;
  VALUE_INT(s.form[F_ISW].response, &ms);  // "Disabled" counts as 0
  return ms;
}

// Takes the option as the user counts it, 1 to 4; the block stores one less.
void Show_Dtmf(screen_state &s, int option) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", option);
  SET_VALUE(s, F_DTMF, text);
}

void Decipher_Radio_Information(screen_state &s) {
  // Not const, because on 800 MHz radios the next line sets the power bit in the block itself,
  // before the loop reads it.
  trunk_sys_block &b = SHOWN_SYSTEM().sys_blk;
  if (!ADB_OBT_SET()) b.Byte13 |= SYS_TX_PWR;  // 800 MHz radios transmit at high power
  char number[16];
  std::snprintf(number, sizeof number, "%2d", SYSTEM_INDEX);
  SET_VALUE(s, F_NUMBER, number);
  for (const bit_field &f : BIT_FIELDS) {
    const int set = Set_Row(s, f.field);
    // Rx Inversion shows row 2 when its bit is set and row 3 when clear. Transmit power runs the
    // other way, with High at row 1 and Low at row 0.
    SHOW_ROW(s, f.field, BIT_SET(b.*f.byte, f.mask) ? set : (f.field == F_TX_POWER ? 0 : set + 1));
  }
  // The code is the table index: 2 shows 50 ms.
  Show_Isw(s, ISW_DELAYS[(b.Byte13 & SYS_ISW_RETRY) >> 2]);
  Show_Dtmf(s, ((b.Byte11 & SYS_DTMF_SEL) >> 6) + 1);
  // Fields are locked or hidden only after being filled, because enciphering goes through the
  // switches without asking whether they are visible.
  if (!ADB_OBT_SET()) SHOW_FIELD(s, F_TX_POWER, display_only);
  if (!KEYPAD_RADIO()) SHOW_FIELD(s, F_DTMF, hidden_dis);
  if (!FEATURE_SET(FEATURE_LIMIT_ROAM_SUP)) SHOW_FIELD(s, F_ROAM, hidden_dis);
  if (ADB_OBT_SET())
    for (int field : {F_OFFSET, F_CHAN_ASSIGN, F_SPLINTER}) SHOW_FIELD(s, field, hidden_dis);
}

void Input_Error_Check(screen_state &s, char *typed) {
  int v;
  // Only the four table values are taken: 30 raises the alert, while 80 fails this test and the
  // next and merely causes a redraw.
  if (s.current == F_ISW && VALUE_INT(typed, &v) && v <= 75) {
    if (v == 0 || v == 25 || v == 50 || v == 75)
      Show_Isw(s, v);
    else
      INVALIDALERT();
  } else if (s.current == F_DTMF && VALUE_INT(typed, &v) && v >= 1 && v <= 4) {
    Show_Dtmf(s, v);
  }
  REDRAW_ALL(s);
}

// The 800 MHz channels the plan changes move (MOVE_800_CHANNELS).
bool International_Off_Raster(int c) { return c >= CHAN_800_SPLIT && c % 4 != 0 && c != CHAN_800_HIGH; }
// Kept apart from International_Off_Raster because the highest channel has to go down, not up.
bool Highest(int c) { return c == CHAN_800_HIGH; }
bool International_Splinter_Off_Raster(int c) { return c >= CHAN_800_SPLIT && c % 4 == 0; }

// Channel Assgn. Type turned to International: the channels above 3200
// onto the 4-channel raster of the splinter setting shown.  With splinter
// that is the multiples of 4, whose highest is 3836, so 3838 goes down.
void To_International(screen_state &s) {
  if (ENABLED(s, F_SPLINTER)) {
    // Moves 3602 to 3604, for example. The highest channel is left out here, as 3838 + 2 would
    // pass the end of the band, and the next call takes it to 3836.
    MOVE_800_CHANNELS(SYSTEM_INDEX, International_Off_Raster, 2);
    MOVE_800_CHANNELS(SYSTEM_INDEX, Highest, -2);
  } else {
    // Without splinter the raster lies two channels off the multiples of 4, so 3600 moves to 3602.
    MOVE_800_CHANNELS(SYSTEM_INDEX, International_Splinter_Off_Raster, 2);
  }
}

void Splinter_Changed(screen_state &s) {
  // Called after the field has stepped, so the setting passed on is the new one.
  SPLINTER_CHANGED(SYSTEM_INDEX, SHOWS_ROW(s, F_CHAN_ASSIGN, ROW_INTERNATIONAL), ENABLED(s, F_SPLINTER));
}

// Unlike a plain wrap to 0, it returns to low: DTMF option 4 goes up to 1.
int Wrap(int v, int by, int low, int high) { return v + by > high ? low : v + by < low ? high : v + by; }

void IncEdit(screen_state &s, KeyValue key) {
  const int by = key == Up ? 1 : -1;
  int found = 0;
  switch (s.current) {
    // Steps the table index, not the milliseconds: 50 / 25 = 2 goes up to 3, or 75 ms, and the
    // next step up wraps to 0, shown as Disabled.
    case F_ISW: Show_Isw(s, 25 * Wrap(Shown_Isw(s) / 25, by, 0, 3)); break;
    case F_DTMF: {
      int v = 1;
      VALUE_INT(s.form[F_DTMF].response, &v);
      Show_Dtmf(s, Wrap(v, by, 1, 4));
      break;
    }
    case F_CHAN_ASSIGN:
      // Called directly for the sake of found, so channels move only when a choice was found.
      // Turning to Domestic moves none here.
      NEXT_CHOICE(s.form, s.current, ST_IN_SEQUENCE, &(*s.options)[0][0], &found);
      if (found && SHOWS_ROW(s, F_CHAN_ASSIGN, ROW_INTERNATIONAL)) To_International(s);
      break;
    case F_SPLINTER:
      NEXT_CHOICE(s.form, s.current, ST_IN_SEQUENCE, &(*s.options)[0][0], &found);
      if (found) Splinter_Changed(s);
      break;
    default:
      EDITOR_NEXT_CHOICE(s, ST_IN_SEQUENCE);
      // Tested after any switch handled by this default case, not just roaming, so stepping Rx
      // Inversion with roaming off applies the limits too.
      if (!SHOWS_ROW(s, F_ROAM, ROW_ROAM_ON)) {
        // Not roaming: at most 8 control channels, and no auto site registration.
        if (!ADB_OBT_SET()) CUT_CTRL_CHAN_800(SHOWN_SYSTEM(), 8);
        // Written straight to the block, since the bit has no field on this screen.
        SHOWN_SYSTEM().sys_blk.Byte4 &= static_cast<UINT8>(~SYS_AUTO_SITE_REG);
      }
      break;
  }
  REDRAW_ALL(s);
}

void Encipher_Radio_Information(screen_state &s) {
  trunk_sys_block &b = SHOWN_SYSTEM().sys_blk;
  // A field showing none of its rows gives a negative number, and its stored bit is then left
  // alone.
  for (const bit_field &f : BIT_FIELDS)
    if (ROW_SHOWN(s, f.field) >= 0) PUT_BIT(b.*f.byte, f.mask, SHOWS_ROW(s, f.field, Set_Row(s, f.field)));
  const int ms = Shown_Isw(s);
  // The reverse of ISW_DELAYS; whatever is not 0, 25 or 50 is stored as 3, the code for 75 ms.
  const int isw = ms == 0 ? 0 : ms == 25 ? 1 : ms == 50 ? 2 : 3;
  b.Byte13 = static_cast<UINT8>((b.Byte13 & ~SYS_ISW_RETRY) | isw << 2);
  int dtmf;
  // Option 3 is stored as 2 in the top bits, 0x80. Anything outside 1 to 4 keeps the stored
  // option.
  if (VALUE_INT(s.form[F_DTMF].response, &dtmf) && dtmf >= 1 && dtmf <= 4)
    b.Byte11 = static_cast<UINT8>((b.Byte11 & ~SYS_DTMF_SEL) | (dtmf - 1) << 6);
}

void Set_Choice_Array(screen_state &s) { SET_OPTION_ROWS(s, CHOICE_ROWS, static_cast<int>(std::size(CHOICE_ROWS))); }

const screen_key KEYS[] = {{F3, RECORD_PREV}, {F4, RECORD_NEXT}};

// Uses the same record definition as the system screen, but its keys only step, so systems cannot
// be added or deleted here.
const screen_def TRUNK_OPT_SCREEN = EDITOR_SCREEN({
    .path = ":OPT",
    .bar = BAR_SYSTEM_STEP,
    .help_page = HELP_TSO_SCREEN,
    .fields = FIELDS,
    .field_count = static_cast<int>(std::size(FIELDS)),
    .first_field = F_NUMBER,
    .keys = KEYS,
    .key_count = static_cast<int>(std::size(KEYS)),
    .record = &TRUNK_SYS_RECORDS,
    .setup = Set_Choice_Array,
    .decipher = Decipher_Radio_Information,
    .check = Input_Error_Check,
    .inc_edit = IncEdit,
    .encipher = Encipher_Radio_Information,
});

}  // namespace

// SYSTEM_INDEX must name an existing system, because deciphering reads its block without a check.
void TRUNK_SYSTEMS_OPTION(int bar) { RUN_SCREEN(TRUNK_OPT_SCREEN, bar); }
