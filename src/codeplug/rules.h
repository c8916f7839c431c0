// The rules about values, each kept once: a frequency's band and raster,
// the tone and digital-code tables, the ranges of IDs and talkgroups, the
// limits of the lists, the references between records and the size of the
// codeplug.  The editors that check a typed value, the check before
// programming and the tools call these, and nothing else decides them.
//
// A rule answers RULE_OK (valid; where it rounds, the rounded value is
// given back) or the code of the reason it refuses.  It shows nothing: the
// caller keeps its own texts and beeps.  The band is the one of the codeplug
// in memory: MIN_FREQ and MAX_FREQ of its model (the radio's receive range)
// and the feature block's obt bit.
#pragma once
#include "codeplug/blocks.h"
#include "platform/types.h"

enum rule_code : int {
  RULE_OK = 0,
  RULE_OUT_OF_BAND,     // outside the radio's receive range
  RULE_OUT_OF_TX_BAND,  // a transmit frequency outside every range the radio may transmit in
  RULE_OFF_RASTER,      // between the channels of the raster
  RULE_NOT_A_TONE,      // not one of the tone table's tones
  RULE_NOT_A_CODE,      // not one of the digital code table's codes
  RULE_OUT_OF_RANGE,    // a number outside the range of its field
  RULE_RESERVED,        // a number its range keeps for the system
  RULE_LIST_FULL,       // the list is at its limit: nothing more can be added
  RULE_TOO_MANY,        // the list holds more entries than its limit
  RULE_NO_SUCH_RECORD,  // names a record that does not exist
  RULE_TOO_LARGE,       // the codeplug does not fit the radio's codeplug memory
  RULE_NOT_A_DIGIT,     // a character that is no digit of a phone number
  RULE_DIGIT_AFTER_GAP, // a digit after an empty position of a phone number
  RULE_NOT_A_SPACING,   // not one of the channel assignment spacings
  RULE_START_TOO_HIGH,  // a split's start past its end, or the end it moves past the band
  RULE_START_TOO_LOW,   // a split's start below the previous split's end and spacing (split 1: the band)
  RULE_END_BELOW_START, // a split's end below its start
  RULE_PAST_LAST_OSW,   // a split's end past the side's last OSW number
  RULE_FIRST_SPLIT,     // the first split's side cannot be blank
  RULE_PREVIOUS_BLANK,  // the same side of the previous split is blank
  RULE_SPLITS_CONSUMED, // the previous splits have taken every OSW number of the side
};
// The reason in a few words, for the tools and the check before
// programming.
const char *RULE_TEXT(int code);

// ---- Frequencies -------------------------------------------------------------
// Frequencies are compared as the five decimals shown.
inline constexpr double FREQ_EPSILON = 1e-7;
// The 800 MHz radios' (obt clear) transmit range below their receive band.
inline constexpr double TX_800_LOW = 806.0125, TX_800_HIGH = 824.9875;

bool FREQ_IN(double mhz, double low, double high);
int RULE_RX_FREQ(double mhz);  // MIN_FREQ to MAX_FREQ
int RULE_TX_FREQ(double mhz);  // the receive range, or on 800 MHz radios 806.0125-824.9875
// A typed conventional frequency: in its side's range, rounded to the
// nearest multiple of the channel width (counted from 0 Hz), and the
// rounded value in the range too.  *rounded is set only on RULE_OK.
int RULE_CONV_FREQ(double mhz, bool tx, double width_mhz, double *rounded);

// The radio's frequency base (radio_hw), MHz.
double BASE_MHZ();
// A conventional personality's stored frequency on one side, MHz.
double CONV_FREQ(const conv_pers_block &p, bool tx);
// The channel nearest to a frequency on a personality's side (its step).
UINT16 CONV_CHANNEL(const conv_pers_block &p, bool tx, double mhz);

// ---- The 800 MHz trunking raster ---------------------------------------------
// trunk_sys_block bits.
inline constexpr UINT8 SYS_TX_INC = 0x03;                                                  // Byte6
inline constexpr UINT8 SYS_CT_CODE = 0x07, SYS_ROAM = 0x08, SYS_DE_EMP = 0x10, SYS_PRE_EMP = 0x20,
                       SYS_DTMF_SEL = 0xC0;                                                // Byte11
