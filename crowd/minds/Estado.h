#pragma once
// A state of a Markov template or chain, with its guarded outgoing transitions.
#include "crowd/minds/Sensor.h"
#include "crowd/minds/Tipo.h"

#include <memory>
#include <string>
#include <vector>

namespace crowd {

/// A Markov state.
class Estado {
 public:
  /// A guarded, weighted transition to another state.
  class Transicao {
   public:
    /// A condition list. Lists are shared by a template's transitions and the citizens' copies
    /// of them, so they are never changed once built.
    using Condicao = std::shared_ptr<const std::vector<Sensor>>;

    /// Id of the destination state.
    int destino = 0;
    /// Conditions that must all hold; an empty list always holds. Never null.
    Condicao condicao;
    /// Weight used by the choice and the learning.
    float probabilidade = 0;
    /// How often the transition was chosen.
    int numTimesPerfomed = 0;

    /// A transition to destino on condicao (null stands for no condition) with probability probab.
    Transicao(int destino, Condicao condicao, float probab);
    /// The condition names, each followed by a comma ("ht,longe,").
    std::string getCondicaoAsString() const;
    /// The condition names written together ("htlonge"), as debug dumps show them.
    std::string condicoesJuntas() const;
  };

  /// Number of the state; its position in its list; −1 at creation.
  int id = -1;
  /// Kind of state.
  Tipo tipo = Tipo::performativo;
  /// Title, used in debug dumps.
  std::string titulo;
  /// Outgoing transitions in insertion order.
  std::vector<Transicao> transicoes;

  /// Appends a transition.
  void addTransition(int destino, Transicao::Condicao condicao, float probab);
};

}  // namespace crowd
