/*
 * Fills the profession template's state list and its guarded transitions. The states are created
 * first because the transitions refer to them by number, in the order of the titles. Building is
 * skipped once the list has states, so a repeated init adds no duplicates, but the dump runs on
 * each call.
 */
#include "crowd/minds/TemplateMarkovProfessions.h"

#include "crowd/minds/MarkovTemplate.h"

#include <initializer_list>
#include <memory>

namespace crowd {

namespace {
// The list is const behind a shared pointer, so copies of a condition can share it without one
// changing another's.
Estado::Transicao::Condicao Conditions(std::initializer_list<Sensor> sensors) {
  return std::make_shared<const std::vector<Sensor>>(sensors);
}
}  // namespace

void TemplateMarkovProfessions::init() {
  if (stateList.empty()) {
    using enum crowd::Sensor;  // the enum itself: clang 14 takes no alias here
    for (const char* title : {"S0-Origem", "S1-Producao", "S2-Entrega", "S3-Transacion"}) newState(title);
    // Destinations 4 and 8 name no state of this template.
    addTransition(0, 1, Conditions({hu, perto}), 0.5f);
    addTransition(1, 1, Conditions({hu, perto}), 0.5f);
    addTransition(1, 2, Conditions({perto}), 0.5f);
    addTransition(0, 4, Conditions({longe}), 0.5f);
    addTransition(0, 8, Conditions({perto}), 0.5f);
    addTransition(1, 1, Conditions({ht, longe}), 0.5f);
    distribuiProbabilidades();
  }
  showInternalMarkov();
}

void TemplateMarkovProfessions::showInternalMarkov() { MarkovTemplate::showInternalMarkov(); }

}  // namespace crowd