inline constexpr UINT8 SYS_RX_INV = 0x01, SYS_TX_INV = 0x02, SYS_ISW_RETRY = 0x0C, SYS_TX_PWR = 0x20,
                       SYS_SPLINTER = 0x40, SYS_CHAN_ASSIGN = 0x80;                        // Byte13
inline constexpr UINT8 SYS_SITE_ID = 0x3F, SYS_ASEL_SEL = 0xC0;                            // floating Byte2
inline constexpr UINT8 SYS_AUTO_SITE_REG = 0x20, SYS_AFFIL_TYPE = 0x40, SYS_ALIAS = 0x80;  // floating Byte4
enum asel_type : int { ASEL_NONE = 0, ASEL_LOCAL = 1, ASEL_WAC = 2 };

// Channels 800 (with splinter) or 802 up to 3838; above 3200 a Domestic
// system has a channel every 2, below it (and an International system
// everywhere) every 4.
inline constexpr int CHAN_800_SPLINTER_LOW = 800, CHAN_800_LOW = 802, CHAN_800_HIGH = 3838, CHAN_800_SPLIT = 3200;
int CHAN_800_LOWEST(const trunk_sys_block &b);
int CHAN_800_HIGHEST(const trunk_sys_block &b);
double CHAN_800_FREQ(const trunk_sys_block &b, int channel);  // its receive frequency, MHz
// A channel number of the system's raster: RULE_OK or RULE_OFF_RASTER.
int RULE_CHAN_800(const trunk_sys_block &b, int channel);
// The channel of a typed receive frequency: RULE_OK and *channel,
// RULE_OUT_OF_BAND outside the receive band (splinter: from 12.5 kHz
// below it), RULE_OFF_RASTER between the system's channels.
int RULE_CHAN_800_TYPED(const trunk_sys_block &b, double mhz, int *channel);
// The 800 MHz control channels a system may have by its coverage.
int CTRL_CHAN_800_LIMIT(const trunk_sys_block &b);
// A system's 800 MHz control channel list cut to at most `limit` channels.
void CUT_CTRL_CHAN_800(trunk_sys_grp &g, int limit);
// A coverage (or auto site registration) change: the 800 MHz control
// channels cut to 4 without WAC ASEL, to 8 with it and no auto site
// registration.  Nothing on other-band radios.
void COVERAGE_CHANGED(trunk_sys_grp &g, bool wac, bool auto_site);
// Every 800 MHz channel of system n that `move` selects is moved by `by`
// (the control channels and the WAC failsoft channels of the personalities
// on it); a channel it would take off 800 to 3838 is left.
void MOVE_800_CHANNELS(int n, bool (*move)(int channel), int by);
// Splinter Channel turned on or off for system n (International or
// Domestic as it is then): its 800 MHz channels moved with the raster, 2
// down for splinter, 2 up without, all of an International system's,
// below 3200 a Domestic one's.
void SPLINTER_CHANGED(int n, bool international, bool splinter);

// ---- Other-band channel assignment ----------------------------------------------
// A control channel or failsoft channel of an other-band system is an OSW
// number, transmit 0 to 379 and receive 380 to 759, given a frequency by
// the system's channel assignment splits (at most 3).
inline constexpr int OSW_TX_LAST = 379, OSW_RX_FIRST = 380, OSW_RX_LAST = 759;

