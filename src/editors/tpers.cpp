// TRUNKING PERSONALITY (TRUNKING menu F4): one trunked personality at a
// time: its system, announcement group, individual ID, failsoft plan,
// time-out timer and call options; personalities are added, deleted and
// stepped through here, and its talkgroups, WAC ASEL failsoft and options
// opened.  Two variants: failsoft by frequency lists on other-band radios,
// by 800 MHz channel on the others (module TRUNKPER).
#include <cstdio>
#include <iterator>
#include <string_view>

#include "codeplug/rules.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "editors/channels.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "editors/tpers.h"
#include "editors/trunk.h"
#include "ui/help_pages.h"
#include "ui/keybars.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

// Shows one trunked personality on a form and stores what the user changes. Decipher turns the
// record into field texts, the typing and stepping handlers alter those texts, and Encipher reads
// them back into the record. The failsoft frequencies, and a stepped failsoft type, skip that
// round trip and go into the record at once, because other fields and the key bar are derived from
// them. Both radio variants run the same handlers; the field table in use tells which is running,
// and a layout gives the numbers of the fields whose place differs.
enum : int { F_NUMBER = 1, F_PROTOCOL, F_SYSTEM, F_SYSTEM_ID, F_TYPE, F_ANNOUNCE, F_IND_ID, F_IND_HEX, F_FS_TYPE, F_AG };
// Indexes into CHOICE_ROWS, so the two must change together. The last two numbers of a choice
// field's table row are the first and last index it steps through: 12 and 14 give None, A/G and
// TG. Row 10, Disabled, has no name and is reached as ROW_ENABLED + 1.
enum : int {
  ROW_II = 1, ROW_PC_NONE = 2, ROW_PC = 3, ROW_UNLIMITED = 4, ROW_RESPOND = 5, ROW_DISABLED = 6, ROW_ANSWER = 7,
  ROW_CALL_ANSWER = 8, ROW_ENABLED = 9, ROW_FS_WAC = 11, ROW_FS_NONE = 12, ROW_FS_AG = 13, ROW_FS_TG = 14,
  ROW_FS_PERS = 15, ROW_FS_ROAM_NONE = 16, ROW_INFINITE = 17,
};
// Matches no text in CHOICE_ROWS, so Encipher finds no row for it and leaves the stored bits
// alone.
constexpr const char *UNKNOWN = "         ???";  // a stored 3 of a two-bit choice

// The fields after the failsoft frequencies, by variant.
struct layout {
  // Field 0 is the display-only title, so on the 800 MHz variant a comparison of the current field
  // with this number matches no field that can be edited.
  int ag_rx;  // the other band's receive frequency; 0 for none
  int tot, tot_sec, pc_type, pc_oper, call_alert, phone, hot_key;
  const char *pc_text;
};
// Positions counted in FIELDS_800: the shared head takes 0 to 9, the single A/G frequency 10, and
// the shared tail starts at 11. A row put into the head or before the tail shifts these numbers.
const layout L800 = {0, 11, 12, 13, 14, 15, 16, 17, "       PC II"};
// The receive frequency takes 11 here, so each field of the tail lies one higher than in L800.
const layout LOB = {11, 12, 13, 14, 15, 16, 17, 18, " Enhanced PC"};


// The ten rows both variants start with. Their order is the F_ enumeration with the title as 0,
// which leaves 10, F_AG, to the first row after the macro.
#define TP_HEAD                                                                                            \
  {"TRUNKING PERSONALITY", 31, 1, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}},                  \
  {"Personality",           2, 1, 18, 2, ED, true,  true, ADJ, HELP_TP_NUMBER, {}},                      \
  {"Protocol Type",         6, 3, 32, 2, display_only, false, true, ADJ, HELP_TP_PROTOCOL, {}},          \
  {"System/ID",             6, 4, 27, 2, ED, true,  true, ADJ, HELP_TP_SYSTEM, {}},                      \
  {"-",                    35, 4, 0, 4, display_only, false, true, ADJ, HELP_TP_SYSTEM, {}},             \
  {"Type",                  7, 5, 31, 2, display_only, false, true, ADJ, HELP_TP_SYSTEM, {}},            \
  {"Announcement Group",    6, 7, 30, 4, ED, true,  true, ADJ, HELP_TP_ANNOUNCEMENT, {}},                \
  {"Individual ID",         6, 8, 24, 5, ED, true,  true, ADJ, HELP_TP_INDIVIDUAL_ID, {}},               \
  {"-",                    35, 8, 0, 4, ED, true,  true, ADJ, HELP_TP_INDIVIDUAL_ID, {}},                \
  {"Failsoft Type",         6, 11, 24, 12, ED, false, true, SEL, HELP_TP_FAILSOFT_TYPE, {}, horz_dis, 12, 14}
