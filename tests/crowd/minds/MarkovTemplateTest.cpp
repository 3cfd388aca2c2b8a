// The citizen and profession templates: content, probabilities, maintenance and dumps.
#include "crowd/minds/MarkovTemplate.h"
#include "crowd/minds/TemplateMarkovProfessions.h"
#include "platform/engine/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using crowd::Estado;
using crowd::MarkovTemplate;
using crowd::Sensor;
using crowd::TemplateMarkovProfessions;
using crowd::Tipo;

namespace {

// Every test starts from a freshly built citizen template and leaves one behind.
class Template : public ::testing::Test {
 protected:
  // The list is static and several tests alter it, so it is rebuilt on both sides: before, to
  // avoid depending on earlier tests, and after, to leave nothing altered for later ones.
  void SetUp() override { Rebuild(); }
  void TearDown() override { Rebuild(); }
  static void Rebuild() {
    // Without this, init would find the template already built and keep a list that a test has
    // changed.
    MarkovTemplate::stateList.clear();
    MarkovTemplate().init();
  }
  static int TransitionCount() {
    int n = 0;
    for (const Estado& s : MarkovTemplate::stateList) n += static_cast<int>(s.transicoes.size());
    return n;
  }
  // Position counts from 0 within the state's own rows, and neither index is checked, so both must
  // exist.
  static const Estado::Transicao& Row(int state, int position) {
    return MarkovTemplate::stateList[static_cast<size_t>(state)].transicoes[static_cast<size_t>(position)];
  }
};

TEST_F(Template, HasThirteenProceduralStatesWithUniformWeightsPerState) {
  const struct {
    const char* title;
    int transitions;
    int destinations;
  } states[] = {{"S0-Repouso", 14, 6},    {"S1-MoveMate", 7, 4},     {"S2-MovePrey", 7, 4},   {"S3-Wander", 15, 6},
                {"S4-Quer Mate", 11, 6},  {"S5-InteractM", 3, 3},    {"S6-InteractM", 3, 3},  {"S7-Mate", 1, 1},
                {"S8-Quer Atacar", 5, 5}, {"S9-InteractA", 3, 3},    {"S10-InteractA", 3, 3}, {"S11-Ataca", 1, 1},
                {"S12-Emergency", 1, 1}};
  const auto& list = MarkovTemplate::stateList;
  // The sizes must match before the loop, which uses one index for both lists.
  ASSERT_EQ(list.size(), std::size(states));
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(states[i].title);
    EXPECT_EQ(list[i].id, static_cast<int>(i));
    EXPECT_EQ(list[i].titulo, states[i].title);
    EXPECT_EQ(list[i].tipo, Tipo::procedural);
    ASSERT_EQ(static_cast<int>(list[i].transicoes.size()), states[i].transitions);
    for (const auto& t : list[i].transicoes) {
      // The weight depends on the number of distinct destinations, not of rows. State 0 has 14
      // rows to 6 destinations and each row weighs 1/6, so the weights of a state need not add up
      // to 1.
      EXPECT_FLOAT_EQ(t.probabilidade, 1.0f / static_cast<float>(states[i].destinations)) << "to " << t.destino;
      EXPECT_EQ(t.numTimesPerfomed, 0);
    }
  }
  EXPECT_EQ(TransitionCount(), 74);
}

TEST_F(Template, RowsKeepTheirOrderDestinationsAndConditions) {
  const struct {
    int state, position, destino;
    const char* conditions;
  } rows[] = {
      {0, 0, 1, "ht,hu,longe,"},                  // the first row
      {0, 13, 12, "emergency,"},                  // given 2, still 1/6 after distribution
      {3, 0, 12, "emergency,"},                   // inserted before state 3's other rows
      {3, 14, 12, "emergency,"},                  // and state 3 ends with another one
      {4, 3, 5, "ht,hu,perto,conhecido,"},        // rows 47 and 51 repeat each other
      {4, 7, 5, "ht,hu,perto,conhecido,"},
      {8, 4, 4, "ht,perto,"},
      {12, 0, 12, "n_interact,"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "state " << r.state << " position " << r.position);
    EXPECT_EQ(Row(r.state, r.position).destino, r.destino);
    // The text puts a comma after every sensor, the last one included, while the dumps run the
    // names together without any.
    EXPECT_EQ(Row(r.state, r.position).getCondicaoAsString(), r.conditions);
  }
  // Equal conditions do not mean a common list: these are shared pointers, and the two rows must
  // hold different ones.
  EXPECT_NE(Row(4, 3).condicao, Row(4, 7).condicao) << "every row has a list of its own";
  // A transition may be created without a condition list, and printing it must cope with the null
  // pointer.
  EXPECT_EQ(Estado::Transicao(0, nullptr, 1).getCondicaoAsString(), "");
}

TEST_F(Template, IsBuiltOncePerProcess) {
  // The address is kept because a rebuild with equal content would pass the size checks yet leave
  // the citizens holding lists that the template no longer uses.
  const auto* firstList = MarkovTemplate::stateList[0].transicoes[0].condicao.get();
  MarkovTemplate().init();
  MarkovTemplate().init();
  EXPECT_EQ(MarkovTemplate::stateList.size(), 13u);
  EXPECT_EQ(TransitionCount(), 74);
  EXPECT_EQ(MarkovTemplate::stateList[0].transicoes[0].condicao.get(), firstList) << "the lists citizens share stay";
}

