// Frames as bytes: checksum, lengths and the two forms.
#include <gtest/gtest.h>

#include <vector>

#include "radio/frame.h"
#include "support/radio_bench.h"

// The checksum is FF less the low byte of the sum: F1 + 10 = 101, so FF - 01 = FE. An empty body
// gives FF.
TEST(Frame, ChecksumMakesTheFrameSumToFF) {
  struct row {
    std::vector<UINT8> body;
    UINT8 checksum;
  };
  const row rows[] = {
      {{0xF1, 0x10}, 0xFE},
      {{0xF5, 0x11, 0x01, 0x00, 0x0D, 0xA7}, 0x44},
      {{0xFF, 0x17, 0x00, 0x05, 0x00, 0x0D, 0x90, 0x12}, 0x35},
      {{}, 0xFF},
  };
  for (const row &r : rows) {
    EXPECT_EQ(FLXP_CHECKSUM(r.body.data(), static_cast<int>(r.body.size())), r.checksum) << HEX(r.body);
    unsigned sum = r.checksum;
    for (UINT8 b : r.body) sum += b;
    EXPECT_EQ(sum % 256, 0xFFu);
  }
}

// In the short form the low digit counts the bytes after the first, so F5 has a body of 6. In the
// long form a high-byte-first length counts what follows it, checksum included: 00 05 gives 4 + 5
// = 9 on the wire and 8 in the body.
TEST(Frame, LengthsOfBothForms) {
  struct row {
    std::vector<UINT8> head;
    int body;  // bytes before the checksum
    int wire;  // as far as the header tells
  };
  const row rows[] = {
      {{0xF1, 0x10}, 2, 3},
      {{0xF5, 0x11, 0x01, 0x00}, 6, 7},
      {{0xFE, 0x11, 0x00, 0x00}, 15, 16},
      {{0xFF, 0x17, 0x00, 0x05}, 8, 9},
      {{0xFF, 0x17, 0x00, 0x14}, 23, 24},  // 16 data bytes at one address
      {{0xFF, 0x17, 0x01, 0x00}, 259, 260},
  };
  for (const row &r : rows) {
    EXPECT_EQ(FLXP_BODY_LENGTH(r.head.data()), r.body) << HEX(r.head);
    EXPECT_EQ(FLXP_WIRE_LENGTH(r.head.data(), static_cast<int>(r.head.size())), r.wire) << HEX(r.head);
  }
  const UINT8 partial_long[] = {0xFF, 0x17, 0x00};
  // 0 asks for more bytes, here the low half of the length; -1 below means that no frame starts
  // with this byte.
  EXPECT_EQ(FLXP_WIRE_LENGTH(partial_long, 3), 0);
  EXPECT_EQ(FLXP_WIRE_LENGTH(partial_long, 0), 0);
  const UINT8 stray[] = {0x50};
  EXPECT_EQ(FLXP_WIRE_LENGTH(stray, 1), -1);
}

// Thirteen arguments and the command make 14, hence FE. One more would need FF, which marks the
// long form, whose length 000F is 14 arguments plus the checksum.
TEST(Frame, BuildPicksTheShortFormWhileItFits) {
  UINT8 args[20];
  for (int i = 0; i < 20; ++i) args[i] = static_cast<UINT8>(i + 1);
  UINT8 out[FLXP_BUFF_SIZE];
  ASSERT_EQ(FLXP_BUILD(out, sizeof out, 0x23, args, 13), 15);
  EXPECT_EQ(out[0], 0xFE);
  EXPECT_EQ(out[1], 0x23);
  EXPECT_EQ(out[14], 13);
  ASSERT_EQ(FLXP_BUILD(out, sizeof out, 0x23, args, 14), 18);  // one more: long form
  EXPECT_EQ(HEX(std::vector<UINT8>(out, out + 6)), "FF 23 00 0F 01 02");
  EXPECT_EQ(FLXP_BUILD(out, 10, 0x23, args, 14), 0);  // does not fit the room given
  // Null arguments are accepted when the count is 0.
  ASSERT_EQ(FLXP_BUILD(out, sizeof out, 0x10, nullptr, 0), 2);
  EXPECT_EQ(HEX(std::vector<UINT8>(out, out + 2)), "F1 10");
}
