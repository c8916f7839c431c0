// Packing: the radio database into the codeplug image.
//
// The placement runs twice over the same code: first dry, touching neither
// the image nor the database, to learn where the blocks end; then for real,
// only when everything fits its memory area.  A database that does not fit
// is refused before a byte is written and stays usable.
#include <cstring>

#include "codeplug/blocks.h"
#include "codeplug/layout.h"
#include "codeplug/codec.h"
#include "codeplug/rules.h"

// Lays the radio database ADBARRAY out as blocks in the image and stores the blocks' addresses in
// the database's vector fields. PACK first asks PACK_FITS, which runs the external and internal
// passes dry through Packed_End, then runs them again on the real image. The passes share a
// pack_writer, whose pos Seal and Seal_Dyn move from block to block. The external area goes first
// because the internal vector blocks carry the addresses it sets; Pack_Fixed goes last because it
// copies whole records. PACKED_SIZE is the image offset just past the external area, or 0 after a
// refused pack.
int PACKED_SIZE;

namespace {

// The dry and the real pass agree only while positions are worked out from counts. An address read
// back from a database field would be stale in the dry pass, where Set stores nothing.
struct pack_writer {
  // Null in the dry pass, so it may be touched only when dry is false.
  UINT8 *img;
  bool dry;       // measure only
  // Once set it stays set; Packed_End looks at it after both areas are measured.
  bool oversize;  // a block longer than its size byte can say
  int pos;        // running image offset
};

}  // namespace

// Keeps the low byte only. A block size over 255 would be cut here, which is why Seal records it
// in oversize.
static void W8(pack_writer &w, int at, int v) {
  if (!w.dry) w.img[at] = static_cast<UINT8>(v);
}

static void WW(pack_writer &w, int at, UINT16 v) {
  if (!w.dry) PUT_WORD(w.img + at, v);
}

// Stores an address in the database itself. Where the field is also written to the image, Set must
// come before that write.
static void Set(pack_writer &w, UINT16 &field, int v) {
  if (!w.dry) field = static_cast<UINT16>(v);
}

static void Put_Layout(pack_writer &w, const block_layout &l, const void *rec, int at) {
  if (!w.dry) LAYOUT_PUT(l, rec, w.img + at);
}

// Ends the block at `at`: its size byte, its checksum, and pos past it.
static void Seal(pack_writer &w, int at, int size) {
  // For example, 83 calls of 3 bytes give a size of 254, while 84 give 257 and the database is
  // refused.
  if (size > 255) w.oversize = true;
  W8(w, at, size);
  // The checksum is computed from the image, so the block's contents and its size byte must be in
  // place before this.
  if (!w.dry) w.img[at + size + 1] = ChksumBlk(w.img + at);
  // The size counts neither its own byte nor the checksum: a block of size 15 takes 17 bytes.
  w.pos = at + size + 2;
}

// A dynamic block has its checksum three bytes further on than Seal would put it: size 12 takes 17
// bytes. No length check is needed, as the callers pass the constants 11 and 12.
static void Seal_Dyn(pack_writer &w, int at, int size) {
  W8(w, at, size);
  if (!w.dry) w.img[at + size + 4] = ChksumDyn(w.img + at);
  w.pos = at + size + 5;
}

static void Words(pack_writer &w, int at, const UINT16 *list, int n) {
  for (int i = 0; i < n; ++i) WW(w, at + 2 * i, list[i]);
}

// A table with count 0 may be a null pointer (see Tables_Consistent), and memcpy must not be given
// one.
static void Bytes(pack_writer &w, int at, const void *src, int n) {
  if (!w.dry && n > 0) std::memcpy(w.img + at, src, static_cast<size_t>(n));
}

// ---- External area --------------------------------------------------------
// Call and phone lists: n entries after the reserved slot; the slot's bytes
// are left as they are.
static void Pack_List(pack_writer &w, UINT16 &vector, UINT8 type, int n, const void *table, int width) {
  // With two phone numbers of 8 bytes the reserved slot is at + 3 to at + 10, the numbers fill at
  // + 11 to at + 26, the size is 26 and the checksum lands at at + 27.
  int at = w.pos;
  Set(w, vector, at);
  W8(w, at + 1, type);
  W8(w, at + 2, n);
  if (n > 0) {
    // The entries are copied as raw bytes, so width must be the size of one table element.
    Bytes(w, at + 3 + width, table, n * width);
    Seal(w, at, width * n + width + 2);
  } else {
    // An empty list has no reserved slot either, just the type and the count.
    Seal(w, at, 2);
  }
}

