// The personality reports: the conventional personality and the trunked
// personality in its other-band and 800 MHz forms, each the record selected
// in its editor.
#include <cstdio>

#include "codeplug/ct_table.h"
#include "codeplug/identity.h"
#include "reports/reports.h"
#include "reports/trunk_freq.h"

// Indexed by a two-bit field, so the fourth entry keeps an undefined code inside the table.
static const char *const SQUELCH[] = {"CSQ ", "CTC ", "DCS ", "????"};
// Indexed by a three-bit field, so eight entries cover every value; 3 selects 45 seconds.
static const int TOT_SECONDS[] = {0, 15, 30, 45, 60, 90, 120, 180};

// "Personalty......." and the record number, then the section's title.
static void Record_Title(report_text &t, int index, bool exists, int title_col, const char *title) {
  RT_LINE(t);
  RT_AT(t, 2, "Personalty.......");
  // Without a selected record the number is left out but the title still prints; the callers then
  // stop after the heading.
  if (exists && index > 0) RT_FMT(t, 21, "%2d", index);
  RT_AT(t, title_col, title);
}

// ---- conventional personality ------------------------------------------

static double Conv_Freq(UINT16 chan, int step) { return chan * (step == 1 ? 0.00625 : 0.005) + FREQ_BASE(); }

// The code of one side: tone frequency and code, or the digital code.
static void Conv_Code(report_text &t, int squelch, const UINT8 *bytes, int col, int hz_col, const char *hz) {
  if (squelch == 0) {
    RT_AT(t, col, "   ");
  } else if (squelch == 1) {
    // The tone word is stored high byte first.
    const int word = bytes[0] << 8 | bytes[1];
    char code[3] = "??";
    float freq = 0;
    if (word != 0 && !ENCODE_CT_CODE(code, &freq, word)) {
      RT_AT(t, col, "?????");
    } else {
      RT_FMT(t, col, "%5.1f", static_cast<double>(freq));
    }
    char text[16];
    // `hz` is itself a format with one %s for the two-character code, because the receive and
    // transmit columns are spaced differently.
    std::snprintf(text, sizeof text, hz, code);
    RT_AT(t, hz_col, text);
  } else if (squelch == 2) {
    // Decoding works on a copy, so printing cannot alter the record.
    UINT8 form[3] = {bytes[0], bytes[1], bytes[2]};
    int code = 0;
    // Three zero bytes print as 000 without being decoded; a code that cannot be decoded prints as
    // question marks.
    if (form[0] == 0 && form[1] == 0 && form[2] == 0)
      RT_FMT(t, col, "%d%d%d  ", form[0], form[1], form[2]);
    else if (DECODE_DCS_CODE(&code, form))
      RT_FMT(t, col, "%-5d", code);
    else
      RT_AT(t, col, "???  ");
  }
}

void CONV_PERS_LINES(report_text &t, int) {
  const conv_pers_block *p = SELECTED_CONV_PERS();
  Record_Title(t, CONV_PERS_INDEX, p != nullptr, 28, "CONVENTIONAL PERSONALITY");
  RT_LINE(t); RT_AT(t, 26, "------------------------");
  if (p == nullptr) return;
  const int tot = BITS_OF(p->Byte18, 5, 3);
  // Receive and transmit squelch share Byte16 and are independent, so one side may use a tone and
  // the other a digital code.
  const int rx_sq = BITS_OF(p->Byte16, 0, 2), tx_sq = BITS_OF(p->Byte16, 2, 2);
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 4, "Receive Only.............."); RT_FLAG(t, 30, BIT_OF(p->Byte17, 3));
  RT_AT(t, 43, "Talkgroup Scan............"); RT_FLAG(t, 69, BIT_OF(p->Byte17, 7));
  RT_LINE(t); RT_AT(t, 4, "Talkaround................"); RT_FLAG(t, 30, BIT_OF(p->Byte17, 0));
  RT_AT(t, 45, "Auto Scan..............."); RT_FLAG(t, 69, BIT_OF(p->Byte9, 5));
  RT_LINE(t); RT_AT(t, 4, "Time Out Timer.........."); RT_FMT(t, 19, "%d-", tot); RT_FMT(t, 19, "%8d", TOT_SECONDS[tot]);
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 4, "Hot Keypad................"); RT_FLAG(t, 30, BIT_OF(p->Byte9, 7));
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 28, "Receive"); RT_AT(t, 43, "Transmit");
  RT_LINE(t); RT_AT(t, 28, "-------"); RT_AT(t, 43, "--------");
  RT_LINE(t); RT_AT(t, 7, "Frequency (MHz)");
  // Each side has its own step field: 1 means 6.25 kHz per channel, any other value 5 kHz. Channel
  // 800 therefore lies 5 MHz or 4 MHz above FREQ_BASE().
  RT_FMT(t, 28, "%9.5f", Conv_Freq(p->rx_chan, BITS_OF(p->Byte4, 2, 2)));
  RT_FMT(t, 43, "%9.5f", Conv_Freq(p->tx_chan, BITS_OF(p->Byte4, 0, 2)));
  RT_LINE(t); RT_AT(t, 7, "Squelch Type"); RT_AT(t, 28, SQUELCH[rx_sq]); RT_AT(t, 43, SQUELCH[tx_sq]);
  RT_LINE(t); RT_AT(t, 8, "Code");
  Conv_Code(t, rx_sq, p->rx_dec, 28, 34, "Hz  %2s");
  Conv_Code(t, tx_sq, p->tx_enc, 43, 50, "Hz %2s");
  RT_LINE(t); RT_AT(t, 7, "DCS Invert");
  // Inversion has a meaning for digital codes alone, so a side with another squelch type leaves
  // its column empty.
  if (rx_sq == 2) RT_FLAG(t, 28, BIT_OF(p->Byte17, 5));
  if (tx_sq == 2) RT_FLAG(t, 43, BIT_OF(p->Byte17, 6));
}

