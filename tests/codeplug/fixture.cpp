/*
 * Builds known databases in the global ADBARRAY, packs them into an image and alters single bytes
 * of that image, so that codec tests can start from a defined state. Data runs from a model record
 * through the factory database and PACK into the image, and back through UNPACK. SetUp has to run
 * first, because it creates the global records that the builders fill. It also replaces the
 * codec's screen questions with scripted answers, and TearDown undoes both.
 */
#include "fixture.h"

#include <cstring>

#include "codeplug/identity.h"
#include "frame/reporters.h"

// 0 is the answer each test starts with; a test that wants a bad checksum accepted sets 1 before
// it unpacks.
int CHECKSUM_ANSWER = 0;
int CHECKSUM_ASKED = 0;

static int Scripted_Answer() {
  ++CHECKSUM_ASKED;
  return CHECKSUM_ANSWER;
}

// A refused PACK reports here and returns at once, without a box that waits for a key.
static void Silent_Refusal() {}

// FIND_MODEL leaves its hit in the global MODELS, so the record is returned by value and a later
// lookup cannot change the caller's copy. A miss is reported, but the function still returns what
// MODELS holds.
new_model_record MODEL_RECORD(const char *model_no) {
  MDF_SET_PATH(BUILT_MDF().c_str());
  EXPECT_EQ(FIND_MODEL(model_no), 1) << model_no;
  return MODELS;
}

void Codeplug::SetUp() {
  MDF_SET_PATH(BUILT_MDF().c_str());
  MAKE_GLOBAL_POINTERS();
  CHECKSUM_ANSWER = 0;
  CHECKSUM_ASKED = 0;
  CODEC_REPORTER = codec_reporter{Scripted_Answer, Silent_Refusal, nullptr};
  ARCHIVE_FILENAME[0] = '\0';
  // 0xFF is the erased state, so bytes a pack does not write can be told from zeros it does write.
  std::memset(image, 0xFF, sizeof image);
}

void Codeplug::TearDown() {
  RELEASE_GLOBAL_POINTERS();
  INSTALL_SCREEN_REPORTERS();
  MDF_SET_PATH(nullptr);
}

void FRESH_DATABASE(const char *model_no) { FACTORY_DATABASE(MODEL_RECORD(model_no), "123ABC4567", 2688); }

// Tables come from ADB_ALLOC because the database code releases and resizes them with its own ADB
// functions.
template <typename T>
static T *Alloc(int n) {
  int failed;
  return static_cast<T *>(ADB_ALLOC(n, sizeof(T), &failed));
}

// The seed makes the personalities differ, so mixed-up entries show after a round trip. Both
// failsoft forms, T_OB_FAILSOFT and T_FAILSOFT_800, are filled with the same count, since one
// builder serves the VHF and the 800 MHz model.
static void Add_Trunk_Pers(trunk_pers_grp &p, int talkgroups, int failsoft, UINT16 seed) {
  p.pers_blk = DEFAULT_TRUNK_PERSBLK;
  p.pers_blk.unused2[1] = static_cast<UINT8>(seed);
  trunk_talkgrp_blk &g = p.talkgrp_blk;
  g.block_type = T_TALKGROUP;
  g.Byte2 = 0x40;
  g.Word3 = static_cast<UINT16>(0x1230 + seed);
  g.ind_id_index = 1;
  g.no_talkgrp = static_cast<UINT8>(talkgroups);
  g.tg_struct = Alloc<UINT16>(talkgroups);
  // With seed 1 the entries are 0x1010, 0x1020 and 0x1030; the low four bits stay clear.
  for (int i = 0; i < talkgroups; ++i) g.tg_struct[i] = static_cast<UINT16>((0x100 + i + seed) << 4);
  p.fs_blk.block_type = T_OB_FAILSOFT;
  p.fs_blk.ag_fs_tx_chan = static_cast<UINT16>(0x0101 + seed);
  p.fs_blk.ag_fs_rx_chan = static_cast<UINT16>(0x0202 + seed);
  p.fs_blk.no_failsoft = static_cast<UINT8>(failsoft);
  p.fs_blk.fs_chan = Alloc<fs_chan_inc>(failsoft);
  for (int i = 0; i < failsoft; ++i) p.fs_blk.fs_chan[i] = {static_cast<UINT16>(10 + i), static_cast<UINT16>(390 + i)};
  p.fschan_blk.block_type = T_FAILSOFT_800;
  p.fschan_blk.ag_fs_chan_inc = static_cast<UINT16>(0x8322 + seed);
  p.fschan_blk.no_failsoft = static_cast<UINT8>(failsoft);
  p.fschan_blk.fs_chan = Alloc<UINT16>(failsoft);
  for (int i = 0; i < failsoft; ++i) p.fschan_blk.fs_chan[i] = static_cast<UINT16>(0x0322 + 4 * i);
}

