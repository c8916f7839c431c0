// TRUNKING TALKGROUPS (F7 of the trunked personality screen): the
// talkgroups of the shown personality, each with its per-talkgroup
// failsoft channel; talkgroups are added and deleted here.  Two variants:
// a transmit and a receive failsoft frequency per talkgroup on other-band
// radios, one 800 MHz channel on the others (module TLKGRP).  WAC ASEL
// FAILSOFT (F6) is the same table with a row per control channel of the
// personality's system instead of one per talkgroup.
#include <array>
#include <cstdio>

#include "codeplug/rules.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "editors/channels.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "editors/tpers.h"
#include "ui/help_pages.h"
#include "ui/keybars.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

// Shows and edits the failsoft channels of one trunked personality as a table, in four variants
// built at compile time and served by the same handlers. Shape finds the running variant from the
// screen definition, and a field number is then turned into a row and a column. Edits go straight
// into the personality's stored words; Refresh then marks the change, reads the database back into
// the form and redraws, so there is no separate step that stores the form. A failsoft word holds
// both a channel and the FS_DISABLED flag, and each edit of one must keep the other.
constexpr int ROWS = MAX_TALKGRP;
enum column_kind { NUM, TALKGROUP, STATUS, FREQ };
enum : int { ROW_ENABLED = 0, ROW_DISABLED = 1 };

struct column {
  column_kind kind;
  SINT16 x;
  int width;
  // Picks the word, the mask and the channel lookup on other-band radios. On the others a single
  // word serves both directions and this has no effect.
  bool tx;  // other band: the transmit side
};

// A variant: its fixed rows (title, personality, headings), its columns and
// the line of its first talkgroup.
template <int HEAD, int COLUMNS>
struct variant {
  std::array<field_row, HEAD> head;
  std::array<column, COLUMNS> columns;
  SINT16 first_line;
  // Left empty in the tables below and filled by Build. It has room for the full MAX_TALKGRP rows;
  // Decipher_Radio_Information hides those not in use.
  std::array<field_row, HEAD + ROWS * COLUMNS> fields{};
};

template <int HEAD, int COLUMNS>
constexpr variant<HEAD, COLUMNS> Build(variant<HEAD, COLUMNS> v) {
  for (int i = 0; i < HEAD; ++i) v.fields[i] = v.head[i];
  for (int r = 0; r < ROWS; ++r)
    for (int c = 0; c < COLUMNS; ++c) {
      const column &k = v.columns[c];
      // Talkgroups and frequencies are typed. A status is only stepped, and so carries its range
      // of choice rows instead.
      const bool edit = k.kind == TALKGROUP || k.kind == FREQ;
      v.fields[HEAD + r * COLUMNS + c] = field_row{
          nullptr, k.x, static_cast<SINT16>(v.first_line + r), 0, k.width, normal_dis, edit, true,
          k.kind == STATUS ? ENA : ADJ, HELP_NONE, {}, horz_dis,
          static_cast<SINT16>(k.kind == STATUS ? ROW_ENABLED : 0), static_cast<SINT16>(k.kind == STATUS ? ROW_DISABLED : 0)};
    }
  return v;
}

#define TG_FIELD(label, x, y) {label, x, y, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}}
// The personality must stay the second head entry in each variant, because its number is written
// to field 1. The second column must be one the cursor can use, since the screens start at head +
// 1.
constexpr auto V800 = Build<6, 4>({
    {{TG_FIELD("TRUNKING TALKGROUPS", 30, 2),
      {"Personality", 2, 1, 20, 2, display_only, false, true, ADJ, HELP_NONE, {}},
      TG_FIELD("Num", 20, 6), TG_FIELD("Tlk Grp", 25, 6), TG_FIELD("Failsoft", 34, 6), TG_FIELD("F/S Frequency", 44, 6)}},
    {{{NUM, 20, 2, false}, {TALKGROUP, 25, 3, false}, {STATUS, 34, 8, false}, {FREQ, 44, 8, false}}},
    7});
constexpr auto VOB = Build<10, 6>({
    {{TG_FIELD("TRUNKING TALKGROUPS", 30, 2),
      {"Personality", 2, 1, 20, 2, display_only, false, true, ADJ, HELP_NONE, {}},
      TG_FIELD("Num", 8, 5), TG_FIELD("Tlk Grp", 17, 5), TG_FIELD("Receive Failsoft", 27, 4), TG_FIELD("Status", 27, 5),
      TG_FIELD("Frequency", 37, 5), TG_FIELD("Transmit Failsoft", 49, 4), TG_FIELD("Status", 49, 5),
      TG_FIELD("Frequency", 59, 5)}},
    {{{NUM, 8, 2, false}, {TALKGROUP, 17, 3, false}, {STATUS, 27, 8, false}, {FREQ, 37, 8, false},
      {STATUS, 49, 8, true}, {FREQ, 59, 8, true}}},
    6});
