// The radio-wide reports: radio-wide options, conventional radio-wide
// options, phone options and lists, scan list and options, and the zone
// channel assignment.
#include <cstdio>

#include "codeplug/blocks.h"
#include "codeplug/identity.h"
#include "reports/reports.h"

// Decodes the packed option bytes and lists of the database in memory (ADB) into printed lines.
// Each builder appends to the report_text it is given: RT_LINE ends the previous line, then the
// other RT_ calls place labels and values by column. A tab cannot move back, so the calls for one
// line must run from left to right. The builders share no state but ADB. They only read it, except
// for the scan options, which correct their block before they print it.
static int Bit(UINT8 byte, int n) { return (byte >> n) & 1; }

// ---- radio-wide options ------------------------------------------------

static const char *const SCROLL_RATES[] = {"Low ", "Med ", "High", "????"};

void RADIO_WIDE_LINES(report_text &t, int) {
  const radio_option_block &o = ADB->radio_opt;
  const int tx_chirp = Bit(o.Byte19, 5), rx_chirp = Bit(o.Byte19, 4);
  RT_LINE(t); RT_AT(t, 30, "RADIO WIDE OPTIONS");
  RT_LINE(t); RT_AT(t, 30, "------------------");
  // The first tab lands at column 6 and the label is 24 characters, so it ends just before column
  // 30. The tab to 29 then adds nothing and the flag follows the dots directly.
  RT_LINE(t); RT_AT(t, 4, "Self Test Alert Tone...."); RT_FLAG(t, 29, Bit(o.Byte20, 5));
  RT_LINE(t); RT_AT(t, 4, "Self Test LED..........."); RT_FLAG(t, 29, Bit(o.Byte19, 1));
  RT_LINE(t); RT_AT(t, 3, "Low Battery");
  RT_LINE(t); RT_AT(t, 4, "Tx Chirp................"); RT_FLAG(t, 29, tx_chirp);
  RT_LINE(t); RT_AT(t, 4, "Rx Chirp................"); RT_FLAG(t, 29, rx_chirp);
  // The line is left out altogether when the feature bit is clear, so the page is then one line
  // shorter.
  if (Bit(ADB->radio_feature.Byte4, 5)) {
    RT_LINE(t);
    RT_AT(t, 41, "Soft Power Down.........");
    RT_FLAG(t, 66, Bit(o.Byte17, 7));
  }
  RT_LINE(t); RT_AT(t, 41, "Talkaround.............."); RT_FLAG(t, 66, Bit(o.Byte20, 0));
  RT_LINE(t); RT_AT(t, 39, "Power Up Prolong Display.."); RT_FLAG(t, 66, Bit(o.Byte21, 2));
  // The mask gives 0 to 3 and the table has four entries, so no byte value reads past it. A 3
  // prints as question marks.
  RT_LINE(t); RT_AT(t, 41, "Scroll Rate............."); RT_AT(t, 66, SCROLL_RATES[o.Byte21 & 3]);
  RT_LINE(t); RT_AT(t, 41, "Call ID List Prog......."); RT_FLAG(t, 66, Bit(o.Byte21, 4));
  RT_LINE(t);
  // The interval is printed if either chirp is on. With both off, two blank lines take the place
  // of that one line.
  if (tx_chirp || rx_chirp) {
    RT_AT(t, 5, "Alert Interval (sec).......");
    // The interval is stored in steps of 5 seconds, so 6 prints as 30. Zero means no repeat
    // interval and prints as a word.
    if (o.low_batt == 0)
      RT_AT(t, 34, "DISABLED");
    else
      RT_FMT(t, 34, "%4d", o.low_batt * 5);
  } else {
    RT_TAB(t, 5);
    RT_LINE(t);
  }
  RT_LINE(t); RT_AT(t, 4, "LED....................."); RT_FLAG(t, 29, Bit(o.Byte19, 7));
  RT_LINE(t); RT_AT(t, 3, "Light Button Alert......."); RT_FLAG(t, 29, Bit(o.Byte20, 2));
  RT_LINE(t); RT_AT(t, 3, "Auto-backlight..........."); RT_FLAG(t, 29, Bit(o.Byte19, 0));
  // The timer is stored in steps of 0.025 second: 40 prints as 1.000, and a single step needs all
  // three decimals.
  RT_LINE(t); RT_AT(t, 3, "Backlight Timer (sec)......");
  // The editor shows no value for a timer of 0.
  if (o.keypad_lcd != 0) RT_FMT(t, 30, "%6.3f", o.keypad_lcd * 0.025);
  RT_LINE(t); RT_AT(t, 3, "Power Up LED............"); RT_FLAG(t, 30, Bit(o.Byte19, 1));
  RT_LINE(t); RT_AT(t, 3, "Power Up Alert............"); RT_FLAG(t, 30, Bit(o.Byte20, 5));
}

