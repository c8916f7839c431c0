// The radio database: the one record, its tables, the templates for new
// entries and the block checksums.
#include <cstdlib>
#include <cstring>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"

RDB_status_type RDB_STATUS = RDB_empty;
adb_record_type ADBARRAY;
// Null until it is pointed at ADBARRAY, the only record; the functions in this file use ADBARRAY
// directly and work before that.
adb_record_type *ADB;

// block_size is the index of the last byte before the checksum: the image form has 20 bytes ahead
// of it, hence 19. Byte4 0xC5 means tx_step 1, rx_step 1 and tx_dev 3.
const conv_pers_block DEFAULT_CONV_PERSBLK = [] {
  conv_pers_block b{};
  b.block_size = 19;
  b.block_type = T_CONV_PERS;
  b.Byte4 = 0xC5;
  b.tx_chan = 0x1220;
  b.rx_chan = 0x1220;
  b.Byte9 = 0x07;
  b.Byte17 = 0x90;
  return b;
}();

const conv_pers_block DEFAULT_CONV_PERSBLK8 = [] {
  conv_pers_block b = DEFAULT_CONV_PERSBLK;
  // Lowers tx_dev from 3 to 2 and keeps both steps at 1.
  b.Byte4 = 0x85;
  b.tx_chan = 0x0332;
  b.rx_chan = 0x1F42;
  return b;
}();

// pers_float is the offset of the floating part: 11 bytes precede talkgrp_blk. It must move with
// any change to the fixed fields, as must block_size.
const trunk_pers_block DEFAULT_TRUNK_PERSBLK = [] {
  trunk_pers_block b{};
  b.block_size = 15;
  b.block_type = T_TRUNK_PERS;
  b.trunk_pers = 2;
  b.pers_float = 11;
  b.trunk_sys = 1;
  b.Byte6 = 0x32;
  b.Byte7 = 0xC8;
  b.Byte2 = 0x10;
  return b;
}();

// The same scheme as the trunked personality: 14 fixed bytes put dyn_sys_blk at offset 14, and the
// five floating bytes end at index 18.
const trunk_sys_block DEFAULT_TRUNK_SYSBLK = [] {
  trunk_sys_block b{};
  b.block_size = 18;
  b.block_type = T_TRUNK_SYS;
  b.trunk_systype = 2;
  b.sys_float_off = 14;
  b.Byte6 = 0xC5;
  b.trunk_bw = 50;
  b.trunk_rpt_off = 0x1C20;
  b.sys_id_ind = 1;
  b.Byte13 = 0xAB;
  b.sysfront_porch = 10;
  b.Byte2 = 0x80;
  return b;
}();

const dyn_trunk_sys_blk DEFAULT_TRUNK_DYNBLK = [] {
  dyn_trunk_sys_blk b{};
  b.block_type = T_DYN_TRUNK_SYS;
  return b;
}();

static int Alloc_Fault_After = -1;  // tests: allocations to grant before one fails

void ADB_INJECT_ALLOC_FAILURE(int after) { Alloc_Fault_After = after; }

// A null return alone is no error, since a count of 0 gives one too; callers tell the two apart by
// *failed.
void *ADB_ALLOC(int count, int size, int *failed) {
  *failed = 0;
  if (count <= 0) return nullptr;
  // With 2 set, two requests are granted and the third fails; the counter then stands at -1, which
  // disarms the fault. Requests for no entries return earlier and don't use up the count.
  if (Alloc_Fault_After >= 0 && Alloc_Fault_After-- == 0) {
    *failed = 1;
    return nullptr;
  }
  void *p = std::calloc(static_cast<size_t>(count), static_cast<size_t>(size));
  if (p == nullptr) *failed = 1;
  return p;
}

void ADB_FREE(void *table) { std::free(table); }

// The new table is obtained before the old one is touched, which is what keeps *table valid on
// failure. Entries are copied bytewise, so lists they point at move along with them; lists of
// entries cut off by shrinking must be released beforehand. A new_count of 0 leaves *table null.
int ADB_RESIZE(void **table, int old_count, int new_count, int size) {
  int failed;
  void *fresh = ADB_ALLOC(new_count, size, &failed);
  if (failed) return 0;
  int keep = old_count < new_count ? old_count : new_count;
  if (keep > 0 && *table != nullptr) std::memcpy(fresh, *table, static_cast<size_t>(keep) * static_cast<size_t>(size));
  ADB_FREE(*table);
  *table = fresh;
  return 1;
}

// The pointers aren't cleared here, so the entry must be dropped or overwritten before anything
// releases it again. A list that was never allocated is null, which free ignores.
void ADB_RELEASE_PERS(trunk_pers_grp &p) {
  ADB_FREE(p.talkgrp_blk.tg_struct);
  ADB_FREE(p.fs_blk.fs_chan);
  ADB_FREE(p.fschan_blk.fs_chan);
}

void ADB_RELEASE_SYS(trunk_sys_grp &s) {
  ADB_FREE(s.cc_blk.ctrl_chan_list);
  ADB_FREE(s.cchan_blk.ctrl_chan_list);
  ADB_FREE(s.ob_chan.assign);
}

