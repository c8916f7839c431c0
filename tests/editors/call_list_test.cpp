// The trunking call list on the headless console: IDs shown and typed,
// paging, entries added and deleted without a question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "editors/editors.h"
#include "platform/headless.h"
#include "support/console.h"

namespace {

class CallList : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Load(VHF_KEYPAD);  // an empty list
  }
  static trunk_call_id &List() { return ADBARRAY.call_id; }
  // The list made of these entries.
  static void Set(const std::vector<std::vector<UINT8>> &entries) {
    const int n = static_cast<int>(entries.size());
    void *table = List().call;
    ASSERT_EQ(ADB_RESIZE(&table, List().no_call + 1, n + 1, sizeof(trunk_call)), 1);
    List().call = static_cast<trunk_call *>(table);
    for (int i = 0; i < n; ++i)
      for (int b = 0; b < 3; ++b) List().call[i].call_id[b] = entries[i][b];
    List().no_call = static_cast<UINT8>(n);
  }
  // n entries, entry i being 00 00 i.
  static void Entries(int n) {
    std::vector<std::vector<UINT8>> e;
    for (int i = 1; i <= n; ++i) e.push_back({0x00, 0x00, static_cast<UINT8>(i)});
    Set(e);
  }
  static std::vector<UINT8> Entry(int n) { return {List().call[n - 1].call_id, List().call[n - 1].call_id + 3}; }
  static std::string Row(int r) { return At(31, 6 + r, 2) + "|" + At(46, 6 + r, 6); }
  static bool Shows(const char *text, int k = -1) { return KEY_WAIT(k).Text().find(text) != std::string::npos; }
};

TEST_F(CallList, IdsShownAndTyped) {
  Set({{0x9A, 0x00, 0x00}, {0xA0, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}, {0x12, 0x34, 0x56}});
  Run(TRUNK_CALL_LIST, "F10");
  EXPECT_EQ(Row(1), " 1|9-0000") << LAST_WAIT().Text();
  EXPECT_EQ(Row(2), " 2|-00000");
  EXPECT_EQ(Row(3), " 3|------");
  EXPECT_EQ(Row(4), " 4|123456");
  EXPECT_EQ(Row(5), "  |      ");
  EXPECT_TRUE(Shows("Page  1 of  1"));

  struct row {
    const char *typed;  // on row 3
    std::vector<UINT8> stored;
    const char *shown;
  };
  const row rows[] = {
      {"12", {0x12, 0xFF, 0xFF}, "12----"},
      {"A1B2C3", {0xF1, 0xF2, 0xF3}, "-1-2-3"},
      {"987654", {0x98, 0x76, 0x54}, "987654"},
  };
  for (const row &r : rows) {
    List().call[2] = {{0xFF, 0xFF, 0xFF}};
    Run(TRUNK_CALL_LIST, ("Tab Tab " + TYPED(r.typed) + " Enter F10").c_str());
    EXPECT_EQ(Entry(3), r.stored) << r.typed;
    EXPECT_EQ(Row(3), std::string(" 3|") + r.shown) << r.typed;
  }
  EXPECT_EQ(RDB_STATUS, RDB_changed);
}

TEST_F(CallList, PagesOfEightWrapping) {
  Entries(9);
  Run(TRUNK_CALL_LIST, "F10");
  EXPECT_TRUE(Shows("Page  1 of  2"));
  Run(TRUNK_CALL_LIST, "PgDn F10");
  EXPECT_EQ(Row(1), " 9|000009");
  EXPECT_EQ(Row(2), "  |      ");
  EXPECT_TRUE(Shows("Page  2 of  2"));
  // Back to page 1 with the current row as it was: the row typed into is 1.
  Run(TRUNK_CALL_LIST, ("PgDn PgDn " + TYPED("55") + " Enter F10").c_str());
  EXPECT_EQ(Entry(1)[0], 0x55);
  // From row 4 of page 1, PgUp to page 2 keeps row 4 only while it shows an
  // entry: it is then row 1, entry 9, and F5 deletes entry 9, never one past
  // the list.
  Entries(9);
  Run(TRUNK_CALL_LIST, "Tab Tab Tab PgUp F5 F10");
  ASSERT_EQ(List().no_call, 8);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(Entry(i)[2], i);
  EXPECT_TRUE(Shows("Page  1 of  1"));  // the emptied page gave way to page 1
  Entries(10);
  Run(TRUNK_CALL_LIST, ("Tab Tab Tab Tab PgUp " + TYPED("7") + " Enter F10").c_str());
  EXPECT_EQ(Entry(10), (std::vector<UINT8>{0x70, 0x00, 0x0F}));  // row 2 of page 2, "00000-" typed over
  EXPECT_EQ(Entry(9)[0], 0x00);
}

