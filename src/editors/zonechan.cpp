// ZONE/TALKGROUP (CHANNEL) ASSIGNMENT (CHANGE/VIEW F8): one zone at a time,
// what each of its channels selects; zones and channels are added, deleted
// and stepped through here, and the scan list's members follow them
// (module ZONECHAN).
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "codeplug/rules.h"
#include "codeplug/identity.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "editors/zones.h"
#include "ui/help_pages.h"
#include "ui/keybars.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

enum : int { F_ZONE = 1, F_CHANNELS = 8, FIELDS_PER_CHANNEL = 4, FIELD_COUNT = F_CHANNELS + 16 * FIELDS_PER_CHANNEL };
enum : int { C_NUMBER, C_TYPE, C_PERS, C_TALKGROUP };  // a channel row's fields
enum : int { ROW_TRUNK = 0, ROW_CONV = 1 };

int Field_Of(int channel, int part) { return F_CHANNELS + FIELDS_PER_CHANNEL * (channel - 1) + part; }
// The channel (1-based) of a field of the channel rows.
int Channel_Of(int field) { return (field - F_CHANNELS) / FIELDS_PER_CHANNEL + 1; }


constexpr std::array<field_row, FIELD_COUNT> Make_Fields() {
  std::array<field_row, FIELD_COUNT> f{};
  f[0] = {"ZONE/TALKGROUP (CHANNEL) ASSIGNMENT", 23, 1, 0, 0, display_only, false, true, ADJ, HELP_ZONE_SCREEN, {}};
  f[F_ZONE] = {"Zone Number", 2, 1, 17, 2, ED, true, true, ADJ, HELP_ZONE_NUMBER, {}};
  const char *const heads[3] = {"Channel  Personality   TG/SubFleet", "Number   Type  Number    Number",
                                "------- --------------------------"};
  for (int b = 0; b < 2; ++b)
    for (int l = 0; l < 3; ++l)
      f[2 + 3 * b + l] = {heads[l], static_cast<SINT16>(4 + 40 * b), static_cast<SINT16>(4 + l), 0, 0, display_only,
                          false, true, ADJ, HELP_NONE, {}};
  for (int c = 0; c < 16; ++c) {
    const auto x = static_cast<SINT16>(c < 8 ? 4 : 44), y = static_cast<SINT16>(7 + c % 8);
    const int at = F_CHANNELS + FIELDS_PER_CHANNEL * c;
    // label col row dots width kind edit upper msg help value layout rows
    f[at + C_NUMBER] = {"", static_cast<SINT16>(x + 2), y, 0, 3, display_only, false, true, ADJ, HELP_NONE, {}};
    f[at + C_TYPE] = {"", static_cast<SINT16>(x + 9), y, 0, 5, ED, false, true, ADJ, HELP_NONE, {}, horz_dis,
                      ROW_TRUNK, ROW_CONV};
    f[at + C_PERS] = {"", static_cast<SINT16>(x + 16), y, 0, 2, ED, true, true, ADJ, HELP_NONE, {}};
    f[at + C_TALKGROUP] = {"", static_cast<SINT16>(x + 26), y, 0, 3, ED, false, true, ADJ, HELP_NONE, {}};
  }
  return f;
}
constexpr std::array<field_row, FIELD_COUNT> FIELDS = Make_Fields();

const char *const CHOICE_ROWS[] = {"Trunk", "Conv "};

zone_channel &Shown_Zone() { return *ZONE_OF(ZONE_INDEX); }

void Set_Choice_Array(screen_state &s) { SET_OPTION_ROWS(s, CHOICE_ROWS, static_cast<int>(std::size(CHOICE_ROWS))); }

void Show_Number(screen_state &s, int field, const char *format, int n) {
  char text[16];
  std::snprintf(text, sizeof text, format, n);
  SET_VALUE(s, field, text);
}

