// One line per field: "block.field = value".  Numbers in hexadecimal with
// their width, texts quoted, bit bytes with their named parts, frequencies
// in MHz beside the channel numbers they come from.
#include "dump.h"

#include <cstring>
#include <string>

#include "codeplug/blocks.h"
#include "codeplug/identity.h"
#include "codeplug/layout.h"

// Prints the database in ADBARRAY as text, one "name = value" line at a time. DUMP_DATABASE fixes
// the order of the blocks and calls one Dump_ function for each group of them. Records that have a
// layout table go through Layout and Row, which find each field by its offset; fields without one
// are named in the code and printed by Line, Bits_Line, Words and Octets. Nothing here decodes an
// image, so UNPACK must have filled ADBARRAY first, and the counts held in its blocks bound the
// loops. CMD_DIFF splits these lines at " = " and matches them by name, so a changed name or
// separator changes what diff reports.
static void Value(std::string &s, const field_row &r, unsigned v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, r.kind == K_WORD ? "0x%04X" : "0x%02X", v);
  s += buf;
}

// " (name=value ...)" for the named bit parts of v.
static void Parts(std::string &s, unsigned v, const bit_name *bits) {
  s += " (";
  // The table ends at the row whose name is null, so a new bit table must keep that last row or
  // the loop runs past its end.
  for (const bit_name *b = bits; b->name != nullptr; ++b) {
    if (b != bits) s += ' ';
    s += b->name;
    s += '=';
    // Shifts the part down and masks it to its width, then prints it in decimal. With talkgrp
    // (shift 4, width 12), 0x1234 gives 0x123, shown as 291.
    s += std::to_string((v >> b->shift) & ((1u << b->width) - 1));
  }
  s += ')';
}

void APPEND_ESCAPED(std::string &s, const char *text, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    // Goes through unsigned char because a plain char may be signed: 0x80 would then widen to a
    // negative number and print as more than two hex digits.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The quote and the backslash are escaped too, so a quoted text ends only at its real closing
    // quote and a backslash in the output begins an escape. A newline becomes \x0A, which keeps a
    // field on one line.
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      s += static_cast<char>(c);
    } else {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02X", c);
      s += esc;
    }
  }
}

std::string ESCAPED_TEXT(const char *text, size_t n) {
  std::string s;
  // strnlen stops at n, so a field filled to its last byte with no zero after it is still read
  // within its bounds.
  APPEND_ESCAPED(s, text, strnlen(text, n));
  return s;
}

// Builds the whole line in memory before it is printed. r.member is the field's byte offset in
// rec, so rec must point at the kind of record the row was written for; the void pointer leaves
// the compiler no way to check this.
static void Row(std::FILE *out, const std::string &prefix, const field_row &r, const void *rec) {
  std::string s = prefix + "." + r.name + " = ";
  if (r.kind == K_TEXT) {
    s += '"';
    // Takes the full width of the field, not just the text up to a zero byte, so padding shows as
    // \x00 and two fields that differ only behind the text still print differently.
    APPEND_ESCAPED(s, static_cast<const char *>(rec) + r.member, static_cast<size_t>(r.count));
    s += '"';
  } else {
    for (int i = 0; i < r.count; ++i) {
      if (i > 0) s += ' ';
      Value(s, r, LAYOUT_VALUE(r, rec, i));
    }
    // Named parts are taken from the first value only, after all values of the row have been
    // printed.
    if (r.bits != nullptr) Parts(s, LAYOUT_VALUE(r, rec, 0), r.bits);
  }
  std::fprintf(out, "%s\n", s.c_str());
}

static void Layout(std::FILE *out, const std::string &prefix, const block_layout &l, const void *rec) {
  for (int k = 0; k < l.row_count; ++k) Row(out, prefix, l.rows[k], rec);
}

// fmt must take exactly one unsigned value. Output longer than the buffer is cut by snprintf, so
// it suits single numbers only.
static void Line(std::FILE *out, const std::string &name, const char *fmt, unsigned v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, v);
  std::fprintf(out, "%s = %s\n", name.c_str(), buf);
}