// Bit 4 switches the feature on; bit 3 chooses between the two busy modes and is ignored while bit
// 4 is clear. The texts are padded to one width so that they end in the same column.
static const char *Smart_Ptt(const conv_pers_block &p) {
  if (!BIT_OF(p.Byte9, 4)) return "             Disabled";
  return BIT_OF(p.Byte9, 3) ? "              On Busy" : "On Busy For Carr Only";
}

static const char *const EMPHASIS[] = {"          None", "   De-Emphasis", "  Pre-Emphasis", "De-Emp/Pre-Emp"};
// In the order of the stored code, not of size: code 3 is the smallest nonzero deviation.
static const char *const TX_DEVIATION[] = {"0 KHz", "4.0 KHz", "5.0 KHz", "2.5 KHz"};
// Mute type 1 has no text: the editor shows it empty.
static const char *const MUTE_TYPES[] = {"       Standard", "", "Unmute,Std Mute", "Unmute, Or Mute"};

void CONV_PERS_OPTION_LINES(report_text &t, int) {
  const conv_pers_block *p = SELECTED_CONV_PERS();
  Record_Title(t, CONV_PERS_INDEX, p != nullptr, 28, "CONVENTIONAL PERSONALITY OPTIONS");
  RT_LINE(t); RT_AT(t, 26, "--------------------------------");
  if (p == nullptr) return;
  // A receive-only personality leaves out the transmit items below. Their RT_LINE calls stay
  // outside the conditions, so the remaining items keep their rows.
  const bool rx_only = BIT_OF(p->Byte17, 3);
  RT_LINE(t);
  RT_LINE(t);
  if (!rx_only) RT_ITEM(t, 4, "Smart PTT....", 16, Smart_Ptt(*p));
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 41, "Conv Emphasis........"); RT_AT(t, 61, EMPHASIS[BITS_OF(p->Byte9, 0, 2)]);
  RT_LINE(t);
  if (!rx_only) RT_ITEM(t, 4, "Tx Power Level................", 33, BIT_OF(p->Byte9, 2) ? "High" : "Low ");
  RT_LINE(t); RT_AT(t, 4, "Busy LED.................."); RT_FLAG(t, 29, BIT_OF(p->Byte9, 6));
  if (!rx_only) RT_ITEM(t, 43, "Tx Deviation..............", 66, TX_DEVIATION[BITS_OF(p->Byte4, 6, 2)]);
  RT_LINE(t); RT_AT(t, 4, "Unmute/Mute Type..."); RT_AT(t, 19, MUTE_TYPES[BITS_OF(p->Byte17, 1, 2)]);
  // Stored as 0 to 3, printed as 1 to 4.
  RT_AT(t, 43, "DTMF Option....................."); RT_FMT(t, 75, "%d", BITS_OF(p->Byte18, 3, 2) + 1);
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 4, "Reverse Burst TOC........."); RT_FLAG(t, 29, BIT_OF(p->Byte17, 4));
}