// One side of a split as the screens work with it (CHAN_ASSIGN_ELEM).
struct chan_assign_side {
  int first, last;       // OSW numbers
  double spacing, step;  // MHz
  double start, end;     // MHz
  bool enabled;
};
struct chan_assign_elem {
  chan_assign_side tx, rx;
};
// A spacing code's spacing: an even code 2k is 5 (k + 1) kHz, an odd one
// 6.25 (k + 1) kHz.
double SPACING_MHZ(int code);
// The working form of the system's (up to 3) splits; missing ones disabled.
void BUILD_CHAN_ASSIGN(const trunk_sys_grp &g, chan_assign_elem splits[MAX_ASSIGN]);
// The frequency of OSW number d (transmit below 380), 0 when no split has it.
double OSW_FREQ(const chan_assign_elem splits[MAX_ASSIGN], int d);
// The OSW number of a typed frequency on one side: the nearest of the last
// enabled split that starts at or below it, at most that split's last.
int OSW_TYPED(const chan_assign_elem splits[MAX_ASSIGN], double mhz, bool tx);
// The OSW number d stepped by one within the side's range, wrapping: from 0
// (transmit) or 380 (receive) to the last OSW of the consecutive enabled
// splits from split 0; a number outside the range is first brought into it.
int OSW_NEXT(const chan_assign_elem splits[MAX_ASSIGN], int d, bool tx, bool up);

// Changes to a side (`tx`) of split k of the working form, as the CHANNEL
// ASSIGNMENT DATA screen makes them: each accepted change is carried to the
// later splits of that side (SPLIT_RECOMPUTE); a refused one leaves the
// splits as they were and answers its code.
// f to the nearest point of the grid g (both MHz), counted in whole hertz
// from 0 Hz; a tie goes down.
double ROUND_TO_GRID(double f, double g);
// The code of a spacing in MHz (25 kHz always 7); -1 for none.
int SPACING_CODE(double spacing_mhz);
// The side's spacing and step from a spacing code (an odd code 6.25 kHz steps).
void SPLIT_SET_SPACING(chan_assign_side &side, int code);
// The lowest start and the first OSW number split k may have on a side:
// split 0 MIN_FREQ and 0 or 380, a later one the previous split's end plus
// its spacing and its last OSW number plus one.
void SPLIT_LOWEST(const chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, double *low, int *first);
// The side of split k and of every later enabled split recomputed: first
// OSW numbers consecutive, starts in the band and on the step, ends from
// the spans, a next start above this end.
void SPLIT_RECOMPUTE(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx);
// A typed spacing in kHz: RULE_NOT_A_SPACING.
int SPLIT_SPACING_TYPED(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, double khz);
// The spacing code stepped by one, wrapping from 15 to 0 and back.
void SPLIT_SPACING_STEP(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, bool up);
// A typed start: RULE_OUT_OF_BAND, RULE_START_TOO_HIGH (the end moved up by
// one spacing past MAX_FREQ, or the start still past the end),
// RULE_START_TOO_LOW.
int SPLIT_START_TYPED(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, double mhz);
// A typed end: RULE_END_BELOW_START, RULE_OUT_OF_BAND, RULE_PAST_LAST_OSW.
int SPLIT_END_TYPED(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, double mhz);
// The start stepped by the side's step: down RULE_START_TOO_LOW, up
// RULE_START_TOO_HIGH.
int SPLIT_START_STEP(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, bool up);
// The end stepped by the side's spacing: down RULE_END_BELOW_START, up
// RULE_OUT_OF_BAND.
int SPLIT_END_STEP(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx, bool up);
// The side switched between Enable and Blank (blanking blanks the later
// splits too): RULE_FIRST_SPLIT, RULE_PREVIOUS_BLANK (split 2 follows
// split 1), RULE_SPLITS_CONSUMED.
int SPLIT_SWITCH(chan_assign_elem splits[MAX_ASSIGN], int k, bool tx);
// The working form written back into the `count` stored splits: first OSW
// numbers (511 and 1023 for a blank side), spacing codes (a stored 8 as 7),
// step codes, starts and ends in steps above the base.
void STORE_CHAN_ASSIGN(const chan_assign_elem splits[MAX_ASSIGN], ob_assign *assign, int count);