// ---- conventional radio-wide options -----------------------------------

void CONV_WIDE_LINES(report_text &t, int) {
  const UINT8 b = ADB->radio_opt.Byte37;
  // The high four bits are the latch time in half seconds and the low bits are flags. 0x50 gives
  // 5, printed as 2.5; the largest value, 15, gives 7.5.
  const int latch = b >> 4;
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 24, "CONVENTIONAL RADIO WIDE OPTIONS");
  RT_LINE(t); RT_AT(t, 24, "-------------------------------");
  RT_LINE(t);
  // The leading blanks make both texts 14 characters wide, so they end in the same column.
  RT_LINE(t); RT_AT(t, 19, "Monitor Type.............."); RT_AT(t, 44, Bit(b, 2) ? "  Open Squelch" : "Silent Monitor");
  RT_LINE(t); RT_AT(t, 21, "Latch Enable Tone............."); RT_FLAG(t, 51, Bit(b, 3));
  RT_LINE(t); RT_AT(t, 21, "Latch Enable Time (sec).......");
  // The label already runs past column 29, so the value follows it directly. Both forms are eight
  // characters wide.
  if (latch == 0)
    RT_AT(t, 29, "Disabled");
  else
    RT_FMT(t, 29, "%8.1f", latch * 0.5);
  RT_LINE(t); RT_AT(t, 18, "Quick Key Override..............."); RT_FLAG(t, 51, Bit(b, 1));
}

// ---- phone options and lists -------------------------------------------

// As the phone options editor shows the dialling mode.
static const char *Dial_Text(UINT8 byte21) {
  // Only the top two bits choose the mode, so 0x80 gives 2; the other bits of the byte hold other
  // options. Values 0 and 1 print as question marks. The texts are padded to one width.
  switch (byte21 >> 6) {
    case 2: return "    Immediate Live";
    case 3: return "Immediate Buffered";
    default: return "              ????";
  }
}

void PHONE_OPTIONS_LINES(report_text &t, int) {
  const radio_option_block &o = ADB->radio_opt;
  RT_LINE(t); RT_AT(t, 33, "PHONE OPTIONS");
  RT_LINE(t); RT_AT(t, 32, "-------------");
  RT_LINE(t); RT_AT(t, 4, "Phone List Programming....."); RT_FLAG(t, 31, Bit(o.Byte21, 5));
  RT_AT(t, 44, "Phone Dialing.."); RT_AT(t, 59, Dial_Text(o.Byte21));
  // The stored values are step counts. A pause of 3 prints as 1500 ms.
  RT_LINE(t); RT_AT(t, 4, "DTMF Hangtime.................."); RT_FMT(t, 37, "%4d", o.dtmf_hang * 25);
  RT_AT(t, 44, "DTMF Pause Time (ms)........."); RT_FMT(t, 73, "%4d", o.dtmf_pause * 500);
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 33, "DTMF Value");
  RT_LINE(t); RT_AT(t, 4, "Option     Initial Delay(ms)    Digit Duration(ms)   Interdigit Delay(ms)");
  // All four options are printed, numbered from 1. Their times are stored in 25 ms steps, so 10
  // prints as 250.
  for (int k = 0; k < 4; ++k) {
    const dtmf_grp &g = o.dtmf_option[k];
    RT_LINE(t);
    RT_FMT(t, 5, "%1d", k + 1);
    RT_FMT(t, 20, "%4d", g.dtmf_init * 25);
    RT_FMT(t, 40, "%4d", g.dtmf_digit * 25);
    RT_FMT(t, 64, "%4d", g.dtmf_inter * 25);
  }
}

// Digit codes 13 and 14 dial nothing; they print as "?".
static const char PHONE_DIGITS[] = "0123456789*#P?\?-";