// ---- trunked personality -----------------------------------------------

static const char *const PC_SELECT[] = {"        None", "         ???", " Enhanced PC", "         ???"};
static const char *const CALL_ALERT[] = {"    Disabled", "Respond Only", "   Unlimited", "         ???"};
static const char *const PHONE_SEL[] = {"    Disabled", " Answer Only", "Call &Answer", "         ???"};
static const char *const CONVERSATION[] = {"     Message", "Transmission", "      PTT-ID", "         ???"};

// The failsoft type steers the trunked pages: 0 is none, 1 Pers or A/G, 2 by talkgroup and 3 WAC
// ASEL. It decides which frequency lines, talkgroup columns and extra pages appear.
static int Fs_Type(const trunk_pers_grp &p) { return BITS_OF(p.talkgrp_blk.Byte2, 6, 2); }

static const char *Failsoft_Type(const trunk_pers_grp &p, const trunk_sys_grp *sys) {
  switch (Fs_Type(p)) {
    case 0: return "      None";
    // Type 1 covers two cases that a bit of the system record tells apart; without a system it is
    // shown as A/G.
    case 1: return sys != nullptr && BIT_OF(sys->sys_blk.Byte11, 3) ? "      Pers" : "       A/G";
    case 2: return "        TG";
    default: return "  WAC ASEL";
  }
}

// The system's number and its system ID (the system_id entry its sys_id_ind
// names); "??" for what does not exist.
static void System_Id(report_text &t, const trunk_pers_grp &p, const trunk_sys_grp *sys) {
  // A personality may refer to a system that does not exist, so `sys` may be null here and in
  // Failsoft_Type.
  if (sys == nullptr) {
    RT_AT(t, 30, "??");
    return;
  }
  RT_FMT(t, 30, "%2d", p.pers_blk.trunk_sys);
  // The index counts from 1, and 0 is taken like 1. With 12 entries in use, 12 names the last one
  // and 13 prints question marks after the system number.
  const int k = sys->sys_blk.sys_id_ind > 0 ? sys->sys_blk.sys_id_ind - 1 : 0;
  if (k < 12)
    RT_FMT(t, 30, "-%4X", ADB->trunk_id.system_id[k]);
  else
    RT_STR(t, "-??");
}

static void Individual_Id(report_text &t, const trunk_pers_grp &p) {
  // The same counting from 1 as for the system ID, with 0 again taken as the first entry.
  const int k = p.talkgrp_blk.ind_id_index > 0 ? p.talkgrp_blk.ind_id_index - 1 : 0;
  if (k >= 12) {
    RT_AT(t, 27, "??");
    return;
  }
  const int id = ADB->trunk_id.individual_id[k].id;
  // The same number twice, in decimal and in hexadecimal: 4660 prints as " 4660-1234".
  RT_FMT(t, 27, "%5d-%04X", id, id);
}

static void Time_Out(report_text &t, int tot) {
  // Zero means no limit, which the table's 0 seconds would misstate. A value of 5 prints the 5, a
  // dash and 90 right-aligned in eight columns.
  if (tot == 0)
    RT_AT(t, 28, "0Infinite");
  else
    RT_FMT(t, 28, "%d-%8d", tot, TOT_SECONDS[tot]);
}

// Passed to FREQ_TEXT along with the number format; the four and five places after the point match
// "%8.4f" and "%8.5f", so the columns stay aligned.
static const char *const UNKNOWN_OB = "???.????";
static const char *const UNKNOWN_800 = "???.?????";

