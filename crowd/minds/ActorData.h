#pragma once
// One population as a population file holds it: how many adults, which templates, where the
// anchors are, the spawn radius and height, and the worker definitions.
#include "crowd/minds/TrabalhadorData.h"
#include "platform/engine/Math.h"

#include <string>
#include <vector>

namespace crowd {

/// A population entry of a population file.
struct ActorData {
  /// Adult citizens.
  int quantidade = 0;
  /// Adult template names.
  std::vector<std::string> adults;
  /// Child template names.
  std::vector<std::string> children;
  /// Anchor positions.
  std::vector<engine::Vector3> anchors;
  /// Spawn radius round an anchor, whole metres.
  int anchorRadius = 0;
  /// Anchor height setting.
  int anchorHeight = 0;
  /// Worker definitions.
  std::vector<TrabalhadorData> worker;

  friend bool operator==(const ActorData&, const ActorData&) = default;
};

}  // namespace crowd
