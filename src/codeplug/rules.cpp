// The rules about values (see rules.h): each one the single answer the
// screens, the tools and the check before programming share.
#include "codeplug/rules.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "codeplug/codec.h"
#include "codeplug/ct_table.h"
#include "codeplug/identity.h"

// Decides whether values are valid, converts between stored channel numbers and frequencies, and
// edits the other-band channel splits. The rule functions return a code, which RULE_TEXT puts into
// words; callers test it as a condition, so RULE_OK must stay 0 and the refusals nonzero. The
// rules read the current database ADBARRAY and the band limits MIN_FREQ and MAX_FREQ. Splits are
// edited in a working copy: BUILD_CHAN_ASSIGN unpacks the stored words, the SPLIT functions change
// one side and settle the later splits through SPLIT_RECOMPUTE, and STORE_CHAN_ASSIGN packs the
// result again.
const char *RULE_TEXT(int code) {
  switch (code) {
    case RULE_OK: return "valid";
    case RULE_OUT_OF_BAND: return "outside the radio's band";
    case RULE_OUT_OF_TX_BAND: return "outside the radio's transmit ranges";
    case RULE_OFF_RASTER: return "not a channel of the raster";
    case RULE_NOT_A_TONE: return "not a tone of the tone table";
    case RULE_NOT_A_CODE: return "not a code of the digital code table";
    case RULE_OUT_OF_RANGE: return "outside its range";
    case RULE_RESERVED: return "a number reserved for the system";
    case RULE_LIST_FULL: return "the list is full";
    case RULE_TOO_MANY: return "more entries than the radio allows";
    case RULE_NO_SUCH_RECORD: return "names a record that does not exist";
    case RULE_TOO_LARGE: return "does not fit the radio's codeplug memory";
    case RULE_NOT_A_DIGIT: return "not a digit of a phone number (0-9 * # P, - for none)";
    case RULE_DIGIT_AFTER_GAP: return "phone numbers cannot contain dashes or spaces";
    case RULE_NOT_A_SPACING:
      return "not a spacing of the splits (5.00 6.25 10.00 12.50 15.00 18.75 20.00 25.00 30.00 31.25 35.00 37.50 "
             "40.00 43.75 50.00 kHz)";
    case RULE_START_TOO_HIGH: return "start frequency cannot exceed end frequency (nor its end the radio's band)";
    case RULE_START_TOO_LOW: return "start frequency cannot be lower than the previous split's end and spacing";
    case RULE_END_BELOW_START: return "end frequency cannot be lower than start frequency";
    case RULE_PAST_LAST_OSW: return "more channels than the side's OSW numbers hold (379 transmit, 759 receive)";
    case RULE_FIRST_SPLIT: return "the first split cannot be blank";
    case RULE_PREVIOUS_BLANK: return "the same side of the previous split is blank";
    case RULE_SPLITS_CONSUMED: return "previous splits have consumed all valid channels";
    default: return "refused";
  }
}

// ---- Frequencies -------------------------------------------------------------
bool FREQ_IN(double mhz, double low, double high) { return mhz >= low - FREQ_EPSILON && mhz <= high + FREQ_EPSILON; }

int RULE_RX_FREQ(double mhz) { return FREQ_IN(mhz, MIN_FREQ, MAX_FREQ) ? RULE_OK : RULE_OUT_OF_BAND; }

// The receive band is open to transmission as well. The extra 800 MHz range applies only when the
// radio is not in other-band form.
int RULE_TX_FREQ(double mhz) {
  if (RULE_RX_FREQ(mhz) == RULE_OK) return RULE_OK;
  return !ADB_OBT_SET() && FREQ_IN(mhz, TX_800_LOW, TX_800_HIGH) ? RULE_OK : RULE_OUT_OF_TX_BAND;
}

// The output is written only on success. The frequency is checked both as typed and after
// rounding, since rounding can carry a value at the band's edge outside it.
int RULE_CONV_FREQ(double mhz, bool tx, double width_mhz, double *rounded) {
  auto rule = [tx](double f) { return tx ? RULE_TX_FREQ(f) : RULE_RX_FREQ(f); };
  if (const int refused = rule(mhz)) return refused;
  // Also keeps the division below from dividing by zero.
  if (width_mhz <= 0) return RULE_OFF_RASTER;
  // Nearest multiple of the width: 155.003 with a width of 0.005 is 31000.6 steps, rounded to
  // 31001, which gives 155.005.
  const double r = std::floor(mhz / width_mhz + 0.5) * width_mhz;
  if (const int refused = rule(r)) return refused;
  *rounded = r;
  return RULE_OK;
}

// The base is stored in units of 25 kHz: a stored 6000 means 150 MHz. The channel numbers below
// count upward from it.
double BASE_MHZ() { return ADBARRAY.radio_hw.vris_freq_base * 0.025; }

static double Conv_Step(const conv_pers_block &p, bool tx) {
  const int step = tx ? (p.Byte4 & 0x03) : (p.Byte4 & 0x0C) >> 2;
  return step == 1 ? 0.00625 : 0.005;
}

double CONV_FREQ(const conv_pers_block &p, bool tx) { return BASE_MHZ() + (tx ? p.tx_chan : p.rx_chan) * Conv_Step(p, tx); }

// The inverse of CONV_FREQ, rounded to the nearest step: 2.5 MHz above the base at 5 kHz is
// channel 500. A frequency at or below the base gives 0.
UINT16 CONV_CHANNEL(const conv_pers_block &p, bool tx, double mhz) {
  const double above = mhz - BASE_MHZ();
  return above <= 0 ? 0 : static_cast<UINT16>(above / Conv_Step(p, tx) + 0.5);
}

// ---- The 800 MHz trunking raster ---------------------------------------------
namespace {
double Step_800(const trunk_sys_block &b) { return (b.Byte6 & SYS_TX_INC) != 0 ? 0.00625 : 0.005; }
bool Splinter(const trunk_sys_block &b) { return (b.Byte13 & SYS_SPLINTER) != 0; }
// The bit being clear means Domestic; set means International.
bool Domestic(const trunk_sys_block &b) { return (b.Byte13 & SYS_CHAN_ASSIGN) == 0; }
}  // namespace

