// The shapes of the text form's values that are not plain fields of a
// block: zone channels, talkgroups, phone numbers and call IDs, scan list
// members, and the small records without a block table.  Shared by the
// export and the import, so that both write and read a value alike.
#pragma once
#include <string>

#include "codeplug/blocks.h"
#include "textform/fields.h"

// The first key of a text and the version of its form.
inline constexpr const char *TEXT_FORMAT_KEY = "zpk415_codeplug_text";
inline constexpr int TEXT_FORMAT_VERSION = 1;

const tf_fields &INDIVIDUAL_ID_FIELDS();  // an entry of the individual ID table
const tf_fields &SYSTEM_ID_FIELDS();      // the system ID table, as one list
const tf_field &MENU_TYPE_FIELD();        // a menu block's type byte
const tf_field &MENU_ITEM_FIELD();        // one of its items
// A zone channel byte: "Conv N", "Trunk N TG M" (M 0 the announcement
// group), naming a personality and talkgroup that exist.
const tf_field &ZONE_CHANNEL_FIELD();
// A talkgroup word: its 12-bit talkgroup in hexadecimal ("0x101"), with
// " reserved 0x5" when its four low bits are set.
const tf_field &TALKGROUP_FIELD();
// Phone numbers ("95551234--------") and call IDs ("123456") as their
// screens show them; codes a screen cannot show as "bytes 0x.. ...".
const tf_field &PHONE_FIELD();
const tf_field &CALL_ID_FIELD();

// Scan list members: "Zone 2 Channel 3", "" for an empty slot.
inline constexpr int SCAN_SLOTS = sizeof(radio_scan_member::scan_list);
inline constexpr UINT8 SCAN_SLOT_EMPTY = 0xFF;
std::string SCAN_MEMBER_TEXT(UINT8 entry);
// The slots up to the last member.
int SCAN_MEMBERS_SHOWN(const radio_scan_member &m);
// A member as typed: null and *entry, or the reason.
const char *SCAN_MEMBER_PARSE(const std::string &text, UINT8 *entry);

// The codeplug in memory has its trunking blocks in the other-band form.
bool OTHER_BAND();
