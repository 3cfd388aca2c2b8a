/*
 * Averages the frame rate over successive windows of at least kWindow.
 */
#include "platform/engine/FrameRateMeter.h"

namespace engine {

bool FrameRateMeter::Tick(double realDelta) {
  elapsed_ += realDelta;
  ++frames_;
  if (elapsed_ < kWindow) return false;
  rate_ = frames_ / elapsed_;
  elapsed_ = 0;
  frames_ = 0;
  return true;
}

double FrameRateMeter::rate() const {
  // Until a first window closes, the average so far stands in.
  if (rate_ > 0) return rate_;
  return elapsed_ > 0 ? frames_ / elapsed_ : 0.0;
}

}  // namespace engine
