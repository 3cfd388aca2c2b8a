#pragma once
// The full citizen: a body (Gajo) with a label, a gaze, a genome, a metabolism and a mind, and the
// life cycle alive → zombie (its energy ran out; it walks to its cemetery point) → reborn in place
// with a genome mixed from the partners it remembers.
#include "crowd/minds/Actions.h"
#include "crowd/minds/DNA.h"
#include "crowd/population/Gajo.h"
#include "crowd/population/GajoState.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>

namespace crowd {

class BehaviorAI;
class GajoWorker;
class LookAt;
class Metabolism;

/// A citizen.
class GajoCitizen : public Gajo {
 public:
  /// Unique identifier, from the factory's counter.
  int id = 0;
  /// Life-cycle state.
  GajoState iEstado = GajoState::INITIALIZE;
  /// The genome.
  engine::Ref<DNA> blueprint;
  /// The energy model.
  engine::Ref<Metabolism> metabolism;
  /// The mind.
  engine::Ref<BehaviorAI> behavior;
  /// Gaze and body turning.
  engine::Ref<LookAt> orientation;
  /// Personal-space distance of the neighbourhood scan.
  float proxemia = 5.25f;
  /// Neighbour count written by the scan.
  uint8_t bNumNeighbours = 0;
  /// Distance used by the scan.
  float hitDistance = 3.1f;
  /// Distance within which a mate counts as near.
  float reproductiveDistance = 3.1f;
  /// Interacting-neighbour count written by the scan.
  uint8_t bInteractingNeighbours = 0;
  /// Joy (not read).
  float joyfullness = 0;
  /// Energy prices of the citizen's deeds (only priceMovement and priceAttack are charged).
  float priceBreathing = 0.1f, priceJoy = 1, priceCollision = 1, priceRotation = 0.001f, priceSearchForFood = 0.01f;
  /// Energy taken by a movement or a wander step.
  float priceMovement = 0.01f;
  /// Energy taken by an attack.
  float priceAttack = 5;
  /// Further prices of the table.
  float priceOutOfBounds = 1, pricePlay = 1, priceMate = 0.5f, priceReproduz = 11, priceMoveAway = 0.01f,
        priceWander = 0.01f, priceAttemptToMate = 2.5f, priceFomeGajo = 0.001f, priceFomeCarc = 0.001f,
        priceComeGajo = 0.001f, priceRoda = 0.001f;
  /// Last action performed.
  Actions::TypeOfActionBeingPerformed whatAmIDoing = Actions::TypeOfActionBeingPerformed::NEPIA;
  /// Layer index (not read).
  int indexLayer = 0;
  /// Distance to the cemetery point below which a zombie is reborn.
  float deathRadius = 250;
  /// The empty genome: remembered partners with it are skipped at rebirth.
  DNA::Genes emptyDNA{};

  /// Makes the citizen: body and parts, genome (fresh, or derived from dnaMyParent), mind,
  /// metabolism; a reborn-from-parent citizen starts at a goal point; then takes its id.
  void init(int regNum, std::shared_ptr<DNA::Genes> dnaMyParent);
  /// The body and parts: body, label, gaze, genome and metabolism components, walker goal points.
  void myawake();
  /// The identifier.
  int getId() const { return id; }
  /// Opens a link with another citizen for duracao seconds (the interaction handler's start).
  void startInteraction(GajoCitizen* g, float duracao);
  /// Is served by a worker for duracao seconds (the interaction handler's start).
  void startInteraction(GajoWorker* m, float duracao);
  /// While alive, ends the current interaction.
  void stopInteraction();
  /// Energy ran out: the citizen leaves any link, calms, stops its routines and walks to its cemetery.
  void turnToZombie();
  /// Dies and is reborn in place with a genome mixed from the remembered partners' genomes.
  void die_e_renasce();
  /// Removes the citizen for good, a new citizen taking its place; its slot in the factory's list is emptied.
  void remove();

  /// Life cycle by state, then the interaction upkeep of a living citizen.
  void Update() override;
};

}  // namespace crowd
