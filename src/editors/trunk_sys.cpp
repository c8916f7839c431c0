// TRUNKING SYSTEM (TRUNKING menu F3): one trunking system at a time: its
// type and ID, connect tone, coverage and affiliation; systems are added,
// deleted and stepped through here, and its control channels and options
// opened (module TRUNKSYS).
#include <cstdio>
#include <iterator>

#include "codeplug/rules.h"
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

// Shows one trunking system as a form and packs the form back into its block.
// Decipher_Radio_Information fills the fields from the block SYSTEM_INDEX selects,
// Input_Error_Check and IncEdit then change the shown values, and Encipher_Radio_Information
// writes them back bit by bit. Fields depend on each other, so Follow_Coverage has to run after
// coverage or affiliation changes. A stepped choice on an 800 MHz radio also hands the system to
// COVERAGE_CHANGED at once, ahead of enciphering. The F_ values index FIELDS, whose entry 0 is the
// title, so both must keep the same order.
enum : int { F_NUMBER = 1, F_TYPE, F_ID, F_ALIAS, F_TONE, F_TONE_HZ, F_COVERAGE, F_SITE, F_AFFILIATION, F_AUTO_SITE };
// Indexes into CHOICE_ROWS. The three coverage rows must stay consecutive and in this order,
// because the stored coverage code is the row minus ROW_NONE.
enum : int {
  ROW_ALIAS_ON = 0, ROW_NONE = 2, ROW_LOCAL = 3, ROW_WAC = 4, ROW_TYPE_II = 5, ROW_AUTO = 6, ROW_PTT = 7,
  ROW_ASR_ON = 8, ROW_ASR_OFF = 9,
};


// The last two numbers of a choice field are its first and last row in CHOICE_ROWS: Coverage Type
// steps through rows 2 to 4. The connect tone takes two fields, the code and its frequency.
const field_row FIELDS[] = {
    // label                  col row dots width kind  edit  upper msg  help                value layout rows
    {"TRUNKING SYSTEM",        32, 1, 0, 0, display_only, false, true, ENA, HELP_NONE, {}},
    {"System",                  2, 1, 17, 3, ED, true,  true, ADJ, HELP_TS_NUMBER, {}},
    {"System Type",             4, 4, 32, 2, display_only, false, true, ADJ, HELP_TS_TYPE, {}},
    {"System ID",               4, 5, 30, 4, ED, true,  true, ADJ, HELP_TS_ID, {}},
    {"Alias",                   6, 6, 24, 8, ED, false, true, ENA, HELP_TS_ALIAS, {}, horz_dis, 0, 1},
    {"Connect Tone .........#", 4, 8, 0, 1, ED, true,  true, ADJ, HELP_TS_CONNECT_TONE, {}},
    {"-",                      28, 8, 0, 9, ED, false, true, ADJ, HELP_TS_CONNECT_TONE, {}},
    {"Coverage Type",           4, 9, 24, 10, ED, false, true, ADJ, HELP_TS_COVERAGE, {}, horz_dis, 2, 4},
    {"Site ID",                 6, 10, 30, 2, ED, true,  true, ADJ, HELP_TS_SITE_ID, {}},
    {"Affiliation Type",        4, 12, 30, 4, ED, false, true, SEL, HELP_TS_AFFILIATION, {}, horz_dis, 6, 7},
    {"Auto Site Registration",  4, 13, 26, 8, ED, false, true, ENA, HELP_TS_AUTO_SITE_REG, {}, horz_dis, 8, 9},
};

// Enabled and Disabled appear twice so that Alias and Auto Site Registration each have a row range
// of their own. Row 5 belongs to no choice field; it is only the text for the system type.
const char *const CHOICE_ROWS[] = {
    " Enabled", "Disabled", "      None", "Local ASEL", "  WAC ASEL", "II", "Auto", " PTT", " Enabled", "Disabled",
};

// Connect tones by ct_code, in Hz.
const double CONNECT_TONES[8] = {105.88, 76.6, 83.72, 90.00, 97.3, 116.13, 128.57, 138.46};

void Show_Number(screen_state &s, int field, const char *format, int value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  SET_VALUE(s, field, text);
}

// The code indexes CONNECT_TONES unchecked, so callers must keep it within 0 to 7. Code 2 shows 2
// and 83.72 Hz, and both fields are set together so they cannot disagree.
void Show_Tone(screen_state &s, int code) {
  Show_Number(s, F_TONE, "%d", code);
  char text[16];
  std::snprintf(text, sizeof text, "%6.2f Hz", CONNECT_TONES[code]);
  SET_VALUE(s, F_TONE_HZ, text);
}

int Shown_Int(const screen_state &s, int field) {
  int v = 0;
  VALUE_INT(s.form[field].response, &v);
  return v;
}

// Read from the block and not from the form: roaming is switched on the options screen and has no
// field here.
bool Roaming() { return BIT_SET(SHOWN_SYSTEM().sys_blk.Byte11, SYS_ROAM); }

