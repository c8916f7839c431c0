// Unpacking: identity, the version rule, checksums and warning 8, wrong
// types at each check point, clamps, and images that point outside.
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

int W(const prom_array_type img, int off) { return GET_WORD(img + off); }
int Gv(const prom_array_type img, int k) { return W(img, AT_GENERAL_VECT + 2 + 2 * k); }

// Where the blocks of a packed rich codeplug lie, found through its vectors.
struct places {
  int sys_vect, sys0, ctrl0, assign0, dyn0, pers_vect, tp0, tg0, fs0, conv_vect, conv0, zone_vect, zone_chan,
      scratch, dyn_radio, scan, scan_mem, phone, call, conv_menu, trunk_menu;
};

places Find(const prom_array_type img) {
  places p{};
  p.scratch = Gv(img, 0);
  p.zone_vect = Gv(img, 1);
  p.zone_chan = Gv(img, 2);
  p.pers_vect = Gv(img, 3);
  p.sys_vect = Gv(img, 4);
  p.dyn_radio = Gv(img, 5);
  p.scan = Gv(img, 6);
  p.scan_mem = Gv(img, 7);
  p.phone = Gv(img, 8);
  p.call = Gv(img, 9);
  p.conv_menu = Gv(img, 10);
  p.trunk_menu = Gv(img, 11);
  p.sys0 = W(img, p.sys_vect + 3);
  p.ctrl0 = W(img, p.sys0 + 4);
  p.assign0 = W(img, p.ctrl0 + 2);
  p.dyn0 = W(img, p.sys0 + 14);
  p.tp0 = W(img, p.pers_vect + 3);
  p.tg0 = W(img, p.tp0 + 11);
  p.fs0 = W(img, p.tg0 + 5);
  p.conv_vect = W(img, p.pers_vect + 5);
  p.conv0 = W(img, p.conv_vect + 3);
  return p;
}

class UnpackTest : public Codeplug {
 protected:
  places at{};
  void Rich(const char *model) {
    RICH_DATABASE(model);
    PACK_INTO(image);
    at = Find(image);
  }
};

}  // namespace

TEST_F(UnpackTest, FactoryCodeplugSetsIdentityAndModel) {
  FRESH_DATABASE(M800_MODEL);
  PACK_INTO(image);
  std::memcpy(image + 6, "AB/CD\\EF12", 10);  // the archive name must stay in its directory
  RESEAL(image, 0);
  ASSERT_EQ(UNPACK_CODE(image), 0);
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
  EXPECT_STREQ(SERIAL_NO, "AB/CD\\EF12");
  EXPECT_STREQ(ARCHIVE_FILENAME, "AB_CD_EF.12");
  EXPECT_STREQ(MODEL_NO, M800_MODEL);
  EXPECT_STREQ(MODEL, "ZPK415 800 MHZ");
  EXPECT_EQ(CODEPLUG_VER, 0x0100);
  const UINT8 date[5] = {0x26, 0x01, 0x15, 0x10, 0x00};
  EXPECT_EQ(std::memcmp(PROG_DATE, date, 5), 0);
  EXPECT_EQ(PROG_SRC, 5);
  EXPECT_EQ(T800_MODEL, 1);
  EXPECT_EQ(CONV_PERS_INDEX, 1);
  EXPECT_EQ(ZONE_INDEX, 1);
  EXPECT_EQ(TRUNK_PERS_INDEX, 0);
  EXPECT_EQ(ADBARRAY.trunk_pers, nullptr);  // no trunked personalities: no table, no error
  EXPECT_EQ(ADBARRAY.call_id.no_call, 0);
  EXPECT_NE(ADBARRAY.phone_list.phone, nullptr);  // count 0 still has its spare entry
}

