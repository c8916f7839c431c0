// The model definition file: the built file, lookups and the check value.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "frame/globals.h"
#include "fixture.h"
#include "platform/files.h"
#include "support/scratch_dir.h"

namespace {

new_model_record Record(const char *line, const char *model, double lo, double hi, UINT16 flag) {
  new_model_record r{};
  std::snprintf(r.product_line, sizeof r.product_line, "%s", line);
  std::snprintf(r.model, sizeof r.model, "%s", model);
  r.min_freq = lo;
  r.max_freq = hi;
  r.power = 5;
  r.flag = flag;
  return r;
}

class ModelFile : public ::testing::Test {
 protected:
  scratch_dir dir;
  std::string path = dir.Path() + "/ZPK415.MDF";

  void Write(const std::vector<new_model_record> &records, SINT16 size = MDF_RECORD_SIZE, int count = -1) {
    std::vector<UINT8> bytes(MDF_HEADER_SIZE);
    header_record h{MDF_HEADER_SIZE, size, static_cast<SINT16>(count < 0 ? records.size() : count)};
    MDF_PUT_HEADER(h, bytes.data());
    for (const auto &r : records) {
      UINT8 raw[MDF_RECORD_SIZE];
      MDF_PUT_RECORD(r, raw);
      bytes.insert(bytes.end(), raw, raw + MDF_RECORD_SIZE);
    }
    WRITE_FILE(path, bytes);
    MDF_SET_PATH(path.c_str());
  }
  void TearDown() override { MDF_SET_PATH(nullptr); }
};

}  // namespace

TEST_F(ModelFile, BuiltFileHasTheProgramsCheckValueAndEveryBand) {
  MDF_SET_PATH(BUILT_MDF().c_str());
  EXPECT_EQ(CHECK_MDF(), 0);
  // One model per band of the frequency messages; other-band flag on all but 800 MHz.
  const struct {
    const char *model, *line;
    double inside;
    bool other_band;
  } cases[] = {
      {"Z415LB1C2N0AA001", "ZPK415 LO BAND", 30.0, true}, {"Z415VH2T4K0AA001", "ZPK415 VHF", 150.0, true},
      {"Z415UH2T4K0AA001", "ZPK415 UHF", 460.0, true},     {"Z415EH1T3N0AA001", "ZPK415 800 MHZ", 860.0, false},
      {"Z415NH1T2K0AA001", "ZPK415 900 MHZ", 935.0, true},
  };
  for (const auto &c : cases) {
    ASSERT_EQ(DECODE_MODEL_NO_BYTES(c.model), 1) << c.model;
    EXPECT_STREQ(MODEL_NO, c.model);
    EXPECT_STREQ(MODEL, c.line);
    EXPECT_LT(MIN_FREQ, c.inside);
    EXPECT_GT(MAX_FREQ, c.inside);
    EXPECT_EQ((RADIO_FEATURE & MDF_FLAG_OTHER_BAND) != 0, c.other_band) << c.model;
  }
}

TEST_F(ModelFile, CheckValueOfMissingEmptyAndAlteredFiles) {
  MDF_SET_PATH((path + ".none").c_str());
  EXPECT_EQ(CHECK_MDF(), -1);
  // An empty file's check value is 0, which is not the program's constant.
  WRITE_FILE(path, {});
  MDF_SET_PATH(path.c_str());
  ASSERT_NE(MDF_CHECK_CONSTANT, 0);
  EXPECT_EQ(CHECK_MDF(), 1);
  Write({Record("ZPK415 VHF", "Z415TEST00000001", 136, 174, 0x10)});
  EXPECT_EQ(CHECK_MDF(), 1);
}

TEST_F(ModelFile, LookupRules) {
  Write({Record("FIRST LINE", "Z415DUP000000001", 136, 174, 0x10), Record("SECOND LINE", "Z415DUP000000001", 403, 433, 0),
         Record("OTHER", "Z415OTHER0000001", 806, 870, 0)});
  // Two records with the same number: the first wins.
  ASSERT_EQ(DECODE_MODEL_NO_BYTES("Z415DUP000000001"), 1);
  EXPECT_STREQ(MODEL, "FIRST LINE");
  EXPECT_EQ(RADIO_FEATURE, 0x10);
  // Only the first 16 characters count.
  EXPECT_EQ(FIND_MODEL("Z415OTHER0000001 AND MORE"), 1);
  EXPECT_STREQ(MODELS.product_line, "OTHER");
  // A failed lookup empties MODEL_NO and keeps the rest.
  ASSERT_EQ(DECODE_MODEL_NO_BYTES("Z415DUP000000001"), 1);
  EXPECT_EQ(DECODE_MODEL_NO_BYTES("Z415UNKNOWN00001"), 0);
  EXPECT_STREQ(MODEL_NO, "");
  EXPECT_STREQ(MODEL, "FIRST LINE");
  EXPECT_DOUBLE_EQ(MIN_FREQ, 136);
  EXPECT_DOUBLE_EQ(MAX_FREQ, 174);
  EXPECT_EQ(RADIO_FEATURE, 0x10);
}

