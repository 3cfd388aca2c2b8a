#pragma once
// What a citizen remembers of the citizens it met: counts of interactions and cooperations, one
// entry per partner, and the kind and gain of the current interaction.
#include "crowd/minds/IndividualRelatioship.h"

#include <vector>

namespace crowd {

/// A citizen's memory of its relationships.
class MemoryOfRelationships {
 public:
  /// Kind of an interaction.
  enum class TypeRelationship { VOID = 0, SOCIAL = 1, TRADE = 2 };

  /// Registrations of any partner.
  int totalInteractionsN = 0;
  /// Registrations with success above 0.
  int totalCooperativeInteractionsW = 0;
  /// Whether the current or last interaction was cooperative.
  bool isCooperativeInteractionC = false;
  /// Cooperations with the partner last registered, before that registration.
  int totalCooperativeActionComEsteGajo = 0;
  /// Interactions with the partner last registered, before that registration.
  int totalInteracoesComEsteGajo = 0;
  /// Id of the partner last registered.
  int idInteractionPartner = -1;
  /// Accumulated duration measure of the links started.
  float duracaoMediaInteracoes = 0;
  /// Number of links started.
  int numeroInteracoes = 0;
  /// One entry per remembered partner, in order of first registration.
  std::vector<IndividualRelatioship> listOfInteractionPartners;
  /// Kind of the current interaction.
  TypeRelationship typeOfInteraction = TypeRelationship::VOID;
  /// Gain of the tick's trade or meal.
  float ganhoTradingOrSocializing = 0;

  /// Registers an interaction of kind typeRelationship with the citizen whose id is val: counts it
  /// (and, with success above 0, its cooperation) in the partner's entry, made on first meeting;
  /// a cooperative SOCIAL one keeps the partner's genome array itself when that citizen is alive.
  /// A VOID registration changes nothing.
  void setInteractionPartner(int val, float success, TypeRelationship typeRelationship);
};

}  // namespace crowd
