// The import: a YAML text applied onto the radio database record by record,
// through the value rules.
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>

#include "codeplug/blocks.h"
#include "codeplug/check.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "codeplug/rules.h"
#include "textform/channels.h"
#include "textform/fields.h"
#include "textform/shapes.h"
#include "textform/textform.h"

namespace {

struct importer {
  std::vector<text_error> &errors;
  // The systems' channels as the base shows them: a channel written as the
  // base's export writes it is left as it is, even when the text changes
  // the system's splits or raster it is read through.
  struct base_system {
    trunk_sys_grp group;
    text_channels channels;
  };
  std::vector<base_system> base_systems;
  // The base's 800 MHz words a Splinter Channel change moves: each system's
  // control channels, each personality's failsoft channels.  A channel the
  // text writes as the base's export wrote it keeps its moved word.
  std::vector<std::vector<UINT16>> base_control, base_failsoft;

  void Keep_Base_Systems() {
    const adb_record_type &a = ADBARRAY;
    base_systems.resize(a.trunk_sys != nullptr ? a.system_v.no_trunk : 0);
    for (size_t i = 0; i < base_systems.size(); ++i) {
      base_system &b = base_systems[i];
      TEXT_CHANNELS_OF(&a.trunk_sys[i], b.channels);
      b.group = trunk_sys_grp{};
      b.group.sys_blk = a.trunk_sys[i].sys_blk;
      b.channels.system = &b.group;
      const ctrl_chan_blk &c = a.trunk_sys[i].cchan_blk;
      base_control.emplace_back(c.ctrl_chan_list, c.ctrl_chan_list + (c.ctrl_chan_list != nullptr ? c.no_ctrl_chan : 0));
    }
    for (int i = 0; i < (a.trunk_pers != nullptr ? a.no_trunk_pers : 0); ++i) {
      const fs_chan_blk &f = a.trunk_pers[i].fschan_blk;
      base_failsoft.emplace_back(f.fs_chan, f.fs_chan + (f.fs_chan != nullptr ? f.no_failsoft : 0));
    }
  }
  // The base's channels of system `g` (now in the database); `now` for a
  // system the base did not have.
  const text_channels &Shown(const trunk_sys_grp *g, const text_channels &now) const {
    if (g == nullptr || ADBARRAY.trunk_sys == nullptr) return now;
    const size_t i = static_cast<size_t>(g - ADBARRAY.trunk_sys);
    return i < base_systems.size() ? base_systems[i].channels : now;
  }

