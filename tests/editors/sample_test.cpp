// Every model's sample codeplug holds only values its editors accept as they
// are: opening and leaving each editor screen changes nothing.
#include <cstring>

#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "editor_fixture.h"
#include "editors/editors.h"

namespace {

// Walks the model file record by record, loads each model's sample and opens the SCREENS rows that
// Offered allows for the record's flags, leaving each with a single F10. The database is packed
// before and after, and the two images are compared byte by byte alongside a check of RDB_STATUS.
// The first image is unpacked again after each screen, so one row's result does not carry over
// into the next.
class SampleCodeplug : public EditorTest {};

// The screens a model's CHANGE/VIEW menus open, by what the model has.
enum needs : int { ANY, TRUNKED, OTHER_BAND_TRUNKED, TRUNKED_800, KEYPAD };
struct screen_row {
  const char *name;
  void (*entry)(int);
  needs when;
  bool marks_changed = false;  // the scan list marks the database changed on every way out
};
const screen_row SCREENS[] = {
    {"RADIO WIDE", RADIO_WIDE_CONFIG, ANY},
    {"PHONE OPTIONS", PHONE_OPTIONS, KEYPAD},
    {"PHONE LIST", PHONE_REP, KEYPAD},
    {"SCAN LIST", SCAN_LISTS, ANY, true},
    {"SCAN OPTIONS", SCAN_OPTIONS, ANY},
    {"CONV WIDE", CONV_RADIO_WIDE, ANY},
    {"CONV PERS", CONV_PERSONALITY, ANY},
    {"CONV PERS OPT", CONV_PERSONALITY_OPTION, ANY},
    {"ZONE/CHAN", ZONECHAN_ASSIGN, ANY},
    {"TRUNK SYS", TRUNK_SYSTEMS, TRUNKED},
    {"TRUNK SYS OPT", TRUNK_SYSTEMS_OPTION, TRUNKED},
    {"CONTROL CHANNEL", CONTROL_CHANNEL, OTHER_BAND_TRUNKED},
    {"CHAN ASSIGN", CHAN_ASSIGNMENT, OTHER_BAND_TRUNKED},
    {"CONTROL CHANNEL 800", CONTROL_CHANNEL_800, TRUNKED_800},
    {"TRUNK PERS", TRUNK_PERSONALITY, OTHER_BAND_TRUNKED},
    {"TRUNK PERS 800", TRUNK_PERSONALITY_800, TRUNKED_800},
    {"TRUNK PERS OPT", TRUNK_PERSONALITY_OPTION, TRUNKED},
    {"TALKGROUPS", TRUNK_PERS_TALKGRP, OTHER_BAND_TRUNKED},
    {"TALKGROUPS 800", TRUNK_PERS_TALKGRP800, TRUNKED_800},
    {"CALL LIST", TRUNK_CALL_LIST, TRUNKED},
};

// OTHER_BAND_TRUNKED and TRUNKED_800 exclude each other: a record with the trunked flag set and
// the other-band flag clear gets the TRUNKED and TRUNKED_800 rows, but no OTHER_BAND_TRUNKED one.
bool Offered(needs when, const new_model_record &m) {
  const bool trunked = (m.flag & MDF_FLAG_TRUNKED) != 0, other_band = (m.flag & MDF_FLAG_OTHER_BAND) != 0;
  switch (when) {
    case ANY: return true;
    case TRUNKED: return trunked;
    case OTHER_BAND_TRUNKED: return trunked && other_band;
    case TRUNKED_800: return trunked && !other_band;
    case KEYPAD: return (m.flag & MDF_FLAG_KEYPAD) != 0;
  }
  return false;
}

TEST_F(SampleCodeplug, OpeningAndLeavingEveryEditorScreenChangesNothing) {
  new_model_record m;
  for (int k = 0; MDF_READ_RECORD(k, m) == 1; ++k) {
    // The length is given as 16, so the name in the record needs no terminating zero.
    const std::string model(m.model, 16);
    Load_Sample(model.c_str());
    prom_array_type before, after;
    int error;
    // Bytes that PACK does not write read 0xFF in both images; without the fill, leftover stack
    // contents could count as differences.
    std::memset(before, 0xFF, PROM_SIZE);
    ASSERT_EQ(PACK(before, &error), 0);
    ASSERT_EQ(UNPACK(before, &error), 0);
    for (const screen_row &s : SCREENS) {
      if (!Offered(s.when, m)) continue;
      CONV_PERS_INDEX = SYSTEM_INDEX = TRUNK_PERS_INDEX = ZONE_INDEX = 1;
      Run(s.entry, "F10");
      // Checked apart from the bytes: the scan list must end as RDB_changed and still give an
      // identical image.
      EXPECT_EQ(RDB_STATUS, s.marks_changed ? RDB_changed : RDB_loaded) << model << " " << s.name << LAST_WAIT().Text();
      std::memset(after, 0xFF, PROM_SIZE);
      ASSERT_EQ(PACK(after, &error), 0);
      for (int i = 0; i < PROM_SIZE; ++i) {
        if (before[i] == after[i]) continue;
        ADD_FAILURE() << model << " " << s.name << ": image offset " << i << " was 0x" << std::hex << int{before[i]}
                      << ", now 0x" << int{after[i]} << LAST_WAIT().Text();
        // Only the first differing byte is reported for a screen; ADD_FAILURE does not end the
        // test, so the remaining screens still run.
        break;
      }
      ASSERT_EQ(UNPACK(before, &error), 0);  // the next screen starts from the sample again
    }
  }
}

}  // namespace
