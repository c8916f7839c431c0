#include "codeplug/keep.h"

#include <cstddef>
#include <cstring>
#include <iterator>

#include "codeplug/identity.h"
#include "codeplug/layout.h"
#include "codeplug/mdf.h"
#include "codeplug/rules.h"

void KEEPS_OF_DATABASE(const adb_record_type &d, radio_keeps_record &k) {
  k.radio_info = d.radio_info;
  k.radio_hw = d.radio_hw;
  k.trunk_id = d.trunk_id;
}

// The kept blocks' entries of FIXED_BLOCKS.
enum kept_fixed_block { FIXED_RADIO_INFO = 0, FIXED_RADIO_HW = 1, FIXED_TRUNK_ID = 2 };

// Fixed block `fixed` (an entry of FIXED_BLOCKS) decoded from the image.
static int Kept_Block(const UINT8 *image, int fixed, void *record) {
  const fixed_block &f = FIXED_BLOCKS[fixed];
  const UINT8 *block = image + f.at;
  if (block[1] != f.type || block[0] + 2 != f.length) return CP_WRONG_TYPE | f.type;
  LAYOUT_GET(f.layout, block, record);
  return ChksumBlk(block) != block[f.length - 1] ? CP_CHECKSUM : 0;
}

int KEEPS_OF_IMAGE(const UINT8 *image, radio_keeps_record &k) {
  const struct {
    kept_fixed_block fixed;
    void *record;
  } kept[] = {{FIXED_RADIO_INFO, &k.radio_info}, {FIXED_RADIO_HW, &k.radio_hw}, {FIXED_TRUNK_ID, &k.trunk_id}};
  int status = 0;
  for (const auto &b : kept) {
    const int s = Kept_Block(image, b.fixed, b.record);
    if (s == CP_CHECKSUM) status = s;
    if (s != 0 && s != CP_CHECKSUM) return s;
  }
  return status;
}

int ALIGNMENT_OF_IMAGE(const UINT8 *image, radio_hw_config &hw) { return Kept_Block(image, FIXED_RADIO_HW, &hw); }

void KEEP_RADIO(adb_record_type &d, const radio_keeps_record &k) {
  std::memcpy(d.radio_info.serial_no, k.radio_info.serial_no, sizeof d.radio_info.serial_no);
  std::memcpy(d.radio_info.model_no, k.radio_info.model_no, sizeof d.radio_info.model_no);
  // The size of the radio's own memory: a larger template's would have the
  // radio read and written past its end.
  d.radio_info.ext_cp_size = k.radio_info.ext_cp_size;
  d.radio_info.int_cp_size = k.radio_info.int_cp_size;
  KEEP_ALIGNMENT(d, k.radio_hw);
  std::memcpy(d.trunk_id.individual_id, k.trunk_id.individual_id, sizeof d.trunk_id.individual_id);
  std::memcpy(SERIAL_NO, k.radio_info.serial_no, 10);
  SERIAL_NO[10] = '\0';
}

void KEEP_ALIGNMENT(adb_record_type &d, const radio_hw_config &hw) { d.radio_hw = hw; }

int ALIGNMENT_DIFFERS(const radio_hw_config &a, const radio_hw_config &b) {
  // Field by field through the block's layout: the record has padding.
  const block_layout &l = FIXED_BLOCKS[FIXED_RADIO_HW].layout;
  for (int r = 0; r < l.row_count; ++r)
    for (int i = 0; i < l.rows[r].count; ++i)
      if (std::strcmp(l.rows[r].name, "checksum") != 0 && LAYOUT_VALUE(l.rows[r], &a, i) != LAYOUT_VALUE(l.rows[r], &b, i))
        return 1;
  return 0;
}

