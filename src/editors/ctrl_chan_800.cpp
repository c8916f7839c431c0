// CONTROL CHANNELS of an 800 MHz system (F6 of the system screen): the
// system's control channels as receive frequencies, eight to a page; they
// are added, deleted and typed or stepped on the system's raster here
// (module CTRLCHAN).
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

// Edits the 800 MHz control channel list of the shown trunking system, displaying stored channel
// numbers as frequencies on pages of eight. Typing, stepping, adding and deleting write to the
// database list at once, and Refresh then rebuilds the form from it. The page start s.first and
// the current field select the channel to act on, so changes to the list have to keep both within
// its new length. Lists of roaming systems are put in order only when the screen closes.
constexpr int ROWS = 8, HEAD = 4;  // title, system, two headings
constexpr SINT16 ADJ = MSG_ARROWS_ADJUST;

// After the HEAD fields each row takes two: the number at HEAD + 2 * r and its frequency right
// after. The cursor arithmetic below relies on this pairing.
constexpr std::array<field_row, HEAD + 2 * ROWS> FIELDS = [] {
  std::array<field_row, HEAD + 2 * ROWS> f{};
  f[0] = {"CONTROL CHANNELS", 32, 2, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}};
  f[1] = {"System", 2, 1, 18, 2, normal_dis, true, true, ADJ, HELP_TS_NUMBER, {}};
  f[2] = {"Number", 31, 4, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}};
  f[3] = {"Frequency", 40, 4, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}};
  for (int r = 0; r < ROWS; ++r) {
    const auto y = static_cast<SINT16>(5 + r);
    f[HEAD + 2 * r] = {nullptr, 33, y, 0, 2, display_only, false, true, ADJ, HELP_NONE, {}};
    f[HEAD + 2 * r + 1] = {nullptr, 40, y, 0, 9, normal_dis, true, true, ADJ, HELP_NONE, {}};
  }
  return f;
}();

ctrl_chan_blk &List() { return SHOWN_SYSTEM().cchan_blk; }
// A null list counts as empty even if a count is stored with it.
int Count() { return List().ctrl_chan_list != nullptr ? List().no_ctrl_chan : 0; }
// The channel of the current row (0-based), -1 on no row.
int Channel_Of(const screen_state &s) {
  // Both fields of a row divide to the same number: with s.first at 8, fields 8 and 9 give row 2
  // and so channel 10. The test against HEAD rejects the title, system and heading fields.
  const int c = s.first + (s.current - HEAD) / 2;
  return s.current >= HEAD && c < Count() ? c : -1;
}

void Decipher_Radio_Information(screen_state &s) {
  trunk_sys_grp &g = SHOWN_SYSTEM();
  // Cutting the list to the system's limit must precede Count, or rows about to be dropped would
  // still be laid out.
  CUT_CTRL_CHAN_800(g, CTRL_CHAN_800_LIMIT(g.sys_blk));
  char text[24];
  std::snprintf(text, sizeof text, "%2d", SYSTEM_INDEX);
  SET_VALUE(s, 1, text);
  const int n = Count();
  // A page start beyond the list falls back to the last page that has channels; 16 with 9 channels
  // becomes 8.
  if (s.first >= n) s.first = n > 0 ? (n - 1) / ROWS * ROWS : 0;
  for (int r = 0; r < ROWS; ++r) {
    const int c = s.first + r;
    const display_type shown = c < n ? normal_dis : hidden_dis;
    std::snprintf(text, sizeof text, "%2d", c + 1);
    SET_VALUE(s, HEAD + 2 * r, text);
    SHOW_FIELD(s, HEAD + 2 * r, shown == normal_dis ? display_only : hidden_dis);
    // The channel is read only for rows inside the list. Other rows get an empty text and are
    // hidden.
    if (c < n) std::snprintf(text, sizeof text, "%9.5f", CHAN_800_FREQ(g.sys_blk, g.cchan_blk.ctrl_chan_list[c]));
    SET_VALUE(s, HEAD + 2 * r + 1, c < n ? text : "");
    SHOW_FIELD(s, HEAD + 2 * r + 1, shown);
  }
  if (n > ROWS)
    PAGE_X_OF_N(s.first / ROWS + 1, (n - 1) / ROWS + 1);
  else
    WRITE_PATH();
}

// The database changed under the screen: shown afresh.
void Refresh(screen_state &s) {
  EDITOR_CHANGED(s);
  // Rebuilding comes first because it decides which rows are hidden; only then can a cursor left
  // on a hidden row be sent to the system field.
  SCREEN_DECIPHER(s);
  if (s.form[s.current].disp_type != normal_dis) s.current = 1;
  REDRAW_ALL(s);
}

void Input_Error_Check(screen_state &s, char *typed) {
  const int c = Channel_Of(s);
  double f;
  int channel;
  // Text that is not a number, or a cursor off the channel rows, changes nothing and skips the
  // redraw.
  if (c < 0 || !VALUE_REAL(typed, &f)) return;
  const int result = CHAN_800_TYPED(SHOWN_SYSTEM().sys_blk, f, &channel);
  if (result == ST_RANGE_851_869) {
    WRITESTATUS(0, 0, ST_RANGE_851_869);
    INVALIDALERT();
  } else if (result == 0) {
    List().ctrl_chan_list[c] = static_cast<UINT16>(channel);
  }
  Refresh(s);  // an off-raster channel is dropped: the stored one shows again
}

