// Zone channel bytes made, and the scan list kept in step with the zones
// (module ZONEUTIL).  What a byte selects is read by the codec's rules.
#include "editors/zones.h"

namespace {

radio_scan_member &Scan() { return ADBARRAY.scan_mem; }

// The radio is told how many members the list has.
void Count_Members() {
  int n = 0;
  while (n < SCAN_MEMBERS && Scan().scan_list[n] != SCAN_EMPTY) ++n;
  Scan().no_scan = static_cast<UINT8>(n);
}

}  // namespace

UINT8 NEW_CHANNEL_BYTE() {
  if (PERS_COUNT(CHANNEL_TRUNK) > 0) return CHANNEL_BYTE(CHANNEL_TRUNK, 1, 1);
  if (PERS_COUNT(CHANNEL_CONV) > 0) return CHANNEL_BYTE(CHANNEL_CONV, 1, 0);
  return 17;
}

bool SCAN_NAMES(int zone, int channel) {
  for (UINT8 entry : Scan().scan_list)
    if (entry != SCAN_EMPTY && SCAN_ZONE(entry) == zone && (channel == 0 || SCAN_CHANNEL(entry) == channel))
      return true;
  return false;
}

void SCAN_REMOVE_MEMBER(int k) {
  UINT8 *list = Scan().scan_list;
  if (k < 0 || k >= SCAN_MEMBERS) return;
  for (int i = k; i + 1 < SCAN_MEMBERS; ++i) list[i] = list[i + 1];
  list[SCAN_MEMBERS - 1] = SCAN_EMPTY;
  Count_Members();
}

int SCAN_STORE(int k, UINT8 entry) {
  UINT8 *list = Scan().scan_list;
  int slot = k;
  if (list[k] == SCAN_EMPTY) {
    slot = 0;
    while (list[slot] != SCAN_EMPTY) ++slot;
  }
  list[slot] = entry;
  Count_Members();
  return slot;
}

void SCAN_DROP_CHANNEL(int zone, int channel) {
  for (int k = SCAN_MEMBERS - 1; k >= 0; --k) {
    const UINT8 entry = Scan().scan_list[k];
    if (entry != SCAN_EMPTY && SCAN_ZONE(entry) == zone && SCAN_CHANNEL(entry) == channel) SCAN_REMOVE_MEMBER(k);
  }
}

void SCAN_ZONE_DELETED(int zone) {
  for (UINT8 &entry : Scan().scan_list)
    if (entry != SCAN_EMPTY && SCAN_ZONE(entry) > zone) entry = static_cast<UINT8>(entry - 0x10);
}

void SCAN_CHANNEL_DELETED(int zone, int channel) {
  for (UINT8 &entry : Scan().scan_list)
    if (entry != SCAN_EMPTY && SCAN_ZONE(entry) == zone && SCAN_CHANNEL(entry) > channel)
      entry = static_cast<UINT8>(entry - 1);
}
