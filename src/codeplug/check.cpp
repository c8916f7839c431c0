// The check before programming: the database walked record by record, each
// value put to its rule (codeplug/rules.h), every refusal kept.  Records and
// fields are named as the codeplug tool's dump names them.
#include "codeplug/check.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "codeplug/rules.h"

// Walks the radio database in ADBARRAY and puts its counts, frequencies, codes and indexes to the
// rule functions, writing a readable problem for each value refused. CHECK_CODEPLUG clears the
// shared CHECK_RESULT, then runs the section checks in turn; a refusal does not stop the walk.
// Refusals pass through helpers such as Frequency, Count and Softpot or are reported directly, and
// all end in Problem, the one place that adds to the list. CHECK_LINE reads that list afterwards,
// so it shows the latest run until the next one clears the count.
check_result CHECK_RESULT;

namespace {

// Where a problem lies: a record and a field, each a format with at most
// one number (a record's or an entry's index).
struct place {
  // Both sizes must match record and field in check_problem: Problem copies by the destination's
  // size, so a larger destination would read past the end of these arrays.
  char record[32], field[24];
};

// snprintf ignores an argument its format does not use, so a plain name such as "conv_v" takes a
// dummy 0 for r, and f may be left out. Text too long for its array is cut but still terminated.
place At(const char *record, int r, const char *field, int f = 0) {
  place p{};
  std::snprintf(p.record, sizeof p.record, record, r);
  std::snprintf(p.field, sizeof p.field, field, f);
  return p;
}

// Takes the next number even when the list is full, so count gives the true total while only the
// first CHECK_MAX problems are stored: the 101st raises count to 101 and returns. Without a `why`,
// the rule's own text for the code is used.
void Problem(const place &at, int code, const char *value, const char *why = nullptr) {
  const int n = CHECK_RESULT.count++;
  if (n >= CHECK_MAX) return;
  check_problem &p = CHECK_RESULT.problem[n];
  std::memcpy(p.record, at.record, sizeof p.record);
  std::memcpy(p.field, at.field, sizeof p.field);
  std::snprintf(p.value, sizeof p.value, "%s", value);
  p.code = code;
  std::snprintf(p.why, sizeof p.why, "%s", why != nullptr ? why : RULE_TEXT(code));
}

void Number_Problem(const place &at, int code, long value, const char *why = nullptr) {
  char text[24];
  std::snprintf(text, sizeof text, "%ld", value);
  Problem(at, code, text, why);
}

// A frequency refused by its rule, with the range it lies outside.
void Frequency(const place &at, int code, double mhz) {
  // Callers pass the rule's answer straight in, accepted or not, so the accepted case ends here.
  if (code == RULE_OK) return;
  char value[24], why[64];
  std::snprintf(value, sizeof value, "%.5f MHz", mhz);
  // The transmit-band refusal uses the rule's own text. Every other code is explained by MIN_FREQ
  // and MAX_FREQ, so a new kind of refusal would need its own branch.
  if (code == RULE_OUT_OF_TX_BAND)
    std::snprintf(why, sizeof why, "%s", RULE_TEXT(code));
  else
    std::snprintf(why, sizeof why, "outside %.5f-%.5f MHz", MIN_FREQ, MAX_FREQ);
  Problem(at, code, value, why);
}

// A count equal to the limit passes: with a limit of 16, 16 is accepted and 17 reported. This only
// reports, so a caller that walks a fixed-size array still needs its own bound.
void Count(const place &at, int count, int limit) {
  if (count <= limit) return;
  char why[64];
  std::snprintf(why, sizeof why, "more than the radio's %d", limit);
  Number_Problem(at, RULE_TOO_MANY, count, why);
}

void Count(const place &at, list_kind kind, int count) { Count(at, count, LIST_LIMIT(kind)); }

// ---- Alignment -----------------------------------------------------------------
// The softpots the alignment screens set, with the screens' ranges.
struct softpot_row {
  const char *name;
  // Exactly one of the two member pointers is set in each row, and Check_Alignment tests `single`
  // to choose. A row with both null would be read through a null `points`.
  UINT8 radio_hw_config::*single;       // one byte, or
  UINT8 (radio_hw_config::*points)[7];  // one a point
  int high;
};
const softpot_row SOFTPOTS[] = {
    {"mod_atten[%d]", nullptr, &radio_hw_config::mod_atten, 63},          // deviation balance
    {"rf_power_1[%d]", nullptr, &radio_hw_config::rf_power_1, 127},       // transmit power, low level
    {"rf_power_2[%d]", nullptr, &radio_hw_config::rf_power_2, 127},       // transmit power, high level
    {"squelch_atten[%d]", nullptr, &radio_hw_config::squelch_atten, 63},  // squelch
    {"dtmf_enc_dev", &radio_hw_config::dtmf_enc_dev, nullptr, 31},        // DTMF deviation
    {"hs_enc_dev", &radio_hw_config::hs_enc_dev, nullptr, 31},            // high-speed data deviation
};

// Points are numbered from 0, unlike the records and list entries of the later checks, which count
// from 1. A one-byte softpot has no %d in its name, so its point is not printed.
void Softpot(const softpot_row &r, int value, int point) {
  if (RULE_RANGE(value, 0, r.high) == RULE_OK) return;
  char why[64];
  std::snprintf(why, sizeof why, "outside the alignment screen's 0-%d", r.high);
  Number_Problem(At("radio_hw", 0, r.name, point), RULE_OUT_OF_RANGE, value, why);
}

void Check_Alignment() {
  const radio_hw_config &hw = ADBARRAY.radio_hw;
  // A point is where the radio is keyed and tuned: inside what it may use.
  for (int i = 0; i < 7; ++i) {
    // freq_point is an offset in 5 kHz steps: with a base of 801.0 MHz, an offset of 10000 gives
    // 801.0 + 50.0 = 851.0 MHz.
    const double f = BASE_MHZ() + hw.freq_point[i] * 0.005;
    Frequency(At("radio_hw", 0, "freq_point[%d]", i), RULE_TX_FREQ(f) == RULE_OK ? RULE_OK : RULE_OUT_OF_BAND, f);
  }
  for (const softpot_row &r : SOFTPOTS) {
    if (r.single != nullptr) {
      Softpot(r, hw.*r.single, 0);
      continue;
    }
    for (int i = 0; i < 7; ++i) Softpot(r, (hw.*r.points)[i], i);
  }
}

// ---- Conventional --------------------------------------------------------------
void Code(const conv_pers_block &p, bool tx, int n) {
  // Byte16 holds both squelch types, receive in bits 0-1 and transmit in bits 2-3: 0x09 gives
  // receive type 1 and transmit type 2.
  const int type = tx ? (p.Byte16 >> 2 & 3) : (p.Byte16 & 3);
  const UINT8 *bytes = tx ? p.tx_enc : p.rx_dec;
  const int code = RULE_SQUELCH_CODE(type, bytes);
  if (code == RULE_OK) return;
  const place at = At("conv_pers[%d]", n, tx ? "tx_enc" : "rx_dec");
  char value[24];
  // An out-of-range answer concerns the type, so the type is printed; other refusals concern the
  // stored code, so its three bytes are shown in hex.
  if (code == RULE_OUT_OF_RANGE) {
    std::snprintf(value, sizeof value, "squelch type %d", type);
    Problem(at, code, value, "no squelch type of the radio");
  } else {
    std::snprintf(value, sizeof value, "%02X %02X %02X", bytes[0], bytes[1], bytes[2]);
    Problem(at, code, value);
  }
}

void Check_Conventional() {
  const adb_record_type &d = ADBARRAY;
  Count(At("conv_v", 0, "no_conv"), LIST_CONV_PERS, d.conv_v.no_conv);
  // The count is checked before this return, so an excessive one is reported even when no table is
  // held.
  if (d.conv_pers == nullptr) return;
  for (int i = 0; i < d.conv_v.no_conv; ++i) {
    const conv_pers_block &p = d.conv_pers[i];
    const int n = i + 1;
    Frequency(At("conv_pers[%d]", n, "rx_chan"), RULE_RX_FREQ(CONV_FREQ(p, false)), CONV_FREQ(p, false));
    Code(p, false, n);
    if ((p.Byte17 & 0x08) != 0) continue;  // receive only: the transmit side is not used
    Frequency(At("conv_pers[%d]", n, "tx_chan"), RULE_TX_FREQ(CONV_FREQ(p, true)), CONV_FREQ(p, true));
    Code(p, true, n);
  }
}

// ---- Trunking systems -------------------------------------------------------------
void Check_800_Channels(const trunk_sys_grp &g, int n) {
  const ctrl_chan_blk &c = g.cchan_blk;
  Count(At("trunk_sys[%d]", n, "no_ctrl_chan"), c.no_ctrl_chan, CTRL_CHAN_800_LIMIT(g.sys_blk));
  for (int k = 0; k < c.no_ctrl_chan && c.ctrl_chan_list != nullptr; ++k) {
    const int channel = c.ctrl_chan_list[k];
    const place at = At("trunk_sys[%d]", n, "ctrl_chan[%d]", k + 1);
    // A refused channel number gives no frequency to judge, so the band test is skipped and each
    // channel yields at most one problem.
    if (RULE_CHAN_800(g.sys_blk, channel) != RULE_OK) {
      Number_Problem(at, RULE_OFF_RASTER, channel);
      continue;
    }
    const double f = CHAN_800_FREQ(g.sys_blk, channel);
    // A splinter system may reach 12.5 kHz lower: a MIN_FREQ of 851.0 would give a floor of
    // 850.9875 MHz.
    const double low = (g.sys_blk.Byte13 & SYS_SPLINTER) != 0 ? MIN_FREQ - 0.0125 : MIN_FREQ;
    if (!FREQ_IN(f, low, MAX_FREQ)) Frequency(at, RULE_OUT_OF_BAND, f);
  }
}

// The frequency of OSW number d through the system's splits; false when
// none holds it.
bool Osw_Freq(const trunk_sys_grp &g, int d, double *mhz) {
  chan_assign_elem splits[MAX_ASSIGN];
  BUILD_CHAN_ASSIGN(g, splits);
  *mhz = OSW_FREQ(splits, d);
  // *mhz is written even when the answer is false, so callers must test the result before using
  // the frequency.
  return *mhz > 0;
}

void Check_Splits(const trunk_sys_grp &g, int n) {
  Count(At("trunk_sys[%d]", n, "no_assign"), g.ob_chan.no_assign, MAX_ASSIGN);
  chan_assign_elem splits[MAX_ASSIGN];
  BUILD_CHAN_ASSIGN(g, splits);
  // The local array holds MAX_ASSIGN splits, so the loop stops there even when no_assign is
  // larger; Count has already reported the excess.
  for (int k = 0; k < g.ob_chan.no_assign && k < MAX_ASSIGN && g.ob_chan.assign != nullptr; ++k) {
    for (const bool tx : {true, false}) {
      const chan_assign_side &s = tx ? splits[k].tx : splits[k].rx;
      // The start and end of a side that is not enabled are not judged, whatever they hold.
      if (!s.enabled) continue;
      const char *record = "trunk_sys[%d]";
      Frequency(At(record, n, tx ? "assign[%d].tx_start" : "assign[%d].rx_start", k + 1), RULE_RX_FREQ(s.start), s.start);
      Frequency(At(record, n, tx ? "assign[%d].tx_end" : "assign[%d].rx_end", k + 1), RULE_RX_FREQ(s.end), s.end);
    }
  }
}

void Check_Other_Band_Channels(const trunk_sys_grp &g, int n) {
  const ob_ctrl_chan &c = g.cc_blk;
  const int asel = (g.sys_blk.Byte2 & SYS_ASEL_SEL) >> 6;
  // The limit depends on the system's ASEL setting: four control channels for ASEL_NONE and
  // ASEL_LOCAL, eight otherwise.
  Count(At("trunk_sys[%d]", n, "no_ctrl_chan"), c.no_ctrl_chan, asel == ASEL_NONE || asel == ASEL_LOCAL ? 4 : 8);
  for (int k = 0; k < c.no_ctrl_chan && c.ctrl_chan_list != nullptr; ++k) {
    const ctrl_chan &pair = c.ctrl_chan_list[k];
    const int osw[2] = {pair.ctrl_tx, pair.ctrl_rx};
    for (int side = 0; side < 2; ++side) {
      const bool tx = side == 0;
      const place at = At("trunk_sys[%d]", n, tx ? "ctrl_chan[%d].tx" : "ctrl_chan[%d].rx", k + 1);
      double f = 0;
      // Each side has its own number range, transmit up to 379 and receive 380-759. A pair of 100
      // and 480 goes on to the split lookup, while 400 on the transmit side is refused without
      // one.
      const bool numbered = tx ? osw[side] <= 379 : osw[side] >= 380 && osw[side] <= 759;
      if (!numbered || !Osw_Freq(g, osw[side], &f))
        Number_Problem(at, RULE_OFF_RASTER, osw[side], "no channel of the system's splits");
      else
        Frequency(at, RULE_RX_FREQ(f), f);
    }
  }
}

void Check_Systems() {
  const adb_record_type &d = ADBARRAY;
  Count(At("system_v", 0, "no_trunk"), LIST_TRUNK_SYS, d.system_v.no_trunk);
  constexpr int id_words = sizeof d.trunk_id.system_id / sizeof d.trunk_id.system_id[0];
  for (int i = 0; i < d.system_v.no_trunk && d.trunk_sys != nullptr; ++i) {
    const trunk_sys_grp &g = d.trunk_sys[i];
    const int n = i + 1;
    // The last word of the table, index id_words, is still accepted, and so is 0.
    if (g.sys_blk.sys_id_ind > id_words)
      Number_Problem(At("trunk_sys[%d]", n, "sys_id_ind"), RULE_NO_SUCH_RECORD, g.sys_blk.sys_id_ind,
                     "names no word of the system ID table");
    // The other-band bit belongs to the whole database, so every system takes the same branch:
    // splits and OSW numbers, or 800 MHz channel numbers.
    if (ADB_OBT_SET()) {
      Check_Splits(g, n);
      Check_Other_Band_Channels(g, n);
    } else {
      Check_800_Channels(g, n);
    }
  }
}

// ---- Trunked personalities ----------------------------------------------------------
void Check_Trunked() {
  const adb_record_type &d = ADBARRAY;
  constexpr int id_entries = sizeof d.trunk_id.individual_id / sizeof d.trunk_id.individual_id[0];
  for (int i = 0; i < d.no_trunk_pers && d.trunk_pers != nullptr; ++i) {
    const trunk_pers_grp &p = d.trunk_pers[i];
    const int n = i + 1;
    if (RULE_PERS_SYSTEM(p) != RULE_OK)
      Number_Problem(At("trunk_pers[%d]", n, "trunk_sys"), RULE_NO_SUCH_RECORD, p.pers_blk.trunk_sys,
                     "names no trunking system");
    const trunk_talkgrp_blk &t = p.talkgrp_blk;
    Count(At("trunk_pers[%d]", n, "no_talkgrp"), LIST_TALKGROUPS, t.no_talkgrp);
    for (int k = 0; k < t.no_talkgrp && t.tg_struct != nullptr; ++k) {
      // The talkgroup number sits above the low four bits, which are dropped: 0x1234 is judged and
      // printed as 123. The announcement group in Word3 is read the same way.
      const unsigned tg = t.tg_struct[k] >> 4;
      const int code = RULE_TALKGROUP(tg);
      if (code == RULE_OK) continue;
      char value[24];
      std::snprintf(value, sizeof value, "%03X", tg);
      Problem(At("trunk_pers[%d]", n, "talkgroup[%d]", k + 1), code, value);
    }
    if (RULE_ANNOUNCEMENT(t.Word3 >> 4) != RULE_OK) {
      char value[24];
      std::snprintf(value, sizeof value, "%03X", t.Word3 >> 4);
      Problem(At("trunk_pers[%d]", n, "announcement"), RULE_OUT_OF_RANGE, value);
    }
    // An index of 0 stands for the first entry, so 0 and 1 both check individual_id[0].
    const int index = t.ind_id_index == 0 ? 1 : t.ind_id_index;
    const place id = At("trunk_pers[%d]", n, "ind_id_index");
    // This bound must come before the table is read, as the next branch uses index - 1 directly.
    // That branch reports the table entry, not the personality, so a bad ID shared by two
    // personalities is listed twice.
    if (index > id_entries) {
      Number_Problem(id, RULE_NO_SUCH_RECORD, t.ind_id_index, "names no entry of the individual ID table");
    } else if (const int code = RULE_INDIVIDUAL_ID(d.trunk_id.individual_id[index - 1].id)) {
      char value[24];
      std::snprintf(value, sizeof value, "%u", d.trunk_id.individual_id[index - 1].id);
      Problem(At("trunk_id", 0, "individual_id[%d]", index), code, value);
    }
  }
}

// ---- Zones, scan list, lists ---------------------------------------------------------
void Check_Zones() {
  const adb_record_type &d = ADBARRAY;
  Count(At("zone_chan", 0, "no_zones"), LIST_ZONES, d.zone_chan.no_zones);
  Count(At("pers_v", 0, "no_pers_vec"), LIST_PERS_VECTOR, d.pers_v.no_pers_vec);
  // ZONE_OF takes zone numbers from 1, the same numbers the problem records show.
  for (int z = 1; z <= ZONE_COUNT(); ++z) {
    const zone_channel &zone = *ZONE_OF(z);
    Count(At("zone[%d]", z, "no_channels"), LIST_ZONE_CHANNELS, zone.no_channels);
    for (int c = 1; c <= zone.no_channels && zone.talkgroup != nullptr; ++c) {
      const UINT8 byte = zone.talkgroup[c - 1];
      if (RULE_ZONE_CHANNEL(byte) == RULE_OK) continue;
      // The rule has already refused the byte; decoding it only picks the reason. The order
      // matters: an invalid vector entry is ruled out before the personality is looked at, and a
      // missing personality before the talkgroup is blamed.
      const channel_choice choice = CHANNEL_SELECTS(byte);
      const char *why = choice.kind == CHANNEL_INVALID ? "names no entry of the personality vector"
                        : choice.pers == 0              ? "names a personality that does not exist"
                                                        : "names a talkgroup past its personality's list";
      char value[24];
      std::snprintf(value, sizeof value, "0x%02X", byte);
      Problem(At("zone[%d]", z, "channel[%d]", c), RULE_NO_SUCH_RECORD, value, why);
    }
  }
  const radio_scan_member &s = d.scan_mem;
  Count(At("scan_mem", 0, "no_scan"), LIST_SCAN, s.no_scan);
  // Walks every slot of the list, not just no_scan of them, because empty slots are marked 0xFF
  // and members may lie anywhere between them.
  for (int k = 0; k < LIST_LIMIT(LIST_SCAN); ++k) {
    const UINT8 entry = s.scan_list[k];
    if (entry == 0xFF) continue;
    const int code = RULE_SCAN_MEMBER(entry);
    if (code == RULE_OK) continue;
    char value[24];
    // The high four bits are the zone and the low four the channel, both stored from 0: 0x23
    // prints as zone 3 channel 4.
    std::snprintf(value, sizeof value, "zone %d channel %d", (entry >> 4) + 1, (entry & 0x0F) + 1);
    Problem(At("scan_mem", 0, "scan_list[%d]", k + 1), code, value,
            code == RULE_NO_SUCH_RECORD ? "names a zone channel that does not exist" : "an announcement group cannot be scanned");
  }
  Count(At("call_id", 0, "no_call"), LIST_CALLS, d.call_id.no_call);
  Count(At("phone_list", 0, "no_phone"), LIST_PHONES, d.phone_list.no_phone);
}

void Check_Size() {
  if (RULE_FITS() == RULE_OK) return;
  const int needed = CODEPLUG_BYTES_NEEDED();
  char value[24], why[64];
  // A size of 0 means no exact figure is available, so the text gives CODEPLUG_END as the size
  // exceeded.
  if (needed == 0)
    std::snprintf(value, sizeof value, "more than %d bytes", CODEPLUG_END);
  else
    std::snprintf(value, sizeof value, "%d bytes", needed);
  std::snprintf(why, sizeof why, "does not fit the radio's %d bytes of codeplug memory", RADIO_CODEPLUG_SIZE());
  Problem(At("codeplug", 0, "size"), RULE_TOO_LARGE, value, why);
}

}  // namespace

int CHECK_CODEPLUG(bool alignment) {
  // Resetting the count is enough to empty the list, since CHECK_LINE refuses entries at or past
  // it and Problem overwrites the old ones.
  CHECK_RESULT.count = 0;
  if (alignment) Check_Alignment();
  Check_Conventional();
  Check_Systems();
  Check_Trunked();
  Check_Zones();
  Check_Size();
  return CHECK_RESULT.count;
}

void CHECK_LINE(int i, char *out, int size) {
  if (size <= 0) return;
  out[0] = '\0';
  // Both upper bounds are needed because count may pass CHECK_MAX: with 130 problems, i = 100 is
  // below count but was not stored. Such an index leaves an empty string in `out`.
  if (i < 0 || i >= CHECK_RESULT.count || i >= CHECK_MAX) return;
  const check_problem &p = CHECK_RESULT.problem[i];
  std::snprintf(out, static_cast<size_t>(size), "%s: %s = %s: %s", p.record, p.field, p.value, p.why);
}
