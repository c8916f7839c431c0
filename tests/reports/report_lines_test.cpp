// The lines of the reports, built from the database without a printer: the
// column rules, the values the Parts single out, and the records a report
// must not read through.
#include <gtest/gtest.h>

#include <string>

#include "codeplug/identity.h"
#include "report_fixture.h"
#include "reports/trunk_freq.h"

namespace {

std::string Text_Of(void (*build)(report_text &)) {
  report_text t;
  build(t);
  return t.text;
}

// The first text of a line gets an indent of two blanks that its own tab does not count: tab 10
// gives 2 + 9 blanks. A later tab does count it, so C stands in column 10, after nine characters.
TEST(ReportText, TabsFollowThePrinter) {
  EXPECT_EQ(Text_Of([](report_text &t) { RT_AT(t, 10, "X"); }), std::string(11, ' ') + "X") << "first tab lands at c + 2";
  EXPECT_EQ(Text_Of([](report_text &t) { RT_AT(t, 4, "AB"), RT_AT(t, 10, "C"); }), "     AB  C") << "later tab at c";
  // The ten letters already reach column 15, past tab 8, so K follows at once, without a blank and
  // without overwriting.
  EXPECT_EQ(Text_Of([](report_text &t) { RT_AT(t, 4, "ABCDEFGHIJ"), RT_AT(t, 8, "K"); }), "     ABCDEFGHIJK");
  EXPECT_EQ(Text_Of([](report_text &t) { RT_STR(t, "A"), RT_LINE(t), RT_STR(t, "B"); }), "  A\n  B");
}

// Gives these tests a suite name of their own. Each TEST_F body is a class derived from this one,
// which is why it may call the protected Load.
class ReportLines : public Reports {};

TEST_F(ReportLines, RadioWideValues) {
  Load(VHF_MODEL);
  radio_option_block &o = ADB->radio_opt;
  ADB->radio_feature.Byte4 = static_cast<UINT8>(ADB->radio_feature.Byte4 & ~0x20);  // no soft power down: no line
  const struct {
    UINT8 byte19, byte21, low_batt;
    size_t line;
    const char *text;
  } cases[] = {
      {0x00, 0x02, 0, 10, "                                          Scroll Rate.............High"},
      {0x00, 0x03, 0, 10, "                                          Scroll Rate.............????"},
      {0x20, 0x00, 0, 12, "      Alert Interval (sec).......DISABLED"},
      {0x10, 0x00, 3, 12, "      Alert Interval (sec).......  15"},
      // Neither chirp: the line holds only blanks, then an empty line.
      {0x00, 0x00, 3, 12, "      "},
      {0x00, 0x00, 3, 13, ""},
  };
  // Every case writes all three bytes, so none inherits a setting from the case before it, and the
  // page is built again after each change.
  for (const auto &c : cases) {
    o.Byte19 = c.byte19;
    o.Byte21 = c.byte21;
    o.low_batt = c.low_batt;
    EXPECT_EQ(LINE(PAGE_LINES(RADIO_WIDE_REPORT, 0), c.line), c.text) << c.line;
  }
  // The feature bit brings the row back, and 0x80 in Byte17 makes it read Enabled.
  ADB->radio_feature.Byte4 |= 0x20;
  o.Byte17 = 0x80;
  EXPECT_EQ(LINE(PAGE_LINES(RADIO_WIDE_REPORT, 0), 8), "                                          Soft Power Down......... Enabled");
}

// The dialling mode as the phone options editor shows it.
TEST_F(ReportLines, PhoneDialingAndNumbers) {
  Load(VHF_MODEL);
  const char *const dial[] = {"              ????", "              ????", "    Immediate Live", "Immediate Buffered"};
  for (int op = 0; op < 4; ++op) {
    // The mode sits in the top two bits: 2 becomes 0x80, Immediate Live, and 3 becomes 0xC0,
    // Immediate Buffered. Modes 0 and 1 have no name.
    ADB->radio_opt.Byte21 = static_cast<UINT8>(op << 6);
    const std::string line = LINE(PAGE_LINES(PHONE_REPORT, 0), 3);
    // The expected texts are padded to 18 characters, the width cut from the end. A shorter line,
    // such as "(no line)" with 9, would wrap the subtraction and make substr throw.
    EXPECT_EQ(line.substr(line.size() - 18), dial[op]) << op;
  }
  // Each half byte is one digit and F prints as a dash, so seven digits are followed by nine
  // dashes.
  ADB->phone_list.phone[0] = {{0x55, 0x51, 0x21, 0x2F, 0xFF, 0xFF, 0xFF, 0xFF}};
  EXPECT_EQ(LINE(PAGE_LINES(PHONE_REPORT, 1), 8), std::string(27, ' ') + "  1" + std::string(13, ' ') + "5551212---------");
  // Eight bytes hold 16 digits, and the end mark takes the last place.
  char number[17];
  PHONE_NUMBER_TEXT({{0xAB, 0xCD, 0xEF, 0x90, 0x00, 0x00, 0x00, 0x00}}, number);
  // A, B and C print as *, # and P, while D and E have no character and print as question marks.
  // The backslash keeps the two question marks and the dash from being read as a trigraph.
  EXPECT_STREQ(number, "*#P?\?-9000000000");
}

TEST_F(ReportLines, ScanMembersAndCorrections) {
  Load(VHF_MODEL);
  ADB->scan_mem.scan_list[0] = 0xFF;  // no zone
  // Channels are stored from 0: 0x02 below prints as zone 1, channel 3. This entry would be
  // channel 6, which the zone lacks, so its zone is printed and its channel column stays blank.
  ADB->scan_mem.scan_list[1] = 0x05;  // zone 1 has 3 channels
  ADB->scan_mem.scan_list[2] = 0x02;
  std::vector<std::string> lines = PAGE_LINES(SCAN_REPORT, 0);
  EXPECT_EQ(LINE(lines, 5), std::string(42, ' ') + " 1" + std::string(20, ' '));
  EXPECT_EQ(LINE(lines, 6), std::string(42, ' ') + " 2      " + "  1" + std::string(11, ' '));
  EXPECT_EQ(LINE(lines, 7), std::string(42, ' ') + " 3      " + "  1        " + "  3");
  // Five heading lines and nine members, whether or not a member names a channel.
  EXPECT_EQ(lines.size(), 14u) << "always nine members";

  radio_scan_block &s = ADB->radio_scan;
  // Values outside the range the report accepts: building the page raises the hold time from 0 to
  // 1 and lowers the response from 11 to 10, in the database as well as on paper.
  s.monitor_hold = 0;
  s.scan_response = 11;
  s.Byte8 = 0;
  // Set just before the page is built, so that the last check shows the corrections leave the
  // status alone.
  RDB_STATUS = RDB_loaded;
  lines = PAGE_LINES(SCAN_REPORT, 1);
  EXPECT_EQ(LINE(lines, 6).substr(0, 38), "     Rx Hold Time (sec)............ 10");
  EXPECT_EQ(LINE(lines, 6).substr(72), "  1");
  EXPECT_EQ(s.monitor_hold, 1) << "kept in the database";
  EXPECT_EQ(s.scan_response, 10);
  // 0x09 is a 1 in bit 0 and a 1 in bit 3, one for each delay.
  EXPECT_EQ(s.Byte8, 0x09) << "both sample delays 1";
  EXPECT_EQ(RDB_STATUS, RDB_loaded);
}

TEST_F(ReportLines, ZoneOfTenChannelsAndZonesThatDoNotExist) {
  Load(VHF_MODEL);
  zone_channel &z = ADB->zone_chan.zone[0];
  // The zone came with room for fewer channels, so its list is replaced before no_channels is
  // raised; filling ten entries in place would write past its end.
  ADB_FREE(z.talkgroup);
  int failed = 0;
  z.talkgroup = static_cast<UINT8 *>(ADB_ALLOC(10, 1, &failed));
  z.no_channels = 10;
  // 0x20 prints as CONV 1 and 0x21 as CONV 2, so the personality numbers alternate down the list.
  for (int k = 0; k < 10; ++k) z.talkgroup[k] = static_cast<UINT8>(0x20 + (k % 2));
  std::vector<std::string> lines = PAGE_LINES(ZONECHAN_REPORT, 0);
  // Six heading lines and eight rows: channels 9 and 10 go into the right half of the first two
  // rows instead of adding rows.
  ASSERT_EQ(lines.size(), 6u + 8u);
  EXPECT_EQ(LINE(lines, 6), "         1     CONV    1                       9     CONV   1           ");
  EXPECT_EQ(LINE(lines, 7), "         2     CONV    2                      10     CONV   2           ");
  EXPECT_EQ(LINE(lines, 8), "         3     CONV    1                     ");
  // The index counts from 1, so 0 names no zone, and 3 and 99 lie past the last one. Only the six
  // heading lines remain.
  for (int index : {0, 3, 99}) {
    ZONE_INDEX = index;
    EXPECT_EQ(PAGE_LINES(ZONECHAN_REPORT, 0).size(), 6u) << index;
  }
}

TEST_F(ReportLines, ConventionalPersonality) {
  Load(VHF_MODEL);
  conv_pers_block &p = ADB->conv_pers[0];
  p.Byte18 = 0;  // time-out 0
  p.Byte16 = 0x02;  // receive DCS, transmit CSQ
  p.Byte17 = static_cast<UINT8>(p.Byte17 | 0x08 | 0x20 | 0x40);  // receive only, both inverts
  std::vector<std::string> first = PAGE_LINES(CONV_PERS_REPORT, 0);
  EXPECT_EQ(LINE(first, 6), "     Time Out Timer..........0-       0");
  EXPECT_EQ(LINE(first, 14), "         Code              000               ");
  EXPECT_EQ(LINE(first, 15), "        DCS Invert          Enabled") << "only the DCS side";
  // The whole page is searched because an option left out has no line number to look at.
  const std::string options = REPORT_PAGES(CONV_PERS_REPORT)[1].text;
  for (const char *absent : {"Smart PTT", "Tx Power Level", "Tx Deviation"})
    EXPECT_EQ(options.find(absent), std::string::npos) << absent;
  // Shows that the page was really built; on an empty page the three searches above would pass
  // too.
  EXPECT_NE(options.find("Busy LED"), std::string::npos);
}

// A personality or system is printed only when the editor's index names one;
// a conventional-only radio has no trunked personality table at all.
TEST_F(ReportLines, IndexesThatNameNoRecordPrintTitlesOnly) {
  Load(VHF_MODEL);
  CONV_PERS_INDEX = 3;
  TRUNK_PERS_INDEX = 0;
  SYSTEM_INDEX = 9;
  EXPECT_EQ(PAGE_LINES(CONV_PERS_REPORT, 0),
            (std::vector<std::string>{"", "   Personalty.......       CONVENTIONAL PERSONALITY",
                                      "                           ------------------------"}));
  EXPECT_EQ(PAGE_LINES(TRUNK_PERS_REPORT, 0).size(), 3u);
  EXPECT_EQ(PAGE_LINES(TRUNK_SYSTEM_REPORT, 0).size(), 3u);
  EXPECT_EQ(PAGE_LINES(TRUNK_SYSTEM_REPORT, 2).size(), 6u) << "control channel heads, no rows";

  trunk_pers_grp *table = ADB->trunk_pers;  // given back for the release
  const UINT8 count = ADB->no_trunk_pers;
  ADB->trunk_pers = nullptr;
  ADB->no_trunk_pers = 0;
  // Index 1 would name the first personality if there were one, so the report has to go by the
  // count of 0 before it touches the null table.
  TRUNK_PERS_INDEX = 1;
  EXPECT_EQ(PAGE_COUNT(TRUNK_PERS_REPORT), 3);
  for (int page = 0; page < 3; ++page) EXPECT_LE(PAGE_LINES(TRUNK_PERS_REPORT, page).size(), 5u) << page;
  // The checks above are EXPECT and not ASSERT, since a failed ASSERT would return before the
  // table and its count are put back.
  ADB->trunk_pers = table;
  ADB->no_trunk_pers = count;
}

// The personality's own system gives its system ID and type, whatever
// system the system editor shows; the ID is the system_id entry its
// sys_id_ind names; indexes past their 12-entry tables print "??".
TEST_F(ReportLines, TrunkedPersonalityReadsItsOwnSystem) {
  Load(VHF_MODEL);
  // Every entry gets a different value, so the printed text tells which one was read: index 5 must
  // give 0x500, and individual ID 1 must give 0001.
  for (int k = 0; k < 12; ++k) {
    ADB->trunk_id.system_id[k] = static_cast<UINT16>(0x100 * (k + 1));
    ADB->trunk_id.individual_id[k].id = static_cast<UINT16>(k + 1);
  }
  trunk_pers_grp &p = ADB->trunk_pers[0];
  p.pers_blk.trunk_sys = 2;
  ADB->trunk_sys[1].sys_blk.sys_id_ind = 5;
  ADB->trunk_sys[1].sys_blk.trunk_systype = 1;
  // The editor is on system 1 while the personality uses system 2, so a report that followed the
  // editor would print the wrong number.
  SYSTEM_INDEX = 1;
  std::vector<std::string> lines = PAGE_LINES(TRUNK_PERS_REPORT, 0);
  EXPECT_EQ(LINE(lines, 5).substr(0, 39), "       System ID................ 2- 500");
  EXPECT_EQ(LINE(lines, 6), "        Type.........................??");
  EXPECT_EQ(LINE(lines, 9), "       Individual ID.........    1-0001");

  // The indexes count from 1, so 13 is the first value past the 12 entries. The system number 2 is
  // still printed; only with trunk_sys 0, further down, is it lost as well.
  ADB->trunk_sys[1].sys_blk.sys_id_ind = 13;
  p.talkgrp_blk.ind_id_index = 13;
  lines = PAGE_LINES(TRUNK_PERS_REPORT, 0);
  EXPECT_EQ(LINE(lines, 5).substr(0, 37), "       System ID................ 2-??");
  EXPECT_EQ(LINE(lines, 9), "       Individual ID.........??");
  p.pers_blk.trunk_sys = 0;
  EXPECT_EQ(LINE(PAGE_LINES(TRUNK_PERS_REPORT, 0), 5).substr(0, 34), "       System ID................??");
}

TEST_F(ReportLines, FailsoftColumnsAndWacPages) {
  Load(VHF_MODEL);
  trunk_pers_grp &p = ADB->trunk_pers[0];  // 3 talkgroups, 2 failsoft entries
  p.talkgrp_blk.Byte2 = 0x80;              // failsoft by talkgroup
  std::vector<std::string> lines = PAGE_LINES(TRUNK_PERS_REPORT, 1);
  // Five heading lines and one row for each of the three talkgroups. The third row ends after its
  // ID because the failsoft list has only two entries.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_NE(LINE(lines, 5).find("Enabled"), std::string::npos);
  EXPECT_EQ(LINE(lines, 7), "              3     103") << "no failsoft entry for it";
  EXPECT_EQ(PAGE_COUNT(TRUNK_PERS_REPORT), 3);

  // Adding 0x40 moves the failsoft entries out of the talkgroup rows and onto a fourth page, which
  // is why the page count goes from 3 to 4.
  p.talkgrp_blk.Byte2 = 0xC0;  // WAC ASEL
  EXPECT_EQ(LINE(PAGE_LINES(TRUNK_PERS_REPORT, 0), 12), "       Failsoft Type.........  WAC ASEL");
  ASSERT_EQ(PAGE_COUNT(TRUNK_PERS_REPORT), 4);
  EXPECT_EQ(PAGE_LINES(TRUNK_PERS_REPORT, 3).size(), 6u + 2u) << "the two entries of the list";
  EXPECT_EQ(LINE(PAGE_LINES(TRUNK_PERS_REPORT, 1), 5), "              1     101") << "no failsoft columns";
}

TEST_F(ReportLines, Frequencies800MHzAreClamped) {
  Load(M800_MODEL);
  trunk_sys_grp &s = ADB->trunk_sys[0];
  s.sys_blk.trunk_rpt_off = 0;
  s.sys_blk.Byte6 = 1;  // 6.25 kHz steps
  const double base = FREQ_BASE();
  // Channel numbers are held between 802 and 3838 before they are multiplied by the step: 700
  // gives base + 5.0125 MHz and 5000 gives base + 23.9875 MHz.
  EXPECT_DOUBLE_EQ(FREQ_800(&s, 700), base + 802 * 0.00625);
  EXPECT_DOUBLE_EQ(FREQ_800(&s, 5000), base + 3838 * 0.00625);
  // With the splinter bit set the lower limit drops to 800, so the same 700 now gives base + 5
  // MHz.
  s.sys_blk.Byte13 = static_cast<UINT8>(s.sys_blk.Byte13 | 0x40);  // splinter
  EXPECT_DOUBLE_EQ(FREQ_800(&s, 700), base + 800 * 0.00625);
  EXPECT_DOUBLE_EQ(FREQ_800(nullptr, 900), -1);
}

TEST_F(ReportLines, SystemSectionsAndCallIds) {
  Load(VHF_MODEL);
  EXPECT_EQ(PAGE_COUNT(TRUNK_SYSTEM_REPORT), 4);
  char id[7];
  // Digits are read by half bytes up to the first F, so 12 3F FF gives 123. A leading A, as in the
  // next ID, is no decimal digit and leaves the text empty.
  CALL_ID_TEXT({{0x12, 0x3F, 0xFF}}, id);
  EXPECT_STREQ(id, "123");
  CALL_ID_TEXT({{0xA1, 0x23, 0x45}}, id);
  EXPECT_STREQ(id, "");
  ADB->call_id.call[1] = {{0xFF, 0xFF, 0xFF}};
  EXPECT_EQ(LINE(PAGE_LINES(CALL_LIST_REPORT, 0), 7), std::string(32, ' ') + " 2           ------");
  // The 800 MHz codeplug has one page fewer than the four of the VHF one.
  Load(M800_MODEL);
  EXPECT_EQ(PAGE_COUNT(TRUNK_SYSTEM_REPORT), 3);
}

}  // namespace
