// Every code page 437 code has its own printable glyph.
#include <gtest/gtest.h>

#include <set>

#include "platform/cp437.h"

// Holds the code page 437 table and its UTF-8 conversion to the same answers. One test walks all
// 256 codes for controls and repeats, the other pins chosen codes to an exact character and its
// exact bytes.
TEST(Cp437, EveryCodeIsADistinctPrintableCharacter) {
  std::set<char32_t> seen;
  for (int c = 0; c < 256; ++c) {
    char32_t u = CP437_UNICODE[c];
    EXPECT_TRUE(u >= 0x20 && u != 0x7F && !(u >= 0x80 && u < 0xA0)) << "code " << c << " maps to a control";
    seen.insert(u);
  }
  // A set drops repeats, so 256 entries after 256 inserts mean that no two codes share a
  // character.
  EXPECT_EQ(seen.size(), 256u);
}

TEST(Cp437, KnownGlyphsAndTheirUtf8) {
  struct row {
    UINT8 code;
    char32_t unicode;
    const char *utf8;
  };
  const row rows[] = {
      {0x00, 0x2007, "\xE2\x80\x87"}, {0x01, 0x263A, "\xE2\x98\xBA"}, {0x0A, 0x25D9, "\xE2\x97\x99"},
      {0x1B, 0x2190, "\xE2\x86\x90"}, {0x20, 0x0020, " "},            {0x41, 0x0041, "A"},
      {0x7F, 0x2302, "\xE2\x8C\x82"}, {0x80, 0x00C7, "\xC3\x87"},     {0xB3, 0x2502, "\xE2\x94\x82"},
      {0xBA, 0x2551, "\xE2\x95\x91"}, {0xC4, 0x2500, "\xE2\x94\x80"}, {0xC9, 0x2554, "\xE2\x95\x94"},
      {0xCD, 0x2550, "\xE2\x95\x90"}, {0xD3, 0x2559, "\xE2\x95\x99"}, {0xBD, 0x255C, "\xE2\x95\x9C"},
      {0xE1, 0x00DF, "\xC3\x9F"},     {0xFF, 0x00A0, "\xC2\xA0"},
  };
  for (const row &r : rows) {
    EXPECT_EQ(CP437_UNICODE[r.code], r.unicode) << "code " << int(r.code);
    char out[4];
    int n = CP437_TO_UTF8(r.code, out);
    // The returned length bounds the string, so no terminating zero is needed in the four bytes.
    EXPECT_EQ(std::string(out, static_cast<std::size_t>(n)), r.utf8) << "code " << int(r.code);
  }
}