int CHAN_800_LOWEST(const trunk_sys_block &b) { return Splinter(b) ? CHAN_800_SPLINTER_LOW : CHAN_800_LOW; }

// An International system with splinter has its channels on the multiples
// of 4: its highest is 3836, not 3838.
int CHAN_800_HIGHEST(const trunk_sys_block &b) { return !Domestic(b) && Splinter(b) ? CHAN_800_HIGH - 2 : CHAN_800_HIGH; }

// A channel outside the range is taken as the nearest end, so this always yields a frequency. The
// repeater offset is added in steps, and RULE_CHAN_800_TYPED subtracts it again.
double CHAN_800_FREQ(const trunk_sys_block &b, int channel) {
  const int low = CHAN_800_LOWEST(b);
  const int c = channel < low ? low : channel > CHAN_800_HIGH ? CHAN_800_HIGH : channel;
  return BASE_MHZ() + Step_800(b) * (c + b.trunk_rpt_off);
}

// Above the split a Domestic system takes even channels. Elsewhere channels are 4 apart: multiples
// of 4 with splinter, otherwise numbers with remainder 2, which the added 2 turns into multiples
// of 4. For an International system without splinter 3838 passes (3840 divides by 4) and 3836 does
// not.
int RULE_CHAN_800(const trunk_sys_block &b, int c) {
  const bool upper_domestic = Domestic(b) && c > CHAN_800_SPLIT;
  const int r = upper_domestic || Splinter(b) ? c : c + 2;
  const int m = upper_domestic ? 2 : 4;
  // The split channel itself is accepted whatever its remainder in a Domestic or a splinter
  // system.
  const bool split_ok = c == CHAN_800_SPLIT && (Domestic(b) || Splinter(b));
  if (c < CHAN_800_LOWEST(b) || c > CHAN_800_HIGHEST(b) || (r % m != 0 && !split_ok)) return RULE_OFF_RASTER;
  return RULE_OK;
}

int RULE_CHAN_800_TYPED(const trunk_sys_block &b, double mhz, int *channel) {
  // Splinter channels reach 12.5 kHz below the normal band edge.
  const double low = Splinter(b) ? MIN_FREQ - 0.0125 : MIN_FREQ;
  if (!FREQ_IN(mhz, low, MAX_FREQ)) return RULE_OUT_OF_BAND;
  // The conversion cuts off the fraction, so 5 Hz are added first; otherwise a frequency exactly
  // on a channel could come out one step low through floating-point error.
  const int c = static_cast<int>((mhz + 0.000005 - BASE_MHZ()) / Step_800(b)) - b.trunk_rpt_off;
  if (const int refused = RULE_CHAN_800(b, c)) return refused;
  *channel = c;
  return RULE_OK;
}

// The top two bits of Byte2 select the coverage. Anything but wide area coverage allows 4 control
// channels; wide area allows 8, or 32 with the roam bit set.
int CTRL_CHAN_800_LIMIT(const trunk_sys_block &b) {
  if ((b.Byte2 & SYS_ASEL_SEL) >> 6 != ASEL_WAC) return 4;
  return (b.Byte11 & SYS_ROAM) != 0 ? 32 : 8;
}

// Lowers the count only. A shorter list is not extended, and the entries cut off stay in memory.
void CUT_CTRL_CHAN_800(trunk_sys_grp &g, int limit) {
  if (g.cchan_blk.no_ctrl_chan > limit) g.cchan_blk.no_ctrl_chan = static_cast<UINT8>(limit);
}

// Moves the channel held in the mask's bits and keeps the other bits: 0x8322 with mask 0x7FFF
// holds 802, and moved by -2 it becomes 0x8320. A channel that would leave the raster's range
// stays as it is.
static void Move_Channel(UINT16 &word, UINT16 mask, bool (*move)(int), int by) {
  const int channel = word & mask, moved = channel + by;
  if (!move(channel) || moved < CHAN_800_SPLINTER_LOW || moved > CHAN_800_HIGH) return;
  word = static_cast<UINT16>((word & ~mask) | moved);
}

// Shifts the system's control channels and the failsoft channels of the personalities that belong
// to it, so both lists stay on the same raster. Nothing is done for an unknown system or in
// other-band form.
void MOVE_800_CHANNELS(int n, bool (*move)(int channel), int by) {
  trunk_sys_grp *g = SYSTEM_NO(n);
  if (g == nullptr || ADB_OBT_SET()) return;
  ctrl_chan_blk &c = g->cchan_blk;
  for (int i = 0; i < c.no_ctrl_chan && c.ctrl_chan_list != nullptr; ++i) Move_Channel(c.ctrl_chan_list[i], 0xFFFF, move, by);
  for (int j = 0; j < ADBARRAY.no_trunk_pers && ADBARRAY.trunk_pers != nullptr; ++j) {
    trunk_pers_grp &p = ADBARRAY.trunk_pers[j];
    // The type is read straight from the top two bits of Byte2, as FS_TYPE does.
    if (p.pers_blk.trunk_sys != n || (p.talkgrp_blk.Byte2 >> 6) != 3) continue;  // WAC ASEL failsoft only
    fs_chan_blk &f = p.fschan_blk;
    // The mask leaves the top bit of a failsoft word alone, while a control channel word above is
    // all channel number.
    for (int i = 0; i < f.no_failsoft && f.fs_chan != nullptr; ++i) Move_Channel(f.fs_chan[i], 0x7FFF, move, by);
  }
}

// Applies the limits of CTRL_CHAN_800_LIMIT after a change of coverage. Wide area with automatic
// site selection cuts nothing.
void COVERAGE_CHANGED(trunk_sys_grp &g, bool wac, bool auto_site) {
  if (ADB_OBT_SET()) return;
  if (!wac) CUT_CTRL_CHAN_800(g, 4);
  else if (!auto_site) CUT_CTRL_CHAN_800(g, 8);
}

static bool Below_Split(int c) { return c < CHAN_800_SPLIT; }
static bool Any_Channel(int) { return true; }

