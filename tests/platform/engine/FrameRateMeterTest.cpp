// The frame-rate figure: a mean over half-second windows of real time.
#include "platform/engine/FrameRateMeter.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameRateMeter, TheFigureIsTheLastCompleteWindowsMeanAndTheFramesSoFarBeforeTheFirst) {
  engine::FrameRateMeter meter;
  EXPECT_EQ(meter.rate(), 0.0);
  EXPECT_FALSE(meter.Tick(0.125));
  EXPECT_FALSE(meter.Tick(0.125));
  EXPECT_DOUBLE_EQ(meter.rate(), 8.0);  // two frames in a quarter second, the window not yet complete
  EXPECT_FALSE(meter.Tick(0.125));
  EXPECT_TRUE(meter.Tick(0.125));  // half a second: a new figure
  EXPECT_DOUBLE_EQ(meter.rate(), 8.0);
  EXPECT_FALSE(meter.Tick(0.25));
  EXPECT_DOUBLE_EQ(meter.rate(), 8.0) << "a window under way does not change the figure";
  EXPECT_TRUE(meter.Tick(0.5));  // a long frame ends the window it falls in
  EXPECT_DOUBLE_EQ(meter.rate(), 2 / 0.75);
}

}  // namespace
