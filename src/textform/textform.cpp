// The export: the radio database as the text form's YAML document.
#include "textform/textform.h"

#include <yaml-cpp/yaml.h>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"
#include "textform/channels.h"
#include "textform/fields.h"
#include "textform/shapes.h"

namespace {

// ---- Export ------------------------------------------------------------------------
void Emit_Value(YAML::Emitter &e, const tf_field &f, const UINT8 *rec) {
  // The list test comes first because a list field's elements go out one by one through
  // FIELD_ELEMENTS, while the other kinds are a single FIELD_TEXT. Flow holds for the sequence
  // opened next, so the list stays on one line inside a block map.
  if (FIELD_IS_LIST(f)) {
    e << YAML::Flow << YAML::BeginSeq;
    for (const std::string &s : FIELD_ELEMENTS(f, rec)) e << s;
    e << YAML::EndSeq;
  } else if (f.kind == TF_TEXT) {
    // Quotes keep a text such as 007, or one with outer blanks, a string when the YAML is read
    // back.
    e << YAML::SingleQuoted << FIELD_TEXT(f, rec);
  } else {
    const std::string s = FIELD_TEXT(f, rec);
    // An unquoted empty scalar reads as null in YAML, so an empty value is forced to appear as "".
    if (s.empty()) e << YAML::DoubleQuoted;
    e << s;
  }
}

// Writes only key and value pairs, so the caller must have a map open. That lets several tables
// share one map, as the system and personality maps do, provided their keys differ.
void Emit_Fields(YAML::Emitter &e, const tf_fields &fs, const void *record) {
  const UINT8 *rec = static_cast<const UINT8 *>(record);
  for (const tf_field &f : fs) {
    e << YAML::Key << f.key << YAML::Value;
    Emit_Value(e, f, rec);
  }
}

void Emit_Map(YAML::Emitter &e, const char *key, const tf_fields &fs, const void *rec) {
  e << YAML::Key << key << YAML::Value << YAML::BeginMap;
  Emit_Fields(e, fs, rec);
  e << YAML::EndMap;
}

// A list of records of `size` bytes; `flow` writes each on one line.
void Emit_Records(YAML::Emitter &e, const tf_fields &fs, const void *table, int n, int size, bool flow) {
  e << YAML::BeginSeq;
  for (int i = 0; i < n; ++i) {
    // Flow lasts for one collection only, so it is set again for each record; the outer list stays
    // in block style.
    if (flow) e << YAML::Flow;
    e << YAML::BeginMap;
    Emit_Fields(e, fs, static_cast<const UINT8 *>(table) + i * size);
    e << YAML::EndMap;
  }
  e << YAML::EndSeq;
}

// The stride is in bytes and must match the table's entry: with size 2, entry 3 is read from byte
// 6. The field's own offset counts from the start of each entry, not of the table.
void Emit_Scalars(YAML::Emitter &e, const tf_field &f, const void *table, int n, int size) {
  e << YAML::Flow << YAML::BeginSeq;
  for (int i = 0; i < n; ++i) e << FIELD_TEXT(f, static_cast<const UINT8 *>(table) + i * size);
  e << YAML::EndSeq;
}

// Channels and pairs of channels as the screens show them.
void Emit_Channels(YAML::Emitter &e, const text_channels &c, const UINT16 *list, int n, bool failsoft) {
  e << YAML::Flow << YAML::BeginSeq;
  // The closing true asks for the transmit side's text, since these lists hold a single number per
  // channel.
  for (int i = 0; i < n; ++i) e << (failsoft ? FAILSOFT_TEXT(c, list[i], true) : CHANNEL_TEXT(c, list[i], true));
  e << YAML::EndSeq;
}

// The two member pointers tell which word of P is transmit and which receive, so one body serves
// both control channels and failsoft channels.
template <typename P>
void Emit_Pairs(YAML::Emitter &e, const text_channels &c, const P *list, int n, UINT16 P::*tx, UINT16 P::*rx,
                bool failsoft) {
  e << YAML::BeginSeq;
  for (int i = 0; i < n; ++i) {
    // Transmit has to stay at index 0: the key and the side passed to the text functions both
    // depend on k == 0.
    const UINT16 w[2] = {list[i].*tx, list[i].*rx};
    e << YAML::Flow << YAML::BeginMap;
    for (int k = 0; k < 2; ++k) {
      e << YAML::Key << (k == 0 ? "transmit" : "receive") << YAML::Value
        << (failsoft ? FAILSOFT_TEXT(c, w[k], k == 0) : CHANNEL_TEXT(c, w[k], k == 0));
    }
    e << YAML::EndMap;
  }
  e << YAML::EndSeq;
}

// The splits as the CHANNEL ASSIGNMENT DATA screen shows them, receive
// side first.
void Emit_Splits(YAML::Emitter &e, const trunk_sys_grp &s) {
  // A system without an assignment table counts as having no splits and gives an empty list,
  // whatever its count says.
  const int n = s.ob_chan.assign != nullptr ? s.ob_chan.no_assign : 0;
  e << YAML::BeginSeq;
  for (int k = 0; k < n; ++k) {
    e << YAML::BeginMap;
    for (bool tx : {false, true}) {
      split_side_text t;
      SPLIT_SIDE_TEXT(s, k, tx, t);
      const std::string side = tx ? "tx_" : "rx_";
      // The order must match SPLIT_KEYS, which is indexed alongside. The fifth value is written
      // only when it is not empty, so a split has 8 to 10 keys over its two sides.
      const std::string *values[] = {&t.status, &t.spacing, &t.start, &t.end, &t.stored};
      for (int i = 0; i < 5; ++i)
        if (i < 4 || !t.stored.empty()) e << YAML::Key << side + SPLIT_KEYS[i] << YAML::Value << *values[i];
    }
    e << YAML::EndMap;
  }
  e << YAML::EndSeq;
}

void Emit_System(YAML::Emitter &e, const trunk_sys_grp &s) {
  const tf_tables &t = TEXT_TABLES();
  text_channels c;
  TEXT_CHANNELS_OF(&s, c);
  e << YAML::BeginMap;
  Emit_Fields(e, t.trunk_sys, &s.sys_blk);
  Emit_Map(e, "dynamic", t.dyn_trunk_sys, &s.dyn_blk);
  // The band form decides which block is read. The control_channels key is the same in both, but
  // its elements are transmit/receive maps here and plain scalars in the other branch.
  if (OTHER_BAND()) {
    e << YAML::Key << "channel_assignment" << YAML::Value;
    Emit_Splits(e, s);
    e << YAML::Key << "control_channels" << YAML::Value;
    Emit_Pairs(e, c, s.cc_blk.ctrl_chan_list, s.cc_blk.no_ctrl_chan, &ctrl_chan::ctrl_tx, &ctrl_chan::ctrl_rx, false);
  } else {
    e << YAML::Key << "control_channels" << YAML::Value;
    Emit_Channels(e, c, s.cchan_blk.ctrl_chan_list, s.cchan_blk.no_ctrl_chan, false);
  }
  e << YAML::EndMap;
}

void Emit_Trunk_Pers(YAML::Emitter &e, const trunk_pers_grp &p) {
  const tf_tables &t = TEXT_TABLES();
  text_channels c;
  // A personality's channel numbers are put into text by way of the system it belongs to, so c has
  // to be filled before the failsoft values are written.
  TEXT_CHANNELS_OF(PERS_SYSTEM(p), c);
  e << YAML::BeginMap;
  Emit_Fields(e, t.trunk_pers, &p.pers_blk);
  Emit_Fields(e, t.talkgroup_blk, &p.talkgrp_blk);
  e << YAML::Key << "talkgroups" << YAML::Value;
  // Entries are two-byte words: 0x1015 becomes "0x101 reserved 0x5", and 0x1010 just "0x101".
  Emit_Scalars(e, TALKGROUP_FIELD(), p.talkgrp_blk.tg_struct, p.talkgrp_blk.no_talkgrp, 2);
  e << YAML::Key << "failsoft" << YAML::Value << YAML::BeginMap;
  if (OTHER_BAND()) {
    e << YAML::Key << "ag_fs_tx_frequency" << YAML::Value << CHANNEL_TEXT(c, p.fs_blk.ag_fs_tx_chan, true);
    e << YAML::Key << "ag_fs_rx_frequency" << YAML::Value << CHANNEL_TEXT(c, p.fs_blk.ag_fs_rx_chan, false);
    e << YAML::Key << "channels" << YAML::Value;
    // The final true sends the listed channels through FAILSOFT_TEXT, whereas the ag_fs values
    // above go through CHANNEL_TEXT.
    Emit_Pairs(e, c, p.fs_blk.fs_chan, p.fs_blk.no_failsoft, &fs_chan_inc::fs_tx_chan, &fs_chan_inc::fs_rx_chan, true);
  } else {
    e << YAML::Key << "ag_fs_frequency" << YAML::Value << CHANNEL_TEXT(c, p.fschan_blk.ag_fs_chan_inc, true);
    e << YAML::Key << "channels" << YAML::Value;
    Emit_Channels(e, c, p.fschan_blk.fs_chan, p.fschan_blk.no_failsoft, true);
  }
  e << YAML::EndMap << YAML::EndMap;
}

void Emit_Menu(YAML::Emitter &e, const char *key, const menu_list &m) {
  e << YAML::Key << key << YAML::Value << YAML::BeginMap;
  e << YAML::Key << "type" << YAML::Value;
  // The type field's offset counts from the start of menu_list, so the whole block is passed; the
  // item field has offset 0 and is applied to each item byte.
  Emit_Value(e, MENU_TYPE_FIELD(), reinterpret_cast<const UINT8 *>(&m));
  e << YAML::Key << "items" << YAML::Value;
  Emit_Scalars(e, MENU_ITEM_FIELD(), m.item, m.no_menu, 1);
  e << YAML::EndMap;
}

}  // namespace