// Splinter changes the remainder of the channels by 2, so they are moved to stay valid: down when
// it is switched on, up when it is switched off. A Domestic system's channels above the split are
// even either way and are left alone.
void SPLINTER_CHANGED(int n, bool international, bool splinter) {
  MOVE_800_CHANNELS(n, international ? Any_Channel : Below_Split, splinter ? -2 : 2);
}

// ---- Numbers of digit codes -----------------------------------------------------
int DIGIT_CODE(const UINT8 *bytes, int k) { return k % 2 == 0 ? bytes[k / 2] >> 4 : bytes[k / 2] & 0x0F; }

// Two codes share a byte, the even-numbered one in the upper half, and the other half is kept. In
// 0x12, setting code 1 to 5 gives 0x15, and setting code 0 to 5 gives 0x52.
void PUT_DIGIT_CODE(UINT8 *bytes, int k, int code) {
  UINT8 &b = bytes[k / 2];
  b = static_cast<UINT8>(k % 2 == 0 ? (b & 0x0F) | (code & 0x0F) << 4 : (b & 0xF0) | (code & 0x0F));
}

// out needs room for count + 1 characters. A stored half byte can be 0 to 15, so symbols must have
// 16 characters.
void DIGITS_TEXT(const UINT8 *bytes, int count, const char *symbols, char *out) {
  for (int k = 0; k < count; ++k) out[k] = symbols[DIGIT_CODE(bytes, k)];
  out[count] = '\0';
}

int PHONE_DIGIT_CODE(char c) {
  // strchr would find the string's own terminator for '\0', so that is excluded beforehand; '?' is
  // refused even if it stands in the symbol table.
  const char *at = c != '\0' && c != '?' ? std::strchr(PHONE_SYMBOLS, c) : nullptr;
  return at != nullptr ? static_cast<int>(at - PHONE_SYMBOLS) : -1;
}

// Dashes may only fill the end of the number: "123--" passes, while "12-3" is refused at the 3. A
// count of 0 passes.
int RULE_PHONE_NUMBER(const char *digits, int count) {
  for (int k = 0; k < count; ++k) {
    if (PHONE_DIGIT_CODE(digits[k]) < 0) return RULE_NOT_A_DIGIT;
    if (k > 0 && digits[k - 1] == '-' && digits[k] != '-') return RULE_DIGIT_AFTER_GAP;
  }
  return RULE_OK;
}

// ---- Other-band channel assignment ----------------------------------------------
double SPACING_MHZ(int code) { return (code % 2 == 0 ? 0.005 : 0.00625) * (code / 2 + 1); }

namespace {
// Unpacks one side of a split. The word holds the first OSW number in its low 9 bits (transmit) or
// 10 bits (receive), the step code in bits 10 and 11 and the spacing code in the top four. Start
// and end are counted in steps above the base.
chan_assign_side Side(UINT16 word, UINT16 start, UINT16 end, bool tx) {
  chan_assign_side s{};
  s.first = tx ? word & 0x1FF : word & 0x3FF;
  s.step = (word >> 10 & 3) != 0 ? 0.00625 : 0.005;
  s.spacing = SPACING_MHZ(word >> 12 & 0xF);
  s.start = BASE_MHZ() + start * s.step;
  s.end = BASE_MHZ() + end * s.step;
  // A first number beyond the side's own numbers marks a blank side. Side_Word writes 511 or 1023
  // for this purpose.
  s.enabled = s.first < (tx ? OSW_RX_FIRST : OSW_RX_LAST + 1) && s.start < MAX_FREQ;
  // The last number is not stored but follows from the width: 851.0 to 851.5 at 25 kHz is 20
  // spacings, so a first number of 0 gives a last of 20.
  s.last = s.first + static_cast<int>((s.end - s.start) / s.spacing + 0.5);
  if (tx && s.last > OSW_TX_LAST) s.last = OSW_TX_LAST;
  if (!tx && s.last > OSW_RX_LAST) s.last = OSW_RX_LAST;
  return s;
}

const chan_assign_side &Of(const chan_assign_elem &e, bool tx) { return tx ? e.tx : e.rx; }
}  // namespace

// Positions with no stored split come out as empty elements, so the other functions can always
// walk all MAX_ASSIGN of them.
void BUILD_CHAN_ASSIGN(const trunk_sys_grp &g, chan_assign_elem splits[MAX_ASSIGN]) {
  for (int k = 0; k < MAX_ASSIGN; ++k) {
    splits[k] = chan_assign_elem{};
    if (k >= g.ob_chan.no_assign || g.ob_chan.assign == nullptr) continue;
    const ob_assign &a = g.ob_chan.assign[k];
    splits[k].tx = Side(a.Word3, a.ob_tx_start, a.ob_tx_end, true);
    splits[k].rx = Side(a.Word9, a.ob_rx_start, a.ob_rx_end, false);
  }
}

// The number alone tells the side: below OSW_RX_FIRST it is transmit. The last enabled split
// starting at or below the number is used; with first 380 at 851.0125 and 25 kHz spacing, 382 is
// 851.0625. Without such a split the result is 0.
double OSW_FREQ(const chan_assign_elem splits[MAX_ASSIGN], int d) {
  const bool tx = d < OSW_RX_FIRST;
  if (!tx && d > OSW_RX_LAST) d = OSW_RX_LAST;
  const chan_assign_side *found = nullptr;
  for (int k = 0; k < MAX_ASSIGN; ++k) {
    const chan_assign_side &s = Of(splits[k], tx);
    if (s.enabled && s.first <= d) found = &s;
  }
  return found != nullptr ? found->start + (d - found->first) * found->spacing : 0;
}

// Finds the number nearest to a typed frequency, and always returns one. A frequency in a gap
// between two splits ends at the last number of the lower split.
int OSW_TYPED(const chan_assign_elem splits[MAX_ASSIGN], double mhz, bool tx) {
  const chan_assign_side *found = nullptr;
  for (int k = 0; k < MAX_ASSIGN; ++k) {
    const chan_assign_side &s = Of(splits[k], tx);
    if (s.enabled && s.start <= mhz + FREQ_EPSILON) found = &s;
  }
  // Below the first split's start, or with no split enabled, the answer is the first split's first
  // number.
  if (found == nullptr) {
    found = &Of(splits[0], tx);
    mhz = found->start;
  }
  // A system without splits has no spacing, and a frequency far above the
  // split would not fit the number: both end at the split's ends.
  if (found->spacing <= 0) return found->first;
  // With a start of 851.0 and 25 kHz spacing, 851.06 gives 2.4 + 0.5, cut to 2 numbers above the
  // first.
  const double k = (mhz - found->start) / found->spacing + 0.5;
  if (k >= found->last - found->first + 1) return found->last;
  return found->first + static_cast<int>(k);
}