// Inner lists go before the tables that hold their pointers, and the counts are reset last because
// the loops need them.
void ADB_RELEASE_TABLES() {
  adb_record_type &a = ADBARRAY;
  if (a.zone_chan.zone != nullptr) {
    for (int i = 0; i < a.zone_chan.no_zones; ++i) ADB_FREE(a.zone_chan.zone[i].talkgroup);
  }
  ADB_FREE(a.zone_chan.zone);
  ADB_FREE(a.pers_v.pers_vect);
  ADB_FREE(a.zone_v.zone_vect);
  ADB_FREE(a.system_v.trunk_sys);
  ADB_FREE(a.conv_v.conv_pers);
  ADB_FREE(a.call_id.call);
  ADB_FREE(a.phone_list.phone);
  ADB_FREE(a.conv_menu.item);
  ADB_FREE(a.trunk_menu.item);
  if (a.trunk_pers != nullptr) {
    for (int i = 0; i < a.no_trunk_pers; ++i) ADB_RELEASE_PERS(a.trunk_pers[i]);
  }
  ADB_FREE(a.trunk_pers);
  if (a.trunk_sys != nullptr) {
    for (int i = 0; i < a.system_v.no_trunk; ++i) ADB_RELEASE_SYS(a.trunk_sys[i]);
  }
  ADB_FREE(a.trunk_sys);
  ADB_FREE(a.conv_pers);

  // Clearing the pointers makes a repeated call harmless; otherwise it would free the same tables
  // twice.
  a.zone_chan.zone = nullptr;
  a.zone_chan.no_zones = 0;
  a.pers_v.pers_vect = nullptr;
  a.pers_v.no_pers_vec = 0;
  a.zone_v.zone_vect = nullptr;
  a.zone_v.no_zone = 0;
  a.system_v.trunk_sys = nullptr;
  a.system_v.no_trunk = 0;
  a.conv_v.conv_pers = nullptr;
  a.conv_v.no_conv = 0;
  a.call_id.call = nullptr;
  a.call_id.no_call = 0;
  a.phone_list.phone = nullptr;
  a.phone_list.no_phone = 0;
  a.conv_menu.item = nullptr;
  a.conv_menu.no_menu = 0;
  a.trunk_menu.item = nullptr;
  a.trunk_menu.no_menu = 0;
  a.trunk_pers = nullptr;
  a.no_trunk_pers = 0;
  a.trunk_sys = nullptr;
  a.conv_pers = nullptr;
}

int MAKE_GLOBAL_POINTERS() {
  ADB_RELEASE_TABLES();  // a second call must not leak the tables held
  ADB = &ADBARRAY;
  // Has to follow the release, since it wipes the table pointers, and it also clears the fixed
  // blocks that the release keeps.
  std::memset(&ADBARRAY, 0, sizeof ADBARRAY);
  return 1;
}

void RELEASE_GLOBAL_POINTERS() { ADB_RELEASE_TABLES(); }

int ADB_OBT_SET() { return (ADBARRAY.radio_feature.Byte2 & FEATURE_OBT) != 0; }

// The size byte sets the range and is itself summed: 02 10 05 adds up to 0x17, and 0xAB more gives
// 0xC2. The block must have block[0] + 1 readable bytes.
UINT8 ChksumBlk(const UINT8 *block) {
  unsigned s = 0;
  for (int i = 0; i <= block[0]; ++i) s += block[i];
  return static_cast<UINT8>(s + 0xAB);
}

// Bytes 0, 2 and 3 stay out of the sum, so the size and the two change bytes can alter without a
// new checksum. The size counts from byte 4: 12 covers bytes 4 to 15.
UINT8 ChksumDyn(const UINT8 *block) {
  unsigned s = block[1];
  for (int i = 4; i <= block[0] + 3; ++i) s += block[i];
  return static_cast<UINT8>(s + 0xAB);
}

// The bounds test comes first so that the type byte is read inside the image. Only the type is
// compared; the block's length isn't checked against the image's end.
int Verify_Vector(const UINT8 *image, int offset, UINT8 type) {
  return offset >= 0 && offset + 1 < PROM_SIZE && image[offset + 1] == type;
}

// Going byte by byte makes the result independent of the host's byte order: 12 20 becomes 0x1220.
void Unpack_Word(UINT16 *dest, const UINT8 *src, int count) {
  for (int i = 0; i < count; ++i) dest[i] = GET_WORD(src + 2 * i);
}

void Pack_Word(const UINT16 *src, UINT8 *dest, int count) {
  for (int i = 0; i < count; ++i) PUT_WORD(dest + 2 * i, src[i]);
}

trunk_sys_grp *SYSTEM_NO(int n) {
  // A count without a table is taken as 0, so a lookup can't index a null pointer.
  const int count = ADBARRAY.trunk_sys != nullptr ? ADBARRAY.system_v.no_trunk : 0;
  return n >= 1 && n <= count ? &ADBARRAY.trunk_sys[n - 1] : nullptr;
}

trunk_sys_grp *PERS_SYSTEM(const trunk_pers_grp &p) { return SYSTEM_NO(p.pers_blk.trunk_sys); }
