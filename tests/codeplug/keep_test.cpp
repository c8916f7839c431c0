// What a radio keeps when another codeplug is written into it, what it
// takes, and the rules that decide whether a codeplug may be cloned into it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codeplug/blocks.h"
#include "codeplug/fleet_ids.h"
#include "codeplug/identity.h"
#include "codeplug/keep.h"
#include "fixture.h"

namespace {

class Keep : public Codeplug {
 protected:
  // A radio of the template's model with an identity, alignment and
  // individual IDs of its own, packed into `radio_`.
  void Make_Radio() {
    FACTORY_DATABASE(MODEL_RECORD(VHF_MODEL), "415R000007", 2000);
    ADBARRAY.radio_hw.vco_atten[0] = 0x11;
    ADBARRAY.radio_hw.squelch_atten[6] = 0x22;
    ADBARRAY.radio_hw.rated_volumn = 0x33;
    ADBARRAY.radio_hw.freq_point[2] = 0x0444;
    ADBARRAY.trunk_id.individual_id[0].id = 0x1007;
    ADBARRAY.trunk_id.system_id[0] = 0x0BAD;  // configuration: the template's is taken
    PACK_INTO(radio_);
    ASSERT_EQ(UNPACK_CODE(radio_), 0);
    KEEPS_OF_DATABASE(ADBARRAY, radio_keeps_);
  }
  // The template: a rich trunked codeplug, packed into `template_`.
  void Make_Template() {
    RICH_DATABASE(VHF_MODEL);
    ADBARRAY.trunk_id.individual_id[0].id = 0x0999;
    ADBARRAY.trunk_id.system_id[0] = 0x0123;
    PACK_INTO(template_);
    ASSERT_EQ(UNPACK_CODE(template_), 0);
    KEEPS_OF_DATABASE(ADBARRAY, template_keeps_);
  }
  prom_array_type radio_{}, template_{};
  radio_keeps_record radio_keeps_{}, template_keeps_{};
};

}  // namespace

// Field by field through the packed images: the radio's serial number,
// model number, memory size, radio_hw block and individual IDs; the
// template's everything else.
TEST_F(Keep, TheRadioKeepsItsIdentityAndTakesTheConfiguration) {
  Make_Radio();
  Make_Template();
  KEEP_RADIO(ADBARRAY, radio_keeps_);
  EXPECT_STREQ(SERIAL_NO, "415R000007");
  prom_array_type merged;
  PACK_INTO(merged);
  const struct {
    const char *what;
    int from, to;
    const UINT8 *expected;
  } spans[] = {
      {"memory sizes", 2, 6, radio_},
      {"serial and model number", 6, 32, radio_},
      {"the rest of radio_info", 32, 46, template_},
      {"radio_hw", AT_RADIO_HW, AT_TRUNK_ID, radio_},
      {"individual IDs", AT_TRUNK_ID + 2, AT_TRUNK_ID + 38, radio_},
      {"system IDs", AT_TRUNK_ID + 38, AT_TRUNK_ID + 62, template_},
      {"options, features, vectors and every list", AT_RADIO_OPT, CODEPLUG_END, template_},
  };
  for (const auto &s : spans)
    EXPECT_EQ(BYTES(merged, s.from, s.to), BYTES(s.expected, s.from, s.to)) << s.what;
  ASSERT_EQ(UNPACK_CODE(merged), 0);  // the blocks' checksums follow
}

TEST_F(Keep, KeptBlocksAreReadOnlyWhenWhole) {
  Make_Radio();
  radio_keeps_record k{};
  ASSERT_EQ(KEEPS_OF_IMAGE(radio_, k), 0);
  EXPECT_EQ(std::memcmp(k.radio_info.serial_no, "415R000007", 10), 0);
  EXPECT_EQ(k.radio_hw.rated_volumn, 0x33);
  EXPECT_EQ(k.trunk_id.individual_id[0].id, 0x1007);
  EXPECT_FALSE(ALIGNMENT_DIFFERS(k.radio_hw, radio_keeps_.radio_hw));

  const struct {
    const char *what;
    int at;  // image offset changed without mending the checksum
    UINT8 value;
    int code;
  } cases[] = {
      {"a softpot of radio_hw", AT_RADIO_HW + 22, 0x5A, CP_CHECKSUM},
      {"an individual ID", AT_TRUNK_ID + 3, 0x5A, CP_CHECKSUM},
      {"radio_hw's type", AT_RADIO_HW + 1, 0x00, CP_WRONG_TYPE | T_RADIO_HW},
      {"an erased radio_info", AT_RADIO_INFO + 1, 0xFF, CP_WRONG_TYPE | T_RADIO_INFO},
  };
  for (const auto &c : cases) {
    prom_array_type broken;
    std::memcpy(broken, radio_, PROM_SIZE);
    broken[c.at] = c.value;
    EXPECT_EQ(KEEPS_OF_IMAGE(broken, k), c.code) << c.what;
  }
  radio_hw_config hw{};
  EXPECT_EQ(ALIGNMENT_OF_IMAGE(radio_, hw), 0);
  EXPECT_FALSE(ALIGNMENT_DIFFERS(hw, radio_keeps_.radio_hw));
}