// Steps around in a circle between the side's lowest number and the last number of its splits.
// With no split enabled both ends are the same, and the lowest number is returned.
int OSW_NEXT(const chan_assign_elem splits[MAX_ASSIGN], int d, bool tx, bool up) {
  const int low = tx ? 0 : OSW_RX_FIRST;
  int high = low;
  // Stops at the first blank split, since later ones cannot be in use behind it (see
  // SPLIT_SWITCH).
  for (int k = 0; k < MAX_ASSIGN && Of(splits[k], tx).enabled; ++k) high = Of(splits[k], tx).last;
  if (d < low) d = low;
  if (d > high) d = high;
  if (up) return d >= high ? low : d + 1;
  return d <= low ? high : d - 1;
}

// ---- Changes to the splits ------------------------------------------------------
namespace {
// 5 Hz, in MHz. Starts and ends are sums of doubles, so comparisons between them need this margin.
constexpr double SPLIT_EPSILON = 0.000005;
chan_assign_side &Side_Of(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx) { return tx ? splits[k].tx : splits[k].rx; }
int Cap(bool tx) { return tx ? OSW_TX_LAST : OSW_RX_LAST; }

// Spacings in hundredths of kHz and their codes; 25 kHz is always code 7.
const int SPACINGS[][2] = {{500, 0},  {625, 1},  {1000, 2},  {1250, 3},  {1500, 4},  {1875, 5},  {2000, 6}, {2500, 7},
                           {3000, 10}, {3125, 9}, {3500, 12}, {3750, 11}, {4000, 14}, {4375, 13}, {5000, 15}};

}  // namespace

// Works in whole hertz so that the remainder is exact: 851.013 on a 6.25 kHz grid leaves 500 Hz
// and becomes 851.0125. A value exactly halfway goes down. A grid of zero or less returns the
// frequency unchanged.
double ROUND_TO_GRID(double f, double g) {
  const long fh = static_cast<long>(f * 1000000 + 0.5), gh = static_cast<long>(g * 1000000 + 0.5);
  if (gh <= 0) return f;
  const long r = fh % gh;
  return static_cast<double>(2 * r <= gh ? fh - r : fh - r + gh) / 1000000;
}

// The inverse of SPACING_MHZ, or -1 for a spacing not in the table. Codes 7 and 8 both compute to
// 25 kHz, so the table gives 7 for it.
int SPACING_CODE(double spacing_mhz) {
  // Rounded to a whole number because the spacing is a computed double: 0.01875 MHz becomes 1875.
  const int hundredths = static_cast<int>(spacing_mhz * 100000 + 0.5);
  for (const auto &s : SPACINGS)
    if (s[0] == hundredths) return s[1];
  return -1;
}

// Odd codes are multiples of 6.25 kHz and even ones of 5 kHz, so the step follows from the code
// and always divides the spacing. End and numbers are not touched here; callers run
// SPLIT_RECOMPUTE afterwards.
void SPLIT_SET_SPACING(chan_assign_side &side, int code) {
  side.spacing = SPACING_MHZ(code);
  side.step = code % 2 == 1 ? 0.00625 : 0.005;
}

// The lowest start and the first OSW number split k may have: the band's bottom and the side's
// first number for split 0, otherwise one spacing and one number past the previous split. For k
// above 0 the previous split must already be settled.
void SPLIT_LOWEST(const chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, double *low, int *first) {
  if (k == 0) {
    *low = MIN_FREQ;
    *first = tx ? 0 : OSW_RX_FIRST;
    return;
  }
  const chan_assign_side &p = Of(splits[k - 1], tx);
  *low = p.end + p.spacing;
  *first = p.last + 1;
}

// Settles split k and the enabled splits after it, in rising order, since each takes its first
// number from the one before. The end is rebuilt from the start and the count of numbers, so
// callers must set last before calling.
void SPLIT_RECOMPUTE(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx) {
  for (int i = k; i < MAX_ASSIGN; ++i) {
    chan_assign_side &s = Side_Of(splits, i, tx);
    if (!s.enabled) break;
    double low;
    int first;
    SPLIT_LOWEST(splits, i, tx, &low, &first);
    const UINT16 n = static_cast<UINT16>(s.last - first);  // the last OSW is kept, the first moves
    // A start outside the band is replaced by the lowest one allowed.
    if (RULE_RX_FREQ(s.start) != RULE_OK) s.start = low;
    s.start = ROUND_TO_GRID(s.start, s.step);
    s.end = s.start + n * s.spacing;
    // An end above the band is pulled back to a grid point about one spacing below the top.
    if (s.end > MAX_FREQ + SPLIT_EPSILON) s.end = ROUND_TO_GRID(MAX_FREQ - s.spacing, s.spacing);
    s.first = first;
    // Computed again because the end may just have been pulled back.
    s.last = first + static_cast<int>((s.end - s.start) / s.spacing + 0.5);
    if (s.last > Cap(tx)) s.last = Cap(tx);
    // No OSW number is left for this split, so it becomes blank.
    if (first > Cap(tx)) s.enabled = false;
    if (i + 1 < MAX_ASSIGN) {
      chan_assign_side &next = Side_Of(splits, i + 1, tx);
      // A following split is pushed up only when it would start too close; a wider gap is kept.
      if (next.start < s.end + s.spacing - SPLIT_EPSILON) next.start = s.end + s.spacing;
    }
  }
}

// Typed in kHz, while the sides hold MHz. A spacing that is not in the table is refused before
// anything changes.
int SPLIT_SPACING_TYPED(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, double khz) {
  const int code = SPACING_CODE(khz / 1000);
  if (code < 0) return RULE_NOT_A_SPACING;
  SPLIT_SET_SPACING(Side_Of(splits, k, tx), code);
  SPLIT_RECOMPUTE(splits, k, tx);
  return RULE_OK;
}