static void Pack_Menu(pack_writer &w, UINT16 &vector, const menu_list &m) {
  int at = w.pos;
  Set(w, vector, at);
  W8(w, at + 1, m.block_type);
  W8(w, at + 2, m.no_menu);
  Bytes(w, at + 3, m.item, m.no_menu);
  Seal(w, at, 2 + m.no_menu);
}

// Writes three blocks in a row: personality, talkgroups, failsoft channels. The first two each
// hold the address of the next one, worked out from their own size before the next is written.
static void Pack_Trunk_Pers(pack_writer &w, trunk_pers_grp &p, bool obt) {
  int at = w.pos;
  trunk_pers_block &b = p.pers_blk;
  // Must equal the offset at which the second layout is placed below.
  if (!w.dry) b.pers_float = 11;
  // The personality block has size 15, so the talkgroup block starts 17 bytes on.
  Set(w, b.talkgrp_blk, at + 17);
  Put_Layout(w, LAYOUT_TRUNK_PERS_HEAD, &b, at);
  Put_Layout(w, LAYOUT_TRUNK_PERS_FLOAT, &b, at + 11);
  Seal(w, at, 15);

  at = w.pos;
  trunk_talkgrp_blk &g = p.talkgrp_blk;
  int size = 8 + 2 * g.no_talkgrp;
  // With 5 talkgroups the size is 18 and the failsoft block starts at at + 20, which is where Seal
  // leaves pos.
  Set(w, g.failsoft_vect, at + size + 2);
  W8(w, at + 1, g.block_type);
  W8(w, at + 2, g.Byte2);
  WW(w, at + 3, g.Word3);
  WW(w, at + 5, g.failsoft_vect);
  W8(w, at + 7, g.ind_id_index);
  W8(w, at + 8, g.no_talkgrp);
  Words(w, at + 9, g.tg_struct, g.no_talkgrp);
  Seal(w, at, size);

  at = w.pos;
  // The other-band form holds a transmit and a receive word per channel, the 800 MHz form a single
  // word; hence 4 or 2 bytes per entry in the sizes.
  if (obt) {
    obt_fs_chan_blk &f = p.fs_blk;
    W8(w, at + 1, f.block_type);
    WW(w, at + 2, f.ag_fs_tx_chan);
    WW(w, at + 4, f.ag_fs_rx_chan);
    W8(w, at + 6, f.no_failsoft);
    for (int i = 0; i < f.no_failsoft; ++i) {
      WW(w, at + 7 + 4 * i, f.fs_chan[i].fs_tx_chan);
      WW(w, at + 9 + 4 * i, f.fs_chan[i].fs_rx_chan);
    }
    Seal(w, at, 6 + 4 * f.no_failsoft);
  } else {
    fs_chan_blk &f = p.fschan_blk;
    W8(w, at + 1, f.block_type);
    WW(w, at + 2, f.ag_fs_chan_inc);
    W8(w, at + 4, f.no_failsoft);
    Words(w, at + 5, f.fs_chan, f.no_failsoft);
    Seal(w, at, 4 + 2 * f.no_failsoft);
  }
}

// Writes the trunked personalities and replaces their kind codes in the vector by addresses. For a
// vector of trunked, conventional, trunked, m and n are 2: trunk_pers[0] goes to entry 0, entry 1
// is skipped and trunk_pers[1] goes to entry 2.
static void Pack_Trunk_Personalities(pack_writer &w, bool obt) {
  pers_vect_block &v = ADBARRAY.pers_v;
  int m = 0;
  // Counted before the loop below, which overwrites the kind codes in the real pass.
  for (int k = 0; k < v.no_pers_vec; ++k) m += v.pers_vect[k] == T_TRUNK_PERS;
  // Subtracting one is enough because Tables_Consistent allows a single conventional entry.
  int n = v.no_pers_vec > m ? v.no_pers_vec - 1 : v.no_pers_vec;
  int s = 0;
  for (int j = 0; j < n; ++j) {
    // The conventional entry keeps its kind code here; Pack_Internal replaces it.
    if (v.pers_vect[s] == T_CONV_VECT) ++s;
    Set(w, v.pers_vect[s], w.pos);
    ++s;
    Pack_Trunk_Pers(w, ADBARRAY.trunk_pers[j], obt);
  }
}

