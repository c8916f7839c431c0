// CONVENTIONAL PERSONALITY OPTIONS (F9 of the personality screen): the
// remaining bits of the same personality (module CONVOPT).
#include <cstdio>
#include <iterator>

#include "codeplug/identity.h"
#include "editors/conv.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "ui/help_pages.h"
#include "ui/messages.h"

namespace {

// Shows and edits the option bits of the conventional personality selected by CONV_PERS_INDEX.
// Decipher_Radio_Information turns the bits into choice rows and text, IncEdit and
// Input_Error_Check change only what the form shows, and Encipher_Radio_Information packs the form
// back into the same block. The field numbers here are positions in FIELDS and the row numbers are
// positions in CHOICE_ROWS, so the enums and both tables have to change together.
enum : int { F_NUMBER = 1, F_SMART_PTT, F_TX_POWER, F_BUSY_LED, F_MUTE_TYPE, F_REV_BURST, F_EMPHASIS, F_TX_DEV, F_DTMF };
// The first row of each group of choices; the code reaches the others by adding to it, as in
// ROW_BUSY_ON + 1 for Disabled.
enum : int {
  ROW_PTT_DISABLED = 0, ROW_ON_BUSY = 1, ROW_CARRIER_ONLY = 2, ROW_EMPHASIS = 3, ROW_HIGH = 7, ROW_LOW = 8,
  ROW_BUSY_ON = 9, ROW_STANDARD = 11, ROW_BURST_ON = 14,
};


// The closing pair of numbers in a choice field is its first and last row in CHOICE_ROWS: Busy LED
// runs over rows 9 to 10.
const field_row FIELDS[] = {
    // label                          col row dots width kind  edit  upper msg  help             value layout rows
    {"CONVENTIONAL PERSONALITY OPTIONS", 24, 1, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}},
    {"Personality",        2, 1, 18, 2, ED, true,  true, ADJ, HELP_CP_NUMBER, {}},
    {"Smart PTT",          4, 4, 13, 21, ED, false, true, ADJ, HELP_CP_SMART_PTT, {}, horz_dis, 0, 2},
    {"Tx Power Level",     4, 7, 30, 4, ED, false, true, ADJ, HELP_CP_TX_POWER, {}, horz_dis, ROW_HIGH, ROW_LOW},
    {"Busy LED",           4, 8, 26, 8, ED, false, true, ENA, HELP_CP_BUSY_LED, {}, horz_dis, 9, 10},
    {"Unmute/Mute Type",   4, 9, 19, 15, ED, false, true, ADJ, HELP_CP_MUTE_TYPE, {}, horz_dis, 11, 13},
    {"Reverse Burst TOC",  4, 11, 26, 8, ED, false, true, ENA, HELP_CP_REV_BURST, {}, horz_dis, 14, 15},
    {"Conv Emphasis",     41, 6, 19, 14, ED, false, true, ADJ, HELP_CP_EMPHASIS, {}, horz_dis, 3, 6},
    {"Tx Deviation",      41, 8, 26, 7, display_only, false, true, ADJ, HELP_CP_TX_DEV, {}},
    {"DTMF Option",       41, 9, 32, 1, ED, true,  true, ADJ, HELP_CP_DTMF, {}},
};

// Inserting a row shifts every later group, and with it the ROW_ constants and the ranges in
// FIELDS.
const char *const CHOICE_ROWS[] = {
    "             Disabled", "              On Busy", "On Busy For Carr Only", "          None", "   De-Emphasis",
    "  Pre-Emphasis",        "De-Emp/Pre-Emp",        "High",                  "Low ",           " Enabled",
    "Disabled",              "       Standard",       "Unmute,Std Mute",       "Unmute, Or Mute", " Enabled",
    "Disabled",
};
// Indexed by the top two bits of Byte4. Encipher_Radio_Information never writes them, as the field
// is display only.
const char *const TX_DEVIATIONS[4] = {"  0 KHz", "4.0 KHz", "5.0 KHz", "2.5 KHz"};
// Mute types 0, 2 and 3 by row from ROW_STANDARD; 1 has no row.
const int MUTE_TYPES[3] = {0, 2, 3};

void Set_Choice_Array(screen_state &s) { SET_OPTION_ROWS(s, CHOICE_ROWS, static_cast<int>(std::size(CHOICE_ROWS))); }

// Takes the option as shown, 1 to 4; the record holds it one lower.
void Show_Dtmf(screen_state &s, int option) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", option);
  SET_VALUE(s, F_DTMF, text);
}