// As with the personalities, both control channel forms get the same number of entries. An assign
// of 0 gives a system with an empty assignment list.
static void Add_System(trunk_sys_grp &s, int ctrl, int assign, UINT16 seed) {
  s.sys_blk = DEFAULT_TRUNK_SYSBLK;
  s.sys_blk.sys_id_ind = static_cast<UINT8>(seed);
  s.dyn_blk = DEFAULT_TRUNK_DYNBLK;
  s.dyn_blk.unused[3] = static_cast<UINT8>(0xA0 + seed);  // carried bytes must survive
  s.cc_blk.block_type = T_OB_CTRL_CHAN;
  s.cc_blk.no_ctrl_chan = static_cast<UINT8>(ctrl);
  s.cc_blk.ctrl_chan_list = Alloc<ctrl_chan>(ctrl);
  for (int i = 0; i < ctrl; ++i) s.cc_blk.ctrl_chan_list[i] = {static_cast<UINT16>(100 + i), static_cast<UINT16>(480 + i)};
  s.cchan_blk.block_type = T_CTRL_CHAN_800;
  s.cchan_blk.no_ctrl_chan = static_cast<UINT8>(ctrl);
  s.cchan_blk.ctrl_chan_list = Alloc<UINT16>(ctrl);
  for (int i = 0; i < ctrl; ++i) s.cchan_blk.ctrl_chan_list[i] = static_cast<UINT16>(802 + 4 * i + seed);
  s.ob_chan.block_type = T_OB_CHAN_ASSIGN;
  s.ob_chan.no_assign = static_cast<UINT8>(assign);
  s.ob_chan.assign = Alloc<ob_assign>(assign);
  for (int i = 0; i < assign; ++i) s.ob_chan.assign[i] = {0x0C00, 100, 900, 0x0D7C, 1000, 1900};
}

