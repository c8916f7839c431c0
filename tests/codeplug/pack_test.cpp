// Packing: placements, the other-band control channel block, refusals and
// round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "codeplug/codec.h"
#include "frame/reporters.h"
#include "codeplug/identity.h"
#include "fixture.h"
#include "frame/globals.h"
#include "platform/headless.h"

namespace {

int Word_At(const prom_array_type img, int off) { return GET_WORD(img + off); }
// The general vector's words in the image, by position.
enum { GV_SCRATCH, GV_ZONE_VECT, GV_ZONE_CHAN, GV_PERS, GV_SYS, GV_DYN, GV_SCAN, GV_SCAN_MEM, GV_PHONE, GV_CALL,
       GV_CONV_MENU, GV_TRUNK_MENU };
// The 2 skips the size and type bytes, so the enumerators must keep the order of the vector's
// words: GV_PERS is 3 and is read at AT_GENERAL_VECT + 8.
int Gv(const prom_array_type img, int which) { return Word_At(img, AT_GENERAL_VECT + 2 + 2 * which); }

using PackTest = Codeplug;

}  // namespace

// An empty list still takes four bytes: size 2, type, count and checksum. That is why the internal
// slots step from 432 to 436, 440, 444, 448 and 452, and the external lists from 668 to 684.
TEST_F(PackTest, EmptyDatabasePlacesEveryBlockInItsSlot) {
  FRESH_DATABASE(VHF_MODEL);
  ADB_RELEASE_TABLES();
  PACK_INTO(image);
  const struct {
    int which, at, size;
  } cases[] = {
      {GV_SCRATCH, 640, 26}, {GV_PHONE, 668, 2},   {GV_CALL, 672, 2},     {GV_CONV_MENU, 676, 2},
      {GV_TRUNK_MENU, 680, 2}, {GV_DYN, 684, 11},  {GV_ZONE_CHAN, 432, 2}, {GV_ZONE_VECT, 436, 2},
      {GV_PERS, 440, 2},     {GV_SYS, 448, 2},     {GV_SCAN, 452, 12},    {GV_SCAN_MEM, 466, 11},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(Gv(image, c.which), c.at) << "vector " << c.which;
    EXPECT_EQ(image[c.at], c.size) << "block at " << c.at;
  }
  // The conventional personality vector is written even with nothing pointing at it.
  EXPECT_EQ(image[444], 2);
  EXPECT_EQ(image[445], T_CONV_VECT);
  EXPECT_EQ(RDB_STATUS, RDB_none);
  EXPECT_EQ(PACKED_SIZE, 700);  // the radio dynamic block at 684 ends the codeplug
}

// PACKED_SIZE is where the last block written ends, whatever its bytes are
// (a last checksum byte of 0xFF included).
TEST_F(PackTest, PackedSizeEndsAtTheLastBlockWritten) {
  for (const char *model : {VHF_MODEL, M800_MODEL}) {
    RICH_DATABASE(model);
    PACK_INTO(image);
    const int systems = Gv(image, GV_SYS);
    // Entry words start at +3, after size, type and count. With two systems the last one is at
    // systems + 5, and its dynamic block of 17 bytes is the last block written.
    const int last = Word_At(image, systems + 3 + 2 * (image[systems + 2] - 1));
    const int dyn = Word_At(image, last + 14);
    EXPECT_EQ(PACKED_SIZE, dyn + 17) << model;
    // PACK_INTO erased the image first, so a byte other than 0xFF here would be a write beyond the
    // reported end.
    for (int i = PACKED_SIZE; i < CODEPLUG_END; ++i) ASSERT_EQ(image[i], 0xFF) << model << " byte " << i;
  }
  FRESH_DATABASE(VHF_MODEL);
  ADBARRAY.trunk_menu.no_menu = 5;  // no table behind the count: refused
  int error;
  EXPECT_EQ(PACK(image, &error), CP_TOO_LARGE);
  // A refusal also clears the size left by the successful packs above.
  EXPECT_EQ(PACKED_SIZE, 0);
}

