// Unpacking: the codeplug image into the radio database.
//
// The image comes from outside (a radio, an archive file), so every offset,
// float offset and count read from it is checked against the image before a
// byte is read: a block that would lie partly outside the image fails as a
// block of the wrong type, and counts are held to what their tables hold.
#include "codeplug/codec.h"

#include <cstring>

#include "codeplug/blocks.h"
#include "codeplug/identity.h"
#include "codeplug/layout.h"
#include "codeplug/mdf.h"

// Decodes a codeplug image into ADBARRAY and the globals that go with it. UNPACK checks model and
// version, clears the old database and reads the fixed blocks, which supply the offsets in
// general_v; Unpack_Vectored then follows those offsets through the remaining blocks. Faults go
// into the single slot of unpack_state, where a later one replaces an earlier one, and step_result
// tells the caller whether to go on. A bad checksum lets decoding continue and may be accepted at
// the end through CODEC_REPORTER, while a wrong type met in a vectored block stops the walk.
codec_reporter CODEC_REPORTER;

namespace {

// How far a step of the vectored decoding got.
enum step_result { GO_ON, END_STEP, END_ALL };

struct unpack_state {
  const UINT8 *img;
  int slot;          // the single error slot
  bool other_band;   // model's trunking blocks have the other-band form
  int zone_limit;    // channels per zone
};

}  // namespace

static bool In_Image(int off, int len) { return off >= 0 && len >= 0 && off + len <= PROM_SIZE; }

// Looks at the high byte only, since the low byte carries the type code. The decoders use it as a
// check point, which also catches a type error that the fixed blocks left in the slot.
static bool Type_Error(const unpack_state &st) { return (st.slot & 0xFF00) == CP_WRONG_TYPE; }

static step_result Wrong_Type(unpack_state &st, UINT8 type) {
  // The code names the type that was expected, not the one found. Returning END_ALL lets callers
  // pass the result straight up.
  st.slot = CP_WRONG_TYPE | type;
  return END_ALL;
}

// The block at `off` must carry `type` (checked unless `type` is 0), and its
// header, checksum and the first `extent` bytes must lie inside the image.
// `dynamic` blocks keep their checksum at block_size + 4.
static bool Block_Ok(unpack_state &st, int off, UINT8 type, int extent, bool dynamic = false) {
  if (!In_Image(off, 3)) return false;
  if (type != 0 && st.img[off + 1] != type) return false;
  // The larger of stored size and extent decides. A conventional personality with size byte 19
  // spans 21 bytes; with size byte 4 the extent of 21 must still fit, because the layout reads
  // that far whatever the block claims.
  int whole = st.img[off] + (dynamic ? 5 : 2);
  return In_Image(off, whole > extent ? whole : extent);
}

static void Check_Sum(unpack_state &st, int off) {
  // Only records the fault, so that UNPACK can still offer a complete database for acceptance. The
  // checksum's place depends on the size byte, so the block as that byte states it must lie inside
  // the image.
  if (ChksumBlk(st.img + off) != st.img[off + st.img[off] + 1]) st.slot = CP_CHECKSUM;
}

static void Check_Dyn(unpack_state &st, int off) {
  if (ChksumDyn(st.img + off) != st.img[off + st.img[off] + 4]) st.slot = CP_CHECKSUM;
}

static int Clamp(int n, int limit) { return n > limit ? limit : n; }

// A table of `count` entries; on failure the slot says so and the count
// that goes with the table must be set to 0 by the caller.
static void *Table(unpack_state &st, int count, int size) {
  int failed;
  void *t = ADB_ALLOC(count, size, &failed);
  if (failed) st.slot = CP_NO_MEMORY;
  return t;
}

// A word list (vector block's list, talkgroups, failsoft or control channels).
static bool Word_List(unpack_state &st, UINT16 *&list, int count, int at) {
  list = static_cast<UINT16 *>(Table(st, count, 2));
  // Callers store their count only after this succeeds, so a failed allocation leaves it at the 0
  // that UNPACK cleared it to. They must also have tested the list's range.
  if (count > 0 && list == nullptr) return false;
  Unpack_Word(list, st.img + at, count);
  return true;
}

