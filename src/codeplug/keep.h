// What a radio keeps when another codeplug is written into it, and what it
// takes from that codeplug.  Cloning, PROGRAM's alignment question, the
// codeplug tool and its text form all go by this one split.
//
// A radio keeps its identity: its serial number and model number, the size
// of its codeplug memory (ext_cp_size, int_cp_size), its radio_hw block (the
// frequency base, the alignment points and every softpot) and its trunking
// individual IDs, the unit identities a trunking system knows it by.  It
// takes the configuration: every other block (radio-wide options and
// features, personalities, trunking systems and their system IDs, control
// channels, talkgroups, zones, scan, phone and call lists).  Its programming
// stamp is the programming's own.
#pragma once
#include "codeplug/blocks.h"

// Image bytes from offset 0 that hold every block a radio keeps.
inline constexpr int KEPT_EXTENT = AT_RADIO_OPT;

// The blocks a radio keeps, whole; KEEP_RADIO takes the kept fields of them.
struct radio_keeps_record {
  radio_info_block radio_info;
  radio_hw_config radio_hw;
  trunking_id_block trunk_id;
};

void KEEPS_OF_DATABASE(const adb_record_type &d, radio_keeps_record &k);
// From the first KEPT_EXTENT bytes of an image read from a radio: 0, or
// CP_WRONG_TYPE | type, or CP_CHECKSUM when a kept block is not whole (a
// radio whose own data cannot be trusted is not written over with it).
int KEEPS_OF_IMAGE(const UINT8 *image, radio_keeps_record &k);
// The radio_hw block alone, from image bytes AT_RADIO_HW to AT_TRUNK_ID;
// the same codes.
int ALIGNMENT_OF_IMAGE(const UINT8 *image, radio_hw_config &hw);

// The radio's identity put into the database that is to be written into it
// (SERIAL_NO follows, so that the programming knows the radio as its own).
void KEEP_RADIO(adb_record_type &d, const radio_keeps_record &k);
// Only the alignment: the radio_hw block.
void KEEP_ALIGNMENT(adb_record_type &d, const radio_hw_config &hw);
// 1 when two radio_hw blocks hold different values (checksums aside).
int ALIGNMENT_DIFFERS(const radio_hw_config &a, const radio_hw_config &b);

// ---- Cloning ------------------------------------------------------------
// What decides whether a codeplug may be cloned into a radio.
struct clone_identity {
  char product_line[17];  // of the model file; empty for a model it does not know
  char model_no[17];
  char serial_no[11];
  UINT16 version;
};
void CLONE_IDENTITY_OF(const radio_info_block &info, clone_identity &id);
// From the radio_info block at the start of an image, as read from a radio:
// whatever it holds, so that an erased one is refused as another product line.
void CLONE_IDENTITY_OF_IMAGE(const UINT8 *image, clone_identity &id);

enum clone_refusal_type : int {
  CLONE_ACCEPTED = 0,
  CLONE_PRODUCT_LINE,  // another product line (or a model the file does not know, or a blank board)
  CLONE_MODEL,         // the same product line, another model
  CLONE_VERSION,       // another codeplug version
  CLONE_IDS_UNSET,     // trunked, and its own individual IDs are erased or the template's
  CLONE_SWITCHED,      // another radio answered between identification and write
};
clone_refusal_type CLONE_TARGET_CHECK(const clone_identity &template_id, const clone_identity &target);
const char *CLONE_REFUSAL_TEXT(clone_refusal_type r);

// The individual ID entry (0-based) that trunked personality `p` answers
// with (its ind_id_index, 0 counting as 1); -1 when the index is past the
// table.
int PERS_ID_SLOT(const trunk_pers_grp &p);
// 1 for an ID no trunking system gives a radio: erased (0xFFFF) or never
// set (0).
int INDIVIDUAL_ID_UNSET(UINT16 id);
// After KEEP_RADIO: 1 when a trunked personality of `d` would answer with
// an ID that is not the radio's own, one unset or the template's
// (`template_ids`), unless the radio is the template's own radio.
int CLONE_IDS_UNSET_IN(const adb_record_type &d, const trunking_id_block &template_ids, int template_radio);
// IDs given for the radio in personality order: ID k into the entry trunked
// personality k answers with.  0, or 1 when there are more IDs than trunked
// personalities, one is not valid, or two personalities that share an entry
// are given different IDs (nothing changed then).
int CLONE_PUT_IDS(adb_record_type &d, const UINT16 *ids, int count);