void SPLIT_SPACING_STEP(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, bool up) {
  chan_assign_side &side = Side_Of(splits, k, tx);
  const int code = SPACING_CODE(side.spacing);
  // Adding 15 modulo 16 is one step down, so code 0 wraps to 15 (50 kHz). A spacing without a code
  // counts as code 0.
  SPLIT_SET_SPACING(side, ((code < 0 ? 0 : code) + (up ? 1 : 15)) % 16);
  SPLIT_RECOMPUTE(splits, k, tx);
}

// A side moved to run from `start` to `end`: its last OSW number follows
// (never past the cap), and so do the later splits of its side.
static int Move_Side(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, double start, double end) {
  // The number must be stored before SPLIT_RECOMPUTE runs, which derives the end from it. The
  // result is RULE_OK in every case, so callers can return it directly.
  chan_assign_side &side = Side_Of(splits, k, tx);
  side.last = side.first + static_cast<int>((end - start) / side.spacing + 0.5);
  if (side.last > Cap(tx)) side.last = Cap(tx);
  side.start = start;
  side.end = end;
  SPLIT_RECOMPUTE(splits, k, tx);
  return RULE_OK;
}

// The refusals all come before Move_Side, so a refused start leaves the splits as they were.
int SPLIT_START_TYPED(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, double f) {
  chan_assign_side &side = Side_Of(splits, k, tx);
  if (const int refused = RULE_RX_FREQ(f)) return refused;
  f = ROUND_TO_GRID(f, side.step);
  double end = side.end;
  // A start one step or more past the end takes the end along by a single spacing.
  if (f > end + side.step - SPLIT_EPSILON) end += side.spacing;
  // A start still past the end (more than a spacing above it) is refused as well.
  if (end > MAX_FREQ + SPLIT_EPSILON || f > end + SPLIT_EPSILON) return RULE_START_TOO_HIGH;
  double low;
  int first;
  SPLIT_LOWEST(splits, k, tx, &low, &first);
  // Keeps the split clear of the previous one, or of the band's bottom for the first split.
  if (f < low - SPLIT_EPSILON) return RULE_START_TOO_LOW;
  return Move_Side(splits, k, tx, f, end);
}

// The typed end is only a target: after rounding, SPLIT_RECOMPUTE sets it to a whole number of
// spacings above the start. With a start of 851.0 and 25 kHz, 851.06 becomes 851.05, two numbers
// above the first.
int SPLIT_END_TYPED(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, double f) {
  chan_assign_side &side = Side_Of(splits, k, tx);
  if (f < side.start - SPLIT_EPSILON) return RULE_END_BELOW_START;
  if (const int refused = RULE_RX_FREQ(f)) return refused;
  f = ROUND_TO_GRID(f, side.spacing);
  const int last = side.first + static_cast<int>((f - side.start) / side.spacing + 0.5);
  // A typed end beyond the side's numbers is refused, whereas SPLIT_END_STEP is held at the cap.
  if (last > Cap(tx)) return RULE_PAST_LAST_OSW;
  side.last = last;
  side.end = f;
  SPLIT_RECOMPUTE(splits, k, tx);
  return RULE_OK;
}

// The start moves by the side's step, which is finer than or equal to the spacing.
int SPLIT_START_STEP(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, bool up) {
  chan_assign_side &side = Side_Of(splits, k, tx);
  double start = side.start, end = side.end, low;
  int first;
  SPLIT_LOWEST(splits, k, tx, &low, &first);
  if (!up) {
    start -= side.step;
    if (start < low - SPLIT_EPSILON) return RULE_START_TOO_LOW;
  } else {
    // Once the start has reached the end, the end moves up first so that the split does not turn
    // over.
    if (start > end - SPLIT_EPSILON) end += side.spacing;
    start += side.step;
    if (end > MAX_FREQ + SPLIT_EPSILON || start > MAX_FREQ + SPLIT_EPSILON) return RULE_START_TOO_HIGH;
  }
  return Move_Side(splits, k, tx, start, end);
}

// The end moves by a whole spacing, so one step adds or removes one OSW number. It may come down
// as far as the start, which leaves a single number.
int SPLIT_END_STEP(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, bool up) {
  chan_assign_side &side = Side_Of(splits, k, tx);
  const double end = side.end + (up ? side.spacing : -side.spacing);
  if (!up && end < side.start - SPLIT_EPSILON) return RULE_END_BELOW_START;
  if (up && end > MAX_FREQ + SPLIT_EPSILON) return RULE_OUT_OF_BAND;
  return Move_Side(splits, k, tx, side.start, end);  // at the cap the end comes back to the last OSW's frequency
}

int SPLIT_SWITCH(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx) {
  chan_assign_side &side = Side_Of(splits, k, tx);
  // Split 2 follows split 1: while that is blank, split 2 is not switched.
  if (k == 2 && !Of(splits[1], tx).enabled) return RULE_PREVIOUS_BLANK;
  if (side.enabled) {
    if (k == 0) return RULE_FIRST_SPLIT;
    // Later splits take their start and numbers from this one, so they go blank with it.
    for (int i = k; i < MAX_ASSIGN; ++i) Side_Of(splits, i, tx).enabled = false;
    return RULE_OK;
  }
  if (k > 0 && !Of(splits[k - 1], tx).enabled) return RULE_PREVIOUS_BLANK;
  double low;
  int first;
  SPLIT_LOWEST(splits, k, tx, &low, &first);
  // The previous split already ends at the last number of the side.
  if (first > Cap(tx)) return RULE_SPLITS_CONSUMED;
  side.first = first;
  // The old last number is kept if it still lies at or above the new first; otherwise the split
  // starts with one number.
  if (side.last < first) side.last = first;
  side.enabled = true;
  SPLIT_RECOMPUTE(splits, k, tx);
  return RULE_OK;
}

