// What the trunked personality screens share: the bits of a personality,
// the list of personalities and their talkgroups as the screens see them,
// the tables outside the personality reached through checked indexes, and
// the references from zone channels.
#pragma once
#include "codeplug/blocks.h"
#include "codeplug/identity.h"
#include "codeplug/rules.h"
#include "ui/message_texts.h"
#include "ui/runner.h"

// trunk_pers_block bits.
inline constexpr UINT8 TP_TOT_SEL = 0x07, TP_CALL_ALERT = 0x18, TP_TALK_PERMIT = 0x20, TP_TX_TRUNK = 0xC0;  // Byte6
inline constexpr UINT8 TP_TG_SCAN = 0x04, TP_HOT_KEY = 0x08, TP_AUTO_SCAN = 0x10, TP_PHONE_SEL = 0x60,
                       TP_CA_PC_DEC = 0x80;                                                            // Byte7
inline constexpr UINT8 TP_TRUNK_ACC = 0x01, TP_PC_SELECT = 0x06, TP_PC_OPER = 0x10;                   // floating Byte2

int TRUNK_PERS_COUNT();
trunk_pers_grp &SHOWN_TRUNK_PERS();  // The individual ID word the personality's ind_id_index selects (0 counts
// as 1); null for an index past the 12 entries.
UINT16 *INDIVIDUAL_ID_WORD(const trunk_talkgrp_blk &t);

// The list of trunked personalities (record_def).
int ADD_TRUNK_PERS();
bool TRUNK_PERS_REFERENCED(int number);
void REMOVE_TRUNK_PERS(int number);

// Talkgroups of the shown personality (0-based t).
int ADD_TALKGROUP();
bool TALKGROUP_REFERENCED(int t);
void REMOVE_TALKGROUP(int t);

inline constexpr record_def TRUNK_PERS_RECORDS = {
    .index = &TRUNK_PERS_INDEX,
    .count = TRUNK_PERS_COUNT,
    .limit = MAX_PERS_VEC,
    .number_field = 1,
    .confirm_popup = POP_DELETE_REFERENCED_WARNING,
    .referenced_popup = POP_PERSONALITY_REFERENCED,
    .may_empty = false,
    .add = ADD_TRUNK_PERS,
    .referenced = TRUNK_PERS_REFERENCED,
    .remove = REMOVE_TRUNK_PERS,
    .moved = nullptr,
};