// Bit parts of the fields the layout tables do not hold.
static const bit_name Bits_Fs_Type[] = {{"fs_type", 6, 2}, {nullptr, 0, 0}};
static const bit_name Bits_Anouncement[] = {{"anouncement", 4, 12}, {nullptr, 0, 0}};
static const bit_name Bits_Talkgrp[] = {{"talkgrp", 4, 12}, {nullptr, 0, 0}};
// Bit 9 has no name here and shows only in the raw word. For example 0x3C05 gives osw_tx=5,
// ob_tx_step=3 and ob_tx_spac=3.
static const bit_name Bits_Assign_Tx[] = {{"osw_tx", 0, 9}, {"ob_tx_step", 10, 2}, {"ob_tx_spac", 12, 4},
                                          {nullptr, 0, 0}};
// osw_rx is one bit wider than osw_tx in the table above: 0x0205 reads as 517 here but as 5 there,
// so the two tables cannot be swapped.
static const bit_name Bits_Assign_Rx[] = {{"osw_rx", 0, 10}, {"ob_rx_step", 10, 2}, {"ob_rx_spac", 12, 4},
                                          {nullptr, 0, 0}};

// Prints the raw value before its parts, so bits that no table row names are still visible and
// still compared by diff.
static void Bits_Line(std::FILE *out, const std::string &name, const char *fmt, unsigned v, const bit_name *bits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, fmt, v);
  std::string s = name + " = " + buf;
  Parts(s, v, bits);
  std::fprintf(out, "%s\n", s.c_str());
}

static void Byte(std::FILE *out, const std::string &name, unsigned v) { Line(out, name, "0x%02X", v); }
static void Count(std::FILE *out, const std::string &name, unsigned v) { Line(out, name, "%u", v); }

static void Words(std::FILE *out, const std::string &name, const UINT16 *w, int n) {
  std::string s = name + " =";
  for (int i = 0; i < n; ++i) {
    // Exactly large enough: a space, 0x and four digits are seven characters, and the terminating
    // zero is the eighth.
    char buf[8];
    std::snprintf(buf, sizeof buf, " 0x%04X", w[i]);
    s += buf;
  }
  std::fprintf(out, "%s\n", s.c_str());
}

// Like Words, prints "name =" with nothing after it when n is 0. Such a line has no " = " in it,
// so CMD_DIFF does not take it as a field and shows the list as (none) against a filled one.
static void Octets(std::FILE *out, const std::string &name, const UINT8 *b, int n) {
  std::string s = name + " =";
  for (int i = 0; i < n; ++i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, " 0x%02X", b[i]);
    s += buf;
  }
  std::fprintf(out, "%s\n", s.c_str());
}

// Header fields every list block keeps.
static void Head(std::FILE *out, const std::string &name, UINT8 size, UINT8 type, UINT8 checksum) {
  Byte(out, name + ".block_size", size);
  Byte(out, name + ".block_type", type);
  Byte(out, name + ".checksum", checksum);
}

// Takes an index from 0 and prints it from 1: At("zone", 0) is "zone[1]".
static std::string At(const char *name, int i) { return std::string(name) + "[" + std::to_string(i + 1) + "]"; }

// A channel number above the frequency base, in steps of 6.25 kHz (step
// code 1) or 5 kHz.
static void Frequency(std::FILE *out, const std::string &name, UINT16 chan, int step_code) {
  // The base counts steps of 25 kHz. With a base of 5440 (136 MHz) and channel 3000, step code 1
  // gives 136 + 18.75 = 154.75 MHz, and any other code gives 136 + 15 = 151 MHz.
  double mhz = ADBARRAY.radio_hw.vris_freq_base * 0.025 + chan * (step_code == 1 ? 0.00625 : 0.005);
  std::fprintf(out, "%s = %.5f MHz\n", name.c_str(), mhz);
}

static void Dump_Identity(std::FILE *out) {
  std::fprintf(out, "model.model_no = \"%s\"\n", MODEL_NO);
  std::fprintf(out, "model.product_line = \"%s\"\n", MODEL);
  std::fprintf(out, "model.min_freq = %.5f MHz\n", MIN_FREQ);
  std::fprintf(out, "model.max_freq = %.5f MHz\n", MAX_FREQ);
  Line(out, "model.flag", "0x%04X", RADIO_FEATURE);
  // The same test chooses between the two kinds of failsoft and control channel blocks in
  // Dump_Personalities and Dump_Systems, so this line tells the reader which block names to expect
  // below.
  std::fprintf(out, "model.trunking_form = %s\n", ADB_OBT_SET() ? "other band" : "800 MHz");
}