namespace {
UINT16 Side_Word(const chan_assign_side &side, UINT16 stored, bool tx, UINT16 *start, UINT16 *end) {
  // A spacing without a code, as in an empty element, keeps the stored one.
  const int code = SPACING_CODE(side.spacing) < 0 ? stored >> 12 : SPACING_CODE(side.spacing);
  const bool fine = static_cast<long>(side.step * 1000000) == 6250;
  const double step = fine ? 0.00625 : 0.005;
  // A blank side gets a number with all bits set, beyond the side's numbers, which Side reads as
  // not enabled.
  const int first = side.enabled ? side.first : (tx ? 511 : 1023);
  const UINT16 keep = tx ? 0x0200 : 0;  // the reserved bit of the transmit word
  // In steps above the base; a frequency the word cannot hold at its end.
  auto steps = [step](double f) {
    const double w = (f - BASE_MHZ()) / step + 0.5;
    return static_cast<UINT16>(w < 0 ? 0 : w > 65535 ? 65535 : w);
  };
  *start = steps(side.start);
  *end = steps(side.end);
  // Code 8 is also 25 kHz and is written as 7, the code the spacing table uses.
  return static_cast<UINT16>((stored & keep) | first | (fine ? 1 : 0) << 10 | (code == 8 ? 7 : code) << 12);
}
}  // namespace

// Fills existing records only; splits past count are not stored. The old word is passed in because
// Side_Word keeps its reserved bit.
void STORE_CHAN_ASSIGN(const chan_assign_elem splits[MAX_ASSIGN], ob_assign *assign, int count) {
  for (int k = 0; k < count && k < MAX_ASSIGN; ++k) {
    ob_assign &a = assign[k];
    a.Word3 = Side_Word(splits[k].tx, a.Word3, true, &a.ob_tx_start, &a.ob_tx_end);
    a.Word9 = Side_Word(splits[k].rx, a.Word9, false, &a.ob_rx_start, &a.ob_rx_end);
  }
}

// ---- Tones and digital codes ---------------------------------------------------
int RULE_TONE_TENTHS(int tenths) {
  // The tenths must match a table row exactly; there is no nearest tone.
  for (const tone_row &t : TONE_TABLE)
    if (t.tenths == tenths) return RULE_OK;
  return RULE_NOT_A_TONE;
}

int RULE_TONE_HZ(double hz, int *tenths) {
  // Written as a negation so that a value that is not a number is refused too, before it is
  // converted to an integer.
  if (!(hz > 60.0 && hz <= 254.1)) return RULE_NOT_A_TONE;
  // Further decimals are cut off: 100.04 is checked as 1000 tenths. The small addition keeps a
  // product just under a whole number from losing a tenth.
  const int t = static_cast<int>(hz * 10 + 1e-6);
  if (const int refused = RULE_TONE_TENTHS(t)) return refused;
  *tenths = t;
  return RULE_OK;
}

int RULE_DCS(int code) { return CHECK_DCS(code) ? RULE_OK : RULE_NOT_A_CODE; }

int RULE_SQUELCH_CODE(int type, const UINT8 bytes[3]) {
  int code;
  switch (type) {
    case SQUELCH_CSQ: return RULE_OK;
    // The tone code is two bytes, high byte first, and the third byte must be 0.
    case SQUELCH_CTC: return bytes[2] == 0 && ENCODE_CT_CODE(nullptr, nullptr, bytes[0] << 8 | bytes[1]) ? RULE_OK : RULE_NOT_A_TONE;
    case SQUELCH_DCS: return DECODE_DCS_CODE(&code, bytes) ? RULE_OK : RULE_NOT_A_CODE;
    default: return RULE_OUT_OF_RANGE;
  }
}

// ---- Numbers -------------------------------------------------------------------
int RULE_UNITS(long value, int unit, long low, long high) {
  // The range is checked first, so a value that breaks both rules is reported as out of range.
  // Multiples count from 0, not from low: with unit 5 and a range from 3 to 20, 10 passes and 13
  // does not. A unit of 0 or less switches the second check off.
  if (const int refused = RULE_RANGE(value, low, high)) return refused;
  return unit > 0 && value % unit != 0 ? RULE_OFF_RASTER : RULE_OK;
}

int RULE_RANGE(long value, long low, long high) { return value >= low && value <= high ? RULE_OK : RULE_OUT_OF_RANGE; }

// 1 to 4094, except for 508 to 511.
int RULE_TALKGROUP(unsigned tg) {
  if (tg == 0 || tg > 0xFFE) return RULE_OUT_OF_RANGE;
  return tg >= 508 && tg <= 511 ? RULE_RESERVED : RULE_OK;
}

// Unlike a talkgroup, 0 is accepted here: HAS_ANNOUNCEMENT reads it as no announcement group.
int RULE_ANNOUNCEMENT(unsigned group) { return group <= 0xFFE ? RULE_OK : RULE_OUT_OF_RANGE; }

// 1 to 65534, except for 8128 to 8191.
int RULE_INDIVIDUAL_ID(unsigned id) {
  if (id == 0 || id > 0xFFFE) return RULE_OUT_OF_RANGE;
  return id >= 8128 && id <= 8191 ? RULE_RESERVED : RULE_OK;
}

// ---- Lists ---------------------------------------------------------------------
int LIST_LIMIT(list_kind kind) {
  // An unknown kind has the limit 0, so RULE_ADD refuses it.
  switch (kind) {
    case LIST_ZONES: return MAX_ZONES;
    case LIST_ZONE_CHANNELS:
      // This limit depends on the keypad feature of the current database, so it can change while
      // the list stays the same.
      return (ADBARRAY.radio_feature.Byte4 & FEATURE_KEYPAD_MD) != 0 ? MAX_ZONE_CHAN_KEYPAD : MAX_ZONE_CHAN;
    case LIST_PERS_VECTOR: return MAX_PERS_VEC;
    case LIST_CONV_PERS: return MAX_CONV;
    case LIST_TRUNK_SYS: return MAX_TRUNK_SYS;
    case LIST_TALKGROUPS: return MAX_TALKGRP;
    case LIST_SCAN: return static_cast<int>(sizeof ADBARRAY.scan_mem.scan_list);
    case LIST_CALLS: return MAX_CALL - 1;  // the table keeps one entry more than the list
    case LIST_PHONES: return MAX_PHONE;
    default: return 0;
  }
}

