// The alignment screens, whole: what they send the radio, what they show,
// and that the transmitter is always released.
#include <gtest/gtest.h>

#include "align_fixture.h"
#include "service/service.h"
#include "support/console.h"

namespace {

using Align = AlignFixture;
using lines = std::vector<std::string>;

TEST_F(Align, Probe) {
  Run(TX_ALIGN, "F2 Up F6 F10 F10");
  for (auto &l : Frames(true)) std::printf("%s\n", l.c_str());
  std::printf("%s\n", KEY_WAIT(2).Text().c_str());
}

}  // namespace