void TRUNK_PERS_LINES(report_text &t, int) {
  const trunk_pers_grp *p = SELECTED_TRUNK_PERS();
  Record_Title(t, TRUNK_PERS_INDEX, p != nullptr, 30, "TRUNKING PERSONALITY");
  RT_LINE(t); RT_AT(t, 28, "--------------------");
  if (p == nullptr) return;
  // May be null, which is why the type line below tests it before reading trunk_systype.
  const trunk_sys_grp *sys = PERS_SYSTEM(*p);
  const trunk_pers_block &b = p->pers_blk;
  const bool obt = RADIO_OBT();
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 6, "Protocol Type................."); RT_AT(t, 35, b.trunk_pers == 2 ? "II" : "??");
  RT_AT(t, 43, "Private Call Type...."); RT_AT(t, 64, PC_SELECT[BITS_OF(b.Byte2, 1, 2)]);
  RT_LINE(t); RT_AT(t, 6, "System ID................"); System_Id(t, *p, sys);
  RT_AT(t, 44, "Operation..........."); RT_AT(t, 64, BIT_OF(b.Byte2, 4) ? "   Unlimited" : "Respond Only");
  RT_LINE(t); RT_AT(t, 7, "Type.........................");
  RT_AT(t, 35, sys != nullptr && sys->sys_blk.trunk_systype == 2 ? "II" : "??");
  RT_LINE(t); RT_AT(t, 41, "Call Alert Operation."); RT_AT(t, 64, CALL_ALERT[BITS_OF(b.Byte6, 3, 2)]);
  RT_LINE(t); RT_AT(t, 6, "Announcement Group..........");
  // The group number sits in the upper 12 bits, so a word below 16 means number 0 and prints
  // "None"; 0x1230 prints as 0123.
  if (p->talkgrp_blk.Word3 >= 16)
    RT_FMT(t, 33, "%04X", p->talkgrp_blk.Word3 >> 4);
  else
    RT_AT(t, 33, "None");
  RT_AT(t, 43, "Phone Interconnect..."); RT_AT(t, 64, PHONE_SEL[BITS_OF(b.Byte7, 5, 2)]);
  RT_LINE(t); RT_AT(t, 6, "Individual ID........."); Individual_Id(t, *p);
  // Printed for 800 MHz radios that have the keypad feature; the row itself belongs to the
  // Individual ID and is there in any case.
  if (!obt && (ADB->radio_feature.Byte4 & FEATURE_KEYPAD_MD)) {
    RT_AT(t, 43, "Hot Keypad (DTMF).......");
    RT_FLAG(t, 68, BIT_OF(b.Byte7, 3));
  }
  RT_LINE(t, 2);
  const char *fs = Failsoft_Type(*p, sys);
  RT_LINE(t); RT_AT(t, 6, "Failsoft Type........."); RT_AT(t, 28, fs);
  // Types 1 and 2 both use an A/G failsoft frequency, so talkgroup failsoft prints it here as well
  // as its own list on the talkgroup page.
  const bool ag = Fs_Type(*p) == 1 || Fs_Type(*p) == 2;
  if (obt) {
    if (ag) {
      RT_LINE(t); RT_AT(t, 6, "A/G F/S Tx Frequency...");
      RT_AT(t, 32, FREQ_TEXT(OB_TX_FREQ(sys, p->fs_blk.ag_fs_tx_chan), "%8.4f", UNKNOWN_OB));
      RT_LINE(t); RT_AT(t, 6, "A/G F/S Rx Frequency...");
      RT_AT(t, 32, FREQ_TEXT(OB_RX_FREQ(sys, p->fs_blk.ag_fs_rx_chan), "%8.4f", UNKNOWN_OB));
    } else {
      // Takes the place of the two frequency rows, so the Time Out Timer stays on the same row
      // whatever the failsoft type.
      RT_LINE(t, 2);
    }
  } else {
    // The 800 MHz form has one frequency for both directions and so one row, which is started even
    // when it stays empty.
    RT_LINE(t);
    if (ag) {
      RT_AT(t, 6, "A/G F/S Frequency...");
      RT_AT(t, 32, FREQ_TEXT(FREQ_800(sys, p->fschan_blk.ag_fs_chan_inc), "%8.5f", UNKNOWN_800));
    }
  }
  RT_LINE(t, 2);
  RT_LINE(t); RT_AT(t, 6, "Time Out Timer........"); Time_Out(t, BITS_OF(b.Byte6, 0, 3));
}

// A failsoft channel word: bit 15 set disables it, the low 15 bits are the
// channel.
static const char *Fs_Status(UINT16 word) { return (word & 0x8000) ? "Disabled" : " Enabled"; }

