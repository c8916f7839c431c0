// The phone options and the phone list on the headless console: DTMF times
// typed and stepped, numbers typed with pauses, refused, added, deleted and
// paged.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "editors/editors.h"
#include "platform/headless.h"
#include "support/console.h"
#include "ui/message_texts.h"
#include "ui/messages.h"

namespace {

class Phone : public EditorTest {
 protected:
  // The sample of a keypad radio: two numbers, 95551234 and 5550199.
  void SetUp() override {
    EditorTest::SetUp();
    Load_Sample(VHF_KEYPAD);
  }
  static phone_number_list &List() { return ADBARRAY.phone_list; }
  static std::vector<UINT8> Number(int n) { return {List().phone[n - 1].phone, List().phone[n - 1].phone + 8}; }
  // Numbers up to `count`, each 1 followed by its own number.
  static void Numbers(int count) {
    void *table = List().phone;
    ASSERT_EQ(ADB_RESIZE(&table, List().no_phone + 1, count + 1, sizeof(phone_struct)), 1);
    List().phone = static_cast<phone_struct *>(table);
    for (int i = List().no_phone; i < count; ++i) {
      std::memset(List().phone[i].phone, 0xFF, 8);
      List().phone[i].phone[0] = static_cast<UINT8>(0x10 | i % 10);
    }
    List().no_phone = static_cast<UINT8>(count);
  }
  static std::string Row(int r) { return At(38, 6 + r, 16); }
  static bool Shows(const char *text, int k = -1) { return KEY_WAIT(k).Text().find(text) != std::string::npos; }
};

using PhoneOptions = Phone;
using PhoneList = Phone;

TEST_F(PhoneOptions, TimesTypedAndSteppedInTheirUnits) {
  radio_option_block &o = ADBARRAY.radio_opt;
  struct row {
    const char *keys;  // from Phone List Programming
    UINT8 *stored;
    int before, after, beeps;
  };
  const row rows[] = {
      {"Tab \" 175\" Enter", &o.dtmf_hang, 6, 7, 0},
      {"Tab \" 180\" Enter", &o.dtmf_hang, 6, 6, 1},          // no multiple of 25: the beep, kept
      {"Tab Up", &o.dtmf_hang, 255, 1, 0},                     // 6375 wraps to 25
      {"Tab Tab Tab Down", &o.dtmf_pause, 1, 8, 0},            // 500 wraps to 4000
      {"Tab Tab Tab \"1500\" Enter", &o.dtmf_pause, 1, 3, 0},
      {"Tab Tab Tab \"1250\" Enter", &o.dtmf_pause, 1, 1, 1},  // in range, no multiple of 500: the beep
      {"Tab Tab Tab \"4500\" Enter", &o.dtmf_pause, 1, 1, 0},  // out of range: dropped silently
      {"Tab Tab Tab Tab \" 140\" Enter", &o.dtmf_option[0].dtmf_init, 6, 6, 1},  // below 150
      {"Tab Tab Tab Tab Down", &o.dtmf_option[0].dtmf_init, 6, 255, 0},         // 150 wraps to 6375
      {"Shift+Tab \" 175\" Enter", &o.dtmf_option[3].dtmf_inter, 2, 7, 0},
      {"Shift+Tab \"   0\" Enter", &o.dtmf_option[3].dtmf_inter, 2, 0, 0},
  };
  for (const row &r : rows) {
    *r.stored = static_cast<UINT8>(r.before);
    const int beeps = HEADLESS_BEEPS();
    Run(PHONE_OPTIONS, (std::string(r.keys) + " F10").c_str());
    EXPECT_EQ(*r.stored, r.after) << r.keys << LAST_WAIT().Text();
    EXPECT_EQ(HEADLESS_BEEPS() - beeps, r.beeps) << r.keys;
  }
}

TEST_F(PhoneOptions, ChoicesAndWhatHasNoName) {
  radio_option_block &o = ADBARRAY.radio_opt;
  o.Byte21 = 0x00;  // dial_op 0
  o.dtmf_pause = 0;
  Run(PHONE_OPTIONS, "Tab Tab Up F10");
  EXPECT_EQ(At(44 + 15, 4, 18), "              ????");
  EXPECT_TRUE(Shows("Not A Valid Entry."));
  EXPECT_EQ(o.Byte21 & 0xC0, 0x00);  // kept
  EXPECT_EQ(At(44 + 29, 5, 4), ".500");
  EXPECT_EQ(o.dtmf_pause, 1);

  o.Byte21 = 0x80;  // Immediate Live
  Run(PHONE_OPTIONS, "Up Tab Tab Up F10");
  EXPECT_EQ(o.Byte21, 0xC0 | 0x20);  // Immediate Buffered, phone list programming
  EXPECT_EQ(RDB_STATUS, RDB_changed);
  // F9: the phone list, and back.
  Run(PHONE_OPTIONS, "F9 F10 F10");
  EXPECT_TRUE(Shows("PHONE LISTS", -2));
  EXPECT_TRUE(Shows("PHONE OPTIONS"));
}

TEST_F(PhoneList, NumbersShownAndTypedWithPauses) {
  List().phone[1].phone[4] = 0xAB;  // * and #
  Run(PHONE_REP, "F10");
  EXPECT_EQ(Row(1), "95551234--------") << LAST_WAIT().Text();
  EXPECT_EQ(Row(2), "5550199-*#------");
  EXPECT_EQ(At(24, 7, 4), "   1");

  struct row {
    const char *typed;
    std::vector<UINT8> stored;
    const char *status;
  };
  const std::vector<UINT8> kept = {0x95, 0x55, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFF};
  const row rows[] = {
      {"9P5551234", {0x9C, 0x55, 0x51, 0x23, 0x4F, 0xFF, 0xFF, 0xFF}, nullptr},
      {"9p5", {0x9C, 0x55, 0x51, 0x23, 0x4F, 0xFF, 0xFF, 0xFF}, nullptr},  // over 9P5551234...: the same
      {"   12                ", {0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, nullptr},  // leading blanks go
      {"  12 3", kept, "dashes or spaces."},
      {"12-3", kept, "Phone Numbers CANNOT contain"},
      {"12A", kept, "Not A Valid Entry."},
  };
  for (const row &r : rows) {
    if (r.stored == kept) std::memcpy(List().phone[0].phone, kept.data(), 8);
    Run(PHONE_REP, (TYPED(r.typed) + " Enter F10").c_str());
    EXPECT_EQ(Number(1), r.stored) << r.typed << LAST_WAIT().Text();
    if (r.status != nullptr) {
      EXPECT_TRUE(Shows(r.status)) << r.typed << LAST_WAIT().Text();
    }
  }
}

TEST_F(PhoneList, AddedDeletedAndPaged) {
  // A number typed, then F2 at once: kept, and the new one blank on the last page.
  Run(PHONE_REP, (TYPED("777") + " F2 F10").c_str());
  ASSERT_EQ(List().no_phone, 3);
  EXPECT_EQ(Number(1)[0], 0x77);
  EXPECT_EQ(Number(3), std::vector<UINT8>(8, 0xFF));
  EXPECT_EQ(RDB_STATUS, RDB_changed);
  // Typed, then F5 on it: asked, F10 cancels and the typed number stays.
  Run(PHONE_REP, (TYPED("888") + " F5 F10 F10").c_str());
  EXPECT_TRUE(Shows("Are You Sure ?", -2));
  EXPECT_EQ(List().no_phone, 3);
  EXPECT_EQ(Number(1)[0], 0x88);
  // F2 on the question deletes; the later ones move up.
  Run(PHONE_REP, "F5 F2 F10");
  ASSERT_EQ(List().no_phone, 2);
  EXPECT_EQ(Number(1)[0], 0x55);

  // Thirty at most.
  Numbers(30);
  Run(PHONE_REP, "F2 F10");
  EXPECT_TRUE(Shows("Adjustment At MAXIMUM Value."));
  EXPECT_EQ(List().no_phone, 30);
  // Pages wrap: PgUp from the first is the last (numbers 25 to 30).
  Run(PHONE_REP, "PgUp F10");
  EXPECT_EQ(At(24, 7, 4), "  25");
  EXPECT_EQ(At(24, 13, 4), "    ");  // row 7 is empty
  Run(PHONE_REP, "PgUp PgDn PgDn F10");
  EXPECT_EQ(At(24, 7, 4), "   9");
}

TEST_F(PhoneList, AnEmptyListTakesOnlyAdding) {
  List().no_phone = 0;
  WRITEMESSAGE(MSG_ENTER_CALL_ID);  // the screen before's
  const int beeps = HEADLESS_BEEPS();
  Run(PHONE_REP, "Enter F5 F10");
  EXPECT_TRUE(Shows("There are NO Phone Entries.", -2)) << KEY_WAIT(-2).Text();
  EXPECT_TRUE(Shows("Press F2 to ADD Entries.", -2));
  EXPECT_EQ(HEADLESS_BEEPS() - beeps, 3);  // on entry, Enter, F5
  // The entry hint, not what the screen before left on the message lines.
  EXPECT_EQ(KEY_WAIT(-2).Message(), "Enter Phone Number (16 Digit Max).| Use \"P\" For Pause.  Ex:  9P5551234");
  Run(PHONE_REP, (std::string("F2 ") + TYPED("5") + " Enter F10").c_str());
  ASSERT_EQ(List().no_phone, 1);
  EXPECT_EQ(Number(1)[0], 0x5F);
}

}  // namespace