// Site ID and Auto Site Registration as the coverage and affiliation shown
// have them.
void Follow_Coverage(screen_state &s) {
  const bool none = SHOWS_ROW(s, F_COVERAGE, ROW_NONE), local = SHOWS_ROW(s, F_COVERAGE, ROW_LOCAL);
  // A coverage left blank matches neither row, so the site ID stays open for it as for Local ASEL.
  SHOW_FIELD(s, F_SITE, none || SHOWS_ROW(s, F_COVERAGE, ROW_WAC) ? hidden_dis : normal_dis);
  if (!FEATURE_SET(FEATURE_AUTO_SITE_REG_SUP)) {
    SHOW_FIELD(s, F_AUTO_SITE, hidden_dis);
  } else if (none || local) {
    // The row is set before the field is hidden because Encipher_Radio_Information takes the
    // stored bit from the row.
    SHOW_ROW(s, F_AUTO_SITE, ROW_ASR_OFF);
    SHOW_FIELD(s, F_AUTO_SITE, hidden_dis);
  } else if (Roaming()) {
    SHOW_ROW(s, F_AUTO_SITE, ROW_ASR_ON);
    SHOW_FIELD(s, F_AUTO_SITE, display_only);
  } else if (SHOWS_ROW(s, F_AFFILIATION, ROW_PTT)) {
    SHOW_ROW(s, F_AUTO_SITE, ROW_ASR_OFF);
    SHOW_FIELD(s, F_AUTO_SITE, display_only);
  } else {
    // Here the user chooses. The row is not touched, so after coverage goes from None to WAC the
    // field still reads Disabled until it is stepped.
    SHOW_FIELD(s, F_AUTO_SITE, normal_dis);
  }
}

void Decipher_Radio_Information(screen_state &s) {
  const trunk_sys_block &b = SHOWN_SYSTEM().sys_blk;
  Show_Number(s, F_NUMBER, "%3d", SYSTEM_INDEX);
  SET_VALUE(s, F_TYPE, b.trunk_systype == 2 ? (*s.options)[ROW_TYPE_II] : "");
  // An index of 0 selects the first word of the table, and one past its end gives null, which has
  // to be tested before reading or writing.
  const UINT16 *id = SYSTEM_ID_WORD(b);
  if (id != nullptr) {
    Show_Number(s, F_ID, "%4X", *id);
  } else {
    SET_VALUE(s, F_ID, "??");  // an index past the table: shown, never written through
    SHOW_FIELD(s, F_ID, display_only);
  }
  SHOW_ROW(s, F_ALIAS, BIT_SET(b.Byte4, SYS_ALIAS) ? ROW_ALIAS_ON : ROW_ALIAS_ON + 1);
  Show_Tone(s, b.Byte11 & SYS_CT_CODE);
  Show_Number(s, F_SITE, "%2d", b.Byte2 & SYS_SITE_ID);
  SHOW_ROW(s, F_AUTO_SITE, BIT_SET(b.Byte4, SYS_AUTO_SITE_REG) ? ROW_ASR_ON : ROW_ASR_OFF);
  // Roaming dictates WAC coverage and automatic affiliation whatever the bits say, and enciphering
  // later stores those forced values.
  if (Roaming()) {
    SHOW_ROW(s, F_COVERAGE, ROW_WAC);
    SHOW_FIELD(s, F_COVERAGE, display_only);
    SHOW_ROW(s, F_AFFILIATION, ROW_AUTO);
    SHOW_FIELD(s, F_AFFILIATION, display_only);
  } else {
    // The code sits in the top two bits: 1 becomes row 3, Local ASEL. A code above ASEL_WAC has no
    // row, so the field is left blank.
    const int asel = (b.Byte2 & SYS_ASEL_SEL) >> 6;
    if (asel <= ASEL_WAC)
      SHOW_ROW(s, F_COVERAGE, ROW_NONE + asel);
    else
      SET_VALUE(s, F_COVERAGE, "");
    SHOW_ROW(s, F_AFFILIATION, BIT_SET(b.Byte4, SYS_AFFIL_TYPE) ? ROW_AUTO : ROW_PTT);
  }
  // Last, because it reads the coverage and affiliation rows set above and may override the auto
  // site row.
  Follow_Coverage(s);
}

void Input_Error_Check(screen_state &s, char *typed) {
  int v;
  switch (s.current) {
    case F_ID: {
      unsigned id = 0;
      // Text that is not hex is dropped without an alert, unlike a bad tone or site.
      if (VALUE_HEX(typed, 4, &id)) Show_Number(s, F_ID, "%4X", static_cast<int>(id));
      break;
    }
    case F_TONE:
      if (VALUE_INT(typed, &v) && RULE_RANGE(v, 0, CONNECT_TONE_MAX) == RULE_OK)
        Show_Tone(s, v);
      else
        INVALIDALERT();
      break;
    case F_SITE:
      if (VALUE_INT(typed, &v) && RULE_RANGE(v, 0, SITE_ID_MAX) == RULE_OK)
        Show_Number(s, F_SITE, "%2d", v);
      else
        INVALIDALERT();
      break;
    default: break;
  }
  REDRAW_ALL(s);
}