// count is the number of entries before the new one is added, so a list exactly at its limit is
// refused here but passes RULE_COUNT.
int RULE_ADD(list_kind kind, int count) { return count < LIST_LIMIT(kind) ? RULE_OK : RULE_LIST_FULL; }

int RULE_COUNT(list_kind kind, int count) { return count <= LIST_LIMIT(kind) ? RULE_OK : RULE_TOO_MANY; }

// ---- References between records -------------------------------------------------
// Every number taken from a byte is checked against its list before it is
// used: a codeplug may name what is not there.
namespace {
// Kind code of vector entry e (1-based); 0 when there is no such entry.
UINT16 Entry_Kind(int e) {
  const pers_vect_block &v = ADBARRAY.pers_v;
  if (e < 1 || e > v.no_pers_vec || v.pers_vect == nullptr) return 0;
  return v.pers_vect[e - 1];
}

bool Has_Conventional_Entry() {
  for (int e = 1; e <= ADBARRAY.pers_v.no_pers_vec; ++e)
    if (Entry_Kind(e) == T_CONV_VECT) return true;
  return false;
}

// Trunked entries among the first `upto` entries of the vector.
int Trunk_Entries(int upto) {
  int n = 0;
  for (int e = 1; e <= upto; ++e)
    if (Entry_Kind(e) == T_TRUNK_PERS) ++n;
  return n;
}
}  // namespace

// Splits a zone channel byte into its vector entry (upper half, from 1) and an index (lower half).
// With a vector of trunked, conventional, trunked, 0x32 is index 2 of trunked personality 2, and
// 0x21 is conventional personality 2. pers is 0 when the record named does not exist.
channel_choice CHANNEL_SELECTS(UINT8 channel) {
  const int e = channel >> 4, low = channel & 0x0F;
  switch (Entry_Kind(e)) {
    case T_TRUNK_PERS: {
      // A trunked personality's number is its place among the trunked entries, not its place in
      // the vector.
      const int n = Trunk_Entries(e);
      return {CHANNEL_TRUNK, n <= ADBARRAY.no_trunk_pers && ADBARRAY.trunk_pers != nullptr ? n : 0, low};
    }
    case T_CONV_VECT: return {CHANNEL_CONV, low + 1 <= PERS_COUNT(CHANNEL_CONV) ? low + 1 : 0, low};
    default: return {CHANNEL_INVALID, 0, low};
  }
}

// Vector entry of the n-th entry of the kind (conventional: the one entry
// for all of them); 0 when there is none.
static int Entry_Of(channel_kind kind, int n) {
  const pers_vect_block &v = ADBARRAY.pers_v;
  int seen = 0;
  for (int e = 1; e <= v.no_pers_vec && v.pers_vect != nullptr; ++e) {
    if (kind == CHANNEL_CONV && v.pers_vect[e - 1] == T_CONV_VECT) return e;
    if (kind == CHANNEL_TRUNK && v.pers_vect[e - 1] == T_TRUNK_PERS && ++seen == n) return e;
  }
  return 0;
}

// The reverse of CHANNEL_SELECTS: conventional personality 2 in vector entry 2 gives 0x21. When
// there is no matching entry the upper half is 0, which CHANNEL_SELECTS reports as invalid.
// Numbers over 15 in the lower half are cut.
UINT8 CHANNEL_BYTE(channel_kind kind, int pers, int index) {
  if (kind == CHANNEL_CONV) return static_cast<UINT8>(Entry_Of(CHANNEL_CONV, 1) << 4 | ((pers - 1) & 0x0F));
  return static_cast<UINT8>(Entry_Of(CHANNEL_TRUNK, pers) << 4 | (index & 0x0F));
}

int PERS_COUNT(channel_kind kind) {
  if (kind == CHANNEL_CONV) return Has_Conventional_Entry() && ADBARRAY.conv_pers != nullptr ? ADBARRAY.conv_v.no_conv : 0;
  if (kind != CHANNEL_TRUNK || ADBARRAY.trunk_pers == nullptr) return 0;
  const int entries = Trunk_Entries(ADBARRAY.pers_v.no_pers_vec);
  // The vector and the table may disagree, so only personalities present in both are counted.
  return entries < ADBARRAY.no_trunk_pers ? entries : ADBARRAY.no_trunk_pers;
}

// Personalities are numbered from 1; a number outside the table gives a null pointer, which
// callers must check.
const trunk_talkgrp_blk *TALKGROUPS_OF(int pers) {
  if (pers < 1 || pers > ADBARRAY.no_trunk_pers || ADBARRAY.trunk_pers == nullptr) return nullptr;
  return &ADBARRAY.trunk_pers[pers - 1].talkgrp_blk;
}

bool HAS_ANNOUNCEMENT(int pers) {
  const trunk_talkgrp_blk *g = TALKGROUPS_OF(pers);
  // The group number is in the upper 12 bits of Word3.
  return g != nullptr && (g->Word3 >> 4) != 0;
}

bool SELECTS_ANNOUNCEMENT(UINT8 channel) {
  const channel_choice c = CHANNEL_SELECTS(channel);
  return c.kind == CHANNEL_TRUNK && c.index == 0;
}

// A missing zone table counts as no zones, so ZONE_OF needs no check of its own for it.
int ZONE_COUNT() { return ADBARRAY.zone_chan.zone != nullptr ? ADBARRAY.zone_chan.no_zones : 0; }

zone_channel *ZONE_OF(int zone) {
  if (zone < 1 || zone > ZONE_COUNT()) return nullptr;
  return &ADBARRAY.zone_chan.zone[zone - 1];
}

int RULE_ZONE_CHANNEL(UINT8 channel) {
  const channel_choice c = CHANNEL_SELECTS(channel);
  if (c.kind == CHANNEL_INVALID || c.pers == 0) return RULE_NO_SUCH_RECORD;
  if (c.kind == CHANNEL_CONV) return RULE_OK;
  const trunk_talkgrp_blk *g = TALKGROUPS_OF(c.pers);
  // Index 0 stands for the announcement group, which must be set; other indexes are talkgroup
  // numbers from 1. Conventional channels were settled above by the test of pers.
  const bool exists = c.index == 0 ? HAS_ANNOUNCEMENT(c.pers) : g != nullptr && c.index <= g->no_talkgrp;
  return exists ? RULE_OK : RULE_NO_SUCH_RECORD;
}

