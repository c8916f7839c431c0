#include "codeplug/factory.h"

#include <cmath>
#include <algorithm>
#include <cstring>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"

// Menu block type codes are the radio's own; these are what a new radio has.
static constexpr UINT8 T_CONV_MENU = 0x3C, T_TRUNK_MENU = 0x3D;
static constexpr UINT8 SOFTPOT_MID = 0x80;

static void Fill(UINT8 *p, int n, UINT8 v) { std::memset(p, v, static_cast<size_t>(n)); }

// Every softpot starts in the middle of the range its alignment screen
// offers, so that a first Up or Down moves it by one.
static constexpr UINT8 SOFTPOT_MID_255 = 128, SOFTPOT_MID_127 = 64, SOFTPOT_MID_63 = 32, SOFTPOT_MID_31 = 16;

// The 800 MHz radios count their trunking channels from 801.0 MHz: with the
// repeater offset of 7200 steps of 6.25 kHz, channel 802 is 851.0125 MHz.
static constexpr double BASE_800_MHZ = 801.0;

UINT16 FACTORY_FREQ_BASE(const new_model_record &m) {
  const double base = (m.flag & MDF_FLAG_OTHER_BAND) != 0 ? m.min_freq : BASE_800_MHZ;
  return static_cast<UINT16>(std::floor(base / 0.025 + 1e-9));
}

// Alignment point i of 7, as an offset above the base in 5 kHz steps: the
// points spread evenly from the bottom to the top of the band, each on the
// 5 kHz grid inside it.
UINT16 FACTORY_FREQ_POINT(const new_model_record &m, int i) {
  const double base = FACTORY_FREQ_BASE(m) * 0.025;
  const double f = m.min_freq + (m.max_freq - m.min_freq) * i / 6;
  long offset = std::lround((f - base) / 0.005);
  if (base + offset * 0.005 < m.min_freq - 1e-7) ++offset;
  if (base + offset * 0.005 > m.max_freq + 1e-7) --offset;
  return static_cast<UINT16>(offset);
}

static void Factory_Hardware(radio_hw_config &hw, const new_model_record &m) {
  hw.block_type = T_RADIO_HW;
  hw.vris_freq_base = FACTORY_FREQ_BASE(m);
  for (int i = 0; i < 7; ++i) hw.freq_point[i] = FACTORY_FREQ_POINT(m, i);
  Fill(hw.vco_atten, 7, SOFTPOT_MID_255);     // deviation limit, 0 to 255
  Fill(hw.mod_atten, 7, SOFTPOT_MID_63);      // deviation balance, 0 to 63
  Fill(hw.rf_power_1, 7, SOFTPOT_MID_127);    // transmit power, 0 to 127
  Fill(hw.rf_power_2, 7, SOFTPOT_MID_127);
  Fill(hw.squelch_atten, 7, SOFTPOT_MID_63);  // squelch, 0 to 63
  // No alignment screen sets these: the radio's own middle.
  Fill(hw.fe_filter, 7, SOFTPOT_MID);
  Fill(hw.channel_12_5, 7, SOFTPOT_MID);
  Fill(hw.channel_20_0, 7, SOFTPOT_MID);
  Fill(hw.channel_25_30, 7, SOFTPOT_MID);
  hw.fsk_enc_dev = SOFTPOT_MID;
  hw.tx_low_pow = 0x40;
  hw.tx_high_pow = 0xC0;
  hw.pendulum_warp = SOFTPOT_MID_255;  // reference oscillator, 0 to 255
  hw.rated_volumn = SOFTPOT_MID_255;   // rated audio, 0 to 255
  hw.dtmf_enc_dev = hw.hs_enc_dev = SOFTPOT_MID_31;  // signalling deviation, 0 to 31
  hw.channel_inc_step = 1;  // test channels in 6.25 kHz steps above the base
  hw.no_test_chan = 7;
  for (int i = 0; i < 7; ++i) {
    const UINT16 inc = static_cast<UINT16>(std::lround(hw.freq_point[i] * 0.005 / 0.00625));
    hw.test_chan[i] = {inc, inc, SOFTPOT_MID};
  }
}

// Counts 6.25 kHz steps above the base, which is in 25 kHz units: with base 5440 (136 MHz), 155
// MHz is 19 / 0.00625 = 3040. Rounding absorbs the floating-point error that truncation would turn
// into a channel one too low. The frequency must not lie below the base.
static UINT16 Channel_Of(double mhz, UINT16 base) {
  return static_cast<UINT16>(std::lround((mhz - base * 0.025) / 0.00625));
}

