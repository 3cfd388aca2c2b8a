#pragma once
// The race start countdown that both the start line (timer) and the finish (Level_Complete) run:
// the clip sounds once, then the label reads the seconds still to count (3, 2, 1 when counting 3)
// and "GO" at 1 s intervals, and the countdown ends 1 s after "GO". It runs on game time.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

#include <functional>
#include <memory>

/// The start countdown.
struct RaceCountdown {
  /// Counts counter down to 0 on label (which may be absent), playing clip once on sound first;
  /// onNumber, when given, is called before each number is shown. counter belongs to the component
  /// that runs the routine and ends at -1.
  static engine::Routine Run(engine::Ref<engine::Text> label, int& counter, engine::Ref<engine::AudioSource> sound,
                             std::shared_ptr<const engine::AudioClip> clip, std::function<void()> onNumber);
};
