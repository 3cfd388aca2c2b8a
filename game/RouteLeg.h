#pragma once
// A stretch of the autopilot's route: points driven through in order at a cruising speed, forwards
// or in reverse, and what to do on arriving at the last of them (or, for a leg without points,
// where the vehicle stands).
#include "game/RouteAction.h"
#include "platform/engine/Math.h"

#include <vector>

/// One leg of a route.
struct RouteLeg {
  /// The points, in world space, in driving order (none: the leg only acts).
  std::vector<engine::Vector3> points;
  /// Cruising speed in km/h; corners are taken slower.
  float speed = 40;
  /// The leg is driven backwards, the rear leading.
  bool reverse = false;
  /// Done in order once the last point is passed.
  std::vector<RouteAction> arrive;
};
