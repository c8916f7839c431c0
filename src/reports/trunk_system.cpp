// The trunking system report (the system selected in its editor) and the
// trunking call list.
#include <cstdio>

#include "codeplug/identity.h"
#include "reports/reports.h"
#include "reports/trunk_freq.h"

// Builds the lines of the trunking system pages and of the call list in a report_text, only
// reading the codeplug behind ADB. A system page takes its record from SELECTED_SYSTEM, puts the
// title on through System_Title and stops after the headings when no system is selected. RT_LINE
// begins a row and the calls after it fill that row by column, so the order of calls sets the
// layout. Channel frequencies and the test of whether an assignment entry takes part come from
// trunk_freq. The call list belongs to the whole codeplug and needs no selected system.
static void System_Title(report_text &t, const trunk_sys_grp *sys, int title_col, const char *title) {
  RT_LINE(t);
  RT_AT(t, 2, "System.............");
  if (sys != nullptr) RT_FMT(t, 21, "%2d", SYSTEM_INDEX);
  RT_AT(t, title_col, title);
}

static const double CONNECT_TONES[8] = {105.88, 76.60, 83.72, 90.00, 97.30, 116.13, 128.57, 138.46};
// Coverage type 3 has no text: the editor leaves it empty.
static const char *const COVERAGE[] = {"      None", "Local ASEL", "  WAC ASEL", ""};

void TRUNK_SYSTEM_LINES(report_text &t, int) {
  const trunk_sys_grp *sys = SELECTED_SYSTEM();
  System_Title(t, sys, 33, "TRUNKING SYSTEM");
  RT_LINE(t); RT_AT(t, 31, "---------------");
  if (sys == nullptr) return;
  const trunk_sys_block &b = sys->sys_blk;
  // The masks keep ct within 0 to 7 and asel within 0 to 3, the sizes of CONNECT_TONES and
  // COVERAGE, so neither lookup needs a range check.
  const int ct = BITS_OF(b.Byte11, 0, 3), asel = BITS_OF(b.Byte2, 6, 2);
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 4, "System Type....................."); RT_AT(t, 36, b.trunk_systype == 2 ? "II" : "??");
  RT_LINE(t); RT_AT(t, 4, "system ID.....................");
  // The stored index counts from 1, and 0 is taken as the first entry too. Index 12 gives k = 11
  // and prints an ID; 13 gives k = 12 and prints question marks.
  const int k = b.sys_id_ind > 0 ? b.sys_id_ind - 1 : 0;
  if (k < 12)
    RT_FMT(t, 33, "%4X", ADB->trunk_id.system_id[k]);
  else
    RT_AT(t, 33, "  ??");
  RT_LINE(t); RT_AT(t, 6, "Alias..................."); RT_FLAG(t, 29, BIT_OF(b.Byte4, 7));
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 4, "Connect Tone.........."); RT_FMT(t, 26, "#%d", ct);
  RT_FMT(t, 28, "-%6.2f Hz", CONNECT_TONES[ct]);
  RT_LINE(t); RT_AT(t, 4, "Coverage Type..........."); RT_AT(t, 28, COVERAGE[asel]);
  // This row is begun before the test, so it stays blank without a site ID and the rows below do
  // not move up.
  RT_LINE(t);
  if (asel == 1 || asel == 3) {
    RT_AT(t, 6, "Site ID.......................");
    // The site ID shares Byte2 with the coverage type: 0x45 gives type 1 in the top two bits and
    // site 5 in the low six.
    RT_FMT(t, 34, " %d", BITS_OF(b.Byte2, 0, 6));
  }
  RT_LINE(t); RT_AT(t, 4, "Affiliation Type..........."); RT_AT(t, 28, BIT_OF(b.Byte4, 6) ? "Auto" : " PTT");
  if (BIT_OF(ADB->radio_feature.Byte4, 2)) {
    RT_LINE(t);
    RT_AT(t, 4, "Auto Site Registration....");
    RT_FLAG(t, 28, BIT_OF(b.Byte4, 5));
  }
}

// Indexed by a two-bit code; entry 0 is a placeholder, since code 0 prints as "Disabled".
static const int ISW_RETRY_MS[4] = {0, 25, 50, 75};