// Unpacks two digits from each of eight bytes, high half first: 0x5A gives "5" and then "*". The
// mask keeps the index within the 16 entries of PHONE_DIGITS. The backslash in that table keeps
// its last three characters from being read as a trigraph. The caller's buffer must hold the 16
// digits and the end mark.
void PHONE_NUMBER_TEXT(const phone_struct &p, char out[17]) {
  for (int k = 0; k < 16; ++k) out[k] = PHONE_DIGITS[(k % 2 == 0 ? p.phone[k / 2] >> 4 : p.phone[k / 2]) & 0x0F];
  out[16] = '\0';
}

void PHONE_LIST_LINES(report_text &t, int) {
  const phone_number_list &l = ADB->phone_list;
  RT_LINE(t); RT_AT(t, 33, "PHONE LISTS");
  RT_LINE(t); RT_AT(t, 32, "-------------");
  RT_LINE(t, 2);
  RT_LINE(t); RT_STR(t, "                         Number          Phone Number");
  RT_LINE(t); RT_STR(t, "                         ------          ------------");
  RT_LINE(t);
  // A count without a list prints the headings only.
  for (int i = 0; i < l.no_phone && l.phone != nullptr; ++i) {
    char number[17];
    PHONE_NUMBER_TEXT(l.phone[i], number);
    RT_LINE(t);
    RT_FMT(t, 26, "%3d", i + 1);
    RT_AT(t, 44, number);
  }
}

// ---- scan list and options ---------------------------------------------

// A member's zone and channel (from 0), 15 where the zone or the channel
// does not exist.
static void Scan_Member(UINT8 member, int *zone, int *chan) {
  *zone = member >> 4;
  *chan = member & 0x0F;
  const zone_channel_block &zc = ADB->zone_chan;
  // The zone must be within both counts, and the list must be present, before its channel count
  // can be read. That is why the channel test comes second. Member 0x23 gives zone 2 and channel
  // 3, which print as 3 and 4.
  if (*zone >= ADB->zone_v.no_zone || *zone >= zc.no_zones || zc.zone == nullptr) {
    *zone = *chan = 15;
  } else if (*chan >= zc.zone[*zone].no_channels) {
    *chan = 15;
  }
}

static void Member_Value(report_text &t, int col, int v) {
  // 15 marks a missing value. Its three blanks are as wide as a number, and real values print one
  // higher because they count from 0.
  if (v == 15)
    RT_AT(t, col, "   ");
  else
    RT_FMT(t, col, "%3d", v + 1);
}

void SCAN_LIST_LINES(report_text &t, int) {
  RT_LINE(t); RT_AT(t, 35, "SCAN LIST");
  RT_LINE(t); RT_AT(t, 35, "----------");
  RT_LINE(t); RT_AT(t, 40, "Member"); RT_AT(t, 50, "Zone"); RT_AT(t, 61, "Channel");
  RT_LINE(t); RT_AT(t, 40, "------"); RT_AT(t, 50, "----"); RT_AT(t, 61, "-------");
  // Each of the nine members gets a line, even when its zone and channel are blank.
  for (int m = 0; m < 9; ++m) {
    int zone = 0, chan = 0;
    Scan_Member(ADB->scan_mem.scan_list[m], &zone, &chan);
    RT_LINE(t);
    RT_FMT(t, 41, "%2d", m + 1);
    Member_Value(t, 51, zone);
    Member_Value(t, 62, chan);
  }
}

// Values out of range are put right in the database as the report prints
// them; a later save or program writes the corrected values.
static void Scan_Corrections(bool roam_printed) {
  radio_scan_block &s = ADB->radio_scan;
  if (s.scan_response > 10) s.scan_response = 10;
  if (s.monitor_hold > 10) s.monitor_hold = 10;
  // Zero is raised to 1 here, while the Rx hold time above may stay 0.
  if (s.monitor_hold == 0) s.monitor_hold = 1;
  // Byte8 packs two delays, five bits above three. Setting the lowest bit of a field known to be
  // zero makes it 1 and leaves the other alone: 0x05 becomes 0x0D, which reads as 1 and 5.
  if ((s.Byte8 >> 3) == 0) s.Byte8 = static_cast<UINT8>(s.Byte8 | (1 << 3));
  if ((s.Byte8 & 7) == 0) s.Byte8 = static_cast<UINT8>(s.Byte8 | 1);
  if (s.scan_search == 0) s.scan_search = 1;
  // The roaming timer is changed only if its line will print, so a radio without the feature keeps
  // its stored 0.
  if (roam_printed && s.roam_scan_act_timer == 0) s.roam_scan_act_timer = 1;
}

