#pragma once
// The citizen template: the thirteen states a citizen can be in and the guarded transitions between
// them. Every citizen's chain starts from a copy of it.
#include "crowd/minds/MarkovStates.h"
#include "crowd/minds/Sensor.h"
#include "crowd/minds/Tipo.h"

namespace crowd {

/// The shared citizen template.
class MarkovTemplate : public MarkovStates<MarkovTemplate, Tipo::procedural> {
 public:
  /// Kind of a state.
  using Tipo = crowd::Tipo;
  /// A transition guard.
  using Sensor = crowd::Sensor;

  /// Builds the thirteen states and seventy-four transitions, once per process: a template that
  /// already has states is left as it is.
  void init();
  /// Logs every transition as "origin destination conditions" between a header and a footer.
  static void showInternalMarkov();
};

}  // namespace crowd