void TRUNK_SYSTEM_OPTION_LINES(report_text &t, int) {
  const trunk_sys_grp *sys = SELECTED_SYSTEM();
  System_Title(t, sys, 33, "TRUNKING SYSTEM OPTIONS");
  RT_LINE(t); RT_AT(t, 31, "-----------------------");
  if (sys == nullptr) return;
  const trunk_sys_block &b = sys->sys_blk;
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 4, "Tx Power Level................"); RT_AT(t, 33, BIT_OF(b.Byte13, 5) ? "High" : "Low ");
  if (BIT_OF(ADB->radio_feature.Byte4, 3)) {
    RT_LINE(t); RT_AT(t, 4, "Roaming System................"); RT_FLAG(t, 33, BIT_OF(b.Byte11, 3));
  }
  if (!RADIO_OBT()) {
    RT_LINE(t); RT_AT(t, 4, "Trunk Repeater Offset........."); RT_AT(t, 33, "45MHz");
    RT_LINE(t); RT_AT(t, 4, "Channel Assgn. Type...........");
    RT_AT(t, 33, BIT_OF(b.Byte13, 7) ? "International" : "     Domestic");
    // FREQ_800 reads this same bit: when set, the lowest channel it accepts is 800 instead of 802.
    RT_LINE(t); RT_AT(t, 4, "Splinter Channel.............."); RT_FLAG(t, 33, BIT_OF(b.Byte13, 6));
  }
  // No row is begun here: this text joins the last one begun, which is Splinter Channel, Roaming
  // System or Tx Power Level, depending on the radio's features.
  RT_AT(t, 45, "Rx Inversion............."); RT_FLAG(t, 69, BIT_OF(b.Byte13, 0));
  RT_LINE(t); RT_AT(t, 43, "Tx Inversion............."); RT_FLAG(t, 67, BIT_OF(b.Byte13, 1));
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 43, "Pre-Emphasis............."); RT_FLAG(t, 67, BIT_OF(b.Byte11, 5));
  RT_LINE(t); RT_AT(t, 43, "De-Emphasis.............."); RT_FLAG(t, 67, BIT_OF(b.Byte11, 4));
  RT_LINE(t); RT_AT(t, 43, "ISW Retry Delay.(ms).....");
  const int retry = BITS_OF(b.Byte13, 2, 2);
  if (retry == 0)
    RT_AT(t, 68, "Disabled");
  else
    RT_FMT(t, 68, "%8d", ISW_RETRY_MS[retry]);
  // Stored as 0 to 3, printed as 1 to 4.
  RT_LINE(t); RT_AT(t, 43, "DTMF Option....................."); RT_FMT(t, 75, "%d", BITS_OF(b.Byte11, 6, 2) + 1);
}

static const char *const UNKNOWN = "???.?????";

// With obt set, each channel has its own transmit and receive number, looked up in the assignment
// entries; otherwise one number per channel goes through FREQ_800. The two cases read different
// lists of the system.
void CONTROL_CHANNEL_LINES(report_text &t, int) {
  const trunk_sys_grp *sys = SELECTED_SYSTEM();
  const bool obt = RADIO_OBT();
  System_Title(t, sys, 32, "CONTROL CHANNELS");
  RT_LINE(t); RT_AT(t, 30, "----------------");
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 31, obt ? "Number   TX Frequency   RX Frequency" : "Number   Frequency");
  RT_LINE(t); RT_AT(t, 31, obt ? "------   ------------   ------------" : "------   ------------");
  if (sys == nullptr) return;
  if (obt) {
    const ob_ctrl_chan &cc = sys->cc_blk;
    for (int i = 0; cc.ctrl_chan_list != nullptr && i < cc.no_ctrl_chan; ++i) {
      RT_LINE(t);
      RT_FMT(t, 33, "%d", i + 1);
      // FREQ_TEXT returns one static buffer, so each frequency is placed before the next is
      // formatted. A channel that no participating entry covers comes back as -1 and prints as
      // UNKNOWN.
      RT_AT(t, 44, FREQ_TEXT(OB_CC_TX_FREQ(*sys, cc.ctrl_chan_list[i].ctrl_tx), "%8.5f", UNKNOWN));
      RT_AT(t, 58, FREQ_TEXT(OB_CC_RX_FREQ(*sys, cc.ctrl_chan_list[i].ctrl_rx), "%8.5f", UNKNOWN));
    }
    return;
  }
  const ctrl_chan_blk &cc = sys->cchan_blk;
  for (int i = 0; cc.ctrl_chan_list != nullptr && i < cc.no_ctrl_chan; ++i) {
    RT_LINE(t);
    RT_FMT(t, 33, "%d", i + 1);
    // FREQ_800 clamps the number, so 5000 prints the frequency of channel 3838, not UNKNOWN.
    RT_AT(t, 44, FREQ_TEXT(FREQ_800(sys, cc.ctrl_chan_list[i]), "%8.5f", UNKNOWN));
  }
}