// ---- Fixed blocks -------------------------------------------------------
static void Unpack_Fixed(unpack_state &st) {
  UINT8 *db = reinterpret_cast<UINT8 *>(&ADBARRAY);
  for (const fixed_block &b : FIXED_BLOCKS) {
    if (st.img[b.at + 1] != b.type) st.slot = CP_WRONG_TYPE | b.type;
    Check_Sum(st, b.at);
    LAYOUT_GET(b.layout, st.img + b.at, db + b.member);
    if (b.type == T_RADIO_OPT) {
      std::memcpy(PROG_DATE, ADBARRAY.radio_opt.last_prg_data, 5);
      PROG_SRC = ADBARRAY.radio_opt.prog_source;
    }
    // Uses the serial number UNPACK has just taken from the image, and only when no file name is
    // set yet.
    if (b.type == T_RADIO_INFO && ARCHIVE_FILENAME[0] == '\0') ARCHIVE_NAME_FROM_SERIAL(SERIAL_NO, ARCHIVE_FILENAME);
  }
}

// ---- Trunking systems ---------------------------------------------------
static step_result Unpack_Ctrl_Chan(unpack_state &st, trunk_sys_grp &s) {
  int off = s.sys_blk.ctrl_chan_vect;
  if (st.other_band) {
    if (!Block_Ok(st, off, T_OB_CTRL_CHAN, 5)) return Wrong_Type(st, T_OB_CTRL_CHAN);
    const UINT8 *b = st.img + off;
    ob_ctrl_chan &cc = s.cc_blk;
    // The header is 5 bytes and each channel 4, so a count of 2 needs 13 bytes inside the image.
    // Clamping first keeps the range test and the table within MAX_OB_CTRL_CHAN.
    int n = Clamp(b[4], MAX_OB_CTRL_CHAN);
    if (!In_Image(off, 5 + 4 * n)) return Wrong_Type(st, T_OB_CTRL_CHAN);
    cc.block_size = b[0];
    cc.block_type = b[1];
    cc.chan_assign_v = GET_WORD(b + 2);
    cc.ctrl_chan_list = static_cast<ctrl_chan *>(Table(st, n, sizeof(ctrl_chan)));
    if (n > 0 && cc.ctrl_chan_list == nullptr) return END_STEP;
    cc.no_ctrl_chan = static_cast<UINT8>(n);
    for (int i = 0; i < n; ++i) {
      cc.ctrl_chan_list[i].ctrl_tx = GET_WORD(b + 5 + 4 * i);
      cc.ctrl_chan_list[i].ctrl_rx = GET_WORD(b + 7 + 4 * i);
    }
    // The checksum's place comes from the stored size, so blocks written
    // with the older, one-byte-short size still read.
    cc.checksum = b[b[0] + 1];
    Check_Sum(st, off);

    // This offset was itself read from the image, so the second block needs a Block_Ok of its own.
    int ao = cc.chan_assign_v;
    if (!Block_Ok(st, ao, T_OB_CHAN_ASSIGN, 3)) return Wrong_Type(st, T_OB_CHAN_ASSIGN);
    const UINT8 *a = st.img + ao;
    ob_chan_assign &oc = s.ob_chan;
    int m = Clamp(a[2], MAX_ASSIGN);
    if (!In_Image(ao, 3 + 12 * m)) return Wrong_Type(st, T_OB_CHAN_ASSIGN);
    oc.block_size = a[0];
    oc.block_type = a[1];
    oc.assign = static_cast<ob_assign *>(Table(st, m, sizeof(ob_assign)));
    if (m > 0 && oc.assign == nullptr) return END_STEP;
    oc.no_assign = static_cast<UINT8>(m);
    for (int i = 0; i < m; ++i) {
      UINT16 w[6];
      // Taken in the order in which Pack_System writes them; the fields of ob_assign are filled by
      // position.
      Unpack_Word(w, a + 3 + 12 * i, 6);
      oc.assign[i] = {w[0], w[1], w[2], w[3], w[4], w[5]};
    }
    oc.checksum = a[a[0] + 1];
    Check_Sum(st, ao);
    return GO_ON;
  }
  if (!Block_Ok(st, off, T_CTRL_CHAN_800, 3)) return Wrong_Type(st, T_CTRL_CHAN_800);
  const UINT8 *b = st.img + off;
  ctrl_chan_blk &cc = s.cchan_blk;
  int n = Clamp(b[2], MAX_CTRL_CHAN_800);
  if (!In_Image(off, 3 + 2 * n)) return Wrong_Type(st, T_CTRL_CHAN_800);
  cc.block_size = b[0];
  cc.block_type = b[1];
  cc.checksum = b[b[0] + 1];
  if (!Word_List(st, cc.ctrl_chan_list, n, off + 3)) return END_STEP;
  cc.no_ctrl_chan = static_cast<UINT8>(n);
  return GO_ON;  // this form's checksum is not verified
}

