// New records for the radio in memory: the templates, started inside the
// radio's band where a template value lies outside it.
#include <cmath>
#include <cstring>

#include "codeplug/blocks.h"
#include "codeplug/identity.h"
#include "codeplug/rules.h"

// The new-system channel assignment: transmit OSW 0, 100, 200 and receive
// OSW 380, 480, 580, 6.25 kHz steps and 12.5 kHz spacing on both sides.
const ob_assign DEFAULT_CHAN_ASSIGN[MAX_ASSIGN] = {
    {0x3400, 4480, 4678, 0x357C, 4960, 5158},
    {0x3464, 5600, 5798, 0x35E0, 6080, 6281},
    {0x34C8, 6400, 6598, 0x3644, 7200, 7398},
};

namespace {
// The lowest frequency of the band on a grid of `step` MHz (counted from
// 0 Hz, as the editors round).
double Lowest_On(double step) { return std::ceil(MIN_FREQ / step - 1e-6) * step; }

double Step_Of_Word(UINT16 word) { return (word >> 10 & 3) != 0 ? 0.00625 : 0.005; }
double Spacing_Of_Word(UINT16 word) {
  const int code = word >> 12 & 0xF;
  return (code % 2 == 0 ? 0.005 : 0.00625) * (code / 2 + 1);
}
UINT16 Steps_Above_Base(double mhz, double step) { return static_cast<UINT16>(std::lround((mhz - BASE_MHZ()) / step)); }

// One side of the splits (transmit: Word3 and the tx words): when any split
// lies outside the band, the splits are laid one after the other from the
// band's lowest channel, each keeping its length.
void Side_In_Band(ob_assign *splits, int count, UINT16 ob_assign::*word, UINT16 ob_assign::*start,
                  UINT16 ob_assign::*end) {
  bool inside = true;
  for (int k = 0; k < count; ++k) {
    const double step = Step_Of_Word(splits[k].*word);
    inside = inside && RULE_RX_FREQ(BASE_MHZ() + splits[k].*start * step) == RULE_OK &&
             RULE_RX_FREQ(BASE_MHZ() + splits[k].*end * step) == RULE_OK;
  }
  if (inside) return;
  double next = 0;
  for (int k = 0; k < count; ++k) {
    ob_assign &a = splits[k];
    const double step = Step_Of_Word(a.*word), spacing = Spacing_Of_Word(a.*word);
    const double length = (a.*end - a.*start) * step;
    const double from = k == 0 ? Lowest_On(step) : std::ceil(next / step - 1e-6) * step;
    double to = from + length;
    if (to > MAX_FREQ + FREQ_EPSILON) to = std::floor(MAX_FREQ / step + 1e-6) * step;
    a.*start = Steps_Above_Base(from, step);
    a.*end = Steps_Above_Base(to, step);
    next = to + spacing;
  }
}
}  // namespace

conv_pers_block NEW_CONV_PERS() {
  conv_pers_block p = ADB_OBT_SET() ? DEFAULT_CONV_PERSBLK : DEFAULT_CONV_PERSBLK8;
  const double width = p.conv_bw != 0 ? p.conv_bw * 0.000125 : 0.00625;
  const double lowest = Lowest_On(width);
  if (RULE_RX_FREQ(CONV_FREQ(p, false)) != RULE_OK) p.rx_chan = CONV_CHANNEL(p, false, lowest);
  if (RULE_TX_FREQ(CONV_FREQ(p, true)) != RULE_OK) p.tx_chan = CONV_CHANNEL(p, true, lowest);
  return p;
}

void NEW_CHAN_ASSIGN(ob_assign splits[MAX_ASSIGN]) {
  std::memcpy(splits, DEFAULT_CHAN_ASSIGN, sizeof DEFAULT_CHAN_ASSIGN);
  Side_In_Band(splits, MAX_ASSIGN, &ob_assign::Word3, &ob_assign::ob_tx_start, &ob_assign::ob_tx_end);
  Side_In_Band(splits, MAX_ASSIGN, &ob_assign::Word9, &ob_assign::ob_rx_start, &ob_assign::ob_rx_end);
}
