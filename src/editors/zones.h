// What a zone channel byte selects, and the scan list entries that name
// zone channels: shared by the zone screen and the scan list screen, which
// keep each other's references right.
#pragma once
#include "codeplug/blocks.h"
#include "platform/types.h"

// Channel byte: high four bits a personality-vector entry (1-based), low
// four bits the talkgroup index (trunked; 0 the announcement group) or the
// conventional personality less one.
enum channel_kind : int { CHANNEL_INVALID, CHANNEL_TRUNK, CHANNEL_CONV };
struct channel_choice {
  channel_kind kind;  // CHANNEL_INVALID: the entry is 0 or past the vector
  int pers;           // 1-based personality of the kind; 0 when it does not exist
  int index;          // the low four bits
};
channel_choice CHANNEL_SELECTS(UINT8 channel);
// Personalities of a kind the channels can name.
int PERS_COUNT(channel_kind kind);
// The byte naming personality `pers` (which exists) of the kind.
UINT8 CHANNEL_BYTE(channel_kind kind, int pers, int index);
// A new channel: the first trunked personality's talkgroup 1, or without
// one the first conventional personality; byte 17 with neither.
UINT8 NEW_CHANNEL_BYTE();
// Talkgroups of trunked personality `pers`; null when it does not exist.
const trunk_talkgrp_blk *TALKGROUPS_OF(int pers);
bool HAS_ANNOUNCEMENT(int pers);
// A trunked channel on talkgroup index 0: it cannot be scanned.
bool SELECTS_ANNOUNCEMENT(UINT8 channel);

int ZONE_COUNT();
// Zone `zone` (1-based); null when there is no such zone.
zone_channel *ZONE_OF(int zone);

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
