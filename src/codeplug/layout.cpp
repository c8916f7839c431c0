/*
 * Describes the fixed-form codeplug blocks as tables of rows and moves fields between a packed
 * image block and its database record by walking those rows. A row pairs an offset in the block
 * with an offset in the record, so LAYOUT_GET and LAYOUT_PUT share one description and stay
 * inverse to each other. Layout changes belong in the tables; the engine at the end knows no block
 * by name. Checksum bytes are moved like other fields and are not computed or tested here, so that
 * work is left to the caller.
 */
#include "codeplug/layout.h"

#include <cstring>

// Row builders: a field of record S at image offset `at`, repeated n times.
#define FB(S, f, at, n) {#f, at, K_BYTE, n, 1, offsetof(S, f), 1, nullptr}
// A word takes two bytes in the image and in the record, but its image form is the one GET_WORD
// and PUT_WORD define, so it must not be entered as two bytes.
#define FW(S, f, at, n) {#f, at, K_WORD, n, 2, offsetof(S, f), 2, nullptr}
#define FT(S, f, at, n) {#f, at, K_TEXT, n, 1, offsetof(S, f), 1, nullptr}
// The whole byte is one element; the bit names only describe its parts and play no role in
// copying.
#define FX(S, f, at, bits) {#f, at, K_BITS, 1, 1, offsetof(S, f), 1, bits}
// The kind stays K_WORD so that the byte order is still handled; a non-null `bits` is what marks
// the word as made of parts.
#define FWX(S, f, at, bits) {#f, at, K_WORD, 1, 2, offsetof(S, f), 2, bits}
// A field of an array of entries: entry record E, n entries image_stride apart.
#define FE(S, arr, E, f, kind, at, n, stride) \
  {#arr "." #f, at, kind, n, stride, static_cast<UINT16>(offsetof(S, arr) + offsetof(E, f)), sizeof(E), nullptr}
// Expands to two rows, the size byte at offset 0 and the type byte. Only tables that begin a block
// use it; the floating parts have none.
#define HEAD(S, type_at) FB(S, block_size, 0, 1), FB(S, block_type, type_at, 1)
// Supplies two initializers, the table and its row count. The argument must be the array itself,
// since a pointer would give a wrong count.
#define ROWS(t) t, static_cast<int>(sizeof t / sizeof t[0])

// ---- Bit names ----------------------------------------------------------
static const bit_name Bits_Hw192[] = {{"trunk_data_inv", 0, 1}, {"tst_drb_blk", 1, 1}, {nullptr, 0, 0}};
// Bits 0 to 5 have no name here. They still survive a get and a put, because the engine copies the
// whole byte.
static const bit_name Bits_Opt17[] = {{"diag_mode", 6, 1}, {"soft_pow_down", 7, 1}, {nullptr, 0, 0}};
static const bit_name Bits_Opt19[] = {{"auto_light", 0, 1}, {"powerup_led", 1, 1}, {"fpa_entry", 2, 1},
                                      {"rf_test", 3, 1},    {"rx_lb_ena", 4, 1},   {"tx_lb_ena", 5, 1},
                                      {"wait_state", 6, 1}, {"tx_lb_int", 7, 1},   {nullptr, 0, 0}};
static const bit_name Bits_Opt20[] = {{"talkaround", 0, 1}, {"hi_lo_pwr", 1, 1},   {"light_alert", 2, 1},
                                      {"fpa_pwr", 3, 1},    {"keypad", 4, 1},      {"pwrup_alert", 5, 1},
                                      {"wrap_alert", 6, 1}, {"wrap_ena", 7, 1},    {nullptr, 0, 0}};
// Widths above 1 cover several bits: scroll_rate is bits 0 and 1, dial_op bits 6 and 7. The null
// name ends the list and must stay last, as the lists carry no count.
static const bit_name Bits_Opt21[] = {{"scroll_rate", 0, 2}, {"pwrup_prolong", 2, 1}, {"menu_error", 3, 1},
                                      {"id_prog", 4, 1},     {"phone_prog", 5, 1},    {"dial_op", 6, 2},
                                      {nullptr, 0, 0}};
static const bit_name Bits_Opt37[] = {{"tx_inh_qk", 1, 1}, {"mn_type", 2, 1}, {"mn_tone_ena", 3, 1},
                                      {"mn_latch_time", 4, 4}, {nullptr, 0, 0}};
static const bit_name Bits_Fea2[] = {{"domestic", 0, 1}, {"type_i", 1, 1},      {"type_ii", 2, 1},
                                     {"obt", 3, 1},      {"kestrel", 4, 1},     {"osprey", 5, 1},
                                     {"conventional", 6, 1}, {"trunking", 7, 1}, {nullptr, 0, 0}};
static const bit_name Bits_Fea4[] = {{"auto_site_reg_sup", 2, 1}, {"limit_roam_sup", 3, 1},
                                     {"expand_list_size", 4, 1},  {"soft_pwr_down_sup", 5, 1},
                                     {"keypad_md", 6, 1},         {"full_fea", 7, 1}, {nullptr, 0, 0}};
static const bit_name Bits_Conv4[] = {{"tx_step", 0, 2}, {"rx_step", 2, 2}, {"tx_dev", 6, 2}, {nullptr, 0, 0}};
static const bit_name Bits_Conv9[] = {{"emp_sel", 0, 2},   {"tx_pwr", 2, 1},   {"inh_chan", 3, 1},
                                      {"inh_busy", 4, 1},  {"auto_scan", 5, 1}, {"busy_led", 6, 1},
                                      {"hot_key", 7, 1},   {nullptr, 0, 0}};
static const bit_name Bits_Conv16[] = {{"rx_squelch", 0, 2}, {"tx_squelch", 2, 2}, {nullptr, 0, 0}};
static const bit_name Bits_Conv17[] = {{"talkaround", 0, 1}, {"mute_type", 1, 2},  {"rx_only", 3, 1},
                                       {"rev_burst", 4, 1},  {"rx_dcs_inv", 5, 1}, {"tx_dcs_inv", 6, 1},
                                       {"scan_ena", 7, 1},   {nullptr, 0, 0}};
// For a byte of 0xA8, dtmf_sel is (0xA8 >> 3) & 3 = 1 and tot_sel is (0xA8 >> 5) & 7 = 5.
static const bit_name Bits_Conv18[] = {{"dtmf_sel", 3, 2}, {"tot_sel", 5, 3}, {nullptr, 0, 0}};
static const bit_name Bits_Tp6[] = {{"tot_sel", 0, 3}, {"call_alert", 3, 2}, {"talk_permit", 5, 1},
                                    {"tx_trunk", 6, 2}, {nullptr, 0, 0}};
static const bit_name Bits_Tp7[] = {{"tg_scan_ena", 2, 1}, {"hot_key_ena", 3, 1}, {"auto_scan", 4, 1},
                                    {"phone_sel", 5, 2},   {"ca_pc_dec", 7, 1},   {nullptr, 0, 0}};
static const bit_name Bits_TpF2[] = {{"trunk_acc", 0, 1}, {"pc_select", 1, 2}, {"pc_oper", 4, 1},
                                     {"dispatch", 5, 1},  {nullptr, 0, 0}};
static const bit_name Bits_Ts6[] = {{"tx_inc", 0, 2}, {"rx_inc", 2, 2}, {"dev_821", 4, 2}, {"tx_dev", 6, 2},
                                    {nullptr, 0, 0}};
static const bit_name Bits_Ts11[] = {{"ct_code", 0, 3}, {"roam_sys_ind", 3, 1}, {"de_emp", 4, 1},
                                     {"pre_emp", 5, 1}, {"dtmf_sel", 6, 2},     {nullptr, 0, 0}};
static const bit_name Bits_Ts13[] = {{"rx_inv", 0, 1},  {"tx_inv", 1, 1},   {"isw_retry", 2, 2}, {"tx_pwr", 5, 1},
                                     {"splinter", 6, 1}, {"chan_assign", 7, 1}, {nullptr, 0, 0}};
static const bit_name Bits_TsF2[] = {{"site_id", 0, 6}, {"asel_sel", 6, 2}, {nullptr, 0, 0}};
static const bit_name Bits_TsF4[] = {{"auto_site_reg", 5, 1}, {"affil_type", 6, 1}, {"sys_id", 7, 1},
                                     {nullptr, 0, 0}};
static const bit_name Bits_Dts4[] = {{"last_cha_lock", 0, 5}, {"ASEL_lock_stat", 7, 1}, {nullptr, 0, 0}};
static const bit_name Bits_Dts5[] = {{"dya_con_tone", 3, 4}, {"dya_con_toneval", 7, 1}, {nullptr, 0, 0}};
static const bit_name Bits_Dr6[] = {{"lock_state", 0, 1}, {"tlkard_cur_on", 1, 1}, {"pow_sel", 2, 1},
                                    {nullptr, 0, 0}};
// These shifts run across a 16-bit word, not a byte. A word of 0x1234 holds last_affil 0x123,
// radio_inh 1 and radio_affil 0.
static const bit_name Bits_DrW9[] = {{"radio_inh", 2, 1}, {"radio_affil", 3, 1}, {"last_affil", 4, 12},
                                     {nullptr, 0, 0}};
static const bit_name Bits_Sc3[] = {{"scan_prog", 5, 1}, {"nuisance_del", 6, 1}, {nullptr, 0, 0}};
static const bit_name Bits_Sc8[] = {{"second_dly", 0, 3}, {"init_dly", 3, 5}, {nullptr, 0, 0}};
static const bit_name Bits_Sc9[] = {{"sample_cnt", 4, 4}, {nullptr, 0, 0}};

// ---- Fixed blocks -------------------------------------------------------
using RI = radio_info_block;
// The rows follow one another without gaps: the serial fills 6 to 15, the model number 16 to 31.
// radio_cp_ver lies at the odd offset 39, which is why words are reached through byte pointers and
// not by overlaying a structure.
static const field_row Rows_Radio_Info[] = {
    HEAD(RI, 1),          FW(RI, ext_cp_size, 2, 1), FW(RI, int_cp_size, 4, 1), FT(RI, serial_no, 6, 10),
    FT(RI, model_no, 16, 16), FB(RI, unused, 32, 6), FB(RI, band_select, 38, 1),  FW(RI, radio_cp_ver, 39, 1),
    FB(RI, unused_2, 41, 3),  FW(RI, clone_base, 44, 1), FB(RI, checksum, 46, 1),
};

using HW = radio_hw_config;
// The test channels are interleaved in the image: 7 entries of 5 bytes from 204, each two words
// and a byte. One row per entry member steps over them with stride 5, so entry 2 has its
// tx_chan_inc at 214, rx_chan_inc at 216 and test_chan_dev at 218. In the record the step is
// sizeof(Test_Channel_Table), which may include padding.
static const field_row Rows_Radio_Hw[] = {
    HEAD(HW, 1),
    FW(HW, vris_freq_base, 2, 1),
    FW(HW, neg_vol_tx_xover, 4, 1),
    FW(HW, neg_vol_rx_xover, 6, 1),
    FW(HW, freq_point, 8, 7),
    FB(HW, vco_atten, 22, 7),
    FB(HW, vco_atten_off_1, 29, 1),
    FB(HW, vco_atten_off_2, 30, 1),
    FB(HW, mod_atten, 31, 7),
    FB(HW, mod_atten_off_1, 38, 1),
    FB(HW, mod_atten_off_2, 39, 1),
    FB(HW, rf_power_1, 40, 7),
    FB(HW, rf_power_2, 47, 7),
    FB(HW, tx_low_pow, 54, 1),
    FB(HW, tx_high_pow, 55, 1),
    FB(HW, fe_filter, 56, 7),
    FB(HW, squelch_atten, 63, 7),
    FB(HW, pendulum_warp, 70, 1),
    FB(HW, channel_12_5, 71, 7),
    FB(HW, channel_20_0, 78, 7),
    FB(HW, channel_25_30, 85, 7),
    FB(HW, rated_volumn, 92, 1),
    FB(HW, fsk_enc_dev, 93, 1),
    FB(HW, dtmf_enc_dev, 94, 1),
    FB(HW, hs_enc_dev, 95, 1),
    FW(HW, vco_buff_flip, 96, 1),
    FB(HW, radio_const_data, 98, 9),
    FB(HW, fn_synth_data, 107, 7),
    FW(HW, first_if_freq, 114, 1),
    FB(HW, tx_rx_prescaler, 116, 1),
    FB(HW, sonic_data, 117, 26),
    FB(HW, rf_parameter, 143, 8),
    FB(HW, radio_hw_para, 151, 6),
    FB(HW, switch_adc_data, 157, 5),
    FW(HW, isw_window_adj, 162, 1),
    FB(HW, unused_1, 164, 2),
    FB(HW, unused_2, 166, 21),
    FB(HW, test_ct_e_period, 187, 2),
    FB(HW, test_dcs_bit, 189, 3),
    FX(HW, Byte192, 192, Bits_Hw192),
    FB(HW, no_fac_bytes, 193, 1),
    FB(HW, unused, 194, 2),
    FB(HW, test_connect_tone, 196, 1),
    FB(HW, define_test_env, 197, 4),
    FB(HW, channel_inc_step, 201, 1),
    FB(HW, test_chan_bw, 202, 1),
    FB(HW, no_test_chan, 203, 1),
    FE(HW, test_chan, Test_Channel_Table, tx_chan_inc, K_WORD, 204, 7, 5),
    FE(HW, test_chan, Test_Channel_Table, rx_chan_inc, K_WORD, 206, 7, 5),
    FE(HW, test_chan, Test_Channel_Table, test_chan_dev, K_BYTE, 208, 7, 5),
    FB(HW, checksum, 239, 1),
};

using TI = trunking_id_block;
// Twelve entries of 3 bytes fill 2 to 37, then twelve words fill 38 to 61, leaving 62 for the
// checksum. Changing either count moves what follows it and the block length in FIXED_BLOCKS.
static const field_row Rows_Trunk_Id[] = {
    HEAD(TI, 1),
    FE(TI, individual_id, Ind_ID, id, K_WORD, 2, 12, 3),
    FE(TI, individual_id, Ind_ID, unused, K_BYTE, 4, 12, 3),
    FW(TI, system_id, 38, 12),
    FB(TI, checksum, 62, 1),
};

using RO = radio_option_block;
// The number in the ByteNN members here is one more than the image offset: Byte17 lies at 16 and
// Byte37 at 36. Other blocks mostly number from 0, so go by the offset column and not by the name.
static const field_row Rows_Radio_Opt[] = {
    HEAD(RO, 1),
    FB(RO, unused1, 2, 14),
    FX(RO, Byte17, 16, Bits_Opt17),
    FB(RO, low_batt, 17, 1),
    FX(RO, Byte19, 18, Bits_Opt19),
    FX(RO, Byte20, 19, Bits_Opt20),
    FX(RO, Byte21, 20, Bits_Opt21),
    FB(RO, keypad_lcd, 21, 1),
    FB(RO, dtmf_pause, 22, 1),
    FE(RO, dtmf_option, dtmf_grp, dtmf_init, K_BYTE, 23, 4, 3),
    FE(RO, dtmf_option, dtmf_grp, dtmf_digit, K_BYTE, 24, 4, 3),
    FE(RO, dtmf_option, dtmf_grp, dtmf_inter, K_BYTE, 25, 4, 3),
    FB(RO, dtmf_hang, 35, 1),
    FX(RO, Byte37, 36, Bits_Opt37),
    FB(RO, last_prg_data, 37, 5),
    FB(RO, prog_source, 42, 1),
    FB(RO, checksum, 43, 1),
};

using RF = radio_feature_block;
static const field_row Rows_Radio_Feature[] = {
    HEAD(RF, 1),         FX(RF, Byte2, 2, Bits_Fea2), FB(RF, max_mode, 3, 1),
    FX(RF, Byte4, 4, Bits_Fea4), FB(RF, unused, 5, 5),  FB(RF, checksum, 10, 1),
};

using GV = general_vect_block;
// Twelve words from 2 to 25 and the checksum at 26. The rows only carry the vector values;
// following them to the blocks is not done here.
static const field_row Rows_General_Vect[] = {
    HEAD(GV, 1),
    FW(GV, factory_scratch, 2, 1),
    FW(GV, zone_vector, 4, 1),
    FW(GV, zonechanel, 6, 1),
    FW(GV, personality, 8, 1),
    FW(GV, trunk_system, 10, 1),
    FW(GV, dynamic_radio, 12, 1),
    FW(GV, scan_radio, 14, 1),
    FW(GV, scan_member, 16, 1),
    FW(GV, phone_no_list, 18, 1),
    FW(GV, trunk_call_id, 20, 1),
    FW(GV, conv_menu, 22, 1),
    FW(GV, trunk_menu, 24, 1),
    FB(GV, checksum, 26, 1),
};

// The offsets in the rows count from the block's own start, so a field's image position is `at`
// plus its row offset, and its record position is `member` plus the row's member offset. `length`
// must equal the layout's extent: radio_info has its checksum at 46 and a length of 47. A row
// added past the end needs a new length, too.
const fixed_block FIXED_BLOCKS[6] = {
    {{"radio_info", ROWS(Rows_Radio_Info)}, T_RADIO_INFO, AT_RADIO_INFO, 47, offsetof(adb_record_type, radio_info)},
    {{"radio_hw", ROWS(Rows_Radio_Hw)}, T_RADIO_HW, AT_RADIO_HW, 240, offsetof(adb_record_type, radio_hw)},
    {{"trunk_id", ROWS(Rows_Trunk_Id)}, T_TRUNK_ID, AT_TRUNK_ID, 63, offsetof(adb_record_type, trunk_id)},
    {{"radio_opt", ROWS(Rows_Radio_Opt)}, T_RADIO_OPT, AT_RADIO_OPT, 44, offsetof(adb_record_type, radio_opt)},
    {{"radio_feature", ROWS(Rows_Radio_Feature)}, T_RADIO_FEATURE, AT_RADIO_FEATURE, 11,
     offsetof(adb_record_type, radio_feature)},
    {{"general_v", ROWS(Rows_General_Vect)}, T_GENERAL_VECT, AT_GENERAL_VECT, 27,
     offsetof(adb_record_type, general_v)},
};

// ---- Vectored blocks of fixed form -------------------------------------
using CP = conv_pers_block;
// Unlike the option block, the ByteN names here agree with their offsets. The channel words start
// at the odd offsets 5 and 7.
static const field_row Rows_Conv_Pers[] = {
    HEAD(CP, 1),
    FB(CP, pers_type, 2, 1),
    FB(CP, conv_bw, 3, 1),
    FX(CP, Byte4, 4, Bits_Conv4),
    FW(CP, tx_chan, 5, 1),
    FW(CP, rx_chan, 7, 1),
    FX(CP, Byte9, 9, Bits_Conv9),
    FB(CP, tx_enc, 10, 3),
    FB(CP, rx_dec, 13, 3),
    FX(CP, Byte16, 16, Bits_Conv16),
    FX(CP, Byte17, 17, Bits_Conv17),
    FX(CP, Byte18, 18, Bits_Conv18),
    FB(CP, unused, 19, 1),
    FB(CP, checksum, 20, 1),
};

using TP = trunk_pers_block;
// The header and the floating part are separate tables over the same record type, so getting both
// into one trunk_pers_block fills it without overlap. The header covers 11 bytes, 0 to 10. Neither
// table has a checksum row, so a caller must deal with that byte itself.
static const field_row Rows_Trunk_Pers_Head[] = {
    HEAD(TP, 1),         FB(TP, trunk_pers, 2, 1),     FB(TP, pers_float, 3, 1), FB(TP, trunk_sys, 4, 1),
    FB(TP, unused1, 5, 1), FX(TP, Byte6, 6, Bits_Tp6), FX(TP, Byte7, 7, Bits_Tp7), FB(TP, unused2, 8, 3),
};
// Offsets from the floating part's start.
static const field_row Rows_Trunk_Pers_Float[] = {
    FW(TP, talkgrp_blk, 0, 1), FX(TP, Byte2, 2, Bits_TpF2), FB(TP, unused, 3, 2),
};

using TS = trunk_sys_block;
// Split in the same way as the trunked personality, with the header covering 14 bytes. Byte13 lies
// at offset 12, directly after Byte11 at 11.
static const field_row Rows_Trunk_Sys_Head[] = {
    HEAD(TS, 1),
    FB(TS, trunk_systype, 2, 1),
    FB(TS, sys_float_off, 3, 1),
    FW(TS, ctrl_chan_vect, 4, 1),
    FX(TS, Byte6, 6, Bits_Ts6),
    FB(TS, trunk_bw, 7, 1),
    FW(TS, trunk_rpt_off, 8, 1),
    FB(TS, sys_id_ind, 10, 1),
    FX(TS, Byte11, 11, Bits_Ts11),
    FX(TS, Byte13, 12, Bits_Ts13),
    FB(TS, sysfront_porch, 13, 1),
};
// Offsets count from the floating part, not the block: the caller passes the block's start plus
// the float offset as the block pointer.
static const field_row Rows_Trunk_Sys_Float[] = {
    FW(TS, dyn_sys_blk, 0, 1), FX(TS, Byte2, 2, Bits_TsF2), FB(TS, unused, 3, 1), FX(TS, Byte4, 4, Bits_TsF4),
};

using DT = dyn_trunk_sys_blk;
static const field_row Rows_Dyn_Trunk_Sys[] = {
    HEAD(DT, 1),          FB(DT, change_ptr, 2, 1), FB(DT, byte_change, 3, 1),  FX(DT, Byte04, 4, Bits_Dts4),
    FX(DT, Byte05, 5, Bits_Dts5), FB(DT, unused, 6, 10), FB(DT, dyn_checksum, 16, 1),
};

using DR = dyn_radio_block;
// zone_aff and Word9 are words at 7 and 9, and Word9 uses FWX because last_affil spans 12 bits and
// crosses the byte boundary.
static const field_row Rows_Dyn_Radio[] = {
    HEAD(DR, 1),           FB(DR, change_ptr, 2, 1), FB(DR, bytechange, 3, 1), FB(DR, lastzone, 4, 1),
    FB(DR, lastchan, 5, 1), FX(DR, Byte6, 6, Bits_Dr6), FW(DR, zone_aff, 7, 1),   FWX(DR, Word9, 9, Bits_DrW9),
    FB(DR, unused2, 11, 4), FB(DR, dyn_checksum, 15, 1),
};

using FS = factory_scratch_blk;
static const field_row Rows_Scratch[] = {
    HEAD(FS, 1), FB(FS, no_factory, 2, 1), FB(FS, factory, 3, 24), FB(FS, checksum, 27, 1),
};

using SR = radio_scan_block;
// The block is 14 bytes with its checksum at 13. Byte9 names only its upper four bits; the lower
// four are carried along unnamed.
static const field_row Rows_Scan_Radio[] = {
    HEAD(SR, 1),
    FB(SR, tx_chan, 2, 1),
    FX(SR, Byte3, 3, Bits_Sc3),
    FB(SR, scan_response, 4, 1),
    FB(SR, lookback, 5, 1),
    FB(SR, failsoft, 6, 1),
    FB(SR, scan_search, 7, 1),
    FX(SR, Byte8, 8, Bits_Sc8),
    FX(SR, Byte9, 9, Bits_Sc9),
    FB(SR, monitor_hold, 10, 1),
    FB(SR, ct_detect, 11, 1),
    FB(SR, roam_scan_act_timer, 12, 1),
    FB(SR, checksum, 13, 1),
};

using SM = radio_scan_member;
// The list has 9 fixed places at 3 to 11, copied whatever no_scan says; the engine does not use a
// count field to limit an array.
static const field_row Rows_Scan_Member[] = {
    HEAD(SM, 1), FB(SM, no_scan, 2, 1), FB(SM, scan_list, 3, 9), FB(SM, checksum, 12, 1),
};

const block_layout LAYOUT_CONV_PERS = {"conv_pers", ROWS(Rows_Conv_Pers)};
// The head and float layouts share one name because they are two pieces of one block.
const block_layout LAYOUT_TRUNK_PERS_HEAD = {"pers_blk", ROWS(Rows_Trunk_Pers_Head)};
const block_layout LAYOUT_TRUNK_PERS_FLOAT = {"pers_blk", ROWS(Rows_Trunk_Pers_Float)};
const block_layout LAYOUT_TRUNK_SYS_HEAD = {"sys_blk", ROWS(Rows_Trunk_Sys_Head)};
const block_layout LAYOUT_TRUNK_SYS_FLOAT = {"sys_blk", ROWS(Rows_Trunk_Sys_Float)};
const block_layout LAYOUT_DYN_TRUNK_SYS = {"dyn_blk", ROWS(Rows_Dyn_Trunk_Sys)};
const block_layout LAYOUT_DYN_RADIO = {"radio_dyn", ROWS(Rows_Dyn_Radio)};
const block_layout LAYOUT_SCRATCH = {"scratch_pad", ROWS(Rows_Scratch)};
const block_layout LAYOUT_SCAN_RADIO = {"radio_scan", ROWS(Rows_Scan_Radio)};
const block_layout LAYOUT_SCAN_MEMBER = {"scan_mem", ROWS(Rows_Scan_Member)};

// ---- The engine -------------------------------------------------------
static int Width(const field_row &r) { return r.kind == K_WORD ? 2 : 1; }

// Takes the highest end of the rows, not the last row's end, because interleaved entry rows need
// not be in order of their ends. A layout without rows gives 0. For a floating part the result
// counts from that part's start.
int LAYOUT_EXTENT(const block_layout &l) {
  int end = 0;
  for (int k = 0; k < l.row_count; ++k) {
    const field_row &r = l.rows[k];
    // The last element starts count - 1 strides on and adds only its own width. For test_chan_dev
    // that is 208 + 6 * 5 + 1 = 239, just where the checksum begins.
    int last = r.kind == K_TEXT ? r.at + r.count : r.at + (r.count - 1) * r.image_stride + Width(r);
    if (last > end) end = last;
  }
  return end;
}

// Decodes one block into a record, row by row. There are no bounds checks: `block` must have
// LAYOUT_EXTENT readable bytes, and `record` must be of the type the table was built for, as the
// member offsets are applied blindly. Record bytes that no row names keep their former contents.
void LAYOUT_GET(const block_layout &l, const UINT8 *block, void *record) {
  UINT8 *rec = static_cast<UINT8 *>(record);
  for (int k = 0; k < l.row_count; ++k) {
    const field_row &r = l.rows[k];
    if (r.kind == K_TEXT) {
      // Text is copied at its full fixed length and no terminating zero is written, so the ten
      // serial characters are not a C string by this copy alone.
      std::memcpy(rec + r.member, block + r.at, r.count);
      continue;
    }
    for (int i = 0; i < r.count; ++i) {
      // Image and record advance by their own strides, which lets a packed 3-byte entry land in a
      // record entry of another size.
      const UINT8 *src = block + r.at + i * r.image_stride;
      UINT8 *dst = rec + r.member + i * r.record_stride;
      if (r.kind == K_WORD) {
        // The value is converted first and then copied as bytes, so the record's member need not
        // be aligned for a UINT16 access.
        UINT16 v = GET_WORD(src);
        std::memcpy(dst, &v, 2);
      } else {
        *dst = *src;
      }
    }
  }
}

// The mirror of LAYOUT_GET, with the same demands on its two pointers. Image bytes outside the
// rows are left as they were, so what the caller put there beforehand stays. The checksum written
// is the one in the record; after changing a field, it has to be renewed separately.
void LAYOUT_PUT(const block_layout &l, const void *record, UINT8 *block) {
  const UINT8 *rec = static_cast<const UINT8 *>(record);
  for (int k = 0; k < l.row_count; ++k) {
    const field_row &r = l.rows[k];
    if (r.kind == K_TEXT) {
      std::memcpy(block + r.at, rec + r.member, r.count);
      continue;
    }
    for (int i = 0; i < r.count; ++i) {
      UINT8 *dst = block + r.at + i * r.image_stride;
      const UINT8 *src = rec + r.member + i * r.record_stride;
      if (r.kind == K_WORD) {
        UINT16 v;
        // Fetched in the machine's own order; PUT_WORD then lays it down in the image's order.
        std::memcpy(&v, src, 2);
        PUT_WORD(dst, v);
      } else {
        *dst = *src;
      }
    }
  }
}

// Reads from the record, so it steps by record_stride and needs no byte-order conversion. `i` must
// lie in 0 to count - 1 and is not checked. A row with bit names gives the whole byte or word: the
// caller takes out a part as (value >> shift) & ((1 << width) - 1). For text it gives one
// character's code.
unsigned LAYOUT_VALUE(const field_row &r, const void *record, int i) {
  const UINT8 *p = static_cast<const UINT8 *>(record) + r.member + i * r.record_stride;
  if (r.kind == K_WORD) {
    UINT16 v;
    std::memcpy(&v, p, 2);
    return v;
  }
  return *p;
}