// The serial comes from a radio or a file: only letters, digits, "-" and
// "_" reach the archive name.
TEST_F(UnpackTest, ArchiveNameProposedFromTheSerial) {
  const struct {
    const char serial[11];
    const char *name;
  } cases[] = {
      {"401ZZZ0042", "401ZZZ00.42"},  {"ab-cd_EF12", "ab-cd_EF.12"}, {"          ", "________.__"},
      {"40 1.ZZ*42", "40_1_ZZ_.42"},  {"..\\x/y~0\xE9Z", "___x_y_0._Z"}, {{'A', 'B', '\0', 'C', 'D'}, "AB______.__"},
      {"\x01\x7F:?<>|\"'%", "________.__"}, {"", ""},
  };
  FRESH_DATABASE(M800_MODEL);
  PACK_INTO(image);
  for (const auto &c : cases) {
    char name[13] = "stale";
    ARCHIVE_NAME_FROM_SERIAL(c.serial, name);
    EXPECT_STREQ(name, c.name) << c.serial;
    // UNPACK proposes the same name, only when none is set.
    std::memcpy(image + 6, c.serial, 10);
    RESEAL(image, 0);
    ARCHIVE_FILENAME[0] = '\0';
    ASSERT_EQ(UNPACK_CODE(image), 0);
    EXPECT_STREQ(ARCHIVE_FILENAME, c.name) << c.serial;
    std::strcpy(ARCHIVE_FILENAME, "KEPT.ARC");
    ASSERT_EQ(UNPACK_CODE(image), 0);
    EXPECT_STREQ(ARCHIVE_FILENAME, "KEPT.ARC");
  }
}

TEST_F(UnpackTest, VersionRule) {
  FRESH_DATABASE(VHF_MODEL);
  PACK_INTO(image);
  ASSERT_EQ(UNPACK_CODE(image), 0);
  const struct {
    UINT16 version;
    int code;
  } cases[] = {{0x0001, 0}, {0x0100, 0}, {0x0002, CP_BAD_VERSION}, {0x0000, CP_BAD_VERSION}, {0x0101, CP_BAD_VERSION}};
  for (const auto &c : cases) {
    prom_array_type other;
    std::memcpy(other, image, sizeof other);
    std::memcpy(other + 6, "NEWSERIAL1", 10);
    PUT_WORD(other + 0x27, c.version);
    RESEAL(other, 0);
    EXPECT_EQ(UNPACK_CODE(other), c.code) << c.version;
    EXPECT_STREQ(SERIAL_NO, "NEWSERIAL1");
    EXPECT_EQ(CODEPLUG_VER, c.version);
    if (c.code != 0) {
      EXPECT_EQ(RDB_STATUS, RDB_empty);
      EXPECT_EQ(std::memcmp(ADBARRAY.radio_info.serial_no, "123ABC4567", 10), 0) << "database blocks unchanged";
      EXPECT_EQ(ADBARRAY.conv_v.no_conv, 1);
    }
    ASSERT_EQ(UNPACK_CODE(image), 0);
  }
}

TEST_F(UnpackTest, UnknownModelAndFormMismatch) {
  FRESH_DATABASE(VHF_MODEL);
  PACK_INTO(image);
  prom_array_type bad;
  std::memcpy(bad, image, sizeof bad);
  std::memcpy(bad + 16, "Z415NOSUCHMODEL1", 16);
  RESEAL(bad, 0);
  EXPECT_EQ(UNPACK_CODE(bad), CP_NO_MODEL);
  EXPECT_STREQ(MODEL_NO, "");
  // The feature block says 800 MHz forms while the model says other band,
  // and the other way round: neither could be packed back.
  PATCH(image, AT_RADIO_FEATURE, 2, static_cast<UINT8>(image[AT_RADIO_FEATURE + 2] & ~FEATURE_OBT));
  EXPECT_EQ(UNPACK_CODE(image), CP_FORM_MISMATCH);
  EXPECT_EQ(RDB_STATUS, RDB_empty);
  FRESH_DATABASE(M800_MODEL);
  PACK_INTO(image);
  PATCH(image, AT_RADIO_FEATURE, 2, static_cast<UINT8>(image[AT_RADIO_FEATURE + 2] | FEATURE_OBT));
  EXPECT_EQ(UNPACK_CODE(image), CP_FORM_MISMATCH);
}

