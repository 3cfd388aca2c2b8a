#include "crowd/minds/MarkovGajo.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/Global.h"
#include "crowd/minds/MarkovTemplate.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Text.h"

#include <algorithm>
#include <array>

namespace crowd {

struct MarkovGajo::Guards {
  std::array<bool, kSensorCount> value{};

  bool operator[](Sensor s) const { return value[static_cast<size_t>(s)]; }
  // Every condition of t holds, in list order (an empty list always holds).
  bool Eligible(const Estado::Transicao& t) const {
    return std::all_of(t.condicao->begin(), t.condicao->end(), [this](Sensor s) {
      const auto i = static_cast<size_t>(s);
      return i < value.size() && value[i];
    });
  }
};

MarkovGajo::MarkovGajo(BehaviorAI* parent) : parent(parent) {
  stateList.reserve(MarkovTemplate::stateList.size());
  for (const Estado& s : MarkovTemplate::stateList) {
    Estado copy;
    copy.id = s.id;
    copy.tipo = s.tipo;
    copy.titulo = s.titulo;
    copy.transicoes.reserve(s.transicoes.size());
    for (const auto& t : s.transicoes) copy.addTransition(t.destino, t.condicao, t.probabilidade);
    stateList.push_back(std::move(copy));
  }
}

MarkovGajo::Guards MarkovGajo::readGuards() const {
  Guards g;
  const BehaviorAI* ai = parent.get();
  if (!ai) return g;  // a mind that is gone satisfies no guard
  auto set = [&g](Sensor s, bool v) { g.value[static_cast<size_t>(s)] = v; };
  const bool F = ai->bFome, H = ai->bHeat, PM = ai->bPertoMate, PP = ai->bPertoPrey;
  set(Sensor::ht, H);
  set(Sensor::hu, F);
  set(Sensor::conhecido, ai->bConhecido);
  set(Sensor::desconhecido, ai->bDesconhecido);
  set(Sensor::interact, ai->bInteract);
  set(Sensor::n_interact, ai->bNInteract);
  set(Sensor::emergency, ai->bEmergency);

  // "Far" and "near" by what is close (mate, prey, producer), hunger and heat.
  bool longe = false, perto = false;
  if (Global::hasProdutores) {
    const bool PPr = ai->bPertoProdutor;
    switch ((PM ? 4 : 0) | (PP ? 2 : 0) | (PPr ? 1 : 0)) {
      case 0: longe = true, perto = true; break;
      case 1: longe = !F, perto = !H || F; break;
      case 2: longe = !F, perto = !H || F; break;
      case 3: longe = !F, perto = !H; break;
      case 4: longe = !H, perto = !F; break;
      case 5: longe = true, perto = true; break;
      case 6: longe = !F, perto = true; break;
      case 7: longe = false, perto = true; break;
    }
  } else {
    switch ((PM ? 2 : 0) | (PP ? 1 : 0)) {
      case 0: longe = true, perto = false; break;
      case 1: longe = !F, perto = !H; break;
      case 2: longe = !H, perto = !F; break;
      case 3: longe = false, perto = true; break;
    }
  }
  set(Sensor::longe, longe);
  set(Sensor::perto, perto);
  return g;
}

int MarkovGajo::processMarkovChoice() {
  // The current state is the last one in the list with that id.
  auto current = std::find_if(stateList.rbegin(), stateList.rend(), [this](const Estado& s) { return s.id == currentState; });
  if (current == stateList.rend()) return currentState;

  // Greedy on probability; a tie is a fair coin toss that the later transition wins on 5..9.
  const Guards guards = readGuards();
  Estado::Transicao* best = nullptr;
  float pBest = 0;
  for (auto& t : current->transicoes) {
    if (!guards.Eligible(t)) continue;
    const float p = t.probabilidade;
    if (p > pBest) {
      best = &t;
      pBest = p;
    } else if (p == pBest && engine::Random::Range(0, 10) >= 5) {
      best = &t;
    }
  }

  if (!best) {
    currentState = 0;
    return currentState;
  }
  previousState = currentState;
  currentState = best->destino;
  ++best->numTimesPerfomed;
  familiaridadeComEstadoMarkov = best->numTimesPerfomed;
  return currentState;
}

void MarkovGajo::updatesChain(float reward) {
  // In list order, the first transition from previousState into currentState is reinforced and
  // the rest of that state skipped; every other transition into currentState gives up a share.
  auto visit = [this](auto&& reinforce, auto&& other) {
    for (Estado& s : stateList) {
      for (auto& t : s.transicoes) {
        if (t.destino != currentState) continue;
        if (s.id == previousState) {
          reinforce(t);
          break;
        }
        other(t);
      }
    }
  };
  int n = 0;
  visit([reward](Estado::Transicao& t) { t.probabilidade = std::min(t.probabilidade + reward, 1.0f); },
        [&n](Estado::Transicao&) { ++n; });
  if (n == 0) return;
  const float share = reward / static_cast<float>(n);
  visit([](Estado::Transicao&) {},
        [share](Estado::Transicao& t) { t.probabilidade = std::max(t.probabilidade - share, 0.0f); });
}

void MarkovGajo::showInternalMarkov() const {
  engine::Debug::Log("---------------Inicio---------------------------------------");
  for (const Estado& s : stateList)
    for (const auto& t : s.transicoes)
      engine::Debug::Log(engine::Str("Markov Gajo ", s.id, " ", t.destino, " ", t.condicoesJuntas()));
  engine::Debug::Log("---------------Carregou---------------------------------------");
}

void MarkovGajo::die() {
  parent.Reset();
  for (Estado& s : stateList) s.transicoes.clear();
  stateList.clear();
}

}  // namespace crowd
