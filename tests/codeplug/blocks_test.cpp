// Block checksums and the field tables of the fixed-form blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "codeplug/blocks.h"
#include "codeplug/layout.h"

// With the other bytes zero the plain sum is 45 + 0xF0 = 0x11D, cut to 0x1D. The expected 0xC8
// lies 0xAB above that, so the sum starts from 0xAB and not from 0.
TEST(Checksum, ZeroedRadioInformationBlockGivesC8) {
  UINT8 b[47] = {};
  b[0] = 45;
  b[1] = 0xF0;
  EXPECT_EQ(ChksumBlk(b), 0xC8);
}

TEST(Checksum, ErasedMemoryFailsItsOwnCheck) {
  // A size byte of 0xFF makes the sum cover 256 bytes of 0xFF, which add up to 0 modulo 256 and
  // leave the start value 0xAB. The checksum's place is then size + 1 = 256, where 0xFF does not
  // match.
  std::vector<UINT8> erased(258, 0xFF);
  EXPECT_EQ(ChksumBlk(erased.data()), 0xAB);
  EXPECT_NE(ChksumBlk(erased.data()), erased[256]);
}

// Addition ignores order, so a word stored the wrong way round still passes both checksums. Byte
// order therefore needs its own test, Words below.
TEST(Checksum, SwappedWordBytesLeaveBothSumsUnchanged) {
  UINT8 b[24] = {18, 0x5A, 2, 14, 0x12, 0x34, 0xC5, 50, 0x1C, 0x20};
  UINT8 sum = ChksumBlk(b), dyn = ChksumDyn(b);
  std::swap(b[4], b[5]);
  std::swap(b[8], b[9]);
  EXPECT_EQ(ChksumBlk(b), sum);
  EXPECT_EQ(ChksumDyn(b), dyn);
}