std::string TEXT_EXPORT() {
  const adb_record_type &d = ADBARRAY;
  const tf_tables &t = TEXT_TABLES();
  YAML::Emitter e;
  e << YAML::Comment("ZPK415 codeplug, as zpk415-codeplug export writes it") << YAML::Newline;
  e << YAML::BeginMap;
  e << YAML::Key << TEXT_FORMAT_KEY << YAML::Value << TEXT_FORMAT_VERSION;

  // What a radio keeps when another codeplug is written into it: identity,
  // alignment, individual IDs.
  e << YAML::Key << "radio_own" << YAML::Value << YAML::Comment("the radio's own: kept by the radio, not a fleet's");
  e << YAML::BeginMap;
  Emit_Map(e, "identity", t.radio_info, &d.radio_info);
  Emit_Map(e, "alignment", t.radio_hw, &d.radio_hw);
  e << YAML::Key << "individual_ids" << YAML::Value;
  // This table has no count, so all 12 entries are written.
  Emit_Records(e, INDIVIDUAL_ID_FIELDS(), d.trunk_id.individual_id, 12, sizeof(Ind_ID), true);
  e << YAML::EndMap;

  e << YAML::Key << "radio_wide" << YAML::Value << YAML::BeginMap;
  // Reads the same radio_info block as "identity" above, through a different field table.
  Emit_Map(e, "codeplug", t.codeplug, &d.radio_info);
  Emit_Map(e, "options", t.radio_opt, &d.radio_opt);
  Emit_Map(e, "features", t.radio_feature, &d.radio_feature);
  Emit_Fields(e, SYSTEM_ID_FIELDS(), &d.trunk_id);
  e << YAML::EndMap;

  e << YAML::Key << "personality_vector" << YAML::Value << YAML::Flow << YAML::BeginSeq;
  for (int k = 0; k < d.pers_v.no_pers_vec; ++k) {
    // A kind that is neither of the two is written as its decimal number rather than skipped, so
    // later entries keep their position.
    const UINT16 kind = d.pers_v.pers_vect[k];
    if (kind == T_CONV_VECT) e << "Conv";
    else if (kind == T_TRUNK_PERS) e << "Trunk";
    else e << std::to_string(kind);
  }
  e << YAML::EndSeq;

  e << YAML::Key << "conventional_personalities" << YAML::Value;
  Emit_Records(e, t.conv_pers, d.conv_pers, d.conv_v.no_conv, sizeof(conv_pers_block), false);
  e << YAML::Key << "trunking_systems" << YAML::Value << YAML::BeginSeq;
  for (int i = 0; i < d.system_v.no_trunk; ++i) Emit_System(e, d.trunk_sys[i]);
  e << YAML::EndSeq;
  e << YAML::Key << "trunked_personalities" << YAML::Value << YAML::BeginSeq;
  for (int i = 0; i < d.no_trunk_pers; ++i) Emit_Trunk_Pers(e, d.trunk_pers[i]);
  e << YAML::EndSeq;

  e << YAML::Key << "zones" << YAML::Value << YAML::BeginSeq;
  // A zone without channels still writes an empty list, which keeps the zones after it in place.
  for (int i = 0; i < d.zone_chan.no_zones; ++i)
    Emit_Scalars(e, ZONE_CHANNEL_FIELD(), d.zone_chan.zone[i].talkgroup, d.zone_chan.zone[i].no_channels, 1);
  e << YAML::EndSeq;

  e << YAML::Key << "scan" << YAML::Value << YAML::BeginMap;
  Emit_Fields(e, t.scan_radio, &d.radio_scan);
  e << YAML::Key << "scan_list" << YAML::Value << YAML::Flow << YAML::BeginSeq;
  // Empty slots before the last member are kept as "", and those after it are dropped. Slots 0x12,
  // 0xFF, 0x00 followed only by 0xFF give "Zone 2 Channel 3", "", "Zone 1 Channel 1".
  for (int k = 0; k < SCAN_MEMBERS_SHOWN(d.scan_mem); ++k) e << YAML::DoubleQuoted << SCAN_MEMBER_TEXT(d.scan_mem.scan_list[k]);
  e << YAML::EndSeq;
  Emit_Fields(e, t.scan_mem, &d.scan_mem);
  e << YAML::EndMap;

  e << YAML::Key << "phone_list" << YAML::Value << YAML::BeginSeq;
  // Without quotes an entry made only of digits could be read as a number and lose its leading
  // zeros.
  for (int i = 0; i < d.phone_list.no_phone; ++i) e << YAML::DoubleQuoted << FIELD_TEXT(PHONE_FIELD(), d.phone_list.phone[i].phone);
  e << YAML::EndSeq;
  e << YAML::Key << "call_list" << YAML::Value << YAML::BeginSeq;
  // An ID holding a code its screen cannot show distinctly comes out as "bytes" and its three
  // bytes in hexadecimal.
  for (int i = 0; i < d.call_id.no_call; ++i) e << YAML::DoubleQuoted << FIELD_TEXT(CALL_ID_FIELD(), d.call_id.call[i].call_id);
  e << YAML::EndSeq;

  e << YAML::Key << "menus" << YAML::Value << YAML::BeginMap;
  Emit_Menu(e, "conventional", d.conv_menu);
  Emit_Menu(e, "trunked", d.trunk_menu);
  e << YAML::EndMap;

  e << YAML::Key << "carried" << YAML::Value << YAML::Comment("blocks no screen shows, kept as they are");
  e << YAML::BeginMap;
  Emit_Map(e, "radio_dynamic", t.dyn_radio, &d.radio_dyn);
  Emit_Map(e, "factory_scratch_pad", t.scratch_pad, &d.scratch_pad);
  e << YAML::EndMap;
  e << YAML::EndMap;
  // The emitter owns its buffer and ends with this function, so the text is copied out; it does
  // not end its output with a newline, hence the one added.
  return std::string(e.c_str()) + "\n";
}

// Builds "file:line: where: value: reason", leaving out a line number that is not positive and an
// empty place or value together with their separators.
std::string TEXT_ERROR_LINE(const std::string &file, const text_error &e) {
  std::string s = file + (e.line > 0 ? ":" + std::to_string(e.line) : "") + ": ";
  if (!e.where.empty()) s += e.where + ": ";
  if (!e.value.empty()) s += e.value + ": ";
  return s + e.reason;
}