// Frequencies are 9 wide here against 8 in the talkgroup tables, as they are shown with five
// decimals: 851.01250 rather than 851.0125.
constexpr auto W800 = Build<5, 3>({
    {{TG_FIELD("WAC ASEL FAILSOFT", 31, 2),
      {"Personality", 2, 1, 20, 2, display_only, false, true, ADJ, HELP_NONE, {}},
      TG_FIELD("Number", 20, 4), TG_FIELD("Status", 30, 4), TG_FIELD("F/S Frequency", 40, 4)}},
    {{{NUM, 20, 2, false}, {STATUS, 30, 8, false}, {FREQ, 40, 9, false}}},
    5});
constexpr auto WOB = Build<9, 5>({
    {{TG_FIELD("WAC ASEL FAILSOFT", 31, 2),
      {"Personality", 2, 1, 20, 2, display_only, false, true, ADJ, HELP_NONE, {}},
      TG_FIELD("Receive Failsoft", 17, 4), TG_FIELD("Transmit Failsoft", 41, 4), TG_FIELD("Number", 8, 5),
      TG_FIELD("Status", 17, 5), TG_FIELD("Frequency", 27, 5), TG_FIELD("Status", 41, 5), TG_FIELD("Frequency", 51, 5)}},
    {{{NUM, 8, 2, false}, {STATUS, 17, 8, false}, {FREQ, 27, 9, false}, {STATUS, 41, 8, true}, {FREQ, 51, 9, true}}},
    6});
#undef TG_FIELD

const char *const CHOICE_ROWS[] = {" Enabled", "Disabled"};

// The variant of the screen running, as plain numbers.
struct shape {
  int head, columns;
  const column *cols;
  bool wac;  // a row per control channel, not per talkgroup
};
// Declared ahead because its body compares against the screen definitions, and those name the
// handlers that call it.
shape Shape(const screen_state &s);

// The failsoft word of talkgroup t on one side; null past the list.
UINT16 *Failsoft_Word(trunk_pers_grp &p, int t, bool tx) {
  // A row may have no failsoft entry. Callers take null as disabled and must test it before
  // reading or writing the word.
  if (t >= FAILSOFT_COUNT(p)) return nullptr;
  if (!ADB_OBT_SET()) return &p.fschan_blk.fs_chan[t];
  return tx ? &p.fs_blk.fs_chan[t].fs_tx_chan : &p.fs_blk.fs_chan[t].fs_rx_chan;
}

// The masks strip the bits that are not channel: 15 bits are kept for an 800 MHz channel, 9 for
// other-band transmit and 10 for receive. IncEdit uses the same masks and must stay in step. The
// result is 0 when the personality has no system.
double Failsoft_Freq(const trunk_pers_grp &p, UINT16 word, bool tx) {
  const trunk_sys_grp *g = PERS_SYSTEM(p);
  if (g == nullptr) return 0;
  if (!ADB_OBT_SET()) return CHAN_800_FREQ(g->sys_blk, word & 0x7FFF);
  chan_assign_elem splits[MAX_ASSIGN];
  BUILD_CHAN_ASSIGN(*g, splits);
  return OSW_FREQ(splits, word & (tx ? 0x1FF : 0x3FF));
}

