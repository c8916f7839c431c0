// The codeplug's blocks as the radio database holds them, the radio
// database itself, its limits and the templates for new entries.
//
// Every member of a block record is one field of the block, in the block's
// order; 16-bit fields are native here and high byte first in the image.
// Bit fields stay in their bytes (ByteN, WordN) and are reached through the
// masks below, never through C bit-fields.
#pragma once
#include "codeplug/codec.h"
#include "platform/types.h"

// ---- Block type codes --------------------------------------------------
inline constexpr UINT8 T_RADIO_INFO = 0xF0, T_RADIO_HW = 0xFE, T_TRUNK_ID = 0xFD, T_RADIO_OPT = 0xFC,
                       T_RADIO_FEATURE = 0x10, T_GENERAL_VECT = 0xFB, T_FACTORY_SCRATCH = 0x0F,
                       T_ZONE_CHAN = 0xFA, T_ZONE_VECT = 0xF8, T_PERS_VECT = 0xF9, T_CONV_VECT = 0xF7,
                       T_CONV_PERS = 0x56, T_TRUNK_PERS = 0x62, T_TALKGROUP = 0x63, T_OB_FAILSOFT = 0x66,
                       T_FAILSOFT_800 = 0x65, T_TRUNK_SYS_VECT = 0x4B, T_TRUNK_SYS = 0x5A,
                       T_DYN_TRUNK_SYS = 0x5B, T_OB_CTRL_CHAN = 0x5E, T_OB_CHAN_ASSIGN = 0x5F,
                       T_CTRL_CHAN_800 = 0x61, T_DYN_RADIO = 0x33, T_SCAN_RADIO = 0x51,
                       T_SCAN_MEMBER = 0x53, T_TRUNK_CALL = 0x58, T_PHONE_LIST = 0x39;

// Fixed blocks' image offsets.
inline constexpr int AT_RADIO_INFO = 0x000, AT_RADIO_HW = 0x02F, AT_TRUNK_ID = 0x11F, AT_RADIO_OPT = 0x15E,
                     AT_RADIO_FEATURE = 0x18A, AT_GENERAL_VECT = 0x195;
// Internal vectored blocks from 432 up to 640; external ones from 640 on,
// ending before the archive's size.
inline constexpr int INTERNAL_START = 432, EXTERNAL_START = 640, CODEPLUG_END = 2688;

// ---- Limits the database keeps -----------------------------------------
inline constexpr int MAX_ZONES = 9, MAX_ZONE_CHAN = 16, MAX_ZONE_CHAN_KEYPAD = 8;
inline constexpr int MAX_PERS_VEC = 8, MAX_CONV = 10, MAX_TRUNK_SYS = 8;
inline constexpr int MAX_TALKGRP = 8, MAX_FAILSOFT = 32, MAX_ASSIGN = 3;
inline constexpr int MAX_CALL = 21, MAX_PHONE = 30, MAX_MENU = 8;
// Control channels: as many as a block (size byte at most 255) can hold.
inline constexpr int MAX_OB_CTRL_CHAN = 62, MAX_CTRL_CHAN_800 = 126;

// ---- Bits the codec itself reads ---------------------------------------
inline constexpr UINT8 FEATURE_OBT = 0x08;        // radio_feature.Byte2: other-band trunking
inline constexpr UINT8 FEATURE_CONVENTIONAL = 0x40;
inline constexpr UINT8 FEATURE_TRUNKING = 0x80;
inline constexpr UINT8 FEATURE_KEYPAD_MD = 0x40;  // radio_feature.Byte4: 8 channels per zone
inline constexpr UINT8 OPTION_KEYPAD = 0x10;      // radio_opt.Byte20

// ---- Fixed blocks ------------------------------------------------------
struct radio_info_block {
  UINT8 block_size, block_type;
  UINT16 ext_cp_size, int_cp_size;
  char serial_no[10];
  char model_no[16];
  UINT8 unused[6];
  UINT8 band_select;
  UINT16 radio_cp_ver;
  UINT8 unused_2[3];
  UINT16 clone_base;
  UINT8 checksum;
};

struct Test_Channel_Table {
  UINT16 tx_chan_inc, rx_chan_inc;
  UINT8 test_chan_dev;
};

