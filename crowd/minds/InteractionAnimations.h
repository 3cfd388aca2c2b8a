#pragma once
// What a citizen's interaction looks like: the outcome to play (a fight won or lost, with or
// without the initiative, a courtship, a meal, a rest), set on its animation controller.
#include "platform/engine/Ref.h"

namespace crowd {

class GajoCitizen;

/// The interaction animations of one citizen.
class InteractionAnimations {
 public:
  /// The animation outcome to play.
  enum class MyState {
    ATACK_NOinitiative_LOSE = 0,
    ATACK_NOinitiative_WIN = 1,
    ATACK_YESinitiative_LOSE = 2,
    ATACK_YESinitiative_WIN = 3,
    MATE_NOinitiative_LOSE = 4,
    MATE_NOinitiative_WIN = 5,
    MATE_YESinitiative_LOSE = 6,
    MATE_YESinitiative_WIN = 7,
    REPOUSO = 8,
    CONHECIDO = 9,
    DESCONHECIDO = 10,
    ATTEMPTMATE = 11,
    PREYCONHECIDA = 12,
    PREYDESCONHECIDA = 13,
    ATACA = 14,
    ATACAPRODUTOR = 15,
  };

  /// The outcome anima() plays.
  MyState interactionState = MyState::REPOUSO;
  /// The citizen.
  engine::Ref<GajoCitizen> _owner;

  /// The animations of owner.
  explicit InteractionAnimations(GajoCitizen* owner);
  /// Sets the parameters of interactionState on the owner's controller: the outcome flags with
  /// "ataca" or "mate", or the numbered "action" of a rest, a meeting, a courtship or an attack.
  void anima();
};

}  // namespace crowd