// Steps within 0 to high and wraps at both ends: with high 7, 7 goes up to 0 and 0 goes down to 7.
int Wrap(int v, int by, int high) { return v + by > high ? 0 : v + by < 0 ? high : v + by; }

void IncEdit(screen_state &s, KeyValue key) {
  const int by = key == Up ? 1 : -1;
  switch (s.current) {
    case F_TONE:
    // Stepping either half of the tone steps the code, and the frequency follows it.
    case F_TONE_HZ: Show_Tone(s, Wrap(Shown_Int(s, F_TONE), by, 7)); break;
    case F_SITE: Show_Number(s, F_SITE, "%2d", Wrap(Shown_Int(s, F_SITE), by, 63)); break;
    case F_ID: INVALIDALERT(); break;
    default: {
      EDITOR_NEXT_CHOICE(s, ST_IN_SEQUENCE);
      // Must come before COVERAGE_CHANGED, which is passed the auto site row that this call may
      // change.
      Follow_Coverage(s);
      if (ADB_OBT_SET()) break;
      // The 800 MHz control channels this coverage allows.
      COVERAGE_CHANGED(SHOWN_SYSTEM(), SHOWS_ROW(s, F_COVERAGE, ROW_WAC), !SHOWS_ROW(s, F_AUTO_SITE, ROW_ASR_OFF));
      break;
    }
  }
  REDRAW_ALL(s);
}

void Encipher_Radio_Information(screen_state &s) {
  trunk_sys_block &b = SHOWN_SYSTEM().sys_blk;
  PUT_BIT(b.Byte4, SYS_ALIAS, ENABLED(s, F_ALIAS));
  const int coverage = ROW_SHOWN(s, F_COVERAGE);
  // WAC is row 4, so 4 - 2 = 2 goes into the top bits as 0x80. A blank coverage gives a negative
  // row and keeps the stored bits.
  if (coverage >= 0) b.Byte2 = static_cast<UINT8>((b.Byte2 & ~SYS_ASEL_SEL) | (coverage - ROW_NONE) << 6);
  UINT16 *id = SYSTEM_ID_WORD(b);
  unsigned typed = 0;
  if (id != nullptr && VALUE_HEX(s.form[F_ID].response, 4, &typed)) *id = static_cast<UINT16>(typed);
  const int tone = Shown_Int(s, F_TONE), site = Shown_Int(s, F_SITE);
  // Byte11 also holds roaming, emphasis and DTMF bits from the options screen, so only the tone
  // bits are replaced, and a code over 7 is not stored.
  if (tone <= 7) b.Byte11 = static_cast<UINT8>((b.Byte11 & ~SYS_CT_CODE) | tone);
  if (site <= 63) b.Byte2 = static_cast<UINT8>((b.Byte2 & ~SYS_SITE_ID) | site);
  PUT_BIT(b.Byte4, SYS_AFFIL_TYPE, SHOWS_ROW(s, F_AFFILIATION, ROW_AUTO));
  PUT_BIT(b.Byte4, SYS_AUTO_SITE_REG, SHOWS_ROW(s, F_AUTO_SITE, ROW_ASR_ON));
}

void Set_Choice_Array(screen_state &s) { SET_OPTION_ROWS(s, CHOICE_ROWS, static_cast<int>(std::size(CHOICE_ROWS))); }

// The two radio kinds keep their control channels in different lists, hence the separate screens.
void Control_Channel(screen_state &s) { RECORD_SUBSCREEN(s, ADB_OBT_SET() ? CONTROL_CHANNEL : CONTROL_CHANNEL_800); }
void More_Options(screen_state &s) { RECORD_SUBSCREEN(s, TRUNK_SYSTEMS_OPTION); }

// Bar 19 (add, step and delete only) until there is a system.
int Bar_Now() { return TRUNK_SYS_COUNT() > 0 ? BAR_TRUNK_SYSTEMS_CC : BAR_TRUNK_SYSTEMS; }

const screen_key KEYS[] = {
    {F2, RECORD_ADD}, {F3, RECORD_PREV}, {F4, RECORD_NEXT}, {F5, RECORD_DELETE}, {F6, Control_Channel},
    {F9, More_Options},
};

// The setup callback has to run before decipher, which takes the system type text from the option
// rows.
const screen_def TRUNK_SYS_SCREEN = EDITOR_SCREEN({
    .path = ":SYS",
    .bar = BAR_TRUNK_SYSTEMS_CC,
    .help_page = HELP_TS_SCREEN,
    .fields = FIELDS,
    .field_count = static_cast<int>(std::size(FIELDS)),
    .first_field = F_NUMBER,
    .keys = KEYS,
    .key_count = static_cast<int>(std::size(KEYS)),
    .record = &TRUNK_SYS_RECORDS,
    .bar_now = Bar_Now,
    .setup = Set_Choice_Array,
    .decipher = Decipher_Radio_Information,
    .check = Input_Error_Check,
    .inc_edit = IncEdit,
    .encipher = Encipher_Radio_Information,
});

}  // namespace

void TRUNK_SYSTEMS(int bar) { RUN_SCREEN(TRUNK_SYS_SCREEN, bar); }
