// The trunked personalities and their talkgroups as lists of records: new
// ones from the templates, and deletes that keep the personality vector
// and the zone channels that select them right.
#include <cstring>

#include "codeplug/rules.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "editors/editor.h"
#include "editors/tpers.h"
#include "editors/trunk.h"

// Keeps the list of trunked personalities, the talkgroup and failsoft lists each one owns, and the
// references to them consistent. A zone channel byte holds a personality-vector entry in its upper
// four bits and a talkgroup in its lower four, so a delete renumbers the channels that point past
// the removed item. Adding makes room before it raises a count, so a failure leaves the lists at
// their old length. GROW_FAILSOFT is the common step that lengthens a failsoft list after a change
// of type or talkgroup count.
int TRUNK_PERS_COUNT() { return ADBARRAY.trunk_pers != nullptr ? ADBARRAY.no_trunk_pers : 0; }

// The index counts from 1 and is not checked here; it must lie within 1 to TRUNK_PERS_COUNT()
// before the call.
trunk_pers_grp &SHOWN_TRUNK_PERS() { return ADBARRAY.trunk_pers[TRUNK_PERS_INDEX - 1]; }

UINT16 *INDIVIDUAL_ID_WORD(const trunk_talkgrp_blk &t) {
  const int index = t.ind_id_index == 0 ? 1 : t.ind_id_index;
  constexpr int entries = sizeof ADBARRAY.trunk_id.individual_id / sizeof ADBARRAY.trunk_id.individual_id[0];
  // Indexes count from 1, so 12 is the last word and 13 gives null; callers must test for it.
  return index <= entries ? &ADBARRAY.trunk_id.individual_id[index - 1].id : nullptr;
}

// The 1-based personality-vector entry of trunked personality `number`.
static int Vector_Entry(int number) {
  const pers_vect_block &v = ADBARRAY.pers_v;
  // Only trunked entries are counted, but the position in the whole vector is returned: with one
  // conventional entry in front, trunked personality 2 is entry 3. No match gives 0.
  for (int k = 0, seen = 0; k < v.no_pers_vec && v.pers_vect != nullptr; ++k)
    if (v.pers_vect[k] == T_TRUNK_PERS && ++seen == number) return k + 1;
  return 0;
}

// Calls `visit` with every zone channel byte.
template <typename F>
static void For_Channels(F visit) {
  zone_channel_block &z = ADBARRAY.zone_chan;
  // The byte is passed by reference, so a visitor can renumber it in place as well as read it.
  for (int i = 0; i < z.no_zones && z.zone != nullptr; ++i)
    for (int c = 0; c < z.zone[i].no_channels && z.zone[i].talkgroup != nullptr; ++c) visit(z.zone[i].talkgroup[c]);
}

bool TRUNK_PERS_REFERENCED(int number) {
  const int entry = Vector_Entry(number);
  bool named = false;
  // Only the upper four bits are compared, so a channel on any talkgroup of the personality counts
  // as a reference.
  For_Channels([&](UINT8 &channel) { named = named || channel >> 4 == entry; });
  return named;
}

// A new personality gets an individual ID entry of its own: typing its ID
// must not change another's.
static UINT8 Ind_Id_Index_Of(int record) { return ADBARRAY.trunk_pers[record].talkgrp_blk.ind_id_index; }

int ADD_TRUNK_PERS() {
  adb_record_type &a = ADBARRAY;
  pers_vect_block &v = a.pers_v;
  // The vector holds every personality entry, the conventional one too.
  if (RULE_ADD(LIST_PERS_VECTOR, v.no_pers_vec) != RULE_OK) return ST_NO_MORE_INSERTS;
  const int n = TRUNK_PERS_COUNT();
  trunk_pers_grp p{};
  p.pers_blk = DEFAULT_TRUNK_PERSBLK;
  trunk_talkgrp_blk &t = p.talkgrp_blk;
  t.block_size = 10;
  t.block_type = T_TALKGROUP;
  t.Word3 = 1 << 4;  // announcement group 1
  constexpr int entries = sizeof a.trunk_id.individual_id / sizeof a.trunk_id.individual_id[0];
  t.ind_id_index = LOWEST_FREE_INDEX(entries, n, Ind_Id_Index_Of);
  t.no_talkgrp = 1;
  int failed = 0;
  t.tg_struct = static_cast<UINT16 *>(ADB_ALLOC(1, 2, &failed));
  if (failed) return ST_OUT_OF_MEMORY;
  t.tg_struct[0] = 0x111 << 4;
  SET_FS_TYPE(p, FS_WAC);
  // Both failsoft forms get their block type: the codeplug must unpack again.
  p.fschan_blk = {12, T_FAILSOFT_800, 2562, 0, nullptr, 0};
  p.fs_blk = {10, T_OB_FAILSOFT, 0, 380, 0, nullptr, 0};
  p.fschan_blk.fs_chan = static_cast<UINT16 *>(ADB_ALLOC(1, 2, &failed));
  if (!failed) p.fs_blk.fs_chan = static_cast<fs_chan_inc *>(ADB_ALLOC(1, sizeof(fs_chan_inc), &failed));
  void *vector = v.pers_vect, *table = a.trunk_pers;
  auto release = [&] {
    ADB_RELEASE_PERS(p);
    return ST_OUT_OF_MEMORY;
  };
  if (failed) return release();
  p.fschan_blk.no_failsoft = 1;
  p.fschan_blk.fs_chan[0] = 2562;
  p.fs_blk.no_failsoft = 1;
  p.fs_blk.fs_chan[0] = {0, 380};
  if (!GROW_FAILSOFT(p)) return release();
  if (!ADB_RESIZE(&vector, v.no_pers_vec, v.no_pers_vec + 1, 2)) return release();
  v.pers_vect = static_cast<UINT16 *>(vector);
  if (!ADB_RESIZE(&table, n, n + 1, sizeof(trunk_pers_grp))) return release();
  a.trunk_pers = static_cast<trunk_pers_grp *>(table);
  a.trunk_pers[n] = p;
  v.pers_vect[v.no_pers_vec++] = T_TRUNK_PERS;
  v.block_type = T_PERS_VECT;
  a.no_trunk_pers = static_cast<UINT8>(n + 1);
  RDB_STATUS = RDB_changed;
  return 0;
}

