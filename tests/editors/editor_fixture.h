// The editors' tests: a codeplug made as the codeplug tool makes it, read
// into the database, and the screens driven by key scripts.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "codeplug/blocks.h"
#include "codeplug/codec.h"
#include "support/toolkit.h"

// Models of the built model file.
inline constexpr const char *VHF_KEYPAD = "Z415VH2T4K0AA001";  // 146-174 MHz, keypad
inline constexpr const char *VHF_PLAIN = "Z415VH1C4N0AA001";   // 136-162 MHz, no keypad
inline constexpr const char *M800 = "Z415EH1T3N0AA001";        // 806-870 MHz, 800 MHz trunking

class EditorTest : public UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A factory codeplug of `model`, packed and read back: RDB_loaded.
  void Load(const char *model);
  // The sample codeplug of `model` (five conventional personalities, on
  // trunked models one trunked personality of three talkgroups and an
  // announcement group, two zones, a scan list), packed and read back.
  void Load_Sample(const char *model);
  // Runs `entry` with the keys; the screen as the last key was taken is
  // LAST_WAIT().
  // With `watch`, LAST_WAIT is the last screen at which it held.
  void Run(void (*entry)(int), const char *keys, bool (*watch)() = nullptr);
  // Text of the screen at work-area column x, row y (as the field tables
  // give positions).
  static std::string At(int x, int y, int len);
  conv_pers_block &Pers(int n) { return ADBARRAY.conv_pers[n - 1]; }
  // Adds conventional personalities (copies of the first) up to `count`.
  void Personalities(int count);
};

// A list of the database set to `values` (its table reallocated as the
// editors do, its count with it).
template <typename T, typename C>
void SET_LIST(T *&list, C &count, std::initializer_list<int> values) {
  void *table = list;
  ASSERT_EQ(ADB_RESIZE(&table, count, static_cast<int>(values.size()), sizeof(T)), 1);
  list = static_cast<T *>(table);
  count = static_cast<C>(values.size());
  int i = 0;
  for (int v : values) list[i++] = static_cast<T>(v);
}

// `n` Tab keys and then `then`.
std::string TABS(int n, const std::string &then = "");