static const char *Designated_Tx(UINT8 tx_chan) {
  // Only 0 and 255 have a text. The padding makes each answer 13 characters wide.
  if (tx_chan == 0) return "Selected Chan";
  if (tx_chan == 255) return "     Talkback";
  return "?????????????";
}

void SCAN_OPTIONS_LINES(report_text &t, int) {
  const bool roam = Bit(ADB->radio_feature.Byte4, 3);
  // This must come before the lines are built, so that the page shows the values now in the
  // database.
  Scan_Corrections(roam);
  const radio_scan_block &s = ADB->radio_scan;
  RT_LINE(t); RT_AT(t, 30, "SCAN OPTIONS");
  RT_LINE(t); RT_AT(t, 30, "------------");
  RT_LINE(t); RT_AT(t, 13, "RADIO WIDE"); RT_AT(t, 53, "CONVENTIONAL");
  RT_LINE(t); RT_AT(t, 13, "----------"); RT_AT(t, 53, "------------");
  RT_LINE(t); RT_AT(t, 4, "Nuisance Mode Delete....."); RT_FLAG(t, 29, Bit(s.Byte3, 6));
  RT_LINE(t); RT_AT(t, 4, "Rx Hold Time (sec)............"); RT_FMT(t, 33, "%3d", s.scan_response);
  RT_AT(t, 43, "Monitor Hold Time (sec)......."); RT_FMT(t, 71, "%3d", s.monitor_hold);
  RT_LINE(t); RT_AT(t, 4, "Scan List Programming...."); RT_FLAG(t, 29, Bit(s.Byte3, 5));
  RT_AT(t, 43, "CT Detect Duration (ms)......"); RT_FMT(t, 71, "%4d", s.ct_detect * 25);
  RT_LINE(t); RT_AT(t, 4, "Designated Tx Mem..."); RT_AT(t, 24, Designated_Tx(s.tx_chan));
  RT_AT(t, 43, "Sample Count.................."); RT_FMT(t, 72, "%3d", s.Byte9 >> 4);
  // With no option on the left, this label is the line's first tab, so 41 lands at column 43,
  // under the labels above that ask for 43.
  RT_LINE(t); RT_AT(t, 41, "Initial Sample Delay (ms)....."); RT_FMT(t, 71, "%3d", s.Byte8 >> 3);
  RT_LINE(t); RT_AT(t, 41, "Secondary Sample Delay (ms)..."); RT_FMT(t, 71, "%3d", s.Byte8 & 7);
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 56, "TRUNKING");
  RT_LINE(t); RT_AT(t, 56, "--------");
  RT_LINE(t); RT_AT(t, 41, "Failsoft Hold Time (sec)......");
  // Zero is a valid setting here, so Scan_Corrections leaves it alone.
  if (s.failsoft == 0)
    RT_AT(t, 71, "Disabled");
  else
    RT_FMT(t, 71, "%3d", s.failsoft);
  RT_LINE(t); RT_AT(t, 41, "System Search Time (sec)......"); RT_FMT(t, 71, "%3d", s.scan_search);
  if (roam) {
    RT_LINE(t);
    RT_AT(t, 41, "Roaming Search Time (sec)......");
    RT_FMT(t, 71, "%3d", s.roam_scan_act_timer);
  }
}

// ---- zone channel assignment -------------------------------------------

// What a channel byte selects, as the zone editor shows it: the kind of
// personality, its number and the talkgroup or subfleet.
struct zone_channel_text {
  // Points at a string literal, so the struct can be returned by value without owning it.
  const char *type;
  char number[12];
  char tg[12];
};

