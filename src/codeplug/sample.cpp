// A sample codeplug worth looking at: what a radio of the model might carry
// in service, for the simulated radio of ./run.sh and for trying the editors.
#include <cmath>
#include <cstring>

#include "codeplug/blocks.h"
#include "codeplug/factory.h"

namespace {

template <typename T>
T *Table(int n) {
  int failed;
  return static_cast<T *>(ADB_ALLOC(n, sizeof(T), &failed));
}

// Stored forms of the signalling the sample's personalities use: a tone's
// value (307200 / frequency) and a digital code's Golay word, byte 0 first.
constexpr UINT16 TONE_100_0 = 3072, TONE_192_8 = 1593, TONE_131_8 = 2331;
constexpr UINT8 DCS_023[3] = {0x6E, 0x1C, 0xC8}, DCS_754[3] = {0x04, 0x9F, 0x37};

enum squelch : UINT8 { CSQ = 0, CTC = 1, DCS = 2 };

struct sample_pers {
  double rx_place, tx_offset;  // in quarters of the band: from its middle, and the transmitter's from the receiver's
  squelch rx, tx;
  UINT16 rx_tone, tx_tone;
  const UINT8 *rx_code, *tx_code;
  UINT8 byte17_set;          // rx_only 0x08, talkaround 0x01
  UINT8 tot_sel;
};
const sample_pers PERSONALITIES[] = {
    {0.0, 0.0, CSQ, CSQ, 0, 0, nullptr, nullptr, 0x00, 4},                            // simplex, carrier squelch
    {0.5, 0.6, CTC, CTC, TONE_100_0, TONE_100_0, nullptr, nullptr, 0x00, 2},          // repeater, 100.0 Hz both ways
    {1.0, 0.0, DCS, DCS, 0, 0, DCS_023, DCS_023, 0x00, 3},                            // DCS 023
    {-0.5, 0.6, CTC, DCS, TONE_192_8, 0, nullptr, DCS_754, 0x00, 7},                  // tone in, code out
    {-1.0, 0.0, CTC, CSQ, TONE_131_8, 0, nullptr, nullptr, 0x08, 0},                  // receive only
};
constexpr int CONV_COUNT = static_cast<int>(sizeof PERSONALITIES / sizeof PERSONALITIES[0]);

UINT16 Channel(double mhz, double base, double step) { return static_cast<UINT16>(std::lround((mhz - base) / step)); }

// On the 12.5 kHz raster.
double Raster(double mhz) { return std::round(mhz / 0.0125) * 0.0125; }

void Put_Code(UINT8 bytes[3], squelch type, UINT16 tone, const UINT8 *code) {
  std::memset(bytes, 0, 3);
  if (type == CTC) {
    bytes[0] = static_cast<UINT8>(tone >> 8);
    bytes[1] = static_cast<UINT8>(tone);
  } else if (type == DCS) {
    std::memcpy(bytes, code, 3);
  }
}

void Conventional(adb_record_type &d, const new_model_record &m, bool other_band) {
  const double base = d.radio_hw.vris_freq_base * 0.025, step = 0.00625;
  const double mid = Raster((m.min_freq + m.max_freq) / 2);
  const double quarter = (m.max_freq - m.min_freq) / 4;  // every frequency stays inside the band
  ADB_FREE(d.conv_pers);
  ADB_FREE(d.conv_v.conv_pers);
  d.conv_v.no_conv = CONV_COUNT;
  d.conv_v.conv_pers = Table<UINT16>(CONV_COUNT);
  d.conv_pers = Table<conv_pers_block>(CONV_COUNT);
  for (int i = 0; i < CONV_COUNT; ++i) {
    const sample_pers &s = PERSONALITIES[i];
    conv_pers_block &p = d.conv_pers[i];
    p = other_band ? DEFAULT_CONV_PERSBLK : DEFAULT_CONV_PERSBLK8;
    p.Byte4 = static_cast<UINT8>((p.Byte4 & ~0x0F) | 0x05);  // 6.25 kHz steps both ways
    p.conv_bw = 100;                                         // 12.5 kHz channels
    const double rx = mid + Raster(s.rx_place * quarter);
    const double tx = rx + Raster(s.tx_offset * quarter);
    p.rx_chan = Channel(rx, base, step);
    p.tx_chan = Channel(tx, base, step);
    p.Byte16 = static_cast<UINT8>(s.rx | s.tx << 2);
    Put_Code(p.rx_dec, s.rx, s.rx_tone, s.rx_code);
    Put_Code(p.tx_enc, s.tx, s.tx_tone, s.tx_code);
    p.Byte17 = static_cast<UINT8>(p.Byte17 | s.byte17_set);
    p.Byte18 = static_cast<UINT8>(s.tot_sel << 5);
  }
}

// The other-band sample system: one split a side, 6.25 kHz spacing and
// step (spacing code 1, step code 1), transmit from a tenth of the way up
// the band and receive from its middle, 300 channels each (1.875 MHz:
// inside the narrowest band).
void Sample_Split(adb_record_type &d, const new_model_record &m, ob_assign &a) {
  const double base = d.radio_hw.vris_freq_base * 0.025, step = 0.00625, length = 300 * 0.00625;
  const double tx = Raster(m.min_freq + (m.max_freq - m.min_freq) / 10), rx = Raster((m.min_freq + m.max_freq) / 2);
  a = {0x1400, Channel(tx, base, step), Channel(tx + length, base, step),
       0x157C, Channel(rx, base, step), Channel(rx + length, base, step)};
}

void Trunking(adb_record_type &d, const new_model_record &m, bool other_band, bool keypad) {
  d.system_v.no_trunk = 1;
  d.system_v.trunk_sys = Table<UINT16>(1);
  d.trunk_sys = Table<trunk_sys_grp>(1);
  trunk_sys_grp &s = d.trunk_sys[0];
  s.sys_blk = DEFAULT_TRUNK_SYSBLK;
  s.dyn_blk = DEFAULT_TRUNK_DYNBLK;
  s.cc_blk.block_type = T_OB_CTRL_CHAN;
  s.cchan_blk.block_type = T_CTRL_CHAN_800;
  s.ob_chan.block_type = T_OB_CHAN_ASSIGN;
  if (other_band) {
    s.cc_blk.no_ctrl_chan = 2;
    s.cc_blk.ctrl_chan_list = Table<ctrl_chan>(2);
    s.cc_blk.ctrl_chan_list[0] = {120, 500};
    s.cc_blk.ctrl_chan_list[1] = {136, 516};
    s.ob_chan.no_assign = 1;
    s.ob_chan.assign = Table<ob_assign>(1);
    Sample_Split(d, m, s.ob_chan.assign[0]);
  } else {
    s.cchan_blk.no_ctrl_chan = 2;
    s.cchan_blk.ctrl_chan_list = Table<UINT16>(2);
    s.cchan_blk.ctrl_chan_list[0] = 0x0322;
    s.cchan_blk.ctrl_chan_list[1] = 0x0346;
  }

  d.no_trunk_pers = 1;
  d.trunk_pers = Table<trunk_pers_grp>(1);
  trunk_pers_grp &p = d.trunk_pers[0];
  p.pers_blk = DEFAULT_TRUNK_PERSBLK;
  if (!keypad) p.pers_blk.Byte7 |= 0x04;  // talkgroup scan: always on without a keypad
  trunk_talkgrp_blk &g = p.talkgrp_blk;
  g.block_type = T_TALKGROUP;
  g.Word3 = 0x0FF0;  // announcement group 0FF
  g.ind_id_index = 1;
  d.trunk_id.individual_id[0].id = 0x030B;  // the radio's own ID on the system
  g.no_talkgrp = 3;
  g.tg_struct = Table<UINT16>(3);
  for (int i = 0; i < 3; ++i) g.tg_struct[i] = static_cast<UINT16>((0x101 + i) << 4);
  p.fs_blk.block_type = T_OB_FAILSOFT;
  p.fschan_blk.block_type = T_FAILSOFT_800;
  if (other_band) {
    p.fs_blk.ag_fs_tx_chan = 120;
    p.fs_blk.ag_fs_rx_chan = 500;
  } else {
    p.fschan_blk.ag_fs_chan_inc = 0x0322;
  }
}

void Zone(zone_channel &z, const UINT8 *channels, int count) {
  z.no_channels = static_cast<UINT8>(count);
  z.talkgroup = Table<UINT8>(count);
  std::memcpy(z.talkgroup, channels, static_cast<size_t>(count));
}

}  // namespace