void TRUNK_TALKGROUP_LINES(report_text &t, int) {
  const trunk_pers_grp *p = SELECTED_TRUNK_PERS();
  Record_Title(t, TRUNK_PERS_INDEX, p != nullptr, 30, "TRUNKING TALKGROUPS");
  RT_LINE(t); RT_AT(t, 28, "-------------------");
  const bool obt = RADIO_OBT();
  // The column headings come before the test for a record, so a page without one still shows its
  // form.
  if (obt) {
    RT_LINE(t); RT_AT(t, 10, "Num  Tlk Grp  Rx Status  Frequency  Tx Status  Frequency");
    RT_LINE(t); RT_AT(t, 10, "---  -------  ---------  ---------  ---------  ---------");
  } else {
    RT_LINE(t); RT_AT(t, 18, "Num  Tlk Grp  Failsoft  F/S Frequency");
    RT_LINE(t); RT_AT(t, 18, "---  -------  --------  -------------");
  }
  if (p == nullptr) return;
  const trunk_talkgrp_blk &g = p->talkgrp_blk;
  const trunk_sys_grp *sys = PERS_SYSTEM(*p);
  const bool fs_cols = Fs_Type(*p) == 2;
  // A missing list counts as empty, whatever number the record gives.
  const int groups = g.tg_struct != nullptr ? g.no_talkgrp : 0;
  for (int i = 0; i < groups; ++i) {
    const UINT16 word = g.tg_struct[i];
    // The upper 12 bits are the talkgroup number: 0x1230 prints as 123.
    const int number = word >> 4;
    RT_LINE(t);
    if (obt) {
      RT_FMT(t, 11, "%3d", i + 1);
      // Numbers 000 and FFF are not printed as talkgroups.
      if (number == 0 || number == 0xFFF) RT_AT(t, 21, "???"); else RT_FMT(t, 21, "%03x", number);
      const obt_fs_chan_blk &f = p->fs_blk;
      // The failsoft list can be shorter than the talkgroup list. Groups beyond its end, and
      // groups under another failsoft type, keep their number and leave the failsoft columns
      // empty.
      if (!fs_cols || f.fs_chan == nullptr || i >= f.no_failsoft) continue;
      const fs_chan_inc &c = f.fs_chan[i];
      RT_AT(t, 31, Fs_Status(c.fs_rx_chan));
      // Receive and transmit are disabled separately, and a disabled side shows no frequency. The
      // mask removes the disable bit: 0x8005 is channel 5, disabled.
      if (!(c.fs_rx_chan & 0x8000)) RT_AT(t, 41, FREQ_TEXT(OB_RX_FREQ(sys, c.fs_rx_chan & 0x7FFF), "%8.4f", UNKNOWN_OB));
      RT_AT(t, 51, Fs_Status(c.fs_tx_chan));
      if (!(c.fs_tx_chan & 0x8000)) RT_AT(t, 61, FREQ_TEXT(OB_TX_FREQ(sys, c.fs_tx_chan & 0x7FFF), "%8.4f", UNKNOWN_OB));
    } else {
      RT_FMT(t, 17, "%3d", i + 1);
      // The same limits as in the other-band form, tested on the whole word: below 16 is number
      // 000, above 0xFFEF is number FFF.
      if (word < 16 || word > 0xFFEF) RT_AT(t, 26, "???"); else RT_FMT(t, 26, "%03x", number);
      const fs_chan_blk &f = p->fschan_blk;
      if (!fs_cols || f.fs_chan == nullptr || i >= f.no_failsoft) continue;
      RT_AT(t, 33, Fs_Status(f.fs_chan[i]));
      if (!(f.fs_chan[i] & 0x8000)) RT_AT(t, 44, FREQ_TEXT(FREQ_800(sys, f.fs_chan[i] & 0x7FFF), "%8.5f", UNKNOWN_800));
    }
  }
}

void TRUNK_PERS_OPTION_LINES(report_text &t, int) {
  const trunk_pers_grp *p = SELECTED_TRUNK_PERS();
  Record_Title(t, TRUNK_PERS_INDEX, p != nullptr, 26, "TRUNKING PERSONALITY OPTIONS");
  RT_LINE(t); RT_AT(t, 24, "----------------------------");
  if (p == nullptr) return;
  const trunk_pers_block &b = p->pers_blk;
  const int tg_scan = BIT_OF(b.Byte7, 2);
  RT_LINE(t, 4);
  RT_LINE(t); RT_AT(t, 19, "Conversation Type..........."); RT_AT(t, 46, CONVERSATION[BITS_OF(b.Byte6, 6, 2)]);
  RT_LINE(t); RT_AT(t, 19, "Talkgroup Scan................."); RT_FLAG(t, 53, tg_scan);
  // The row is started before the condition, so the lines below do not move when Auto Scan is left
  // out.
  RT_LINE(t);
  // Auto Scan is shown only while talkgroup scan is on, whatever its own bit says.
  if (tg_scan) {
    RT_AT(t, 20, "Auto Scan.....................");
    RT_FLAG(t, 53, BIT_OF(b.Byte7, 4));
  }
  RT_LINE(t); RT_AT(t, 19, "Access Type........................."); RT_AT(t, 55, BIT_OF(b.Byte2, 0) ? "Slow" : "Fast");
  RT_LINE(t); RT_AT(t, 19, "Talk Permit Tone................"); RT_FLAG(t, 52, BIT_OF(b.Byte6, 5));
  RT_LINE(t); RT_AT(t, 19, "CA/PC Decode Ignore............."); RT_FLAG(t, 52, BIT_OF(b.Byte7, 7));
}