static step_result Unpack_System(unpack_state &st, int off, trunk_sys_grp &s) {
  if (!Block_Ok(st, off, T_TRUNK_SYS, 14)) return Wrong_Type(st, T_TRUNK_SYS);
  LAYOUT_GET(LAYOUT_TRUNK_SYS_HEAD, st.img + off, &s.sys_blk);
  // Relative to the start of the block. Pack_System writes 14 here, but any offset whose 5 bytes
  // lie inside the image is followed.
  int fl = off + s.sys_blk.sys_float_off;
  if (!In_Image(fl, 5)) return Wrong_Type(st, T_TRUNK_SYS);
  LAYOUT_GET(LAYOUT_TRUNK_SYS_FLOAT, st.img + fl, &s.sys_blk);
  s.sys_blk.checksum = st.img[off + st.img[off] + 1];
  Check_Sum(st, off);

  step_result r = Unpack_Ctrl_Chan(st, s);
  if (r != GO_ON) return r;
  // A bad checksum passes this point, a type error does not.
  if (Type_Error(st)) return END_ALL;

  int d = s.sys_blk.dyn_sys_blk;
  if (!Block_Ok(st, d, T_DYN_TRUNK_SYS, 17, true)) return Wrong_Type(st, T_DYN_TRUNK_SYS);
  LAYOUT_GET(LAYOUT_DYN_TRUNK_SYS, st.img + d, &s.dyn_blk);
  Check_Dyn(st, d);
  return Type_Error(st) ? END_ALL : GO_ON;
}

// Reads a vector block's header and list: the list holds `n` words.
static step_result Unpack_Vector(unpack_state &st, int off, UINT8 type, int limit, bool checked, UINT8 &size,
                                 UINT8 &btype, UINT8 &count, UINT16 *&list, UINT8 &checksum) {
  // The count byte, clamped to `limit`, sizes the list; the stored size only locates the checksum.
  // The outputs refer to the caller's block, and count is written last so that it stays 0 on a
  // failure.
  if (!Block_Ok(st, off, type, 3)) return Wrong_Type(st, type);
  const UINT8 *b = st.img + off;
  int n = Clamp(b[2], limit);
  if (!In_Image(off, 3 + 2 * n)) return Wrong_Type(st, type);
  if (checked) Check_Sum(st, off);
  size = b[0];
  btype = b[1];
  checksum = b[b[0] + 1];
  if (!Word_List(st, list, n, off + 3)) return END_STEP;
  count = static_cast<UINT8>(n);
  return GO_ON;
}

static step_result Unpack_Systems(unpack_state &st) {
  trunk_sys_vect &v = ADBARRAY.system_v;
  step_result r = Unpack_Vector(st, ADBARRAY.general_v.trunk_system, T_TRUNK_SYS_VECT, MAX_TRUNK_SYS, true,
                                v.block_size, v.block_type, v.no_trunk, v.trunk_sys, v.checksum);
  if (r != GO_ON || v.no_trunk == 0) return r;
  ADBARRAY.trunk_sys = static_cast<trunk_sys_grp *>(Table(st, v.no_trunk, sizeof(trunk_sys_grp)));
  if (ADBARRAY.trunk_sys == nullptr) {
    // The offset list is dropped as well, so that the count and both tables agree on being empty.
    ADB_FREE(v.trunk_sys);
    v.trunk_sys = nullptr;
    v.no_trunk = 0;
    return END_STEP;
  }
  SYSTEM_INDEX = 1;  // editor positions only where there is a table to point into
  // Each word of the vector is the offset of one system block. The first failure ends the loop and
  // leaves later table entries undecoded.
  for (int i = 0; i < v.no_trunk; ++i) {
    r = Unpack_System(st, v.trunk_sys[i], ADBARRAY.trunk_sys[i]);
    if (r != GO_ON) return r;
  }
  return GO_ON;
}