void Decipher_Radio_Information(screen_state &s) {
  trunk_pers_grp &p = SHOWN_TRUNK_PERS();
  const shape sh = Shape(s);
  char text[24];
  std::snprintf(text, sizeof text, "%2d", TRUNK_PERS_INDEX);
  SET_VALUE(s, 1, text);
  const int talkgroups = p.talkgrp_blk.tg_struct != nullptr ? p.talkgrp_blk.no_talkgrp : 0;
  // WAC ASEL draws the full set of rows and disables the surplus; the talkgroup screen draws only
  // the talkgroups there are, none when the list is null.
  const int n = sh.wac ? ROWS : talkgroups;
  const trunk_sys_grp *g = PERS_SYSTEM(p);
  const int channels = g == nullptr ? 0 : ADB_OBT_SET() ? g->cc_blk.no_ctrl_chan : g->cchan_blk.no_ctrl_chan;
  for (int t = 0; t < n; ++t) {
    // WAC ASEL: the rows past the system's control channels are disabled.
    const bool failsoft = sh.wac ? t < channels : FS_TYPE(p) == FS_TG;
    const int base = sh.head + t * sh.columns;
    // Carried from a STATUS column to the FREQ column after it, so each frequency must follow its
    // own status in the column tables.
    bool enabled = false;
    for (int c = 0; c < sh.columns; ++c) {
      const column &k = sh.cols[c];
      const int field = base + c;
      const UINT16 *fs = Failsoft_Word(p, t, k.tx);
      display_type kind = normal_dis;
      switch (k.kind) {
        case NUM:
          std::snprintf(text, sizeof text, "%2d", t + 1);
          kind = display_only;
          break;
        case TALKGROUP: {
          // The talkgroup is the upper 12 bits: 0x1234 shows as 123. The limits 16 and 65519 let
          // through 001 to FFE; 000 and FFF show as question marks.
          const UINT16 word = p.talkgrp_blk.tg_struct[t];
          if (word < 16 || word > 65519)
            std::snprintf(text, sizeof text, "???");
          else
            std::snprintf(text, sizeof text, "%03X", word >> 4);
          break;
        }
        case STATUS:
          enabled = fs != nullptr && (*fs & FS_DISABLED) == 0;
          std::snprintf(text, sizeof text, "%s", CHOICE_ROWS[enabled ? ROW_ENABLED : ROW_DISABLED]);
          // A WAC ASEL row past the control channels stays visible as Disabled but cannot be
          // stepped, while in the talkgroup table a status without failsoft is hidden.
          if (sh.wac && !failsoft) {
            std::snprintf(text, sizeof text, "%s", CHOICE_ROWS[ROW_DISABLED]);
            kind = display_only;
          } else if (!failsoft || fs == nullptr) {
            kind = hidden_dis;
          }
          // Hides the frequency beside it too, even if the stored word is enabled.
          if (!failsoft) enabled = false;
          break;
        case FREQ:
          std::snprintf(text, sizeof text, "????????");
          if (fs != nullptr && g != nullptr)
            std::snprintf(text, sizeof text, sh.wac ? "%8.5f" : "%8.4f", Failsoft_Freq(p, *fs, k.tx));
          // An enabled row without a system keeps its question marks and is display only, as there
          // are no channels to choose from.
          if (!failsoft || !enabled) kind = hidden_dis;
          else if (PERS_SYSTEM(p) == nullptr) kind = display_only;
          break;
      }
      SET_VALUE(s, field, text);
      SHOW_FIELD(s, field, kind);
    }
  }
  for (int field = sh.head + n * sh.columns; field < s.count; ++field) SHOW_FIELD(s, field, hidden_dis);
  // The field under the cursor may just have been hidden or made display only, so the cursor moves
  // on to another.
  if (s.form[s.current].disp_type != normal_dis) SCREEN_NEXT_FIELD(s);
}

// What has changed in the database is shown afresh, and the codeplug is changed.
void Refresh(screen_state &s) {
  // Call this after the database has been written: deciphering replaces what the form shows with
  // what is stored.
  EDITOR_CHANGED(s);
  SCREEN_DECIPHER(s);
  REDRAW_ALL(s);
}

// Holds only for fields past the head. In V800 field 17 gives (17 - 6) / 4 = row 2 and remainder
// 3, the frequency; a heading just before the table would also divide to row 0, hence the test in
// Delete_Talkgroup.
int Row_Of(const screen_state &s) { return (s.current - Shape(s).head) / Shape(s).columns; }
const column &Column_Of(const screen_state &s) { return Shape(s).cols[(s.current - Shape(s).head) % Shape(s).columns]; }

void Failsoft_Typed(screen_state &s, const char *typed) {
  trunk_pers_grp &p = SHOWN_TRUNK_PERS();
  const column &k = Column_Of(s);
  UINT16 *word = Failsoft_Word(p, Row_Of(s), k.tx);
  const trunk_sys_grp *g = PERS_SYSTEM(p);
  double f;
  // This and the later returns leave the word untouched, and the caller's Refresh then brings the
  // stored frequency back over what was typed.
  if (word == nullptr || g == nullptr || !VALUE_REAL(typed, &f)) return;
  int channel;
  if (!ADB_OBT_SET()) {
    if (CHAN_800_TYPED(g->sys_blk, f, &channel) != 0) return;
  } else {
    chan_assign_elem splits[MAX_ASSIGN];
    BUILD_CHAN_ASSIGN(*g, splits);
    channel = OSW_TYPED(splits, f, k.tx);
    // The channel is turned back into a frequency to prove that it has one before it is stored.
    if (OSW_FREQ(splits, channel) <= 0) return;  // no frequency: left as it is
  }
  *word = static_cast<UINT16>((*word & FS_DISABLED) | channel);
}