// Deciphering a zone: each channel's kind, personality and talkgroup.
void Decipher_Channel(screen_state &s, int channel, UINT8 byte) {
  const channel_choice c = CHANNEL_SELECTS(byte);
  for (int part : {C_NUMBER, C_TYPE, C_PERS, C_TALKGROUP})
    SHOW_FIELD(s, Field_Of(channel, part), part == C_NUMBER ? display_only : normal_dis);
  Show_Number(s, Field_Of(channel, C_NUMBER), "%3d", channel);
  if (c.kind == CHANNEL_INVALID)
    SET_VALUE(s, Field_Of(channel, C_TYPE), "?????");
  else
    SHOW_ROW(s, Field_Of(channel, C_TYPE), c.kind == CHANNEL_TRUNK ? ROW_TRUNK : ROW_CONV);
  if (c.pers > 0)
    Show_Number(s, Field_Of(channel, C_PERS), "%2d", c.pers);
  else
    SET_VALUE(s, Field_Of(channel, C_PERS), "??");
  const int tg = Field_Of(channel, C_TALKGROUP);
  if (c.kind == CHANNEL_CONV) {
    SHOW_FIELD(s, tg, hidden_dis);
    return;
  }
  const trunk_talkgrp_blk *g = TALKGROUPS_OF(c.pers);
  if (g != nullptr && c.index == 0 && HAS_ANNOUNCEMENT(c.pers))
    SET_VALUE(s, tg, "ATG");
  else if (g != nullptr && c.index >= 1 && c.index <= g->no_talkgrp && g->tg_struct != nullptr)
    Show_Number(s, tg, "%03X", g->tg_struct[c.index - 1] >> 4);
  else
    SET_VALUE(s, tg, "???");
}

void Decipher_Radio_Information(screen_state &s) {
  Show_Number(s, F_ZONE, "%2d", ZONE_INDEX);
  const zone_channel &z = Shown_Zone();
  for (int c = 1; c <= 16; ++c) {
    if (c <= z.no_channels && z.talkgroup != nullptr) {
      Decipher_Channel(s, c, z.talkgroup[c - 1]);
    } else {
      for (int part : {C_NUMBER, C_TYPE, C_PERS, C_TALKGROUP}) SHOW_FIELD(s, Field_Of(c, part), hidden_dis);
    }
  }
}

// The kind the row's Type field shows; invalid for "?????".
channel_kind Kind_Shown(const screen_state &s, int channel) {
  const int row = ROW_SHOWN(s, Field_Of(channel, C_TYPE));
  return row == ROW_TRUNK ? CHANNEL_TRUNK : row == ROW_CONV ? CHANNEL_CONV : CHANNEL_INVALID;
}

// The talkgroup index a channel keeps on moving to trunked personality
// `pers`: its own while the new personality has it, otherwise 1.
int Index_Kept(int pers, int index) {
  const trunk_talkgrp_blk *g = TALKGROUPS_OF(pers);
  const bool exists = g != nullptr && (index == 0 ? HAS_ANNOUNCEMENT(pers) : index <= g->no_talkgrp);
  return exists ? index : 1;
}

// Writing a zone back: each channel's personality from its row; a row that
// names nothing that exists leaves its byte as it is.
void Encipher_Radio_Information(screen_state &s) {
  zone_channel &z = Shown_Zone();
  for (int c = 1; c <= z.no_channels && z.talkgroup != nullptr; ++c) {
    UINT8 &byte = z.talkgroup[c - 1];
    const channel_kind kind = Kind_Shown(s, c);
    int pers;
    if (kind == CHANNEL_INVALID || !VALUE_INT(s.form[Field_Of(c, C_PERS)].response, &pers) || pers < 1 ||
        pers > PERS_COUNT(kind))
      continue;
    const channel_choice was = CHANNEL_SELECTS(byte);
    int index = byte & 0x0F;
    if (kind == CHANNEL_TRUNK && (was.kind != CHANNEL_TRUNK || was.pers != pers)) index = Index_Kept(pers, index);
    byte = CHANNEL_BYTE(kind, pers, index);
  }
}

// The zone changed in the database: the change counts, and the screen
// shows it afresh.
void Changed(screen_state &s) {
  EDITOR_CHANGED(s);
  RECORD_SHOW(s);
}

// Type: to the other kind, only when the radio has a personality of it.
void Step_Type(screen_state &s, int channel, UINT8 &byte) {
  const channel_kind kind = Kind_Shown(s, channel);
  if (kind == CHANNEL_INVALID) {
    if (PERS_COUNT(CHANNEL_TRUNK) + PERS_COUNT(CHANNEL_CONV) == 0) return;
    byte = NEW_CHANNEL_BYTE();
  } else {
    const channel_kind other = kind == CHANNEL_TRUNK ? CHANNEL_CONV : CHANNEL_TRUNK;
    if (PERS_COUNT(other) == 0) return;
    byte = CHANNEL_BYTE(other, 1, 1);
  }
  Changed(s);
}

void Step_Pers(screen_state &s, int channel, UINT8 &byte, bool up) {
  const channel_kind kind = Kind_Shown(s, channel);
  const int n = PERS_COUNT(kind);
  if (n == 0) {
    INVALIDALERT();
    return;
  }
  const channel_choice c = CHANNEL_SELECTS(byte);
  const int a = up ? (c.pers >= n || c.pers < 1 ? 1 : c.pers + 1) : (c.pers <= 1 || c.pers > n ? n : c.pers - 1);
  byte = CHANNEL_BYTE(kind, a, kind == CHANNEL_TRUNK ? Index_Kept(a, c.index) : 0);
  Changed(s);
}

