// Frequencies of trunking channel numbers, as the trunking reports print
// them, and the records a report prints (the one selected in its editor).
#pragma once
#include "codeplug/blocks.h"

// -1 where the channel has no frequency (no system, out of range, or no
// channel assignment entry covering it).
double OB_RX_FREQ(const trunk_sys_grp *sys, int chan);
double OB_TX_FREQ(const trunk_sys_grp *sys, int chan);
double FREQ_800(const trunk_sys_grp *sys, int chan);
// Control channels of other-band systems: the entries that take part on a
// side, and the frequency of a control channel by them.
bool OB_RX_TAKES_PART(const ob_assign &a);
bool OB_TX_TAKES_PART(const ob_assign &a);
double OB_CC_RX_FREQ(const trunk_sys_grp &sys, int chan);
double OB_CC_TX_FREQ(const trunk_sys_grp &sys, int chan);
double OB_SPACING_KHZ(int code);
double OB_STEP(int code);
double FREQ_BASE();  // radio_hw.vris_freq_base in MHz

// The frequency printed with `format`, or `unknown` when it is 0 or less.
const char *FREQ_TEXT(double mhz, const char *format, const char *unknown);

// The records selected in the editors, or null when the index names none
// (0, or above the count of a table that may not even exist).
const conv_pers_block *SELECTED_CONV_PERS();
const trunk_pers_grp *SELECTED_TRUNK_PERS();
const trunk_sys_grp *SELECTED_SYSTEM();

bool RADIO_OBT();
inline int BIT_OF(unsigned v, int n) { return static_cast<int>((v >> n) & 1u); }
inline int BITS_OF(unsigned v, int first, int count) {
  return static_cast<int>((v >> first) & ((1u << count) - 1));
}
