// F5 CLONE of the GET/SAVE/PROGRAM menu against the simulated radio, with
// radios exchanged on the wire between and during clonings, and PROGRAM's
// question when the radio's alignment differs from the codeplug's.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codeplug/blocks.h"
#include "codeplug/factory.h"
#include "codeplug/identity.h"
#include "codeplug/mdf.h"
#include "platform/headless.h"
#include "radio_fixture.h"
#include "sim/sim_core.h"
#include "support/console.h"
#include "transfer/screens.h"
#include "transfer/transfer.h"
#include "ui/keybars.h"

namespace {

constexpr const char *TRUNKED = "Z415LB3T2K0AA001";     // ZPK415 LO BAND, trunked
constexpr const char *SAME_LINE = "Z415LB2C2K0AA001";   // ZPK415 LO BAND, another model
constexpr const char *OTHER_LINE = "Z415VH2T4K0AA001";  // ZPK415 VHF
constexpr UINT16 TEMPLATE_ID = 0x0999;

struct radio_spec {
  const char *model, *serial;
  UINT16 id;      // individual ID in the entry the template's personality uses
  UINT8 aligned;  // radio_hw.vco_atten[0]
  UINT16 version = 0x0100;
};

// A codeplug image made as the tool's `new` makes it.
std::vector<UINT8> Make_Image(const radio_spec &r, bool sample) {
  new_model_record model{};
  EXPECT_EQ(FIND_MODEL(r.model), 1) << r.model;
  model = MODELS;
  (sample ? FACTORY_SAMPLE_DATABASE : FACTORY_DATABASE)(model, r.serial, 2688);
  ADBARRAY.trunk_id.individual_id[0].id = r.id;
  ADBARRAY.radio_hw.vco_atten[0] = r.aligned;
  ADBARRAY.radio_info.radio_cp_ver = r.version;
  std::vector<UINT8> image(PROM_SIZE, 0xFF);
  int status = 0;
  EXPECT_EQ(PACK(image.data(), &status), 0);
  return image;
}

std::vector<UINT8> Span(const std::vector<UINT8> &image, int from, int to) {
  return std::vector<UINT8>(image.begin() + from, image.begin() + to);
}

// The radio on the wire exchanged for another the first time a screen
// shows a text: "Validating Codeplug Data." (after the radio's
// identification, before its write), or the question for the next radio.
std::string Switch_At;
std::vector<UINT8> Switch_To, Switched_From;
bool Switched = false;
bool Switch_Radio_At_Text() {
  if (!Switched && SCREEN_NOW().Shows(Switch_At)) {
    Switched_From.assign(SIM.memory + SIM_CODEPLUG_BASE, SIM.memory + SIM_CODEPLUG_BASE + PROM_SIZE);
    SIM_LOAD_BYTES(Switch_To.data(), PROM_SIZE);
    Switched = true;
  }
  return false;
}
void Switch_Radio(const char *at, const std::vector<UINT8> &to) {
  Switch_At = at;
  Switch_To = to;
  Switched = false;
  WATCH_WHEN(Switch_Radio_At_Text);
}

class Clone : public TransferRadioFixture {
 protected:
  void SetUp() override {
    TransferRadioFixture::SetUp();
    template_ = Make_Image({TRUNKED, "415T000009", TEMPLATE_ID, 0x40}, true);
  }
  // The template in memory as GET leaves it, with an edit not yet saved
  // (after the radios' images are made: making one fills the database).
  void Load_Template() {
    std::memcpy(image_, template_.data(), PROM_SIZE);
    int status = 0;
    ASSERT_EQ(UNPACK(image_, &status), 0);
    ADBARRAY.radio_opt.dtmf_hang = 0x5A;
    RDB_STATUS = RDB_changed;
    std::memset(image_, 0, sizeof image_);
  }
  void Run(const char *keys) {
    HEADLESS_KEYS(keys);
    CLONE_CODEPLUG(BAR_LOAD_SAVE, image_);
  }
  std::vector<UINT8> Radio() const { return Radio_Codeplug(PROM_SIZE); }
  std::vector<UINT8> template_;
};

}  // namespace