// ---- Personalities -------------------------------------------------------
static step_result Unpack_Failsoft(unpack_state &st, trunk_pers_grp &p) {
  // The offset comes from the talkgroup block, so that one must be decoded first. The model
  // decides the form: a transmit and receive pair of 4 bytes an entry, or a single word.
  int off = p.talkgrp_blk.failsoft_vect;
  if (st.other_band) {
    if (!Block_Ok(st, off, T_OB_FAILSOFT, 7)) return Wrong_Type(st, T_OB_FAILSOFT);
    const UINT8 *b = st.img + off;
    obt_fs_chan_blk &f = p.fs_blk;
    int n = Clamp(b[6], MAX_FAILSOFT);
    if (!In_Image(off, 7 + 4 * n)) return Wrong_Type(st, T_OB_FAILSOFT);
    f.block_size = b[0];
    f.block_type = b[1];
    f.ag_fs_tx_chan = GET_WORD(b + 2);
    f.ag_fs_rx_chan = GET_WORD(b + 4);
    f.checksum = b[b[0] + 1];
    f.fs_chan = static_cast<fs_chan_inc *>(Table(st, n, sizeof(fs_chan_inc)));
    if (n > 0 && f.fs_chan == nullptr) return END_STEP;
    f.no_failsoft = static_cast<UINT8>(n);
    for (int i = 0; i < n; ++i) f.fs_chan[i] = {GET_WORD(b + 7 + 4 * i), GET_WORD(b + 9 + 4 * i)};
  } else {
    if (!Block_Ok(st, off, T_FAILSOFT_800, 5)) return Wrong_Type(st, T_FAILSOFT_800);
    const UINT8 *b = st.img + off;
    fs_chan_blk &f = p.fschan_blk;
    int n = Clamp(b[4], MAX_FAILSOFT);
    if (!In_Image(off, 5 + 2 * n)) return Wrong_Type(st, T_FAILSOFT_800);
    f.block_size = b[0];
    f.block_type = b[1];
    f.ag_fs_chan_inc = GET_WORD(b + 2);
    f.checksum = b[b[0] + 1];
    if (!Word_List(st, f.fs_chan, n, off + 5)) return END_STEP;
    f.no_failsoft = static_cast<UINT8>(n);
  }
  Check_Sum(st, off);
  return GO_ON;
}

static step_result Unpack_Trunk_Pers(unpack_state &st, int off, trunk_pers_grp &p) {
  if (!Block_Ok(st, off, T_TRUNK_PERS, 11)) return Wrong_Type(st, T_TRUNK_PERS);
  LAYOUT_GET(LAYOUT_TRUNK_PERS_HEAD, st.img + off, &p.pers_blk);
  // Pack_Trunk_Pers writes 11 here, directly behind the head. Whatever value is stored is added to
  // the block's start, and the 5 bytes there are tested separately.
  int fl = off + p.pers_blk.pers_float;
  if (!In_Image(fl, 5)) return Wrong_Type(st, T_TRUNK_PERS);
  LAYOUT_GET(LAYOUT_TRUNK_PERS_FLOAT, st.img + fl, &p.pers_blk);
  p.pers_blk.checksum = st.img[off + st.img[off] + 1];
  Check_Sum(st, off);

  int t = p.pers_blk.talkgrp_blk;
  if (!Block_Ok(st, t, T_TALKGROUP, 9)) return Wrong_Type(st, T_TALKGROUP);
  const UINT8 *b = st.img + t;
  trunk_talkgrp_blk &g = p.talkgrp_blk;
  int n = Clamp(b[8], MAX_TALKGRP);
  if (!In_Image(t, 9 + 2 * n)) return Wrong_Type(st, T_TALKGROUP);
  g.block_size = b[0];
  g.block_type = b[1];
  g.Byte2 = b[2];
  g.Word3 = GET_WORD(b + 3);
  g.failsoft_vect = GET_WORD(b + 5);
  g.ind_id_index = b[7];
  g.checksum = b[b[0] + 1];
  if (!Word_List(st, g.tg_struct, n, t + 9)) return END_STEP;
  g.no_talkgrp = static_cast<UINT8>(n);
  Check_Sum(st, t);
  return Unpack_Failsoft(st, p);
}