struct radio_hw_config {
  UINT8 block_size, block_type;
  UINT16 vris_freq_base, neg_vol_tx_xover, neg_vol_rx_xover;
  UINT16 freq_point[7];
  UINT8 vco_atten[7], vco_atten_off_1, vco_atten_off_2;
  UINT8 mod_atten[7], mod_atten_off_1, mod_atten_off_2;
  UINT8 rf_power_1[7], rf_power_2[7], tx_low_pow, tx_high_pow;
  UINT8 fe_filter[7], squelch_atten[7], pendulum_warp;
  UINT8 channel_12_5[7], channel_20_0[7], channel_25_30[7];
  UINT8 rated_volumn, fsk_enc_dev, dtmf_enc_dev, hs_enc_dev;
  UINT16 vco_buff_flip;
  UINT8 radio_const_data[9], fn_synth_data[7];
  UINT16 first_if_freq;
  UINT8 tx_rx_prescaler, sonic_data[26], rf_parameter[8], radio_hw_para[6], switch_adc_data[5];
  UINT16 isw_window_adj;
  UINT8 unused_1[2], unused_2[21];
  UINT8 test_ct_e_period[2], test_dcs_bit[3];
  UINT8 Byte192;  // bit 0 trunk_data_inv, bit 1 tst_drb_blk
  UINT8 no_fac_bytes, unused[2], test_connect_tone, define_test_env[4];
  UINT8 channel_inc_step, test_chan_bw, no_test_chan;
  Test_Channel_Table test_chan[7];
  UINT8 checksum;
};

struct Ind_ID {
  UINT16 id;
  UINT8 unused;
};

struct trunking_id_block {
  UINT8 block_size, block_type;
  Ind_ID individual_id[12];
  UINT16 system_id[12];
  UINT8 checksum;
};

struct dtmf_grp {
  UINT8 dtmf_init, dtmf_digit, dtmf_inter;
};

struct radio_option_block {
  UINT8 block_size, block_type;
  UINT8 unused1[14];
  UINT8 Byte17, low_batt, Byte19, Byte20, Byte21, keypad_lcd, dtmf_pause;
  dtmf_grp dtmf_option[4];
  UINT8 dtmf_hang, Byte37;
  UINT8 last_prg_data[5];  // packed BCD YY MM DD hh mm
  UINT8 prog_source;
  UINT8 checksum;
};

struct radio_feature_block {
  UINT8 block_size, block_type;
  UINT8 Byte2, max_mode, Byte4, unused[5];
  UINT8 checksum;
};

struct general_vect_block {
  UINT8 block_size, block_type;
  UINT16 factory_scratch, zone_vector, zonechanel, personality, trunk_system, dynamic_radio, scan_radio,
      scan_member, phone_no_list, trunk_call_id, conv_menu, trunk_menu;
  UINT8 checksum;
};

// ---- Vectored blocks ---------------------------------------------------
// A list header: the table it points at is owned by the database and holds
// exactly `count` entries (call and phone lists: count + 1).
struct zone_channel {
  UINT8 no_channels;
  UINT8 *talkgroup;  // no_channels channel bytes
};

struct zone_channel_block {
  UINT8 block_size, block_type, no_zones;
  zone_channel *zone;  // no_zones entries
  UINT8 checksum;
};

struct zone_vect_block {
  UINT8 block_size, block_type, no_zone;
  UINT16 *zone_vect;
  UINT8 checksum;
};

// In the database the list holds kind codes: T_TRUNK_PERS for the next
// trunked personality, T_CONV_VECT for all conventional personalities.
struct pers_vect_block {
  UINT8 block_size, block_type, no_pers_vec;
  UINT16 *pers_vect;
  UINT8 checksum;
};

struct conv_pers_vect {
  UINT8 block_size, block_type, no_conv;
  UINT16 *conv_pers;
  UINT8 checksum;
};

struct trunk_sys_vect {
  UINT8 block_size, block_type, no_trunk;
  UINT16 *trunk_sys;
  UINT8 checksum;
};

struct conv_pers_block {
  UINT8 block_size, block_type, pers_type, conv_bw;
  UINT8 Byte4;  // bits 0-1 tx_step, 2-3 rx_step, 6-7 tx_dev
  UINT16 tx_chan, rx_chan;
  UINT8 Byte9, tx_enc[3], rx_dec[3], Byte16, Byte17, Byte18, unused;
  UINT8 checksum;
};

struct trunk_pers_block {
  UINT8 block_size, block_type, trunk_pers, pers_float, trunk_sys, unused1, Byte6, Byte7, unused2[3];
  // floating part
  UINT16 talkgrp_blk;
  UINT8 Byte2, unused[2];
  UINT8 checksum;
};