// The head block comes first in the image but is written last, because it holds the address of the
// dynamic block, known only after the channel blocks are laid out.
static void Pack_System(pack_writer &w, trunk_sys_grp &s, UINT16 &vector, bool obt) {
  int a = w.pos;
  Set(w, vector, a);
  // Leaves room for the head: size 18 plus its size byte and checksum.
  Set(w, s.sys_blk.ctrl_chan_vect, a + 20);
  w.pos = a + 20;

  int at = w.pos;
  if (obt) {
    // The checksum follows the last control channel: 4 + 4n.
    ob_ctrl_chan &c = s.cc_blk;
    int size = 4 + 4 * c.no_ctrl_chan;
    // The channel assignment block follows directly, so its address comes from this block's size.
    Set(w, c.chan_assign_v, at + size + 2);
    W8(w, at + 1, c.block_type);
    WW(w, at + 2, c.chan_assign_v);
    W8(w, at + 4, c.no_ctrl_chan);
    for (int i = 0; i < c.no_ctrl_chan; ++i) {
      WW(w, at + 5 + 4 * i, c.ctrl_chan_list[i].ctrl_tx);
      WW(w, at + 7 + 4 * i, c.ctrl_chan_list[i].ctrl_rx);
    }
    Seal(w, at, size);

    at = w.pos;
    ob_chan_assign &o = s.ob_chan;
    W8(w, at + 1, o.block_type);
    W8(w, at + 2, o.no_assign);
    for (int i = 0; i < o.no_assign; ++i) {
      const ob_assign &e = o.assign[i];
      const UINT16 words[6] = {e.Word3, e.ob_tx_start, e.ob_tx_end, e.Word9, e.ob_rx_start, e.ob_rx_end};
      Words(w, at + 3 + 12 * i, words, 6);
    }
    Seal(w, at, 2 + 12 * o.no_assign);
  } else {
    ctrl_chan_blk &c = s.cchan_blk;
    W8(w, at + 1, c.block_type);
    W8(w, at + 2, c.no_ctrl_chan);
    Words(w, at + 3, c.ctrl_chan_list, c.no_ctrl_chan);
    Seal(w, at, 2 + 2 * c.no_ctrl_chan);
  }

  at = w.pos;
  Set(w, s.sys_blk.dyn_sys_blk, at);
  Put_Layout(w, LAYOUT_DYN_TRUNK_SYS, &s.dyn_blk, at);
  Seal_Dyn(w, at, 12);

  if (!w.dry) s.sys_blk.sys_float_off = 14;
  Put_Layout(w, LAYOUT_TRUNK_SYS_HEAD, &s.sys_blk, a);
  Put_Layout(w, LAYOUT_TRUNK_SYS_FLOAT, &s.sys_blk, a + 14);
  // Sealing the head sets pos back to a + 20, inside blocks already written, so the true end is
  // kept and restored.
  int end = w.pos;
  Seal(w, a, 18);
  w.pos = end;
}

// Fills the area from EXTERNAL_START upward. The addresses stored for conventional personalities,
// trunked personalities and systems are read later by Pack_Internal.
static void Pack_External(pack_writer &w, bool obt) {
  adb_record_type &d = ADBARRAY;
  general_vect_block &g = d.general_v;
  w.pos = EXTERNAL_START;

  Set(w, g.factory_scratch, w.pos);
  Put_Layout(w, LAYOUT_SCRATCH, &d.scratch_pad, w.pos);
  Seal(w, w.pos, 26);
  Pack_List(w, g.phone_no_list, d.phone_list.block_type, d.phone_list.no_phone, d.phone_list.phone, 8);
  Pack_List(w, g.trunk_call_id, d.call_id.block_type, d.call_id.no_call, d.call_id.call, 3);
  Pack_Menu(w, g.conv_menu, d.conv_menu);
  Pack_Menu(w, g.trunk_menu, d.trunk_menu);

  Set(w, g.dynamic_radio, w.pos);
  Put_Layout(w, LAYOUT_DYN_RADIO, &d.radio_dyn, w.pos);
  Seal_Dyn(w, w.pos, 11);

  for (int i = 0; i < d.conv_v.no_conv; ++i) {
    Set(w, d.conv_v.conv_pers[i], w.pos);
    Put_Layout(w, LAYOUT_CONV_PERS, &d.conv_pers[i], w.pos);
    Seal(w, w.pos, 19);
  }
  Pack_Trunk_Personalities(w, obt);
  for (int i = 0; i < d.system_v.no_trunk; ++i) Pack_System(w, d.trunk_sys[i], d.system_v.trunk_sys[i], obt);
}

