// Trunking channel frequencies and the selected records.
#include "reports/trunk_freq.h"

#include <cstdio>

#include "codeplug/identity.h"

static const double SPACING_KHZ[16] = {5.0,  6.25, 10.0, 12.5,  15.0, 18.75, 20.0, 25.0,
                                        25.0, 31.25, 30.0, 37.5, 35.0, 43.75, 40.0, 50.0};

double OB_SPACING_KHZ(int code) { return SPACING_KHZ[code & 15]; }
double OB_STEP(int code) { return code != 0 ? 0.00625 : 0.005; }
double FREQ_BASE() { return ADB->radio_hw.vris_freq_base * 0.025; }
bool RADIO_OBT() { return (ADB->radio_feature.Byte2 & FEATURE_OBT) != 0; }

// The two sides of a channel assignment entry: the first OSW number, step,
// spacing and start of the receive side in Word9, of the transmit side in
// Word3.
enum ob_side { OB_RX, OB_TX };
static int Osw(const ob_assign &a, ob_side s) { return s == OB_RX ? BITS_OF(a.Word9, 0, 10) : BITS_OF(a.Word3, 0, 9); }
static UINT16 Side_Word(const ob_assign &a, ob_side s) { return s == OB_RX ? a.Word9 : a.Word3; }
static double Start(const ob_assign &a, ob_side s) {
  return (s == OB_RX ? a.ob_rx_start : a.ob_tx_start) * OB_STEP(BITS_OF(Side_Word(a, s), 10, 2)) + FREQ_BASE();
}
static double Spacing_Mhz(const ob_assign &a, ob_side s) { return OB_SPACING_KHZ(BITS_OF(Side_Word(a, s), 12, 4)) / 1000; }

static bool Takes_Part(const ob_assign &a, ob_side s) {
  return Osw(a, s) < (s == OB_RX ? 760 : 380) && Start(a, s) <= MAX_FREQ;
}

// The frequency of `chan` by the last entry (searching from the end) that
// counts and whose first OSW number is not above it; -1 when none does.
// Personalities count every entry whose first OSW number is at most
// `osw_max`; control channels only the entries that take part.
static double By_Entries(const trunk_sys_grp &sys, ob_side side, int chan, int osw_max, bool taking_part) {
  const int count = sys.ob_chan.assign != nullptr ? sys.ob_chan.no_assign : 0;
  for (int k = count - 1; k >= 0; --k) {
    const ob_assign &a = sys.ob_chan.assign[k];
    const bool counts = taking_part ? Takes_Part(a, side) : Osw(a, side) <= osw_max;
    if (counts && Osw(a, side) <= chan) return (chan - Osw(a, side)) * Spacing_Mhz(a, side) + Start(a, side);
  }
  return -1;
}

double OB_RX_FREQ(const trunk_sys_grp *sys, int chan) {
  if (sys == nullptr || chan < 380 || chan > 1022) return -1;
  return By_Entries(*sys, OB_RX, chan, 760, false);
}

double OB_TX_FREQ(const trunk_sys_grp *sys, int chan) {
  if (sys == nullptr || chan < 0 || chan > 510) return -1;
  return By_Entries(*sys, OB_TX, chan, 379, false);
}

double FREQ_800(const trunk_sys_grp *sys, int chan) {
  if (sys == nullptr) return -1;
  const trunk_sys_block &b = sys->sys_blk;
  const int low = BIT_OF(b.Byte13, 6) ? 800 : 802;
  if (chan > 3838) chan = 3838;
  if (chan < low) chan = low;
  const double step = BITS_OF(b.Byte6, 0, 2) != 0 ? 0.00625 : 0.005;
  return FREQ_BASE() + step * static_cast<UINT16>(chan + b.trunk_rpt_off);
}

bool OB_RX_TAKES_PART(const ob_assign &a) { return Takes_Part(a, OB_RX); }
bool OB_TX_TAKES_PART(const ob_assign &a) { return Takes_Part(a, OB_TX); }
double OB_CC_RX_FREQ(const trunk_sys_grp &sys, int chan) { return By_Entries(sys, OB_RX, chan, 0, true); }
double OB_CC_TX_FREQ(const trunk_sys_grp &sys, int chan) { return By_Entries(sys, OB_TX, chan > 379 ? 379 : chan, 0, true); }

const char *FREQ_TEXT(double mhz, const char *format, const char *unknown) {
  static char text[32];
  if (mhz <= 0) return unknown;
  std::snprintf(text, sizeof text, format, mhz);
  return text;
}

const conv_pers_block *SELECTED_CONV_PERS() {
  const int n = ADB->conv_pers != nullptr ? ADB->conv_v.no_conv : 0;
  return CONV_PERS_INDEX >= 1 && CONV_PERS_INDEX <= n ? &ADB->conv_pers[CONV_PERS_INDEX - 1] : nullptr;
}

const trunk_pers_grp *SELECTED_TRUNK_PERS() {
  const int n = ADB->trunk_pers != nullptr ? ADB->no_trunk_pers : 0;
  return TRUNK_PERS_INDEX >= 1 && TRUNK_PERS_INDEX <= n ? &ADB->trunk_pers[TRUNK_PERS_INDEX - 1] : nullptr;
}

const trunk_sys_grp *SELECTED_SYSTEM() { return SYSTEM_NO(SYSTEM_INDEX); }