static step_result Unpack_Conv(unpack_state &st, int off) {
  conv_pers_vect &v = ADBARRAY.conv_v;
  step_result r = Unpack_Vector(st, off, T_CONV_VECT, MAX_CONV, false, v.block_size, v.block_type, v.no_conv,
                                v.conv_pers, v.checksum);
  if (r != GO_ON || v.no_conv == 0) return r;
  ADBARRAY.conv_pers = static_cast<conv_pers_block *>(Table(st, v.no_conv, sizeof(conv_pers_block)));
  if (ADBARRAY.conv_pers == nullptr) {
    ADB_FREE(v.conv_pers);
    v.conv_pers = nullptr;
    v.no_conv = 0;
    return END_STEP;
  }
  CONV_PERS_INDEX = 1;
  for (int i = 0; i < v.no_conv; ++i) {
    int c = v.conv_pers[i];
    if (!Block_Ok(st, c, T_CONV_PERS, 21)) return Wrong_Type(st, T_CONV_PERS);
    LAYOUT_GET(LAYOUT_CONV_PERS, st.img + c, &ADBARRAY.conv_pers[i]);
    ADBARRAY.conv_pers[i].checksum = st.img[c + st.img[c] + 1];
    Check_Sum(st, c);
    if (Type_Error(st)) return END_ALL;  // a check point after each personality
  }
  return GO_ON;
}

static step_result Unpack_Personalities(unpack_state &st) {
  // Goes over the vector twice: first to count the trunked entries, so that their table can be
  // allocated whole, then to decode each entry.
  pers_vect_block &v = ADBARRAY.pers_v;
  step_result r = Unpack_Vector(st, ADBARRAY.general_v.personality, T_PERS_VECT, MAX_PERS_VEC, true,
                                v.block_size, v.block_type, v.no_pers_vec, v.pers_vect, v.checksum);
  if (r != GO_ON || v.no_pers_vec == 0) return r;

  int trunked = 0;
  for (int k = 0; k < v.no_pers_vec; ++k) trunked += Verify_Vector(st.img, v.pers_vect[k], T_TRUNK_PERS);
  if (trunked > 0) {
    ADBARRAY.trunk_pers = static_cast<trunk_pers_grp *>(Table(st, trunked, sizeof(trunk_pers_grp)));
    if (ADBARRAY.trunk_pers == nullptr) return END_STEP;
    ADBARRAY.no_trunk_pers = static_cast<UINT8>(trunked);
    TRUNK_PERS_INDEX = 1;
  }
  int next = 0;
  bool conventional_seen = false;
  for (int k = 0; k < v.no_pers_vec; ++k) {
    int off = v.pers_vect[k];
    if (Verify_Vector(st.img, off, T_TRUNK_PERS)) {
      // The offset gives way to a kind marker, which is what Tables_Consistent and the packing
      // code look for; `off` still holds the offset for decoding. The table fills in vector order,
      // the same order in which Pack_Trunk_Personalities takes it out again.
      v.pers_vect[k] = T_TRUNK_PERS;
      r = Unpack_Trunk_Pers(st, off, ADBARRAY.trunk_pers[next++]);
      if (r == GO_ON && Type_Error(st)) r = END_ALL;
    } else if (Verify_Vector(st.img, off, T_CONV_VECT) && !conventional_seen) {
      conventional_seen = true;
      v.pers_vect[k] = T_CONV_VECT;
      r = Unpack_Conv(st, off);
    } else {
      // Neither kind (or a second conventional group) could be packed back.
      r = Wrong_Type(st, T_TRUNK_PERS);
    }
    if (r != GO_ON) return r;
  }
  return GO_ON;
}