TEST(Checksum, DynamicSumSkipsSizeAndChangeBytesButNotType) {
  // A dynamic block of size 12 has its summed content at bytes 4 to 15 and its checksum at size +
  // 4 = 16.
  UINT8 b[17] = {12, 0x5B, 0, 0, 0x81, 0x08, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  UINT8 dyn = ChksumDyn(b);
  // Bytes 0 (size), 2 (change_ptr), 3 (bytechange) and the checksum's own
  // place are not summed; the type and the content are.
  const struct {
    int index;
    bool covered;
  } cases[] = {{2, false}, {3, false}, {16, false}, {1, true}, {4, true}, {15, true}};
  for (const auto &c : cases) {
    UINT8 copy[17];
    std::memcpy(copy, b, sizeof copy);
    copy[c.index] = static_cast<UINT8>(copy[c.index] + 1);
    EXPECT_EQ(ChksumDyn(copy) != dyn, c.covered) << "byte " << c.index;
  }
  UINT8 sized[17];
  std::memcpy(sized, b, sizeof sized);
  sized[0] = 11;  // one byte shorter: the last content byte drops out of the sum
  EXPECT_EQ(ChksumDyn(sized), static_cast<UINT8>(dyn - b[15]));
}

TEST(Checksum, VerifyVectorLooksAtTheTypeByteInsideTheImage) {
  prom_array_type img{};
  img[433] = 0xFA;
  EXPECT_EQ(Verify_Vector(img, 432, 0xFA), 1);
  EXPECT_EQ(Verify_Vector(img, 432, 0xF8), 0);
  // The type byte would lie at PROM_SIZE, one past the image, so the offset has to be refused.
  EXPECT_EQ(Verify_Vector(img, PROM_SIZE - 1, 0xFF), 0);
  // img[0] is 0 and so is the wanted type, so only a check of the offset itself can give 0 here.
  EXPECT_EQ(Verify_Vector(img, -1, 0), 0);
}

TEST(Words, HighByteFirstBothWays) {
  const UINT8 raw[4] = {0x12, 0x34, 0xAB, 0xCD};
  UINT16 w[2];
  Unpack_Word(w, raw, 2);
  EXPECT_EQ(w[0], 0x1234);
  EXPECT_EQ(w[1], 0xABCD);
  UINT8 back[4];
  Pack_Word(w, back, 2);
  EXPECT_EQ(std::memcmp(raw, back, 4), 0);
}

// Every byte of each fixed-form block belongs to exactly one field row.
static void Expect_Covers(const block_layout &l, int from, int length) {
  std::vector<int> owners(static_cast<size_t>(length), 0);
  for (int k = 0; k < l.row_count; ++k) {
    const field_row &r = l.rows[k];
    // A K_TEXT row is one run of count characters. Other kinds repeat a one- or two-byte element
    // image_stride apart: a K_WORD row at 4 with count 3 and stride 2 covers bytes 4 to 9.
    int width = r.kind == K_WORD ? 2 : 1;
    int n = r.kind == K_TEXT ? 1 : r.count;
    int span = r.kind == K_TEXT ? r.count : width;
    for (int i = 0; i < n; ++i) {
      for (int b = 0; b < span; ++b) {
        int at = r.at + i * r.image_stride + b - from;
        // Both bounds are asserted before owners is indexed. A failure leaves this helper only;
        // the calling test goes on with its next block.
        ASSERT_GE(at, 0) << l.name << "." << r.name;
        ASSERT_LT(at, length) << l.name << "." << r.name;
        ++owners[static_cast<size_t>(at)];
      }
    }
  }
  // A count of 0 is a gap between rows, and 2 or more is an overlap.
  for (int i = 0; i < length; ++i) EXPECT_EQ(owners[static_cast<size_t>(i)], 1) << l.name << " byte " << from + i;
}

TEST(Layout, FixedBlocksCoverEveryByteOnce) {
  for (const fixed_block &b : FIXED_BLOCKS) {
    Expect_Covers(b.layout, 0, b.length);
    EXPECT_EQ(LAYOUT_EXTENT(b.layout), b.length) << b.layout.name;
  }
  EXPECT_EQ(FIXED_BLOCKS[5].at + FIXED_BLOCKS[5].length, INTERNAL_START);
}

TEST(Layout, VectoredFixedFormBlocksCoverTheirBytes) {
  const struct {
    const block_layout *l;
    int from, length;
  } cases[] = {
      {&LAYOUT_CONV_PERS, 0, 21},      {&LAYOUT_DYN_RADIO, 0, 16},     {&LAYOUT_DYN_TRUNK_SYS, 0, 17},
      {&LAYOUT_SCRATCH, 0, 28},        {&LAYOUT_SCAN_RADIO, 0, 14},    {&LAYOUT_SCAN_MEMBER, 0, 13},
      {&LAYOUT_TRUNK_PERS_HEAD, 0, 11}, {&LAYOUT_TRUNK_PERS_FLOAT, 0, 5}, {&LAYOUT_TRUNK_SYS_HEAD, 0, 14},
      {&LAYOUT_TRUNK_SYS_FLOAT, 0, 5},
  };
  for (const auto &c : cases) Expect_Covers(*c.l, c.from, c.length);
}

TEST(Layout, DecodeAndEncodeKeepEveryByte) {
  for (const fixed_block &b : FIXED_BLOCKS) {
    std::vector<UINT8> raw(static_cast<size_t>(b.length)), back(static_cast<size_t>(b.length));
    // 7 is odd, so values repeat only after 256 bytes and a shifted or lost byte shows in the
    // compare.
    for (int i = 0; i < b.length; ++i) raw[static_cast<size_t>(i)] = static_cast<UINT8>(i * 7 + 3);
    adb_record_type rec{};
    UINT8 *member = reinterpret_cast<UINT8 *>(&rec) + b.member;
    LAYOUT_GET(b.layout, raw.data(), member);
    LAYOUT_PUT(b.layout, member, back.data());
    EXPECT_EQ(raw, back) << b.layout.name;
  }
  // Native words in the record: the radio information's version word.
  UINT8 info[47] = {45, 0xF0};
  // High byte first this reads 0x0100; a plain copy on a low-byte-first machine would give 0x0001.
  info[39] = 0x01;
  info[40] = 0x00;
  radio_info_block ri{};
  LAYOUT_GET(FIXED_BLOCKS[0].layout, info, &ri);
  EXPECT_EQ(ri.radio_cp_ver, 0x0100);
}
