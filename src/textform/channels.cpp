#include "textform/channels.h"

#include <strings.h>

#include <cstdio>

#include "codeplug/codec.h"
#include "textform/fields.h"

static constexpr UINT16 FS_DISABLED_BIT = 0x8000, FS_CHANNEL = 0x7FFF;

void TEXT_CHANNELS_OF(const trunk_sys_grp *g, text_channels &c) {
  c.system = g;
  c.other_band = ADB_OBT_SET() != 0;
  if (g != nullptr && c.other_band) BUILD_CHAN_ASSIGN(*g, c.splits);
}

static bool Osw_On_Side(unsigned n, bool tx) {
  return tx ? n <= static_cast<unsigned>(OSW_TX_LAST) : n >= static_cast<unsigned>(OSW_RX_FIRST) && n <= static_cast<unsigned>(OSW_RX_LAST);
}

std::string CHANNEL_TEXT(const text_channels &c, unsigned n, bool tx) {
  char text[32];
  if (c.system != nullptr && c.other_band && Osw_On_Side(n, tx)) {
    const double f = OSW_FREQ(c.splits, static_cast<int>(n));
    if (f > 0) {
      std::snprintf(text, sizeof text, "%.5f", f);
      return text;
    }
  }
  if (c.system != nullptr && !c.other_band && RULE_CHAN_800(c.system->sys_blk, static_cast<int>(n)) == RULE_OK) {
    std::snprintf(text, sizeof text, "%.5f", CHAN_800_FREQ(c.system->sys_blk, static_cast<int>(n)));
    return text;
  }
  std::snprintf(text, sizeof text, c.other_band ? "OSW %u" : "channel %u", n);
  return text;
}

const char *CHANNEL_PARSE(const text_channels &c, const std::string &text, bool tx, unsigned *n) {
  double mhz;
  if (!PARSE_MHZ(text, &mhz)) return "not a frequency in MHz";
  if (c.system == nullptr) return "the personality's system does not exist: no channel has a frequency";
  if (c.other_band) {
    const int osw = OSW_TYPED(c.splits, mhz, tx);
    if (!Osw_On_Side(static_cast<unsigned>(osw), tx) || OSW_FREQ(c.splits, osw) <= 0)
      return "no channel of the system's channel assignment";
    *n = static_cast<unsigned>(osw);
    return nullptr;
  }
  int channel;
  if (const int refused = RULE_CHAN_800_TYPED(c.system->sys_blk, mhz, &channel)) return RULE_TEXT(refused);
  *n = static_cast<unsigned>(channel);
  return nullptr;
}

std::string FAILSOFT_TEXT(const text_channels &c, UINT16 word, bool tx) {
  const std::string channel = CHANNEL_TEXT(c, word & FS_CHANNEL, tx);
  return (word & FS_DISABLED_BIT) != 0 ? "Disabled " + channel : channel;
}

const char *FAILSOFT_PARSE(const text_channels &c, const std::string &text, bool tx, UINT16 *word) {
  std::string t = TRIM(text);
  UINT16 status = 0;
  if (t.size() >= 8 && strncasecmp(t.c_str(), "Disabled", 8) == 0) {
    status = FS_DISABLED_BIT;
    t = TRIM(t.substr(8));
  }
  unsigned n;
  if (const char *reason = CHANNEL_PARSE(c, t, tx, &n)) return reason;
  *word = static_cast<UINT16>(status | (n & FS_CHANNEL));
  return nullptr;
}
