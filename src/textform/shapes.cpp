#include "textform/shapes.h"

#include <strings.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "codeplug/codec.h"
#include "codeplug/rules.h"
#include "textform/values.h"

#define AT(S, m) static_cast<int>(offsetof(S, m))

// Fields of records that have no block table of their own.
const tf_fields &INDIVIDUAL_ID_FIELDS() {
  static const tf_fields f = {RULED(HEX_FIELD("id", AT(Ind_ID, id), 2, 0, 0, 0xFFFF), RULE_INDIVIDUAL_ID),
                              HEX_FIELD("unused", AT(Ind_ID, unused), 1, 0, 0, 0xFF)};
  return f;
}
const tf_fields &SYSTEM_ID_FIELDS() {
  static const tf_fields f = {
      {"system_ids", TF_WORDS, AT(trunking_id_block, system_id), 12, 0, 0, 0, {}, nullptr, nullptr, 2}};
  return f;
}
const tf_field &MENU_TYPE_FIELD() {
  static const tf_field f = HEX_FIELD("type", AT(menu_list, block_type), 1, 0, 0, 0xFF);
  return f;
}
const tf_field &MENU_ITEM_FIELD() {
  static const tf_field f = HEX_FIELD("", 0, 1, 0, 0, 0xFF);
  return f;
}

// ---- Zone channels and talkgroups as the screens show them --------------------
// "Conv N" or "Trunk N TG M" (M 0: the announcement group); a byte that
// names nothing the screens can name as its hexadecimal value.
static std::string Channel_Text(const tf_field &, const UINT8 *rec) {
  const channel_choice c = CHANNEL_SELECTS(*rec);
  char text[32];
  const trunk_talkgrp_blk *tg = c.kind == CHANNEL_TRUNK ? TALKGROUPS_OF(c.pers) : nullptr;
  if (c.kind == CHANNEL_CONV && c.pers > 0)
    std::snprintf(text, sizeof text, "Conv %d", c.pers);
  else if (tg != nullptr && c.index <= tg->no_talkgrp)
    std::snprintf(text, sizeof text, "Trunk %d TG %d", c.pers, c.index);
  else
    std::snprintf(text, sizeof text, "0x%02X", *rec);
  return text;
}

static const char *Channel_Parse(const tf_field &, const std::string &text, UINT8 *rec) {
  char kind[8] = "";
  int pers = 0, tg = -1;
  char tail = 0;
  const int n = std::sscanf(text.c_str(), " %7s %d TG %d %c", kind, &pers, &tg, &tail);
  const bool conv = n == 2 && strcasecmp(kind, "Conv") == 0, trunk = n == 3 && strcasecmp(kind, "Trunk") == 0;
  if (!conv && !trunk) return "not a channel (\"Conv N\" or \"Trunk N TG M\")";
  const channel_kind k = conv ? CHANNEL_CONV : CHANNEL_TRUNK;
  if (pers < 1 || pers > PERS_COUNT(k) || pers > 16)
    return conv ? "no such conventional personality" : "no such trunked personality";
  const trunk_talkgrp_blk *groups = trunk ? TALKGROUPS_OF(pers) : nullptr;
  if (trunk && (groups == nullptr || tg < 0 || tg > groups->no_talkgrp || tg > 15))
    return "no such talkgroup of the personality";
  *rec = CHANNEL_BYTE(k, pers, trunk ? tg : 0);
  return RULE_REASON(RULE_ZONE_CHANNEL(*rec));
}

const tf_field &ZONE_CHANNEL_FIELD() {
  static const tf_field f = SPECIAL_FIELD("", 0, Channel_Text, Channel_Parse);
  return f;
}

// A talkgroup word: the 12-bit talkgroup in hexadecimal, its four low bits
// (which no screen shows) after it when they are set.
static std::string Talkgroup_Text(const tf_field &, const UINT8 *rec) {
  UINT16 w;
  std::memcpy(&w, rec, 2);
  char text[32];
  if ((w & 0x0F) != 0)
    std::snprintf(text, sizeof text, "0x%03X reserved 0x%X", w >> 4, w & 0x0F);
  else
    std::snprintf(text, sizeof text, "0x%03X", w >> 4);
  return text;
}

static const char *Talkgroup_Parse(const tf_field &, const std::string &text, UINT8 *rec) {
  const std::string t = TRIM(text);
  const size_t at = t.find(" reserved ");
  long tg, low = 0;
  if (!PARSE_LONG(at == std::string::npos ? t : t.substr(0, at), 16, &tg)) return "not a hexadecimal talkgroup";
  if (at != std::string::npos && (!PARSE_LONG(t.substr(at + 10), 16, &low) || low > 0x0F))
    return "reserved bits are one hexadecimal digit";
  if (tg > 0xFFF) return RULE_TEXT(RULE_OUT_OF_RANGE);
  if (const char *reason = RULE_REASON(RULE_TALKGROUP(static_cast<unsigned>(tg)))) return reason;
  const UINT16 w = static_cast<UINT16>(tg << 4 | low);
  std::memcpy(rec, &w, 2);
  return nullptr;
}