TEST_F(PackTest, TrunkedEntryFollowsConventionalAndConventionalEntryFollowsVector) {
  FRESH_DATABASE(VHF_MODEL);
  adb_record_type &d = ADBARRAY;
  int failed;
  // The factory's vector is given back before its pointer is replaced.
  ADB_FREE(d.pers_v.pers_vect);
  d.pers_v.no_pers_vec = 2;
  d.pers_v.pers_vect = static_cast<UINT16 *>(ADB_ALLOC(2, 2, &failed));
  d.pers_v.pers_vect[0] = T_TRUNK_PERS;
  d.pers_v.pers_vect[1] = T_CONV_VECT;
  d.no_trunk_pers = 1;
  d.trunk_pers = static_cast<trunk_pers_grp *>(ADB_ALLOC(1, sizeof(trunk_pers_grp), &failed));
  d.trunk_pers[0].pers_blk = DEFAULT_TRUNK_PERSBLK;
  d.trunk_pers[0].talkgrp_blk.block_type = T_TALKGROUP;
  d.trunk_pers[0].fs_blk.block_type = T_OB_FAILSOFT;
  PACK_INTO(image);
  // External: 640 scratch (28), 668 and 672 lists (4 each), 676 and 680 menus,
  // 684 dynamic (16), 700 the one conventional personality (21), then 721.
  int pers = Gv(image, GV_PERS);
  // The conventional personality comes first in the external area, from 700, so the trunked one
  // starts at 700 + 21 = 721 although its vector entry is the first.
  EXPECT_EQ(Word_At(image, pers + 3), 721);
  EXPECT_EQ(image[722], T_TRUNK_PERS);
  EXPECT_EQ(Word_At(image, 721 + 11), 721 + 17);  // its talkgroup block follows it
  EXPECT_EQ(Word_At(image, pers + 5), pers + 8);  // 2 + 2n, plus size and checksum
  EXPECT_EQ(image[pers + 9], T_CONV_VECT);
  // The second entry leads to the conventional vector, whose own first word then gives the address
  // of the personality.
  EXPECT_EQ(Word_At(image, pers + 8 + 3), 700);
}

// Control channel block of an other-band system: 2 channels give 4 + 8 = 12,
// 14 bytes at a + 20; the assignment block (one entry) at a + 34; the
// dynamic block at a + 50.
static void One_Other_Band_System() {
  FRESH_DATABASE(VHF_MODEL);
  adb_record_type &d = ADBARRAY;
  int failed;
  d.system_v.no_trunk = 1;
  d.system_v.trunk_sys = static_cast<UINT16 *>(ADB_ALLOC(1, 2, &failed));
  d.trunk_sys = static_cast<trunk_sys_grp *>(ADB_ALLOC(1, sizeof(trunk_sys_grp), &failed));
  trunk_sys_grp &s = d.trunk_sys[0];
  s.sys_blk = DEFAULT_TRUNK_SYSBLK;
  s.dyn_blk = DEFAULT_TRUNK_DYNBLK;
  s.cc_blk.block_type = T_OB_CTRL_CHAN;
  s.cc_blk.no_ctrl_chan = 2;
  s.cc_blk.ctrl_chan_list = static_cast<ctrl_chan *>(ADB_ALLOC(2, sizeof(ctrl_chan), &failed));
  s.cc_blk.ctrl_chan_list[0] = {0x0101, 0x0202};
  s.cc_blk.ctrl_chan_list[1] = {0x0303, 0x0404};
  s.ob_chan.block_type = T_OB_CHAN_ASSIGN;
  s.ob_chan.no_assign = 1;
  s.ob_chan.assign = static_cast<ob_assign *>(ADB_ALLOC(1, sizeof(ob_assign), &failed));
  // Six different values make a swapped or shifted field visible: the first comes back as Word3,
  // the last as ob_rx_end.
  s.ob_chan.assign[0] = {1, 2, 3, 4, 5, 6};
}

