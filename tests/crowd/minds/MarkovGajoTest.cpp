// A citizen's chain: its copy of the template, guards, the greedy choice with coin tosses, learning.
#include "tests/support/EngineFixture.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/DNA.h"
#include "crowd/minds/Global.h"
#include "crowd/minds/MarkovGajo.h"
#include "crowd/minds/MarkovTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

#include <memory>
#include <vector>

using crowd::BehaviorAI;
using crowd::Estado;
using crowd::Global;
using crowd::MarkovGajo;
using crowd::MarkovTemplate;
using crowd::Sensor;
using sirens::testing::EngineFixture;

namespace {

// The template and Global::hasProdutores are static and outlive a test. Both are put into a known
// state before each test, and the flag is restored afterwards because some tests clear it.
class Chain : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The list must be emptied first, since init leaves a list that is already built as it is. The
    // rebuild also has to come before any MarkovGajo is made, because a chain copies the template
    // on construction.
    MarkovTemplate::stateList.clear();
    MarkovTemplate().init();
    Global::hasProdutores = true;
    mind = engine::GameObject::Create("Citizen")->AddComponent<BehaviorAI>();
  }
  void TearDown() override {
    Global::hasProdutores = true;
    EngineFixture::TearDown();
  }
  // A chain whose state 0 has the single transition cond → 1.
  std::unique_ptr<MarkovGajo> OneRule(Sensor cond) {
    // The chain starts as a full copy of the template, then its list is replaced so that no other
    // row can compete. With a weight of 1 the rule is taken whenever its condition holds, without
    // a coin toss.
    auto chain = std::make_unique<MarkovGajo>(mind);
    Estado s;
    s.id = 0;
    s.addTransition(1, std::make_shared<const std::vector<Sensor>>(std::vector<Sensor>{cond}), 1.0f);
    chain->stateList = {s};
    return chain;
  }
  // Whether cond holds for the mind's sensors now.
  bool Holds(Sensor cond) {
    // A new chain starts in state 0. The choice gives 1 if the condition holds and falls back to 0
    // if not, so the result reads as a yes or no.
    auto chain = OneRule(cond);
    return chain->processMarkovChoice() == 1;
  }
  // Flattens the weights in state order, then row order, so two snapshots of one chain can be
  // compared index by index.
  static std::vector<float> Weights(const std::vector<Estado>& list) {
    std::vector<float> out;
    for (const Estado& s : list)
      for (const auto& t : s.transicoes) out.push_back(t.probabilidade);
    return out;
  }
  BehaviorAI* mind = nullptr;
};

TEST_F(Chain, CopiesTheTemplateSharingItsConditionLists) {
  // The count of 9 is planted just for the moment of copying and removed right after. A copy that
  // carried counts over would show 9 in the check at the end.
  MarkovTemplate::stateList[2].transicoes[0].numTimesPerfomed = 9;
  MarkovGajo chain(mind);
  MarkovTemplate::stateList[2].transicoes[0].numTimesPerfomed = 0;
  ASSERT_EQ(chain.stateList.size(), 13u);
  for (size_t i = 0; i < chain.stateList.size(); ++i) {
    const Estado& mine = chain.stateList[i];
    const Estado& shared = MarkovTemplate::stateList[i];
    EXPECT_EQ(mine.id, shared.id);
    EXPECT_EQ(mine.titulo, shared.titulo);
    EXPECT_EQ(mine.tipo, shared.tipo);
    ASSERT_EQ(mine.transicoes.size(), shared.transicoes.size());
    for (size_t j = 0; j < mine.transicoes.size(); ++j) {
      EXPECT_EQ(mine.transicoes[j].destino, shared.transicoes[j].destino);
      EXPECT_EQ(mine.transicoes[j].probabilidade, shared.transicoes[j].probabilidade);
      // Equal addresses prove that the condition lists are shared, not merely equal in content.
      EXPECT_EQ(mine.transicoes[j].condicao.get(), shared.transicoes[j].condicao.get());
    }
  }
  EXPECT_EQ(chain.stateList[2].transicoes[0].numTimesPerfomed, 0) << "counts start at 0";
  EXPECT_EQ(chain.parent.get(), mind);
  EXPECT_EQ(chain.currentState, 0);
}