TEST_F(Keep, AlignmentDiffersByItsValuesNotItsChecksum) {
  Make_Radio();
  radio_hw_config a = radio_keeps_.radio_hw, b = radio_keeps_.radio_hw;
  b.checksum = static_cast<UINT8>(a.checksum + 1);
  EXPECT_FALSE(ALIGNMENT_DIFFERS(a, b));
  b.test_chan[6].test_chan_dev = static_cast<UINT8>(a.test_chan[6].test_chan_dev + 1);  // the block's last field
  EXPECT_TRUE(ALIGNMENT_DIFFERS(a, b));
  b = a;
  b.dtmf_enc_dev = static_cast<UINT8>(a.dtmf_enc_dev ^ 1);
  EXPECT_TRUE(ALIGNMENT_DIFFERS(a, b));
}

TEST_F(Keep, TargetsOfAnotherKindAreRefused) {
  struct identity_row {
    const char *model;
    UINT16 version;
  };
  const struct {
    const char *what;
    identity_row target;
    clone_refusal_type expected;
  } cases[] = {
      {"the template's model", {VHF_MODEL, 0x0100}, CLONE_ACCEPTED},
      {"another VHF model", {"Z415VH1C4N0AA001", 0x0100}, CLONE_MODEL},
      {"a UHF radio", {"Z415UH2T4K0AA001", 0x0100}, CLONE_PRODUCT_LINE},
      {"a model the file does not know", {"Z415XX9X9X9XX999", 0x0100}, CLONE_PRODUCT_LINE},
      {"an erased model memory", {"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 0x0100},
       CLONE_PRODUCT_LINE},
      {"the other accepted version", {VHF_MODEL, 0x0001}, CLONE_VERSION},
  };
  FRESH_DATABASE(VHF_MODEL);
  clone_identity template_id;
  CLONE_IDENTITY_OF(ADBARRAY.radio_info, template_id);
  EXPECT_STREQ(template_id.product_line, "ZPK415 VHF");
  for (const auto &c : cases) {
    radio_info_block info = ADBARRAY.radio_info;
    std::memcpy(info.model_no, c.target.model, 16);
    info.radio_cp_ver = c.target.version;
    clone_identity target;
    CLONE_IDENTITY_OF(info, target);
    EXPECT_EQ(CLONE_TARGET_CHECK(template_id, target), c.expected) << c.what;
  }
}

// Two radios with one individual ID would answer as one: a trunked radio
// must bring its own.
TEST_F(Keep, TrunkedRadiosMustHaveIndividualIdsOfTheirOwn) {
  const struct {
    const char *what;
    UINT16 id;           // the radio's own, in the entry its personalities use
    bool template_radio;  // the template's own radio
    int unset;
  } cases[] = {
      {"its own", 0x1007, false, 0},
      {"erased", 0xFFFF, false, 1},
      {"never set", 0x0000, false, 1},
      {"the template's", 0x0999, false, 1},
      {"the template's, on the template's own radio", 0x0999, true, 0},
  };
  Make_Radio();
  Make_Template();
  for (const auto &c : cases) {
    radio_keeps_record k = radio_keeps_;
    k.trunk_id.individual_id[0].id = c.id;
    KEEP_RADIO(ADBARRAY, k);
    EXPECT_EQ(CLONE_IDS_UNSET_IN(ADBARRAY, template_keeps_.trunk_id, c.template_radio), c.unset) << c.what;
  }
  // A conventional codeplug answers with no individual ID.
  FRESH_DATABASE("Z415VH1C4N0AA001");
  EXPECT_EQ(CLONE_IDS_UNSET_IN(ADBARRAY, template_keeps_.trunk_id, false), 0);
}

TEST_F(Keep, GivenIdsGoToTheEntriesThePersonalitiesUse) {
  Make_Template();  // two trunked personalities, both answering with entry 0
  ADBARRAY.trunk_pers[1].talkgrp_blk.ind_id_index = 3;
  const UINT16 two[] = {4097, 4099};
  ASSERT_EQ(CLONE_PUT_IDS(ADBARRAY, two, 2), 0);
  EXPECT_EQ(ADBARRAY.trunk_id.individual_id[0].id, 4097);
  EXPECT_EQ(ADBARRAY.trunk_id.individual_id[2].id, 4099);

  const struct {
    const char *what;
    std::vector<UINT16> ids;
  } refused[] = {
      {"more IDs than trunked personalities", {4101, 4102, 4103}},
      {"one a trunking system keeps for itself", {8150}},
      {"erased", {0xFFFF}},
  };
  for (const auto &r : refused) {
    EXPECT_EQ(CLONE_PUT_IDS(ADBARRAY, r.ids.data(), static_cast<int>(r.ids.size())), 1) << r.what;
    EXPECT_EQ(ADBARRAY.trunk_id.individual_id[0].id, 4097) << r.what << ": nothing changed";
  }
  ADBARRAY.trunk_pers[1].talkgrp_blk.ind_id_index = 1;  // both personalities share entry 0 again
  const UINT16 clash[] = {4105, 4106};
  EXPECT_EQ(CLONE_PUT_IDS(ADBARRAY, clash, 2), 1);
  const UINT16 same[] = {4105, 4105};
  EXPECT_EQ(CLONE_PUT_IDS(ADBARRAY, same, 2), 0);
}

TEST(FleetIds, ALineARadioAndEveryFaultRefusedWithItsLine) {
  const std::string good =
      "# serial, IDs in personality order\n"
      "415C000001, 4097, 4098\r\n"
      "\n"
      "  415T1 ,0x1003  \n"
      "415C000003,65534";  // no newline at the end
  std::vector<fleet_ids_record> ids;
  int line = -1;
  ASSERT_EQ(FLEET_IDS_PARSE(good.data(), good.size(), ids, &line), IDS_OK) << FLEET_IDS_ERROR_TEXT(line);
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_STREQ(ids[0].serial, "415C000001");
  EXPECT_EQ(ids[0].count, 2);
  EXPECT_EQ(ids[0].id[1], 4098);
  EXPECT_EQ(ids[1].id[0], 0x1003);
  EXPECT_EQ(FLEET_IDS_FIND(ids, "415T1     "), &ids[1]);  // as a radio holds a short serial number
  EXPECT_EQ(FLEET_IDS_FIND(ids, "415T10    "), nullptr);

  const struct {
    std::string text;
    int error, line;
  } bad[] = {
      {"415C000001, 8150\n", IDS_BAD_ID, 1},
      {"#\n415C000001, 0\n", IDS_BAD_ID, 2},
      {"415C000001, 0x10000\n", IDS_BAD_ID, 1},
      {"415C000001, 12a\n", IDS_BAD_ID, 1},
      {"415C000001, -5\n", IDS_BAD_ID, 1},
      {"415C000001, \n", IDS_BAD_ID, 1},
      {"415C000001\n", IDS_NO_IDS, 1},
      {"415C0000011, 5\n", IDS_BAD_SERIAL, 1},
      {"415 C01, 5\n", IDS_BAD_SERIAL, 1},
      {", 5\n", IDS_BAD_SERIAL, 1},
      {"A, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13\n", IDS_TOO_MANY_IDS, 1},
      {"A, 1\nB, 2\nA, 3\n", IDS_DUPLICATE, 3},
      {"A, 1\n" + std::string(300, ' ') + "B, 2\n", IDS_LONG_LINE, 2},
      {std::string("A, 1\nB, \0 2\n", 12), IDS_NUL, 2},
  };
  for (const auto &b : bad) {
    EXPECT_EQ(FLEET_IDS_PARSE(b.text.data(), b.text.size(), ids, &line), b.error) << b.text;
    EXPECT_EQ(line, b.line) << b.text;
    EXPECT_TRUE(ids.empty()) << b.text << ": nothing of a faulty file is used";
  }
}