// ---- Tones and digital codes ---------------------------------------------------
// Squelch types of a conventional side.
enum conv_squelch : int { SQUELCH_CSQ = 0, SQUELCH_CTC = 1, SQUELCH_DCS = 2 };
// A typed tone in Hz: 60.0 < f <= 254.1 and f x 10 (truncated) a tone of
// the table; *tenths set on RULE_OK.
int RULE_TONE_HZ(double hz, int *tenths);
int RULE_TONE_TENTHS(int tenths);  // a tone of the table, in tenths of a hertz
int RULE_DCS(int code);            // a code of the table (023 as 23)
// A side's three code bytes for its squelch type: carrier squelch takes
// any, a tone its stored value in bytes 0-1, a digital code its stored form.
// An unknown type is RULE_OUT_OF_RANGE.
int RULE_SQUELCH_CODE(int type, const UINT8 bytes[3]);

// ---- Numbers -------------------------------------------------------------------
int RULE_RANGE(long value, long low, long high);  // RULE_OK or RULE_OUT_OF_RANGE
// A talkgroup (three hexadecimal digits): 1 to 0xFFE, but not 508-511.
int RULE_TALKGROUP(unsigned tg);
// An announcement group: 0 (none) to 0xFFE.
int RULE_ANNOUNCEMENT(unsigned group);
// An individual ID: 1 to 0xFFFE, but not 8128-8191.
int RULE_INDIVIDUAL_ID(unsigned id);
inline constexpr int SITE_ID_MAX = 63, CONNECT_TONE_MAX = 7, TOT_SEL_MAX = 7;
// A value counted in units of a field (a time in steps of 25 ms, say): in
// low to high and a whole number of units.  RULE_OUT_OF_RANGE outside the
// range, RULE_OFF_RASTER within it but between two units.
int RULE_UNITS(long value, int unit, long low, long high);
// The radio-wide and conventional radio-wide times, in the screens' units.
inline constexpr int ALERT_INTERVAL_UNIT = 5, ALERT_INTERVAL_LOW = 5, ALERT_INTERVAL_HIGH = 640;  // s
inline constexpr int BACKLIGHT_UNIT = 25, BACKLIGHT_LOW = 25, BACKLIGHT_HIGH = 6375;              // ms
inline constexpr int LATCH_TIME_UNIT = 5, LATCH_TIME_LOW = 5, LATCH_TIME_HIGH = 60;               // 0.1 s

// ---- Numbers of digit codes -----------------------------------------------------
// Phone numbers (16 codes) and trunking call IDs (6 codes) are four-bit
// digit codes, two to a byte, the high half first; code 15 is an empty
// position, shown "-".  PHONE_SYMBOLS and CALL_ID_SYMBOLS show code c as
// their character c ('?': a code no phone digit; the call list shows every
// code from 10 as "-").
inline constexpr int PHONE_DIGITS = 16, CALL_ID_DIGITS = 6, DIGIT_EMPTY = 15;
inline constexpr const char *PHONE_SYMBOLS = "0123456789*#P?" "?-", *CALL_ID_SYMBOLS = "0123456789------";
int DIGIT_CODE(const UINT8 *bytes, int k);
void PUT_DIGIT_CODE(UINT8 *bytes, int k, int code);
// The text of `count` codes, each by `symbols`; out holds count + 1.
void DIGITS_TEXT(const UINT8 *bytes, int count, const char *symbols, char *out);
// The phone digit code of a character ('-' the empty position); -1 for none.
int PHONE_DIGIT_CODE(char c);
// A phone number of `count` characters: every one a digit code, and no
// digit after an empty position (the first such position decides).
int RULE_PHONE_NUMBER(const char *digits, int count);

// ---- Lists ---------------------------------------------------------------------
enum list_kind : int {
  LIST_ZONES,          // zones
  LIST_ZONE_CHANNELS,  // channels of a zone (8 on keypad radios)
  LIST_PERS_VECTOR,    // personality vector entries (the trunked ones and the conventional one)
  LIST_CONV_PERS,      // conventional personalities
  LIST_TRUNK_SYS,      // trunking systems
  LIST_TALKGROUPS,     // talkgroups of a trunked personality
  LIST_SCAN,           // scan list members
  LIST_CALLS,          // call list entries
  LIST_PHONES,         // phone list entries
  LIST_KIND_COUNT
};
int LIST_LIMIT(list_kind kind);
// RULE_OK while a list of `count` entries has room for one more, else
// RULE_LIST_FULL.
int RULE_ADD(list_kind kind, int count);
// RULE_OK for a count within the limit, else RULE_TOO_MANY.
int RULE_COUNT(list_kind kind, int count);