// Talkgroup: the index between 0 (the announcement group, when there is
// one) and the count, wrapping.  A channel on its announcement group cannot
// be scanned: the scan list lets it go, however it got there.
void Step_Talkgroup(screen_state &s, int channel, UINT8 &byte, bool up) {
  const channel_choice c = CHANNEL_SELECTS(byte);
  const trunk_talkgrp_blk *g = TALKGROUPS_OF(c.pers);
  const bool atg = HAS_ANNOUNCEMENT(c.pers);
  const int n = g != nullptr ? g->no_talkgrp : 0;
  const int low = atg ? 0 : 1;
  if (c.kind != CHANNEL_TRUNK || n < low) {
    INVALIDALERT();
    return;
  }
  int l = c.index;
  if (up)
    l = l < low || l >= n ? low : l + 1;
  else
    l = l <= low || l > n ? n : l - 1;
  byte = static_cast<UINT8>((byte & 0xF0) | l);
  if (l == 0) SCAN_DROP_CHANNEL(ZONE_INDEX, channel);
  Changed(s);
}

void IncEdit(screen_state &s, KeyValue key) {
  if (s.current < F_CHANNELS) return;
  SCREEN_ENCIPHER(s);
  const int channel = Channel_Of(s.current);
  zone_channel &z = Shown_Zone();
  if (channel > z.no_channels || z.talkgroup == nullptr) return;
  UINT8 &byte = z.talkgroup[channel - 1];
  const bool up = key == Up;
  switch ((s.current - F_CHANNELS) % FIELDS_PER_CHANNEL) {
    case C_TYPE: Step_Type(s, channel, byte); break;
    case C_PERS: Step_Pers(s, channel, byte, up); break;
    case C_TALKGROUP: Step_Talkgroup(s, channel, byte, up); break;
    default: break;
  }
}

// A typed personality number: written back at once when there is such a
// personality of the row's kind, otherwise dropped.
void Input_Error_Check(screen_state &s, char *typed) {
  if (s.current < F_CHANNELS || (s.current - F_CHANNELS) % FIELDS_PER_CHANNEL != C_PERS) return;
  int pers;
  const channel_kind kind = Kind_Shown(s, Channel_Of(s.current));
  if (!VALUE_INT(typed, &pers) || pers < 1 || pers > PERS_COUNT(kind)) return;
  Show_Number(s, s.current, "%2d", pers);
  SCREEN_ENCIPHER(s);
  RECORD_SHOW(s);
}

// ---- Zones -----------------------------------------------------------------
int Add_Zone() {
  zone_channel_block &zc = ADBARRAY.zone_chan;
  zone_vect_block &zv = ADBARRAY.zone_v;
  const int n = ZONE_COUNT();
  int failed = 0;
  auto *channels = static_cast<UINT8 *>(ADB_ALLOC(1, 1, &failed));
  if (channels == nullptr) return ST_OUT_OF_MEMORY;
  void *zones = zc.zone, *vector = zv.zone_vect;
  if (!ADB_RESIZE(&zones, n, n + 1, sizeof(zone_channel))) {
    ADB_FREE(channels);
    return ST_OUT_OF_MEMORY;
  }
  zc.zone = static_cast<zone_channel *>(zones);
  if (!ADB_RESIZE(&vector, zv.no_zone, n + 1, 2)) {
    ADB_FREE(channels);
    return ST_OUT_OF_MEMORY;
  }
  zv.zone_vect = static_cast<UINT16 *>(vector);
  channels[0] = NEW_CHANNEL_BYTE();
  zc.zone[n] = {1, channels};
  zc.no_zones = zv.no_zone = static_cast<UINT8>(n + 1);
  // A zone the radio's memory cannot hold is refused as a full list is,
  // rather than left for the programming to find.
  if (RULE_FITS() != RULE_OK) {
    ADB_FREE(channels);
    zc.zone[n] = {};
    zc.no_zones = zv.no_zone = static_cast<UINT8>(n);
    return ST_NO_MORE_INSERTS;
  }
  RDB_STATUS = RDB_changed;
  return 0;
}

// The only zone is refused as the only one (status 38) before the scan
// list is asked about it.
bool Zone_Referenced(int zone) { return ZONE_COUNT() > 1 && SCAN_NAMES(zone, 0); }