void IncEdit(screen_state &s, KeyValue key) {
  const int c = Channel_Of(s);
  if (c < 0) {
    INVALIDALERT();
    return;
  }
  // The reference points into the list, so the step is stored directly. Keys other than Up step
  // downwards.
  UINT16 &channel = List().ctrl_chan_list[c];
  channel = static_cast<UINT16>(CHAN_800_NEXT(SHOWN_SYSTEM().sys_blk, channel, key == Up));
  Refresh(s);
}

void Add_Channel(screen_state &s) {
  trunk_sys_grp &g = SHOWN_SYSTEM();
  const int n = Count();
  if (n >= CTRL_CHAN_800_LIMIT(g.sys_blk)) {
    WRITESTATUS(0, 0, ST_NO_MORE_INSERTS);
    INVALIDALERT();
    return;
  }
  void *list = g.cchan_blk.ctrl_chan_list;
  // The resize works on a copy of the pointer, which goes back into the block only on success. The
  // count rises after the new entry is filled, so a refusal leaves the list as it was.
  if (!ADB_RESIZE(&list, n, n + 1, 2)) {
    WRITESTATUS(0, 0, ST_OUT_OF_MEMORY);
    INVALIDALERT();
    return;
  }
  g.cchan_blk.ctrl_chan_list = static_cast<UINT16 *>(list);
  g.cchan_blk.ctrl_chan_list[n] = static_cast<UINT16>(CHAN_800_LOWEST(g.sys_blk));
  g.cchan_blk.no_ctrl_chan = static_cast<UINT8>(n + 1);
  // The ninth channel has n = 8, which opens the page starting at 8 with the cursor in row 0.
  s.first = n / ROWS * ROWS;
  s.current = HEAD + 2 * (n % ROWS) + 1;
  Refresh(s);
}

void Delete_Channel(screen_state &s) {
  const int c = Channel_Of(s);
  POPWARN(POP_DELETE_REFERENCED, BUTTONS_DELETE_CANCEL, SCREEN_BAR(s));
  if (KEYIN != F2) return;
  // At least one channel always remains, and this is checked after the user has confirmed with F2.
  if (Count() <= 1 || c < 0) {
    WRITESTATUS(0, 0, ST_NO_MORE_DELETES);
    INVALIDALERT();
    return;
  }
  ctrl_chan_blk &l = List();
  // The later entries move down one place; the list keeps its allocated size.
  std::copy(l.ctrl_chan_list + c + 1, l.ctrl_chan_list + l.no_ctrl_chan, l.ctrl_chan_list + c);
  --l.no_ctrl_chan;
  // The count is already lowered here. Deleting the ninth of nine leaves 8, so a page starting at
  // 8 is empty and the view steps back to 0.
  if (s.first >= l.no_ctrl_chan) s.first -= ROWS;  // an emptied last page gives way
  if (Channel_Of(s) < 0) s.current = HEAD + 2 * ((l.no_ctrl_chan - 1) % ROWS) + 1;
  Refresh(s);
}

void Page(screen_state &s, int by) {
  const int pages = Count() > 0 ? (Count() - 1) / ROWS + 1 : 1;
  // Paging wraps both ways; adding the page count keeps the left side of the remainder from being
  // negative when going back from the first page.
  s.first = (s.first / ROWS + by + pages) % pages * ROWS;
  Refresh(s);
}
void Page_Up(screen_state &s) { Page(s, -1); }
void Page_Down(screen_state &s) { Page(s, 1); }

// Another system shows its first page.
void First_Page(screen_state &s) {
  s.first = 0;
  SCREEN_DECIPHER(s);
  REDRAW_ALL(s);
}

// Roaming systems keep their control channels in ascending order.
void Sort_CtrChan(screen_state &) {
  // All systems are sorted, since others than the one now shown may have been edited through F3
  // and F4.
  for (int i = 0; i < TRUNK_SYS_COUNT(); ++i) {
    ctrl_chan_blk &l = ADBARRAY.trunk_sys[i].cchan_blk;
    if (BIT_SET(ADBARRAY.trunk_sys[i].sys_blk.Byte11, SYS_ROAM) && l.ctrl_chan_list != nullptr)
      std::sort(l.ctrl_chan_list, l.ctrl_chan_list + l.no_ctrl_chan);
  }
}

// Copies the shared trunking system record and replaces only the step run after a move, so a page
// start from a longer list is not carried over.
constexpr record_def RECORDS = [] {
  record_def r = TRUNK_SYS_RECORDS;
  r.moved = First_Page;
  return r;
}();

const screen_key KEYS[] = {
    {F2, Add_Channel}, {F3, RECORD_PREV}, {F4, RECORD_NEXT}, {F5, Delete_Channel}, {PgUp, Page_Up}, {PgDn, Page_Down},
};

const screen_def CTRL_800_SCREEN = EDITOR_SCREEN({
    .path = ":CONTROL CHANNEL",
    .bar = BAR_CONTROL_CHANNELS,
    .help_page = HELP_CONTROL_CHANNELS,
    .fields = FIELDS.data(),
    .field_count = static_cast<int>(FIELDS.size()),
    .first_field = 1,
    .dots_to = 1,
    .keys = KEYS,
    .key_count = static_cast<int>(std::size(KEYS)),
    .record = &RECORDS,
    .decipher = Decipher_Radio_Information,
    .check = Input_Error_Check,
    .inc_edit = IncEdit,
    .closed = Sort_CtrChan,
});

}  // namespace

void CONTROL_CHANNEL_800(int bar) { RUN_SCREEN(CTRL_800_SCREEN, bar); }