// Two radios in turn: each takes the template's configuration (the edit in
// memory included) and keeps its serial number, alignment and individual
// ID; the screen counts them, and the codeplug in memory is the template
// again afterwards.
TEST_F(Clone, TwoRadiosInTurnEachKeepsItsOwn) {
  const std::vector<UINT8> first = Make_Image({TRUNKED, "415C000001", 0x1001, 0x11}, false);
  const std::vector<UINT8> second = Make_Image({TRUNKED, "415C000002", 0x1002, 0x22}, false);
  SIM_LOAD_BYTES(first.data(), PROM_SIZE);
  Load_Template();
  Switch_Radio("Radio Cloned And Verified.", second);  // relinked while the next radio is asked for
  Run("F8 F2 F10");
  EXPECT_EQ(HEADLESS_PENDING(), 0);
  EXPECT_TRUE(KEY_WAIT(1).Shows("Radio Cloned And Verified.")) << KEY_WAIT(1).Text();
  EXPECT_TRUE(KEY_WAIT(2).Shows("Radios Cloned...........2")) << KEY_WAIT(2).Text();
  EXPECT_TRUE(KEY_WAIT(2).Shows("Last Radio Cloned.......415C000002")) << KEY_WAIT(2).Text();

  const struct {
    const char *what;
    const std::vector<UINT8> &before, &after;
  } radios[] = {{"first", first, Switched_From}, {"second", second, Radio()}};
  for (const auto &r : radios) {
    ASSERT_EQ(r.after.size(), static_cast<size_t>(PROM_SIZE)) << r.what;
    EXPECT_EQ(Span(r.after, 2, 32), Span(r.before, 2, 32)) << r.what << ": memory size, serial and model number";
    EXPECT_EQ(Span(r.after, AT_RADIO_HW, AT_TRUNK_ID), Span(r.before, AT_RADIO_HW, AT_TRUNK_ID)) << r.what;
    EXPECT_EQ(Span(r.after, AT_TRUNK_ID + 2, AT_TRUNK_ID + 38), Span(r.before, AT_TRUNK_ID + 2, AT_TRUNK_ID + 38))
        << r.what << ": individual IDs";
    EXPECT_EQ(r.after[AT_RADIO_OPT + 35], 0x5A) << r.what << ": the edit in memory was taken";
    EXPECT_EQ(Span(r.after, AT_RADIO_FEATURE, CODEPLUG_END), Span(template_, AT_RADIO_FEATURE, CODEPLUG_END))
        << r.what << ": the configuration";
  }
  EXPECT_STREQ(SERIAL_NO, "415T000009");
  EXPECT_EQ(RDB_STATUS, RDB_changed);
  EXPECT_EQ(ADBARRAY.radio_opt.dtmf_hang, 0x5A);
  EXPECT_EQ(ADBARRAY.trunk_id.individual_id[0].id, TEMPLATE_ID);
}

// A radio that is not of the template's kind, or that would answer with
// the template's individual ID, is refused with its pop-up before anything
// is written; so is one exchanged between its identification and its write.
TEST_F(Clone, RefusedTargetsAreNotWritten) {
  const struct {
    const char *what;
    radio_spec radio;
    const char *popup;
    bool switched;  // another radio is connected while the first is validated
  } cases[] = {
      {"another product line", {OTHER_LINE, "415D000004", 0x1004, 0x33}, "Product Line MISMATCH!", false},
      {"another model", {SAME_LINE, "415E000005", 0x1005, 0x33}, "Model Number MISMATCH!", false},
      {"another codeplug version", {TRUNKED, "415F000006", 0x1006, 0x33, 0x0001}, "Codeplug Version MISMATCH!", false},
      {"individual ID erased", {TRUNKED, "415G000007", 0xFFFF, 0x33}, "Sorry, Trunked Radios", false},
      {"the template's individual ID", {TRUNKED, "415H000008", TEMPLATE_ID, 0x33}, "Sorry, Trunked Radios", false},
      {"exchanged before its write", {TRUNKED, "415I000009", 0x1009, 0x33}, "CANNOT Continue Cloning Procedure !!!",
       true},
  };
  for (const auto &c : cases) {
    TEST_CONSOLE_OPEN();
    const std::vector<UINT8> radio = Make_Image(c.radio, false);
    const std::vector<UINT8> other = Make_Image({TRUNKED, "415J000010", 0x1010, 0x44}, false);
    Restart_Radio("415A000001");  // a fresh wire
    SIM_LOAD_BYTES(radio.data(), PROM_SIZE);
    Load_Template();
    Count_Frames(nullptr, nullptr);
    Switch_Radio(c.switched ? "Validating Codeplug Data." : "never shown", other);
    Run("F8 F10 F10");  // the refusal, then leaving the screen
    EXPECT_EQ(HEADLESS_PENDING(), 0) << c.what;
    EXPECT_TRUE(KEY_WAIT(1).Shows(c.popup)) << c.what << "\n" << KEY_WAIT(1).Text();
    EXPECT_TRUE(KEY_WAIT(1).Shows("Operation Was Aborted.") || c.radio.id == 0xFFFF || c.radio.id == TEMPLATE_ID ||
                c.switched)
        << c.what;
    int writes = -1;
    Count_Frames(nullptr, &writes);
    EXPECT_EQ(writes, 0) << c.what;
    EXPECT_EQ(Radio(), c.switched ? other : radio) << c.what;
    EXPECT_STREQ(SERIAL_NO, "415T000009") << c.what;
  }
}

