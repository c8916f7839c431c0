// CONTROL CHANNELS (F6 of the system screen): the system's control
// channels, eight to a page, added, deleted, typed and stepped here.  On
// 800 MHz radios a channel of the system's raster shown as its receive
// frequency; on the other band a pair of OSW numbers shown as transmit and
// receive frequencies through the system's channel assignment (module
// CTRLCHAN).
#include <algorithm>
#include <array>
#include <cstdio>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "editors/channels.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "editors/trunk.h"
#include "ui/help.h"
#include "ui/help_pages.h"
#include "ui/keybars.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

// Two screens, one per band, share all their callbacks and differ in their field table, key count
// and closing step. There is no enciphering step: typing, arrow keys, adding and deleting change
// the system's stored list at once, and Refresh then builds the page anew from it. A row on screen
// stands for the channel at s.first plus the row number, so s.first must stay a multiple of ROWS
// and the cursor must be checked against the count before the list is touched.
constexpr int ROWS = 8;
constexpr SINT16 ADJ = MSG_ARROWS_ADJUST;

// The title, the system number and the headings, then per row the number
// and one frequency (800 MHz) or a transmit and a receive one (other band).
template <int HEAD, int COLS>
constexpr std::array<field_row, HEAD + COLS * ROWS> Fields(std::array<const char *, HEAD - 2> headings,
                                                           std::array<SINT16, HEAD - 2> at) {
  // Fields lie row by row after the HEAD ones, COLS to a row: on the other band, row 2 starts at 5
  // + 3 * 2 = 11. Head, Cols and Channel_Of rely on this order.
  std::array<field_row, HEAD + COLS * ROWS> f{};
  f[0] = {"CONTROL CHANNELS", 32, 2, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}};
  f[1] = {"System", 2, 1, 18, 2, normal_dis, true, true, ADJ, HELP_TS_NUMBER, {}};
  for (int h = 0; h < HEAD - 2; ++h) f[2 + h] = {headings[h], at[h], 4, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}};
  for (int r = 0; r < ROWS; ++r) {
    const auto y = static_cast<SINT16>(5 + r);
    f[HEAD + COLS * r] = {nullptr, 33, y, 0, 2, display_only, false, true, ADJ, HELP_NONE, {}};
    // Column 0 is the channel number placed above; the frequencies take the screen column of their
    // heading.
    for (int c = 1; c < COLS; ++c)
      f[HEAD + COLS * r + c] = {nullptr, at[c], y, 0, 9, normal_dis, true, true, ADJ, HELP_NONE, {}};
  }
  return f;
}
constexpr auto FIELDS_800 = Fields<4, 2>({"Number", "Frequency"}, {31, 40});
constexpr auto FIELDS_OB = Fields<5, 3>({"Number", "Tx Frequency", "Rx Frequency"}, {31, 40, 55});

// The band is told by which field table the running screen uses, so each screen has to keep its
// own table.
bool Other_Band(const screen_state &s) { return s.def->fields == FIELDS_OB.data(); }
int Head(const screen_state &s) { return Other_Band(s) ? 5 : 4; }
int Cols(const screen_state &s) { return Other_Band(s) ? 3 : 2; }

int Count(const screen_state &s) {
  const trunk_sys_grp &g = SHOWN_SYSTEM();
  // A missing list counts as empty whatever its stored count says, so callers that stay below
  // Count do not index a null list.
  if (Other_Band(s)) return g.cc_blk.ctrl_chan_list != nullptr ? g.cc_blk.no_ctrl_chan : 0;
  return g.cchan_blk.ctrl_chan_list != nullptr ? g.cchan_blk.no_ctrl_chan : 0;
}

int Limit(const screen_state &s) {
  const trunk_sys_block &b = SHOWN_SYSTEM().sys_blk;
  if (!Other_Band(s)) return CTRL_CHAN_800_LIMIT(b);
  // The top two bits of Byte2 select the assignment type, which decides between eight channels and
  // four.
  return (b.Byte2 >> 6) == ASEL_WAC ? 8 : 4;
}

