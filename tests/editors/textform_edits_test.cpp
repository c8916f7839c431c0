// The same edit made on a screen and in the codeplug's text gives the same
// codeplug, byte for byte: a table of edits on the sample codeplug, each
// once through the real screen with its keys and once through the text
// form's import.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codeplug/factory.h"
#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "editor_fixture.h"
#include "editors/editors.h"
#include "textform/textform.h"

namespace {

// Carries out each table row twice from the same sample image. One pass reads the sample, prepares
// it, runs the screen with the row's keys and packs the database; the other reads the sample
// afresh, prepares it the same way, exports it, replaces the text and imports the result before
// packing. Because the two images are compared over all PROM_SIZE bytes, whatever a screen alters
// besides the typed field, such as a list it cuts or extends, must come out of the import as well.
struct text_edit {
  const char *after, *from, *to;  // the first `from` after the text `after`
};

// The keys and the text edits of a row must describe the same change, though they may write it
// differently: the individual ID is typed as decimal 100 on the screen and stands as 0x0064 in the
// text.
struct edit_row {
  const char *model;
  const char *what;
  void (*screen)(int);
  int record;  // the record the screen opens on (personality or zone)
  const char *keys;
  std::vector<text_edit> text;
  void (*prepare)() = nullptr;  // the sample made ready for the edit, on both sides
};

// System 1 with six 800 MHz control channels (a coverage change cuts them).
void Six_Control_Channels() {
  ctrl_chan_blk &c = ADBARRAY.trunk_sys[0].cchan_blk;
  void *list = c.ctrl_chan_list;
  // ADB_RESIZE takes the address of a void pointer and may move the table, so the list goes
  // through a local and is stored back. The 2 is the size of one UINT16 entry, and the old count
  // is still needed here, which is why the new one is set last.
  ASSERT_TRUE(ADB_RESIZE(&list, c.no_ctrl_chan, 6, 2));
  c.ctrl_chan_list = static_cast<UINT16 *>(list);
  // Keeps the first channel and gives the others distinct values 4 apart: from 802 the list
  // becomes 802, 806, 810, 814, 818, 822. A cut to four entries therefore shows which ones were
  // kept.
  for (int i = 1; i < 6; ++i) c.ctrl_chan_list[i] = static_cast<UINT16>(c.ctrl_chan_list[0] + 4 * i);
  c.no_ctrl_chan = 6;
}

class TextEdits : public EditorTest {
 protected:
  void Sample(const char *model) {
    ASSERT_EQ(FIND_MODEL(model), 1);
    std::memset(sample, 0xFF, sizeof sample);
    ASSERT_EQ(FACTORY_SAMPLE_IMAGE(MODELS, "415T000001", 2688, sample), 0);
  }
  void Read(prom_array_type image) {
    // Works on a copy, so the fixture's sample stays as built and the second pass starts from the
    // same bytes as the first. The size is PROM_SIZE because an array parameter is only a pointer
    // here, and sizeof would give the pointer's size.
    std::memcpy(image, sample, PROM_SIZE);
    int error;
    ASSERT_EQ(UNPACK(image, &error), 0);
  }
  prom_array_type sample;
};

// Edits are applied in order, each searching from the top of the text as the previous one left it.
std::string Apply(std::string text, const std::vector<text_edit> &edits) {
  for (const text_edit &e : edits) {
    const size_t a = text.find(e.after);
    // The search starts at the beginning of `after`, not behind it, so `from` may overlap it:
    // "receive_frequency: 160" already contains the first digits of "160.00000", which would be
    // missed if the search began past the anchor.
    const size_t at = a == std::string::npos ? a : text.find(e.from, a);
    if (at == std::string::npos) return "no such text: " + std::string(e.after);
    text = text.substr(0, at) + e.to + text.substr(at + std::strlen(e.from));
  }
  return text;
}

TEST_F(TextEdits, AnEditInTheTextGivesTheBytesOfTheSameEditOnTheScreen) {
  const edit_row rows[] = {
      {VHF_KEYPAD, "receive frequency rounded to the channel width", CONV_PERSONALITY, 1, "Tab Tab Tab Tab Tab Tab Tab Tab \"159.4231\" Enter F10",
       {{"receive_frequency: 160", "160.00000", "159.4231"}}},
      {VHF_KEYPAD, "receive only", CONV_PERSONALITY, 1, "Tab Up F10", {{"receive_only: false", "false", "true"}}},
      {VHF_KEYPAD, "transmit frequency", CONV_PERSONALITY, 1, "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab \"161.0\" Enter F10",
       {{"transmit_frequency: 160", "160.00000", "161.0"}}},
      {VHF_KEYPAD, "time-out timer", CONV_PERSONALITY, 1, "Tab Tab Tab \"5\" Enter F10",
       {{"time_out_timer: 60", "60", "90"}}},
      {VHF_KEYPAD, "alert interval", RADIO_WIDE_CONFIG, 1, "Tab Tab Tab Tab \" 15\" Shift+Tab Tab F10",
       {{"alert_interval_sec:", "60", "15"}}},
      {VHF_KEYPAD, "zone channel's talkgroup", ZONECHAN_ASSIGN, 2, "Tab Tab Tab Up F10",
       {{"zones:", "Trunk 1 TG 1", "Trunk 1 TG 2"}}},
      {VHF_KEYPAD, "smart PTT", CONV_PERSONALITY_OPTION, 1, "Tab Up F10", {{"smart_ptt:", "Disabled", "On Busy"}}},
      {VHF_KEYPAD, "monitor type", CONV_RADIO_WIDE, 1, "Up F10", {{"monitor_type:", "Silent Monitor", "Open Squelch"}}},
      {VHF_KEYPAD, "system's transmit power", TRUNK_SYSTEMS_OPTION, 1, "Tab Up F10",
       {{"trunking_systems:", "tx_power_level: High", "tx_power_level: Low"}}},
      {VHF_KEYPAD, "conversation type", TRUNK_PERSONALITY_OPTION, 1, "Tab Up F10",
       {{"trunked_personalities:", "conversation_type: Message", "conversation_type: Transmission"}}},
      {VHF_KEYPAD, "nuisance mode delete", SCAN_OPTIONS, 1, "Up F10", {{"nuisance_mode_delete:", "false", "true"}}},
      {VHF_KEYPAD, "phone number typed", PHONE_REP, 1, "\"95550000\" Enter F10", {{"phone_list:", "95551234", "95550000"}}},
      {VHF_KEYPAD, "talkgroup added and typed", TRUNK_PERSONALITY, 1, "F7 F2 \"2ab\" F10 F10",
       {{"talkgroups: [", "0x103]", "0x103, 0x2AB]"}}},
      {M800, "800 MHz control channel typed on the raster", CONTROL_CHANNEL_800, 1, "Tab \"851.2625\" Enter F10",
       {{"control_channels:", "851.01250", "851.2625"}}},
      {M800, "announcement group", TRUNK_PERSONALITY_800, 1, "Tab Tab \"01AB\" Enter F10",
       {{"announcement_group:", "0x0FF", "0x1AB"}}},
      {M800, "individual ID in decimal", TRUNK_PERSONALITY_800, 1, "Tab Tab Tab \"  100\" Enter F10",
       {{"individual_ids:", "0x030B", "0x0064"}}},
      {M800, "failsoft type to WAC ASEL, the failsoft list growing to its 8 entries", TRUNK_PERSONALITY_800, 1,
       "Tab Tab Tab Tab Tab Up F10", {{"trunked_personalities:", "failsoft_type: None", "failsoft_type: WAC ASEL"}}},
      {M800, "splinter channel on, the control channels moving 2 down with it", TRUNK_SYSTEMS_OPTION, 1,
       "Tab Tab Tab Tab Tab Tab Up F10", {{"trunking_systems:", "splinter_channel: false", "splinter_channel: true"}}},
      {M800, "coverage to Local ASEL, the control channels cut to 4", TRUNK_SYSTEMS, 1, "Tab Tab Tab Tab Tab Down F10",
       {{"trunking_systems:", "coverage_type: WAC ASEL", "coverage_type: Local ASEL"}}, Six_Control_Channels},
      {VHF_KEYPAD, "nuisance mode delete on a block with a zero monitor hold, mended as the screen opens", SCAN_OPTIONS, 1,
       "Up F10", {{"nuisance_mode_delete:", "false", "true"}}, [] { ADBARRAY.radio_scan.monitor_hold = 0; }},
      {VHF_KEYPAD, "split's receive start typed and rounded to its step", CHAN_ASSIGNMENT, 1,
       "Tab Tab Tab \"160.0047\" Enter F10", {{"rx_start_mhz:", "160.00000", "160.0047"}}},
      {VHF_KEYPAD, "split's transmit spacing typed, its end following", CHAN_ASSIGNMENT, 1,
       "Tab Tab Tab Tab Tab Tab \"12.5 \" Enter F10", {{"tx_spacing_khz:", "6.25", "12.5"}}},
  };
  for (const edit_row &r : rows) {
    Sample(r.model);
    prom_array_type by_screen, by_text;
    Read(by_screen);
    // Must follow Read, since unpacking the sample replaces the database that prepare alters.
    if (r.prepare != nullptr) r.prepare();
    // The one record number goes to all three indexes, so a row need not say which kind of record
    // its screen opens.
    CONV_PERS_INDEX = TRUNK_PERS_INDEX = ZONE_INDEX = r.record;
    SYSTEM_INDEX = 1;
    Run(r.screen, r.keys);
    int error;
    // Packed before the second Read overwrites the database with the sample and loses the screen's
    // edit.
    ASSERT_EQ(PACK(by_screen, &error), 0) << r.what;

    Read(by_text);
    if (r.prepare != nullptr) r.prepare();
    // Exported after prepare, so the text describes the same starting state the screen had, for
    // instance six control channels instead of the sample's own list.
    const std::string text = Apply(TEXT_EXPORT(), r.text);
    std::vector<text_error> errors;
    bool changed = false;
    // The message is built only when the assertion fails, so errors.at(0) is not evaluated after a
    // successful import, when the list may be empty.
    ASSERT_EQ(TEXT_IMPORT(text, errors, &changed), 1) << r.what << ": " << TEXT_ERROR_LINE("T", errors.at(0));
    // Guards against a row that proves nothing: if neither the keys nor the text changed anything,
    // the two images would still agree.
    EXPECT_TRUE(changed) << r.what;
    ASSERT_EQ(PACK(by_text, &error), 0) << r.what;
    // Stays -1 while the images agree; the loop condition stops at the first difference, so the
    // message gives the lowest offset. The check below is an EXPECT, so a mismatch in one row
    // still lets the later rows run.
    int differs = -1;
    for (int i = 0; i < PROM_SIZE && differs < 0; ++i)
      if (by_screen[i] != by_text[i]) differs = i;
    EXPECT_EQ(differs, -1) << r.what << ": the screen's and the text's codeplugs first differ at image offset " << differs
                           << LAST_WAIT().Text();
  }
}

}  // namespace