TEST_F(PackTest, OtherBandControlChannelBlockEndsAfterItsLastEntry) {
  One_Other_Band_System();
  PACK_INTO(image);
  int a = Word_At(image, Gv(image, GV_SYS) + 3);
  EXPECT_EQ(Word_At(image, a + 4), a + 20);  // ctrl_chan_vect
  EXPECT_EQ(Word_At(image, a + 14), a + 50);  // dyn_sys_blk
  EXPECT_EQ(image[a + 19], ChksumBlk(image + a));
  // Size, type, the address of the assignment block high byte first, the count, then each
  // channel's two words. Size 12 puts the checksum at a + 20 + 13 = a + 33, directly before the
  // next block.
  const std::vector<UINT8> ctrl = {12, T_OB_CTRL_CHAN, static_cast<UINT8>((a + 34) >> 8), static_cast<UINT8>(a + 34),
                                   2, 0x01, 0x01, 0x02, 0x02, 0x03, 0x03, 0x04, 0x04};
  EXPECT_EQ(BYTES(image, a + 20, a + 33), ctrl);
  EXPECT_EQ(image[a + 33], ChksumBlk(image + a + 20));
  // One assignment is type, count and six words, 14 in all. With size byte and checksum that is 16
  // bytes, which brings the dynamic block to a + 50.
  EXPECT_EQ(image[a + 34], 14);
  EXPECT_EQ(image[a + 35], T_OB_CHAN_ASSIGN);
  EXPECT_EQ(image[a + 51], T_DYN_TRUNK_SYS);
  EXPECT_EQ(image[a + 50 + 16], ChksumDyn(image + a + 50));

  ASSERT_EQ(UNPACK_CODE(image), 0);
  // The reference is taken after UNPACK, which fills the database anew; one taken earlier could
  // point into a released table.
  const trunk_sys_grp &s = ADBARRAY.trunk_sys[0];
  ASSERT_EQ(s.cc_blk.no_ctrl_chan, 2);
  EXPECT_EQ(s.cc_blk.ctrl_chan_list[1].ctrl_rx, 0x0404);
  EXPECT_EQ(s.ob_chan.assign[0].ob_rx_end, 6);
}

TEST_F(PackTest, OldFormControlChannelBlockStillUnpacksAndRepacksMended) {
  One_Other_Band_System();
  PACK_INTO(image);
  int a = Word_At(image, Gv(image, GV_SYS) + 3);
  // The older form at a free place: size 3 + 4n = 11 puts the checksum on
  // the low byte of the last ctrl_rx, and the assignment block one byte earlier.
  const int x = 2400;
  // Only 12 bytes are given: the thirteenth, at x + 12, is written by RESEAL as the checksum.
  const UINT8 old_form[12] = {11, T_OB_CTRL_CHAN, (x + 13) >> 8, (x + 13) & 0xFF, 2, 0x01, 0x01, 0x02, 0x02, 0x03, 0x03, 0x04};
  std::memcpy(image + x, old_form, sizeof old_form);
  RESEAL(image, x);
  // The assignment block holds no addresses, so it can be moved whole, and its checksum stays
  // right at the new place.
  std::memcpy(image + x + 13, image + a + 34, 16);
  // Changing the vector word alters the system block's sum, so that block is sealed again too.
  PUT_WORD(image + a + 4, x);
  RESEAL(image, a);

  ASSERT_EQ(UNPACK_CODE(image), 0);
  const trunk_sys_grp &s = ADBARRAY.trunk_sys[0];
  EXPECT_EQ(s.cc_blk.chan_assign_v, x + 13);
  // The high byte 0x04 is still there, but the low byte read is the checksum, so the expected
  // value is put together from both.
  EXPECT_EQ(s.cc_blk.ctrl_chan_list[1].ctrl_rx, 0x0400 | image[x + 12]);
  EXPECT_EQ(s.ob_chan.no_assign, 1);
  EXPECT_EQ(s.ob_chan.assign[0].Word3, 1);

  PACK_INTO(image);
  // Erasing and packing again drops the block at x. The new one is back at a + 20 with size 12,
  // and its assignment block is at a + 34 again.
  EXPECT_EQ(image[a + 20], 12);
  EXPECT_EQ(Word_At(image, a + 22), a + 34);
}

