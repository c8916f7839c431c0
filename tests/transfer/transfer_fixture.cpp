/*
 * Gives the transfer tests a known console state, work area and block size of 16, plus the helpers
 * they share for pattern bytes, image data and files in the scratch directory. SetUp runs before
 * each test, so a key or block size left by one test doesn't reach the next.
 */
#include "transfer_fixture.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "frame/reporters.h"
#include "transfer/transfer.h"
#include "codeplug/codec.h"
#include "codeplug/identity.h"
#include "frame/globals.h"
#include "ui/menu.h"
#include "ui/screen.h"

void TransferDirFixture::SetUp() {
  TEST_CONSOLE_OPEN();
  WINDOW(9);  // the work area, current whenever a screen runs
  KEYIN = Nothing;
  TO_MAIN = 0;
  READ_BLOCK_SIZE = 16;
  WRITE_BLOCK_SIZE = 16;
}

std::vector<UINT8> Random_Bytes(int count, unsigned seed) {
  // The standard fixes the output of mt19937, so a seed yields the same bytes on every platform.
  std::mt19937 gen(seed);
  std::vector<UINT8> v(static_cast<size_t>(count));
  for (auto &b : v) b = static_cast<UINT8>(gen());
  return v;
}

std::vector<UINT8> Sample_Image(unsigned seed) { return Random_Bytes(PROM_SIZE, seed); }

bool File_Exists(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::vector<std::string> Hidden_Files(const std::string &dir) {
  std::vector<std::string> names;
  for (const auto &e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (!name.empty() && name[0] == '.') names.push_back(name);
  }
  return names;
}

void MAKE_FILES(const std::string &dir, const char *prefix, int count) {
  for (int i = 0; i < count; ++i) {
    char name[32];
    // Pads to three digits: prefix "A" and i = 7 make "A007".
    std::snprintf(name, sizeof name, "%s%03d", prefix, i);
    WRITE_FILE(dir + "/" + name, {1, 2, 3});
  }
}