// The check before programming, for every radio cloned: a template value
// the radio cannot use is listed before anything is written; F10 leaves
// the radio as it was.
TEST_F(Clone, ATemplateWithValuesTheRadioCannotUseIsShownBeforeAnyWrite) {
  TEST_CONSOLE_OPEN();
  const std::vector<UINT8> radio = Make_Image({TRUNKED, "415K000011", 0x1011, 0x55}, false);
  Restart_Radio("415A000001");
  SIM_LOAD_BYTES(radio.data(), PROM_SIZE);
  Load_Template();
  ADBARRAY.conv_pers[0].rx_chan = 0xFFFF;  // far above the band
  Count_Frames(nullptr, nullptr);
  Run("F8 F10 F10");  // the check's list, back from it, then leaving the screen
  EXPECT_EQ(HEADLESS_PENDING(), 0);
  EXPECT_TRUE(KEY_WAIT(1).Shows("CODEPLUG CHECK")) << KEY_WAIT(1).Text();
  EXPECT_TRUE(KEY_WAIT(1).Shows("conv_pers[1]: rx_chan = ")) << KEY_WAIT(1).Text();
  int writes = -1;
  Count_Frames(nullptr, &writes);
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(Radio(), radio);
}

TEST_F(Clone, NothingInMemoryIsNoTemplate) {
  RDB_STATUS = RDB_empty;
  Run("F10");
  EXPECT_TRUE(KEY_WAIT(0).Shows("Master Codeplug Data")) << KEY_WAIT(0).Text();
  EXPECT_EQ(HEADLESS_PENDING(), 0);
}

// PROGRAM of an archive saved before the radio was last aligned: F2 keeps
// the radio's alignment, F10 writes the codeplug's; everything else is the
// codeplug's either way.
TEST_F(Clone, ProgramAsksWhichAlignmentTheRadioKeeps) {
  const struct {
    const char *answer;
    UINT8 written;  // vco_atten[0] in the radio afterwards
  } cases[] = {{"F2", 0x77}, {"F10", 0x40}};
  for (const auto &c : cases) {
    TEST_CONSOLE_OPEN();
    // The template's own radio, aligned since its archive was saved.
    Restart_Radio("415A000001");  // a fresh wire
    SIM_LOAD_BYTES(Make_Image({TRUNKED, "415T000009", TEMPLATE_ID, 0x77}, true).data(), PROM_SIZE);
    Load_Template();
    Program((std::string("F2 ") + c.answer).c_str());
    EXPECT_EQ(HEADLESS_PENDING(), 0) << c.answer;
    EXPECT_TRUE(KEY_WAIT(1).Shows("The Radio's Alignment Differs From")) << KEY_WAIT(1).Text();
    EXPECT_TRUE(KEY_WAIT(1).Shows("KEEP RADIO'S       WRITE CODEPLUG'S")) << KEY_WAIT(1).Text();
    const std::vector<UINT8> radio = Radio();
    EXPECT_EQ(radio[AT_RADIO_HW + 22], c.written) << c.answer;
    EXPECT_EQ(radio[AT_RADIO_OPT + 35], 0x5A) << c.answer << ": the codeplug was written";
    EXPECT_EQ(RDB_STATUS, RDB_loaded) << c.answer;
    EXPECT_EQ(ADBARRAY.radio_hw.vco_atten[0], c.written) << c.answer << ": memory holds what the radio holds";
  }
}
