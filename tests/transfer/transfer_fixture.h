// Shared set-up of the transfer tests: the headless console and a scratch
// archive directory that is removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/types.h"

class TransferDirFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string &Dir() const { return dir_; }

 private:
  std::string dir_;
};

// A full-size image with a recognisable pseudo-random pattern.
std::vector<UINT8> Sample_Image(unsigned seed);
std::vector<UINT8> Read_File(const std::string &path);
void Write_File(const std::string &path, const std::vector<UINT8> &bytes);
bool File_Exists(const std::string &path);
// Names in `dir` beginning with "." (temporary files are hidden).
std::vector<std::string> Hidden_Files(const std::string &dir);
