#pragma once
// One citizen's Markov chain: its own copy of the citizen template, the state it is in, the greedy
// choice of the next state among the transitions whose guards its mind's sensors satisfy, and the
// learning that strengthens the transition into the state reached.
#include "crowd/minds/Estado.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace crowd {

class BehaviorAI;

/// A citizen's Markov chain.
class MarkovGajo {
 public:
  /// The mind whose sensors are read.
  engine::Ref<BehaviorAI> parent;
  /// The citizen's own copy of the states and transitions; the choice, the use counts, the
  /// learning and the dump all work on it.
  std::vector<Estado> stateList;
  /// Id of the current state (0 is "S0-Repouso").
  int currentState = 0;
  /// Id of the state before the last chosen transition.
  int previousState = 0;
  /// Use count of the transition chosen last.
  int familiaridadeComEstadoMarkov = 0;

  /// Copies the citizen template: new states and transitions sharing its condition lists, with
  /// use counts at 0.
  explicit MarkovGajo(BehaviorAI* parent);

  /// Picks and returns the next state; updates currentState, previousState and the use counts.
  int processMarkovChoice();
  /// Strengthens the transition from previousState into currentState by reward (capped at 1) and
  /// takes the same total, in equal shares, from every other transition into currentState
  /// (floored at 0).
  void updatesChain(float reward);
  /// Logs every transition of the chain between a header and a footer.
  void showInternalMarkov() const;
  /// Forgets the parent and empties the chain; the shared condition lists stay untouched.
  void die();

 private:
  // The value of every guard for the parent's current sensors.
  struct Guards;
  Guards readGuards() const;
};

}  // namespace crowd