TEST_F(UnpackTest, OneBadChecksumAsksAndTheAnswerDecides) {
  Rich(VHF_MODEL);
  const struct {
    const char *what;
    int off, index;
  } cases[] = {
      {"options (fixed)", AT_RADIO_OPT, 17}, {"scan options", 0, 4},          {"radio dynamic content", 0, 5},
      {"conventional personality", 0, 9},   {"trunking system dynamic", 0, 6}, {"talkgroup list", 0, 9},
  };
  const int offs[] = {AT_RADIO_OPT, at.scan, at.dyn_radio, at.conv0, at.dyn0, at.tg0};
  for (size_t k = 0; k < std::size(cases); ++k) {
    for (int answer : {1, 0}) {
      prom_array_type bad;
      std::memcpy(bad, image, sizeof bad);
      bad[offs[k] + cases[k].index] ^= 0x01;
      CHECKSUM_ANSWER = answer;
      CHECKSUM_ASKED = 0;
      EXPECT_EQ(UNPACK_CODE(bad), answer ? 0 : CP_CHECKSUM) << cases[k].what;
      EXPECT_EQ(CHECKSUM_ASKED, 1);
      EXPECT_EQ(RDB_STATUS, answer ? RDB_loaded : RDB_empty);
    }
  }
  // The dynamic checksum does not cover change_ptr and bytechange.
  image[at.dyn_radio + 2] = 0x42;
  image[at.dyn0 + 3] = 0x24;
  CHECKSUM_ASKED = 0;
  EXPECT_EQ(UNPACK_CODE(image), 0);
  EXPECT_EQ(CHECKSUM_ASKED, 0);
}

TEST_F(UnpackTest, ChecksumWarningOnTheScreen) {
  Rich(VHF_MODEL);
  image[at.scan + 5] ^= 0x10;
  CODEC_REPORTER.accept_bad_checksum = UNPACK_ASK_CHECKSUM;
  const struct {
    const char *keys;
    int code;
    RDB_status_type status;
  } cases[] = {{"F2", 0, RDB_loaded}, {"F10", CP_CHECKSUM, RDB_empty}, {"F1 F2", 0, RDB_loaded}};
  for (const auto &c : cases) {
    HEADLESS_OPEN();
    HEADLESS_KEYS(c.keys);
    EXPECT_EQ(UNPACK_CODE(image), c.code) << c.keys;
    EXPECT_EQ(RDB_STATUS, c.status);
    EXPECT_EQ(HEADLESS_PENDING(), 0);
  }
}

