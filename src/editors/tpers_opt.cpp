// TRUNKING PERSONALITY OPTIONS (F9 of the personality screen): the
// conversation type and switches of the same trunked personality, on both
// kinds of radio (module TRUNKOPT).
#include <cstdio>
#include <iterator>

#include "codeplug/identity.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "editors/tpers.h"
#include "ui/help_pages.h"
#include "ui/keybars.h"
#include "ui/messages.h"

namespace {

// Edits the conversation type and on/off switches of the personality selected by TRUNK_PERS_INDEX,
// the same index the main personality screen uses. Decipher fills the form from the record's bit
// fields, IncEdit steps the choices on the form, and Encipher puts them back. The on/off switches
// go through one table that pairs fields with bits, while the conversation type is packed by hand.
// After each fill or step the Auto Scan field is shown or hidden to suit Talkgroup Scan.
enum : int { F_NUMBER = 1, F_CONVERSATION, F_TG_SCAN, F_AUTO_SCAN, F_ACCESS, F_TALK_PERMIT, F_CA_PC };
// First rows of the groups in CHOICE_ROWS; Disabled and Fast are reached as ROW_ENABLED + 1 and
// ROW_SLOW + 1.
enum : int { ROW_MESSAGE = 0, ROW_ENABLED = 3, ROW_SLOW = 5 };


// The order must follow the F_ enumeration, with the title as 0. The last two numbers of a choice
// are its first and last row in CHOICE_ROWS.
const field_row FIELDS[] = {
    // label                      col row dots width kind  edit  upper msg  help                value layout rows
    {"TRUNKING PERSONALITY OPTIONS", 26, 1, 0, 0, display_only, false, true, ADJ, HELP_TPO_SCREEN, {}},
    {"Personality",          2, 1, 20, 2, ED, true,  true, ADJ, HELP_TP_NUMBER, {}},
    {"Conversation Type",   19, 7, 29, 12, ED, false, true, SEL, HELP_TPO_CONVERSATION, {}, horz_dis, 0, 2},
    {"Talkgroup Scan",      19, 8, 33, 8, ED, false, true, ENA, HELP_TPO_TG_SCAN, {}, horz_dis, 3, 4},
    {"Auto Scan",           21, 9, 31, 8, ED, false, true, ENA, HELP_TPO_AUTO_SCAN, {}, horz_dis, 3, 4},
    {"Access Type",         19, 10, 37, 4, display_only, false, true, ENA, HELP_TPO_ACCESS, {}, horz_dis, 5, 6},
    {"Talk Permit Tone",    19, 11, 33, 8, ED, false, true, ENA, HELP_TPO_TALK_PERMIT, {}, horz_dis, 3, 4},
    {"CA/PC Decode Ignore", 19, 12, 33, 8, ED, false, true, ENA, HELP_TPO_CA_PC_DECODE, {}, horz_dis, 3, 4},
};

const char *const CHOICE_ROWS[] = {"     Message", "Transmission", "      PTT-ID", " Enabled", "Disabled", "Slow", "Fast"};

// The E/D switches and the bits they stand for.
const record_bit_row<trunk_pers_block> BIT_FIELDS[] = {
    {F_TG_SCAN, &trunk_pers_block::Byte7, TP_TG_SCAN},
    {F_AUTO_SCAN, &trunk_pers_block::Byte7, TP_AUTO_SCAN},
    {F_TALK_PERMIT, &trunk_pers_block::Byte6, TP_TALK_PERMIT},
    {F_CA_PC, &trunk_pers_block::Byte7, TP_CA_PC_DEC},
};

// Auto Scan is hidden while Talkgroup Scan is disabled (keypad radios).
void Follow_Talkgroup_Scan(screen_state &s) {
  // Reads the switch from the form, so it has to run after Talkgroup Scan is shown or stepped.
  // Other radios keep the look the field table gives.
  if (KEYPAD_RADIO()) SHOW_FIELD(s, F_AUTO_SCAN, ENABLED(s, F_TG_SCAN) ? normal_dis : hidden_dis);
}

void Decipher_Radio_Information(screen_state &s) {
  const trunk_pers_block &p = SHOWN_TRUNK_PERS().pers_blk;
  char number[16];
  std::snprintf(number, sizeof number, "%2d", TRUNK_PERS_INDEX);
  SET_VALUE(s, F_NUMBER, number);
  // The type is the top two bits of Byte6: 0x80 gives 2, PTT-ID.
  const int conversation = (p.Byte6 & TP_TX_TRUNK) >> 6;
  if (conversation <= 2)
    SHOW_ROW(s, F_CONVERSATION, ROW_MESSAGE + conversation);
  else
    SET_VALUE(s, F_CONVERSATION, "");  // no name: written back as it is
  SHOW_RECORD_BITS(s, BIT_FIELDS, p);
  // Display only: the bit is missing from BIT_FIELDS and Encipher does not write it.
  SHOW_ROW(s, F_ACCESS, BIT_SET(p.Byte2, TP_TRUNK_ACC) ? ROW_SLOW : ROW_SLOW + 1);
  if (!KEYPAD_RADIO()) {
    // Comes after SHOW_RECORD_BITS, which would otherwise put the stored bit's text over the fixed
    // Enabled.
    SHOW_ROW(s, F_TG_SCAN, ROW_ENABLED);
    SHOW_FIELD(s, F_TG_SCAN, display_only);
  }
  Follow_Talkgroup_Scan(s);
}

void IncEdit(screen_state &s, KeyValue) {
  EDITOR_NEXT_CHOICE(s, ST_IN_SEQUENCE);
  // Runs between the step and the redraw, so that Auto Scan changes its look on the same key
  // press.
  Follow_Talkgroup_Scan(s);
  REDRAW_ALL(s);
}

void Encipher_Radio_Information(screen_state &s) {
  trunk_pers_block &p = SHOWN_TRUNK_PERS().pers_blk;
  const int conversation = ROW_SHOWN(s, F_CONVERSATION);
  // With no known row shown, the two bits keep what they held; otherwise the row counted from
  // ROW_MESSAGE is the stored value.
  if (conversation >= 0) p.Byte6 = static_cast<UINT8>((p.Byte6 & ~TP_TX_TRUNK) | (conversation - ROW_MESSAGE) << 6);
  PUT_RECORD_BITS(s, BIT_FIELDS, p);
}

void Set_Choice_Array(screen_state &s) { SET_OPTION_ROWS(s, CHOICE_ROWS, static_cast<int>(std::size(CHOICE_ROWS))); }

// Personalities can be stepped through here but not added or deleted. The step moves the shared
// index, so the main screen's handlers then work on the new personality as well.
const screen_key KEYS[] = {{F3, RECORD_PREV}, {F4, RECORD_NEXT}};

const screen_def TPERS_OPT_SCREEN = EDITOR_SCREEN({
    .path = ":OPT",
    .bar = BAR_PERS_STEP,
    .help_page = HELP_TPO_SCREEN,
    .fields = FIELDS,
    .field_count = static_cast<int>(std::size(FIELDS)),
    .first_field = F_NUMBER,
    .keys = KEYS,
    .key_count = static_cast<int>(std::size(KEYS)),
    .record = &TRUNK_PERS_RECORDS,
    .setup = Set_Choice_Array,
    .decipher = Decipher_Radio_Information,
    .inc_edit = IncEdit,
    .encipher = Encipher_Radio_Information,
});

}  // namespace

void TRUNK_PERSONALITY_OPTION(int bar) { RUN_SCREEN(TPERS_OPT_SCREEN, bar); }
