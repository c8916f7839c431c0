// Shared set-up of the configuration, help and printer tests: the headless
// console, the main screen frame, and a scratch current directory (the
// configuration file lives in the current directory).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "support/console.h"
#include "support/files.h"
#include "support/scratch_dir.h"

class ConfigFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string &Dir() const { return dir_.Path(); }

 private:
  scratch_dir dir_{scratch_dir::entered};
};