static void Dump_Fixed(std::FILE *out) {
  const UINT8 *db = reinterpret_cast<const UINT8 *>(&ADBARRAY);
  // Each fixed block is found by its byte offset from the start of ADBARRAY, which is why the
  // database is viewed as bytes. A block added to FIXED_BLOCKS is printed without a change here.
  for (const fixed_block &b : FIXED_BLOCKS) Layout(out, b.layout.name, b.layout, db + b.member);
  std::fprintf(out, "radio_hw.frequency_base = %.5f MHz\n", ADBARRAY.radio_hw.vris_freq_base * 0.025);
}

static void Dump_Zones(std::FILE *out) {
  const adb_record_type &d = ADBARRAY;
  Head(out, "zone_v", d.zone_v.block_size, d.zone_v.block_type, d.zone_v.checksum);
  Count(out, "zone_v.no_zone", d.zone_v.no_zone);
  Words(out, "zone_v.zone_vect", d.zone_v.zone_vect, d.zone_v.no_zone);
  Head(out, "zone_chan", d.zone_chan.block_size, d.zone_chan.block_type, d.zone_chan.checksum);
  Count(out, "zone_chan.no_zones", d.zone_chan.no_zones);
  // This loop follows the count of zone_chan, while the vector above follows that of zone_v. The
  // two are separate fields and both are printed, so a mismatch between them can be seen in the
  // dump.
  for (int i = 0; i < d.zone_chan.no_zones; ++i) {
    const zone_channel &z = d.zone_chan.zone[i];
    Count(out, At("zone", i) + ".no_channels", z.no_channels);
    Octets(out, At("zone", i) + ".channels", z.talkgroup, z.no_channels);
  }
}