struct trunk_talkgrp_blk {
  UINT8 block_size, block_type, Byte2;
  UINT16 Word3, failsoft_vect;
  UINT8 ind_id_index, no_talkgrp;
  UINT16 *tg_struct;  // no_talkgrp words
  UINT8 checksum;
};

struct fs_chan_inc {
  UINT16 fs_tx_chan, fs_rx_chan;
};

struct obt_fs_chan_blk {
  UINT8 block_size, block_type;
  UINT16 ag_fs_tx_chan, ag_fs_rx_chan;
  UINT8 no_failsoft;
  fs_chan_inc *fs_chan;
  UINT8 checksum;
};

struct fs_chan_blk {
  UINT8 block_size, block_type;
  UINT16 ag_fs_chan_inc;
  UINT8 no_failsoft;
  UINT16 *fs_chan;
  UINT8 checksum;
};

struct trunk_pers_grp {
  trunk_pers_block pers_blk;
  trunk_talkgrp_blk talkgrp_blk;
  obt_fs_chan_blk fs_blk;   // other-band codeplugs
  fs_chan_blk fschan_blk;   // 800 MHz codeplugs
};

struct trunk_sys_block {
  UINT8 block_size, block_type, trunk_systype, sys_float_off;
  UINT16 ctrl_chan_vect;
  UINT8 Byte6, trunk_bw;
  UINT16 trunk_rpt_off;
  UINT8 sys_id_ind, Byte11, Byte13, sysfront_porch;
  // floating part
  UINT16 dyn_sys_blk;
  UINT8 Byte2, unused, Byte4;
  UINT8 checksum;
};

struct dyn_trunk_sys_blk {
  UINT8 block_size, block_type, change_ptr, byte_change, Byte04, Byte05, unused[10];
  UINT8 dyn_checksum;
};

struct ctrl_chan {
  UINT16 ctrl_tx, ctrl_rx;
};

struct ob_ctrl_chan {
  UINT8 block_size, block_type;
  UINT16 chan_assign_v;
  UINT8 no_ctrl_chan;
  ctrl_chan *ctrl_chan_list;
  UINT8 checksum;
};

struct ctrl_chan_blk {
  UINT8 block_size, block_type, no_ctrl_chan;
  UINT16 *ctrl_chan_list;
  UINT8 checksum;
};

struct ob_assign {
  UINT16 Word3, ob_tx_start, ob_tx_end, Word9, ob_rx_start, ob_rx_end;
};

struct ob_chan_assign {
  UINT8 block_size, block_type, no_assign;
  ob_assign *assign;
  UINT8 checksum;
};

struct trunk_sys_grp {
  trunk_sys_block sys_blk;
  dyn_trunk_sys_blk dyn_blk;
  ob_ctrl_chan cc_blk;      // other-band codeplugs
  ctrl_chan_blk cchan_blk;  // 800 MHz codeplugs
  ob_chan_assign ob_chan;   // other-band codeplugs
};

struct dyn_radio_block {
  UINT8 block_size, block_type, change_ptr, bytechange, lastzone, lastchan, Byte6;
  UINT16 zone_aff, Word9;
  UINT8 unused2[4];
  UINT8 dyn_checksum;
};

struct factory_scratch_blk {
  UINT8 block_size, block_type, no_factory, factory[24];
  UINT8 checksum;
};

struct radio_scan_block {
  UINT8 block_size, block_type, tx_chan, Byte3, scan_response, lookback, failsoft, scan_search, Byte8, Byte9,
      monitor_hold, ct_detect, roam_scan_act_timer;
  UINT8 checksum;
};

struct radio_scan_member {
  UINT8 block_size, block_type, no_scan, scan_list[9];
  UINT8 checksum;
};

struct trunk_call {
  UINT8 call_id[3];
};

struct trunk_call_id {
  UINT8 block_size, block_type, no_call;
  trunk_call *call;  // no_call + 1 entries
  UINT8 checksum;
};

struct phone_struct {
  UINT8 phone[8];
};

struct phone_number_list {
  UINT8 block_size, block_type, no_phone;
  phone_struct *phone;  // no_phone + 1 entries
  UINT8 checksum;
};

struct menu_list {
  UINT8 block_size, block_type, no_menu;
  UINT8 *item;  // no_menu item bytes
  UINT8 checksum;
};
typedef menu_list conv_menu_list;
typedef menu_list trunk_menu_list;