TEST_F(UnpackTest, WrongTypeAtEachPlaceEndsTheVectoredDecoding) {
  for (const char *model : {VHF_MODEL, M800_MODEL}) {
    Rich(model);
    const bool ob = model == VHF_MODEL;
    struct type_case {
      const char *what;
      int off;
      int code;
      // what the database holds after the failure
      std::function<void()> check;
    };
    const adb_record_type &d = ADBARRAY;
    const type_case cases[] = {
        {"trunking system vector", at.sys_vect, 0x594B, [&] {
           EXPECT_EQ(d.pers_v.no_pers_vec, 0);
           EXPECT_EQ(d.zone_chan.no_zones, 0);
         }},
        {"trunking system", at.sys0, 0x595A, [&] { EXPECT_EQ(d.pers_v.no_pers_vec, 0); }},
        {"control channels", at.ctrl0, ob ? 0x595E : 0x5961, [&] { EXPECT_EQ(d.pers_v.no_pers_vec, 0); }},
        {"system dynamic block", at.dyn0, 0x595B, [&] { EXPECT_EQ(d.pers_v.no_pers_vec, 0); }},
        {"trunked personality", at.tp0, 0x5962, [&] { EXPECT_EQ(d.zone_chan.no_zones, 0); }},
        {"talkgroups", at.tg0, 0x5963, [&] { EXPECT_EQ(d.zone_chan.no_zones, 0); }},
        {"failsoft", at.fs0, ob ? 0x5966 : 0x5965, [&] { EXPECT_EQ(d.conv_v.no_conv, 0); }},
        {"conventional personality", at.conv0, 0x5956, [&] { EXPECT_EQ(d.zone_chan.no_zones, 0); }},
        {"zone vector", at.zone_vect, 0x59F8, [&] { EXPECT_EQ(d.radio_dyn.block_type, 0); }},
        {"zone channels", at.zone_chan, 0x59FA, [&] { EXPECT_EQ(d.radio_dyn.block_type, 0); }},
        {"personality vector", at.pers_vect, 0x59F9, [&] { EXPECT_EQ(d.zone_chan.no_zones, 0); }},
        {"factory scratch pad", at.scratch, 0x590F, [&] { EXPECT_EQ(d.system_v.no_trunk, 0); }},
        {"radio dynamic block", at.dyn_radio, 0x5933, [&] { EXPECT_EQ(d.radio_scan.block_type, 0); }},
        {"scan options", at.scan, 0x5951, [&] { EXPECT_EQ(d.call_id.call, nullptr); }},
        {"scan members", at.scan_mem, 0x5953, [&] { EXPECT_EQ(d.call_id.call, nullptr); }},
        {"call list", at.call, 0x5958, [&] { EXPECT_EQ(d.phone_list.phone, nullptr); }},
        {"phone list", at.phone, 0x5939, [&] { EXPECT_EQ(d.conv_menu.item, nullptr); }},
        // A fixed block's wrong type lets the fixed blocks go on, then stops
        // the vectored decoding at the first check point.
        {"options (fixed)", AT_RADIO_OPT, 0x59FC, [&] {
           EXPECT_EQ(d.general_v.block_type, T_GENERAL_VECT);
           EXPECT_EQ(d.system_v.no_trunk, 2);
           EXPECT_EQ(d.pers_v.no_pers_vec, 0);
         }},
    };
    for (const auto &c : cases) {
      prom_array_type bad;
      std::memcpy(bad, image, sizeof bad);
      PATCH(bad, c.off, 1, static_cast<UINT8>(bad[c.off + 1] ^ 0x80));
      EXPECT_EQ(UNPACK_CODE(bad), c.code) << model << " " << c.what;
      EXPECT_EQ(RDB_STATUS, RDB_empty);
      c.check();
    }
    if (!ob) continue;
    prom_array_type bad;
    std::memcpy(bad, image, sizeof bad);
    PATCH(bad, at.assign0, 1, 0x00);
    EXPECT_EQ(UNPACK_CODE(bad), 0x595F);
    // A later checksum failure replaces a fixed block's type error.
    std::memcpy(bad, image, sizeof bad);
    bad[AT_RADIO_HW + 1] = 0x00;
    RESEAL(bad, AT_RADIO_HW);
    bad[AT_RADIO_OPT + 20] ^= 1;
    CHECKSUM_ANSWER = 1;
    EXPECT_EQ(UNPACK_CODE(bad), 0);
  }
}

// With no systems, personalities or zones the zone channels are the only
// check point: a fixed block's type error ends the decoding there, before a
// later checksum failure could replace it and be accepted.
TEST_F(UnpackTest, ZoneCheckPointHoldsWithNoZones) {
  FRESH_DATABASE(VHF_MODEL);
  ADB_RELEASE_TABLES();
  PACK_INTO(image);
  PATCH(image, AT_TRUNK_ID, 1, 0x00);
  image[GET_WORD(image + AT_GENERAL_VECT + 14) + 4] ^= 0x01;  // scan options
  CHECKSUM_ANSWER = 1;
  EXPECT_EQ(UNPACK_CODE(image), 0x59FD);
  EXPECT_EQ(CHECKSUM_ASKED, 0);
  EXPECT_EQ(ADBARRAY.radio_dyn.block_type, 0);  // nothing after the zones was read
}

// Each conventional personality is a check point of its own: a fixed
// block's type error ends the decoding after the first, before the second's
// checksum failure could replace it.
TEST_F(UnpackTest, CheckPointAfterEachConventionalPersonality) {
  FRESH_DATABASE(VHF_MODEL);
  adb_record_type &d = ADBARRAY;
  void *list = d.conv_v.conv_pers, *table = d.conv_pers;
  ASSERT_EQ(ADB_RESIZE(&list, 1, 2, 2), 1);
  ASSERT_EQ(ADB_RESIZE(&table, 1, 2, sizeof(conv_pers_block)), 1);
  d.conv_v.conv_pers = static_cast<UINT16 *>(list);
  d.conv_pers = static_cast<conv_pers_block *>(table);
  d.conv_pers[1] = d.conv_pers[0];
  d.conv_v.no_conv = 2;
  PACK_INTO(image);
  ASSERT_EQ(UNPACK_CODE(image), 0);
  const int second = d.conv_v.conv_pers[1];
  PATCH(image, AT_TRUNK_ID, 1, 0x00);
  image[second + 9] ^= 0x01;
  CHECKSUM_ANSWER = 1;
  EXPECT_EQ(UNPACK_CODE(image), 0x59FD);
  EXPECT_EQ(CHECKSUM_ASKED, 0);
  EXPECT_EQ(ADBARRAY.conv_pers[1].block_type, 0);  // the second was not read
}