static void Dump_Personalities(std::FILE *out) {
  const adb_record_type &d = ADBARRAY;
  Head(out, "pers_v", d.pers_v.block_size, d.pers_v.block_type, d.pers_v.checksum);
  Count(out, "pers_v.no_pers_vec", d.pers_v.no_pers_vec);
  // The entries only tell the kind of each personality, and whatever is not T_CONV_VECT is called
  // trunked. The records below are numbered within their own kind, so entry 3 may well be
  // trunk_pers[1].
  for (int k = 0; k < d.pers_v.no_pers_vec; ++k) {
    std::fprintf(out, "%s = %s\n", At("pers_v.entry", k).c_str(),
                 d.pers_v.pers_vect[k] == T_CONV_VECT ? "conventional" : "trunked");
  }
  Head(out, "conv_v", d.conv_v.block_size, d.conv_v.block_type, d.conv_v.checksum);
  Count(out, "conv_v.no_conv", d.conv_v.no_conv);
  for (int i = 0; i < d.conv_v.no_conv; ++i) {
    const conv_pers_block &c = d.conv_pers[i];
    std::string name = At("conv_pers", i);
    Layout(out, name, LAYOUT_CONV_PERS, &c);
    // Bits 0-1 of Byte4 hold the transmit step code and bits 2-3 the receive one. Byte4 = 0x04
    // means 5 kHz steps for transmit and 6.25 kHz for receive.
    Frequency(out, name + ".tx_freq", c.tx_chan, c.Byte4 & 0x03);
    Frequency(out, name + ".rx_freq", c.rx_chan, (c.Byte4 >> 2) & 0x03);
  }
  bool obt = ADB_OBT_SET();
  for (int j = 0; j < d.no_trunk_pers; ++j) {
    const trunk_pers_grp &p = d.trunk_pers[j];
    std::string name = At("trunk_pers", j);
    Layout(out, name + ".pers_blk", LAYOUT_TRUNK_PERS_HEAD, &p.pers_blk);
    // Two tables cover parts of the same pers_blk, so both calls take the same record and the same
    // name prefix; the checksum is in neither call's hands and follows on its own line.
    Layout(out, name + ".pers_blk", LAYOUT_TRUNK_PERS_FLOAT, &p.pers_blk);
    Byte(out, name + ".pers_blk.checksum", p.pers_blk.checksum);
    const trunk_talkgrp_blk &g = p.talkgrp_blk;
    Head(out, name + ".talkgrp_blk", g.block_size, g.block_type, g.checksum);
    Bits_Line(out, name + ".talkgrp_blk.Byte2", "0x%02X", g.Byte2, Bits_Fs_Type);
    Bits_Line(out, name + ".talkgrp_blk.Word3", "0x%04X", g.Word3, Bits_Anouncement);
    Line(out, name + ".talkgrp_blk.failsoft_vect", "0x%04X", g.failsoft_vect);
    Byte(out, name + ".talkgrp_blk.ind_id_index", g.ind_id_index);
    Count(out, name + ".talkgrp_blk.no_talkgrp", g.no_talkgrp);
    for (int k = 0; k < g.no_talkgrp; ++k) {
      Bits_Line(out, name + At(".talkgrp_blk.tg_struct", k), "0x%04X", g.tg_struct[k], Bits_Talkgrp);
    }
    // Only the block that fits the trunking form is printed. The other form's block has different
    // fields and its counts are not to be used as loop bounds.
    if (obt) {
      const obt_fs_chan_blk &f = p.fs_blk;
      Head(out, name + ".fs_blk", f.block_size, f.block_type, f.checksum);
      Line(out, name + ".fs_blk.ag_fs_tx_chan", "0x%04X", f.ag_fs_tx_chan);
      Line(out, name + ".fs_blk.ag_fs_rx_chan", "0x%04X", f.ag_fs_rx_chan);
      Count(out, name + ".fs_blk.no_failsoft", f.no_failsoft);
      for (int i = 0; i < f.no_failsoft; ++i) {
        // Copied side by side so that Words can print both on one line, transmit first and receive
        // second.
        const UINT16 pair[2] = {f.fs_chan[i].fs_tx_chan, f.fs_chan[i].fs_rx_chan};
        Words(out, name + At(".fs_blk.fs_chan", i), pair, 2);
      }
    } else {
      const fs_chan_blk &f = p.fschan_blk;
      Head(out, name + ".fschan_blk", f.block_size, f.block_type, f.checksum);
      Line(out, name + ".fschan_blk.ag_fs_chan_inc", "0x%04X", f.ag_fs_chan_inc);
      Count(out, name + ".fschan_blk.no_failsoft", f.no_failsoft);
      Words(out, name + ".fschan_blk.fs_chan", f.fs_chan, f.no_failsoft);
    }
  }
}

