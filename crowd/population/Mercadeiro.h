#pragma once
// A merchant: a stationary producer placed at a stall by the scene. It shares the worker's
// resource encoding, stock and interaction, and has no cycle and no walk.
#include "crowd/population/Producer.h"
#include "crowd/population/ResourceKinds.h"
#include "platform/engine/MonoBehaviour.h"

namespace crowd {

/// A merchant.
class Mercadeiro : public Producer<engine::MonoBehaviour, Resources> {
 public:
  /// The resource produced.
  using Resources = crowd::Resources;

  /// Takes its controller into its idle action, records its pose and adds an empty genome.
  void Awake() override;
};

}  // namespace crowd