void REMOVE_TRUNK_PERS(int number) {
  adb_record_type &a = ADBARRAY;
  pers_vect_block &v = a.pers_v;
  // The entry is looked up before anything moves, since it depends on the vector as it still
  // stands.
  const int n = TRUNK_PERS_COUNT(), entry = Vector_Entry(number);
  // The lists are released first because the move below overwrites their only pointers.
  ADB_RELEASE_PERS(a.trunk_pers[number - 1]);
  std::memmove(&a.trunk_pers[number - 1], &a.trunk_pers[number], sizeof(trunk_pers_grp) * static_cast<size_t>(n - number));
  // After the move the last slot still holds the pointers of the one before it; clearing it keeps
  // two slots from owning the same lists.
  a.trunk_pers[n - 1] = trunk_pers_grp{};
  a.no_trunk_pers = static_cast<UINT8>(n - 1);
  if (entry > 0) {
    // The entry leaves the vector in place; every other keeps its order, and
    // a channel naming an entry above it names the same one a place lower.
    std::memmove(&v.pers_vect[entry - 1], &v.pers_vect[entry], 2 * static_cast<size_t>(v.no_pers_vec - entry));
    --v.no_pers_vec;
    For_Channels([&](UINT8 &channel) {
      // Taking off 0x10 lowers the entry and leaves the talkgroup: with entry 2 removed, 0x31
      // becomes 0x21.
      if (channel >> 4 > entry) channel = static_cast<UINT8>(channel - 0x10);
    });
  }
  RDB_STATUS = RDB_changed;
}

// ---- Talkgroups ------------------------------------------------------------
int ADD_TALKGROUP() {
  trunk_pers_grp &p = SHOWN_TRUNK_PERS();
  trunk_talkgrp_blk &t = p.talkgrp_blk;
  const int n = t.tg_struct != nullptr ? t.no_talkgrp : 0;
  void *list = t.tg_struct;
  if (!ADB_RESIZE(&list, n, n + 1, 2)) return ST_OUT_OF_MEMORY;
  t.tg_struct = static_cast<UINT16 *>(list);
  t.tg_struct[n] = 0x001 << 4;
  t.no_talkgrp = static_cast<UINT8>(n + 1);
  // Runs after the count is raised, because with TG failsoft the length needed is that count.
  if (!GROW_FAILSOFT(p)) {
    t.no_talkgrp = static_cast<UINT8>(n);  // the room stays, the count does not
    return ST_OUT_OF_MEMORY;
  }
  RDB_STATUS = RDB_changed;
  return 0;
}

// A channel byte's low four bits count talkgroups from 1 (0 is the
// announcement group), where t counts rows from 0.
bool TALKGROUP_REFERENCED(int t) {
  const int entry = Vector_Entry(TRUNK_PERS_INDEX), index = t + 1;
  bool named = false;
  For_Channels([&](UINT8 &channel) { named = named || (channel >> 4 == entry && (channel & 0x0F) == index); });
  return named;
}

void REMOVE_TALKGROUP(int t) {
  trunk_pers_grp &p = SHOWN_TRUNK_PERS();
  trunk_talkgrp_blk &tg = p.talkgrp_blk;
  const int n = tg.no_talkgrp;
  std::memmove(&tg.tg_struct[t], &tg.tg_struct[t + 1], 2 * static_cast<size_t>(n - 1 - t));
  tg.no_talkgrp = static_cast<UINT8>(n - 1);
  // Per-talkgroup failsoft: the paired entry goes with its talkgroup.
  const int fs = FAILSOFT_COUNT(p);
  if (FS_TYPE(p) == FS_TG && t < fs) {
    if (ADB_OBT_SET()) {
      std::memmove(&p.fs_blk.fs_chan[t], &p.fs_blk.fs_chan[t + 1], sizeof(fs_chan_inc) * static_cast<size_t>(fs - 1 - t));
      --p.fs_blk.no_failsoft;
    } else {
      std::memmove(&p.fschan_blk.fs_chan[t], &p.fschan_blk.fs_chan[t + 1], 2 * static_cast<size_t>(fs - 1 - t));
      --p.fschan_blk.no_failsoft;
    }
  }
  // Channels on a later talkgroup follow it up a row; the announcement
  // group (0) stays.
  const int entry = Vector_Entry(TRUNK_PERS_INDEX), index = t + 1;
  For_Channels([&](UINT8 &channel) {
    if (channel >> 4 == entry && (channel & 0x0F) > index) channel = static_cast<UINT8>(channel - 1);
  });
  RDB_STATUS = RDB_changed;
}
