// What the trunking system screens share: the bits of a system, the list
// of systems as a record screen sees it, and the system ID table reached
// through a checked index.
#pragma once
#include "codeplug/blocks.h"
#include "codeplug/identity.h"
#include "codeplug/rules.h"
#include "ui/message_texts.h"
#include "ui/runner.h"

// radio_feature.Byte4
inline constexpr UINT8 FEATURE_AUTO_SITE_REG_SUP = 0x04, FEATURE_LIMIT_ROAM_SUP = 0x08;

int TRUNK_SYS_COUNT();
// The system shown (SYSTEM_INDEX); only while there is one.
trunk_sys_grp &SHOWN_SYSTEM();
// The word of trunk_id.system_id that the system's sys_id_ind selects (0
// counts as 1); null for an index outside the 12 words.
UINT16 *SYSTEM_ID_WORD(const trunk_sys_block &b);
bool FEATURE_SET(UINT8 mask);  // a bit of radio_feature.Byte4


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