// One side of a channel assignment entry: status, spacing, start and end,
// or blanks of the same widths when the side does not take part.
static void Assign_Side(report_text &t, const int cols[4], bool part, int spac, int step, UINT16 start, UINT16 end) {
  RT_AT(t, cols[0], part ? "Enable" : " Blank");
  if (!part) {
    RT_AT(t, cols[1], "     ");
    RT_AT(t, cols[2], "         ");
    RT_AT(t, cols[3], "         ");
    return;
  }
  RT_FMT(t, cols[1], "%5.2f", OB_SPACING_KHZ(spac));
  // Start and end count steps above FREQ_BASE: 1000 is 5 MHz above it with step code 0 and 6.25
  // MHz with any other code.
  RT_FMT(t, cols[2], "%9.5f", start * OB_STEP(step) + FREQ_BASE());
  RT_FMT(t, cols[3], "%9.5f", end * OB_STEP(step) + FREQ_BASE());
}

void CHANNEL_ASSIGN_LINES(report_text &t, int) {
  static const int RX_COLS[4] = {7, 15, 22, 34}, TX_COLS[4] = {46, 55, 62, 73};
  const trunk_sys_grp *sys = SELECTED_SYSTEM();
  System_Title(t, sys, 28, "CHANNEL ASSIGNMENT DATA");
  RT_LINE(t); RT_AT(t, 28, "-----------------------");
  RT_LINE(t); RT_AT(t, 11, "Rx Channel Ranges - MHz"); RT_AT(t, 48, "Tx Channel Ranges - MHz");
  RT_LINE(t); RT_AT(t, 3, "---------------------------------"); RT_AT(t, 42, "---------------------------------");
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 12, "Spacing"); RT_AT(t, 49, "Spacing");
  RT_LINE(t); RT_AT(t, 3, "# Status  (KHz)    Start       End"); RT_AT(t, 46, "# Status (KHz)    Start       End");
  RT_LINE(t); RT_AT(t, 3, "- ------  -----  ---------  ---------"); RT_AT(t, 46, "- ------ -----  ---------  ---------");
  if (sys == nullptr || sys->ob_chan.assign == nullptr) return;
  for (int i = 0; i < sys->ob_chan.no_assign; ++i) {
    const ob_assign &a = sys->ob_chan.assign[i];
    RT_LINE(t);
    RT_FMT(t, 3, "%d", i + 1);
    // Word9 packs three values: 0x557C holds first OSW number 380, step code 1 and spacing code 5,
    // which is 18.75 kHz. A side shown as blank is also skipped when control channel frequencies
    // are looked up.
    Assign_Side(t, RX_COLS, OB_RX_TAKES_PART(a), BITS_OF(a.Word9, 12, 4), BITS_OF(a.Word9, 10, 2), a.ob_rx_start,
                a.ob_rx_end);
    Assign_Side(t, TX_COLS, OB_TX_TAKES_PART(a), BITS_OF(a.Word3, 12, 4), BITS_OF(a.Word3, 10, 2), a.ob_tx_start,
                a.ob_tx_end);
  }
}

// ---- trunking call list ------------------------------------------------

void CALL_ID_TEXT(const trunk_call &c, char out[7]) {
  int n = 0;
  for (int k = 0; k < 6; ++k) {
    // Two digits per byte, high half first, ending at the first half above 9: bytes 12 34 F0 (hex)
    // give "1234". Six digits and the terminator fill out exactly.
    const int digit = (k % 2 == 0 ? c.call_id[k / 2] >> 4 : c.call_id[k / 2]) & 0x0F;
    if (digit > 9) break;
    out[n++] = static_cast<char>('0' + digit);
  }
  out[n] = '\0';
}

void CALL_LIST_LINES(report_text &t, int) {
  const trunk_call_id &l = ADB->call_id;
  RT_LINE(t); RT_AT(t, 32, "CALL LIST TABLE");
  RT_LINE(t); RT_AT(t, 32, "---------------");
  RT_LINE(t);
  RT_LINE(t); RT_AT(t, 30, "Num"); RT_AT(t, 45, "Call ID");
  RT_LINE(t); RT_AT(t, 30, "---"); RT_AT(t, 45, "-------");
  for (int i = 0; l.call != nullptr && i < l.no_call; ++i) {
    char id[7];
    CALL_ID_TEXT(l.call[i], id);
    RT_LINE(t);
    RT_FMT(t, 31, "%2d", i + 1);
    // An entry without digits still gets its numbered row, so the numbers keep matching positions
    // in the table.
    if (id[0] == '\0')
      RT_AT(t, 46, "------");
    else
      RT_FMT(t, 46, "%-6s", id);
  }
}
