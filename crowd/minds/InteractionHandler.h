#pragma once
// A citizen's side of its interactions: the link state, the partner, the distances within which
// it talks and beyond which the link breaks, and its memory of relationships.
#include "crowd/minds/MemoryOfRelationships.h"
#include "platform/engine/Ref.h"

namespace crowd {

class GajoCitizen;
class GajoWorker;

/// Interaction state and memory of one citizen.
class InteractionHandler {
 public:
  /// Link state.
  enum class InteractionState { NEPIA = 0, WANTS_TO_GET_LINK = 1, IN_LINK = 2, WANTS_TO_BREAK_LINK = 3, FINISHED = 4 };

  /// Link state.
  InteractionState interactionState = InteractionState::NEPIA;
  /// The citizen owning the handler.
  engine::Ref<GajoCitizen> _parent;
  /// The other party, or none.
  engine::Ref<GajoCitizen> _partner;
  /// The citizen is engaged in an interaction.
  bool isInteracting = false;
  /// Closer than this the citizen steps back (1.5 × its navigation's RAIO).
  float interactingDistance_min = 0.75f;
  /// Farther than this the link breaks (3 × RAIO); also the radius within which prey and producers count as near.
  float interactingDistance_max = 1.5f;
  /// The citizen's memory.
  MemoryOfRelationships Memoria;
  /// Hash of the animation state used to step back ("Base Layer.WalkBack").
  int walkBackAnimation = 0;

  /// The handler of parent, with distances from its navigation's RAIO.
  explicit InteractionHandler(GajoCitizen* parent);

  /// The partner, or null.
  GajoCitizen* interactingPartner() const;
  /// Sets the partner.
  void interactingPartner(GajoCitizen* g);

  /// Opens a link with outro for duracao seconds: both take each other as partner, step back when
  /// too close, count the link into their memories' mean duration, gain connectedness, pause their
  /// clocks for the larger of duracao and 2 s, want the link, interact, and stop walking; outro's
  /// chain answers from one state below the parent's.
  void start(GajoCitizen* outro, float duracao);
  /// A one-sided interaction with a worker: the parent interacts and stops walking, its clock
  /// pauses duracao seconds, and the worker serves it. No link and no partner.
  void start(GajoWorker* outro, float duracao);
  /// Ends the link for both parties: no link, not interacting, interaction flags off, clocks at the
  /// normal interval; the owner walks on to its preferred position.
  void stop();
  /// stop() when the partner is farther than interactingDistance_max.
  void breakIfFarAway();
  /// Steps back from a partner nearer than interactingDistance_min.
  void stepAwayYourBreathIsTooStinky();
  /// Clears the interaction parameters when any of them is set.
  void resetInteractionAnimationVariables();
  /// Forgets the parent, the partner and every remembered partner.
  void die();
};

}  // namespace crowd
