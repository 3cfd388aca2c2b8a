/*
 * Builds the guarded transitions of a Markov state and writes their condition lists as text. A
 * null list becomes one shared empty list, so the loops here dereference condicao without a check.
 */
#include "crowd/minds/Estado.h"

#include <utility>

namespace crowd {

namespace {
const Estado::Transicao::Condicao& NoCondition() {
  static const Estado::Transicao::Condicao empty = std::make_shared<const std::vector<Sensor>>();
  return empty;
}
}  // namespace

// In these initialisers condicao is the parameter, tested for null before it is moved into the
// member.
Estado::Transicao::Transicao(int destino, Condicao condicao, float probab)
    : destino(destino), condicao(condicao ? std::move(condicao) : NoCondition()), probabilidade(probab) {}

std::string Estado::Transicao::getCondicaoAsString() const {
  std::string out;
  for (Sensor s : *condicao) {
    out += SensorName(s);
    out += ',';
  }
  return out;
}

std::string Estado::Transicao::condicoesJuntas() const {
  std::string out;
  for (Sensor s : *condicao) out += SensorName(s);
  return out;
}

void Estado::addTransition(int destino, Transicao::Condicao condicao, float probab) {
  transicoes.emplace_back(destino, std::move(condicao), probab);
}

}  // namespace crowd