const tf_field &TALKGROUP_FIELD() {
  static const tf_field f = SPECIAL_FIELD("", 0, Talkgroup_Text, Talkgroup_Parse);
  return f;
}

// Phone numbers and call IDs as their screens show them ("5551234-------",
// "123456"); codes the screen cannot show as the entry's bytes.
static std::string Digits_Text(const UINT8 *rec, int digits, const char *symbols) {
  // Codes the screen shows alike (every call ID code from 10 as "-") or
  // not at all ("?") would not read back.
  const bool phone = symbols == PHONE_SYMBOLS;
  bool shown = true;
  for (int k = 0; k < digits; ++k) {
    const int code = DIGIT_CODE(rec, k);
    shown = shown && (code < 10 || code == DIGIT_EMPTY || (phone && code <= 12));
  }
  char text[64];
  if (shown) {
    DIGITS_TEXT(rec, digits, symbols, text);
    return text;
  }
  std::string raw = "bytes";
  for (int i = 0; i < digits / 2; ++i) {
    std::snprintf(text, sizeof text, " 0x%02X", rec[i]);
    raw += text;
  }
  return raw;
}

static std::string Phone_Text(const tf_field &, const UINT8 *rec) { return Digits_Text(rec, PHONE_DIGITS, PHONE_SYMBOLS); }
static std::string Call_Text(const tf_field &, const UINT8 *rec) { return Digits_Text(rec, CALL_ID_DIGITS, CALL_ID_SYMBOLS); }

// As the phone list takes a typed number: leading blanks dropped, other
// blanks and a missing end empty positions, p as P.
static const char *Phone_Parse(const tf_field &, const std::string &text, UINT8 *rec) {
  size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  if (text.size() - at > static_cast<size_t>(PHONE_DIGITS)) return "more than 16 digits";
  char digits[PHONE_DIGITS + 1];
  for (int k = 0; k < PHONE_DIGITS; ++k) {
    const char c = at < text.size() ? text[at++] : ' ';
    digits[k] = c == ' ' ? '-' : c == 'p' ? 'P' : c;
  }
  if (const int refused = RULE_PHONE_NUMBER(digits, PHONE_DIGITS)) return RULE_TEXT(refused);
  for (int k = 0; k < PHONE_DIGITS; ++k) PUT_DIGIT_CODE(rec, k, PHONE_DIGIT_CODE(digits[k]));
  return nullptr;
}

// As the call list takes a typed ID: a character that is no digit is an
// empty position.
static const char *Call_Parse(const tf_field &, const std::string &text, UINT8 *rec) {
  if (text.size() > static_cast<size_t>(CALL_ID_DIGITS)) return "more than 6 digits";
  for (int k = 0; k < CALL_ID_DIGITS; ++k) {
    const char c = k < static_cast<int>(text.size()) ? text[static_cast<size_t>(k)] : ' ';
    PUT_DIGIT_CODE(rec, k, c >= '0' && c <= '9' ? c - '0' : DIGIT_EMPTY);
  }
  return nullptr;
}

const tf_field &PHONE_FIELD() {
  static const tf_field f = SPECIAL_FIELD("", 0, Phone_Text, Phone_Parse);
  return f;
}
const tf_field &CALL_ID_FIELD() {
  static const tf_field f = SPECIAL_FIELD("", 0, Call_Text, Call_Parse);
  return f;
}

// Scan list members as the scan list screen shows them: "Zone 2 Channel 3",
// "" for an empty slot; the list ends with its last member.
std::string SCAN_MEMBER_TEXT(UINT8 entry) {
  if (entry == SCAN_SLOT_EMPTY) return "";
  return "Zone " + std::to_string((entry >> 4) + 1) + " Channel " + std::to_string((entry & 0x0F) + 1);
}

int SCAN_MEMBERS_SHOWN(const radio_scan_member &m) {
  int n = SCAN_SLOTS;
  while (n > 0 && m.scan_list[n - 1] == SCAN_SLOT_EMPTY) --n;
  return n;
}

const char *SCAN_MEMBER_PARSE(const std::string &text, UINT8 *entry) {
  const std::string t = TRIM(text);
  if (t.empty()) {
    *entry = SCAN_SLOT_EMPTY;
    return nullptr;
  }
  int zone = 0, channel = 0;
  char tail = 0;
  if (std::sscanf(t.c_str(), "Zone %d Channel %d %c", &zone, &channel, &tail) != 2 || zone < 1 || zone > 16 ||
      channel < 1 || channel > 16)
    return "not a zone channel (\"Zone Z Channel C\")";
  *entry = static_cast<UINT8>((zone - 1) << 4 | (channel - 1));
  switch (RULE_SCAN_MEMBER(*entry)) {
    case RULE_OK: return nullptr;
    case RULE_NO_SUCH_RECORD: return "names a zone channel that does not exist";
    default: return "names a zone channel on an announcement group, which cannot be scanned";
  }
}

bool OTHER_BAND() { return ADB_OBT_SET() != 0; }
