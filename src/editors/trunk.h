// What the trunking system screens share: the bits of a system, the list
// of systems as a record screen sees it, the system ID table reached
// through a checked index, and the 800 MHz channel lists kept within their
// limits.
#pragma once
#include "codeplug/blocks.h"
#include "codeplug/identity.h"
#include "ui/message_texts.h"
#include "ui/runner.h"

// trunk_sys_block bits.
inline constexpr UINT8 SYS_TX_INC = 0x03;                                                  // Byte6
inline constexpr UINT8 SYS_CT_CODE = 0x07, SYS_ROAM = 0x08, SYS_DE_EMP = 0x10, SYS_PRE_EMP = 0x20,
                       SYS_DTMF_SEL = 0xC0;                                                // Byte11
inline constexpr UINT8 SYS_RX_INV = 0x01, SYS_TX_INV = 0x02, SYS_ISW_RETRY = 0x0C, SYS_TX_PWR = 0x20,
                       SYS_SPLINTER = 0x40, SYS_CHAN_ASSIGN = 0x80;                        // Byte13
inline constexpr UINT8 SYS_SITE_ID = 0x3F, SYS_ASEL_SEL = 0xC0;                            // floating Byte2
inline constexpr UINT8 SYS_AUTO_SITE_REG = 0x20, SYS_AFFIL_TYPE = 0x40, SYS_ALIAS = 0x80;  // floating Byte4
// radio_feature.Byte4
inline constexpr UINT8 FEATURE_AUTO_SITE_REG_SUP = 0x04, FEATURE_LIMIT_ROAM_SUP = 0x08;

enum asel_type : int { ASEL_NONE = 0, ASEL_LOCAL = 1, ASEL_WAC = 2 };

// The 800 MHz raster: channels 800 (with splinter) or 802 up to 3838; above
// 3200 a Domestic system has a channel every 2, below it (and an
// International system everywhere) every 4.
inline constexpr int CHAN_800_SPLINTER_LOW = 800, CHAN_800_LOW = 802, CHAN_800_HIGH = 3838, CHAN_800_SPLIT = 3200;

int TRUNK_SYS_COUNT();
// The system shown (SYSTEM_INDEX); only while there is one.
trunk_sys_grp &SHOWN_SYSTEM();
// The word of trunk_id.system_id that the system's sys_id_ind selects (0
// counts as 1); null for an index outside the 12 words.
UINT16 *SYSTEM_ID_WORD(const trunk_sys_block &b);
bool FEATURE_SET(UINT8 mask);  // a bit of radio_feature.Byte4

// The 800 MHz control channels a system may have by its coverage, and a
// list cut to at most `limit` channels.
int CTRL_CHAN_800_LIMIT(const trunk_sys_block &b);
void CUT_CTRL_CHAN_800(trunk_sys_grp &g, int limit);
// Every 800 MHz channel of system n that `move` selects is moved by `by`
// (the control channels and the WAC failsoft channels of the personalities
// on it); a channel it would take off 800 to 3838 is left.
void MOVE_800_CHANNELS(int n, bool (*move)(int channel), int by);

// The list of systems as the record screens keep it.
int ADD_TRUNK_SYS();
void REMOVE_TRUNK_SYS(int number);

// The systems as both system screens step through them; the system screen
// adds and deletes as well.
inline constexpr record_def TRUNK_SYS_RECORDS = {
    .index = &SYSTEM_INDEX,
    .count = TRUNK_SYS_COUNT,
    .limit = MAX_TRUNK_SYS,
    .number_field = 1,
    .confirm_popup = POP_DELETE_REFERENCED_WARNING,
    .referenced_popup = -1,
    .may_empty = false,
    .add = ADD_TRUNK_SYS,
    .referenced = nullptr,
    .remove = REMOVE_TRUNK_SYS,
    .moved = nullptr,
};
