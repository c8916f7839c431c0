// What a zone channel byte selects, and the scan list entries that name
// zone channels: shared by the zone screen and the scan list screen, which
// keep each other's references right.
#pragma once
#include "codeplug/blocks.h"
#include "codeplug/rules.h"
#include "platform/types.h"

// What a channel byte selects (CHANNEL_SELECTS, PERS_COUNT, TALKGROUPS_OF,
// ZONE_OF...) is the codec's rule (codeplug/rules.h).
// A new channel: the first trunked personality's talkgroup 1, or without
// one the first conventional personality; byte 17 with neither.
UINT8 NEW_CHANNEL_BYTE();

// Scan list entries: (zone - 1) * 16 + (channel - 1), SCAN_EMPTY unused.
inline constexpr UINT8 SCAN_EMPTY = 0xFF;
inline constexpr int SCAN_MEMBERS = 9;
inline int SCAN_ZONE(UINT8 entry) { return (entry >> 4) + 1; }
inline int SCAN_CHANNEL(UINT8 entry) { return (entry & 0x0F) + 1; }
inline UINT8 SCAN_ENTRY(int zone, int channel) { return static_cast<UINT8>((zone - 1) << 4 | (channel - 1)); }
// Whether an entry names the zone's channel (channel 0: any of its channels).
bool SCAN_NAMES(int zone, int channel);
// Member k (0-based) removed: the later ones move up, the last slot empties.
void SCAN_REMOVE_MEMBER(int k);
// Stores entry as member k; when k is empty, into the first empty slot, so
// that the used ones stay packed.  Returns the slot used.
int SCAN_STORE(int k, UINT8 entry);
// Every member naming the zone channel removed.
void SCAN_DROP_CHANNEL(int zone, int channel);
// After a zone or a zone's channel was deleted: members naming later ones
// follow them down.
void SCAN_ZONE_DELETED(int zone);
void SCAN_CHANNEL_DELETED(int zone, int channel);