// The seven rows after the A/G frequencies, in the order of the members tot to hot_key of a
// layout.
#define TP_TAIL                                                                                           \
  {"Time Out Timer",        6, 14, 23, 2, ED, true,  true, ADJ, HELP_TP_TOT, {}},                        \
  {"-",                    31, 14, 0, 8, ED, false, true, ADJ, HELP_TP_TOT, {}},                         \
  {"Private Call Type",    43, 3, 21, 12, ED, false, true, SEL, HELP_TP_PC_TYPE, {}, horz_dis, 2, 3},    \
  {"Operation",            44, 4, 20, 12, ED, false, true, SEL, HELP_TP_PC_OPER, {}, horz_dis, 4, 5},    \
  {"Call Alert Operation", 43, 6, 21, 12, ED, false, true, SEL, HELP_TP_CALL_ALERT, {}, horz_dis, 4, 6}, \
  {"Phone Interconnect",   43, 7, 21, 12, ED, false, true, SEL, HELP_TP_PHONE, {}, horz_dis, 6, 8},      \
  {"Hot Keypad (DTMF)",    43, 8, 25, 8, ED, false, true, ENA, HELP_TP_HOT_KEYPAD, {}, horz_dis, 9, 10}

const field_row FIELDS_800[] = {
    TP_HEAD,
    {"A/G F/S Frequency",    7, 12, 25, 8, ED, true, true, ADJ, HELP_TP_AG_FREQ, {}},
    TP_TAIL,
};
const field_row FIELDS_OB[] = {
    TP_HEAD,
    {"A/G F/S Tx Frequency", 7, 12, 25, 8, ED, true, true, ADJ, HELP_TP_AG_FREQ, {}},
    {"A/G F/S Rx Frequency", 7, 13, 25, 8, ED, true, true, ADJ, HELP_TP_AG_FREQ, {}},
    TP_TAIL,
};
#undef TP_HEAD
#undef TP_TAIL

// Row 3 is null because its text differs by variant; Decipher writes it from the layout before any
// field shows it. The leading blanks push the texts to the right within their fields.
const char *const CHOICE_ROWS[] = {
    nullptr,        "II",           "        None", nullptr,        "   Unlimited", "Respond Only", "    Disabled",
    " Answer Only", "Call &Answer", " Enabled",     "Disabled",     "  WAC ASEL",   "      None",   "       A/G",
    "        TG",   "      Pers",   "      None",   "Infinite",     "None",         "       ?????",
};

// Indexed by the three-bit timer selector: 5 gives 90 seconds. The 0 in front is not shown, since
// Show_Timer writes Infinite for it.
const int TOT_SECONDS[8] = {0, 15, 30, 45, 60, 90, 120, 180};

// The handlers are common to both screens, so the address of the field table is what tells them
// apart. A third screen with its own table would count as 800 MHz here.
bool Other_Band(const screen_state &s) { return s.def->fields == FIELDS_OB; }
const layout &Lay(const screen_state &s) { return Other_Band(s) ? LOB : L800; }

void Show(screen_state &s, int field, const char *format, unsigned value) {
  // Room for 23 characters; snprintf cuts anything longer, so a new format must fit.
  char text[24];
  std::snprintf(text, sizeof text, format, value);
  SET_VALUE(s, field, text);
}