static void Trunk_Talkgroup(int pers, int t, char tg[12]) {
  // Entry 0 prints "ATG" without a look at the personality. Other entries count from 1, and the
  // personality must exist before its talkgroup block is read.
  if (t == 0 || pers >= ADB->no_trunk_pers || ADB->trunk_pers == nullptr) {
    std::snprintf(tg, 12, "%s", t == 0 ? "ATG" : "???");
    return;
  }
  const trunk_talkgrp_blk &g = ADB->trunk_pers[pers].talkgrp_blk;
  if (t > g.no_talkgrp || g.tg_struct == nullptr) {
    std::snprintf(tg, 12, "???");
    return;
  }
  // The low four bits are dropped and the rest prints as three hex digits: 0x1A3F prints as 1A3.
  // Zero again means "ATG", and 0xFFF or more prints as unknown.
  int number = g.tg_struct[t - 1] >> 4;
  if (number == 0)
    std::snprintf(tg, 12, "ATG");
  else if (number >= 0xFFF)
    std::snprintf(tg, 12, "???");
  else
    std::snprintf(tg, 12, "%03X", number);
}

static zone_channel_text Zone_Channel(UINT8 byte) {
  // The question marks stay for an entry that is out of range or of neither kind below.
  zone_channel_text z{"  ???", "??", "???"};
  const int entry = byte >> 4, low = byte & 0x0F;
  const pers_vect_block &pv = ADB->pers_v;
  if (entry < 1 || entry > pv.no_pers_vec || pv.pers_vect == nullptr) return z;
  if (pv.pers_vect[entry - 1] == T_TRUNK_PERS) {
    int trunked = 0;
    // The vector mixes both kinds of personality, but trunk_pers holds the trunked ones alone, so
    // the trunked entries up to this one are counted. With trunk, conventional, trunk, byte 0x32
    // is entry 3: it prints as personality 2, reads trunk_pers[1] and takes its talkgroup entry 2.
    for (int k = 0; k < entry; ++k) trunked += pv.pers_vect[k] == T_TRUNK_PERS;
    z.type = "TRUNK";
    std::snprintf(z.number, sizeof z.number, "%2d", trunked);
    Trunk_Talkgroup(trunked - 1, low, z.tg);
  } else if (pv.pers_vect[entry - 1] == T_CONV_VECT) {
    z.type = " CONV";
    std::snprintf(z.number, sizeof z.number, "%2d", low > ADB->conv_v.no_conv ? 255 : low + 1);
    std::snprintf(z.tg, sizeof z.tg, "   ");
  }
  return z;
}

void ZONECHAN_LINES(report_text &t, int) {
  RT_LINE(t); RT_AT(t, 2, "Zone Number..."); RT_FMT(t, 17, "%2d", ZONE_INDEX);
  RT_AT(t, 23, "ZONE/TALKGROUP (CHANNEL) ASSIGNMENT");
  RT_LINE(t); RT_AT(t, 21, "-----------------------------------");
  RT_LINE(t); RT_AT(t, 4, "Channel  Personality   TG/SubFleet"); RT_AT(t, 44, "Channel  Personality   TG/SubFleet");
  RT_LINE(t); RT_AT(t, 4, "Number   Type  Number    Number"); RT_AT(t, 44, "Number   Type  Number    Number");
  RT_LINE(t); RT_AT(t, 4, "------- --------------------------"); RT_AT(t, 44, "------- --------------------------");
  const zone_channel_block &zc = ADB->zone_chan;
  // ZONE_INDEX counts from 1 and is checked before 1 is taken off. A zone that does not exist
  // leaves a page with headings only.
  if (ZONE_INDEX < 1 || ZONE_INDEX > zc.no_zones || zc.zone == nullptr) return;
  const zone_channel &zone = zc.zone[ZONE_INDEX - 1];
  const int n = zone.talkgroup != nullptr ? zone.no_channels : 0;
  // Row c holds channels c + 1 and c + 9, so at most 16 are printed. With 10 channels there are
  // eight rows, and the first two also carry 9 and 10.
  for (int c = 0; c < n && c < 8; ++c) {
    char text[96];
    zone_channel_text z = Zone_Channel(zone.talkgroup[c]);
    // The trailing blanks carry the line to its right half, which RT_STR adds without a tab.
    std::snprintf(text, sizeof text, "%3d    %s   %s       %s           ", c + 1, z.type, z.number, z.tg);
    RT_LINE(t);
    RT_AT(t, 6, text);
    if (c + 8 < n) {
      z = Zone_Channel(zone.talkgroup[c + 8]);
      std::snprintf(text, sizeof text, "%3d    %s  %s        %s", c + 9, z.type, z.number, z.tg);
      RT_STR(t, text);
    }
  }
}
