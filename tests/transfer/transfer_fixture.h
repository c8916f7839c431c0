// Shared set-up of the transfer tests: the headless console with its watch
// (support/console.h), the work area, and a scratch archive directory.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/types.h"
#include "support/console.h"
#include "support/files.h"
#include "support/scratch_dir.h"

class TransferDirFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  const std::string &Dir() const { return dir_.Path(); }

 private:
  scratch_dir dir_;
};

// Bytes of a recognisable pseudo-random pattern; Sample_Image is a full-size
// image of them.
std::vector<UINT8> Random_Bytes(int count, unsigned seed);
std::vector<UINT8> Sample_Image(unsigned seed);
bool File_Exists(const std::string &path);
// Names in `dir` beginning with "." (temporary files are hidden).
std::vector<std::string> Hidden_Files(const std::string &dir);

// Files "<prefix>000" ... in `dir`.
void MAKE_FILES(const std::string &dir, const char *prefix, int count);
