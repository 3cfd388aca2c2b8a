#pragma once
// The state list of a Markov template class and the operations on it. Each template class
// derives from its own instance, so each has its own class-level list that lives for the whole
// process; objects of the classes carry no data.
#include "crowd/minds/Estado.h"

#include <string>
#include <vector>

namespace crowd {

/// Class-level state list of the template class Owner; new states get tipo NewStateTipo.
template <typename Owner, Tipo NewStateTipo>
class MarkovStates {
 public:
  /// The template's states; each state's id equals its position.
  static inline std::vector<Estado> stateList;

  /// Appends a state titled tit whose id is the list's length.
  static void newState(std::string tit);
  /// Appends a transition to the state with id origin (ignored when there is none); the
  /// destination may name no state. The condition list itself is kept, not a copy.
  static void addTransition(int origin, int destiny, Estado::Transicao::Condicao condicao, float prob);
  /// Gives every transition of a state 1 / (number of distinct destinations of that state).
  static void distribuiProbabilidades();
  /// The first state with that id, or null.
  static Estado* getState(int id);
  /// Appends s unchanged.
  static void addState(Estado s);
  /// Removes the state with that id, the transitions into it (logging their positions) and
  /// renumbers the later states and the destinations that pointed past it.
  static void deleteState(int id);
};

}  // namespace crowd
