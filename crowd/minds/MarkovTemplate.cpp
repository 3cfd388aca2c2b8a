/*
 * Fills the shared state list from two constant tables, one of titles and one of transitions that
 * refer to states by number. The first init() creates the states, attaches the rows and then evens
 * out the probabilities; a later call, even on another object, finds the list filled and returns.
 * The logging method only reads the list.
 */
#include "crowd/minds/MarkovTemplate.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

#include <initializer_list>
#include <memory>

namespace crowd {

namespace {
// One row of the transition table.
struct Row {
  // Both ends are state ids, which are positions in kTitles.
  int from;
  int to;
  // An initializer_list only views its sensors. The arrays behind the rows last as long as kRows
  // itself, but a Row assigned from a temporary list would dangle.
  std::initializer_list<Sensor> condicao;
  // Handed to addTransition() and then replaced at the end of init(): state 0 has six distinct
  // destinations, so its fourteen rows all end at 1/6, including the one listed with 2.0.
  float prob;
};

using enum Sensor;

// The rows in insertion order; within a state they keep this order.
const Row kRows[] = {
    {0, 1, {ht, hu, longe}, 0.5f},  // 1
    {0, 1, {ht, longe}, 0.5f},
    {0, 2, {ht, hu, longe}, 0.5f},
    {0, 2, {hu, longe}, 0.5f},
    {0, 3, {ht, longe}, 0.5f},  // 5
    {0, 3, {ht, hu, longe}, 0.5f},
    {0, 3, {hu, longe}, 0.5f},
    {0, 3, {longe}, 0.5f},
    {0, 3, {perto}, 0.5f},
    {0, 4, {ht, perto}, 0.5f},  // 10
    {0, 4, {ht, hu, perto}, 0.5f},
    {0, 8, {hu, perto}, 0.5f},
    {0, 8, {hu, ht, perto}, 0.5f},
    {0, 12, {emergency}, 2.0f},
    {1, 1, {ht, longe}, 0.5f},  // 15
    {1, 1, {ht, hu, longe}, 0.5f},
    {1, 2, {hu, longe}, 0.5f},
    {1, 4, {ht, perto}, 0.5f},
    {1, 4, {ht, hu, perto}, 0.5f},
    {1, 8, {hu, perto}, 0.5f},  // 20
    {1, 8, {ht, hu, perto}, 0.5f},
    {3, 12, {emergency}, 2.0f},
    {2, 1, {ht, longe}, 0.5f},
    {2, 2, {hu, longe}, 0.5f},
    {2, 2, {hu, ht, longe}, 0.5f},  // 25
    {2, 8, {hu, perto}, 0.5f},
    {2, 8, {ht, hu, perto}, 0.5f},
    {2, 4, {ht, perto}, 0.5f},
    {2, 4, {ht, hu, perto}, 0.5f},
    {3, 1, {hu, longe}, 0.5f},  // 30
    {3, 1, {ht, hu, longe}, 0.5f},
    {3, 2, {ht, longe}, 0.5f},
    {3, 2, {ht, hu, longe}, 0.5f},
    {3, 3, {ht, longe}, 0.5f},
    {3, 3, {ht, hu, longe}, 0.5f},  // 35
    {3, 3, {hu, longe}, 0.5f},
    {3, 3, {longe}, 0.5f},
    {3, 3, {perto}, 0.5f},
    {3, 4, {ht, perto}, 0.5f},
    {3, 4, {ht, hu, perto}, 0.5f},  // 40
    {3, 8, {hu, perto}, 0.5f},
    {3, 8, {ht, hu, perto}, 0.5f},
    {3, 12, {emergency}, 2.0f},
    {4, 1, {ht, longe}, 0.5f},
    {4, 2, {hu, longe}, 0.5f},  // 45
    {4, 5, {ht, perto, conhecido}, 0.5f},
    {4, 5, {ht, hu, perto, conhecido}, 0.5f},
    {4, 6, {ht, perto, desconhecido}, 0.5f},
    {4, 5, {ht, perto, conhecido}, 0.5f},
    {4, 6, {ht, hu, perto, desconhecido}, 0.5f},  // 50
    {4, 5, {ht, hu, perto, conhecido}, 0.5f},
    {4, 8, {hu, perto}, 0.5f},
    {4, 8, {hu, ht, perto}, 0.5f},
    {4, 12, {emergency}, 2.0f},
    {5, 3, {n_interact}, 0.5f},  // 55
    {5, 12, {emergency}, 2.0f},
    {5, 7, {interact}, 0.5f},
    {6, 3, {n_interact}, 0.5f},
    {6, 12, {emergency}, 2.0f},
    {6, 7, {interact}, 0.5f},  // 60
    {7, 3, {n_interact}, 0.5f},
    {8, 2, {hu, longe}, 0.5f},
    {8, 12, {emergency}, 2.0f},
    {8, 9, {hu, conhecido}, 0.5f},
    {8, 10, {hu, desconhecido}, 0.5f},  // 65
    {8, 4, {ht, perto}, 0.5f},
    {9, 3, {n_interact}, 0.5f},
    {9, 11, {interact}, 0.5f},
    {9, 12, {emergency}, 2.0f},
    {10, 3, {n_interact}, 0.5f},  // 70
    {10, 11, {interact}, 0.5f},
    {10, 12, {emergency}, 2.0f},
    {11, 3, {n_interact}, 0.5f},
    {12, 12, {n_interact}, 2.0f},  // 74
};

// The order matters: newState() numbers states by list length, so the ninth title becomes id 8,
// the state that rows with destination 8 lead to. Inserting a title in the middle shifts the later
// ids and means renumbering kRows.
const char* const kTitles[] = {"S0-Repouso",    "S1-MoveMate",   "S2-MovePrey",   "S3-Wander",    "S4-Quer Mate",
                               "S5-InteractM",  "S6-InteractM",  "S7-Mate",       "S8-Quer Atacar", "S9-InteractA",
                               "S10-InteractA", "S11-Ataca",     "S12-Emergency"};
}  // namespace

void MarkovTemplate::init() {
  if (!stateList.empty()) return;
  for (const char* title : kTitles) newState(title);
  // The states must exist by now, because addTransition() drops a row whose origin is not found.
  // Each row's sensors are copied into a vector of its own, which the transition then shares.
  for (const Row& row : kRows)
    addTransition(row.from, row.to, std::make_shared<const std::vector<Sensor>>(row.condicao), row.prob);
  // Runs after the last row, since a destination added later would not be counted in its state's
  // share.
  distribuiProbabilidades();
}

// Before init() only the header and footer appear; a state without transitions gets no line.
void MarkovTemplate::showInternalMarkov() {
  engine::Debug::Log("---------------Vai carregar Markov (MarkovTemplate) ---------------------");
  for (const Estado& s : stateList)
    for (const auto& t : s.transicoes) engine::Debug::Log(engine::Str(s.id, " ", t.destino, " ", t.condicoesJuntas()));
  engine::Debug::Log("---------------Carregou markov  (MarkovTemplate) ------------------------");
}

}  // namespace crowd
