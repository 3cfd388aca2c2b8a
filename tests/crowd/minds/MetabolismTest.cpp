// The metabolism: initialisation from the genome, the step, the day/night flip and digestion.
#include "tests/support/EngineFixture.h"

#include "crowd/minds/DNA.h"
#include "crowd/minds/Metabolism.h"
#include "platform/engine/GameObject.h"

#include <array>
#include <cmath>

using crowd::DNA;
using crowd::Metabolism;
using sirens::testing::EngineFixture;

namespace {

// The genome and the metabolism sit on the same object, because the metabolism looks for its
// genome there. The last test shows what happens without one.
class MetabolismTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto* body = engine::GameObject::Create("Citizen");
    dna = body->AddComponent<DNA>();
    metabolism = body->AddComponent<Metabolism>();
  }
  // Sets a gene group to a value, lowest gene first.
  void SetGroup(int index, int qt, int value) {
    // Bit i of the value goes to gene index + i. SetGroup(19, 3, 2) therefore sets genes 19, 20
    // and 21 to 0, 1 and 0.
    for (int i = 0; i < qt; ++i) (*dna->dna)[static_cast<size_t>(index + i)] = (value >> i) & 1;
  }
  DNA* dna = nullptr;
  Metabolism* metabolism = nullptr;
};

TEST_F(MetabolismTest, StocksExactlyTheChemicalsItsGenesNameAndAlwaysAtLeastOne) {
  // With all three genes at 0 the third chemical is stocked as a fallback, so the first two cases
  // give the same result. A stock of -1 marks a chemical the citizen does not have.
  const struct {
    int g10, g11, g12;
    std::array<bool, 3> stocked;
  } cases[] = {{0, 0, 0, {false, false, true}}, {0, 0, 1, {false, false, true}}, {1, 0, 0, {true, false, false}},
               {0, 1, 0, {false, true, false}}, {1, 1, 0, {true, true, false}},  {0, 1, 1, {false, true, true}},
               {1, 0, 1, {true, false, true}},  {1, 1, 1, {true, true, true}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "genes 10-12 " << c.g10 << c.g11 << c.g12);
    (*dna->dna)[10] = c.g10;
    (*dna->dna)[11] = c.g11;
    (*dna->dna)[12] = c.g12;
    // The same component is initialised again for every case, so leftovers of the previous case
    // must be overwritten, including stocks that go back to -1.
    metabolism->initialize(*dna->dna);
    for (size_t k = 0; k < 3; ++k) {
      const float stock = metabolism->chemicals[k];
      if (c.stocked[k]) {
        EXPECT_GE(stock, 0);
        EXPECT_LT(stock, 200);
        EXPECT_EQ(stock, std::floor(stock)) << "a whole amount";
      } else {
        EXPECT_EQ(stock, -1);
      }
    }
  }
}

TEST_F(MetabolismTest, InitialisationDrawsCycleThresholdsAndBudgetsWithinTheirRanges) {
  bool hungry = false, sated = false;
  for (int n = 0; n < 400; ++n) {
    // A new genome in each round lets the loop reach many combinations of cycle and thresholds.
    dna->initializeGType(nullptr);
    metabolism->initialize(*dna->dna);
    const int s = dna->getSleepCycle();
    EXPECT_GE(metabolism->day_night_cycle_duration, s);
    // The division is between integers: for s = 7 the duration lies between 7 and 9.
    EXPECT_LE(metabolism->day_night_cycle_duration, s + s / 3);
    const float hunger = static_cast<float>(dna->getEnergyTolerance() * 15 + 15);
    const float heat = static_cast<float>(dna->getConnectedness() * 15 + 15);
    EXPECT_EQ(metabolism->gajoFomeEnergyThereshold, hunger);
    EXPECT_EQ(metabolism->connectednessLevelForSuccessThreshold, heat);
    // A tolerance of 1 gives a threshold of 30 and an energy between 24 and 74. The range starts
    // below the threshold and ends above it, which is why both hungry and sated citizens must turn
    // up. The 1e-4 allows for float rounding.
    EXPECT_GE(metabolism->energy, 0.8f * hunger - 1e-4f);
    EXPECT_LE(metabolism->energy, 0.8f * hunger + 50 + 1e-4f);
    EXPECT_GE(metabolism->connectedness, 0.8f * heat - 1e-4f);
    EXPECT_LE(metabolism->connectedness, 0.8f * heat + 50 + 1e-4f);
    (metabolism->energy < hunger ? hungry : sated) = true;
  }
  EXPECT_TRUE(hungry && sated) << "a fresh citizen may start hungry or not";
}