// ---- References between records -------------------------------------------------
// Zone channel byte: high four bits a personality-vector entry (1-based),
// low four bits the talkgroup index (trunked; 0 the announcement group) or
// the conventional personality less one.
enum channel_kind : int { CHANNEL_INVALID, CHANNEL_TRUNK, CHANNEL_CONV };
struct channel_choice {
  channel_kind kind;  // CHANNEL_INVALID: the entry is 0 or past the vector
  int pers;           // 1-based personality of the kind; 0 when it does not exist
  int index;          // the low four bits
};
channel_choice CHANNEL_SELECTS(UINT8 channel);
// The byte naming personality `pers` (which exists) of the kind, and for a
// trunked one its talkgroup `index`.
UINT8 CHANNEL_BYTE(channel_kind kind, int pers, int index);
// Personalities of a kind the channels can name.
int PERS_COUNT(channel_kind kind);
// Talkgroups of trunked personality `pers`; null when it does not exist.
const trunk_talkgrp_blk *TALKGROUPS_OF(int pers);
bool HAS_ANNOUNCEMENT(int pers);
// A trunked channel on talkgroup index 0: it cannot be scanned.
bool SELECTS_ANNOUNCEMENT(UINT8 channel);
int ZONE_COUNT();
// Zone `zone` (1-based); null when there is no such zone.
zone_channel *ZONE_OF(int zone);

// A zone channel byte names a personality that exists, and a trunked one a
// talkgroup of its list (or its announcement group).
int RULE_ZONE_CHANNEL(UINT8 channel);
// A scan list entry ((zone - 1) * 16 + channel - 1) names a zone channel
// that exists and may be scanned (not an announcement group).
int RULE_SCAN_MEMBER(UINT8 entry);
// A trunked personality names a trunking system that exists.
int RULE_PERS_SYSTEM(const trunk_pers_grp &p);
// A failsoft type (0 None, 1 A/G, 2 TG, 3 WAC ASEL) the personality's system
// offers: a WAC ASEL system that is not a roaming one None and WAC ASEL,
// every other (or none) None, A/G and TG.  RULE_OUT_OF_RANGE otherwise.
int RULE_FAILSOFT_TYPE(const trunk_pers_grp &p, int type);

inline constexpr UINT16 FS_DISABLED = 0x8000;  // a failsoft word's status bit
// Failsoft types (talkgroup block Byte2 bits 6-7).
enum fs_type_no : int { FS_NONE = 0, FS_AG = 1, FS_TG = 2, FS_WAC = 3 };
inline constexpr int WAC_FAILSOFT = 8;  // entries of a WAC ASEL failsoft list
int FS_TYPE(const trunk_pers_grp &p);
void SET_FS_TYPE(trunk_pers_grp &p, int type);
int FAILSOFT_COUNT(const trunk_pers_grp &p);
// The failsoft list given at least the entries the failsoft type uses (one
// per talkgroup, or 8 for WAC ASEL), the new ones disabled fillers: what a
// failsoft type or talkgroup change does on the screens, and the import
// after it.  False when memory cannot be had.
bool GROW_FAILSOFT(trunk_pers_grp &p);

// The scan timing block's values the radio cannot use mended, as the scan
// options screen mends them as it opens (and the import after a scan option
// the text changes): the receive and monitor hold times above 10 to 10, a 0
// where the least is 1 (monitor hold, the sample delays, system and roaming
// search; not Lookback, which is shown only) to 1.
void MEND_SCAN_TIMES(radio_scan_block &r);

// ---- Size ----------------------------------------------------------------------
// The bytes a packed codeplug of the database takes (from image offset 0
// to the end of its last external block); 0 when it cannot be packed at all.
int CODEPLUG_BYTES_NEEDED();
// The codeplug memory of the radio the database is for: its radio
// information block's internal and external sizes.
int RADIO_CODEPLUG_SIZE();
// The database fits the codeplug areas and the radio's memory.
int RULE_FITS();