TEST_F(Chain, EachGuardReadsItsSensor) {
  const struct {
    Sensor sensor;
    bool BehaviorAI::*field;
  } guards[] = {{Sensor::ht, &BehaviorAI::bHeat},          {Sensor::hu, &BehaviorAI::bFome},
                {Sensor::conhecido, &BehaviorAI::bConhecido}, {Sensor::desconhecido, &BehaviorAI::bDesconhecido},
                {Sensor::interact, &BehaviorAI::bInteract},   {Sensor::n_interact, &BehaviorAI::bNInteract},
                {Sensor::emergency, &BehaviorAI::bEmergency}};
  for (const auto& g : guards) {
    // All seven fields are cleared before each guard is tried, so a guard that read a neighbour's
    // field would fail one of the two checks.
    for (const auto& other : guards) mind->*other.field = false;
    EXPECT_FALSE(Holds(g.sensor)) << crowd::SensorName(g.sensor);
    mind->*g.field = true;
    EXPECT_TRUE(Holds(g.sensor)) << crowd::SensorName(g.sensor);
  }
}

TEST_F(Chain, FarAndNearFollowWhatIsCloseHungerAndHeat) {
  // Each cell gives the guard's value for (hunger, heat) = (no, no), (yes, no), (no, yes), (yes, yes).
  const struct {
    bool producers, mate, prey, producer;
    const char* longe;
    const char* perto;
  } rows[] = {
      {true, false, false, false, "1111", "1111"}, {true, false, false, true, "1010", "1101"},
      {true, false, true, false, "1010", "1101"},  {true, false, true, true, "1010", "1100"},
      {true, true, false, false, "1100", "1010"},  {true, true, false, true, "1111", "1111"},
      {true, true, true, false, "1010", "1111"},   {true, true, true, true, "0000", "1111"},
      {false, false, false, false, "1111", "0000"}, {false, false, true, false, "1010", "1100"},
      {false, true, false, false, "1100", "1010"},  {false, true, true, false, "0000", "1111"},
      {false, false, false, true, "1111", "0000"} /* without producers a near producer plays no part */,
  };
  for (const auto& r : rows) {
    Global::hasProdutores = r.producers;
    mind->bPertoMate = r.mate;
    mind->bPertoPrey = r.prey;
    mind->bPertoProdutor = r.producer;
    // Bit 0 of the cell is hunger and bit 1 is heat, which matches the order of the digits: cell 2
    // is heat without hunger. With only a mate near and producers present, longe is "1100", so it
    // holds just while there is no heat.
    for (int cell = 0; cell < 4; ++cell) {
      mind->bFome = cell & 1;
      mind->bHeat = cell & 2;
      SCOPED_TRACE(testing::Message() << "producers " << r.producers << " mate " << r.mate << " prey " << r.prey
                                      << " producer " << r.producer << " hungry " << mind->bFome << " heat "
                                      << mind->bHeat);
      EXPECT_EQ(Holds(Sensor::longe), r.longe[cell] == '1');
      EXPECT_EQ(Holds(Sensor::perto), r.perto[cell] == '1');
    }
  }
}

TEST_F(Chain, ThreeTiedEligibleTransitionsWinAQuarterAQuarterAndAHalf) {
  // In heat, nothing near, no producers: from state 0 rows 2 (→1), 5 (→3) and 8 (→3) are eligible.
  Global::hasProdutores = false;
  mind->bHeat = true;
  // A fixed seed makes the draws repeatable, so the shares checked below do not vary from run to
  // run.
  engine::Random::InitState(2024);
  MarkovGajo chain(mind);
  const int draws = 8000;
  for (int i = 0; i < draws; ++i) {
    // Set before every draw so that each choice starts from state 0, whatever the previous one
    // left behind.
    chain.currentState = 0;
    const int next = chain.processMarkovChoice();
    ASSERT_TRUE(next == 1 || next == 3);
    ASSERT_EQ(chain.previousState, 0);
  }
  const auto& rows = chain.stateList[0].transicoes;
  int total = 0;
  for (const auto& t : rows) total += t.numTimesPerfomed;
  EXPECT_EQ(total, draws) << "only the three eligible rows were taken";
  // All rows of state 0 weigh 1/6, and each later eligible row challenges the current pick with a
  // coin toss. Row 8 comes last and wins 1/2, row 5 wins 1/2 × 1/2, and row 2 must survive both
  // tosses, also 1/4. Rows are numbered from 1, so they sit at indices 1, 4 and 7. The tolerance
  // of 0.02 is over three standard deviations for 8000 draws.
  EXPECT_NEAR(rows[1].numTimesPerfomed / double(draws), 0.25, 0.02);
  EXPECT_NEAR(rows[4].numTimesPerfomed / double(draws), 0.25, 0.02);
  EXPECT_NEAR(rows[7].numTimesPerfomed / double(draws), 0.5, 0.02);
  EXPECT_EQ(MarkovTemplate::stateList[0].transicoes[7].numTimesPerfomed, 0) << "the counts are the citizen's own";

  // The chain remembers how often the transition it took last has been taken.
  std::vector<int> counts;
  // A snapshot is needed because rows refers to the live chain. The next choice raises one count,
  // and that difference shows which row was taken.
  for (const auto& t : rows) counts.push_back(t.numTimesPerfomed);
  chain.currentState = 0;
  chain.processMarkovChoice();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].numTimesPerfomed != counts[i]) {
      EXPECT_EQ(chain.familiaridadeComEstadoMarkov, counts[i] + 1);
    }
}

