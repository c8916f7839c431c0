// The text form: the round trip over every model's factory and sample
// codeplug, values rounded as the screens round them, and every refused
// value named with its line and reason.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"
#include "codeplug/factory.h"
#include "codeplug/keep.h"
#include "codeplug/mdf.h"
#include "support/files.h"
#include "textform/fields.h"
#include "textform/textform.h"

namespace {

// Runs each test against the global codeplug ADBARRAY: Make builds a model's image and unpacks it
// there, TEXT_EXPORT reads it, and Import unpacks the image again and applies a text. The tests
// share that global state, so an image has to be made before the first export or import.
class TextForm : public ::testing::Test {
 protected:
  // The model definition file and the global pointers are in place before a test body runs, since
  // Make reads models and unpacks into those globals. The three null reporters replace whatever
  // reporter an earlier test in this binary may have left.
  void SetUp() override {
    MDF_SET_PATH(BUILT_MDF().c_str());
    MAKE_GLOBAL_POINTERS();
    CODEC_REPORTER = codec_reporter{nullptr, nullptr, nullptr};
  }
  void TearDown() override {
    RELEASE_GLOBAL_POINTERS();
    MDF_SET_PATH(nullptr);
  }
  // The factory (or sample) image of a model, unpacked.
  void Make(const new_model_record &m, bool sample, prom_array_type image) {
    // Filling with 0xFF first keeps bytes of an earlier Make into the same array from showing
    // through wherever the factory function writes nothing.
    std::memset(image, 0xFF, PROM_SIZE);
    // Both functions take the same arguments, so the flag only picks which one is called. A failed
    // ASSERT leaves Make alone, not the calling test, which then goes on with whatever was
    // unpacked before.
    ASSERT_EQ((sample ? FACTORY_SAMPLE_IMAGE : FACTORY_IMAGE)(m, "415T000001", 2688, image), 0);
    int error;
    ASSERT_EQ(UNPACK(image, &error), 0) << m.model;
  }
  // The text applied onto the image's codeplug; its errors as the tool
  // prints them, one a line.
  std::string Import(prom_array_type image, const std::string &text, bool *changed) {
    int error;
    // Unpacking again on every call discards what the previous import left in ADBARRAY, so the
    // rows of a table can share one image without building on each other. It is an EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(UNPACK(image, &error), 0);
    std::vector<text_error> errors;
    TEXT_IMPORT(text, errors, changed);
    std::string said;
    // "T" stands where the tool would print the file's name, so the expected lines begin with
    // "T:". An empty result means that the text was accepted.
    for (const text_error &e : errors) said += TEXT_ERROR_LINE("T", e) + "\n";
    return said;
  }
};

// Reads records from index 0 until one is not delivered. The order is that of the definition file,
// and tests that take Models()[4] depend on it.
std::vector<new_model_record> Models() {
  std::vector<new_model_record> all;
  new_model_record m;
  for (int i = 0; MDF_READ_RECORD(i, m) == 1; ++i) all.push_back(m);
  return all;
}

// The text with the first `from` after the line holding `after` replaced.
std::string Edit(const std::string &text, const std::string &after, const std::string &from, const std::string &to) {
  // The search for `from` starts at the first character of `after`, so `from` may lie inside the
  // anchor: with "time_out_timer: 60" and "60" it is the anchor's own 60 that is replaced.
  const size_t a = text.find(after);
  const size_t at = text.find(from, a == std::string::npos ? 0 : a);
  // The message is returned in place of the text, so a row whose anchor no longer occurs imports
  // this message and not an unedited codeplug.
  if (a == std::string::npos || at == std::string::npos) return "no such text: " + after + " / " + from;
  return text.substr(0, at) + to + text.substr(at + from.size());
}

int Line_Of(const std::string &text, const std::string &after, const std::string &from) {
  const size_t at = text.find(from, text.find(after));
  int line = 1;
  for (size_t i = 0; i < at; ++i) line += text[i] == '\n';
  return line;
}

// Each codeplug's text is applied twice: onto its own image, where it must change nothing, and
// onto the plain factory image, where it must carry over everything that makes the sample
// different.
TEST_F(TextForm, EveryModelsFactoryAndSampleCodeplugRoundTrips) {
  const std::vector<new_model_record> models = Models();
  // Without a lower bound, a definition file that yields no records would let the loop below pass
  // without checking a single model.
  ASSERT_GE(models.size(), 10u);
  for (const new_model_record &m : models) {
    for (bool sample : {false, true}) {
      prom_array_type x, base;
      Make(m, sample, x);
      const std::string text = TEXT_EXPORT();
      // Onto itself: nothing changes, the image comes back byte for byte.
      bool changed = true;
      // `changed` goes in as true, so the false expected next must have been written by the
      // import.
      EXPECT_EQ(Import(x, text, &changed), "") << m.model;
      EXPECT_FALSE(changed) << m.model;
      // Onto the factory codeplug: the text's codeplug, and its export is the text.
      Make(m, false, base);
      // `changed` is not checked for this import: when `sample` is false the base is the same
      // factory codeplug, and when it is true it is not.
      EXPECT_EQ(Import(base, text, &changed), "") << m.model << " sample " << sample;
      int error;
      // Packing and unpacking before the second export sends the imported values through the
      // image, so a value that lives only in the unpacked records and is lost in packing would
      // show up as a difference.
      ASSERT_EQ(PACK(base, &error), 0);
      ASSERT_EQ(UNPACK(base, &error), 0);
      EXPECT_EQ(TEXT_EXPORT(), text) << m.model << " sample " << sample;
    }
  }
}

// The text's radio_own section is what a radio keeps (codeplug/keep.h): a
// sample radio's keeps put into a factory codeplug bring exactly that
// section along, and nothing else.
TEST_F(TextForm, TheRadiosOwnSectionIsWhatARadioKeeps) {
  // Cuts the text at "radio_own:" and at "radio_wide:", which has to be the section right after
  // it. With `own` it returns the part between the two, otherwise everything around that part, so
  // the two results together cover the whole text.
  auto section = [](const std::string &t, bool own) {
    const size_t a = t.find("radio_own:"), b = t.find("radio_wide:");
    return own ? t.substr(a, b - a) : t.substr(0, a) + t.substr(b);
  };
  const new_model_record m = Models()[4];
  prom_array_type x;
  Make(m, true, x);
  radio_keeps_record keeps;
  // The keeps are taken while ADBARRAY still holds the sample radio; the UNPACK further down
  // overwrites it.
  KEEPS_OF_DATABASE(ADBARRAY, keeps);
  const std::string radio = TEXT_EXPORT();
  std::memset(x, 0xFF, PROM_SIZE);
  // Serial number and the fourth-place argument differ from those Make uses, so the fleet
  // codeplug's own section differs from the radio's and the comparison below would fail if
  // KEEP_RADIO did nothing.
  ASSERT_EQ(FACTORY_IMAGE(m, "415T000099", 2000, x), 0);
  int error;
  ASSERT_EQ(UNPACK(x, &error), 0);
  // Exported before KEEP_RADIO, as the reference for all that must stay untouched.
  const std::string fleet = TEXT_EXPORT();
  KEEP_RADIO(ADBARRAY, keeps);
  const std::string kept = TEXT_EXPORT();
  EXPECT_EQ(section(kept, true), section(radio, true));
  EXPECT_EQ(section(kept, false), section(fleet, false));
}

TEST_F(TextForm, ValuesAreRoundedAsTheScreensRoundThem) {
  new_model_record m = Models()[4];  // Z415VH2T4K0AA001: 146 to 174 MHz, 12.5 kHz channels in the sample
  // Pins the index to the model, because the frequencies and steps in the rows hold only for its
  // band.
  ASSERT_STREQ(m.model, "Z415VH2T4K0AA001");
  prom_array_type x;
  Make(m, true, x);
  const std::string text = TEXT_EXPORT();
  struct row {
    const char *field, *from, *to, *shown;
  };
  // Frequencies go to the nearest step. On 12.5 kHz channels 159.4231 lies 1.9 kHz below 159.425
  // and goes up, while 160.006 is 6 kHz above 160.000, less than half a step, and goes down. On
  // the 6.25 kHz step 160.0047 is past the half at 3.125 kHz and becomes 160.00625. The tone
  // 107.25 is cut to 107.2, not rounded to 107.3.
  const row rows[] = {
      {"receive_frequency", "160.00000", "159.4231", "receive_frequency: 159.42500"},
      {"transmit_frequency", "160.00000", "160.006", "transmit_frequency: 160.00000"},
      {"receive_code", "100.0 1Z", "1A", "receive_code: 103.5 1A"},    // a tone by its code
      {"receive_code", "100.0 1Z", "107.25", "receive_code: 107.2 1B"},  // tenths of a hertz, cut
      {"time_out_timer", "60", "infinite", "time_out_timer: Infinite"},
      {"rx_start_mhz", "160.00000", "160.0047", "rx_start_mhz: 160.00625"},  // to the split's 6.25 kHz step
  };
  for (const row &r : rows) {
    bool changed;
    const std::string edited = Edit(text, std::string(r.field) + ": " + r.from, r.from, r.to);
    EXPECT_EQ(Import(x, edited, &changed), "") << r.field;
    EXPECT_NE(TEXT_EXPORT().find(r.shown), std::string::npos) << r.shown;
  }
}

TEST_F(TextForm, RefusedValuesAreListedWithTheirLinesAndNothingIsTaken) {
  new_model_record m = Models()[4];
  prom_array_type x;
  Make(m, true, x);
  const std::string text = TEXT_EXPORT();
  struct row {
    const char *after, *from, *to, *said;  // said: after "T:LINE: "
  };
  // Numbers in the reported paths count from 1. The anchor picks the entry: "receive_code: 100.0"
  // is first met in personality 2, since personality 1 has an empty code. "[0x1FD, " puts a new
  // member in front, which is why talkgroups.1 is named, and "Zone 2 Channel 1" is the scan list's
  // fourth member.
  const row rows[] = {
      {"receive_frequency: 160", "160.00000", "180.00000",
       "conventional_personalities.1.receive_frequency: 180.00000: outside the radio's band"},
      {"transmit_frequency: 160", "160.00000", "16o.0",
       "conventional_personalities.1.transmit_frequency: 16o.0: not a frequency in MHz"},
      {"receive_code: 100.0", "100.0 1Z", "101.0",
       "conventional_personalities.2.receive_code: 101.0: not a tone of the tone table"},
      {"receive_code: 100.0", "100.0 1Z", "100.0 1A",
       "conventional_personalities.2.receive_code: 100.0 1A: the tone and its code disagree"},
      {"transmit_code: 023", "023", "024",
       "conventional_personalities.3.transmit_code: 024: not a code of the digital code table"},
      {"receive_code: \"\"", "\"\"", "023",
       "conventional_personalities.1.receive_code: 023: a carrier squelch (CSQ) has no code"},
      {"time_out_timer: 60", "60", "75",
       "conventional_personalities.1.time_out_timer: 75: not one of Infinite 15 30 45 60 90 120 180"},
      {"receive_only: false", "false", "maybe",
       "conventional_personalities.1.receive_only: maybe: not true or false"},
      {"receive_frequency: 160", "receive_frequency", "receive_frequncy",
       "conventional_personalities.1.receive_frequncy: unknown field"},
      {"talkgroups: [", "[", "[0x1FD, ", "trunked_personalities.1.talkgroups.1: 0x1FD: a number reserved for the system"},
      {"zones:", "Conv 1", "Conv 9", "zones.1.1: Conv 9: no such conventional personality"},
      {"zones:", "Conv 1", "Trunk 1 TG 9", "zones.1.1: Trunk 1 TG 9: no such talkgroup of the personality"},
      {"individual_ids:", "0x030B", "0x1FC0", "radio_own.individual_ids.1.id: 0x1FC0: a number reserved for the system"},
      {"tx_step:", "1", "4", "conventional_personalities.1.tx_step: 4: out of range 0 to 3"},
      {"failsoft_type:", "None", "A/G",
       "trunked_personalities.1.failsoft_type: A/G: a failsoft type the personality's system does not offer (its "
       "coverage type)"},
      {"serial_number:", "415T000001", "415T000002",
       "radio_own.identity.serial_number: 415T000002: another radio's identity: the text applies onto a codeplug of "
       "the radio it names (or leave radio_own.identity out)"},
      {"scan_list:", "Zone 2 Channel 1", "Zone 2 Channel 4",
       "scan.scan_list.4: Zone 2 Channel 4: names a zone channel on an announcement group, which cannot be scanned"},
      {"phone_list:", "95551234--------", "9555-1234",
       "phone_list.1: 9555-1234: phone numbers cannot contain dashes or spaces"},
      {"phone_list:", "95551234--------", "9555x", "phone_list.1: 9555x: not a digit of a phone number (0-9 * # P, - for none)"},
      {"rx_start_mhz:", "160.00000", "175.00000",
       "trunking_systems.1.channel_assignment.1.rx_start_mhz: 175.00000: outside the radio's band"},
      {"rx_end_mhz:", "161.87500", "159.0",
       "trunking_systems.1.channel_assignment.1.rx_end_mhz: 159.0: end frequency cannot be lower than start frequency"},
      {"tx_status:", "Enable", "Blank",
       "trunking_systems.1.channel_assignment.1.tx_status: Blank: the first split cannot be blank"},
      {"tx_spacing_khz:", "6.25", "11", "trunking_systems.1.channel_assignment.1.tx_spacing_khz: 11: not a spacing of the "
                                        "splits (5.00 6.25 10.00 12.50 15.00 18.75 20.00 25.00 30.00 31.25 35.00 37.50 "
                                        "40.00 43.75 50.00 kHz)"},
      {"alert_interval_sec:", "60", "62", "radio_wide.options.alert_interval_sec: 62: not a whole number of steps (5 to 640 in steps of 5)"},
  };
  for (const row &r : rows) {
    const std::string edited = Edit(text, r.after, r.from, r.to);
    bool changed;
    const std::string said = Import(x, edited, &changed);
    // The line is looked up in the unedited text; no replacement contains a newline, so it is the
    // same line in the edited one.
    const std::string line = "T:" + std::to_string(Line_Of(text, r.after, r.from)) + ": ";
    // Comparing the whole output also proves that one bad value gives exactly one error, with no
    // follow-up errors behind it.
    EXPECT_EQ(said, line + r.said + "\n") << r.after;
  }
  // Every refusal is listed, not just the first.
  std::string both = Edit(text, "receive_frequency: 160", "160.00000", "180.00000");
  // Edits the result of the first edit, so both bad values stand in one text.
  both = Edit(both, "transmit_code: 023", "023", "024");
  bool changed;
  const std::string said = Import(x, both, &changed);
  EXPECT_NE(said.find("180.00000"), std::string::npos) << said;
  EXPECT_NE(said.find("024"), std::string::npos) << said;
}

TEST_F(TextForm, ListsGrowAndShrinkAndFieldsLeftOutKeepTheBasesValues) {
  new_model_record m = Models()[4];
  prom_array_type x;
  Make(m, true, x);
  bool changed;
  // One personality, two fields: the rest of the codeplug is the base's.
  const std::string text =
      "conventional_personalities:\n"
      "  - receive_frequency: 150.0125\n"
      "    transmit_frequency: 155.025\n"
      "zones:\n"
      "  - [Conv 1]\n"
      "scan: {scan_list: [Zone 1 Channel 1]}\n";
  // Taken before the import, while ADBARRAY still holds the sample as Make unpacked it.
  const std::string before = TEXT_EXPORT();
  EXPECT_EQ(Import(x, text, &changed), "");
  EXPECT_TRUE(changed);
  // A list in the text replaces the base's whole list: one personality given, one left.
  EXPECT_EQ(ADBARRAY.conv_v.no_conv, 1);
  // The number of zones is held in two records, here and in zone_v, and both must follow the text.
  EXPECT_EQ(ADBARRAY.zone_chan.no_zones, 1);
  EXPECT_EQ(ADBARRAY.zone_v.no_zone, 1);
  EXPECT_EQ(ADBARRAY.scan_mem.no_scan, 1);  // the member count follows the members
  const std::string after = TEXT_EXPORT();
  EXPECT_NE(after.find("receive_frequency: 150.01250"), std::string::npos);
  // Everything the export writes ahead of "personality_vector" belongs to sections the text leaves
  // out, so it must equal the base's.
  EXPECT_EQ(after.substr(0, after.find("personality_vector")), before.substr(0, before.find("personality_vector")));
  // Zone channels the scan list names deleted: the check before programming
  // refuses the references, in its own words.
  EXPECT_EQ(Import(x, "zones: [[Conv 1]]\n", &changed),
            "T: scan_mem: scan_list[2] = zone 1 channel 2: names a zone channel that does not exist\n"
            "T: scan_mem: scan_list[3] = zone 1 channel 3: names a zone channel that does not exist\n"
            "T: scan_mem: scan_list[4] = zone 2 channel 1: names a zone channel that does not exist\n");
  // A list the codeplug holds longer than its screen allows (21 calls: the
  // block has room for them) stays as it is.
  Make(m, true, x);
  // ADB_RESIZE works through a void pointer and may move the block, so the result is stored back
  // into the record before the count is raised.
  void *calls = ADBARRAY.call_id.call;
  ASSERT_EQ(ADB_RESIZE(&calls, 1, 22, sizeof(trunk_call)), 1);
  ADBARRAY.call_id.call = static_cast<trunk_call *>(calls);
  ADBARRAY.call_id.no_call = 21;
  int error;
  // Import starts by unpacking x, so the longer list has to be packed into x first or it would be
  // lost.
  ASSERT_EQ(PACK(x, &error), 0);
  ASSERT_EQ(UNPACK(x, &error), 0);
  // TEXT_EXPORT runs before the body of Import, so the text describes the 21 calls just unpacked.
  EXPECT_EQ(Import(x, TEXT_EXPORT(), &changed), "");
  EXPECT_FALSE(changed);
  // A text that is not YAML, or not a codeplug's.
  EXPECT_EQ(Import(x, "zones: [", &changed).substr(0, 11), "T:1: not YA");
  EXPECT_EQ(Import(x, "- 1\n- 2\n", &changed), "T:1: not a codeplug text (a map of sections)\n");
  EXPECT_EQ(Import(x, "zonez: []\n", &changed), "T:1: zonez: unknown field\n");
  EXPECT_EQ(Import(x, "zones: [[], [], [], [], [], [], [], [], [], []]\n", &changed),
            "T:1: zones: more than 9 zones\n");
}

}  // namespace

namespace {

TEST(TextFormTables, EveryRecordsKeysAreNamedOnce) {
  const tf_tables &t = TEXT_TABLES();
  // Each table gets a fresh set: a key may recur in another table but not within its own, where
  // insert reports the repeat by returning false.
  for (const tf_fields *fs : {&t.radio_info, &t.codeplug, &t.radio_hw, &t.radio_opt, &t.radio_feature, &t.conv_pers, &t.trunk_pers,
                              &t.talkgroup_blk, &t.trunk_sys, &t.dyn_trunk_sys,
                              &t.ob_assign, &t.scan_radio, &t.scan_mem, &t.dyn_radio, &t.scratch_pad}) {
    std::set<std::string> seen;
    for (const tf_field &f : *fs) {
      EXPECT_FALSE(f.key.empty());
      EXPECT_TRUE(seen.insert(f.key).second) << f.key;
    }
  }
  // A trunked personality's map holds its talkgroup block's fields too.
  std::set<std::string> both;
  for (const tf_fields *fs : {&t.trunk_pers, &t.talkgroup_blk})
    for (const tf_field &f : *fs) EXPECT_TRUE(both.insert(f.key).second) << f.key;
}

}  // namespace