// ---- Cloning ------------------------------------------------------------
void CLONE_IDENTITY_OF(const radio_info_block &info, clone_identity &id) {
  std::memcpy(id.model_no, info.model_no, 16);
  id.model_no[16] = '\0';
  std::memcpy(id.serial_no, info.serial_no, 10);
  id.serial_no[10] = '\0';
  id.version = info.radio_cp_ver;
  id.product_line[0] = '\0';
  // An erased model memory is no model; FIND_MODEL leaves MODELS to this lookup.
  if (static_cast<UINT8>(info.model_no[0]) != 0xFF && FIND_MODEL(id.model_no) == 1) {
    std::memcpy(id.product_line, MODELS.product_line, 16);
    id.product_line[16] = '\0';
  }
}

void CLONE_IDENTITY_OF_IMAGE(const UINT8 *image, clone_identity &id) {
  radio_info_block info{};
  LAYOUT_GET(FIXED_BLOCKS[FIXED_RADIO_INFO].layout, image + AT_RADIO_INFO, &info);
  CLONE_IDENTITY_OF(info, id);
}

clone_refusal_type CLONE_TARGET_CHECK(const clone_identity &template_id, const clone_identity &target) {
  if (target.product_line[0] == '\0' || std::strcmp(template_id.product_line, target.product_line) != 0)
    return CLONE_PRODUCT_LINE;
  if (std::strcmp(template_id.model_no, target.model_no) != 0) return CLONE_MODEL;
  if (template_id.version != target.version) return CLONE_VERSION;
  return CLONE_ACCEPTED;
}

const char *CLONE_REFUSAL_TEXT(clone_refusal_type r) {
  static const char *const TEXTS[] = {
      "accepted",
      "product line mismatch",
      "model number mismatch",
      "codeplug version mismatch",
      "trunked radio without individual IDs of its own",
      "another radio answered between identification and programming",
  };
  const int i = static_cast<int>(r);
  return i >= 0 && i < static_cast<int>(std::size(TEXTS)) ? TEXTS[i] : "refused";
}

static constexpr int ID_SLOTS = static_cast<int>(sizeof(trunking_id_block::individual_id) / sizeof(Ind_ID));

int PERS_ID_SLOT(const trunk_pers_grp &p) {
  const int index = p.talkgrp_blk.ind_id_index == 0 ? 1 : p.talkgrp_blk.ind_id_index;
  return index <= ID_SLOTS ? index - 1 : -1;
}

int INDIVIDUAL_ID_UNSET(UINT16 id) { return id == 0 || id == 0xFFFF ? 1 : 0; }

static int Trunked_Count(const adb_record_type &d) { return d.trunk_pers != nullptr ? d.no_trunk_pers : 0; }

int CLONE_IDS_UNSET_IN(const adb_record_type &d, const trunking_id_block &template_ids, int template_radio) {
  for (int k = 0; k < Trunked_Count(d); ++k) {
    const int slot = PERS_ID_SLOT(d.trunk_pers[k]);
    if (slot < 0) continue;  // answers with no ID of the table, the radio's or the template's
    const UINT16 id = d.trunk_id.individual_id[slot].id;
    if (INDIVIDUAL_ID_UNSET(id)) return 1;
    if (!template_radio && id == template_ids.individual_id[slot].id) return 1;
  }
  return 0;
}

int CLONE_PUT_IDS(adb_record_type &d, const UINT16 *ids, int count) {
  if (count > Trunked_Count(d)) return 1;
  Ind_ID put[ID_SLOTS];
  bool given[ID_SLOTS] = {};
  std::memcpy(put, d.trunk_id.individual_id, sizeof put);
  for (int k = 0; k < count; ++k) {
    const int slot = PERS_ID_SLOT(d.trunk_pers[k]);
    if (slot < 0 || RULE_INDIVIDUAL_ID(ids[k]) != RULE_OK) return 1;
    if (given[slot] && put[slot].id != ids[k]) return 1;
    put[slot].id = ids[k];
    given[slot] = true;
  }
  std::memcpy(d.trunk_id.individual_id, put, sizeof put);
  return 0;
}
