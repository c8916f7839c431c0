// The zone and scan list tests: the sample codeplug of a trunked keypad
// radio, and its zones and scan list set and read back as bytes.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "codeplug/identity.h"
#include "editor_fixture.h"
#include "support/console.h"

class ZoneTest : public EditorTest {
 protected:
  // A trunked radio's sample: vector [conventional, trunked]; zone 1 holds
  // conventional 1 to 5, zone 2 talkgroups 1 to 3, the announcement group
  // and conventional 1; the scan list zone 1 channels 1 to 3 and zone 2
  // channel 1.
  void SetUp() override {
    EditorTest::SetUp();
    Load_Sample(VHF_KEYPAD);
    ZONE_INDEX = 1;
  }
  static zone_channel &Zone(int z) { return ADBARRAY.zone_chan.zone[z - 1]; }
  static void Set_Zone(int z, const std::vector<UINT8> &bytes) {
    zone_channel &zone = Zone(z);
    void *list = zone.talkgroup;
    ASSERT_EQ(ADB_RESIZE(&list, zone.no_channels, static_cast<int>(bytes.size()), 1), 1);
    zone.talkgroup = static_cast<UINT8 *>(list);
    std::memcpy(zone.talkgroup, bytes.data(), bytes.size());
    zone.no_channels = static_cast<UINT8>(bytes.size());
  }
  static std::vector<UINT8> Bytes(int z) { return {Zone(z).talkgroup, Zone(z).talkgroup + Zone(z).no_channels}; }
  static void Set_Scan(const std::vector<UINT8> &entries) {
    std::memset(ADBARRAY.scan_mem.scan_list, 0xFF, 9);
    if (!entries.empty()) std::memcpy(ADBARRAY.scan_mem.scan_list, entries.data(), entries.size());
    ADBARRAY.scan_mem.no_scan = static_cast<UINT8>(entries.size());
  }
  static std::vector<UINT8> Scan() { return {ADBARRAY.scan_mem.scan_list, ADBARRAY.scan_mem.scan_list + 9}; }
  // A second trunked personality (vector entry 3) with `talkgroups` talkgroups
  // and no announcement group.
  static void Second_Trunked(int talkgroups) {
    adb_record_type &a = ADBARRAY;
    void *vector = a.pers_v.pers_vect, *table = a.trunk_pers;
    ASSERT_EQ(ADB_RESIZE(&vector, a.pers_v.no_pers_vec, 3, 2), 1);
    ASSERT_EQ(ADB_RESIZE(&table, a.no_trunk_pers, 2, sizeof(trunk_pers_grp)), 1);
    a.pers_v.pers_vect = static_cast<UINT16 *>(vector);
    a.trunk_pers = static_cast<trunk_pers_grp *>(table);
    a.pers_v.pers_vect[2] = T_TRUNK_PERS;
    a.pers_v.no_pers_vec = 3;
    a.no_trunk_pers = 2;
    trunk_talkgrp_blk &g = a.trunk_pers[1].talkgrp_blk;
    g = a.trunk_pers[0].talkgrp_blk;
    g.Word3 = 0;
    g.no_talkgrp = static_cast<UINT8>(talkgroups);
    int failed;
    g.tg_struct = static_cast<UINT16 *>(ADB_ALLOC(talkgroups, 2, &failed));
    for (int i = 0; i < talkgroups; ++i) g.tg_struct[i] = static_cast<UINT16>((0x201 + i) << 4);
    a.trunk_pers[1].pers_blk = a.trunk_pers[0].pers_blk;
  }
  // Channel c's row: type, personality and talkgroup as shown.
  static std::string Row(int c) {
    const int x = c <= 8 ? 4 : 44, y = 7 + (c - 1) % 8;
    return At(x + 9, y, 5) + "|" + At(x + 16, y, 2) + "|" + At(x + 26, y, 3);
  }
  // Scan list member k's (1-based) zone and channel as shown.
  static std::string Member(int k) { return At(51, 5 + k, 2) + "|" + At(63, 5 + k, 2); }
  // The text on the screen at the last key, or at key k from the end.
  static bool Status(const char *text, int k = -1) { return KEY_WAIT(k).Text().find(text) != std::string::npos; }
};