// ---- Failsoft type ------------------------------------------------------------
// The failsoft rows a system offers, and the type of each of them.
struct fs_rows {
  // The range of rows the field steps through; Decipher copies it into the form.
  int first, last;
  int row_of[4];  // by fs_type; 0: none
};
// On a roaming system the type FS_AG reads Pers, and None is a second row of that text placed
// after it, so that the three choices stay one unbroken range, 14 to 16.
const fs_rows ROAMING = {ROW_FS_TG, ROW_FS_ROAM_NONE, {ROW_FS_ROAM_NONE, ROW_FS_PERS, ROW_FS_TG, 0}};
const fs_rows LOCAL = {ROW_FS_NONE, ROW_FS_TG, {ROW_FS_NONE, ROW_FS_AG, ROW_FS_TG, 0}};
// WAC ASEL and None are neighbours in CHOICE_ROWS, which lets them form a range of two; A/G and TG
// have no row here.
const fs_rows WAC = {ROW_FS_WAC, ROW_FS_NONE, {ROW_FS_NONE, 0, 0, ROW_FS_WAC}};

// Roaming is tested before the ASEL bits, so a roaming system gets the roaming rows whatever the
// top two bits of Byte2 hold. A personality without a valid system falls back to the local rows.
const fs_rows &Rows_Of(const trunk_pers_grp &p) {
  const trunk_sys_grp *g = PERS_SYSTEM(p);
  if (g == nullptr) return LOCAL;
  if (BIT_SET(g->sys_blk.Byte11, SYS_ROAM)) return ROAMING;
  return (g->sys_blk.Byte2 >> 6) == ASEL_WAC ? WAC : LOCAL;
}

// The reverse of row_of: A/G and Pers both give FS_AG. Both None rows, and a field that shows no
// known row, end in the default.
int Type_Of_Row(int row) {
  switch (row) {
    case ROW_FS_AG:
    case ROW_FS_PERS: return FS_AG;
    case ROW_FS_TG: return FS_TG;
    case ROW_FS_WAC: return FS_WAC;
    default: return FS_NONE;
  }
}

// A/G frequencies shown for a single fallback channel (and per talkgroup).
void Follow_Fs_Type(screen_state &s) {
  // Reads the row on the form and not the record, so the failsoft type must be shown before this
  // is called.
  const int type = Type_Of_Row(ROW_SHOWN(s, F_FS_TYPE));
  const bool ag = type == FS_AG || type == FS_TG;
  const bool system = PERS_SYSTEM(SHOWN_TRUNK_PERS()) != nullptr;
  // Without a system there is no channel plan to turn a frequency into a channel, so the field is
  // shown but cannot be edited.
  SHOW_FIELD(s, F_AG, ag ? (system ? normal_dis : display_only) : hidden_dis);
  // The receive field takes the look just given to the transmit field, so the pair appears and
  // disappears together.
  if (Lay(s).ag_rx != 0) SHOW_FIELD(s, Lay(s).ag_rx, s.form[F_AG].disp_type);
}

// ---- Failsoft frequencies -------------------------------------------------------
void Show_Ag(screen_state &s) {
  trunk_pers_grp &p = SHOWN_TRUNK_PERS();
  const trunk_sys_grp *g = PERS_SYSTEM(p);
  char text[24] = "????????";
  if (!Other_Band(s)) {
    // Bit 15 is the status bit of a failsoft word and not part of the channel, so it is masked off
    // before the conversion.
    if (g != nullptr) std::snprintf(text, sizeof text, "%8.4f", CHAN_800_FREQ(g->sys_blk, p.fschan_blk.ag_fs_chan_inc & 0x7FFF));
    SET_VALUE(s, F_AG, text);
    return;
  }
  chan_assign_elem splits[MAX_ASSIGN];
  // The splits are filled only when there is a system, and OSW_FREQ below is called under the same
  // condition; otherwise both fields get the question marks.
  if (g != nullptr) BUILD_CHAN_ASSIGN(*g, splits);
  // The transmit channel takes nine bits and the receive channel ten. Ag_Step uses the same masks,
  // and the two places must agree.
  const UINT16 words[2] = {static_cast<UINT16>(p.fs_blk.ag_fs_tx_chan & 0x1FF), static_cast<UINT16>(p.fs_blk.ag_fs_rx_chan & 0x3FF)};
  const int fields[2] = {F_AG, Lay(s).ag_rx};
  for (int k = 0; k < 2; ++k) {
    if (g != nullptr) std::snprintf(text, sizeof text, "%8.4f", OSW_FREQ(splits, words[k]));
    SET_VALUE(s, fields[k], text);
  }
}