// ---- Zones ----------------------------------------------------------------
static step_result Unpack_Zones(unpack_state &st) {
  // Zones need two blocks, the vector of zone addresses and the block with the channels. The
  // second is walked from its start; the addresses in the vector are kept but not followed.
  zone_vect_block &v = ADBARRAY.zone_v;
  step_result r = Unpack_Vector(st, ADBARRAY.general_v.zone_vector, T_ZONE_VECT, MAX_ZONES, true, v.block_size,
                                v.block_type, v.no_zone, v.zone_vect, v.checksum);
  if (r != GO_ON) return r;

  int off = ADBARRAY.general_v.zonechanel;
  if (!Block_Ok(st, off, T_ZONE_CHAN, 3)) return Wrong_Type(st, T_ZONE_CHAN);
  Check_Sum(st, off);
  zone_channel_block &z = ADBARRAY.zone_chan;
  const UINT8 *b = st.img + off;
  z.block_size = b[0];
  z.block_type = b[1];
  z.checksum = b[b[0] + 1];
  int count = Clamp(b[2], MAX_ZONES);
  if (count == 0) return Type_Error(st) ? END_ALL : GO_ON;  // the check point holds with no zones too
  z.zone = static_cast<zone_channel *>(Table(st, count, sizeof(zone_channel)));
  if (z.zone == nullptr) return END_STEP;
  z.no_zones = static_cast<UINT8>(count);
  ZONE_INDEX = 1;
  // A zone is a count byte and its channel bytes, so zones have no fixed width and must be read in
  // order: 5 channels put the next count at pos + 6. The range test has two parts because the
  // count must be readable before it can say how much follows.
  int pos = off + 3;
  for (int i = 0; i < count; ++i) {
    if (!In_Image(pos, 1)) return Wrong_Type(st, T_ZONE_CHAN);
    int c = Clamp(st.img[pos], st.zone_limit);
    if (!In_Image(pos + 1, c)) return Wrong_Type(st, T_ZONE_CHAN);
    zone_channel &zc = z.zone[i];
    zc.talkgroup = static_cast<UINT8 *>(Table(st, c, 1));
    if (c > 0 && zc.talkgroup == nullptr) return END_STEP;
    zc.no_channels = static_cast<UINT8>(c);
    if (c > 0) std::memcpy(zc.talkgroup, st.img + pos + 1, c);
    pos += 1 + c;
  }
  return Type_Error(st) ? END_ALL : GO_ON;
}

// ---- Radio-wide vectored blocks ----------------------------------------
static step_result Unpack_Copied(unpack_state &st, int off, UINT8 type, const block_layout &l, void *rec,
                                 bool dynamic) {
  // LAYOUT_EXTENT covers what the layout reads, so the copy below stays inside the image even when
  // the stored size is smaller.
  if (!Block_Ok(st, off, type, LAYOUT_EXTENT(l), dynamic)) return Wrong_Type(st, type);
  LAYOUT_GET(l, st.img + off, rec);
  if (dynamic) {
    Check_Dyn(st, off);
  } else {
    Check_Sum(st, off);
  }
  return GO_ON;
}

static step_result Unpack_Scan(unpack_state &st) {
  const general_vect_block &g = ADBARRAY.general_v;
  step_result r = Unpack_Copied(st, g.scan_radio, T_SCAN_RADIO, LAYOUT_SCAN_RADIO, &ADBARRAY.radio_scan, false);
  if (r != GO_ON) return r;
  return Unpack_Copied(st, g.scan_member, T_SCAN_MEMBER, LAYOUT_SCAN_MEMBER, &ADBARRAY.scan_mem, false);
}