void Input_Error_Check(screen_state &s, char *typed) {
  trunk_pers_grp &p = SHOWN_TRUNK_PERS();
  if (Column_Of(s).kind == TALKGROUP) {
    unsigned tg = 0;
    if (!VALUE_HEX(typed, 3, &tg) || RULE_TALKGROUP(tg) != RULE_OK) {
      WRITESTATUS(0, 0, ST_INVALID_ENTRY);
      INVALIDALERT();
      // Only redrawn: nothing was stored, so the codeplug is not marked as changed.
      REDRAW_ALL(s);
      return;
    }
    UINT16 &word = p.talkgrp_blk.tg_struct[Row_Of(s)];
    // The low four bits are not part of the talkgroup and are kept: 0x1234 with 5A6 typed becomes
    // 0x5A64.
    word = static_cast<UINT16>((word & 0x000F) | tg << 4);
  } else {
    Failsoft_Typed(s, typed);
  }
  Refresh(s);
}

void IncEdit(screen_state &s, KeyValue key) {
  trunk_pers_grp &p = SHOWN_TRUNK_PERS();
  const column &k = Column_Of(s);
  UINT16 *word = Failsoft_Word(p, Row_Of(s), k.tx);
  const trunk_sys_grp *g = PERS_SYSTEM(p);
  // With two states Up and Down do the same, so the key is not looked at. The channel bits stay,
  // and enabling again brings back the old frequency.
  if (k.kind == STATUS && word != nullptr) {
    *word ^= FS_DISABLED;
  } else if (k.kind == FREQ && word != nullptr && g != nullptr) {
    const bool up = key == Up;
    int channel;
    if (!ADB_OBT_SET()) {
      channel = CHAN_800_NEXT(g->sys_blk, *word & 0x7FFF, up);
    } else {
      chan_assign_elem splits[MAX_ASSIGN];
      BUILD_CHAN_ASSIGN(*g, splits);
      channel = OSW_NEXT(splits, *word & (k.tx ? 0x1FF : 0x3FF), k.tx, up);
    }
    *word = static_cast<UINT16>((*word & FS_DISABLED) | channel);
  } else {
    // Reached for a talkgroup, which is typed and not stepped, and for a failsoft field without a
    // word or, for a frequency, without a system.
    INVALIDALERT();
    return;
  }
  Refresh(s);
}

void Add_Talkgroup(screen_state &s) {
  const trunk_talkgrp_blk &t = SHOWN_TRUNK_PERS().talkgrp_blk;
  // ADD_TALKGROUP runs only when the rule allows one more; its result is 0 or the status to show.
  const int refused = RULE_ADD(LIST_TALKGROUPS, t.no_talkgrp) != RULE_OK ? ST_NO_MORE_INSERTS : ADD_TALKGROUP();
  if (refused != 0) {
    WRITESTATUS(0, 0, refused);
    INVALIDALERT();
    return;
  }
  // t refers to the live block, so the count already includes the new talkgroup. Adding a third
  // one in V800 puts the cursor on 6 + 2 * 4 + 1 = 15.
  s.current = Shape(s).head + (t.no_talkgrp - 1) * Shape(s).columns + 1;  // its talkgroup
  Refresh(s);
}

void Delete_Talkgroup(screen_state &s) {
  const trunk_talkgrp_blk &t = SHOWN_TRUNK_PERS().talkgrp_blk;
  const int row = s.current >= Shape(s).head ? Row_Of(s) : -1;
  // The last remaining talkgroup cannot be deleted, nor can anything while the cursor is on a
  // heading or past the list.
  if (t.no_talkgrp <= 1 || row < 0 || row >= t.no_talkgrp) {
    WRITESTATUS(0, 0, ST_NO_MORE_DELETES);
    INVALIDALERT();
    return;
  }
  // Must be asked before the removal: a talkgroup that a zone channel still refers to is kept, and
  // a warning is shown.
  if (TALKGROUP_REFERENCED(row)) {
    INVALIDALERT();
    POPWARN(POP_ZONE_CHANNEL_REFERENCED, BUTTONS_CONTINUE, SCREEN_BAR(s));
    return;
  }
  REMOVE_TALKGROUP(row);
  // The count read here is the one after the removal. Deleting the last of three rows leaves 2,
  // row 2 is then past the end, and the cursor goes up one row; otherwise it stays and the next
  // talkgroup moves under it.
  if (row >= t.no_talkgrp) s.current -= Shape(s).columns;
  Refresh(s);
}