  void Error(const YAML::Node &at, const std::string &where, const std::string &value, const std::string &reason) {
    errors.push_back({at.Mark().line + 1, where, value, reason});
  }
};

// The entry of a map named `key` (null node when there is none).
YAML::Node Find(const YAML::Node &map, const std::string &key) {
  for (YAML::const_iterator it = map.begin(); it != map.end(); ++it)
    if (it->first.IsScalar() && it->first.Scalar() == key) return it->second;
  return YAML::Node(YAML::NodeType::Undefined);
}

// Every key of a map is one of the record's fields or parts, and only once.
bool Keys_Known(importer &im, const YAML::Node &map, const std::string &path, const tf_fields &fs,
                std::initializer_list<const char *> parts) {
  if (!map.IsMap()) {
    im.Error(map, path, "", "not a map of fields");
    return false;
  }
  std::set<std::string> seen;
  for (YAML::const_iterator it = map.begin(); it != map.end(); ++it) {
    const std::string key = it->first.IsScalar() ? it->first.Scalar() : "";
    bool known = false;
    for (const tf_field &f : fs) known = known || f.key == key;
    for (const char *p : parts) known = known || key == p;
    if (!known)
      im.Error(it->first, path + (path.empty() ? "" : ".") + key, "", "unknown field");
    else if (!seen.insert(key).second)
      im.Error(it->first, path + "." + key, "", "given more than once");
  }
  return true;
}

// The text of a value node for field f: a scalar, or a list's elements
// joined by blanks; false when its shape is not the field's.
bool Value_Text(const tf_field &f, const YAML::Node &n, std::string &text) {
  if (FIELD_IS_LIST(f)) {
    if (!n.IsSequence()) return false;
    text.clear();
    for (const YAML::Node &e : n) {
      if (!e.IsScalar()) return false;
      text += (text.empty() ? "" : " ") + e.Scalar();
    }
    return true;
  }
  if (n.IsNull()) {
    text.clear();
    return true;
  }
  if (!n.IsScalar()) return false;
  text = n.Scalar();
  return true;
}

// One value onto the record: left as it is when written as export writes
// the record's value, otherwise through the field's rules.
void Apply_Value(importer &im, const tf_field &f, const YAML::Node &n, const std::string &where, UINT8 *rec) {
  std::string text;
  if (!Value_Text(f, n, text)) {
    im.Error(n, where, "", FIELD_IS_LIST(f) ? "not a list of values" : "not a single value");
    return;
  }
  if (text == FIELD_TEXT(f, rec)) return;
  if (const char *reason = FIELD_PARSE(f, text, rec)) im.Error(n, where, text, reason);
}

void Apply_Fields(importer &im, const YAML::Node &map, const std::string &path, const tf_fields &fs, void *record) {
  for (const tf_field &f : fs) {
    const YAML::Node n = Find(map, f.key);
    if (n.IsDefined()) Apply_Value(im, f, n, path + "." + f.key, static_cast<UINT8 *>(record));
  }
}

void Apply_Map(importer &im, const YAML::Node &map, const std::string &path, const tf_fields &fs, void *record) {
  if (Keys_Known(im, map, path, fs, {})) Apply_Fields(im, map, path, fs, record);
}

// A list node of at most `limit` entries; its length, or -1 after an error.
int List_Length(importer &im, const YAML::Node &n, const std::string &path, int limit, const char *what) {
  if (!n.IsSequence()) {
    im.Error(n, path, "", "not a list");
    return -1;
  }
  if (static_cast<int>(n.size()) > limit) {
    im.Error(n, path, "", "more than " + std::to_string(limit) + " " + what);
    return -1;
  }
  return static_cast<int>(n.size());
}

std::string Item(const std::string &path, size_t i) { return path + "." + std::to_string(i + 1); }

// A table of `old` entries grown or cut to `n`; new entries zeroed.
template <typename T>
bool Resize(importer &im, const YAML::Node &n, const std::string &path, T *&table, int old, int count) {
  if (old == count && (count == 0 || table != nullptr)) return true;
  void *t = table;
  if (!ADB_RESIZE(&t, table != nullptr ? old : 0, count, sizeof(T))) {
    im.Error(n, path, "", "out of memory");
    return false;
  }
  table = static_cast<T *>(t);
  return true;
}

// A list of scalars, each through `f`, into a table resized to the list.
template <typename T>
void Apply_Scalars(importer &im, const YAML::Node &n, const std::string &path, const tf_field &f, T *&table,
                   UINT8 &count, int limit, const char *what) {
  const int len = List_Length(im, n, path, limit, what);
  if (len < 0) return;
  if (!Resize(im, n, path, table, count, len)) return;
  count = static_cast<UINT8>(len);
  for (int i = 0; i < len; ++i) Apply_Value(im, f, n[i], Item(path, i), reinterpret_cast<UINT8 *>(&table[i]));
}

template <typename T>
void Apply_Records(importer &im, const YAML::Node &n, const std::string &path, const tf_fields &fs, T *&table,
                   UINT8 &count, int limit, const char *what) {
  const int len = List_Length(im, n, path, limit, what);
  if (len < 0) return;
  if (!Resize(im, n, path, table, count, len)) return;
  count = static_cast<UINT8>(len);
  for (int i = 0; i < len; ++i) Apply_Map(im, n[i], Item(path, i), fs, &table[i]);
}

// ---- Personalities -------------------------------------------------------------
void Import_Conv(importer &im, const YAML::Node &n) {
  const std::string path = "conventional_personalities";
  adb_record_type &a = ADBARRAY;
  const int len = List_Length(im, n, path, LIST_LIMIT(LIST_CONV_PERS), "personalities");
  if (len < 0) return;
  const int old = a.conv_pers != nullptr ? a.conv_v.no_conv : 0;
  if (!Resize(im, n, path, a.conv_pers, old, len) || !Resize(im, n, path, a.conv_v.conv_pers, old, len)) return;
  for (int i = old; i < len; ++i) a.conv_pers[i] = ADB_OBT_SET() ? DEFAULT_CONV_PERSBLK : DEFAULT_CONV_PERSBLK8;
  a.conv_v.no_conv = static_cast<UINT8>(len);
  if (len > 0) a.conv_v.block_type = T_CONV_VECT;
  for (int i = 0; i < len; ++i) Apply_Map(im, n[i], Item(path, i), TEXT_TABLES().conv_pers, &a.conv_pers[i]);
}

// One channel (or failsoft word) written as text: left as it is when
// written as export writes it, otherwise through the rules.
void Apply_Channel(importer &im, const YAML::Node &n, const std::string &where, const text_channels &c, bool tx,
                   bool failsoft, UINT16 &word, const UINT16 *base = nullptr) {
  if (!n.IsScalar()) {
    im.Error(n, where, "", "not a single value");
    return;
  }
  const std::string text = n.Scalar();
  const text_channels &shown = im.Shown(c.system, c);
  const UINT16 as_base = base != nullptr ? *base : word;
  if (text == (failsoft ? FAILSOFT_TEXT(shown, as_base, tx) : CHANNEL_TEXT(shown, as_base, tx))) return;
  unsigned channel;
  UINT16 w;
  const char *reason = failsoft ? FAILSOFT_PARSE(c, text, tx, &w) : CHANNEL_PARSE(c, text, tx, &channel);
  if (reason != nullptr) {
    im.Error(n, where, text, reason);
    return;
  }
  word = failsoft ? w : static_cast<UINT16>(channel);
}

void Apply_Channels(importer &im, const YAML::Node &n, const std::string &path, const text_channels &c, UINT16 *&list,
                    UINT8 &count, int limit, const char *what, bool failsoft, const std::vector<UINT16> *base) {
  const int len = List_Length(im, n, path, limit, what);
  if (len < 0 || !Resize(im, n, path, list, count, len)) return;
  const int old = count;
  count = static_cast<UINT8>(len);
  for (int i = 0; i < len; ++i) {
    const bool kept = base != nullptr && i < old && i < static_cast<int>(base->size());
    Apply_Channel(im, n[i], Item(path, i), c, true, failsoft, list[i], kept ? &(*base)[static_cast<size_t>(i)] : nullptr);
  }
}

template <typename P>
void Apply_Pairs(importer &im, const YAML::Node &n, const std::string &path, const text_channels &c, P *&list,
                 UINT8 &count, int limit, const char *what, UINT16 P::*tx, UINT16 P::*rx, bool failsoft) {
  const int len = List_Length(im, n, path, limit, what);
  if (len < 0 || !Resize(im, n, path, list, count, len)) return;
  count = static_cast<UINT8>(len);
  for (int i = 0; i < len; ++i) {
    const YAML::Node m = n[i];
    const std::string at = Item(path, i);
    if (!Keys_Known(im, m, at, {}, {"transmit", "receive"})) continue;
    const YAML::Node t = Find(m, "transmit"), r = Find(m, "receive");
    if (t.IsDefined()) Apply_Channel(im, t, at + ".transmit", c, true, failsoft, list[i].*tx);
    if (r.IsDefined()) Apply_Channel(im, r, at + ".receive", c, false, failsoft, list[i].*rx);
  }
}

// The failsoft of a personality, through the channels of its system.
void Import_Failsoft(importer &im, const YAML::Node &n, const std::string &path, trunk_pers_grp &p,
                     const std::vector<UINT16> *base) {
  const bool obt = OTHER_BAND();
  text_channels c;
  TEXT_CHANNELS_OF(PERS_SYSTEM(p), c);
  if (obt && !Keys_Known(im, n, path, {}, {"ag_fs_tx_frequency", "ag_fs_rx_frequency", "channels"})) return;
  if (!obt && !Keys_Known(im, n, path, {}, {"ag_fs_frequency", "channels"})) return;
  const YAML::Node ch = Find(n, "channels");
  if (obt) {
    const YAML::Node tx = Find(n, "ag_fs_tx_frequency"), rx = Find(n, "ag_fs_rx_frequency");
    if (tx.IsDefined()) Apply_Channel(im, tx, path + ".ag_fs_tx_frequency", c, true, false, p.fs_blk.ag_fs_tx_chan);
    if (rx.IsDefined()) Apply_Channel(im, rx, path + ".ag_fs_rx_frequency", c, false, false, p.fs_blk.ag_fs_rx_chan);
    if (ch.IsDefined())
      Apply_Pairs(im, ch, path + ".channels", c, p.fs_blk.fs_chan, p.fs_blk.no_failsoft, MAX_FAILSOFT,
                  "failsoft channels", &fs_chan_inc::fs_tx_chan, &fs_chan_inc::fs_rx_chan, true);
  } else {
    const YAML::Node ag = Find(n, "ag_fs_frequency");
    if (ag.IsDefined()) Apply_Channel(im, ag, path + ".ag_fs_frequency", c, true, false, p.fschan_blk.ag_fs_chan_inc);
    if (ch.IsDefined())
      Apply_Channels(im, ch, path + ".channels", c, p.fschan_blk.fs_chan, p.fschan_blk.no_failsoft, MAX_FAILSOFT,
                     "failsoft channels", true, base);
  }
}

void Import_Trunk_Pers(importer &im, const YAML::Node &n) {
  const std::string path = "trunked_personalities";
  adb_record_type &a = ADBARRAY;
  const tf_tables &t = TEXT_TABLES();
  const int len = List_Length(im, n, path, MAX_PERS_VEC, "personalities");
  if (len < 0) return;
  const int old = a.trunk_pers != nullptr ? a.no_trunk_pers : 0;
  for (int i = len; i < old; ++i) ADB_RELEASE_PERS(a.trunk_pers[i]);
  if (!Resize(im, n, path, a.trunk_pers, old, len)) return;
  for (int i = old; i < len; ++i) {
    trunk_pers_grp &p = a.trunk_pers[i];
    p.pers_blk = DEFAULT_TRUNK_PERSBLK;
    p.talkgrp_blk.block_type = T_TALKGROUP;
    p.fs_blk.block_type = T_OB_FAILSOFT;
    p.fschan_blk.block_type = T_FAILSOFT_800;
  }
  a.no_trunk_pers = static_cast<UINT8>(len);
  for (int i = 0; i < len; ++i) {
    const YAML::Node m = n[i];
    const std::string at = Item(path, i);
    tf_fields all = t.trunk_pers;
    all.insert(all.end(), t.talkgroup_blk.begin(), t.talkgroup_blk.end());
    if (!Keys_Known(im, m, at, all, {"talkgroups", "failsoft"})) continue;
    trunk_pers_grp &p = a.trunk_pers[i];
    Apply_Fields(im, m, at, t.trunk_pers, &p.pers_blk);
    const int fs_type = FS_TYPE(p), talkgroups = p.talkgrp_blk.no_talkgrp;
    Apply_Fields(im, m, at, t.talkgroup_blk, &p.talkgrp_blk);
    // A failsoft type the personality's system does not offer on the screen.
    const int now = p.talkgrp_blk.Byte2 >> 6;
    if (now != fs_type && RULE_FAILSOFT_TYPE(p, now) != RULE_OK) {
      const YAML::Node typed = Find(m, "failsoft_type");
      im.Error(typed, at + ".failsoft_type", typed.IsScalar() ? typed.Scalar() : "",
               "a failsoft type the personality's system does not offer (its coverage type)");
    }
    const YAML::Node tg = Find(m, "talkgroups");
    if (tg.IsDefined())
      Apply_Scalars(im, tg, at + ".talkgroups", TALKGROUP_FIELD(), p.talkgrp_blk.tg_struct, p.talkgrp_blk.no_talkgrp,
                    LIST_LIMIT(LIST_TALKGROUPS), "talkgroups");
    const YAML::Node fs = Find(m, "failsoft");
    const size_t k = static_cast<size_t>(i);
    if (fs.IsDefined()) Import_Failsoft(im, fs, at + ".failsoft", p, k < im.base_failsoft.size() ? &im.base_failsoft[k] : nullptr);
    // A failsoft type or talkgroup list changed grows the failsoft list as
    // on the screens: the entries the text gives kept, fillers after them.
    if ((FS_TYPE(p) != fs_type || p.talkgrp_blk.no_talkgrp != talkgroups) && !GROW_FAILSOFT(p))
      im.Error(m, at + ".failsoft", "", "out of memory");
  }
}

// ---- Channel assignment splits ---------------------------------------------------
// A side's value typed as on the CHANNEL ASSIGNMENT DATA screen.
struct split_value {
  YAML::Node node;
  std::string where, text;
  bool given = false;
};

// The screen's hidden values of a blank side, kept as written: a spacing
// of the screen's, frequencies the stored steps above the base can hold.
const char *Hidden_Value(chan_assign_side &side, int key, const std::string &text) {
  double v;
  if (!PARSE_MHZ(text, &v)) return key == 1 ? "not a spacing in kHz" : "not a frequency in MHz";
  if (key == 1) {
    const int code = SPACING_CODE(v / 1000);
    if (code < 0) return RULE_TEXT(RULE_NOT_A_SPACING);
    SPLIT_SET_SPACING(side, code);
    return nullptr;
  }
  const double steps = (v - BASE_MHZ()) / side.step + 0.5;
  if (steps < 0) return "below the radio's frequency base";
  if (steps >= 65536) return "too far above the radio's frequency base";
  (key == 2 ? side.start : side.end) = v;
  return nullptr;
}

// One side of split k: its status, spacing, start and end, each written
// otherwise than the base shows it taken through the screen's rules.
bool Apply_Side(importer &im, chan_assign_elem w[MAX_ASSIGN], int k, bool tx, split_value v[4]) {
  bool changed = false;
  chan_assign_side &side = tx ? w[k].tx : w[k].rx;
  auto refuse = [&im](const split_value &x, const char *reason) { im.Error(x.node, x.where, x.text, reason); };
  if (v[0].given) {
    const std::string t = TRIM(v[0].text);
    const bool enable = strcasecmp(t.c_str(), "Enable") == 0, blank = strcasecmp(t.c_str(), "Blank") == 0;
    if (!enable && !blank) {
      refuse(v[0], "not Enable or Blank");
    } else if (enable != side.enabled) {
      if (const int refused = SPLIT_SWITCH(w, k, tx)) refuse(v[0], RULE_TEXT(refused));
      else changed = true;
    }
  }
  if (!side.enabled) {
    for (int i = 1; i < 4; ++i) {
      if (!v[i].given) continue;
      if (const char *reason = Hidden_Value(side, i, v[i].text)) refuse(v[i], reason);
      else changed = true;
    }
    return changed;
  }
  double f[4] = {};
  for (int i = 1; i < 4; ++i) {
    if (v[i].given && !PARSE_MHZ(v[i].text, &f[i])) {
      refuse(v[i], i == 1 ? "not a spacing in kHz" : "not a frequency in MHz");
      v[i].given = false;
    }
  }
  if (v[1].given) {
    if (const int refused = SPLIT_SPACING_TYPED(w, k, tx, f[1])) refuse(v[1], RULE_TEXT(refused));
    else changed = true;
  }
  // A start and an end given together are checked as a pair: the start
  // against the end given, then the end against the start taken (the
  // screen reaches any such pair in a few steps, one value at a time).
  if (v[2].given) {
    const double end = side.end;
    if (v[3].given) side.end = f[3];
    if (const int refused = SPLIT_START_TYPED(w, k, tx, f[2])) {
      side.end = end;
      refuse(v[2], RULE_TEXT(refused));
    } else {
      changed = true;
    }
  }
  if (v[3].given) {
    if (const int refused = SPLIT_END_TYPED(w, k, tx, f[3])) refuse(v[3], RULE_TEXT(refused));
    else changed = true;
  }
  return changed;
}

// The splits of a system, as the CHANNEL ASSIGNMENT DATA screen edits them:
// a side's stored words first (when the text gives them otherwise than the
// base holds them), then every value written otherwise than the base shows
// it, split by split, each change carried to the later splits; the screen's
// write-back once something changed.
void Import_Splits(importer &im, const YAML::Node &n, const std::string &path, trunk_sys_grp &s) {
  ob_chan_assign &o = s.ob_chan;
  const int old = o.assign != nullptr ? o.no_assign : 0;
  const int len = List_Length(im, n, path, MAX_ASSIGN, "splits");
  if (len < 0 || !Resize(im, n, path, o.assign, o.no_assign, len)) return;
  for (int i = old; i < len; ++i) o.assign[i] = ob_assign{0x01FF, 0, 0, 0x03FF, 0, 0};  // a new split is blank
  o.no_assign = static_cast<UINT8>(len);
  const tf_fields &keys = TEXT_TABLES().ob_assign;
  std::vector<bool> known(static_cast<size_t>(len));
  for (int k = 0; k < len; ++k) {
    known[static_cast<size_t>(k)] = Keys_Known(im, n[k], Item(path, static_cast<size_t>(k)), keys, {});
    if (!known[static_cast<size_t>(k)]) continue;
    for (bool tx : {false, true}) {
      const std::string key = std::string(tx ? "tx_" : "rx_") + "stored";
      const YAML::Node v = Find(n[k], key);
      if (!v.IsDefined()) continue;
      split_side_text base;
      SPLIT_SIDE_TEXT(s, k, tx, base);
      const std::string where = Item(path, static_cast<size_t>(k)) + "." + key;
      UINT16 w[3];
      if (!v.IsScalar()) {
        im.Error(v, where, "", "not a single value");
      } else if (v.Scalar() != base.stored && !SPLIT_STORED_PARSE(v.Scalar(), w)) {
        im.Error(v, where, v.Scalar(), "not three hexadecimal words (the side's word, start and end)");
      } else if (v.Scalar() != base.stored) {
        ob_assign &a = o.assign[k];
        (tx ? a.Word3 : a.Word9) = w[0];
        (tx ? a.ob_tx_start : a.ob_rx_start) = w[1];
        (tx ? a.ob_tx_end : a.ob_rx_end) = w[2];
      }
    }
  }
  // The values as the base (with its stored words as written) shows them.
  std::vector<split_side_text> base(static_cast<size_t>(2 * len));
  for (int k = 0; k < len; ++k)
    for (bool tx : {false, true}) SPLIT_SIDE_TEXT(s, k, tx, base[static_cast<size_t>(2 * k + tx)]);
  chan_assign_elem w[MAX_ASSIGN];
  BUILD_CHAN_ASSIGN(s, w);
  bool changed = false;
  for (int k = 0; k < len; ++k) {
    if (!known[static_cast<size_t>(k)]) continue;
    for (bool tx : {false, true}) {
      const split_side_text &b = base[static_cast<size_t>(2 * k + tx)];
      const std::string *shown[] = {&b.status, &b.spacing, &b.start, &b.end};
      split_value v[4];
      for (int i = 0; i < 4; ++i) {
        const std::string key = std::string(tx ? "tx_" : "rx_") + SPLIT_KEYS[i];
        v[i].node = Find(n[k], key);
        v[i].where = Item(path, static_cast<size_t>(k)) + "." + key;
        if (!v[i].node.IsDefined()) continue;
        if (!v[i].node.IsScalar()) {
          im.Error(v[i].node, v[i].where, "", "not a single value");
          continue;
        }
        v[i].text = v[i].node.Scalar();
        v[i].given = v[i].text != *shown[i];
      }
      changed = Apply_Side(im, w, k, tx, v) || changed;
    }
  }
  if (changed) STORE_CHAN_ASSIGN(w, o.assign, len);
}

void Import_Systems(importer &im, const YAML::Node &n) {
  const std::string path = "trunking_systems";
  adb_record_type &a = ADBARRAY;
  const tf_tables &t = TEXT_TABLES();
  const int len = List_Length(im, n, path, LIST_LIMIT(LIST_TRUNK_SYS), "systems");
  if (len < 0) return;
  const int old = a.trunk_sys != nullptr ? a.system_v.no_trunk : 0;
  for (int i = len; i < old; ++i) ADB_RELEASE_SYS(a.trunk_sys[i]);
  if (!Resize(im, n, path, a.trunk_sys, old, len) || !Resize(im, n, path, a.system_v.trunk_sys, old, len)) return;
  for (int i = old; i < len; ++i) {
    trunk_sys_grp &s = a.trunk_sys[i];
    s.sys_blk = DEFAULT_TRUNK_SYSBLK;
    s.dyn_blk = DEFAULT_TRUNK_DYNBLK;
    s.cc_blk.block_type = T_OB_CTRL_CHAN;
    s.cchan_blk.block_type = T_CTRL_CHAN_800;
    s.ob_chan.block_type = T_OB_CHAN_ASSIGN;
  }
  a.system_v.no_trunk = static_cast<UINT8>(len);
  const bool obt = OTHER_BAND();
  for (int i = 0; i < len; ++i) {
    const YAML::Node m = n[i];
    const std::string at = Item(path, i);
    if (!Keys_Known(im, m, at, t.trunk_sys, {"dynamic", "control_channels", "channel_assignment"})) continue;
    trunk_sys_grp &s = a.trunk_sys[i];
    const UINT8 splinter = s.sys_blk.Byte13 & SYS_SPLINTER, coverage = s.sys_blk.Byte2 & SYS_ASEL_SEL,
                auto_site = s.sys_blk.Byte4 & SYS_AUTO_SITE_REG;
    Apply_Fields(im, m, at, t.trunk_sys, &s.sys_blk);
    // Splinter Channel changed: the 800 MHz channels moved as on the screen
    // (before the control channels, so that those the text gives win).
    if ((s.sys_blk.Byte13 & SYS_SPLINTER) != splinter)
      SPLINTER_CHANGED(i + 1, (s.sys_blk.Byte13 & SYS_CHAN_ASSIGN) != 0, splinter == 0);
    const YAML::Node dyn = Find(m, "dynamic"), cc = Find(m, "control_channels"), ca = Find(m, "channel_assignment");
    if (dyn.IsDefined()) Apply_Map(im, dyn, at + ".dynamic", t.dyn_trunk_sys, &s.dyn_blk);
    if (ca.IsDefined() && !obt) im.Error(ca, at + ".channel_assignment", "", "only other-band systems have one");
    // The splits first: the control channels are read through them.
    if (ca.IsDefined() && obt) Import_Splits(im, ca, at + ".channel_assignment", s);
    text_channels c;
    TEXT_CHANNELS_OF(&s, c);
    if (cc.IsDefined() && obt)
      Apply_Pairs(im, cc, at + ".control_channels", c, s.cc_blk.ctrl_chan_list, s.cc_blk.no_ctrl_chan, MAX_OB_CTRL_CHAN,
                  "control channels", &ctrl_chan::ctrl_tx, &ctrl_chan::ctrl_rx, false);
    if (cc.IsDefined() && !obt)
      Apply_Channels(im, cc, at + ".control_channels", c, s.cchan_blk.ctrl_chan_list, s.cchan_blk.no_ctrl_chan,
                     MAX_CTRL_CHAN_800, "control channels", false,
                     static_cast<size_t>(i) < im.base_control.size() ? &im.base_control[static_cast<size_t>(i)] : nullptr);
    // A coverage or auto site registration change cuts the control channels
    // as on the screen: those past what the system may now have go, even
    // when the text writes them.
    if ((s.sys_blk.Byte2 & SYS_ASEL_SEL) != coverage || (s.sys_blk.Byte4 & SYS_AUTO_SITE_REG) != auto_site)
      COVERAGE_CHANGED(s, (s.sys_blk.Byte2 & SYS_ASEL_SEL) >> 6 == ASEL_WAC, (s.sys_blk.Byte4 & SYS_AUTO_SITE_REG) != 0);
  }
}

// The personality vector: as written, or (when the text leaves it as it is)
// kept in step with the personality lists as the editors keep it: a new
// trunked personality's entry at its end, a conventional entry when there
// are conventional personalities.
void Import_Vector(importer &im, const YAML::Node &n) {
  pers_vect_block &v = ADBARRAY.pers_v;
  std::vector<UINT16> kinds(v.pers_vect, v.pers_vect + (v.pers_vect != nullptr ? v.no_pers_vec : 0));
  const std::string path = "personality_vector";
  bool written = false;
  if (n.IsDefined()) {
    const int len = List_Length(im, n, path, LIST_LIMIT(LIST_PERS_VECTOR), "entries");
    if (len < 0) return;
    std::vector<UINT16> given;
    for (int i = 0; i < len; ++i) {
      const std::string e = n[i].IsScalar() ? TRIM(n[i].Scalar()) : "";
      const bool same = i < static_cast<int>(kinds.size()) && e == std::to_string(kinds[i]);
      if (strcasecmp(e.c_str(), "Conv") == 0) given.push_back(T_CONV_VECT);
      else if (strcasecmp(e.c_str(), "Trunk") == 0) given.push_back(T_TRUNK_PERS);
      else if (same) given.push_back(kinds[i]);
      else im.Error(n[i], Item(path, i), e, "not Trunk or Conv");
    }
    written = given != kinds;
    kinds = given;
  }
  int trunked = 0, conv = 0;
  for (UINT16 k : kinds) {
    trunked += k == T_TRUNK_PERS;
    conv += k == T_CONV_VECT;
  }
  const YAML::Node at = n.IsDefined() ? n : YAML::Node();
  if (written) {
    if (trunked != ADBARRAY.no_trunk_pers)
      im.Error(n, path, "", "holds " + std::to_string(trunked) + " Trunk entries for " +
                                std::to_string(ADBARRAY.no_trunk_pers) + " trunked personalities");
    if (conv > 1 || (conv == 0 && ADBARRAY.conv_v.no_conv > 0))
      im.Error(n, path, "", "holds one Conv entry when there are conventional personalities");
  } else {
    while (trunked < ADBARRAY.no_trunk_pers) {
      kinds.push_back(T_TRUNK_PERS);
      ++trunked;
    }
    for (size_t k = kinds.size(); trunked > ADBARRAY.no_trunk_pers && k-- > 0;) {
      if (kinds[k] == T_TRUNK_PERS) {
        kinds.erase(kinds.begin() + static_cast<long>(k));
        --trunked;
      }
    }
    if (conv == 0 && ADBARRAY.conv_v.no_conv > 0) kinds.push_back(T_CONV_VECT);
    if (static_cast<int>(kinds.size()) > MAX_PERS_VEC) {
      im.errors.push_back({n.IsDefined() ? n.Mark().line + 1 : 0, path, "", "more than 8 personalities in all"});
      return;
    }
  }
  if (kinds.size() == static_cast<size_t>(v.pers_vect != nullptr ? v.no_pers_vec : 0) &&
      std::equal(kinds.begin(), kinds.end(), v.pers_vect))
    return;
  if (!Resize(im, at, path, v.pers_vect, v.pers_vect != nullptr ? v.no_pers_vec : 0, static_cast<int>(kinds.size())))
    return;
  std::copy(kinds.begin(), kinds.end(), v.pers_vect);
  v.no_pers_vec = static_cast<UINT8>(kinds.size());
  v.block_type = T_PERS_VECT;
}

void Import_Zones(importer &im, const YAML::Node &n) {
  const std::string path = "zones";
  adb_record_type &a = ADBARRAY;
  zone_channel_block &z = a.zone_chan;
  const int len = List_Length(im, n, path, LIST_LIMIT(LIST_ZONES), "zones");
  if (len < 0) return;
  const int old = z.zone != nullptr ? z.no_zones : 0;
  if (len != old) {
    for (int i = len; i < old; ++i) ADB_FREE(z.zone[i].talkgroup);
    if (!Resize(im, n, path, z.zone, old, len)) return;
    z.no_zones = static_cast<UINT8>(len);
    z.block_type = T_ZONE_CHAN;
    // The zone vector follows the zones, as on the zone screen.
    if (!Resize(im, n, path, a.zone_v.zone_vect, a.zone_v.zone_vect != nullptr ? a.zone_v.no_zone : 0, len)) return;
    a.zone_v.no_zone = static_cast<UINT8>(len);
    a.zone_v.block_type = T_ZONE_VECT;
  }
  const int limit = LIST_LIMIT(LIST_ZONE_CHANNELS);
  for (int i = 0; i < len; ++i)
    Apply_Scalars(im, n[i], Item(path, i), ZONE_CHANNEL_FIELD(), z.zone[i].talkgroup, z.zone[i].no_channels, limit,
                  "channels in a zone");
}

// A call or phone list: each entry through its field; the table keeps its
// spare entry, and a new entry starts empty (every code 15), as one added on
// its screen.
template <typename T>
void Import_Entries(importer &im, const YAML::Node &n, const char *path, T *&table, UINT8 &count, list_kind kind,
                    const tf_field &f) {
  // A list the codeplug holds already longer than the screen's limit (the
  // block has room for one call more) is left as long as it is.
  const int old = table != nullptr ? count : 0;
  const int len = List_Length(im, n, path, std::max(LIST_LIMIT(kind), old), "entries");
  if (len < 0) return;
  if (len != old) {
    if (!Resize(im, n, path, table, table != nullptr ? count + 1 : 0, len + 1)) return;
    for (int i = old; i < len; ++i) std::memset(&table[i], 0xFF, sizeof(T));
    count = static_cast<UINT8>(len);
  }
  for (int i = 0; i < len; ++i) Apply_Value(im, f, n[i], Item(path, i), reinterpret_cast<UINT8 *>(&table[i]));
}

// The scan list's members, the slots after them empty; the member count
// follows them as on the scan list screen (unless the text gives its own).
void Import_Scan_List(importer &im, const YAML::Node &n, radio_scan_member &m) {
  const std::string path = "scan.scan_list";
  const int len = List_Length(im, n, path, LIST_LIMIT(LIST_SCAN), "members");
  if (len < 0) return;
  UINT8 list[SCAN_SLOTS];
  std::memcpy(list, m.scan_list, sizeof list);
  for (int k = len; k < SCAN_SLOTS; ++k) list[k] = SCAN_SLOT_EMPTY;
  for (int k = 0; k < len; ++k) {
    const YAML::Node e = n[k];
    const std::string where = Item(path, static_cast<size_t>(k));
    if (!e.IsScalar()) {
      im.Error(e, where, "", "not a single value");
      continue;
    }
    if (e.Scalar() == SCAN_MEMBER_TEXT(m.scan_list[k])) continue;
    if (const char *reason = SCAN_MEMBER_PARSE(e.Scalar(), &list[k])) im.Error(e, where, e.Scalar(), reason);
  }
  if (std::memcmp(list, m.scan_list, sizeof list) == 0) return;
  std::memcpy(m.scan_list, list, sizeof list);
  int members = 0;
  while (members < SCAN_SLOTS && list[members] != SCAN_SLOT_EMPTY) ++members;
  m.no_scan = static_cast<UINT8>(members);
}

void Import_Menu(importer &im, const YAML::Node &n, const std::string &path, menu_list &m) {
  const tf_fields type = {MENU_TYPE_FIELD()};
  if (!Keys_Known(im, n, path, type, {"items"})) return;
  Apply_Fields(im, n, path, type, &m);
  const YAML::Node items = Find(n, "items");
  if (items.IsDefined()) Apply_Scalars(im, items, path + ".items", MENU_ITEM_FIELD(), m.item, m.no_menu, MAX_MENU, "items");
}

void Import_Document(importer &im, const YAML::Node &doc) {
  adb_record_type &d = ADBARRAY;
  const tf_tables &t = TEXT_TABLES();
  im.Keep_Base_Systems();
  if (!Keys_Known(im, doc, "", {}, {TEXT_FORMAT_KEY, "radio_own", "radio_wide", "personality_vector",
                                    "conventional_personalities", "trunking_systems", "trunked_personalities", "zones",
                                    "scan", "phone_list", "call_list", "menus", "carried"}))
    return;
  const YAML::Node format = Find(doc, TEXT_FORMAT_KEY);
  if (format.IsDefined() && !(format.IsScalar() && format.Scalar() == std::to_string(TEXT_FORMAT_VERSION)))
    im.Error(format, TEXT_FORMAT_KEY, format.IsScalar() ? format.Scalar() : "", "not a version this program reads (1)");

  const YAML::Node own = Find(doc, "radio_own");
  if (own.IsDefined() && Keys_Known(im, own, "radio_own", {}, {"identity", "alignment", "individual_ids"})) {
    const YAML::Node info = Find(own, "identity"), hw = Find(own, "alignment"), ids = Find(own, "individual_ids");
    if (info.IsDefined()) Apply_Map(im, info, "radio_own.identity", t.radio_info, &d.radio_info);
    if (hw.IsDefined()) Apply_Map(im, hw, "radio_own.alignment", t.radio_hw, &d.radio_hw);
    if (ids.IsDefined()) {
      const std::string path = "radio_own.individual_ids";
      const int len = List_Length(im, ids, path, 12, "IDs");
      if (len >= 0 && len != 12) im.Error(ids, path, "", "a list of the 12 individual IDs");
      for (int i = 0; i < len; ++i) Apply_Map(im, ids[i], Item(path, i), INDIVIDUAL_ID_FIELDS(), &d.trunk_id.individual_id[i]);
    }
  }
  const YAML::Node wide = Find(doc, "radio_wide");
  if (wide.IsDefined() && Keys_Known(im, wide, "radio_wide", SYSTEM_ID_FIELDS(), {"codeplug", "options", "features"})) {
    const YAML::Node cp = Find(wide, "codeplug"), opt = Find(wide, "options"), fea = Find(wide, "features");
    if (cp.IsDefined()) Apply_Map(im, cp, "radio_wide.codeplug", t.codeplug, &d.radio_info);
    if (opt.IsDefined()) Apply_Map(im, opt, "radio_wide.options", t.radio_opt, &d.radio_opt);
    if (fea.IsDefined()) Apply_Map(im, fea, "radio_wide.features", t.radio_feature, &d.radio_feature);
    Apply_Fields(im, wide, "radio_wide", SYSTEM_ID_FIELDS(), &d.trunk_id);
  }
  if ((d.radio_feature.Byte2 & FEATURE_OBT) != ((RADIO_FEATURE & 0x0010) != 0 ? FEATURE_OBT : 0))
    im.errors.push_back({0, "radio_wide.features.obt", "", "the model's trunking form is the other"});

  const YAML::Node conv = Find(doc, "conventional_personalities"), sys = Find(doc, "trunking_systems"),
                   tp = Find(doc, "trunked_personalities");
  if (conv.IsDefined()) Import_Conv(im, conv);
  if (sys.IsDefined()) Import_Systems(im, sys);
  if (tp.IsDefined()) Import_Trunk_Pers(im, tp);
  Import_Vector(im, Find(doc, "personality_vector"));
  const YAML::Node zones = Find(doc, "zones");
  if (zones.IsDefined()) Import_Zones(im, zones);

  const YAML::Node scan = Find(doc, "scan");
  if (scan.IsDefined()) {
    tf_fields all = t.scan_radio;
    all.insert(all.end(), t.scan_mem.begin(), t.scan_mem.end());
    if (Keys_Known(im, scan, "scan", all, {"scan_list"})) {
      const radio_scan_block before = d.radio_scan;
      Apply_Fields(im, scan, "scan", t.scan_radio, &d.radio_scan);
      // A scan option changed: the values the radio cannot use mended as
      // the scan options screen mends them (a 0 the text writes where the
      // least is 1 is refused by its field).
      if (std::memcmp(&before, &d.radio_scan, sizeof before) != 0) MEND_SCAN_TIMES(d.radio_scan);
      const YAML::Node members = Find(scan, "scan_list");
      if (members.IsDefined()) Import_Scan_List(im, members, d.scan_mem);
      Apply_Fields(im, scan, "scan", t.scan_mem, &d.scan_mem);
    }
  }
  const YAML::Node phones = Find(doc, "phone_list"), calls = Find(doc, "call_list");
  if (phones.IsDefined())
    Import_Entries(im, phones, "phone_list", d.phone_list.phone, d.phone_list.no_phone, LIST_PHONES, PHONE_FIELD());
  if (calls.IsDefined()) Import_Entries(im, calls, "call_list", d.call_id.call, d.call_id.no_call, LIST_CALLS, CALL_ID_FIELD());

  const YAML::Node menus = Find(doc, "menus");
  if (menus.IsDefined() && Keys_Known(im, menus, "menus", {}, {"conventional", "trunked"})) {
    const YAML::Node c = Find(menus, "conventional"), k = Find(menus, "trunked");
    if (c.IsDefined()) Import_Menu(im, c, "menus.conventional", d.conv_menu);
    if (k.IsDefined()) Import_Menu(im, k, "menus.trunked", d.trunk_menu);
  }
  const YAML::Node carried = Find(doc, "carried");
  if (carried.IsDefined() && Keys_Known(im, carried, "carried", {}, {"radio_dynamic", "factory_scratch_pad"})) {
    const YAML::Node dyn = Find(carried, "radio_dynamic"), pad = Find(carried, "factory_scratch_pad");
    if (dyn.IsDefined()) Apply_Map(im, dyn, "carried.radio_dynamic", t.dyn_radio, &d.radio_dyn);
    if (pad.IsDefined()) Apply_Map(im, pad, "carried.factory_scratch_pad", t.scratch_pad, &d.scratch_pad);
  }
}

// The text as one YAML document; false with the parser's error listed.
bool Load(const std::string &text, YAML::Node &doc, std::vector<text_error> &errors) {
  try {
    doc = YAML::Load(text);
  } catch (const YAML::Exception &e) {
    errors.push_back({e.mark.line + 1, "", "", "not YAML: " + e.msg});
    return false;
  }
  if (!doc.IsMap()) {
    errors.push_back({1, "", "", "not a codeplug text (a map of sections)"});
    return false;
  }
  return true;
}

}  // namespace