void FACTORY_DATABASE(const new_model_record &m, const char *serial, int total_size) {
  ADB_RELEASE_TABLES();
  std::memset(&ADBARRAY, 0, sizeof ADBARRAY);
  ADB = &ADBARRAY;
  adb_record_type &d = ADBARRAY;
  bool keypad = (m.flag & MDF_FLAG_KEYPAD) != 0;
  bool other_band = (m.flag & MDF_FLAG_OTHER_BAND) != 0;

  radio_info_block &ri = d.radio_info;
  ri.block_type = T_RADIO_INFO;
  ri.int_cp_size = FACTORY_INTERNAL_SIZE;
  // total_size covers both areas, so it must be at least FACTORY_INTERNAL_SIZE or the unsigned
  // result wraps.
  ri.ext_cp_size = static_cast<UINT16>(total_size - FACTORY_INTERNAL_SIZE);
  // The field is padded with spaces and has no terminator; a serial longer than 10 characters is
  // cut off.
  std::memset(ri.serial_no, ' ', sizeof ri.serial_no);
  std::memcpy(ri.serial_no, serial, std::min(std::strlen(serial), sizeof ri.serial_no));
  // Copies the field's full 16 bytes, so the model record must supply that many.
  std::memcpy(ri.model_no, m.model, sizeof ri.model_no);
  ri.radio_cp_ver = 0x0100;

  Factory_Hardware(d.radio_hw, m);
  d.trunk_id.block_type = T_TRUNK_ID;

  radio_option_block &ro = d.radio_opt;
  ro.block_type = T_RADIO_OPT;
  ro.Byte20 = static_cast<UINT8>(0x02 | (keypad ? OPTION_KEYPAD : 0));  // hi_lo_pwr
  static const UINT8 factory_date[5] = {0x26, 0x01, 0x15, 0x10, 0x00};
  std::memcpy(ro.last_prg_data, factory_date, 5);
  ro.prog_source = 5;  // test rig

  radio_feature_block &rf = d.radio_feature;
  rf.block_type = T_RADIO_FEATURE;
  // The other-band bit comes from the same model flag that selects the personality template below.
  // UNPACK reports CP_FORM_MISMATCH when the bit and the model disagree.
  rf.Byte2 = static_cast<UINT8>(0x01 | (other_band ? FEATURE_OBT : 0) |
                                ((m.flag & MDF_FLAG_CONVENTIONAL) ? FEATURE_CONVENTIONAL : 0) |
                                ((m.flag & MDF_FLAG_TRUNKED) ? FEATURE_TRUNKING : 0));
  rf.max_mode = 16;
  // The keypad is recorded twice, here and in the option block's Byte20, and the two must be kept
  // in step.
  rf.Byte4 = static_cast<UINT8>(keypad ? FEATURE_KEYPAD_MD : 0);
  d.general_v.block_type = T_GENERAL_VECT;
  d.scratch_pad.block_type = T_FACTORY_SCRATCH;

  int failed;
  d.zone_chan.block_type = T_ZONE_CHAN;
  d.zone_chan.no_zones = 1;
  d.zone_chan.zone = static_cast<zone_channel *>(ADB_ALLOC(1, sizeof(zone_channel), &failed));
  d.zone_chan.zone[0].no_channels = 1;
  d.zone_chan.zone[0].talkgroup = static_cast<UINT8 *>(ADB_ALLOC(1, 1, &failed));
  d.zone_chan.zone[0].talkgroup[0] = 0x10;  // vector entry 1 (the conventional one), personality 1
  d.zone_v.block_type = T_ZONE_VECT;
  d.zone_v.no_zone = 1;
  d.zone_v.zone_vect = static_cast<UINT16 *>(ADB_ALLOC(1, 2, &failed));

  d.pers_v.block_type = T_PERS_VECT;
  d.pers_v.no_pers_vec = 1;
  d.pers_v.pers_vect = static_cast<UINT16 *>(ADB_ALLOC(1, 2, &failed));
  d.pers_v.pers_vect[0] = T_CONV_VECT;
  d.conv_v.block_type = T_CONV_VECT;
  d.conv_v.no_conv = 1;
  d.conv_v.conv_pers = static_cast<UINT16 *>(ADB_ALLOC(1, 2, &failed));
  d.conv_pers = static_cast<conv_pers_block *>(ADB_ALLOC(1, sizeof(conv_pers_block), &failed));
  conv_pers_block &cp = d.conv_pers[0];
  // The template supplies everything but the channels and step bits, which are replaced below to
  // suit this model's band.
  cp = other_band ? DEFAULT_CONV_PERSBLK : DEFAULT_CONV_PERSBLK8;
  // A channel in the middle of the band, on the 12.5 kHz raster.
  double mid = std::round((m.min_freq + m.max_freq) / 2 / 0.0125) * 0.0125;
  cp.tx_chan = cp.rx_chan = Channel_Of(mid, d.radio_hw.vris_freq_base);
  // The steps must match the 6.25 kHz unit Channel_Of counts in. Only the low four bits are
  // replaced, so tx_dev keeps the template's value: 0x85 stays 0x85.
  cp.Byte4 = static_cast<UINT8>((cp.Byte4 & ~0x0F) | 0x05);  // tx_step 1, rx_step 1: 6.25 kHz

  // The trunked counts stay 0 and their tables null from the clearing above, even for a model with
  // the trunked flag.
  d.system_v.block_type = T_TRUNK_SYS_VECT;
  d.radio_scan.block_type = T_SCAN_RADIO;
  d.scan_mem.block_type = T_SCAN_MEMBER;
  std::memset(d.scan_mem.scan_list, 0xFF, sizeof d.scan_mem.scan_list);  // no members: every slot empty
  d.call_id.block_type = T_TRUNK_CALL;
  // Call and phone lists hold one entry more than their count, so a count of 0 still needs one
  // zeroed entry.
  d.call_id.call = static_cast<trunk_call *>(ADB_ALLOC(1, sizeof(trunk_call), &failed));
  d.phone_list.block_type = T_PHONE_LIST;
  d.phone_list.phone = static_cast<phone_struct *>(ADB_ALLOC(1, sizeof(phone_struct), &failed));
  d.conv_menu.block_type = T_CONV_MENU;
  d.trunk_menu.block_type = T_TRUNK_MENU;
  d.radio_dyn.block_type = T_DYN_RADIO;
  d.radio_dyn.lastzone = 1;
  d.radio_dyn.lastchan = 1;
}

int FACTORY_IMAGE(const new_model_record &m, const char *serial, int total_size, prom_array_type image) {
  FACTORY_DATABASE(m, serial, total_size);
  // Bytes that PACK doesn't write stay 0xFF. PACK refuses an oversized database before writing, so
  // after CP_TOO_LARGE the whole image is 0xFF.
  std::memset(image, 0xFF, PROM_SIZE);
  int error;
  return PACK(image, &error);
}
