/*
 * Maintains a class-wide list of states whose ids double as the destinations of their transitions.
 * A state must be appended before transitions can start from it, and the even split of
 * probabilities comes last because it counts the destinations present at that moment. Deleting a
 * state shifts the ids after it, so ids held elsewhere go stale.
 */
#include "crowd/minds/MarkovStates.h"

#include "crowd/minds/MarkovTemplate.h"
#include "crowd/minds/TemplateMarkovProfessions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

#include <algorithm>
#include <utility>

namespace crowd {

template <typename Owner, Tipo NewStateTipo>
void MarkovStates<Owner, NewStateTipo>::newState(std::string tit) {
  Estado s;
  s.id = static_cast<int>(stateList.size());
  s.tipo = NewStateTipo;
  s.titulo = std::move(tit);
  stateList.push_back(std::move(s));
}

template <typename Owner, Tipo NewStateTipo>
void MarkovStates<Owner, NewStateTipo>::addTransition(int origin, int destiny, Estado::Transicao::Condicao condicao,
                                                      float prob) {
  if (Estado* s = getState(origin)) s->addTransition(destiny, std::move(condicao), prob);
}

// Transitions sharing a destination count once: seven transitions leading to 1, 2, 4 and 8 each
// get 1/4, replacing the probability they were added with.
template <typename Owner, Tipo NewStateTipo>
void MarkovStates<Owner, NewStateTipo>::distribuiProbabilidades() {
  std::vector<int> destinos;
  for (Estado& s : stateList) {
    destinos.clear();
    for (const auto& t : s.transicoes)
      if (std::find(destinos.begin(), destinos.end(), t.destino) == destinos.end()) destinos.push_back(t.destino);
    if (destinos.empty()) continue;
    const float p = 1.0f / static_cast<float>(destinos.size());
    for (auto& t : s.transicoes) t.probabilidade = p;
  }
}

template <typename Owner, Tipo NewStateTipo>
Estado* MarkovStates<Owner, NewStateTipo>::getState(int id) {
  for (Estado& s : stateList)
    if (s.id == id) return &s;
  return nullptr;
}

template <typename Owner, Tipo NewStateTipo>
void MarkovStates<Owner, NewStateTipo>::addState(Estado s) {
  stateList.push_back(std::move(s));
}

template <typename Owner, Tipo NewStateTipo>
void MarkovStates<Owner, NewStateTipo>::deleteState(int id) {
  const Estado* target = getState(id);
  // The position is taken before the loop, which renumbers the next state to this same id; -1
  // means no state matched.
  const auto targetIndex = target ? target - stateList.data() : -1;
  for (Estado& s : stateList) {
    std::vector<size_t> into;
    for (size_t i = 0; i < s.transicoes.size(); ++i) {
      auto& t = s.transicoes[i];
      if (t.destino == id) into.push_back(i);
      else if (t.destino > id) --t.destino;
    }
    // Erasing from the highest position down keeps the lower collected positions valid.
    for (auto it = into.rbegin(); it != into.rend(); ++it) {
      engine::Debug::Log(engine::Str(*it));
      s.transicoes.erase(s.transicoes.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    if (s.id > id) --s.id;
  }
  if (targetIndex >= 0) stateList.erase(stateList.begin() + targetIndex);
}

// The member definitions live in this source file, so a further template class needs its own
// instantiation here to link.
template class MarkovStates<MarkovTemplate, Tipo::procedural>;
template class MarkovStates<TemplateMarkovProfessions, Tipo::performativo>;

}  // namespace crowd