// ---- Internal area ------------------------------------------------------
// A vector block: header, n words.
static void Pack_Vector(pack_writer &w, UINT8 type, int n, const UINT16 *list) {
  // With 10 entries the size is 22 and the next block starts 24 bytes on.
  int at = w.pos;
  W8(w, at + 1, type);
  W8(w, at + 2, n);
  Words(w, at + 3, list, n);
  Seal(w, at, 2 + 2 * n);
}

// Needs the addresses set by Pack_External, which it writes out in the vector blocks.
static void Pack_Internal(pack_writer &w) {
  adb_record_type &d = ADBARRAY;
  general_vect_block &g = d.general_v;
  w.pos = INTERNAL_START;

  int at = w.pos;
  Set(w, g.zonechanel, at);
  W8(w, at + 1, d.zone_chan.block_type);
  W8(w, at + 2, d.zone_chan.no_zones);
  int p = at + 3;
  for (int i = 0; i < d.zone_chan.no_zones; ++i) {
    const zone_channel &z = d.zone_chan.zone[i];
    // A zone's address is that of its channel count byte. The vector may be shorter than the zone
    // list, so the index is checked.
    if (i < d.zone_v.no_zone) Set(w, d.zone_v.zone_vect[i], p);
    W8(w, p, z.no_channels);
    Bytes(w, p + 1, z.talkgroup, z.no_channels);
    p += 1 + z.no_channels;
  }
  // Two zones with 3 and 2 channels move p from at + 3 to at + 10, giving size 9: type, zone count
  // and 4 + 3 bytes of zones.
  Seal(w, at, p - at - 1);

  Set(w, g.zone_vector, w.pos);
  Pack_Vector(w, d.zone_v.block_type, d.zone_v.no_zone, d.zone_v.zone_vect);

  at = w.pos;
  Set(w, g.personality, at);
  int n = d.pers_v.no_pers_vec;
  for (int k = 0; k < n; ++k) {
    // The conventional entry gets the address of the conventional vector, which must therefore
    // stay directly behind this block. With 3 entries that is at + 10.
    if (d.pers_v.pers_vect[k] == T_CONV_VECT) Set(w, d.pers_v.pers_vect[k], at + 2 + 2 * n + 2);
  }
  Pack_Vector(w, d.pers_v.block_type, n, d.pers_v.pers_vect);
  Pack_Vector(w, d.conv_v.block_type, d.conv_v.no_conv, d.conv_v.conv_pers);
  Set(w, g.trunk_system, w.pos);
  Pack_Vector(w, d.system_v.block_type, d.system_v.no_trunk, d.system_v.trunk_sys);

  Set(w, g.scan_radio, w.pos);
  Put_Layout(w, LAYOUT_SCAN_RADIO, &d.radio_scan, w.pos);
  Seal(w, w.pos, 12);
  Set(w, g.scan_member, w.pos);
  Put_Layout(w, LAYOUT_SCAN_MEMBER, &d.scan_mem, w.pos);
  Seal(w, w.pos, 11);
}

// Writes without looking at dry, so it may run in the real pass only. These blocks have places of
// their own and do not use pos.
static void Pack_Fixed(pack_writer &w) {
  // Paired by index with FIXED_BLOCKS, so the two must keep the same order.
  static const UINT8 sizes[6] = {45, 238, 61, 42, 9, 25};
  UINT8 *db = reinterpret_cast<UINT8 *>(&ADBARRAY);
  for (int i = 0; i < 6; ++i) {
    const fixed_block &b = FIXED_BLOCKS[i];
    UINT8 *rec = db + b.member;
    // Every record starts with its size and type bytes.  The type is the
    // one its place calls for: a codeplug accepted despite a wrong fixed type
    // byte must not be written back in a form that unpacking refuses.
    rec[0] = sizes[i];
    rec[1] = b.type;
    LAYOUT_PUT(b.layout, rec, w.img + b.at);
    UINT8 sum = ChksumBlk(w.img + b.at);
    w.img[b.at + sizes[i] + 1] = sum;
    // The record in the database gets the same checksum as the image.
    rec[b.layout.rows[b.layout.row_count - 1].member] = sum;  // the checksum row is the last
  }
}

