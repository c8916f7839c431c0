// SCAN LIST (CHANGE/VIEW F3 F5): the nine zone channels the radio scans,
// each stepped with Up and Down and stored at once when it may be scanned;
// F9 opens the scan options (module SCANLIST).
#include <array>
#include <cstdio>
#include <iterator>

#include "codeplug/identity.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "editors/zones.h"
#include "ui/help_pages.h"
#include "ui/keybars.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

enum : int { F_MEMBERS = 4, F_ZONES = 13, FIELD_COUNT = F_ZONES + 2 * SCAN_MEMBERS };

constexpr int Zone_Field(int k) { return F_ZONES + 2 * k; }
constexpr int Chan_Field(int k) { return F_ZONES + 2 * k + 1; }
int Member_Of(int field) { return (field - F_ZONES) / 2; }

constexpr SINT16 ADJ = MSG_ARROWS_ADJUST;

constexpr std::array<field_row, FIELD_COUNT> Make_Fields() {
  std::array<field_row, FIELD_COUNT> f{};
  // label col row dots width kind edit upper msg help value
  f[0] = {"SCAN LIST", 35, 2, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}};
  f[1] = {"Member", 40, 4, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}};
  f[2] = {"Zone", 50, 4, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}};
  f[3] = {"Channel", 61, 4, 0, 0, display_only, false, true, ADJ, HELP_NONE, {}};
  for (int k = 0; k < SCAN_MEMBERS; ++k) {
    const auto y = static_cast<SINT16>(6 + k);
    f[F_MEMBERS + k] = {"", 43, y, 0, 2, display_only, false, true, ADJ, HELP_NONE, {}};
    f[Zone_Field(k)] = {"", 51, y, 0, 2, normal_dis, false, true, ADJ, HELP_SCAN_ZONE, {}};
    f[Chan_Field(k)] = {"", 63, y, 0, 2, normal_dis, false, true, ADJ, HELP_SCAN_CHANNEL, {}};
  }
  return f;
}
constexpr std::array<field_row, FIELD_COUNT> FIELDS = Make_Fields();

UINT8 *List() { return ADBARRAY.scan_mem.scan_list; }

void Show_Number(screen_state &s, int field, int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", n);
  SET_VALUE(s, field, text);
}

// The zone channel byte a pair names; null when the zone or the channel is
// not there.
const UINT8 *Channel_Byte(int zone, int channel) {
  const zone_channel *z = ZONE_OF(zone);
  if (z == nullptr || channel < 1 || channel > z->no_channels || z->talkgroup == nullptr) return nullptr;
  return &z->talkgroup[channel - 1];
}

void Show_Member(screen_state &s, int k) {
  char number[16];
  std::snprintf(number, sizeof number, "%-2d", k + 1);
  SET_VALUE(s, F_MEMBERS + k, number);
  const UINT8 entry = List()[k];
  SHOW_FIELD(s, Chan_Field(k), hidden_dis);
  if (entry == SCAN_EMPTY) {
    SET_VALUE(s, Zone_Field(k), "  ");
    return;
  }
  const int zone = SCAN_ZONE(entry), channel = SCAN_CHANNEL(entry);
  const UINT8 *byte = Channel_Byte(zone, channel);
  if (zone > ZONE_COUNT() || (byte != nullptr && SELECTS_ANNOUNCEMENT(*byte))) {
    SET_VALUE(s, Zone_Field(k), "??");
    return;
  }
  Show_Number(s, Zone_Field(k), zone);
  SHOW_FIELD(s, Chan_Field(k), normal_dis);
  if (byte != nullptr)
    Show_Number(s, Chan_Field(k), channel);
  else
    SET_VALUE(s, Chan_Field(k), "??");
}

void Decipher_Radio_Information(screen_state &s) {
  for (int k = 0; k < SCAN_MEMBERS; ++k) Show_Member(s, k);
}

// The number a field shows; 0 for a blank or "??".
int Shown(const screen_state &s, int field) {
  int n = 0;
  return VALUE_INT(s.form[field].response, &n) ? n : 0;
}