void RICH_DATABASE(const char *model_no) {
  FRESH_DATABASE(model_no);
  adb_record_type &d = ADBARRAY;
  // The factory's tables go before new ones are hung in; the pointers assigned below would
  // otherwise overwrite the last reference to them.
  ADB_RELEASE_TABLES();

  d.conv_v.no_conv = 2;
  d.conv_v.conv_pers = Alloc<UINT16>(2);
  d.conv_pers = Alloc<conv_pers_block>(2);
  d.conv_pers[0] = DEFAULT_CONV_PERSBLK;
  d.conv_pers[1] = DEFAULT_CONV_PERSBLK;
  d.conv_pers[1].tx_chan = 0x1300;

  d.pers_v.no_pers_vec = 3;
  d.pers_v.pers_vect = Alloc<UINT16>(3);
  // Before a pack these entries hold block types, not addresses. Each T_TRUNK_PERS entry takes the
  // next element of trunk_pers, so the two here need no_trunk_pers = 2.
  d.pers_v.pers_vect[0] = T_TRUNK_PERS;
  d.pers_v.pers_vect[1] = T_CONV_VECT;
  d.pers_v.pers_vect[2] = T_TRUNK_PERS;
  d.no_trunk_pers = 2;
  d.trunk_pers = Alloc<trunk_pers_grp>(2);
  Add_Trunk_Pers(d.trunk_pers[0], 3, 2, 1);
  Add_Trunk_Pers(d.trunk_pers[1], 1, 0, 2);

  d.system_v.no_trunk = 2;
  d.system_v.trunk_sys = Alloc<UINT16>(2);
  d.trunk_sys = Alloc<trunk_sys_grp>(2);
  Add_System(d.trunk_sys[0], 2, 1, 1);
  Add_System(d.trunk_sys[1], 1, 0, 2);

  d.zone_chan.no_zones = 2;
  d.zone_chan.zone = Alloc<zone_channel>(2);
  // Only the first zone is filled in; the second keeps its count of 0 and tests the empty zone.
  d.zone_chan.zone[0].no_channels = 3;
  d.zone_chan.zone[0].talkgroup = Alloc<UINT8>(3);
  d.zone_chan.zone[0].talkgroup[0] = 1;
  d.zone_chan.zone[0].talkgroup[1] = 2;
  d.zone_chan.zone[0].talkgroup[2] = 0x81;
  d.zone_v.no_zone = 2;
  d.zone_v.zone_vect = Alloc<UINT16>(2);

  d.call_id.no_call = 2;
  // The table has one entry more than no_call, so a pack that went by table size would write too
  // much.
  d.call_id.call = Alloc<trunk_call>(3);
  d.call_id.call[0] = {{0x01, 0x02, 0x03}};
  d.call_id.call[1] = {{0x04, 0x05, 0x06}};
  d.phone_list.no_phone = 1;
  d.phone_list.phone = Alloc<phone_struct>(2);
  d.phone_list.phone[0] = {{0x55, 0x51, 0x21, 0x23, 0x4F, 0xFF, 0xFF, 0xFF}};
  d.conv_menu.no_menu = 2;
  d.conv_menu.item = Alloc<UINT8>(2);
  d.conv_menu.item[0] = 3;
  d.conv_menu.item[1] = 7;
  d.trunk_menu.no_menu = 2;
  d.trunk_menu.item = Alloc<UINT8>(2);
  d.trunk_menu.item[0] = 9;
  d.trunk_menu.item[1] = 1;
  d.scratch_pad.no_factory = 4;
  d.scratch_pad.factory[0] = 0xDE;
  d.radio_dyn.zone_aff = 0x1234;
  d.radio_dyn.unused2[2] = 0x77;
}

void PACK_INTO(prom_array_type image) {
  std::memset(image, 0xFF, PROM_SIZE);
  int error = -1;
  // A failed ASSERT returns from this helper only, and the calling test runs on. The -1 above
  // proves that PACK stores its own result.
  ASSERT_EQ(PACK(image, &error), 0);
  ASSERT_EQ(error, 0);
}

// The checksum sits right after the size + 1 summed bytes: size 45 puts it at off + 46. Dynamic
// blocks keep theirs at size + 4 with ChksumDyn and must not go through here or PATCH.
void RESEAL(prom_array_type image, int off) { image[off + image[off] + 1] = ChksumBlk(image + off); }

void PATCH(prom_array_type image, int off, int index, UINT8 value) {
  image[off + index] = value;
  RESEAL(image, off);
}

// UNPACK gives its code twice, as result and through the pointer, and both have to agree.
int UNPACK_CODE(prom_array_type image) {
  int error = -1;
  int result = UNPACK(image, &error);
  EXPECT_EQ(result, error);
  return error;
}

// The range is half open: the byte at to is not included.
std::vector<UINT8> BYTES(const prom_array_type image, int from, int to) {
  return std::vector<UINT8>(image + from, image + to);
}