// A typed or stepped failsoft channel stored at once: its field shows
// what the channel is, not what was typed.
void Ag_Typed(screen_state &s, int field, const char *typed) {
  trunk_pers_grp &p = SHOWN_TRUNK_PERS();
  const trunk_sys_grp *g = PERS_SYSTEM(p);
  double f;
  // Text that is no number changes nothing. The caller runs Show_Ag afterwards, which puts the
  // stored channel back on the form in place of what was typed.
  if (g == nullptr || !VALUE_REAL(typed, &f)) return;
  if (!Other_Band(s)) {
    int channel;
    // The channel is stored only when the conversion returns 0; any other result keeps the old
    // one.
    if (CHAN_800_TYPED(g->sys_blk, f, &channel) == 0) p.fschan_blk.ag_fs_chan_inc = static_cast<UINT16>(channel);
    return;
  }
  chan_assign_elem splits[MAX_ASSIGN];
  BUILD_CHAN_ASSIGN(*g, splits);
  const bool tx = field == F_AG;
  const int osw = OSW_TYPED(splits, f, tx);
  // A word with no positive frequency in this system's splits names no usable channel, so the
  // stored one stays.
  if (OSW_FREQ(splits, osw) <= 0) return;
  (tx ? p.fs_blk.ag_fs_tx_chan : p.fs_blk.ag_fs_rx_chan) = static_cast<UINT16>(osw);
}

// Steps the stored channel itself, not the text on the form, so the caller must run Show_Ag to
// make the step visible.
void Ag_Step(screen_state &s, int field, bool up) {
  trunk_pers_grp &p = SHOWN_TRUNK_PERS();
  const trunk_sys_grp *g = PERS_SYSTEM(p);
  if (g == nullptr) return;
  if (!Other_Band(s)) {
    UINT16 &ag = p.fschan_blk.ag_fs_chan_inc;
    ag = static_cast<UINT16>(CHAN_800_NEXT(g->sys_blk, ag & 0x7FFF, up));
    return;
  }
  chan_assign_elem splits[MAX_ASSIGN];
  BUILD_CHAN_ASSIGN(*g, splits);
  const bool tx = field == F_AG;
  UINT16 &word = tx ? p.fs_blk.ag_fs_tx_chan : p.fs_blk.ag_fs_rx_chan;
  // Masking before the step keeps bits above the channel out of OSW_NEXT; the result then replaces
  // the whole word.
  word = static_cast<UINT16>(OSW_NEXT(splits, word & (tx ? 0x1FF : 0x3FF), tx, up));
}

// ---- Deciphering ----------------------------------------------------------------
void Show_Timer(screen_state &s, int sel) {
  // The selector indexes the eight entries of TOT_SECONDS and must be 0 to 7. The number and its
  // meaning are written together: 3 shows 3 and 45.
  Show(s, Lay(s).tot, "%2d", static_cast<unsigned>(sel));
  if (sel == 0)
    SHOW_ROW(s, Lay(s).tot_sec, ROW_INFINITE);
  else
    Show(s, Lay(s).tot_sec, "%8d", static_cast<unsigned>(TOT_SECONDS[sel]));
}

// The rows are listed by stored value, 0 to 2, and a stored 3 has none. The same tables serve
// Put_Choice in the other direction.
void Show_Choice(screen_state &s, int field, int value, const int rows[3]) {
  if (value <= 2)
    SHOW_ROW(s, field, rows[value]);
  else
    SET_VALUE(s, field, UNKNOWN);
}
const int CALL_ALERT_ROWS[3] = {ROW_DISABLED, ROW_RESPOND, ROW_UNLIMITED};
const int PHONE_ROWS[3] = {ROW_DISABLED, ROW_ANSWER, ROW_CALL_ANSWER};
// Stored values 1 and 2 share one text, so the form cannot tell them apart and Encipher writes 1
// for both.
const int PC_ROWS[3] = {ROW_PC_NONE, ROW_PC, ROW_PC};