// The WAC ASEL failsoft list: the other-band form on one page of up to 8
// entries, the 800 MHz form on page `part` of four of 8 entries each.  Only
// entries of the list are printed.
void WAC_FAILSOFT_LINES(report_text &t, int part) {
  const trunk_pers_grp *p = SELECTED_TRUNK_PERS();
  RT_LINE(t); RT_AT(t, 31, "WAC ASEL FAILSOFT");
  RT_LINE(t); RT_AT(t, 31, "-----------------");
  if (RADIO_OBT()) {
    RT_LINE(t); RT_AT(t, 17, "Receive Failsoft"); RT_AT(t, 43, "Transmit Failsoft");
    RT_LINE(t); RT_AT(t, 8, "Number   Status    Frequency     Status    Frequency");
    RT_LINE(t); RT_AT(t, 8, "------   ------    ---------     ------    ---------");
    // The headings are already out at this point, so a personality without a list gives an empty
    // form.
    if (p == nullptr || p->fs_blk.fs_chan == nullptr) return;
    const trunk_sys_grp *sys = PERS_SYSTEM(*p);
    // Bounded by the page's eight rows as well as by the list; later entries are not printed.
    for (int i = 0; i < p->fs_blk.no_failsoft && i < 8; ++i) {
      const fs_chan_inc &c = p->fs_blk.fs_chan[i];
      RT_LINE(t);
      RT_FMT(t, 9, "%2d", i + 1);
      RT_AT(t, 19, Fs_Status(c.fs_rx_chan));
      // Unlike the talkgroup page, this one prints the frequency of a disabled channel too, with
      // the disable bit masked off.
      RT_AT(t, 29, FREQ_TEXT(OB_RX_FREQ(sys, c.fs_rx_chan & 0x7FFF), "%8.4f", UNKNOWN_OB));
      RT_AT(t, 43, Fs_Status(c.fs_tx_chan));
      RT_AT(t, 53, FREQ_TEXT(OB_TX_FREQ(sys, c.fs_tx_chan & 0x7FFF), "%8.4f", UNKNOWN_OB));
    }
    return;
  }
  RT_LINE(t); RT_AT(t, 25, "Number   Status    F/S Frequency");
  RT_LINE(t); RT_AT(t, 25, "------   ------    -------------");
  if (p == nullptr || p->fschan_blk.fs_chan == nullptr) return;
  const trunk_sys_grp *sys = PERS_SYSTEM(*p);
  // Numbering runs on across the pages: part 2 prints entries 17 to 24. A part beyond the end of
  // the list prints its headings alone.
  for (int i = 8 * part; i < 8 * part + 8 && i < p->fschan_blk.no_failsoft; ++i) {
    const UINT16 word = p->fschan_blk.fs_chan[i];
    RT_LINE(t);
    RT_FMT(t, 26, "%2d", i + 1);
    RT_AT(t, 35, Fs_Status(word));
    RT_AT(t, 46, FREQ_TEXT(FREQ_800(sys, word & 0x7FFF), "%8.5f", UNKNOWN_800));
  }
}

// The failsoft pages follow the options when the personality's failsoft is
// WAC ASEL and it has failsoft entries.
int WAC_FAILSOFT_PAGES() {
  const trunk_pers_grp *p = SELECTED_TRUNK_PERS();
  // Type 3 is WAC ASEL; for any other type, or without a selected record, the report has no such
  // pages.
  if (p == nullptr || Fs_Type(*p) != 3) return 0;
  if (RADIO_OBT()) return p->fs_blk.no_failsoft > 0 ? 1 : 0;
  // The 800 MHz form also needs a feature bit of the radio, which the other-band form does not ask
  // for.
  if (p->fschan_blk.no_failsoft == 0 || !BIT_OF(ADB->radio_feature.Byte4, 2)) return 0;
  // The count is fixed and does not follow the list's length: ten entries fill the first page and
  // two rows of the second, and the last two pages carry headings only.
  return 4;
}
