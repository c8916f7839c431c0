// What the conventional personality screens share: the list of
// personalities as a record screen sees it, and the bits of a personality.
#pragma once
#include "codeplug/blocks.h"
#include "codeplug/identity.h"
#include "ui/message_texts.h"
#include "ui/runner.h"

// conv_pers_block bits.
inline constexpr UINT8 TX_STEP = 0x03, RX_STEP = 0x0C, TX_DEV = 0xC0;                      // Byte4
inline constexpr UINT8 EMP_SEL = 0x03, TX_PWR = 0x04, INH_CHAN = 0x08, INH_BUSY = 0x10,
                       AUTO_SCAN = 0x20, BUSY_LED = 0x40, HOT_KEY = 0x80;                  // Byte9
inline constexpr UINT8 RX_SQUELCH = 0x03, TX_SQUELCH = 0x0C;                               // Byte16
inline constexpr UINT8 TALKAROUND = 0x01, MUTE_TYPE = 0x06, RX_ONLY = 0x08, REV_BURST = 0x10,
                       RX_DCS_INV = 0x20, TX_DCS_INV = 0x40, SCAN_ENA = 0x80;              // Byte17
inline constexpr UINT8 DTMF_SEL = 0x18, TOT_SEL = 0xE0;                                    // Byte18

// The personality shown (CONV_PERS_INDEX); only while there is one.
conv_pers_block &SHOWN_CONV_PERS();
// The list as the record screens keep it (record_def): its count, adding
// one (0, or the status text of a refusal), whether a zone channel names
// personality `number` (1-based), and removing it.
int CONV_PERS_COUNT();
int ADD_CONV_PERS();
bool CONV_PERS_REFERENCED(int number);
void REMOVE_CONV_PERS(int number);

// The personalities as both screens step through them (field 1 the
// personality number); the personality screen adds and deletes as well.
inline constexpr record_def CONV_PERS_RECORDS = {
    .index = &CONV_PERS_INDEX,
    .count = CONV_PERS_COUNT,
    .limit = MAX_CONV,
    .number_field = 1,
    .confirm_popup = POP_DELETE_REFERENCED_WARNING,
    .referenced_popup = POP_PERSONALITY_REFERENCED,
    .may_empty = false,
    .add = ADD_CONV_PERS,
    .referenced = CONV_PERS_REFERENCED,
    .remove = REMOVE_CONV_PERS,
    .moved = nullptr,
};
