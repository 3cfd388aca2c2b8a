#pragma once
// The citizen's repertoire of deeds: walking to a point or a partner, wandering along its goal
// points, attacking another citizen (a forced trade of body chemicals), eating from a producer,
// courting a mate and reproducing. Each pays its energy price, sets how long the mind's clock
// waits before the next tick, labels what the citizen is doing and sets both parties' animations.
#include "crowd/minds/InteractionAnimations.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <memory>

namespace crowd {

class GajoCitizen;
class GajoWorker;

/// The citizen's actions.
class Actions {
 public:
  /// What a citizen is doing, as shown for the citizen followed by the camera.
  enum class TypeOfActionBeingPerformed {
    NEPIA = 0,
    MOVE = 1,
    WANDER = 2,
    ATACA = 3,
    ATACA_COOPERA = 4,
    ATACA_COOPERA_WIN = 5,
    ATACA_COOPERA_LOSE = 6,
    ATACA_NAOCOOPERA = 7,
    ATTEMPT_MATE = 8,
    ATTEMPT_MATE_COOPERA = 9,
    ATTEMPT_MATE_NAOCOOPERA = 10,
    REPRODUZ = 11,
    COME_GAJO = 12,
    COME_PRODUTOR = 13,
  };

  /// One potential exchange of a trade.
  struct PotencialNegocio {
    /// Chemical the acting citizen gives.
    float index_I = 0;
    /// Its surplus of it.
    float quantidade_I = 0;
    /// Chemical it receives; −1 while unmatched.
    float index_J = 0;
    /// The partner's surplus of it.
    float quantidade_J = 0;
  };

  /// The citizen.
  engine::Ref<GajoCitizen> _owner;
  /// The citizen's interaction animations.
  std::unique_ptr<InteractionAnimations> myanimations;

  /// The actions of owner, with its animations.
  explicit Actions(GajoCitizen* owner);

  /// The citizen.
  GajoCitizen* owner() const;

  /// makeMovement to posicaoObjecto; 0.
  float move(const engine::Vector3& posicaoObjecto);
  /// makeMovement to the citizen's position when it exists; 0.
  float move(const GajoCitizen* posicaoObjecto);
  /// Walks (or, in a dark and aroused mood, runs) to p for priceMovement, next tick in 1 s; the
  /// zero vector means no point and wanders instead. 0.
  float makeMovement(const engine::Vector3& p);
  /// Walks on to the preferred goal point (the next one once within 15 navigation radii of it),
  /// for twice priceMovement, next tick in 5 s; a goal point is a place, even at the origin. A
  /// citizen without goal points stays where it is. −0.01.
  float wander();
  /// Attacks prey: a real trade of chemicals, a link of 10 − 2.5 × relaxation seconds, both
  /// parties' fight animations; priceAttack. Returns the trade's value.
  float ataca(GajoCitizen* prey);
  /// The chemical trade with prey: each surplus of the actor (above a quarter of its hunger
  /// threshold) is offered, the first surplus of prey answers every offer, and the smaller
  /// amount of each pair (whole units) is exchanged when trading for real. Both memories record
  /// the gain; returns 1 − 1 / gain, or 0 below a gain of 1.
  float negoceia(GajoCitizen* prey, bool isTradingForReal);
  /// Eats from a worker (comeProdutor) when there is one, else 0.
  float ataca(GajoWorker* produtor);
  /// Takes a bite of up to the worker's stock minus 10 for each chemical the citizen has (its
  /// chemical 0 from the worker's 1, 1 from 2, 2 from 0); next tick in 12 s. The memory's gain is
  /// the last bite over the citizen's stocks before eating. Returns the sum of the bites.
  float comeProdutor(GajoWorker* produtor);
  /// Courts closestMate: receptive (connectedness below twice its heat threshold), the two link
  /// for 5 − 2.5 × relaxation seconds and, for real, reproduce. 1 when receptive, else 0.
  float attemptMate(GajoCitizen* closestMate, bool isSocializingForReal);
  /// The act of reproduction: 5 energy, next tick in 2 s. 0.
  float reproduz();
  /// Drops the owner and the animations.
  void die();

 private:
  float walkTo(const engine::Vector3& p, bool zeroIsNoPoint);
  void label(TypeOfActionBeingPerformed what, bool shownWhenTracked) const;
};

}  // namespace crowd
