#pragma once
// The factory's form of a worker definition, copied from the population manager's.
#include "crowd/population/Profession.h"
#include "platform/animation/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <memory>

namespace crowd {

/// A worker definition as the factory keeps it.
struct ClassWorkerProducao {
  /// One_State or Two_States.
  Profession::ProfessionType tipo = Profession::ProfessionType::One_State;
  /// How many workers to create.
  int count = 0;
  /// Character template.
  engine::Ref<engine::GameObject> boneco;
  /// The base object.
  engine::Ref<engine::GameObject> posicaoInicial;
  /// Production clip.
  std::shared_ptr<const engine::AnimationClip> animacaoInicial;
  /// The delivery object.
  engine::Ref<engine::GameObject> posicaoDelivery;
  /// Freedom radius around the base.
  float raioAtracao = 0;
  /// Freedom radius around the delivery place.
  float freedom = 0;
  /// Transaction clip.
  std::shared_ptr<const engine::AnimationClip> animacao2;
};

}  // namespace crowd