// A call or phone list: n entries of `width` bytes from `first`, held with
// one spare entry (copied when the image has its bytes).
static step_result Unpack_List(unpack_state &st, int off, UINT8 type, int limit, int width, int first,
                               UINT8 &size, UINT8 &btype, UINT8 &count, void *&table, UINT8 &checksum) {
  // `first` is the 3 header bytes plus one reserved slot: 6 for 3-byte calls and 11 for 8-byte
  // phone numbers, matching Pack_List.
  if (!Block_Ok(st, off, type, 3)) return Wrong_Type(st, type);
  const UINT8 *b = st.img + off;
  int n = Clamp(b[2], limit);
  // An empty list is packed without the reserved slot, so its entry area may lie past the image
  // and is not tested.
  if (n > 0 && !In_Image(off + first, n * width)) return Wrong_Type(st, type);
  size = b[0];
  btype = b[1];
  checksum = b[b[0] + 1];
  // One entry more than the count, so even an empty list gets a table and null can only mean a
  // failed allocation.
  table = Table(st, n + 1, width);
  if (table == nullptr) return END_STEP;
  count = static_cast<UINT8>(n);
  int have = PROM_SIZE - (off + first);
  int bytes = (n + 1) * width;
  // The counted entries are known to fit, so only the spare can be cut short: 2 phone numbers ask
  // for 24 bytes, of which at least 16 are there. For an empty list `have` can be 0 or less, and
  // then nothing is copied.
  if (have > 0) std::memcpy(table, b + first, static_cast<size_t>(bytes < have ? bytes : have));
  Check_Sum(st, off);
  return GO_ON;
}

static step_result Unpack_Calls(unpack_state &st) {
  trunk_call_id &c = ADBARRAY.call_id;
  void *t = nullptr;
  step_result r = Unpack_List(st, ADBARRAY.general_v.trunk_call_id, T_TRUNK_CALL, MAX_CALL, 3, 6, c.block_size,
                              c.block_type, c.no_call, t, c.checksum);
  c.call = static_cast<trunk_call *>(t);
  return r;
}

static step_result Unpack_Phones(unpack_state &st) {
  phone_number_list &p = ADBARRAY.phone_list;
  void *t = nullptr;
  step_result r = Unpack_List(st, ADBARRAY.general_v.phone_no_list, T_PHONE_LIST, MAX_PHONE, 8, 11,
                              p.block_size, p.block_type, p.no_phone, t, p.checksum);
  p.phone = static_cast<phone_struct *>(t);
  return r;
}

// Menus keep whatever type byte they have; one lying outside the image
// fails with type code 00.
static step_result Unpack_Menu(unpack_state &st, int off, menu_list &m) {
  // Type 0 switches the type test off. The code reported on failure has 00 in its low byte, but
  // its high byte still marks it as a type error.
  if (!Block_Ok(st, off, 0, 3)) return Wrong_Type(st, 0);
  const UINT8 *b = st.img + off;
  int n = Clamp(b[2], MAX_MENU);
  if (!In_Image(off, 3 + n)) return Wrong_Type(st, 0);
  Check_Sum(st, off);
  m.block_size = b[0];
  m.block_type = b[1];
  m.checksum = b[b[0] + 1];
  m.item = static_cast<UINT8 *>(Table(st, n, 1));
  if (n > 0 && m.item == nullptr) return END_STEP;
  m.no_menu = static_cast<UINT8>(n);
  if (n > 0) std::memcpy(m.item, b + 3, n);
  return GO_ON;
}

static step_result Unpack_Menus(unpack_state &st) {
  step_result r = Unpack_Menu(st, ADBARRAY.general_v.conv_menu, ADBARRAY.conv_menu);
  if (r != GO_ON) return r;
  return Unpack_Menu(st, ADBARRAY.general_v.trunk_menu, ADBARRAY.trunk_menu);
}

static step_result Unpack_Scratch(unpack_state &st) {
  return Unpack_Copied(st, ADBARRAY.general_v.factory_scratch, T_FACTORY_SCRATCH, LAYOUT_SCRATCH,
                       &ADBARRAY.scratch_pad, false);
}

static step_result Unpack_Dyn_Radio(unpack_state &st) {
  return Unpack_Copied(st, ADBARRAY.general_v.dynamic_radio, T_DYN_RADIO, LAYOUT_DYN_RADIO, &ADBARRAY.radio_dyn,
                       true);
}

// The vectored blocks in their order; an allocation failure ends its own
// step only, a wrong type ends them all.
static void Unpack_Vectored(unpack_state &st) {
  // The steps find their blocks through general_v, so Unpack_Fixed has to run first. With one
  // error slot, their order also decides which fault is reported when several occur.
  static step_result (*const steps[])(unpack_state &) = {
      Unpack_Scratch, Unpack_Systems, Unpack_Personalities, Unpack_Zones, Unpack_Dyn_Radio,
      Unpack_Scan,    Unpack_Calls,   Unpack_Phones,        Unpack_Menus,
  };
  for (auto step : steps) {
    if (step(st) == END_ALL) return;
  }
}