// Keeps the decimal and hexadecimal forms of one ID in step: 8192 shows as 8192 and 2000. Encipher
// reads the decimal field alone, so a change to the hexadecimal one must come through here.
void Show_Ids(screen_state &s, unsigned id) {
  Show(s, F_IND_ID, "%5u", id);
  Show(s, F_IND_HEX, "%04X", id);
}

void Show_Announcement(screen_state &s, unsigned group) {
  if (group == 0)
    SET_VALUE(s, F_ANNOUNCE, "None");
  else
    Show(s, F_ANNOUNCE, "%04X", group);
}

void Decipher_Radio_Information(screen_state &s) {
  trunk_pers_grp &p = SHOWN_TRUNK_PERS();
  const layout &l = Lay(s);
  std::snprintf((*s.options)[ROW_PC], OPTION_WIDTH, "%s", l.pc_text);
  Show(s, F_NUMBER, "%2d", static_cast<unsigned>(TRUNK_PERS_INDEX));
  const trunk_sys_grp *g = PERS_SYSTEM(p);
  const char *type = g != nullptr && g->sys_blk.trunk_systype == 2 ? (*s.options)[ROW_II] : "??";
  SET_VALUE(s, F_PROTOCOL, type);
  SET_VALUE(s, F_TYPE, type);
  const UINT16 *id = g != nullptr ? SYSTEM_ID_WORD(g->sys_blk) : nullptr;
  if (g != nullptr)
    Show(s, F_SYSTEM, "%2d", p.pers_blk.trunk_sys);
  else
    SET_VALUE(s, F_SYSTEM, "??");
  if (id != nullptr)
    Show(s, F_SYSTEM_ID, "%4X", *id);
  else
    SET_VALUE(s, F_SYSTEM_ID, "??");
  Show_Announcement(s, p.talkgrp_blk.Word3 >> 4);
  const UINT16 *ind = INDIVIDUAL_ID_WORD(p.talkgrp_blk);
  if (ind != nullptr) {
    Show_Ids(s, *ind);
  } else {
    // An index past the table: shown, never written through.
    SET_VALUE(s, F_IND_ID, "??");
    SET_VALUE(s, F_IND_HEX, "??");
    SHOW_FIELD(s, F_IND_ID, display_only);
    SHOW_FIELD(s, F_IND_HEX, display_only);
  }

  // The failsoft types the system offers; a stored type it does not offer
  // becomes the nearest it does.
  const fs_rows &rows = Rows_Of(p);
  s.form[F_FS_TYPE].index1 = static_cast<SINT16>(rows.first);
  s.form[F_FS_TYPE].index2 = static_cast<SINT16>(rows.last);
  int fs = FS_TYPE(p);
  if (RULE_FAILSOFT_TYPE(p, fs) != RULE_OK) fs = &rows == &ROAMING ? FS_AG : FS_NONE;
  if (fs != FS_TYPE(p)) SET_FS_TYPE(p, fs);
  GROW_FAILSOFT(p);
  SHOW_ROW(s, F_FS_TYPE, rows.row_of[fs]);
  Show_Ag(s);
  Follow_Fs_Type(s);

  Show_Timer(s, p.pers_blk.Byte6 & TP_TOT_SEL);
  Show_Choice(s, l.pc_type, (p.pers_blk.Byte2 & TP_PC_SELECT) >> 1, PC_ROWS);
  SHOW_ROW(s, l.pc_oper, BIT_SET(p.pers_blk.Byte2, TP_PC_OPER) ? ROW_UNLIMITED : ROW_RESPOND);
  Show_Choice(s, l.call_alert, (p.pers_blk.Byte6 & TP_CALL_ALERT) >> 3, CALL_ALERT_ROWS);
  Show_Choice(s, l.phone, (p.pers_blk.Byte7 & TP_PHONE_SEL) >> 5, PHONE_ROWS);
  SHOW_ROW(s, l.hot_key, BIT_SET(p.pers_blk.Byte7, TP_HOT_KEY) ? ROW_ENABLED : ROW_ENABLED + 1);
  if (!KEYPAD_RADIO()) SHOW_FIELD(s, l.hot_key, hidden_dis);
}