void Remove_Zone(int zone) {
  zone_channel_block &zc = ADBARRAY.zone_chan;
  const int n = ZONE_COUNT();
  ADB_FREE(zc.zone[zone - 1].talkgroup);
  std::memmove(&zc.zone[zone - 1], &zc.zone[zone], sizeof(zone_channel) * static_cast<size_t>(n - zone));
  zc.no_zones = ADBARRAY.zone_v.no_zone = static_cast<UINT8>(n - 1);
  SCAN_ZONE_DELETED(zone);
  if (ZONE_INDEX > 1) --ZONE_INDEX;
  RDB_STATUS = RDB_changed;
}

// ---- Channels --------------------------------------------------------------
void Add_Chan(screen_state &s) {
  SCREEN_ENCIPHER(s);
  zone_channel &z = Shown_Zone();
  if (RULE_ADD(LIST_ZONE_CHANNELS, z.no_channels) != RULE_OK) {
    WRITESTATUS(0, 0, ST_NO_MORE_INSERTS);
    INVALIDALERT();
    return;
  }
  void *list = z.talkgroup;
  if (!ADB_RESIZE(&list, z.no_channels, z.no_channels + 1, 1)) {
    WRITESTATUS(0, 0, ST_OUT_OF_MEMORY);
    INVALIDALERT();
    return;
  }
  z.talkgroup = static_cast<UINT8 *>(list);
  z.talkgroup[z.no_channels++] = NEW_CHANNEL_BYTE();
  if (RULE_FITS() != RULE_OK) {
    --z.no_channels;
    WRITESTATUS(0, 0, ST_NO_MORE_INSERTS);
    INVALIDALERT();
    return;
  }
  Changed(s);
}

void Delete_Chan(screen_state &s) {
  SCREEN_ENCIPHER(s);
  if (s.current < F_CHANNELS) return;
  zone_channel &z = Shown_Zone();
  const int channel = Channel_Of(s.current);
  if (channel > z.no_channels) return;
  if (SCAN_NAMES(ZONE_INDEX, channel)) {
    INVALIDALERT();
    POPWARN(POP_SCAN_ZONE_REFERENCED, BUTTONS_CONTINUE, s.def->bar);
    return;
  }
  if (z.no_channels <= 1) {
    WRITESTATUS(0, 0, ST_NO_MORE_DELETES);
    INVALIDALERT();
    return;
  }
  std::memmove(&z.talkgroup[channel - 1], &z.talkgroup[channel], static_cast<size_t>(z.no_channels - channel));
  --z.no_channels;
  SCAN_CHANNEL_DELETED(ZONE_INDEX, channel);
  Changed(s);
}

const record_def RECORDS = {
    .index = &ZONE_INDEX,
    .count = ZONE_COUNT,
    .limit = MAX_ZONES,
    .number_field = F_ZONE,
    .confirm_popup = -1,
    .referenced_popup = POP_SCAN_ZONE_REFERENCED,
    .may_empty = false,
    .add = Add_Zone,
    .referenced = Zone_Referenced,
    .remove = Remove_Zone,
    .moved = nullptr,
};

// F6 and F7 last: a radio without zones has bar 10, without them.
const screen_key KEYS[] = {
    {F2, RECORD_ADD}, {F3, RECORD_PREV}, {F4, RECORD_NEXT}, {F5, RECORD_DELETE}, {F6, Add_Chan}, {F7, Delete_Chan},
};
constexpr int KEYS_WITHOUT_ZONES = 4;

// Values without dot leaders: a channel row is a table, not a form.
constexpr screen_def Zone_Screen() {
  screen_def d = EDITOR_SCREEN({
      .path = ":ZONE/CHAN",
      .bar = BAR_ZONE_CHANNELS,
      .help_page = HELP_ZONE_SCREEN,
      .fields = FIELDS.data(),
      .field_count = FIELD_COUNT,
      .first_field = F_ZONE,
      .keys = KEYS,
      .key_count = static_cast<int>(std::size(KEYS)),
      .record = &RECORDS,
      .setup = Set_Choice_Array,
      .decipher = Decipher_Radio_Information,
      .check = Input_Error_Check,
      .inc_edit = IncEdit,
      .encipher = Encipher_Radio_Information,
  });
  d.dots = false;
  return d;
}
const screen_def ZONE_SCREEN = Zone_Screen();

}  // namespace

void ZONECHAN_ASSIGN(int bar) {
  screen_def d = ZONE_SCREEN;
  if (ZONE_COUNT() == 0) {
    d.bar = BAR_ZONES;
    d.key_count = KEYS_WITHOUT_ZONES;
  }
  RUN_SCREEN(d, bar);
}
