#pragma once
// A path for the rescue finale's scripted vehicles and stretcher: its points are the children of
// its object, in order.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

/// A path of points.
class waypoints : public engine::MonoBehaviour {
 public:
  /// The path created last.
  static inline engine::Ref<waypoints> Instance;

  /// Drawing size of the points in an editor (not used in play).
  float wpsize = 1;

  /// When created: publishes the path.
  void Awake() override;
  /// The point after crntwaypoint: the first with none, the next child while there is one, else
  /// the last (a mover stops at the end of its path). Null for a path without points.
  engine::Transform* nextwaypoint(const engine::Transform* crntwaypoint) const;
};