void Decipher_Radio_Information(screen_state &s) {
  const conv_pers_block &p = SHOWN_CONV_PERS();
  char number[16];
  std::snprintf(number, sizeof number, "%2d", CONV_PERS_INDEX);
  SET_VALUE(s, F_NUMBER, number);
  // INH_BUSY decides first: without it the choice is Disabled whatever INH_CHAN holds.
  const bool busy = BIT_SET(p.Byte9, INH_BUSY), chan = BIT_SET(p.Byte9, INH_CHAN);
  SHOW_ROW(s, F_SMART_PTT, busy ? (chan ? ROW_ON_BUSY : ROW_CARRIER_ONLY) : ROW_PTT_DISABLED);
  SHOW_ROW(s, F_TX_POWER, BIT_SET(p.Byte9, TX_PWR) ? ROW_HIGH : ROW_LOW);
  SHOW_ROW(s, F_BUSY_LED, BIT_SET(p.Byte9, BUSY_LED) ? ROW_BUSY_ON : ROW_BUSY_ON + 1);
  const int mute = (p.Byte17 & MUTE_TYPE) >> 1;
  if (mute == 1)
    SET_VALUE(s, F_MUTE_TYPE, "");
  else
    SHOW_ROW(s, F_MUTE_TYPE, ROW_STANDARD + (mute == 0 ? 0 : mute - 1));
  SHOW_ROW(s, F_REV_BURST, BIT_SET(p.Byte17, REV_BURST) ? ROW_BURST_ON : ROW_BURST_ON + 1);
  SHOW_ROW(s, F_EMPHASIS, ROW_EMPHASIS + (p.Byte9 & EMP_SEL));
  SET_VALUE(s, F_TX_DEV, TX_DEVIATIONS[(p.Byte4 & TX_DEV) >> 6]);
  Show_Dtmf(s, ((p.Byte18 & DTMF_SEL) >> 3) + 1);

  // Visibility is settled after the values, and receive-only comes last because it hides fields
  // the earlier tests may have left visible.
  if (!ADB_OBT_SET()) SHOW_FIELD(s, F_TX_POWER, display_only);
  if (!KEYPAD_RADIO()) SHOW_FIELD(s, F_DTMF, hidden_dis);
  if (BIT_SET(p.Byte17, RX_ONLY))
    for (int field : {F_SMART_PTT, F_TX_POWER, F_REV_BURST, F_TX_DEV, F_DTMF}) SHOW_FIELD(s, field, hidden_dis);
}

void Input_Error_Check(screen_state &s, char *typed) {
  int v;
  // Anything but 1 to 4 is dropped and the option shown before stays.
  if (s.current == F_DTMF && VALUE_INT(typed, &v) && v >= 1 && v <= 4) Show_Dtmf(s, v);
  REDRAW_ALL(s);
}

void IncEdit(screen_state &s, KeyValue key) {
  if (s.current == F_DTMF) {
    int v = 1;
    VALUE_INT(s.form[F_DTMF].response, &v);
    // Wraps at both ends: Up from 4 gives 1, Down from 1 gives 4.
    Show_Dtmf(s, key == Up ? (v >= 4 ? 1 : v + 1) : (v <= 1 ? 4 : v - 1));
  } else {
    EDITOR_NEXT_CHOICE(s, ST_IN_SEQUENCE);
  }
  REDRAW_ALL(s);
}

void Encipher_Radio_Information(screen_state &s) {
  conv_pers_block &p = SHOWN_CONV_PERS();
  const int ptt = ROW_SHOWN(s, F_SMART_PTT);
  PUT_BIT(p.Byte9, INH_BUSY, ptt == ROW_ON_BUSY || ptt == ROW_CARRIER_ONLY);
  // Disabled clears both bits, On Busy sets both, and On Busy For Carr Only leaves just INH_BUSY.
  PUT_BIT(p.Byte9, INH_CHAN, ptt == ROW_ON_BUSY);
  PUT_BIT(p.Byte9, TX_PWR, SHOWS_ROW(s, F_TX_POWER, ROW_HIGH));
  PUT_BIT(p.Byte9, BUSY_LED, ENABLED(s, F_BUSY_LED));
  const int mute = ROW_SHOWN(s, F_MUTE_TYPE);
  // A blank mute type has no row and keeps its stored bits, so type 1 survives a visit to this
  // screen. Row 12 gives entry 1, type 2, stored as 0x04.
  if (mute >= 0) p.Byte17 = static_cast<UINT8>((p.Byte17 & ~MUTE_TYPE) | MUTE_TYPES[mute - ROW_STANDARD] << 1);
  PUT_BIT(p.Byte17, REV_BURST, ENABLED(s, F_REV_BURST));
  const int emphasis = ROW_SHOWN(s, F_EMPHASIS);
  if (emphasis >= 0) p.Byte9 = static_cast<UINT8>((p.Byte9 & ~EMP_SEL) | (emphasis - ROW_EMPHASIS));
  int dtmf;
  // Option 4 is stored as 3 in bits 3-4, which is 0x18; an unreadable option leaves the bits
  // alone.
  if (VALUE_INT(s.form[F_DTMF].response, &dtmf) && dtmf >= 1 && dtmf <= 4)
    p.Byte18 = static_cast<UINT8>((p.Byte18 & ~DTMF_SEL) | (dtmf - 1) << 3);
}

const record_def &RECORDS = CONV_PERS_RECORDS;

// Only stepping is bound here.
const screen_key KEYS[] = {{F3, RECORD_PREV}, {F4, RECORD_NEXT}};

const screen_def CONV_OPT_SCREEN = EDITOR_SCREEN({
    .path = ":OPT",
    .bar = BAR_PERS_STEP,
    .help_page = HELP_CP_NUMBER,
    .fields = FIELDS,
    .field_count = static_cast<int>(std::size(FIELDS)),
    .first_field = F_NUMBER,
    .keys = KEYS,
    .key_count = static_cast<int>(std::size(KEYS)),
    .record = &RECORDS,
    .setup = Set_Choice_Array,
    .decipher = Decipher_Radio_Information,
    .check = Input_Error_Check,
    .inc_edit = IncEdit,
    .encipher = Encipher_Radio_Information,
});

}  // namespace

void CONV_PERSONALITY_OPTION(int bar) { RUN_SCREEN(CONV_OPT_SCREEN, bar); }