TEST_F(UnpackTest, CountsAreHeldToTheirLimits) {
  struct clamp_case {
    const char *what;
    int places::*block;
    int index;
    UINT8 value;
    std::function<int()> held;
    int limit;
  };
  const adb_record_type &d = ADBARRAY;
  const clamp_case cases[] = {
      {"systems", &places::sys_vect, 2, 0xFF, [&] { return int(d.system_v.no_trunk); }, 8},
      {"personality vector", &places::pers_vect, 2, 9, [&] { return int(d.pers_v.no_pers_vec); }, 8},
      {"conventional personalities", &places::conv_vect, 2, 11, [&] { return int(d.conv_v.no_conv); }, 10},
      {"talkgroups", &places::tg0, 8, 0xFF, [&] { return int(d.trunk_pers[0].talkgrp_blk.no_talkgrp); }, 8},
      {"failsoft", &places::fs0, 6, 33, [&] { return int(d.trunk_pers[0].fs_blk.no_failsoft); }, 32},
      {"assignments", &places::assign0, 2, 4, [&] { return int(d.trunk_sys[0].ob_chan.no_assign); }, 3},
      {"control channels", &places::ctrl0, 4, 0xFF, [&] { return int(d.trunk_sys[0].cc_blk.no_ctrl_chan); }, MAX_OB_CTRL_CHAN},
      {"zone vector", &places::zone_vect, 2, 10, [&] { return int(d.zone_v.no_zone); }, 9},
      {"zones", &places::zone_chan, 2, 0xFF, [&] { return int(d.zone_chan.no_zones); }, 9},
      {"calls", &places::call, 2, 0xFF, [&] { return int(d.call_id.no_call); }, 21},
      {"phone numbers", &places::phone, 2, 0xFF, [&] { return int(d.phone_list.no_phone); }, 30},
      {"conventional menu", &places::conv_menu, 2, 0xFF, [&] { return int(d.conv_menu.no_menu); }, 8},
      {"trunking menu", &places::trunk_menu, 2, 9, [&] { return int(d.trunk_menu.no_menu); }, 8},
  };
  Rich(VHF_MODEL);
  for (const auto &c : cases) {
    prom_array_type big;
    std::memcpy(big, image, sizeof big);
    PATCH(big, at.*c.block, c.index, c.value);
    int code = UNPACK_CODE(big);
    // What follows an over-long list is whatever lies there; only a wrong
    // type may come of it, never a read outside the image.
    EXPECT_TRUE(code == 0 || (code & 0xFF00) == CP_WRONG_TYPE) << c.what << " " << std::hex << code;
    EXPECT_EQ(c.held(), c.limit) << c.what;
  }
  // 800 MHz forms: control channels as many as one block can hold, failsoft 32.
  Rich(M800_MODEL);
  PATCH(image, at.ctrl0, 2, 0xFF);
  PATCH(image, at.fs0, 4, 0xFF);
  UNPACK_CODE(image);
  EXPECT_EQ(ADBARRAY.trunk_sys[0].cchan_blk.no_ctrl_chan, MAX_CTRL_CHAN_800);
  EXPECT_EQ(ADBARRAY.trunk_pers[0].fschan_blk.no_failsoft, 32);
}

