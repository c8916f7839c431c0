/*
 * Converts channel numbers, failsoft words and channel assignment splits to text and back.
 * TEXT_CHANNELS_OF must fill a text_channels first, since the channel and failsoft functions take
 * the system, the band and the decoded splits from it. The failsoft pair handles the status bit
 * and leaves the number to CHANNEL_TEXT and CHANNEL_PARSE. The split functions work on their own,
 * straight from a system's stored words.
 */
#include "textform/channels.h"

#include <strings.h>

#include <cstdio>

#include "codeplug/codec.h"
#include "textform/fields.h"

static constexpr UINT16 FS_DISABLED_BIT = 0x8000, FS_CHANNEL = 0x7FFF;

void TEXT_CHANNELS_OF(const trunk_sys_grp *g, text_channels &c) {
  c.system = g;
  c.other_band = ADB_OBT_SET() != 0;
  // Otherwise the splits stay unfilled, so readers must test system and other_band before using
  // them.
  if (g != nullptr && c.other_band) BUILD_CHAN_ASSIGN(*g, c.splits);
}

static bool Osw_On_Side(unsigned n, bool tx) {
  // The transmit side has no lower bound here; callers also require a frequency above 0.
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
    // A negative number turns into a huge unsigned one, so the side test refuses it as well.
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
  // Case is ignored and no space is needed after the word, as the rest is trimmed.
  if (t.size() >= 8 && strncasecmp(t.c_str(), "Disabled", 8) == 0) {
    status = FS_DISABLED_BIT;
    t = TRIM(t.substr(8));
  }
  unsigned n;
  // On refusal the caller's word keeps its old value, status bit included.
  if (const char *reason = CHANNEL_PARSE(c, t, tx, &n)) return reason;
  *word = static_cast<UINT16>(status | (n & FS_CHANNEL));
  return nullptr;
}

// ---- Channel assignment splits ---------------------------------------------------
static void Side_Words(const ob_assign &a, bool tx, UINT16 w[3]) {
  w[0] = tx ? a.Word3 : a.Word9;
  w[1] = tx ? a.ob_tx_start : a.ob_rx_start;
  w[2] = tx ? a.ob_tx_end : a.ob_rx_end;
}

// Split k must exist in the system's table: its stored words are read without a check.
void SPLIT_SIDE_TEXT(const trunk_sys_grp &g, int k, bool tx, split_side_text &t) {
  chan_assign_elem w[MAX_ASSIGN];
  BUILD_CHAN_ASSIGN(g, w);
  const chan_assign_side &s = tx ? w[k].tx : w[k].rx;
  char text[32];
  t.status = s.enabled ? "Enable" : "Blank";
  // MHz to kHz: 0.0125 prints as "12.50".
  std::snprintf(text, sizeof text, "%.2f", s.spacing * 1000);
  t.spacing = text;
  std::snprintf(text, sizeof text, "%.5f", s.start);
  t.start = text;
  std::snprintf(text, sizeof text, "%.5f", s.end);
  t.end = text;
  // What the screen would write back once it carried every split's values
  // to the later ones.
  const int n = g.ob_chan.assign != nullptr ? g.ob_chan.no_assign : 0;
  ob_assign again[MAX_ASSIGN];
  // Starting from a copy, whatever the store step leaves alone compares equal below.
  for (int i = 0; i < n && i < MAX_ASSIGN; ++i) again[i] = g.ob_chan.assign[i];
  // s refers into w, so the texts above have to be taken before this recomputation.
  SPLIT_RECOMPUTE(w, 0, false);
  SPLIT_RECOMPUTE(w, 0, true);
  STORE_CHAN_ASSIGN(w, again, n);
  UINT16 was[3], would[3];
  Side_Words(g.ob_chan.assign[k], tx, was);
  Side_Words(again[k], tx, would);
  t.stored.clear();
  // The transmit bit is tested by itself because, if merely carried over by the copy, it would
  // show no difference.
  if (was[0] != would[0] || was[1] != would[1] || was[2] != would[2] || (tx && (was[0] & 0x0200) != 0)) {
    std::snprintf(text, sizeof text, "0x%04X 0x%04X 0x%04X", was[0], was[1], was[2]);
    t.stored = text;
  }
}

bool SPLIT_STORED_PARSE(const std::string &text, UINT16 words[3]) {
  unsigned v[3];
  char tail = 0;
  // The final %c catches trailing text: a fourth item makes the count 4, and fewer than three
  // words also fail.
  if (std::sscanf(text.c_str(), " %x %x %x %c", &v[0], &v[1], &v[2], &tail) != 3) return false;
  for (int i = 0; i < 3; ++i) {
    // Earlier words may already be written when a later one is too large, so the array counts only
    // on true.
    if (v[i] > 0xFFFF) return false;
    words[i] = static_cast<UINT16>(v[i]);
  }
  return true;
}