// The problems the check before programming finds (codeplug/check.h), one
// line each.
static std::vector<std::string> Check_Lines() {
  std::vector<std::string> lines;
  const int n = CHECK_CODEPLUG();
  for (int i = 0; i < n && i < CHECK_MAX; ++i) {
    char line[160];
    CHECK_LINE(i, line, sizeof line);
    lines.push_back(line);
  }
  return lines;
}

int TEXT_IMPORT(const std::string &text, std::vector<text_error> &errors, bool *changed) {
  const size_t before = errors.size();
  const std::string was = TEXT_EXPORT();
  const std::vector<std::string> base_problems = Check_Lines();
  *changed = false;
  try {
    YAML::Node doc;
    if (!Load(text, doc, errors)) return 0;
    importer im{errors, {}, {}, {}};
    Import_Document(im, doc);
  } catch (const std::exception &e) {
    errors.push_back({0, "", "", std::string("cannot be read: ") + e.what()});
  }
  // In the text's order (the fields are applied in the screens' order),
  // those about the codeplug as a whole last.
  std::stable_sort(errors.begin() + static_cast<long>(before), errors.end(), [](const text_error &a, const text_error &b) {
    return (a.line == 0 ? INT32_MAX : a.line) < (b.line == 0 ? INT32_MAX : b.line);
  });
  if (errors.size() != before) return 0;
  *changed = TEXT_EXPORT() != was;
  if (!*changed) return 1;
  // What the text changed may break a rule between records (a zone channel
  // naming a deleted personality) or the radio's memory: the check before
  // programming says so.  Problems the base had already are its own.
  for (const std::string &line : Check_Lines()) {
    if (std::find(base_problems.begin(), base_problems.end(), line) == base_problems.end())
      errors.push_back({0, "", "", line});
  }
  return errors.size() == before ? 1 : 0;
}

int TEXT_IDENTITY(const std::string &text, std::string &model, std::string &serial, int *size,
                  std::vector<text_error> &errors) {
  model.clear();
  serial.clear();
  *size = 0;
  try {
    YAML::Node doc;
    if (!Load(text, doc, errors)) return 0;
    const YAML::Node own = Find(doc, "radio_own");
    const YAML::Node info = own.IsMap() ? Find(own, "identity") : YAML::Node();
    if (!info.IsMap()) return 1;
    const YAML::Node m = Find(info, "model_number"), s = Find(info, "serial_number");
    const YAML::Node ext = Find(info, "ext_cp_size"), in = Find(info, "int_cp_size");
    if (m.IsScalar()) model = m.Scalar();
    if (s.IsScalar()) serial = TRIM(s.Scalar());
    long e = 0, i = 0;
    if (ext.IsScalar() && in.IsScalar() && PARSE_LONG(ext.Scalar(), 10, &e) && PARSE_LONG(in.Scalar(), 10, &i))
      *size = static_cast<int>(e + i);
  } catch (const std::exception &e) {
    errors.push_back({0, "", "", std::string("cannot be read: ") + e.what()});
    return 0;
  }
  return 1;
}
