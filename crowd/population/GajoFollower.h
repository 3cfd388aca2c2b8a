#pragma once
// A companion without a mind that keeps a citizen company: a child trots a few steps ahead of its
// leader and waits for it, turned towards it, when it got ahead; an adult walks abreast on the
// leader's nearer side, speeding up, slowing down or holding the leader back by how far apart they
// are, and takes on the leader's mood. A follower whose leader is gone leaves with it.
#include "crowd/population/Gajo.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace crowd {

/// A follower.
class GajoFollower : public Gajo {
 public:
  /// Kind of follower.
  enum class WalkingMode { CHILD = 0, ADULT = 1 };

  /// Kind of follower.
  WalkingMode walkingMode = WalkingMode::CHILD;
  /// The leader.
  engine::Ref<Gajo> _pai;
  /// True once init has run.
  bool isReady = false;
  /// Value given to the follower's "value_MoodArousal".
  float mood = 0;
  /// ± the leader's right × own agent radius: the offset to the leader's nearer side.
  engine::Vector3 closestSide{0, 0, 0};
  /// Distance to the leader, updated every frame.
  float distanceToPai = 0;
  /// Base point of the follower's destination.
  engine::Vector3 destination{0, 0, 0};
  /// Correction added to destination.
  engine::Vector3 velocity{0, 0, 0};
  /// Set to zero by init.
  engine::Vector3 orientation{0, 0, 0};
  /// Turning rate of a waiting child, radians per second.
  float rotSpeed = 0.05f;
  /// rotSpeed × frame duration.
  float step = 0;
  /// Four agent radii.
  float runningDistance = 2;
  /// Three agent radii.
  float threeQuarterRunningDistance = 1.5f;
  /// Two agent radii.
  float halfRunningDistance = 1;
  /// Set at every physics step; the follower moves on frames after one.
  bool podeAndar = false;

  /// Makes the follower of pai: body, first walk towards the leader, distance bands from its radius.
  void init(Gajo* pai, WalkingMode type);

  /// A physics step passed.
  void FixedUpdate() override { podeAndar = true; }
  /// Follows the leader by its kind; leaves when the leader is gone.
  void Update() override;

 private:
  void followAsChild(Gajo& leader);
  void followAsAdult(Gajo& leader);
};

}  // namespace crowd