// ---- Typed values ------------------------------------------------------------
// One to four hexadecimal digits with blanks around them.
bool Hex_Value(const char *typed, unsigned *value) { return VALUE_HEX(typed, 4, value); }

bool Valid_Id(unsigned id) { return RULE_INDIVIDUAL_ID(id) == RULE_OK; }

void Id_Typed(screen_state &s, const char *typed, bool hex) {
  unsigned id = 0;
  int decimal = 0;
  const bool read = hex ? Hex_Value(typed, &id) : VALUE_INT(typed, &decimal);
  if (!hex) id = static_cast<unsigned>(decimal);  // VALUE_INT stops growing past 99999: still too large
  if (!read || !Valid_Id(id)) {
    WRITESTATUS(0, 0, ST_INVALID_ENTRY);
    INVALIDALERT();
    return;
  }
  // Puts a good ID on the form only; the ID table gets it when Encipher runs.
  Show_Ids(s, id);
}

void Announcement_Typed(screen_state &s, const char *typed) {
  unsigned group;
  char word[8];
  if (std::sscanf(typed, " %7s", word) == 1 && std::string_view(word) == "NONE") {
    Show_Announcement(s, 0);
  } else if (Hex_Value(typed, &group)) {
    if (RULE_ANNOUNCEMENT(group) != RULE_OK) {
      WRITESTATUS(0, 0, ST_RANGE_0_FFE);
      INVALIDALERT();
    } else {
      Show_Announcement(s, group);
    }
  }
}

// The personality put on system n, written back and shown afresh.
void To_System(screen_state &s, int n) {
  // The number must be on the form first, because Encipher takes the system from there. Writing
  // back also saves the other edits before Decipher refills every field, with failsoft rows and
  // frequencies worked out for the new system.
  Show(s, F_SYSTEM, "%2d", static_cast<unsigned>(n));
  SCREEN_ENCIPHER(s);
  SCREEN_DECIPHER(s);
}

void Input_Error_Check(screen_state &s, char *typed) {
  const layout &l = Lay(s);
  int v;
  if (s.current == F_SYSTEM) {
    if (VALUE_INT(typed, &v) && v >= 1 && v <= TRUNK_SYS_COUNT())
      To_System(s, v);
    else
      INVALIDALERT();
  } else if (s.current == F_ANNOUNCE) {
    Announcement_Typed(s, typed);
  } else if (s.current == F_IND_ID || s.current == F_IND_HEX) {
    Id_Typed(s, typed, s.current == F_IND_HEX);
  } else if (s.current == F_AG || s.current == l.ag_rx) {
    Ag_Typed(s, s.current, typed);
    Show_Ag(s);
  } else if (s.current == l.tot) {
    if (VALUE_INT(typed, &v) && RULE_RANGE(v, 0, TOT_SEL_MAX) == RULE_OK)
      Show_Timer(s, v);
    else
      INVALIDALERT();
  }
  REDRAW_ALL(s);
}

// ---- Up and Down ---------------------------------------------------------------
int Wrap(int v, int by, int low, int high) { return v + by > high ? low : v + by < low ? high : v + by; }