void Set_Choice_Array(screen_state &s) { SET_OPTION_ROWS(s, CHOICE_ROWS, 2); }

const screen_key KEYS[] = {{F2, Add_Talkgroup}, {F5, Delete_Talkgroup}};

// WAC ASEL: at most a failsoft entry per row.
void Cut_Failsoft(screen_state &) {
  // Both blocks are cut, whichever band the radio uses. This changes stored counts from the
  // screen's setup, without an edit by the user.
  trunk_pers_grp &p = SHOWN_TRUNK_PERS();
  if (p.fs_blk.no_failsoft > WAC_FAILSOFT) p.fs_blk.no_failsoft = WAC_FAILSOFT;
  if (p.fschan_blk.no_failsoft > WAC_FAILSOFT) p.fschan_blk.no_failsoft = WAC_FAILSOFT;
  GROW_FAILSOFT(p);
}

void Set_Wac(screen_state &s) {
  Set_Choice_Array(s);
  Cut_Failsoft(s);
}

// The definition keeps a pointer into v.fields, so v must outlive it; the variants are constants
// at namespace scope. No keys are given, since these rows cannot be added or deleted.
template <typename V>
constexpr screen_def Wac_Screen(const V &v) {
  return EDITOR_SCREEN({
      .path = ":WAC ASEL",
      .bar = BAR_EDIT_HELP_EXIT,
      .help_page = HELP_TP_FAILSOFT_TYPE,
      .fields = v.fields.data(),
      .field_count = static_cast<int>(v.fields.size()),
      .first_field = static_cast<int>(v.head.size()) + 1,
      .unknown_key_status = ST_INVALID_ENTRY,
      .dots_to = 1,  // the personality number only
      .setup = Set_Wac,
      .decipher = Decipher_Radio_Information,
      .check = Input_Error_Check,
      .inc_edit = IncEdit,
  });
}

template <typename V>
constexpr screen_def Talkgroup_Screen(const V &v) {
  return EDITOR_SCREEN({
      .path = ":TLKGRP",
      .bar = BAR_TALKGROUPS,
      .help_page = HELP_TP_SCREEN,
      .fields = v.fields.data(),
      .field_count = static_cast<int>(v.fields.size()),
      .first_field = static_cast<int>(v.head.size()) + 1,
      .unknown_key_status = ST_INVALID_ENTRY,
      .dots_to = 1,  // the personality number only
      .keys = KEYS,
      .key_count = 2,
      .setup = Set_Choice_Array,
      .decipher = Decipher_Radio_Information,
      .check = Input_Error_Check,
      .inc_edit = IncEdit,
  });
}
// Shape tells the screens apart by the addresses of these objects, so a further screen needs its
// own line there.
const screen_def TG_800 = Talkgroup_Screen(V800);
const screen_def TG_OB = Talkgroup_Screen(VOB);
const screen_def WAC_800 = Wac_Screen(W800);
const screen_def WAC_OB = Wac_Screen(WOB);

// The head and column counts repeat the Build arguments and must be changed with them. A
// definition that is not matched is taken for the 800 MHz talkgroup table.
shape Shape(const screen_state &s) {
  if (s.def == &TG_OB) return {10, 6, VOB.columns.data(), false};
  if (s.def == &WAC_800) return {5, 3, W800.columns.data(), true};
  if (s.def == &WAC_OB) return {9, 5, WOB.columns.data(), true};
  return {6, 4, V800.columns.data(), false};
}

}  // namespace

// The caller picks the variant, but the handlers ask ADB_OBT_SET for themselves, so the two must
// agree. Without the other band this table would show one word on both its receive and transmit
// sides.
void TRUNK_PERS_TALKGRP(int bar) { RUN_SCREEN(TG_OB, bar); }
void TRUNK_PERS_TALKGRP800(int bar) { RUN_SCREEN(TG_800, bar); }
void WAC_ASEL_FS(int bar) { RUN_SCREEN(WAC_OB, bar); }
void WAC_ASEL_FS800(int bar) { RUN_SCREEN(WAC_800, bar); }