// The channel of the current row (0-based), -1 on no row.
int Channel_Of(const screen_state &s) {
  // Dividing by the columns makes every field of a row yield the same channel. On the other band
  // with first 8 and field 12, (12 - 5) / 3 is 2, so the channel is 10.
  const int c = s.first + (s.current - Head(s)) / Cols(s);
  return s.current >= Head(s) && c < Count(s) ? c : -1;
}
// True in the first frequency column. The 800 MHz screen has no other, and there Word_Of ignores
// the answer.
bool Tx_Column(const screen_state &s) { return (s.current - Head(s)) % Cols(s) == 1; }

// The stored number of a row's frequency field.
UINT16 &Word_Of(const screen_state &s, int c, bool tx) {
  // Returns a reference into the list itself, so assigning to it changes the database. The channel
  // must exist, and the reference must not be kept across a resize of the list.
  trunk_sys_grp &g = SHOWN_SYSTEM();
  if (!Other_Band(s)) return g.cchan_blk.ctrl_chan_list[c];
  return tx ? g.cc_blk.ctrl_chan_list[c].ctrl_tx : g.cc_blk.ctrl_chan_list[c].ctrl_rx;
}

void Decipher_Radio_Information(screen_state &s) {
  trunk_sys_grp &g = SHOWN_SYSTEM();
  const bool ob = Other_Band(s);
  // Comes before the count is read, so the page is built from the list as it stands after the cut.
  if (!ob) CUT_CTRL_CHAN_800(g, CTRL_CHAN_800_LIMIT(g.sys_blk));
  chan_assign_elem splits[MAX_ASSIGN];
  if (ob) BUILD_CHAN_ASSIGN(g, splits);
  char text[24];
  std::snprintf(text, sizeof text, "%2d", SYSTEM_INDEX);
  SET_VALUE(s, 1, text);
  const int n = Count(s), head = Head(s), cols = Cols(s);
  // A page beyond the end falls back to the last one that has channels: with 8 channels and first
  // 8, (8 - 1) / 8 * 8 gives 0.
  if (s.first >= n) s.first = n > 0 ? (n - 1) / ROWS * ROWS : 0;
  for (int r = 0; r < ROWS; ++r) {
    const int c = s.first + r, field = head + cols * r;
    std::snprintf(text, sizeof text, "%2d", c + 1);
    SET_VALUE(s, field, text);
    SHOW_FIELD(s, field, c < n ? display_only : hidden_dis);
    for (int k = 1; k < cols; ++k) {
      const bool tx = k == 1;
      // Rows past the end get an empty text and are hidden, so no list entry is read for them.
      if (c < n) {
        const UINT16 w = Word_Of(s, c, tx);
        std::snprintf(text, sizeof text, "%9.5f", ob ? OSW_FREQ(splits, w) : CHAN_800_FREQ(g.sys_blk, w));
      }
      SET_VALUE(s, field + k, c < n ? text : "");
      SHOW_FIELD(s, field + k, c < n ? normal_dis : hidden_dis);
    }
  }
  // One page too shows its page line, as the call list does.
  PAGE_X_OF_N(s.first / ROWS + 1, n > 0 ? (n - 1) / ROWS + 1 : 1);
}

// The database changed under the screen: shown afresh.
void Refresh(screen_state &s) {
  EDITOR_CHANGED(s);
  SCREEN_DECIPHER(s);
  // Deciphering may have hidden the field under the cursor; the system number is where it can go.
  if (s.form[s.current].disp_type != normal_dis) s.current = 1;
  REDRAW_ALL(s);
}

void Input_Error_Check(screen_state &s, char *typed) {
  const int c = Channel_Of(s);
  double f;
  if (c < 0 || !VALUE_REAL(typed, &f)) return;
  if (Other_Band(s)) {
    chan_assign_elem splits[MAX_ASSIGN];
    BUILD_CHAN_ASSIGN(SHOWN_SYSTEM(), splits);
    Word_Of(s, c, Tx_Column(s)) = static_cast<UINT16>(OSW_TYPED(splits, f, Tx_Column(s)));
  } else {
    int channel;
    const int result = CHAN_800_TYPED(SHOWN_SYSTEM().sys_blk, f, &channel);
    // Only this result is reported to the user. Any other non-zero result leaves the stored
    // channel without a message.
    if (result == ST_RANGE_851_869) {
      WRITESTATUS(0, 0, ST_RANGE_851_869);
      INVALIDALERT();
    } else if (result == 0) {
      Word_Of(s, c, true) = static_cast<UINT16>(channel);
    }
  }
  Refresh(s);  // a channel not taken shows the stored one again
}