TEST_F(ModelFile, HeaderFaults) {
  const new_model_record r = Record("VHF", "Z415VH0000000001", 136, 174, 0x10);
  Write({r}, MDF_RECORD_SIZE, 0);  // count 0 finds nothing
  EXPECT_EQ(DECODE_MODEL_NO_BYTES("Z415VH0000000001"), 0);
  EXPECT_STREQ(MODEL_NO, "");
  Write({r}, 54);  // a record size other than 53 is refused
  EXPECT_EQ(FIND_MODEL("Z415VH0000000001"), -1);
  Write({r}, MDF_RECORD_SIZE, 3);  // count beyond the records: a read failure
  EXPECT_EQ(FIND_MODEL("Z415NOTTHERE0001"), -1);
  MDF_SET_PATH((path + ".none").c_str());
  EXPECT_EQ(DECODE_MODEL_NO_BYTES("Z415VH0000000001"), -1);
}

// A fault of the device or medium shows the critical-error box (the file
// layer's hook) before the lookup or the check fails; a missing file does not.
TEST_F(ModelFile, DeviceFaultsGoThroughTheCriticalErrorBox) {
  static int boxes;
  boxes = 0;
  const critical_error_hook before = FILE_CRITICAL_HOOK();
  FILE_SET_CRITICAL_HOOK([](const crit_error_info &) { ++boxes; });
  Write({Record("VHF", "Z415VH0000000001", 136, 174, 0x10)});
  const struct {
    const char *what;
    file_op op;
    int err, boxes;
    std::function<int()> call;
    int result;
  } cases[] = {
      {"lookup, read fault", FILE_OP_READ, EIO, 1, [] { return FIND_MODEL("Z415VH0000000001"); }, -1},
      {"lookup, medium gone", FILE_OP_OPEN, ENOMEDIUM, 1, [] { return DECODE_MODEL_NO_BYTES("Z415VH0000000001"); }, -1},
      {"check, open fault", FILE_OP_OPEN, EIO, 1, [] { return CHECK_MDF(); }, -1},
      {"lookup, no such file", FILE_OP_OPEN, ENOENT, 0, [] { return FIND_MODEL("Z415VH0000000001"); }, -1},
  };
  for (const auto &c : cases) {
    boxes = 0;
    FILE_INJECT_FAILURE(c.op, c.err, 1);
    EXPECT_EQ(c.call(), c.result) << c.what;
    EXPECT_EQ(boxes, c.boxes) << c.what;
    FILE_INJECT_FAILURE(c.op, 0, 0);
  }
  EXPECT_EQ(FIND_MODEL("Z415VH0000000001"), 1);  // the fault was only the one request
  FILE_SET_CRITICAL_HOOK(before);
}

TEST_F(ModelFile, RecordBytesAreLowByteFirst) {
  UINT8 raw[MDF_RECORD_SIZE];
  MDF_PUT_RECORD(Record("L", "M", 1.0, 2.0, 0x1234), raw);
  EXPECT_EQ(raw[51], 0x34);
  EXPECT_EQ(raw[52], 0x12);
  EXPECT_EQ(raw[34 + 7], 0x3F);  // 1.0 = 0x3FF0000000000000, sign byte last
  EXPECT_EQ(raw[34 + 6], 0xF0);
  UINT8 head[MDF_HEADER_SIZE];
  MDF_PUT_HEADER(header_record{8, 53, 11}, head);
  const UINT8 expected[MDF_HEADER_SIZE] = {8, 0, 0, 0, 53, 0, 11, 0};
  EXPECT_EQ(std::memcmp(head, expected, sizeof head), 0);
}

TEST(FileNames, InstallAndRadioName) {
  INSTALL_FILENAMES();
  SET_RADIO_NAME();
  EXPECT_STREQ(ROOT_FILENAME, "ZPK415");
  EXPECT_STREQ(RADIO_NAME, "ZPK415");
}
