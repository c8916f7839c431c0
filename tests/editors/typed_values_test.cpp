// Typed numbers on the editors: a hexadecimal or decimal field takes the
// digits of its base and blanks around them, nothing else; a sign, a
// prefix or a letter of the other base is refused and nothing reaches the
// database.
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"
#include "editors/editor.h"
#include "editors/editors.h"
#include "editors/tpers.h"
#include "editors/trunk.h"
#include "platform/headless.h"

namespace {

TEST(TypedNumbers, DigitsOfTheBaseAndBlanksOnly) {
  struct row {
    const char *text;
    bool hex, decimal, real;
  };
  const row rows[] = {
      {"1A", true, false, false},   {" 0ff ", true, false, false}, {"12", true, true, true},
      {"856.0125", false, false, true}, {"-1", false, false, false}, {"+1", false, false, false},
      {"-0", false, false, false},  {" -2", false, false, false},  {"1-", false, false, false},
      {"0x1", false, false, false}, {"1 2", false, false, false},  {"", false, false, false},
      {"   ", false, false, false}, {"G", false, false, false},    {"1e3", true, false, false},
      {"-1.5", false, false, false}, {"12345", false, true, true},
  };
  for (const row &r : rows) {
    unsigned hex = 7;
    int decimal = 7;
    double real = 7;
    EXPECT_EQ(VALUE_HEX(r.text, 4, &hex), r.hex) << '"' << r.text << '"';
    EXPECT_EQ(VALUE_INT(r.text, &decimal), r.decimal) << '"' << r.text << '"';
    EXPECT_EQ(VALUE_REAL(r.text, &real), r.real) << '"' << r.text << '"';
    if (!r.hex) {
      EXPECT_EQ(hex, 7U) << "left as it was";
    }
  }
  unsigned v = 0;
  EXPECT_TRUE(VALUE_HEX(" 0ff ", 4, &v));
  EXPECT_EQ(v, 0xFFU);
  EXPECT_TRUE(VALUE_HEX("FFFF", 4, &v));
  EXPECT_EQ(v, 0xFFFFU);
  EXPECT_FALSE(VALUE_HEX("1A2B", 3, &v)) << "more digits than the field";
}

// Each number field of the trunking screens, typed with what is not a
// number of its base: the stored value stays.
class TypedFields : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Load(M800);
    ASSERT_EQ(ADD_TRUNK_SYS(), 0);
    ASSERT_EQ(ADD_TRUNK_PERS(), 0);
    ASSERT_EQ(ADD_TRUNK_PERS(), 0);
    TRUNK_PERS_INDEX = SYSTEM_INDEX = 1;
    ADBARRAY.trunk_id.individual_id[0].id = 100;
    ADBARRAY.trunk_id.system_id[0] = 0x1A2;
  }
};

std::string Typed(const std::string &before, const char *text, const std::string &after) {
  return before + "\"" + text + "\" " + after;
}

TEST_F(TypedFields, SignsAndOtherCharactersAreRefused) {
  struct field {
    const char *name;
    void (*screen)(int);
    std::string before, after;
    int (*stored)();
    const char *status;  // the refusal's status, "" for a value dropped silently
  };
  const field fields[] = {
      {"talkgroup", TRUNK_PERSONALITY_800, "F7 ", "Enter F10 F10",
       [] { return int{ADBARRAY.trunk_pers[0].talkgrp_blk.tg_struct[0]}; }, "Not A Valid Entry.|"},
      {"announcement group", TRUNK_PERSONALITY_800, TABS(2), "Tab F10",
       [] { return int{ADBARRAY.trunk_pers[0].talkgrp_blk.Word3}; }, ""},
      {"individual ID", TRUNK_PERSONALITY_800, TABS(3), "Tab F10",
       [] { return int{ADBARRAY.trunk_id.individual_id[0].id}; }, "Not A Valid Entry.|"},
      {"individual ID, hexadecimal", TRUNK_PERSONALITY_800, TABS(4), "Tab F10",
       [] { return int{ADBARRAY.trunk_id.individual_id[0].id}; }, "Not A Valid Entry.|"},
      {"personality number", TRUNK_PERSONALITY_800, "", "Enter F10", [] { return TRUNK_PERS_INDEX; }, ""},
      {"system ID", TRUNK_SYSTEMS, TABS(1), "Enter F10", [] { return int{ADBARRAY.trunk_id.system_id[0]}; }, ""},
      {"connect tone", TRUNK_SYSTEMS, TABS(3), "Enter F10",
       [] { return ADBARRAY.trunk_sys[0].sys_blk.Byte11 & SYS_CT_CODE; }, ""},
      {"system number", TRUNK_SYSTEMS, "", "Enter F10", [] { return SYSTEM_INDEX; }, ""},
  };
  static std::string wanted;
  for (const field &f : fields) {
    // Bad from their first character, whatever the field's width keeps.
    for (const char *text : {"-1", "+1", "-2", "-0", "x1", "0x1", "G"}) {
      const int before = f.stored();
      Run(f.screen, Typed(f.before, text, f.after).c_str());
      EXPECT_EQ(f.stored(), before) << f.name << " \"" << text << '"';
      if (*f.status == '\0') continue;
      wanted = std::string(f.status).substr(0, std::string(f.status).find('|'));
      Run(f.screen, Typed(f.before, text, f.after).c_str(), [] { return HEADLESS_SHOWS(wanted.c_str()); });
      EXPECT_EQ(LAST_WAIT().Status(), f.status) << f.name << " \"" << text << '"';
    }
  }
  // Digits of the base are taken (the check above is not one that takes nothing).
  Run(TRUNK_SYSTEMS, Typed(TABS(1), " 2b ", "Enter F10").c_str());
  EXPECT_EQ(ADBARRAY.trunk_id.system_id[0], 0x2B);
  Run(TRUNK_PERSONALITY_800, Typed("F7 ", "2ab", "Enter F10 F10").c_str());
  EXPECT_EQ(ADBARRAY.trunk_pers[0].talkgrp_blk.tg_struct[0], 0x2AB0);
}

}  // namespace
