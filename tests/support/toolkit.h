// The toolkit as a test starts it: the headless console with its watch
// (support/console.h), the colours, the whole screen as the window, and no
// path, key, status, message or menu lines left from before.
#pragma once
#include <gtest/gtest.h>

#include "support/console.h"

void RESET_UI();

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { RESET_UI(); }
};
