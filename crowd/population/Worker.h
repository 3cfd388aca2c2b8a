#pragma once
// One worker definition as a scene sets it: who works where, how, and how many of them.
#include "crowd/population/Profession.h"
#include "platform/animation/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <memory>

namespace crowd {

/// A worker definition of the population manager.
struct Worker {
  /// One_State or Two_States.
  Profession::ProfessionType type = Profession::ProfessionType::One_State;
  /// How many workers of this definition to create [0, ∞).
  int count = 0;
  /// Character template of the worker.
  engine::Ref<engine::GameObject> actor;
  /// The worker's base (where it produces).
  engine::Ref<engine::GameObject> baseAnchor;
  /// Freedom radius around the base, metres.
  float radiusAttraction = 0;
  /// Clip played while producing.
  std::shared_ptr<const engine::AnimationClip> animationProduction;
  /// Delivery place of a two-state worker.
  engine::Ref<engine::GameObject> deliveryLocation;
  /// Freedom radius around the delivery place, metres.
  float freedomDelivery = 0;
  /// Clip played while trading.
  std::shared_ptr<const engine::AnimationClip> animationTransaction;
  /// Kept with the entry; the factory derives the worker's own flag from type.
  bool isWalkingAgent = false;
};

}  // namespace crowd
