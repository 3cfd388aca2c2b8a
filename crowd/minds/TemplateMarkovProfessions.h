#pragma once
// The profession template: a four-state cycle of origin, production, delivery and transaction,
// with the same operations as the citizen template on a list of its own.
#include "crowd/minds/MarkovStates.h"
#include "crowd/minds/Sensor.h"
#include "crowd/minds/Tipo.h"

namespace crowd {

/// The profession template.
class TemplateMarkovProfessions : public MarkovStates<TemplateMarkovProfessions, Tipo::performativo> {
 public:
  /// Kind of a state.
  using Tipo = crowd::Tipo;
  /// A transition guard.
  using Sensor = crowd::Sensor;

  /// Builds the four states and six transitions (once: a list that has states is left as it is),
  /// then dumps the citizen template.
  void init();
  /// Dumps the citizen template, as its debug view.
  static void showInternalMarkov();
};

}  // namespace crowd