void IncEdit(screen_state &s, KeyValue key) {
  const int c = Channel_Of(s);
  if (c < 0) {
    INVALIDALERT();
    return;
  }
  const bool tx = Tx_Column(s);
  // The reference stays valid up to the assignment below, as nothing in between resizes the list.
  UINT16 &word = Word_Of(s, c, tx);
  if (Other_Band(s)) {
    chan_assign_elem splits[MAX_ASSIGN];
    BUILD_CHAN_ASSIGN(SHOWN_SYSTEM(), splits);
    word = static_cast<UINT16>(OSW_NEXT(splits, word, tx, key == Up));
  } else {
    word = static_cast<UINT16>(CHAN_800_NEXT(SHOWN_SYSTEM().sys_blk, word, key == Up));
  }
  Refresh(s);
}

// A list given room for one more entry; false without memory.
template <typename T>
bool Grow(T *&list, int n) {
  void *table = list;
  // The list pointer is replaced only on success, so after a failure the caller still has the old
  // one.
  if (!ADB_RESIZE(&table, n, n + 1, sizeof(T))) return false;
  list = static_cast<T *>(table);
  return true;
}

void Add_Channel(screen_state &s) {
  trunk_sys_grp &g = SHOWN_SYSTEM();
  const int n = Count(s);
  const bool ob = Other_Band(s);
  int refused = n >= Limit(s) ? ST_NO_MORE_INSERTS : 0;
  // Growing is tried only below the limit, so a refused addition leaves the list alone.
  if (refused == 0 && !(ob ? Grow(g.cc_blk.ctrl_chan_list, n) : Grow(g.cchan_blk.ctrl_chan_list, n))) refused = ST_OUT_OF_MEMORY;
  if (refused != 0) {
    WRITESTATUS(0, 0, refused);
    INVALIDALERT();
    return;
  }
  if (ob) {
    g.cc_blk.ctrl_chan_list[n] = {0, 508};
    g.cc_blk.no_ctrl_chan = static_cast<UINT8>(n + 1);
  } else {
    g.cchan_blk.ctrl_chan_list[n] = static_cast<UINT16>(CHAN_800_LOWEST(g.sys_blk));
    g.cchan_blk.no_ctrl_chan = static_cast<UINT8>(n + 1);
  }
  // The page and cursor move to the new entry: with n = 10 on 800 MHz, first becomes 8 and the
  // field 4 + 2 * 2 + 1 = 9.
  s.first = n / ROWS * ROWS;
  s.current = Head(s) + Cols(s) * (n % ROWS) + 1;
  Refresh(s);
}

void Delete_Channel(screen_state &s) {
  const int c = Channel_Of(s);
  POPWARN(POP_DELETE_REFERENCED, BUTTONS_DELETE_CANCEL, SCREEN_BAR(s));
  if (KEYIN != F2) return;
  const int n = Count(s);
  // The last remaining channel cannot be deleted, nor can anything while the cursor is on no
  // channel.
  if (n <= 1 || c < 0) {
    WRITESTATUS(0, 0, ST_NO_MORE_DELETES);
    INVALIDALERT();
    return;
  }
  trunk_sys_grp &g = SHOWN_SYSTEM();
  if (Other_Band(s)) {
    // Later entries move down by one, which std::copy handles since it runs forward to a lower
    // place. The memory is not shrunk; only the count drops.
    std::copy(g.cc_blk.ctrl_chan_list + c + 1, g.cc_blk.ctrl_chan_list + n, g.cc_blk.ctrl_chan_list + c);
    --g.cc_blk.no_ctrl_chan;
  } else {
    std::copy(g.cchan_blk.ctrl_chan_list + c + 1, g.cchan_blk.ctrl_chan_list + n, g.cchan_blk.ctrl_chan_list + c);
    --g.cchan_blk.no_ctrl_chan;
  }
  // Here n is still the old count. With 9 channels and first 8, the page has become empty and
  // first returns to 0; since n is at least 2, first cannot go negative.
  if (s.first >= n - 1) s.first -= ROWS;  // an emptied last page gives way
  // Deleting the last row leaves the cursor past the end, so it moves to the new last channel:
  // from five channels, row (5 - 2) % 8 = 3.
  if (Channel_Of(s) < 0) s.current = Head(s) + Cols(s) * ((n - 2) % ROWS) + 1;
  Refresh(s);
}