// ---- The radio database ------------------------------------------------
struct adb_record_type {
  radio_info_block radio_info;
  radio_hw_config radio_hw;
  trunking_id_block trunk_id;
  radio_option_block radio_opt;
  radio_feature_block radio_feature;
  general_vect_block general_v;
  zone_channel_block zone_chan;
  pers_vect_block pers_v;
  zone_vect_block zone_v;
  trunk_sys_vect system_v;
  conv_pers_vect conv_v;
  radio_scan_block radio_scan;
  radio_scan_member scan_mem;
  trunk_call_id call_id;
  phone_number_list phone_list;
  conv_menu_list conv_menu;
  trunk_menu_list trunk_menu;
  trunk_pers_grp *trunk_pers;  // no_trunk_pers entries
  UINT8 no_trunk_pers;         // entries of trunk_pers (the T_TRUNK_PERS entries of pers_v)
  trunk_sys_grp *trunk_sys;    // system_v.no_trunk entries
  conv_pers_block *conv_pers;  // conv_v.no_conv entries
  dyn_radio_block radio_dyn;
  factory_scratch_blk scratch_pad;
};

extern adb_record_type ADBARRAY;
extern adb_record_type *ADB;

// Releases every table the database holds and sets every count to 0 (the
// fixed blocks are kept).  Unpacking starts with it.
void ADB_RELEASE_TABLES();
// The lists one trunked personality or one system holds, released (the
// editors' delete; the entry's counts are the caller's).
void ADB_RELEASE_PERS(trunk_pers_grp &p);
void ADB_RELEASE_SYS(trunk_sys_grp &s);
// Trunking system number n (1-based) of the database, and the system a
// trunked personality names; nullptr when there is no such system (a
// personality's system may have been deleted).
trunk_sys_grp *SYSTEM_NO(int n);
trunk_sys_grp *PERS_SYSTEM(const trunk_pers_grp &p);
// A zeroed table of `count` entries of `size` bytes (nullptr for count 0 or
// when memory cannot be had: *failed tells which).  Released with ADB_FREE.
void *ADB_ALLOC(int count, int size, int *failed);
void ADB_FREE(void *table);
// Tests: the allocation after `after` further granted ones fails, once
// (-1 removes the fault).
void ADB_INJECT_ALLOC_FAILURE(int after);
// Gives *table room for `new_count` entries, keeping the first entries and
// zeroing the new ones; the old table is released.  Returns 1, or 0 with
// *table untouched when memory cannot be had.  For the editors' add and
// delete.
int ADB_RESIZE(void **table, int old_count, int new_count, int size);

// Templates for new entries (editors).
extern const conv_pers_block DEFAULT_CONV_PERSBLK;
extern const conv_pers_block DEFAULT_CONV_PERSBLK8;
extern const trunk_pers_block DEFAULT_TRUNK_PERSBLK;
extern const trunk_sys_block DEFAULT_TRUNK_SYSBLK;
extern const dyn_trunk_sys_blk DEFAULT_TRUNK_DYNBLK;
extern const ob_assign DEFAULT_CHAN_ASSIGN[MAX_ASSIGN];
// A new record for the radio in memory (its band: MIN_FREQ, MAX_FREQ, obt):
// the template, with a frequency the template puts outside the band moved
// to the band's lowest channel.  A new conventional personality, and a new
// system's channel assignment splits (laid from the lowest channel, each
// keeping its length, when one of a side's splits lies outside).
conv_pers_block NEW_CONV_PERS();
void NEW_CHAN_ASSIGN(ob_assign splits[MAX_ASSIGN]);

// ---- Checksums and image helpers ---------------------------------------
UINT8 ChksumBlk(const UINT8 *block);  // over bytes 0..block_size
UINT8 ChksumDyn(const UINT8 *block);  // type byte and bytes 4..block_size+3
int Verify_Vector(const UINT8 *image, int offset, UINT8 type);
void Unpack_Word(UINT16 *dest, const UINT8 *src, int count);
void Pack_Word(const UINT16 *src, UINT8 *dest, int count);
inline UINT16 GET_WORD(const UINT8 *p) { return static_cast<UINT16>((p[0] << 8) | p[1]); }
inline void PUT_WORD(UINT8 *p, UINT16 v) {
  p[0] = static_cast<UINT8>(v >> 8);
  p[1] = static_cast<UINT8>(v);
}