TEST_F(PackTest, PersonalityVectorMapsTrunkedEntriesInOrder) {
  RICH_DATABASE(VHF_MODEL);
  PACK_INTO(image);
  int pers = Gv(image, GV_PERS);
  int first = Word_At(image, pers + 3), conv = Word_At(image, pers + 5), second = Word_At(image, pers + 7);
  EXPECT_EQ(image[first + 1], T_TRUNK_PERS);
  EXPECT_EQ(image[conv + 1], T_CONV_VECT);
  EXPECT_EQ(image[second + 1], T_TRUNK_PERS);
  // The word at +11 of a trunked personality is its talkgroup block's address, and byte 8 of that
  // block is the count. The counts 3 and 1 show which personality each entry got.
  EXPECT_EQ(image[Word_At(image, first + 11) + 8], 3);  // talkgroups of trunk_pers[0]
  EXPECT_EQ(image[Word_At(image, second + 11) + 8], 1);

  ASSERT_EQ(UNPACK_CODE(image), 0);
  // UNPACK turns the addresses of the vector back into block types, the form PACK expects, so an
  // unpacked database can be packed again.
  const std::vector<UINT16> kinds(ADBARRAY.pers_v.pers_vect, ADBARRAY.pers_v.pers_vect + 3);
  EXPECT_EQ(kinds, (std::vector<UINT16>{T_TRUNK_PERS, T_CONV_VECT, T_TRUNK_PERS}));
  ASSERT_EQ(ADBARRAY.no_trunk_pers, 2);
  EXPECT_EQ(ADBARRAY.trunk_pers[0].talkgrp_blk.no_talkgrp, 3);
  EXPECT_EQ(ADBARRAY.trunk_pers[1].talkgrp_blk.no_talkgrp, 1);
  EXPECT_EQ(ADBARRAY.conv_v.no_conv, 2);
}

TEST_F(PackTest, RoundTripsGiveTheSameImage) {
  for (const char *model : {VHF_MODEL, M800_MODEL}) {
    RICH_DATABASE(model);
    PACK_INTO(image);
    // Bytes no pack writes: the lists' reserved slots and the area after the
    // last block keep what the image held.
    int call = Gv(image, GV_CALL), phone = Gv(image, GV_PHONE);
    // Index 3 is the first of the call list's three reserved bytes, and index 10 is the last of
    // the phone list's eight. PATCH reseals the blocks, so PACK must count these bytes in its
    // checksums to match.
    PATCH(image, call, 3, 0x11);
    PATCH(image, phone, 10, 0x22);
    image[CODEPLUG_END + 5] = 0x33;
    prom_array_type first;
    std::memcpy(first, image, sizeof first);

    ASSERT_EQ(UNPACK_CODE(image), 0) << model;
    int error;
    // PACK is called directly because PACK_INTO would erase the image and with it the bytes set
    // above.
    ASSERT_EQ(PACK(image, &error), 0);
    EXPECT_EQ(std::memcmp(first, image, sizeof first), 0) << model << ": unpack then pack over the image";
    ASSERT_EQ(UNPACK_CODE(image), 0);
    EXPECT_EQ(ADBARRAY.radio_dyn.zone_aff, 0x1234);
    EXPECT_EQ(ADBARRAY.radio_dyn.unused2[2], 0x77);
    EXPECT_EQ(ADBARRAY.scratch_pad.factory[0], 0xDE);
    // 0xA0 plus the seed 1 of the first system.
    EXPECT_EQ(ADBARRAY.trunk_sys[0].dyn_blk.unused[3], 0xA1);
    EXPECT_EQ(ADBARRAY.call_id.call[1].call_id[2], 0x06);
    EXPECT_EQ(ADBARRAY.phone_list.phone[0].phone[4], 0x4F);
  }
}

TEST_F(PackTest, FactoryImagesOfEveryModelRepackByteForByte) {
  MDF_SET_PATH(BUILT_MDF().c_str());
  new_model_record m;
  int models = 0;
  // Reading stops at the first index that does not give a record.
  for (int i = 0; MDF_READ_RECORD(i, m) == 1; ++i, ++models) {
    ASSERT_EQ(FACTORY_IMAGE(m, "401ZZZ0042", FACTORY_DEFAULT_SIZE, image), 0);
    prom_array_type first;
    std::memcpy(first, image, sizeof first);
    ASSERT_EQ(UNPACK_CODE(image), 0) << m.model;
    EXPECT_EQ(RDB_STATUS, RDB_loaded);
    if (!(m.flag & MDF_FLAG_OTHER_BAND)) {
      EXPECT_EQ(T800_MODEL, 1) << m.model;
    }
    // Here the image is erased first, so the compare also shows that the factory image holds
    // nothing outside the packed blocks but 0xFF.
    PACK_INTO(image);
    EXPECT_EQ(std::memcmp(first, image, sizeof first), 0) << m.model;
  }
  // Guards against a model file that cannot be read, with which the loop would pass without
  // testing anything.
  EXPECT_GE(models, 5);
}