void FACTORY_SAMPLE_DATABASE(const new_model_record &m, const char *serial, int total_size) {
  FACTORY_DATABASE(m, serial, total_size);
  adb_record_type &d = ADBARRAY;
  const bool other_band = (m.flag & MDF_FLAG_OTHER_BAND) != 0;
  const bool trunked = (m.flag & MDF_FLAG_TRUNKED) != 0;
  const bool keypad = (m.flag & MDF_FLAG_KEYPAD) != 0;
  Conventional(d, m, other_band);

  // Personality vector: entry 1 the conventional personalities, entry 2 the
  // trunked one; a channel byte names entry and number (conventional) or
  // entry and talkgroup (trunked).
  ADB_FREE(d.pers_v.pers_vect);
  d.pers_v.no_pers_vec = static_cast<UINT8>(trunked ? 2 : 1);
  d.pers_v.pers_vect = Table<UINT16>(2);
  d.pers_v.pers_vect[0] = T_CONV_VECT;
  d.pers_v.pers_vect[1] = T_TRUNK_PERS;
  if (trunked) Trunking(d, m, other_band, keypad);

  static const UINT8 ZONE_1[] = {0x10, 0x11, 0x12, 0x13, 0x14};
  static const UINT8 ZONE_2_TRUNKED[] = {0x21, 0x22, 0x23, 0x20, 0x10};
  static const UINT8 ZONE_2_CONV[] = {0x11, 0x12};
  for (int i = 0; i < d.zone_chan.no_zones; ++i) ADB_FREE(d.zone_chan.zone[i].talkgroup);
  ADB_FREE(d.zone_chan.zone);
  ADB_FREE(d.zone_v.zone_vect);
  d.zone_chan.no_zones = d.zone_v.no_zone = 2;
  d.zone_chan.zone = Table<zone_channel>(2);
  d.zone_v.zone_vect = Table<UINT16>(2);
  Zone(d.zone_chan.zone[0], ZONE_1, sizeof ZONE_1);
  if (trunked)
    Zone(d.zone_chan.zone[1], ZONE_2_TRUNKED, sizeof ZONE_2_TRUNKED);
  else
    Zone(d.zone_chan.zone[1], ZONE_2_CONV, sizeof ZONE_2_CONV);

  // Scan list: zone 1 channels 1 to 3 and zone 2 channel 1 (zone - 1, channel - 1).
  static const UINT8 SCAN[9] = {0x00, 0x01, 0x02, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  d.scan_mem.no_scan = 4;
  std::memcpy(d.scan_mem.scan_list, SCAN, sizeof SCAN);

  if (keypad) {
    // Digits two a byte, F ends the number.
    static const phone_struct NUMBERS[2] = {{{0x95, 0x55, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFF}},
                                            {{0x55, 0x50, 0x19, 0x9F, 0xFF, 0xFF, 0xFF, 0xFF}}};
    ADB_FREE(d.phone_list.phone);
    d.phone_list.no_phone = 2;
    d.phone_list.phone = Table<phone_struct>(3);
    std::memcpy(d.phone_list.phone, NUMBERS, sizeof NUMBERS);
  }
  // Scan timers as a radio in service has them: receive hold 10 s, monitor
  // hold 1 s, tone detect 150 ms, 3 samples 5 ms then 1 ms apart, failsoft
  // hold 7 s, system and roaming search 1 s.
  radio_scan_block &scan = d.radio_scan;
  scan.scan_response = 10;
  scan.monitor_hold = 1;
  scan.ct_detect = 150 / 25;
  scan.Byte9 = 3 << 4;
  scan.Byte8 = 5 << 3 | 1;
  scan.failsoft = 7;
  scan.scan_search = 1;
  scan.lookback = 1;
  scan.roam_scan_act_timer = 1;
  if (keypad) {
    // Buffered dialling, hang time 500 ms, pause 1500 ms; the four DTMF
    // options from 150 ms initial delay and digit, 100 ms between digits.
    d.radio_opt.Byte21 = static_cast<UINT8>((d.radio_opt.Byte21 & 0x3F) | 3 << 6);
    d.radio_opt.dtmf_hang = 500 / 25;
    d.radio_opt.dtmf_pause = 1500 / 500;
    for (int i = 0; i < 4; ++i) {
      d.radio_opt.dtmf_option[i] = {static_cast<UINT8>(6 + i), static_cast<UINT8>(6 + i), 100 / 25};
    }
  }
  d.radio_opt.low_batt = 12;  // a chirp every minute
  d.radio_opt.Byte19 = static_cast<UINT8>(d.radio_opt.Byte19 | 0x32);  // power-up LED, low-battery chirps
  d.radio_opt.Byte20 = static_cast<UINT8>(d.radio_opt.Byte20 | 0x20);  // power-up alert tone
  if (keypad) d.radio_opt.keypad_lcd = 120;                            // backlight 3 s
}

int FACTORY_SAMPLE_IMAGE(const new_model_record &m, const char *serial, int total_size, prom_array_type image) {
  FACTORY_SAMPLE_DATABASE(m, serial, total_size);
  std::memset(image, 0xFF, PROM_SIZE);
  int error;
  return PACK(image, &error);
}
