// The tone and digital code tables.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/ct_table.h"

TEST(CtTable, TonesByStoredValue) {
  const struct {
    int stored;
    const char *code;
    float freq;
  } rows[] = {{4585, "XZ", 67.0f}, {1708, "6B", 179.9f}, {1209, "OZ", 254.1f}, {3072, "1Z", 100.0f}};
  for (const auto &r : rows) {
    char code[3] = {};
    float freq = 0;
    ASSERT_EQ(ENCODE_CT_CODE(code, &freq, r.stored), 1) << r.stored;
    EXPECT_STREQ(code, r.code);
    EXPECT_FLOAT_EQ(freq, r.freq);
  }
  // Neither 1710, two above the stored value of 6B, nor 0 is in the table. The dashes show that a
  // failed lookup leaves the caller's code alone.
  char code[3] = "--";
  EXPECT_EQ(ENCODE_CT_CODE(code, nullptr, 1710), 0);
  EXPECT_EQ(ENCODE_CT_CODE(code, nullptr, 0), 0);
  EXPECT_STREQ(code, "--") << "untouched";
}

TEST(CtTable, DigitalCodesAndTheirStoredForms) {
  const struct {
    int code;
    unsigned char bytes[3];
  } rows[] = {{23, {0x6E, 0x1C, 0xC8}}, {754, {0x04, 0x9F, 0x37}}};
  for (const auto &r : rows) {
    unsigned char bytes[3] = {};
    ASSERT_EQ(ENCODE_DCS_CODE(bytes, r.code), 1);
    EXPECT_EQ(std::memcmp(bytes, r.bytes, 3), 0) << r.code;
    // The decoder gets a copy, so the row's bytes stay as the expected values.
    unsigned char form[3] = {r.bytes[0], r.bytes[1], r.bytes[2]};
    int code = 0;
    ASSERT_EQ(DECODE_DCS_CODE(&code, form), 1);
    EXPECT_EQ(code, r.code);
  }
  // Every code of the table comes back from its stored form.
  int decoded = 0;
  // The loop also meets numbers that are not codes; the encoder returns 0 for those and they are
  // skipped.
  for (int code = 0; code <= 777; ++code) {
    unsigned char bytes[3];
    if (!ENCODE_DCS_CODE(bytes, code)) continue;
    // -1 is outside the loop's range, so a decoder that reports success without storing a code is
    // caught.
    int back = -1;
    EXPECT_EQ(DECODE_DCS_CODE(&back, bytes), 1);
    EXPECT_EQ(back, code);
    ++decoded;
  }
  // The count keeps the loop from passing when the encoder refuses everything.
  EXPECT_EQ(decoded, 83);
  EXPECT_EQ(CHECK_DCS(24), 0);
  unsigned char unknown[3] = {0x12, 0x34, 0x56};
  int code = 0;
  EXPECT_EQ(DECODE_DCS_CODE(&code, unknown), 0);
}