TEST_F(UnpackTest, ZoneChannelCountsByKeypad) {
  // The VHF model is a keypad radio (8 channels a zone); the 800 MHz one is not (16).
  for (const char *model : {VHF_MODEL, M800_MODEL}) {
    Rich(model);
    const int limit = model == VHF_MODEL ? 8 : 16;
    PATCH(image, at.zone_chan, 3, 20);  // zone 0 declares 20 channels
    int second_count_at = at.zone_chan + 3 + 1 + limit;
    UNPACK_CODE(image);
    ASSERT_EQ(ADBARRAY.zone_chan.no_zones, 2);
    EXPECT_EQ(ADBARRAY.zone_chan.zone[0].no_channels, limit) << model;
    EXPECT_EQ(ADBARRAY.zone_chan.zone[0].talkgroup[2], 0x81);
    EXPECT_EQ(ADBARRAY.zone_chan.zone[1].no_channels, std::min<int>(image[second_count_at], limit)) << model;
  }
}

TEST_F(UnpackTest, EmptyConventionalVectorStillCountsAsItsKind) {
  Rich(VHF_MODEL);
  PATCH(image, at.conv_vect, 2, 0);
  ASSERT_EQ(UNPACK_CODE(image), 0);
  EXPECT_EQ(ADBARRAY.pers_v.pers_vect[1], T_CONV_VECT);
  EXPECT_EQ(ADBARRAY.conv_v.no_conv, 0);
  EXPECT_EQ(ADBARRAY.conv_pers, nullptr);
  EXPECT_EQ(CONV_PERS_INDEX, 0);
  EXPECT_EQ(ADBARRAY.trunk_pers[1].talkgrp_blk.no_talkgrp, 1);  // the entry after it was decoded
}

TEST_F(UnpackTest, PersonalityVectorEntriesThatCannotBePackedBack) {
  Rich(VHF_MODEL);
  const struct {
    const char *what;
    int target;
  } cases[] = {{"a conventional personality block", at.conv0}, {"a second conventional vector", at.conv_vect}};
  for (const auto &c : cases) {
    prom_array_type bad;
    std::memcpy(bad, image, sizeof bad);
    PUT_WORD(bad + at.pers_vect + 7, static_cast<UINT16>(c.target));
    RESEAL(bad, at.pers_vect);
    EXPECT_EQ(UNPACK_CODE(bad), 0x5962) << c.what;
  }
}

TEST_F(UnpackTest, FloatingPartsAreReadAtTheirStoredOffsets) {
  Rich(VHF_MODEL);
  // Move both floating parts one byte back, over the header's last byte.
  const int s = at.sys0;
  std::memmove(image + s + 13, image + s + 14, 5);
  image[s + 3] = 13;
  RESEAL(image, s);
  const int p = at.tp0;
  std::memmove(image + p + 10, image + p + 11, 5);
  image[p + 3] = 10;
  RESEAL(image, p);
  ASSERT_EQ(UNPACK_CODE(image), 0);
  EXPECT_EQ(ADBARRAY.trunk_sys[0].sys_blk.dyn_sys_blk, at.dyn0);
  EXPECT_EQ(ADBARRAY.trunk_pers[0].pers_blk.talkgrp_blk, at.tg0);
  EXPECT_EQ(ADBARRAY.trunk_pers[0].pers_blk.Byte2, 0x10);
  PACK_INTO(image);  // written back at 14 and 11
  EXPECT_EQ(image[s + 3], 14);
  EXPECT_EQ(image[p + 3], 11);
}

