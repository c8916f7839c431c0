// What the terminal sends, to the keys the program acts on: characters of
// any code point, curses key codes and Esc followed at once by anything.
// Each input decodes to at most two BIOS pairs, and every pair reaches the
// key table as a logical key of the program or as no key at all.
//
// Input: records of four bytes: flags (bit 0 a curses key code, bit 1 a next
// input follows at once, bit 2 that one is a key code), the code (two bytes,
// high first, spread over the code points and the key codes), the next
// input's low byte.
#include <cstddef>

#include "platform/termmap.h"
#include "ui/menu.h"

static void Expect(bool holds) {
  if (!holds) __builtin_trap();
}

static void To_Keys(UINT16 pair) {
  const int scan = pair >> 8, character = pair & 0xFF;
  const bool extended = character == 0;  // as READKEY hands an extended key over
  static const int Uses[] = {KEYS_MENU, KEYS_FIELD_END, KEYS_READ_ONLY_END, KEYS_MENU | KEYS_FIELD_END};
  for (const int uses : Uses) {
    KeyValue key = Nothing;
    if (KEY_OF(extended, extended ? scan : character, uses, &key)) Expect(key >= Up && key <= PgDn);
  }
}

extern "C" int LLVMFuzzerTestOneInput(const UINT8 *data, size_t size) {
  for (size_t at = 0; at + 4 <= size; at += 4) {
    const UINT8 flags = data[at];
    const int raw = data[at + 1] << 8 | data[at + 2];
    // Key codes lie from 0401 octal on; characters anywhere up to 0x10FFFF.
    const int code = (flags & 1) ? 0400 + (raw & 0777) : (flags & 0x80) ? raw << 5 : raw;
    const terminal_input first{(flags & 1) != 0, code};
    const terminal_input next{(flags & 4) != 0, (flags & 4) ? 0400 + data[at + 3] : data[at + 3]};
    UINT16 pairs[2] = {0, 0};
    const int n = TERMINAL_DECODE_KEY(first, (flags & 2) ? &next : nullptr, pairs);
    Expect(n >= 0 && n <= 2);
    for (int i = 0; i < n; ++i) To_Keys(pairs[i]);
  }
  return 0;
}