TEST_F(Chain, InteractionEndingsLeadToWanderingAndNoEligibleTransitionFallsBackToRest) {
  MarkovGajo chain(mind);
  mind->bNInteract = true;
  // States 7 and 11 have one transition each, guarded by n_interact. The count is 1 both times
  // because it belongs to the transition, not to the chain as a whole.
  for (int from : {7, 11}) {
    chain.currentState = from;
    EXPECT_EQ(chain.processMarkovChoice(), 3) << "from " << from;
    EXPECT_EQ(chain.previousState, from);
    EXPECT_EQ(chain.familiaridadeComEstadoMarkov, 1);
  }

  mind->bNInteract = false;
  chain.currentState = 7;
  // A value other than 7 or 11, so an unwanted write to previousState would be seen.
  chain.previousState = 5;
  EXPECT_EQ(chain.processMarkovChoice(), 0);
  EXPECT_EQ(chain.previousState, 5) << "untouched without a transition";
  EXPECT_EQ(chain.familiaridadeComEstadoMarkov, 1);

  // An unknown state returns itself, which is a different outcome from a known state with no
  // eligible row, where the answer is 0.
  chain.currentState = 42;
  EXPECT_EQ(chain.processMarkovChoice(), 42) << "a state the chain does not have stays";

  // Weights of 0 only take part in coin tosses; a transition that never wins one leaves no choice.
  auto zero = OneRule(Sensor::n_interact);
  mind->bNInteract = true;
  // A weight of 0 can tie with having no choice yet but cannot beat it, so the row is taken on
  // about half of the tries.
  zero->stateList[0].transicoes[0].probabilidade = 0;
  int rests = 0;
  for (int i = 0; i < 200; ++i) {
    zero->currentState = 0;
    rests += zero->processMarkovChoice() == 0;
  }
  // About 100 rests are expected in 200 tries. No seed is set in this test, so the bounds lie
  // about seven standard deviations away on either side.
  EXPECT_GT(rests, 50);
  EXPECT_LT(rests, 150);
}

TEST_F(Chain, LearningReinforcesTheFirstRowIntoTheStateReachedAndTakesSharesFromTheOthers) {
  const std::vector<float> templateWeights = Weights(MarkovTemplate::stateList);
  MarkovGajo chain(mind);
  // The pair is set by hand to stand for a step from 0 to 3 that has just been taken. updatesChain
  // learns from these two fields.
  chain.previousState = 0;
  chain.currentState = 3;
  auto& from0 = chain.stateList[0].transicoes;
  from0[4].probabilidade = 0.95f;                        // row 5, the first 0 → 3
  chain.stateList[7].transicoes[0].probabilidade = 0.01f;  // row 61, 7 → 3
  chain.updatesChain(0.9f);

  // 0.95 + 0.9 would be 1.85.
  EXPECT_FLOAT_EQ(from0[4].probabilidade, 1.0f) << "capped at 1";
  // One of these, row 8 at index 7, also leads to state 3. It neither gains nor pays, because only
  // the first matching row is reinforced and its whole state is left out of the sharing.
  for (size_t later : {5, 6, 7, 8}) EXPECT_FLOAT_EQ(from0[later].probabilidade, 1.0f / 6) << "the rest of state 0 is skipped";
  // Into state 3 from elsewhere: five loops of state 3, and rows from states 5, 6, 7, 9, 10, 11.
  const float share = 0.9f / 11;
  // The reward is split over the 11 rows named above, about 0.082 each, which takes this loop from
  // 0.167 to 0.085.
  EXPECT_FLOAT_EQ(chain.stateList[3].transicoes[5].probabilidade, 1.0f / 6 - share);
  EXPECT_FLOAT_EQ(chain.stateList[5].transicoes[0].probabilidade, 1.0f / 3 - share);
  EXPECT_FLOAT_EQ(chain.stateList[11].transicoes[0].probabilidade, 1.0f - share);
  // The row had only 0.01 to give. The others still pay the same share, so the shortfall is not
  // passed on to them.
  EXPECT_EQ(chain.stateList[7].transicoes[0].probabilidade, 0.0f) << "floored at 0";
  EXPECT_FLOAT_EQ(chain.stateList[3].transicoes[0].probabilidade, 1.0f / 6) << "not into state 3";
  EXPECT_EQ(Weights(MarkovTemplate::stateList), templateWeights) << "the template does not learn";

  // The only transition into state 9 (8 → 9) is reinforced and nothing else moves.
  const std::vector<float> before = Weights(chain.stateList);
  chain.previousState = 8;
  chain.currentState = 9;
  chain.updatesChain(0.4f);
  std::vector<float> after = Weights(chain.stateList);
  size_t changed = 0;
  // Weights are compared exactly, so even a tiny change elsewhere would be counted. With no other
  // row leading into state 9, nothing has a share to give up.
  for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
  EXPECT_EQ(changed, 1u);
  EXPECT_FLOAT_EQ(chain.stateList[8].transicoes[2].probabilidade, 0.2f + 0.4f);
}