TEST_F(Template, AddTransitionAndLookUps) {
  auto conditions = std::make_shared<const std::vector<Sensor>>(std::vector<Sensor>{Sensor::ht});
  // The origin must name an existing state. Otherwise the call is ignored, leaving the total at
  // 74.
  MarkovTemplate::addTransition(99, 0, conditions, 0.5f);
  EXPECT_EQ(TransitionCount(), 74) << "an unknown origin adds nothing";
  MarkovTemplate::addTransition(7, 42, conditions, 0.25f);
  const auto& added = MarkovTemplate::stateList[7].transicoes.back();
  EXPECT_EQ(added.destino, 42) << "a destination that names no state is kept";
  EXPECT_EQ(added.condicao, conditions) << "the list itself, not a copy";
  // The weight is stored as given. Adding a row does not spread the weights of its state again,
  // which still holds a row of weight 1.
  EXPECT_EQ(added.probabilidade, 0.25f);

  Estado extra;
  extra.id = 3;
  extra.titulo = "duplicate id";
  MarkovTemplate::addState(extra);
  EXPECT_EQ(MarkovTemplate::stateList.back().id, 3) << "added unchanged";
  // The search runs from the front, so the appended duplicate stays hidden behind the original
  // state 3.
  EXPECT_EQ(MarkovTemplate::getState(3)->titulo, "S3-Wander") << "the first state with the id";
  EXPECT_EQ(MarkovTemplate::getState(13), nullptr);
}

TEST_F(Template, DeletingAStateRemovesTransitionsIntoItAndRenumbers) {
  // The capture has to exist before the deletion, which logs each position it removes.
  engine::LogCapture removed;
  MarkovTemplate::deleteState(5);

  const auto& list = MarkovTemplate::stateList;
  ASSERT_EQ(list.size(), 12u);
  // Ids must stay equal to positions, so the states after the deleted one each move down by one.
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].id, static_cast<int>(i));
  EXPECT_EQ(list[5].titulo, "S6-InteractM");
  EXPECT_EQ(list[11].titulo, "S12-Emergency");
  EXPECT_EQ(TransitionCount(), 74 - 4 - 3) << "rows 46, 47, 49, 51 and state 5's own three";

  std::vector<int> into4;
  for (const auto& t : list[4].transicoes) into4.push_back(t.destino);
  // State 4 led to 1, 2, 5, 5, 6, 5, 6, 5, 8, 8, 12. The four rows into 5 are dropped, and each
  // destination above 5 is lowered by one: 6 becomes 5, 8 becomes 7 and 12 becomes 11. The 5s left
  // here therefore mean the former state 6.
  EXPECT_EQ(into4, (std::vector<int>{1, 2, 5, 5, 7, 7, 11}));
  EXPECT_EQ(list[11].transicoes[0].destino, 11) << "the emergency loop follows its state";

  std::vector<std::string> logged;
  for (const auto& e : removed.Entries()) logged.push_back(e.message);
  // Removing from the back keeps the lower positions valid while rows are erased. Going forward,
  // each removal would shift the rows still to be visited.
  EXPECT_EQ(logged, (std::vector<std::string>{"7", "5", "3", "2"})) << "positions, highest first";
}

TEST_F(Template, DumpListsEveryTransitionBetweenHeaderAndFooter) {
  engine::LogCapture dump;
  MarkovTemplate::showInternalMarkov();
  const auto& lines = dump.Entries();
  // 74 transitions plus the header and the footer.
  ASSERT_EQ(lines.size(), 76u);
  EXPECT_EQ(lines.front().message, "---------------Vai carregar Markov (MarkovTemplate) ---------------------");
  EXPECT_EQ(lines[1].message, "0 1 hthulonge");
  EXPECT_EQ(lines[74].message, "12 12 n_interact");
  EXPECT_EQ(lines.back().message, "---------------Carregou markov  (MarkovTemplate) ------------------------");
}

TEST_F(Template, ProfessionTemplateKeepsItsOwnListAndDumpsTheCitizenOne) {
  // This list is static too and is not covered by Rebuild, so it is emptied here to start from
  // nothing.
  TemplateMarkovProfessions::stateList.clear();
  engine::LogCapture dump;
  TemplateMarkovProfessions().init();

  const auto& list = TemplateMarkovProfessions::stateList;
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[3].titulo, "S3-Transacion");
  for (const Estado& s : list) EXPECT_EQ(s.tipo, Tipo::performativo);
  ASSERT_EQ(list[0].transicoes.size(), 3u);
  ASSERT_EQ(list[1].transicoes.size(), 3u);
  EXPECT_TRUE(list[2].transicoes.empty());
  EXPECT_EQ(list[0].transicoes[1].destino, 4);
  for (const auto& t : list[0].transicoes) EXPECT_FLOAT_EQ(t.probabilidade, 1.0f / 3);
  // The same rule as in the citizen template: three rows share two destinations, so each weighs
  // 1/2 and not 1/3.
  for (const auto& t : list[1].transicoes) EXPECT_FLOAT_EQ(t.probabilidade, 0.5f) << "destinations 1 and 2";

  EXPECT_EQ(MarkovTemplate::stateList.size(), 13u);
  EXPECT_EQ(dump.Count("0 1 hthulonge"), 1) << "the citizen template's dump";
  // The count equals one full citizen dump, 74 rows and two frame lines, so building the
  // professions logs nothing of its own.
  EXPECT_EQ(dump.Entries().size(), 76u);
}

}  // namespace
