// The population's diversity over its eight kinds (genes 13, 14, 15): the Shannon index and its
// evenness on known mixes, and the line the statistics component logs.
#include "tests/crowd/minds/MindWorld.h"

#include "crowd/minds/Log.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using crowd::Log;
using sirens::testing::Bits;

class Diversity : public sirens::testing::MindWorld {
 protected:
  // Places one citizen per entry, 1.5 apart along x with the first at 1.5. Each entry gives genes
  // 13, 14 and 15 in that order.
  void Kinds(std::initializer_list<Bits> kinds) {
    float x = 0;
    for (const Bits& k : kinds) Person({x += 1.5f, 0, 0}, {1, 1, 1}, k);
  }
};

TEST_F(Diversity, OneKindHasNoDiversity) {
  Kinds({{1, 0, 1}, {1, 0, 1}, {1, 0, 1}});
  const Log::Indices i = Log::Measure();
  EXPECT_EQ(i.n, 3);
  // The kind {1, 0, 1} gives 1 + 0 + 4 = 5.
  EXPECT_EQ(i.counts[5], 3) << "gene 13 + 2 × gene 14 + 4 × gene 15";
  EXPECT_EQ(i.shannon, 0);
  EXPECT_EQ(i.evenness, 0);
}

TEST_F(Diversity, EightEqualKindsAreAsEvenAsCanBe) {
  Kinds({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}});
  const Log::Indices i = Log::Measure();
  // Eight shares of 1/8 give -8 × 1/8 × ln(1/8) = ln 8, about 2.079. Evenness divides by that same
  // maximum and so reaches 1.
  EXPECT_NEAR(i.shannon, std::log(8.0f), 1e-5);
  EXPECT_NEAR(i.evenness, 1, 1e-6);
}

TEST_F(Diversity, OnlyTheLivingCountAndWithNoneTheIndexIsZero) {
  // The ninth citizen repeats the first kind. If it were counted as a zombie, the shares would be
  // 2/9 and 1/9 and the evenness would fall below 1.
  Kinds({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}, {0, 0, 0}});
  crowd::CitizenFactory::listaGajos.back()->iEstado = crowd::GajoState::ZOMBIE;
  const Log::Indices i = Log::Measure();
  EXPECT_EQ(i.n, 8);
  EXPECT_NEAR(i.evenness, 1, 1e-6) << "a zombie walking to its cemetery is not counted";

  // With nobody alive there is no total to divide by, and the result must be plain zeros, not NaN.
  for (const auto& g : crowd::CitizenFactory::listaGajos) g->iEstado = crowd::GajoState::ZOMBIE;
  const Log::Indices none = Log::Measure();
  EXPECT_EQ(none.n, 0);
  EXPECT_EQ(none.shannon, 0);
  EXPECT_EQ(none.evenness, 0);
}

TEST_F(Diversity, TheComponentLogsTimeEvennessShannonAndTheFirstKind) {
  Kinds({{0, 0, 0}, {1, 1, 1}});
  Log* statistics = engine::GameObject::Create("Statistics")->AddComponent<Log>();
  statistics->calculaIndices();
  // Two kinds at one half each: the term is 0.5 × ln 0.5, about -0.347, so Shannon is 0.693 and
  // evenness 0.333. The last three numbers of the line belong to the first kind alone.
  const float p = 0.5f, term = p * std::log(p);
  EXPECT_TRUE(log.Contains(engine::Str(engine::Time::time(), "Evenness ", -2 * term / std::log(8.0f), " Shannon ",
                                       -2 * term, " ", p, " ", term, " ", std::log(p))))
      << log.Entries().back().message;
}

}  // namespace