TEST_F(Chain, EachCitizenChoosesByWhatItHasLearnt) {
  MarkovGajo learnt(mind);
  learnt.previousState = 0;
  learnt.currentState = 1;
  learnt.updatesChain(0.5f);  // row 1 (0 → 1 on ht, hu, longe) now outweighs the rest of state 0

  // With no producers and nothing near, longe holds. Together with heat and hunger this makes row
  // 1 eligible, without which its higher weight would not count.
  Global::hasProdutores = false;
  mind->bHeat = true;
  mind->bFome = true;
  MarkovGajo fresh(mind);
  int freshToOne = 0;
  // Both chains read the same mind and so see the same sensors. They differ only in their weights:
  // the learnt row 1 stands at 1/6 + 0.5, about 0.667, and wins outright, while the fresh chain is
  // left to coin tosses.
  for (int i = 0; i < 200; ++i) {
    learnt.currentState = 0;
    EXPECT_EQ(learnt.processMarkovChoice(), 1);
    fresh.currentState = 0;
    freshToOne += fresh.processMarkovChoice() == 1;
  }
  // Row 2 leads to state 1 as well, so the returned state alone could not show that row 1 was the
  // one taken.
  EXPECT_EQ(learnt.stateList[0].transicoes[0].numTimesPerfomed, 200);
  EXPECT_LT(freshToOne, 30) << "without learning, row 1 wins only 1 toss run in 128 and row 2 one in 64";
}

TEST_F(Chain, DumpShowsTheCitizensOwnCopyAndDieEmptiesIt) {
  MarkovGajo chain(mind);
  // Removing the single row of state 12 makes this copy differ from the template: 73 rows plus
  // header and footer give 75 lines, where the template's own dump has 76.
  chain.stateList[12].transicoes.clear();
  {
    // The capture lives only in this block, so it holds the lines of the dump and nothing logged
    // later.
    engine::LogCapture dump;
    chain.showInternalMarkov();
    const auto& lines = dump.Entries();
    ASSERT_EQ(lines.size(), 75u);
    EXPECT_EQ(lines.front().message, "---------------Inicio---------------------------------------");
    EXPECT_EQ(lines[1].message, "Markov Gajo 0 1 hthulonge");
    EXPECT_EQ(lines[73].message, "Markov Gajo 11 3 n_interact");
    EXPECT_EQ(lines.back().message, "---------------Carregou---------------------------------------");
  }

  // Holding the list here allows it to be inspected after die has emptied the chain. Its three
  // entries are ht, hu and longe.
  const auto shared = MarkovTemplate::stateList[0].transicoes[0].condicao;
  chain.die();
  EXPECT_FALSE(chain.parent);
  EXPECT_TRUE(chain.stateList.empty());
  EXPECT_EQ(shared->size(), 3u) << "the shared condition lists stay whole";
  // A chain without states treats every state as unknown and hands it back, even with no parent
  // left to read sensors from.
  chain.currentState = 4;
  EXPECT_EQ(chain.processMarkovChoice(), 4);
}

TEST_F(Chain, AMindThatIsGoneSatisfiesNoGuard) {
  MarkovGajo chain(mind);
  // The one condition of state 7 is made true first, so the chain would move to 3 if it still read
  // the mind. The answer 0 shows that the guard failed because the mind is gone.
  mind->bNInteract = true;
  engine::Object::Destroy(mind->gameObject());
  // The object is gone after the next frame, and parent then tests as empty although the chain
  // itself was not told.
  Frames(1);
  EXPECT_FALSE(chain.parent);
  chain.currentState = 7;
  EXPECT_EQ(chain.processMarkovChoice(), 0);
}

}  // namespace