// Stores the pair of member k when it names a zone channel that may be
// scanned: the slot it went into, or -1 when it was refused.
int Check_And_Store(int k, int zone, int channel) {
  WRITESTATUS(0, 0, ST_VERIFYING_SCAN);
  if (ZONE_COUNT() == 0) {
    SCAN_REMOVE_MEMBER(k);
    WRITESTATUS(0, 0, ST_CLEAR);
    return k;
  }
  const UINT8 *byte = Channel_Byte(zone, channel);
  if (byte == nullptr || SELECTS_ANNOUNCEMENT(*byte)) {
    WRITESTATUS(0, 0, byte == nullptr ? ST_INVALID_ENTRY : ST_ANNOUNCEMENT_GROUP);
    INVALIDALERT();
    return -1;
  }
  const int slot = SCAN_STORE(k, SCAN_ENTRY(zone, channel));
  WRITESTATUS(0, 0, ST_CLEAR);
  return slot;
}

int Step(int n, int count, bool up) {
  if (up) return n < 1 || n >= count ? 1 : n + 1;
  return n <= 1 || n > count ? count : n - 1;
}

// Up and Down: the zone wraps over the radio's zones, keeping the channel
// while the new zone has it; the channel wraps over its zone's channels.
void IncEdit(screen_state &s, KeyValue key) {
  const bool up = key == Up;
  const int k = Member_Of(s.current), zones = ZONE_COUNT();
  const bool on_zone = s.current == Zone_Field(k);
  int zone = Shown(s, Zone_Field(k));
  int channel = s.form[Chan_Field(k)].disp_type == hidden_dis ? 1 : Shown(s, Chan_Field(k));
  int slot = k;
  if (zones == 0) {
    slot = Check_And_Store(k, 0, 0);
  } else {
    if (on_zone) zone = Step(zone, zones, up);
    const zone_channel *z = ZONE_OF(zone);
    if (z == nullptr) return;  // a channel field shows only under a zone that is there
    const int count = z->no_channels;
    if (!on_zone) channel = Step(channel, count, up);
    if (channel > count) channel = 1;
    slot = Check_And_Store(k, zone, channel);
  }
  SCREEN_DECIPHER(s);
  if (slot < 0) {
    // Refused: the pair stays on the screen as stepped, so that the next
    // step goes on from it; the stored member is as it was.
    Show_Number(s, Zone_Field(k), zone);
    SHOW_FIELD(s, Chan_Field(k), normal_dis);
    Show_Number(s, Chan_Field(k), channel);
  } else if (slot != k) {
    s.current = (on_zone ? Zone_Field : Chan_Field)(slot);
  }
  REDRAW_ALL(s);
}

void Delete_Member(screen_state &s) {
  SCAN_REMOVE_MEMBER(Member_Of(s.current));
  if (s.current != Zone_Field(0)) SCREEN_PREV_FIELD(s);
  SCREEN_DECIPHER(s);
  REDRAW_ALL(s);
}

void First_Member(screen_state &s) { s.current = Zone_Field(0); }

void Options(screen_state &s) { EDITOR_SUBSCREEN(s, SCAN_OPTIONS); }

// The list is stored as it is stepped; leaving counts as a change.
void Left(screen_state &) { RDB_STATUS = RDB_changed; }

const screen_key KEYS[] = {
    {F5, Delete_Member}, {F9, Options}, {Home, First_Member}, {Jump, nullptr},
};

const screen_def SCAN_SCREEN = {
    .path = ":SCAN",
    .bar = BAR_SCAN_LIST,
    .help_page = HELP_SCAN_ZONE,
    .fields = FIELDS.data(),
    .field_count = FIELD_COUNT,
    .first_field = F_ZONES,
    .unknown_key_status = ST_INVALID_KEY,
    .on_no_memory = MEMORY_NOT_ENOUGH,
    .keys = KEYS,
    .key_count = static_cast<int>(std::size(KEYS)),
    .opened = EDITOR_OPENED,
    .decipher = Decipher_Radio_Information,
    .inc_edit = IncEdit,
    .encipher = Left,
};

}  // namespace

void SCAN_LISTS(int bar) { RUN_SCREEN(SCAN_SCREEN, bar); }