void Page(screen_state &s, int by) {
  const int pages = Count(s) > 0 ? (Count(s) - 1) / ROWS + 1 : 1;
  // Adding `pages` keeps the remainder from going negative: Page Up on the first of three pages
  // gives (0 - 1 + 3) % 3 = 2, the last page.
  s.first = (s.first / ROWS + by + pages) % pages * ROWS;
  Refresh(s);
}
void Page_Up(screen_state &s) { Page(s, -1); }
void Page_Down(screen_state &s) { Page(s, 1); }

// Another system shows its first page.
void First_Page(screen_state &s) {
  // Reset before deciphering, which reads it. Nothing in the database was edited, so
  // EDITOR_CHANGED is not called as it is in Refresh.
  s.first = 0;
  SCREEN_DECIPHER(s);
  REDRAW_ALL(s);
}

// Roaming systems keep their 800 MHz control channels in ascending order.
void Sort_CtrChan(screen_state &) {
  // Covers every system, because several may have been edited by stepping through them before the
  // screen closes.
  for (int i = 0; i < TRUNK_SYS_COUNT(); ++i) {
    ctrl_chan_blk &l = ADBARRAY.trunk_sys[i].cchan_blk;
    if (BIT_SET(ADBARRAY.trunk_sys[i].sys_blk.Byte11, SYS_ROAM) && l.ctrl_chan_list != nullptr)
      std::sort(l.ctrl_chan_list, l.ctrl_chan_list + l.no_ctrl_chan);
  }
}

void Chan_Assign(screen_state &s) { RECORD_SUBSCREEN(s, CHAN_ASSIGNMENT); }

constexpr record_def RECORDS = [] {
  record_def r = TRUNK_SYS_RECORDS;
  r.moved = First_Page;
  return r;
}();

// F9 has to stay last: the 800 MHz screen passes a key count of 6 and so leaves it out.
const screen_key KEYS[] = {
    {F2, Add_Channel},   {F3, RECORD_PREV},    {F4, RECORD_NEXT}, {F5, Delete_Channel},
    {PgUp, Page_Up},     {PgDn, Page_Down},    {F9, Chan_Assign},
};

template <typename F>
constexpr screen_def Ctrl_Screen(const F &fields, int bar, int keys, void (*closed)(screen_state &)) {
  return EDITOR_SCREEN({
      .path = ":CONTROL CHANNEL",
      .bar = bar,
      .help_page = HELP_CONTROL_CHANNELS,
      .fields = fields.data(),
      .field_count = static_cast<int>(fields.size()),
      .first_field = 1,
      .dots_to = 1,
      .keys = KEYS,
      .key_count = keys,
      .record = &RECORDS,
      .decipher = Decipher_Radio_Information,
      .check = Input_Error_Check,
      .inc_edit = IncEdit,
      .closed = closed,
  });
}
// F9 CHAN ASSIGN on the other band only.
const screen_def CTRL_800_SCREEN = Ctrl_Screen(FIELDS_800, BAR_CONTROL_CHANNELS, 6, Sort_CtrChan);
// No closing step here: Sort_CtrChan orders only the 800 MHz lists, not these transmit and receive
// pairs.
const screen_def CTRL_OB_SCREEN = Ctrl_Screen(FIELDS_OB, BAR_CONTROL_CHANNELS_ASSIGN, 7, nullptr);

}  // namespace

void CONTROL_CHANNEL_800(int bar) { RUN_SCREEN(CTRL_800_SCREEN, bar); }
void CONTROL_CHANNEL(int bar) { RUN_SCREEN(CTRL_OB_SCREEN, bar); }