TEST_F(MetabolismTest, DayFlipsOnEveryStepTakenInTheMinuteOfItsCycle) {
  SetGroup(19, 3, 0);  // sleep cycle 0: the cycle's minute is 0
  metabolism->initialize(*dna->dna);
  ASSERT_EQ(metabolism->day_night_cycle_duration, 0);
  metabolism->energy = 50;
  // The flip comes before the cost. The citizen starts in the day, turns to night in this step and
  // already pays the night rate of 0.1151 instead of 0.5151.
  metabolism->performMetabolicFunctions();
  EXPECT_FALSE(metabolism->day);
  EXPECT_NEAR(metabolism->energy, 50 - 0.1151f, 1e-4) << "a night step";
  metabolism->performMetabolicFunctions();
  EXPECT_TRUE(metabolism->day);
  EXPECT_NEAR(metabolism->energy, 50 - 0.1151f - 0.5151f, 1e-4) << "then a day step";

  Seconds(31);  // the rounded minute is now 1
  for (int i = 0; i < 3; ++i) metabolism->performMetabolicFunctions();
  EXPECT_TRUE(metabolism->day) << "it keeps its last value";

  SetGroup(19, 3, 2);  // cycle 2: 2 + a truncated draw below 1
  metabolism->initialize(*dna->dna);
  ASSERT_EQ(metabolism->day_night_cycle_duration, 2);
  // The clock stands at about 31 s, which is minute 1 and not 2, so this step must leave the day
  // as it is.
  metabolism->performMetabolicFunctions();
  EXPECT_TRUE(metabolism->day);
  Seconds(100 - 31);  // 100 s round to minute 2
  metabolism->performMetabolicFunctions();
  EXPECT_FALSE(metabolism->day);
}

TEST_F(MetabolismTest, DigestionYieldsPerChemicalThatSurvivesItsDeduction) {
  const struct {
    std::array<float, 3> before;
    float yield;
    std::array<float, 3> after;
  } cases[] = {
      {{3, -1, -1}, 0, {3 - 5.151f, -1, -1}},
      {{10, 3, -1}, 5.151f, {10 - 5.151f, 3 - 5.151f, -1}},
      {{10, 10, 10}, 3 * 5.151f, {10 - 5.151f, 10 - 5.151f, 10 - 5.151f}},
      {{0, 0, -1}, 0, {0, 0, -1}},
      {{5.151f, 20, -1}, 5.151f, {0, 20 - 5.151f, -1}},
      {{-1, -1, -1}, 0, {-1, -1, -1}},
  };
  // Each stock above 0 loses 5.151 and yields that amount only if the rest is not negative. From
  // {10, 3, -1} both stocks pay but only the first yields, and the second stays at -2.151. Stocks
  // of 0 or -1 are left alone, while exactly 5.151 still yields and ends at 0.
  for (const auto& c : cases) {
    metabolism->chemicals = c.before;
    EXPECT_NEAR(metabolism->convertEnergy(), c.yield, 1e-4);
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(metabolism->chemicals[k], c.after[k], 1e-4);
  }
}

TEST_F(MetabolismTest, AStepAgesDecaysAndDigestsEveryEleventhStepOnlyBelowAHundredEnergy) {
  SetGroup(19, 3, 7);  // the cycle's minute is 7 or later: no flip now
  dna->agingFactor = 0.3f;
  metabolism->initialize(*dna->dna);
  // The stocks and levels are set after initialize, which would otherwise replace them with random
  // draws.
  metabolism->energy = 50;
  metabolism->connectedness = 40;
  metabolism->chemicals = {100, 100, 100};
  // The countdown starts at 10 and loses one per step, so ten steps bring it to 0 without
  // digesting. The eleventh digests and sets it back to 10.
  for (int i = 0; i < 10; ++i) metabolism->performMetabolicFunctions();
  EXPECT_NEAR(metabolism->energy, 50 - 10 * 0.5151f, 1e-3);
  EXPECT_NEAR(metabolism->connectedness, 40 - 10 * 0.5151f, 1e-3);
  EXPECT_NEAR(metabolism->age, 3.0f, 1e-4);
  EXPECT_EQ(metabolism->digestionTime, 0);
  metabolism->performMetabolicFunctions();
  EXPECT_EQ(metabolism->digestionTime, 10);
  // 50 - 5.666 + 15.453, about 59.79: eleven day steps paid, and three chemicals yielding 5.151
  // each.
  EXPECT_NEAR(metabolism->energy, 50 - 11 * 0.5151f + 3 * 5.151f, 1e-3);

  // Well fed: the countdown runs on below zero and nothing is digested until energy drops below 100.
  metabolism->energy = 150;
  metabolism->chemicals = {100, 100, 100};
  // Fifteen steps cost under 8, so energy stays above 100 throughout and the countdown goes from
  // 10 to -5.
  for (int i = 0; i < 15; ++i) metabolism->performMetabolicFunctions();
  EXPECT_EQ(metabolism->digestionTime, -5);
  EXPECT_EQ(metabolism->chemicals[0], 100);
  // The countdown has already run out, so the first step below 100 digests at once instead of
  // waiting for another ten.
  metabolism->energy = 99;
  metabolism->performMetabolicFunctions();
  EXPECT_EQ(metabolism->digestionTime, 10);
  EXPECT_LT(metabolism->chemicals[0], 100);
}

TEST_F(MetabolismTest, WithoutAGenomeOnItsObjectItLogsAndLeavesItsValues) {
  auto* lone = engine::GameObject::Create("NoGenome")->AddComponent<Metabolism>();
  // A genome is passed in, yet the call still fails, because the component also needs a DNA
  // component on its own object.
  lone->initialize(*dna->dna);
  lone->performMetabolicFunctions();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no DNA component on NoGenome"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "step without a genome on NoGenome"));
  EXPECT_EQ(lone->energy, 0);
  // The failed step returns before the countdown moves, so it still holds its starting value of
  // 10.
  EXPECT_EQ(lone->digestionTime, 10);
}

}  // namespace