void IncEdit(screen_state &s, KeyValue key) {
  const layout &l = Lay(s);
  const int by = key == Up ? 1 : -1;
  int v = 0;
  trunk_pers_grp &p = SHOWN_TRUNK_PERS();
  if (s.current == F_SYSTEM) {
    // Steps from the stored number and wraps over the existing systems: with three, Up from 3
    // gives 1. With none there is nothing to step to.
    if (TRUNK_SYS_COUNT() > 0) To_System(s, Wrap(p.pers_blk.trunk_sys, by, 1, TRUNK_SYS_COUNT()));
  } else if (s.current == F_ANNOUNCE) {
    unsigned group = 0;
    // None is not hexadecimal and leaves the group at 0, so Up gives 1 and Down wraps to 0xFFE.
    Hex_Value(s.form[F_ANNOUNCE].response, &group);
    Show_Announcement(s, static_cast<unsigned>(Wrap(static_cast<int>(group), by, 0, 0xFFE)));
  } else if (s.current == F_IND_ID || s.current == F_IND_HEX) {
    VALUE_INT(s.form[F_IND_ID].response, &v);
    // Repeats until the ID is allowed, so that the barred block is crossed in one key press: Up
    // from 8127 lands on 8192.
    do v = Wrap(v, by, 1, 0xFFFE);
    while (!Valid_Id(static_cast<unsigned>(v)));
    Show_Ids(s, static_cast<unsigned>(v));
  } else if (s.current == F_AG || s.current == l.ag_rx) {
    Ag_Step(s, s.current, key == Up);
    Show_Ag(s);
  } else if (s.current == l.tot || s.current == l.tot_sec) {
    // Both timer fields step the same selector, so the seconds cannot be set to a value outside
    // the table.
    VALUE_INT(s.form[l.tot].response, &v);
    Show_Timer(s, Wrap(v, by, 0, 7));
  } else if (s.current == F_FS_TYPE) {
    int found = 0;
    NEXT_CHOICE(s.form, s.current, ST_IN_SEQUENCE, &(*s.options)[0][0], &found);
    if (found) {
      // The list grows to the entries the new type uses at once, so that no
      // screen reads past it.
      SET_FS_TYPE(p, Type_Of_Row(ROW_SHOWN(s, F_FS_TYPE)));
      if (!GROW_FAILSOFT(p)) WRITESTATUS(0, 0, ST_OUT_OF_MEMORY);
      Follow_Fs_Type(s);
      // Bar_Now reads the type from the record, which is why the type is stored before the key bar
      // is drawn again.
      WRITEFUNCTIONKEYS(SCREEN_BAR(s));
    }
  } else {
    // The remaining choices change only on the form; Encipher stores them.
    EDITOR_NEXT_CHOICE(s, ST_IN_SEQUENCE);
  }
  REDRAW_ALL(s);
}

// ---- Writing back ---------------------------------------------------------------
void Put_Choice(UINT8 &byte, UINT8 mask, int shift, int row, const int rows[3]) {
  // A row outside the table, such as the one for an unknown text, matches nothing and leaves the
  // byte as it was. Respond Only for call alert is value 1, shifted by 3 to 0x08 within the mask
  // 0x18.
  for (int v = 0; v < 3; ++v)
    if (rows[v] == row) {
      byte = static_cast<UINT8>((byte & ~mask) | v << shift);
      return;
    }
}

void Encipher_Radio_Information(screen_state &s) {
  trunk_pers_grp &p = SHOWN_TRUNK_PERS();
  const layout &l = Lay(s);
  int v;
  // Each value is checked again here, so question marks or a rejected entry still on the form
  // leave the record's value in place. The A/G channels are absent because they were stored when
  // typed or stepped.
  if (VALUE_INT(s.form[F_SYSTEM].response, &v) && v >= 1 && v <= TRUNK_SYS_COUNT()) p.pers_blk.trunk_sys = static_cast<UINT8>(v);
  const int pc = ROW_SHOWN(s, l.pc_type);
  if (pc >= 0) p.pers_blk.Byte2 = static_cast<UINT8>((p.pers_blk.Byte2 & ~TP_PC_SELECT) | (pc == ROW_PC ? 1 << 1 : 0));
  PUT_BIT(p.pers_blk.Byte2, TP_PC_OPER, SHOWS_ROW(s, l.pc_oper, ROW_UNLIMITED));
  Put_Choice(p.pers_blk.Byte6, TP_CALL_ALERT, 3, ROW_SHOWN(s, l.call_alert), CALL_ALERT_ROWS);
  Put_Choice(p.pers_blk.Byte7, TP_PHONE_SEL, 5, ROW_SHOWN(s, l.phone), PHONE_ROWS);
  PUT_BIT(p.pers_blk.Byte7, TP_HOT_KEY, ENABLED(s, l.hot_key));
  unsigned group = 0;
  // None is tested first and stores group 0, since Hex_Value would reject the word. Group 0x123 is
  // stored as 0x1230 plus the old low four bits.
  if (std::string_view(s.form[F_ANNOUNCE].response) == "None" || Hex_Value(s.form[F_ANNOUNCE].response, &group))
    p.talkgrp_blk.Word3 = static_cast<UINT16>((p.talkgrp_blk.Word3 & 0x000F) | (group & 0xFFF) << 4);
  UINT16 *ind = INDIVIDUAL_ID_WORD(p.talkgrp_blk);
  // The ID lives in a table outside the personality, so personalities with the same ind_id_index
  // share this word and change together.
  if (ind != nullptr && VALUE_INT(s.form[F_IND_ID].response, &v) && Valid_Id(static_cast<unsigned>(v))) *ind = static_cast<UINT16>(v);
  const int fs = ROW_SHOWN(s, F_FS_TYPE);
  if (fs >= 0) SET_FS_TYPE(p, Type_Of_Row(fs));
  if (VALUE_INT(s.form[l.tot].response, &v) && v <= 7) p.pers_blk.Byte6 = static_cast<UINT8>((p.pers_blk.Byte6 & ~TP_TOT_SEL) | v);
}