TEST_F(CallList, EntriesAddedAndDeleted) {
  // An empty list: no row, page 1 of 1; F5 refused, F2 adds "------".
  Run(TRUNK_CALL_LIST, "Tab F5 F10");
  EXPECT_EQ(Row(1), "  |      ");
  EXPECT_TRUE(Shows("Page  1 of  1"));
  EXPECT_TRUE(Shows("Additional Deletes Not Allowed."));
  Run(TRUNK_CALL_LIST, "F2 F10");
  ASSERT_EQ(List().no_call, 1);
  EXPECT_EQ(Entry(1), (std::vector<UINT8>{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Row(1), " 1|------");
  // The last entry stays.
  Run(TRUNK_CALL_LIST, "F5 F10");
  EXPECT_EQ(List().no_call, 1);
  EXPECT_TRUE(Shows("Additional Deletes Not Allowed."));

  // Twenty at most.
  Entries(20);
  Run(TRUNK_CALL_LIST, "F2 F10");
  EXPECT_EQ(List().no_call, 20);
  EXPECT_TRUE(Shows("Additional Inserts Not Allowed."));
  // F5 deletes at once: entry 2 goes, the later ones move down.
  Run(TRUNK_CALL_LIST, "Tab F5 F10");
  ASSERT_EQ(List().no_call, 19);
  EXPECT_EQ(Entry(2)[2], 3);
  EXPECT_EQ(Entry(19)[2], 20);
  // The new entry on the last page; the current row stays when it shows one.
  Entries(9);
  Run(TRUNK_CALL_LIST, ("Tab Tab F2 " + TYPED("4") + " Enter F10").c_str());
  ASSERT_EQ(List().no_call, 10);
  EXPECT_EQ(Entry(10)[0], 0x4F);  // row 3 is past the new row 2
  // Deleting entry 9 of 9, alone on page 2, returns to page 1.
  Entries(9);
  Run(TRUNK_CALL_LIST, "PgDn F5 F10");
  EXPECT_EQ(List().no_call, 8);
  EXPECT_EQ(Row(1), " 1|000001");
}

TEST_F(CallList, ArrowsAreNotKeysOfTheList) {
  Entries(2);
  const int beeps = HEADLESS_BEEPS();
  Run(TRUNK_CALL_LIST, "Down F10");
  EXPECT_TRUE(Shows("Key Not Defined.  See Menu Below."));
  EXPECT_EQ(HEADLESS_BEEPS() - beeps, 1);
}

// The sub-menus of a keypad radio open the screens of these lists.
TEST_F(CallList, TheMenusOpenTheListScreens) {
  Load(VHF_KEYPAD);
  FORGET_WAITS();
  Run(RADIO_CONFIGURATION, "F4 F10 F5 F10 F10");
  EXPECT_TRUE(KEY_WAIT(1).Shows("PHONE OPTIONS")) << KEY_WAIT(1).Text();
  EXPECT_TRUE(KEY_WAIT(3).Shows("SCAN LIST"));
  FORGET_WAITS();
  Run(TRUNK_CONFIGURATION, "F5 F10 F10");
  EXPECT_TRUE(KEY_WAIT(1).Shows("CALL LIST TABLE"));
  EXPECT_TRUE(KEY_WAIT(1).Shows("...TRUNKING:CALL LIST"));
}

}  // namespace
