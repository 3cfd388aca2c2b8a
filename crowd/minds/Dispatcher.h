#pragma once
// A citizen's clock: the routine that runs its mind one behaviour tick at a time and moves its
// interaction link through its states. Between two ticks it waits the mind's dispatcherSpeed,
// which the actions and interactions lengthen.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace crowd {

class GajoCitizen;

/// The clock component of a citizen's mind.
class Dispatcher : public engine::MonoBehaviour {
 public:
  /// The citizen.
  engine::Ref<GajoCitizen> _owner;
  /// True from the clock's start until die().
  bool isDispatcherActive = false;

  /// The clock routine, started on the citizen (so that the citizen's routines stop it): after a
  /// second, while the citizen lives, one tick (then a frame) with no link; with a link wanted,
  /// the mind's wait and then the link; in the link, the next step ends both parties'
  /// interactions and waits a second. It ends once the citizen is gone or is not alive (a zombie
  /// does not act; a reborn citizen's mind starts a fresh clock).
  engine::Routine init();
  /// One tick of a living citizen: mood to gait, mood's arousal to "value_MoodArousal", the
  /// mind's tick. The clock then waits the mind's dispatcherSpeed, read after the tick.
  void dispatch();
  /// Mood to gait: exuberance or relaxation takes the mood's arousal when the signs of the mood's
  /// components say so, and the walker's gait gets both.
  void overlaysLocomotionWithEmotion();
  /// Serves owner.
  void setOwner(GajoCitizen* owner);
  /// Not active, no owner.
  void die();

 private:
  static engine::Routine Clock(engine::Ref<Dispatcher> self);
};

}  // namespace crowd