// Databases that do not fit: the image and the database are left as they were.
TEST_F(PackTest, DatabaseThatDoesNotFitIsRefusedBeforeAnythingIsWritten) {
  int failed;
  const struct {
    const char *what;
    std::function<void()> grow;
  } cases[] = {
      {"internal area past 640: nine zones of sixteen channels",
       [&] {
         adb_record_type &d = ADBARRAY;
         ADB_RELEASE_TABLES();
         // Each zone takes a count and 16 channels, so the block is 2 + 9 * 17 = 155 plus size and
         // checksum, 157 bytes. The zone vector grows to 22 and the personality vector to 6. With
         // the other internal blocks the area runs from 432 to 652, past 640.
         d.zone_chan.no_zones = 9;
         d.zone_chan.zone = static_cast<zone_channel *>(ADB_ALLOC(9, sizeof(zone_channel), &failed));
         for (int i = 0; i < 9; ++i) {
           d.zone_chan.zone[i].no_channels = 16;
           d.zone_chan.zone[i].talkgroup = static_cast<UINT8 *>(ADB_ALLOC(16, 1, &failed));
         }
         d.zone_v.no_zone = 9;
         d.zone_v.zone_vect = static_cast<UINT16 *>(ADB_ALLOC(9, 2, &failed));
         d.pers_v.no_pers_vec = 1;
         d.pers_v.pers_vect = static_cast<UINT16 *>(ADB_ALLOC(1, 2, &failed));
         d.pers_v.pers_vect[0] = T_CONV_VECT;
       }},
      {"external area past 2688: eight systems of 62 control channels",
       [&] {
         adb_record_type &d = ADBARRAY;
         // A control channel block of 62 entries has size 4 + 4 * 62 = 252 and takes 254 bytes.
         // With 20 for the system block and 17 for the dynamic one, eight systems need at least
         // 2328 bytes, more than the 2048 between 640 and 2688.
         d.system_v.no_trunk = 8;
         d.system_v.trunk_sys = static_cast<UINT16 *>(ADB_ALLOC(8, 2, &failed));
         d.trunk_sys = static_cast<trunk_sys_grp *>(ADB_ALLOC(8, sizeof(trunk_sys_grp), &failed));
         for (int i = 0; i < 8; ++i) {
           d.trunk_sys[i].cc_blk.no_ctrl_chan = MAX_OB_CTRL_CHAN;
           d.trunk_sys[i].cc_blk.ctrl_chan_list =
               static_cast<ctrl_chan *>(ADB_ALLOC(MAX_OB_CTRL_CHAN, sizeof(ctrl_chan), &failed));
         }
       }},
      {"a personality vector entry of no packable kind",
       [&] { ADBARRAY.pers_v.pers_vect[0] = 0x56; }},
      {"a count without its table", [&] { ADBARRAY.conv_menu.no_menu = 3; }},
  };
  for (const auto &c : cases) {
    FRESH_DATABASE(VHF_MODEL);
    c.grow();
    // Set after the database is built, so that a refusal which changed the status would show.
    RDB_STATUS = RDB_changed;
    std::memset(image, 0x5C, sizeof image);
    // Copies of what PACK fills with addresses; a refusal must come before either is changed. The
    // vector is read only when it has entries.
    const general_vect_block before = ADBARRAY.general_v;
    const UINT16 first_kind = ADBARRAY.pers_v.no_pers_vec ? ADBARRAY.pers_v.pers_vect[0] : 0;
    int error = -1;
    EXPECT_EQ(PACK(image, &error), CP_TOO_LARGE) << c.what;
    EXPECT_EQ(error, CP_TOO_LARGE);
    EXPECT_EQ(image[0], 0x5C);
    // Comparing the image with itself one byte further on proves that all bytes are equal, and the
    // check of image[0] fixes their value at 0x5C.
    EXPECT_EQ(std::memcmp(image, image + 1, sizeof image - 1), 0) << c.what << ": the image was written";
    EXPECT_EQ(std::memcmp(&before, &ADBARRAY.general_v, sizeof before), 0);
    if (ADBARRAY.pers_v.no_pers_vec) {
      EXPECT_EQ(ADBARRAY.pers_v.pers_vect[0], first_kind);
    }
    EXPECT_EQ(RDB_STATUS, RDB_changed);
  }
}

