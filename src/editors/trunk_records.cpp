// The trunking systems as a list of records: a new system from the
// templates, a deleted one taken out of the personalities that name it,
// and the system ID table.
#include <cstring>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "editors/editor.h"
#include "editors/trunk.h"

int TRUNK_SYS_COUNT() { return ADBARRAY.trunk_sys != nullptr ? ADBARRAY.system_v.no_trunk : 0; }

trunk_sys_grp &SHOWN_SYSTEM() { return ADBARRAY.trunk_sys[SYSTEM_INDEX - 1]; }

UINT16 *SYSTEM_ID_WORD(const trunk_sys_block &b) {
  const int index = b.sys_id_ind == 0 ? 1 : b.sys_id_ind;
  constexpr int words = sizeof ADBARRAY.trunk_id.system_id / sizeof ADBARRAY.trunk_id.system_id[0];
  return index <= words ? &ADBARRAY.trunk_id.system_id[index - 1] : nullptr;
}

bool FEATURE_SET(UINT8 mask) { return BIT_SET(ADBARRAY.radio_feature.Byte4, mask); }

// A new system gets a word of the system ID table of its own: typing its
// ID must not overwrite another's.
static UINT8 Sys_Id_Index_Of(int record) { return ADBARRAY.trunk_sys[record].sys_blk.sys_id_ind; }

// The new system's control channel (and channel assignment) lists; false
// when memory cannot be had, with nothing held.
static bool New_Lists(trunk_sys_grp &g) {
  int failed = 0;
  if (!ADB_OBT_SET()) {
    g.cchan_blk = {10, T_CTRL_CHAN_800, 1, static_cast<UINT16 *>(ADB_ALLOC(1, 2, &failed)), 0};
    if (failed) return false;
    g.cchan_blk.ctrl_chan_list[0] = 2642;
    return true;
  }
  g.cc_blk = {20, T_OB_CTRL_CHAN, 0, 1, static_cast<ctrl_chan *>(ADB_ALLOC(1, sizeof(ctrl_chan), &failed)), 0};
  if (failed) return false;
  g.cc_blk.ctrl_chan_list[0] = {0, 380};
  g.ob_chan = {38, T_OB_CHAN_ASSIGN, 3, static_cast<ob_assign *>(ADB_ALLOC(3, sizeof(ob_assign), &failed)), 0};
  if (failed) {
    ADB_FREE(g.cc_blk.ctrl_chan_list);
    return false;
  }
  NEW_CHAN_ASSIGN(g.ob_chan.assign);
  return true;
}

int ADD_TRUNK_SYS() {
  adb_record_type &a = ADBARRAY;
  const int n = TRUNK_SYS_COUNT();
  trunk_sys_grp g{};
  g.sys_blk = DEFAULT_TRUNK_SYSBLK;
  constexpr int words = sizeof a.trunk_id.system_id / sizeof a.trunk_id.system_id[0];
  g.sys_blk.sys_id_ind = LOWEST_FREE_INDEX(words, n, Sys_Id_Index_Of);
  g.dyn_blk = DEFAULT_TRUNK_DYNBLK;
  if (!New_Lists(g)) return ST_OUT_OF_MEMORY;
  void *vector = a.system_v.trunk_sys, *table = a.trunk_sys;
  if (!ADB_RESIZE(&vector, n, n + 1, 2)) {
    ADB_RELEASE_SYS(g);
    return ST_OUT_OF_MEMORY;
  }
  a.system_v.trunk_sys = static_cast<UINT16 *>(vector);
  if (!ADB_RESIZE(&table, n, n + 1, sizeof(trunk_sys_grp))) {
    ADB_RELEASE_SYS(g);
    return ST_OUT_OF_MEMORY;
  }
  a.trunk_sys = static_cast<trunk_sys_grp *>(table);
  a.trunk_sys[n] = g;
  a.system_v.block_type = T_TRUNK_SYS_VECT;
  a.system_v.no_trunk = static_cast<UINT8>(n + 1);
  RDB_STATUS = RDB_changed;
  return 0;
}

void REMOVE_TRUNK_SYS(int number) {
  adb_record_type &a = ADBARRAY;
  const int n = TRUNK_SYS_COUNT();
  ADB_RELEASE_SYS(a.trunk_sys[number - 1]);
  std::memmove(&a.trunk_sys[number - 1], &a.trunk_sys[number], sizeof(trunk_sys_grp) * static_cast<size_t>(n - number));
  std::memmove(&a.system_v.trunk_sys[number - 1], &a.system_v.trunk_sys[number], 2 * static_cast<size_t>(n - number));
  a.trunk_sys[n - 1] = trunk_sys_grp{};
  a.system_v.no_trunk = static_cast<UINT8>(n - 1);
  // Each remaining system keeps its sys_id_ind and so its own ID word.
  for (int j = 0; j < a.no_trunk_pers && a.trunk_pers != nullptr; ++j) {
    UINT8 &sys = a.trunk_pers[j].pers_blk.trunk_sys;
    if (sys == number)
      sys = 0;
    else if (sys > number)
      --sys;
  }
  RDB_STATUS = RDB_changed;
}
