/*
 * Hands out the children of its object one by one as path points.
 */
#include "game/waypoints.h"

void waypoints::Awake() { Instance = this; }

engine::Transform* waypoints::nextwaypoint(const engine::Transform* crntwaypoint) const {
  const engine::Transform* path = transform();
  const int count = path->childCount();
  if (count == 0) return nullptr;
  if (!crntwaypoint || crntwaypoint->parent() != path) return path->GetChild(0);
  const int index = crntwaypoint->GetSiblingIndex();
  // With 3 points, index 0 leads to 1, 1 to 2, and 2 to itself.
  return path->GetChild(index < count - 1 ? index + 1 : count - 1);
}