void Set_Choice_Array(screen_state &s) { SET_OPTION_ROWS(s, CHOICE_ROWS, static_cast<int>(std::size(CHOICE_ROWS))); }

void Wac_Asel(screen_state &s) {
  // F6 reaches this whatever the key bar shows, so the failsoft type is tested here as well.
  if (Type_Of_Row(ROW_SHOWN(s, F_FS_TYPE)) != FS_WAC) {
    WRITESTATUS(0, 0, ST_INVALID_ENTRY);
    INVALIDALERT();
    return;
  }
  RECORD_SUBSCREEN(s, Other_Band(s) ? WAC_ASEL_FS : WAC_ASEL_FS800);
}
void Talk_Groups(screen_state &s) { RECORD_SUBSCREEN(s, Other_Band(s) ? TRUNK_PERS_TALKGRP : TRUNK_PERS_TALKGRP800); }
void More_Options(screen_state &s) { RECORD_SUBSCREEN(s, TRUNK_PERSONALITY_OPTION); }

// Bar 23 (with F6 WAC ASEL) while the personality shown has WAC ASEL failsoft.
// (Asked before the runner has brought the index within the list.)
int Bar_Now() {
  const int n = TRUNK_PERS_INDEX;
  // The range test must stand before the lookup, which would otherwise index outside the list.
  const bool wac = n >= 1 && n <= TRUNK_PERS_COUNT() && FS_TYPE(ADBARRAY.trunk_pers[n - 1]) == FS_WAC;
  return wac ? BAR_TRUNK_PERS_WAC : BAR_TRUNK_PERS;
}

const screen_key KEYS[] = {
    {F2, RECORD_ADD}, {F3, RECORD_PREV}, {F4, RECORD_NEXT}, {F5, RECORD_DELETE},
    {F6, Wac_Asel},   {F7, Talk_Groups}, {F9, More_Options},
};

// Both variants are built from this one definition and differ only in their field table, on which
// Other_Band relies.
constexpr screen_def Pers_Screen(const field_row *fields, int count) {
  return EDITOR_SCREEN({
      .path = ":PERS",
      .bar = BAR_TRUNK_PERS,
      .help_page = HELP_TP_SCREEN,
      .fields = fields,
      .field_count = count,
      .first_field = F_NUMBER,
      .unknown_key_status = ST_INVALID_KEY,
      .keys = KEYS,
      .key_count = static_cast<int>(std::size(KEYS)),
      .record = &TRUNK_PERS_RECORDS,
      .bar_now = Bar_Now,
      .setup = Set_Choice_Array,
      .decipher = Decipher_Radio_Information,
      .check = Input_Error_Check,
      .inc_edit = IncEdit,
      .encipher = Encipher_Radio_Information,
  });
}
const screen_def PERS_800 = Pers_Screen(FIELDS_800, static_cast<int>(std::size(FIELDS_800)));
const screen_def PERS_OB = Pers_Screen(FIELDS_OB, static_cast<int>(std::size(FIELDS_OB)));

}  // namespace

void TRUNK_PERSONALITY(int bar) { RUN_SCREEN(PERS_OB, bar); }
void TRUNK_PERSONALITY_800(int bar) { RUN_SCREEN(PERS_800, bar); }
