// The conventional personalities as a list of records: adding one (with the
// personality vector's conventional entry when there is none yet), deleting
// one and keeping the zone channels that name them right.
#include <cstring>

#include "codeplug/rules.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "editors/conv.h"
#include "ui/message_texts.h"

conv_pers_block &SHOWN_CONV_PERS() { return ADBARRAY.conv_pers[CONV_PERS_INDEX - 1]; }

int CONV_PERS_COUNT() { return ADBARRAY.conv_pers != nullptr ? ADBARRAY.conv_v.no_conv : 0; }

// The 1-based personality-vector entry that stands for the conventional
// personalities; 0 when there is none.
static int Conv_Entry() {
  const pers_vect_block &v = ADBARRAY.pers_v;
  for (int k = 0; k < v.no_pers_vec; ++k)
    if (v.pers_vect[k] == T_CONV_VECT) return k + 1;
  return 0;
}

// Calls `visit` with each zone channel byte that names a conventional
// personality, and that personality's number.
template <typename F>
static void For_Conv_Channels(F visit) {
  const int entry = Conv_Entry();
  if (entry == 0) return;
  zone_channel_block &z = ADBARRAY.zone_chan;
  for (int i = 0; i < z.no_zones && z.zone != nullptr; ++i)
    for (int c = 0; c < z.zone[i].no_channels; ++c) {
      UINT8 &channel = z.zone[i].talkgroup[c];
      if (channel >> 4 == entry) visit(channel, (channel & 0x0F) + 1);
    }
}

bool CONV_PERS_REFERENCED(int number) {
  bool named = false;
  For_Conv_Channels([&](UINT8 &, int pers) { named = named || pers == number; });
  return named;
}

int ADD_CONV_PERS() {
  adb_record_type &a = ADBARRAY;
  const int n = CONV_PERS_COUNT();
  // Without the vector's conventional entry a new personality would be
  // reached by nothing: the entry comes first, within the vector's limit.
  if (Conv_Entry() == 0) {
    pers_vect_block &v = a.pers_v;
    if (RULE_ADD(LIST_PERS_VECTOR, v.no_pers_vec) != RULE_OK) return ST_NO_MORE_INSERTS;
    void *list = v.pers_vect;
    if (!ADB_RESIZE(&list, v.no_pers_vec, v.no_pers_vec + 1, 2)) return ST_OUT_OF_MEMORY;
    v.pers_vect = static_cast<UINT16 *>(list);
    v.pers_vect[v.no_pers_vec++] = T_CONV_VECT;
    a.conv_v.block_type = T_CONV_VECT;
  }
  void *vector = a.conv_v.conv_pers, *table = a.conv_pers;
  if (!ADB_RESIZE(&vector, n, n + 1, 2)) return ST_OUT_OF_MEMORY;
  a.conv_v.conv_pers = static_cast<UINT16 *>(vector);
  if (!ADB_RESIZE(&table, n, n + 1, sizeof(conv_pers_block))) return ST_OUT_OF_MEMORY;
  a.conv_pers = static_cast<conv_pers_block *>(table);
  a.conv_pers[n] = NEW_CONV_PERS();
  a.conv_v.no_conv = static_cast<UINT8>(n + 1);
  RDB_STATUS = RDB_changed;
  return 0;
}

void REMOVE_CONV_PERS(int number) {
  adb_record_type &a = ADBARRAY;
  const int n = CONV_PERS_COUNT();
  std::memmove(&a.conv_pers[number - 1], &a.conv_pers[number], sizeof(conv_pers_block) * static_cast<size_t>(n - number));
  std::memmove(&a.conv_v.conv_pers[number - 1], &a.conv_v.conv_pers[number], 2 * static_cast<size_t>(n - number));
  a.conv_v.no_conv = static_cast<UINT8>(n - 1);
  // Channels that named a later personality name it still.
  For_Conv_Channels([&](UINT8 &channel, int pers) {
    if (pers > number) channel = static_cast<UINT8>(channel - 1);
  });
  RDB_STATUS = RDB_changed;
}
