// Every report of an other-band and an 800 MHz codeplug printed through a
// real pipe into a file, compared with the golden texts in golden/ (page
// headings with the date masked).  ZPK_UPDATE_GOLDEN=1 writes them afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <regex>
#include <string>

#include "codeplug/ct_table.h"
#include "codeplug/identity.h"
#include "platform/printer.h"
#include "report_fixture.h"
#include "support/console.h"
#include "support/files.h"
#include "ui/menu.h"

namespace {

struct printed_report {
  void (*entry)(int bar);
  int bar;
};

std::string Printed_Text(const char *file) {
  std::vector<UINT8> bytes = READ_FILE(file);
  std::string text(bytes.begin(), bytes.end());
  static const std::regex stamp(" [A-Z][a-z]{2} [ 0-9]{2}[ 0-9]{4}:[ 0-9]{2}:[ 0-9]{2} [0-9]{4}");
  return std::regex_replace(text, stamp, " mmm dd hh:mm:ss yyyy");
}

template <typename T>
T *Table(int n) {
  int failed = 0;
  return static_cast<T *>(ADB_ALLOC(n, sizeof(T), &failed));
}

// The fixture's rich database, with values that reach the texts and rules
// of every report: flags set, times, tones and digital codes, a zone of ten
// channels, lists with edge entries, failsoft of both kinds.
void Golden_Touches() {
  adb_record_type &d = *ADB;
  d.radio_feature.Byte4 |= 0x2C;  // soft power down, limited roaming, auto site registration
  radio_option_block &o = d.radio_opt;
  o.Byte17 = 0x80;
  o.Byte19 = 0xB3;  // tx chirp, LED, self test LED, auto backlight
  o.Byte20 = 0x25;
  o.Byte21 = 0xF6;  // dial_op 3, phone_prog, id_prog, prolong, scroll rate 2
  o.low_batt = 12;
  o.keypad_lcd = 40;
  o.dtmf_pause = 3;
  o.dtmf_hang = 20;
  for (int k = 0; k < 4; ++k) o.dtmf_option[k] = {static_cast<UINT8>(2 + k), static_cast<UINT8>(3 + k), 4};
  o.Byte37 = 0x5E;  // latch time 2.5 s, latch tone, open squelch, quick key override

  radio_scan_block &s = d.radio_scan;
  s.tx_chan = 255;
  s.Byte3 = 0x60;
  s.scan_response = 14;  // printed as 10, and corrected
  s.failsoft = 7;
  s.Byte8 = 0x28;        // initial delay 5, secondary 0 (printed as 1)
  s.Byte9 = 0x30;
  s.monitor_hold = 0;
  s.ct_detect = 6;
  const UINT8 members[9] = {0x00, 0x02, 0x05, 0x10, 0xFF, 0x21, 0x01, 0x00, 0x00};
  for (int m = 0; m < 9; ++m) d.scan_mem.scan_list[m] = members[m];

  conv_pers_block &c1 = d.conv_pers[0];
  c1.Byte16 = 0x09;                              // receive CTC, transmit DCS
  c1.rx_dec[0] = 1708 >> 8;
  c1.rx_dec[1] = 1708 & 0xFF;                    // 179.9 Hz, 6B
  ENCODE_DCS_CODE(c1.tx_enc, 23);
  c1.Byte17 = static_cast<UINT8>(c1.Byte17 | 0x40);  // transmit code inverted
  c1.Byte18 = 0x98;                              // time-out 4 (60 s), DTMF option 4
  c1.Byte9 = 0x5A;
  conv_pers_block &c2 = d.conv_pers[1];
  c2.Byte17 = static_cast<UINT8>(c2.Byte17 | 0x08);  // receive only
  c2.Byte16 = 0x02;                              // receive DCS, code bytes 0

  for (int k = 0; k < 12; ++k) {
    d.trunk_id.system_id[k] = static_cast<UINT16>(0xA10 + k);
    d.trunk_id.individual_id[k].id = static_cast<UINT16>(1000 + k);
  }
  trunk_sys_grp &sys = d.trunk_sys[0];
  sys.sys_blk.sys_id_ind = 2;
  sys.sys_blk.Byte11 = 0x3B;  // connect tone 3, roaming system, de- and pre-emphasis
  sys.sys_blk.Byte2 = 0x45;   // Local ASEL, site 5
  sys.sys_blk.Byte4 = 0xE0;
  sys.sys_blk.Byte13 = static_cast<UINT8>(sys.sys_blk.Byte13 | 0x40);  // splinter

  trunk_pers_grp &p1 = d.trunk_pers[0];
  p1.talkgrp_blk.Byte2 = 0x80;  // failsoft by talkgroup
  p1.talkgrp_blk.ind_id_index = 3;
  p1.talkgrp_blk.tg_struct[2] = 0xFFF0;
  p1.pers_blk.Byte6 = 0x58;  // time-out 0, call alert respond only, transmission
  p1.pers_blk.Byte7 = 0x94;  // talkgroup scan, auto scan, CA/PC decode ignore
  const bool obt = (d.radio_feature.Byte2 & FEATURE_OBT) != 0;  // only its form's failsoft is read
  if (obt)
    p1.fs_blk.fs_chan[1].fs_tx_chan = 0x8000 | 12;
  else
    p1.fschan_blk.fs_chan[1] = 0x8000 | 0x0322;
  trunk_pers_grp &p2 = d.trunk_pers[1];
  p2.talkgrp_blk.Byte2 = 0xC0;  // WAC ASEL
  p2.pers_blk.trunk_sys = 2;
  ADB_FREE(p2.fs_blk.fs_chan);
  p2.fs_blk.no_failsoft = 10;
  p2.fs_blk.fs_chan = Table<fs_chan_inc>(10);
  for (int i = 0; i < 10; ++i) p2.fs_blk.fs_chan[i] = {static_cast<UINT16>(20 + i), static_cast<UINT16>(400 + i)};
  ADB_FREE(p2.fschan_blk.fs_chan);
  p2.fschan_blk.no_failsoft = 10;
  p2.fschan_blk.fs_chan = Table<UINT16>(10);
  for (int i = 0; i < 10; ++i) p2.fschan_blk.fs_chan[i] = static_cast<UINT16>(790 + 8 * i);

  // A zone of ten channels: trunked talkgroups, an announcement group, a
  // talkgroup beyond the list, conventional personalities.
  zone_channel &z = d.zone_chan.zone[0];
  ADB_FREE(z.talkgroup);
  const UINT8 chans[10] = {0x11, 0x12, 0x10, 0x13, 0x14, 0x20, 0x21, 0x31, 0x35, 0x90};
  z.no_channels = 10;
  z.talkgroup = Table<UINT8>(10);
  for (int k = 0; k < 10; ++k) z.talkgroup[k] = chans[k];

  d.call_id.call[0] = {{0x12, 0x3F, 0xFF}};
  d.call_id.call[1] = {{0xFF, 0xFF, 0xFF}};
}

void Second_Trunk_Pers(int bar) {
  TRUNK_PERS_INDEX = 2;
  if (ADB->radio_feature.Byte2 & FEATURE_OBT)
    PRINT_TRUNK_PERSONALITY(bar);
  else
    PRINT_TRUNK8_PERSONALITY(bar);
}

class GoldenReports : public Reports {
 protected:
  void Print_All(const char *model_no, const char *golden) {
    Load(model_no);
    Golden_Touches();
    std::snprintf(VERSION_NO, sizeof VERSION_NO, "R01.00.00");
    setenv("ZPK415_PRINTER", "|cat >> printed.txt", 1);
    PRINTER_USE_BACKEND(nullptr);
    const bool obt = (ADB->radio_feature.Byte2 & FEATURE_OBT) != 0;
    const printed_report reports[] = {
        {PRINT_RADIO_WIDE_CONFIG, BAR_RADIO_WIDE},
        {PRINT_PHONE, BAR_RADIO_WIDE},
        {PRINT_SCAN_OPTIONS, BAR_RADIO_WIDE},
        {PRINT_CONV_RADIO_WIDE, BAR_CONVENTIONAL},
        {PRINT_CONV_PERSONALITY, BAR_CONVENTIONAL},
        {PRINT_TRUNK_SYSTEM, BAR_TRUNK_PRINT},
        {obt ? PRINT_TRUNK_PERSONALITY : PRINT_TRUNK8_PERSONALITY, BAR_TRUNK_PRINT},
        {Second_Trunk_Pers, BAR_TRUNK_PRINT},
        {PRINT_TRUNK_CALL_LIST, BAR_TRUNK_PRINT},
        {PRINT_ZONECHAN, BAR_CHANGE_PRINT},
    };
    for (const printed_report &r : reports) {
      PRESS_BLANKS(2000);  // what printing reads from the keyboard and drops
      r.entry(r.bar);
      EXPECT_EQ(STATUS_TEXT(), "Print Complete.|") << golden;
    }
    unsetenv("ZPK415_PRINTER");
    const std::string printed = Printed_Text("printed.txt");
    const std::string path = std::string(ZPK_SOURCE_DIR) + "/tests/reports/golden/" + golden;
    if (const char *update = std::getenv("ZPK_UPDATE_GOLDEN"); update != nullptr && update[0] == '1')
      WRITE_FILE(path, std::vector<UINT8>(printed.begin(), printed.end()));
    std::vector<UINT8> want = READ_FILE(path);
    EXPECT_EQ(printed, std::string(want.begin(), want.end())) << "differs from " << path;
  }
};

// A codeplug whose serial number holds control codes (a carriage return,
// a line end, a form feed, a tab, an escape sequence): printed to a file
// they are the screen's symbols, so the pages break only where the report
// breaks them and no line is printed over.
TEST_F(GoldenReports, CodeplugTextsPrintAsTheirSymbols) {
  RICH_DATABASE(VHF_MODEL);
  std::memcpy(ADB->radio_info.serial_no, "4\r\n\f\t\x1B[2J7", 10);
  PACK_INTO(image);
  ASSERT_EQ(UNPACK_CODE(image), 0);
  RDB_STATUS = RDB_loaded;
  ASSERT_STREQ(SERIAL_NO, "4\r\n\f\t\x1B[2J7");
  for (const char *printer : {"printed.txt", "|cat >> piped.txt"}) {
    setenv("ZPK415_PRINTER", printer, 1);
    PRINTER_USE_BACKEND(nullptr);
    PRESS_BLANKS(2000);
    PRINT_RADIO_WIDE_CONFIG(BAR_RADIO_WIDE);
    EXPECT_EQ(STATUS_TEXT(), "Print Complete.|");
  }
  unsetenv("ZPK415_PRINTER");
  for (const char *file : {"printed.txt", "piped.txt"}) {
    const std::string text = Printed_Text(file);
    const std::string serial = "S/N: 4\u266A\u25D9\u2640\u25CB\u2190[2J7";
    size_t headings = 0, serials = 0;
    for (size_t at = text.find("HALVOREN CORVANE"); at != std::string::npos; at = text.find("HALVOREN CORVANE", at + 1))
      ++headings;
    for (size_t at = text.find(serial); at != std::string::npos; at = text.find(serial, at + 1)) ++serials;
    EXPECT_GE(headings, 1U) << file;
    EXPECT_EQ(serials, headings) << file << "\n" << text;
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\f')), headings) << "a page break per page";
    EXPECT_EQ(text.find_first_of("\t\x1B"), std::string::npos) << file;
    // Every carriage return ends a line.
    for (size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1))
      EXPECT_EQ(text.compare(at, 2, "\r\n"), 0) << file << " at " << at;
  }
}

TEST_F(GoldenReports, OtherBandCodeplug) { Print_All(VHF_MODEL, "other_band.txt"); }
TEST_F(GoldenReports, Codeplug800) { Print_All(M800_MODEL, "800mhz.txt"); }

}  // namespace