static int Finish(int code, int *error) {
  *error = code;
  return code;
}

int UNPACK(prom_array_type image, int *error) {
  unpack_state st{image, CP_OK, false, MAX_ZONE_CHAN};
  // Stays so on every failure below; only the end of a good decode changes it to RDB_loaded.
  RDB_STATUS = RDB_empty;
  ADB = &ADBARRAY;

  char model_no[17];
  std::memcpy(model_no, image + 16, 16);
  model_no[16] = '\0';
  // This return and the version one come before the tables are released, so the old database's
  // contents stay in memory although the status is already RDB_empty.
  if (DECODE_MODEL_NO_BYTES(model_no) != 1) return Finish(CP_NO_MODEL, error);
  std::memcpy(SERIAL_NO, image + 6, 10);
  SERIAL_NO[10] = '\0';
  CODEPLUG_VER = GET_WORD(image + 0x27);
  if (CODEPLUG_VER != 0x0001 && CODEPLUG_VER != 0x0100) return Finish(CP_BAD_VERSION, error);

  // Nothing of the previous codeplug may survive into this one.
  ADB_RELEASE_TABLES();
  // Has to follow the release, as clearing first would lose the pointers to the tables. The zeros
  // are also what the decoders rely on for counts they leave unset.
  std::memset(&ADBARRAY, 0, sizeof ADBARRAY);
  CONV_PERS_INDEX = SYSTEM_INDEX = TRUNK_PERS_INDEX = ZONE_INDEX = 0;

  Unpack_Fixed(st);
  // Unpack reads the trunking forms by the model, pack writes them by the
  // feature block: a codeplug where the two differ could not be packed back.
  bool obt = (ADBARRAY.radio_feature.Byte2 & FEATURE_OBT) != 0;
  st.other_band = (RADIO_FEATURE & MDF_FLAG_OTHER_BAND) != 0;
  if (obt != st.other_band) return Finish(CP_FORM_MISMATCH, error);
  // Comes from the decoded feature block, so it can be set only now, and must be set before
  // Unpack_Zones clamps with it.
  st.zone_limit = (ADBARRAY.radio_feature.Byte4 & FEATURE_KEYPAD_MD) ? MAX_ZONE_CHAN_KEYPAD : MAX_ZONE_CHAN;

  Unpack_Vectored(st);

  // Only a checksum fault can be waived, and only when a callback is installed and agrees.
  if (st.slot == CP_CHECKSUM && CODEC_REPORTER.accept_bad_checksum != nullptr && CODEC_REPORTER.accept_bad_checksum())
    st.slot = CP_OK;
  // On failure the database keeps what was decoded up to then, so callers must go by the code or
  // RDB_STATUS.
  if (st.slot != CP_OK) return Finish(st.slot, error);
  RDB_STATUS = RDB_loaded;
  if (CODEC_REPORTER.model_changed != nullptr) CODEC_REPORTER.model_changed();
  if (!obt) T800_MODEL = 1;
  return Finish(CP_OK, error);
}

const char *CP_CODE_TEXT(int code) {
  // The low byte is masked off because a wrong-type code carries the expected type there; the text
  // is therefore the same for every type.
  switch (code & 0xFF00) {
    case CP_OK: return "codeplug decoded";
    case CP_NO_MEMORY: return "a table could not be allocated";
    case CP_NO_MODEL: return "model number not in the model definition file (or the file cannot be read)";
    case CP_BAD_VERSION: return "codeplug version is neither 0x0001 nor 0x0100";
    case CP_FORM_MISMATCH: return "model's trunking form and the feature block's obt bit disagree";
    case CP_CHECKSUM: return "at least one block failed its checksum";
    case CP_WRONG_TYPE: return "a block has the wrong type byte (or lies outside the image)";
    case CP_TOO_LARGE: return "the codeplug does not fit its memory areas";
  }
  return "unknown error";
}