// Every table a count promises is there, and the personality vector holds
// only kinds that can be packed, matching the trunked personality table.
static bool Tables_Consistent() {
  const adb_record_type &d = ADBARRAY;
  // A null table is acceptable as long as its count is 0.
  auto held = [](const void *t, int n) { return n == 0 || t != nullptr; };
  bool ok = held(d.zone_chan.zone, d.zone_chan.no_zones) && held(d.zone_v.zone_vect, d.zone_v.no_zone) &&
            held(d.pers_v.pers_vect, d.pers_v.no_pers_vec) && held(d.conv_v.conv_pers, d.conv_v.no_conv) &&
            held(d.conv_pers, d.conv_v.no_conv) && held(d.system_v.trunk_sys, d.system_v.no_trunk) &&
            held(d.trunk_sys, d.system_v.no_trunk) && held(d.trunk_pers, d.no_trunk_pers) &&
            held(d.call_id.call, d.call_id.no_call) && held(d.phone_list.phone, d.phone_list.no_phone) &&
            held(d.conv_menu.item, d.conv_menu.no_menu) && held(d.trunk_menu.item, d.trunk_menu.no_menu);
  if (!ok) return false;
  for (int i = 0; i < d.zone_chan.no_zones; ++i) {
    if (!held(d.zone_chan.zone[i].talkgroup, d.zone_chan.zone[i].no_channels)) return false;
  }
  int trunked = 0, conventional = 0;
  for (int k = 0; k < d.pers_v.no_pers_vec; ++k) {
    UINT16 e = d.pers_v.pers_vect[k];
    if (e == T_TRUNK_PERS) {
      ++trunked;
    } else if (e == T_CONV_VECT) {
      ++conventional;
    } else {
      return false;
    }
  }
  // Pack_Trunk_Personalities relies on both conditions: it sets aside one conventional entry and
  // takes one trunk_pers record for each remaining entry.
  if (conventional > 1 || trunked != d.no_trunk_pers) return false;
  // Of the two channel forms, just the one that would be packed is checked.
  bool obt = (d.radio_feature.Byte2 & FEATURE_OBT) != 0;
  for (int j = 0; j < d.no_trunk_pers; ++j) {
    const trunk_pers_grp &p = d.trunk_pers[j];
    if (!held(p.talkgrp_blk.tg_struct, p.talkgrp_blk.no_talkgrp)) return false;
    if (obt ? !held(p.fs_blk.fs_chan, p.fs_blk.no_failsoft) : !held(p.fschan_blk.fs_chan, p.fschan_blk.no_failsoft))
      return false;
  }
  for (int i = 0; i < d.system_v.no_trunk; ++i) {
    const trunk_sys_grp &s = d.trunk_sys[i];
    bool lists = obt ? held(s.cc_blk.ctrl_chan_list, s.cc_blk.no_ctrl_chan) && held(s.ob_chan.assign, s.ob_chan.no_assign)
                     : held(s.cchan_blk.ctrl_chan_list, s.cchan_blk.no_ctrl_chan);
    if (!lists) return false;
  }
  return true;
}

// The end of the external blocks a pack would write, or 0 when the
// database cannot be packed.
static int Packed_End() {
  if (!Tables_Consistent()) return 0;
  bool obt = (ADBARRAY.radio_feature.Byte2 & FEATURE_OBT) != 0;
  pack_writer w{nullptr, true, false, 0};
  Pack_External(w, obt);
  if (w.pos > CODEPLUG_END) return 0;
  // Kept now because Pack_Internal moves pos back to INTERNAL_START.
  const int end = w.pos;
  Pack_Internal(w);
  // The internal area has to end at or before the start of the external one.
  return !w.oversize && w.pos <= EXTERNAL_START ? end : 0;
}

int PACK_FITS() { return Packed_End() != 0; }

// This is an end offset, so unused room below EXTERNAL_START counts as needed.
int CODEPLUG_BYTES_NEEDED() { return Packed_End(); }

int PACK(prom_array_type image, int *error) {
  *error = CP_OK;
  ADB = &ADBARRAY;
  // Cleared first so that a refused pack does not leave the size of an earlier one.
  PACKED_SIZE = 0;
  if (!PACK_FITS()) {
    if (CODEC_REPORTER.pack_refused != nullptr) CODEC_REPORTER.pack_refused();
    *error = CP_TOO_LARGE;
    return *error;
  }
  bool obt = (ADBARRAY.radio_feature.Byte2 & FEATURE_OBT) != 0;
  pack_writer w{image, false, false, 0};
  Pack_External(w, obt);
  PACKED_SIZE = w.pos;  // the internal area and the fixed blocks lie before it
  Pack_Internal(w);
  Pack_Fixed(w);
  // The personality vector now holds addresses where the kind codes were, so the database can no
  // longer be used as the tables' checks expect.
  RDB_STATUS = RDB_none;
  return CP_OK;
}
