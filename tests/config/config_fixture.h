// Shared set-up of the configuration, help and printer tests: the headless
// console, the main screen frame, and a scratch current directory (the
// configuration file lives in the current directory) removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/types.h"

class ConfigFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string &Dir() const { return dir_; }

 private:
  std::string dir_;
  std::string home_;
};

std::vector<UINT8> Read_Bytes(const std::string &path);
void Write_Bytes(const std::string &path, const std::vector<UINT8> &bytes);
// Video memory, characters and attributes, for before/after comparisons.
std::string Screen_Snapshot();
// The status and message lines as the user reads them.
std::string Status_Text();
std::string Message_Text();