TEST_F(UnpackTest, BlocksOutsideTheImageFailAsWrongType) {
  Rich(VHF_MODEL);
  const struct {
    const char *what;
    int word_at;  // vector word to redirect
    int target;
    UINT8 type;   // type byte placed at target + 1 when inside
    int code;
  } cases[] = {
      {"zone vector past the end", AT_GENERAL_VECT + 4, 0xFFFF, 0, 0x59F8},
      {"zone vector on the last byte", AT_GENERAL_VECT + 4, PROM_SIZE - 1, 0, 0x59F8},
      {"scan block running off the end", AT_GENERAL_VECT + 14, PROM_SIZE - 8, T_SCAN_RADIO, 0x5951},
      {"talkgroup list running off the end", -1, PROM_SIZE - 12, T_TALKGROUP, 0x5963},
      {"personality whose floating part lies outside", -2, PROM_SIZE - 12, T_TRUNK_PERS, 0x5962},
  };
  for (const auto &c : cases) {
    prom_array_type bad;
    std::memcpy(bad, image, sizeof bad);
    int word_at = c.word_at;
    int block = AT_GENERAL_VECT;
    if (c.word_at == -1) {
      word_at = at.tp0 + 11;
      block = at.tp0;
    } else if (c.word_at == -2) {
      word_at = at.pers_vect + 3;
      block = at.pers_vect;
    }
    PUT_WORD(bad + word_at, static_cast<UINT16>(c.target));
    RESEAL(bad, block);
    if (c.target + 1 < PROM_SIZE && c.type != 0) {
      bad[c.target] = 3;  // a short block whose checksum fits
      bad[c.target + 1] = c.type;
      if (c.type == T_TALKGROUP) bad[c.target + 8] = 8;
      if (c.type == T_TRUNK_PERS) bad[c.target + 3] = 11;
    }
    EXPECT_EQ(UNPACK_CODE(bad), c.code) << c.what;
  }
}

// Memory that cannot be had, at each table of the rich codeplug in turn: the
// unpack ends with 0x5000, keeps nothing it cannot release (the sanitizer
// sees every leak and stray pointer), and the next unpack is whole again.
TEST_F(UnpackTest, EveryAllocationFailureEndsWithNoMemory) {
  for (const char *model : {VHF_MODEL, M800_MODEL}) {
    Rich(model);
    prom_array_type packed;
    std::memcpy(packed, image, sizeof packed);
    int tables = 0;
    for (;; ++tables) {
      ADB_INJECT_ALLOC_FAILURE(tables);
      const int code = UNPACK_CODE(image);
      ADB_INJECT_ALLOC_FAILURE(-1);
      if (code == 0) break;  // every table has failed once
      EXPECT_EQ(code, CP_NO_MEMORY) << model << " table " << tables;
      EXPECT_EQ(RDB_STATUS, RDB_empty);
    }
    EXPECT_GT(tables, 10) << model;  // lists, systems, personalities and zones
    // The call list's table failing ends only its own step: the phone list
    // and the menus after it are still read.
    ADB_INJECT_ALLOC_FAILURE(tables - 4);
    EXPECT_EQ(UNPACK_CODE(image), CP_NO_MEMORY);
    ADB_INJECT_ALLOC_FAILURE(-1);
    EXPECT_EQ(ADBARRAY.call_id.call, nullptr);
    EXPECT_NE(ADBARRAY.phone_list.phone, nullptr);
    EXPECT_EQ(ADBARRAY.trunk_menu.no_menu, 2);
    ASSERT_EQ(UNPACK_CODE(image), 0);
    PACK_INTO(image);
    EXPECT_EQ(std::memcmp(image, packed, sizeof packed), 0) << model;
  }
}

TEST_F(UnpackTest, EveryUnpackStartsFromACleanDatabase) {
  Rich(VHF_MODEL);
  ASSERT_EQ(UNPACK_CODE(image), 0);
  EXPECT_EQ(SYSTEM_INDEX, 1);
  EXPECT_EQ(TRUNK_PERS_INDEX, 1);
  FRESH_DATABASE(VHF_MODEL);
  prom_array_type fresh;
  PACK_INTO(fresh);
  prom_array_type copy;
  std::memcpy(copy, fresh, sizeof copy);
  ASSERT_EQ(UNPACK_CODE(image), 0);  // the rich codeplug again, then the fresh one
  ASSERT_EQ(UNPACK_CODE(fresh), 0);
  EXPECT_EQ(ADBARRAY.trunk_pers, nullptr);
  EXPECT_EQ(ADBARRAY.no_trunk_pers, 0);
  EXPECT_EQ(ADBARRAY.system_v.no_trunk, 0);
  EXPECT_EQ(ADBARRAY.trunk_sys, nullptr);
  EXPECT_EQ(SYSTEM_INDEX, 0);
  EXPECT_EQ(TRUNK_PERS_INDEX, 0);
  EXPECT_EQ(CONV_PERS_INDEX, 1);
  PACK_INTO(fresh);
  EXPECT_EQ(std::memcmp(fresh, copy, sizeof copy), 0);
}