static void Dump_Systems(std::FILE *out) {
  const adb_record_type &d = ADBARRAY;
  Head(out, "system_v", d.system_v.block_size, d.system_v.block_type, d.system_v.checksum);
  Count(out, "system_v.no_trunk", d.system_v.no_trunk);
  bool obt = ADB_OBT_SET();
  // trunk_sys is bounded by the count in system_v; the record itself carries no count of systems.
  for (int i = 0; i < d.system_v.no_trunk; ++i) {
    const trunk_sys_grp &s = d.trunk_sys[i];
    std::string name = At("trunk_sys", i);
    Layout(out, name + ".sys_blk", LAYOUT_TRUNK_SYS_HEAD, &s.sys_blk);
    Layout(out, name + ".sys_blk", LAYOUT_TRUNK_SYS_FLOAT, &s.sys_blk);
    Byte(out, name + ".sys_blk.checksum", s.sys_blk.checksum);
    Layout(out, name + ".dyn_blk", LAYOUT_DYN_TRUNK_SYS, &s.dyn_blk);
    // As with the failsoft blocks, the form decides which layout is read: transmit and receive
    // pairs plus assignment ranges, or a plain list of control channels.
    if (obt) {
      const ob_ctrl_chan &c = s.cc_blk;
      Head(out, name + ".cc_blk", c.block_size, c.block_type, c.checksum);
      Line(out, name + ".cc_blk.chan_assign_v", "0x%04X", c.chan_assign_v);
      Count(out, name + ".cc_blk.no_ctrl_chan", c.no_ctrl_chan);
      for (int k = 0; k < c.no_ctrl_chan; ++k) {
        const UINT16 pair[2] = {c.ctrl_chan_list[k].ctrl_tx, c.ctrl_chan_list[k].ctrl_rx};
        Words(out, name + At(".cc_blk.ctrl_chan", k), pair, 2);
      }
      const ob_chan_assign &o = s.ob_chan;
      Head(out, name + ".ob_chan", o.block_size, o.block_type, o.checksum);
      Count(out, name + ".ob_chan.no_assign", o.no_assign);
      for (int k = 0; k < o.no_assign; ++k) {
        const ob_assign &e = o.assign[k];
        // The entry's name is built once and shared by its six lines, so they stay together under
        // one index.
        const std::string entry = name + At(".ob_chan.assign", k);
        Bits_Line(out, entry + ".Word3", "0x%04X", e.Word3, Bits_Assign_Tx);
        Line(out, entry + ".ob_tx_start", "0x%04X", e.ob_tx_start);
        Line(out, entry + ".ob_tx_end", "0x%04X", e.ob_tx_end);
        Bits_Line(out, entry + ".Word9", "0x%04X", e.Word9, Bits_Assign_Rx);
        Line(out, entry + ".ob_rx_start", "0x%04X", e.ob_rx_start);
        Line(out, entry + ".ob_rx_end", "0x%04X", e.ob_rx_end);
      }
    } else {
      const ctrl_chan_blk &c = s.cchan_blk;
      Head(out, name + ".cchan_blk", c.block_size, c.block_type, c.checksum);
      Count(out, name + ".cchan_blk.no_ctrl_chan", c.no_ctrl_chan);
      Words(out, name + ".cchan_blk.ctrl_chan", c.ctrl_chan_list, c.no_ctrl_chan);
    }
  }
}

static void Dump_Lists(std::FILE *out) {
  const adb_record_type &d = ADBARRAY;
  Head(out, "call_id", d.call_id.block_size, d.call_id.block_type, d.call_id.checksum);
  Count(out, "call_id.no_call", d.call_id.no_call);
  for (int i = 0; i < d.call_id.no_call; ++i) Octets(out, At("call_id.call", i), d.call_id.call[i].call_id, 3);
  Head(out, "phone_list", d.phone_list.block_size, d.phone_list.block_type, d.phone_list.checksum);
  Count(out, "phone_list.no_phone", d.phone_list.no_phone);
  for (int i = 0; i < d.phone_list.no_phone; ++i) {
    Octets(out, At("phone_list.phone", i), d.phone_list.phone[i].phone, 8);
  }
  // Holds references, so both menus go through one loop without being copied; the array must not
  // outlive ADBARRAY.
  const struct {
    const char *name;
    const menu_list &m;
  } menus[] = {{"conv_menu", d.conv_menu}, {"trunk_menu", d.trunk_menu}};
  for (const auto &m : menus) {
    Head(out, m.name, m.m.block_size, m.m.block_type, m.m.checksum);
    Count(out, std::string(m.name) + ".no_menu", m.m.no_menu);
    Octets(out, std::string(m.name) + ".item", m.m.item, m.m.no_menu);
  }
}

// Takes no record as argument: it prints whatever was unpacked last, so a caller that handles two
// codeplugs, as CMD_DIFF does, must dump the first before it unpacks the second.
void DUMP_DATABASE(std::FILE *out) {
  const adb_record_type &d = ADBARRAY;
  Dump_Identity(out);
  Dump_Fixed(out);
  Layout(out, "scratch_pad", LAYOUT_SCRATCH, &d.scratch_pad);
  Dump_Systems(out);
  Dump_Personalities(out);
  Dump_Zones(out);
  Layout(out, "radio_dyn", LAYOUT_DYN_RADIO, &d.radio_dyn);
  Layout(out, "radio_scan", LAYOUT_SCAN_RADIO, &d.radio_scan);
  Layout(out, "scan_mem", LAYOUT_SCAN_MEMBER, &d.scan_mem);
  Dump_Lists(out);
}