TEST_F(PackTest, RefusalShowsItsPopUp) {
  HEADLESS_OPEN();
  // Replaces the silent reporter from SetUp with the real box for this test; TearDown installs the
  // screen reporters again.
  CODEC_REPORTER.pack_refused = PACK_SHOW_REFUSAL;
  FRESH_DATABASE(VHF_MODEL);
  ADBARRAY.trunk_menu.no_menu = 5;  // no table behind the count
  HEADLESS_KEYS("F2 F10");
  int error;
  EXPECT_EQ(PACK(image, &error), CP_TOO_LARGE);
  // No key left over means the box read both: F2 gave the beep and F10 closed it.
  EXPECT_EQ(HEADLESS_PENDING(), 0);
  EXPECT_EQ(HEADLESS_BEEPS(), 1);  // F2 is not an answer to this box
}

TEST_F(PackTest, AcceptedCodeplugWithAWrongFixedTypeIsWrittenBackInItsRightForm) {
  FRESH_DATABASE(VHF_MODEL);
  PACK_INTO(image);
  PATCH(image, AT_TRUNK_ID, 1, 0x00);   // a wrong type byte, sealed
  // Unlike PATCH this does not reseal, so the block's checksum fails and the scripted answer is
  // needed.
  image[AT_RADIO_OPT + 20] ^= 0x01;     // and a later checksum failure, accepted with F2
  CHECKSUM_ANSWER = 1;
  ASSERT_EQ(UNPACK_CODE(image), 0);
  PACK_INTO(image);
  // The type byte in the image comes from the block's definition and not from the 0x00 that was
  // read.
  EXPECT_EQ(image[AT_TRUNK_ID + 1], T_TRUNK_ID);
  EXPECT_EQ(UNPACK_CODE(image), 0);
}

TEST_F(PackTest, ListBlockSizesCountTheirReservedSlots) {
  RICH_DATABASE(VHF_MODEL);
  // The size has to follow the count and not the three entries allocated.
  ADBARRAY.call_id.no_call = 1;  // the table keeps its spare entries
  PACK_INTO(image);
  const struct {
    int which, size;
  } cases[] = {
      {GV_CALL, 8},        // 10 bytes: size, type, count, reserved 3, one entry of 3, checksum
      {GV_PHONE, 18},      // 20 bytes: reserved 8, one entry of 8
      {GV_ZONE_CHAN, 7},   // zones of 3 and 0 channels: 2 + 4 + 1
      {GV_CONV_MENU, 4},   // two items
  };
  for (const auto &c : cases) EXPECT_EQ(image[Gv(image, c.which)], c.size) << "vector " << c.which;
}

TEST(Tables, ResizeKeepsTheFirstEntriesAndZeroesTheNew) {
  int failed;
  UINT16 *t = static_cast<UINT16 *>(ADB_ALLOC(2, 2, &failed));
  t[0] = 0x1111;
  t[1] = 0x2222;
  void *p = t;
  // The arguments are the old count, the new count and the entry size. The table may move, so its
  // pointer is passed by address and t is read again afterwards.
  ASSERT_EQ(ADB_RESIZE(&p, 2, 4, 2), 1);
  t = static_cast<UINT16 *>(p);
  EXPECT_EQ(t[1], 0x2222);
  EXPECT_EQ(t[3], 0);
  ASSERT_EQ(ADB_RESIZE(&p, 4, 1, 2), 1);
  EXPECT_EQ(static_cast<UINT16 *>(p)[0], 0x1111);
  // Resizing to 0 releases the table and clears the pointer, so nothing is left to free.
  ASSERT_EQ(ADB_RESIZE(&p, 1, 0, 2), 1);
  EXPECT_EQ(p, nullptr);
}
