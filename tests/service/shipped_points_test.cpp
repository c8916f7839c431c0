// Every model's factory codeplug in the simulated radio: the alignment
// screens show its seven points inside the model's band, and the radio is
// tuned to them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "align_fixture.h"
#include "codeplug/blocks.h"
#include "codeplug/factory.h"
#include "codeplug/mdf.h"
#include "service/service.h"
#include "sim/sim_core.h"
#include "support/console.h"
#include "support/files.h"

namespace {

using ShippedPoints = AlignFixture;

TEST_F(ShippedPoints, EveryModelsPointsAreShownAndTunedInsideItsBand) {
  MDF_SET_PATH(BUILT_MDF().c_str());
  new_model_record m;
  int models = 0;
  for (int k = 0; MDF_READ_RECORD(k, m) == 1; ++k, ++models) {
    prom_array_type image;
    ASSERT_EQ(FACTORY_IMAGE(m, "415P000001", FACTORY_DEFAULT_SIZE, image), 0) << m.model;
    SIM_LOAD_BYTES(image, PROM_SIZE);
    const bool obt = (m.flag & MDF_FLAG_OTHER_BAND) != 0;
    Obt(obt);
    // The deviation balance screen lists every point's frequency (point 6
    // only with obt); Down on each point's row tunes the radio to it.
    Run(TX_ALIGN, "F4 F10 F10");
    const screen_shot &shown = KEY_WAIT(1);
    for (int point = 0; point < (obt ? 7 : 6); ++point) {
      const std::string text = shown.At(7 + point + 6, 10 + 1, 8);  // work-area row 7 + point, column 10
      const double mhz = std::atof(text.c_str());
      EXPECT_GE(mhz, m.min_freq - 0.00005) << m.model << " point " << point << shown.Text();
      EXPECT_LE(mhz, m.max_freq + 0.00005) << m.model << " point " << point << shown.Text();
    }
    // The radio was tuned to its own point 0, the offset the screen sent.
    EXPECT_EQ(SIM.point, 0) << m.model;
  }
  EXPECT_GE(models, 11);
  MDF_SET_PATH(nullptr);
}

}  // namespace