int RULE_SCAN_MEMBER(UINT8 entry) {
  // Both halves count from 0: 0x12 is channel 3 of zone 2.
  const zone_channel *z = ZONE_OF((entry >> 4) + 1);
  const int channel = (entry & 0x0F) + 1;
  if (z == nullptr || z->talkgroup == nullptr || channel > z->no_channels) return RULE_NO_SUCH_RECORD;
  // The channel exists, but an announcement group may not be scanned, so the refusal is a
  // different one.
  return SELECTS_ANNOUNCEMENT(z->talkgroup[channel - 1]) ? RULE_OUT_OF_RANGE : RULE_OK;
}

int RULE_PERS_SYSTEM(const trunk_pers_grp &p) { return PERS_SYSTEM(p) != nullptr ? RULE_OK : RULE_NO_SUCH_RECORD; }

int RULE_FAILSOFT_TYPE(const trunk_pers_grp &p, int type) {
  const trunk_sys_grp *g = PERS_SYSTEM(p);
  // A personality whose system does not exist is treated like one without wide area coverage.
  const bool wac = g != nullptr && (g->sys_blk.Byte11 & SYS_ROAM) == 0 && (g->sys_blk.Byte2 & SYS_ASEL_SEL) >> 6 == ASEL_WAC;
  if (type < 0 || type > 3) return RULE_OUT_OF_RANGE;
  // Wide area coverage without roaming allows types 0 and 3, the other systems 0 to 2.
  return (wac ? type == 0 || type == 3 : type <= 2) ? RULE_OK : RULE_OUT_OF_RANGE;
}

int FS_TYPE(const trunk_pers_grp &p) { return p.talkgrp_blk.Byte2 >> 6; }

// The type sits in the top two bits and the lower six are kept. Callers should check it with
// RULE_FAILSOFT_TYPE first, as larger values are simply masked.
void SET_FS_TYPE(trunk_pers_grp &p, int type) {
  p.talkgrp_blk.Byte2 = static_cast<UINT8>((p.talkgrp_blk.Byte2 & 0x3F) | (type & 3) << 6);
}

// A missing list counts as 0 whatever its count field says.
int FAILSOFT_COUNT(const trunk_pers_grp &p) {
  return ADB_OBT_SET() ? (p.fs_blk.fs_chan != nullptr ? p.fs_blk.no_failsoft : 0)
                       : (p.fschan_blk.fs_chan != nullptr ? p.fschan_blk.no_failsoft : 0);
}

// Lengthens the failsoft list to what the type needs: one entry per talkgroup, the fixed wide area
// number, or none. It never shortens a list. When memory cannot be had it returns false before
// changing any field of p.
bool GROW_FAILSOFT(trunk_pers_grp &p) {
  const int type = FS_TYPE(p);
  const int needed = type == FS_TG ? p.talkgrp_blk.no_talkgrp : type == FS_WAC ? WAC_FAILSOFT : 0;
  const int n = FAILSOFT_COUNT(p);
  if (n >= needed) return true;
  if (ADB_OBT_SET()) {
    void *list = p.fs_blk.fs_chan;
    if (!ADB_RESIZE(&list, n, needed, sizeof(fs_chan_inc))) return false;
    p.fs_blk.fs_chan = static_cast<fs_chan_inc *>(list);
    // New entries start disabled, with a receive number of 380, the first one of that side.
    for (int i = n; i < needed; ++i) p.fs_blk.fs_chan[i] = {FS_DISABLED, static_cast<UINT16>(FS_DISABLED | 380)};
    p.fs_blk.no_failsoft = static_cast<UINT8>(needed);
  } else {
    void *list = p.fschan_blk.fs_chan;
    if (!ADB_RESIZE(&list, n, needed, 2)) return false;
    p.fschan_blk.fs_chan = static_cast<UINT16 *>(list);
    const trunk_sys_grp *g = PERS_SYSTEM(p);
    const bool splinter = g != nullptr && (g->sys_blk.Byte13 & SYS_SPLINTER) != 0;
    // The top bit plus channel 800 or 802, so that the default lies on the splinter or the normal
    // raster.
    for (int i = n; i < needed; ++i) p.fschan_blk.fs_chan[i] = splinter ? 0x8320 : 0x8322;
    p.fschan_blk.no_failsoft = static_cast<UINT8>(needed);
  }
  return true;
}

// Brings scan times into the ranges accepted here: two are held to at most 10, and values that may
// not be 0 become 1. Values already valid stay unchanged.
void MEND_SCAN_TIMES(radio_scan_block &r) {
  constexpr UINT8 second = 0x07, initial = 0xF8;  // Byte8
  if (r.scan_response > 10) r.scan_response = 10;
  if (r.monitor_hold > 10) r.monitor_hold = 10;
  for (UINT8 *v : {&r.monitor_hold, &r.scan_search, &r.roam_scan_act_timer})
    if (*v == 0) *v = 1;
  // The two fields of Byte8 are mended separately, each getting a 1 in its lowest bit: a Byte8 of
  // 0 becomes 0x09.
  if ((r.Byte8 & initial) == 0) r.Byte8 = static_cast<UINT8>(r.Byte8 | 1 << 3);
  if ((r.Byte8 & second) == 0) r.Byte8 = static_cast<UINT8>(r.Byte8 | 1);
}

// ---- Size ----------------------------------------------------------------------
int RADIO_CODEPLUG_SIZE() { return ADBARRAY.radio_info.int_cp_size + ADBARRAY.radio_info.ext_cp_size; }

int RULE_FITS() {
  const int needed = CODEPLUG_BYTES_NEEDED();
  // A need of 0 means the database cannot be packed, so inconsistent tables are also reported as
  // too large.
  return needed != 0 && needed <= RADIO_CODEPLUG_SIZE() ? RULE_OK : RULE_TOO_LARGE;
}
