// The behaviour tick: the order of its steps, what the sensors make of hand-placed neighbours, the
// reward reaching the chain, and a clock that does not act for a citizen that is not alive.
#include "tests/crowd/minds/MindWorld.h"

#include "crowd/minds/Dispatcher.h"
#include "crowd/minds/NeighbourhoodScan.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using crowd::GajoCitizen;
using engine::Vector3;

class Tick : public sirens::testing::MindWorld {};

TEST_F(Tick, RunsMetabolismSensesChoosesActsAppraisesLearnsFeelsAndRecordsInThatOrder) {
  // Alone, fed and calm: nothing is near, so from rest the chain can only go to wandering (3).
  GajoCitizen* g = Person({0, 0, 0}, {1, 1, 1}, {0, 0, 0});
  crowd::Metabolism& m = *g->metabolism;
  m.energy = 120;  // no digestion at or above 100
  m.connectedness = 200;
  m.day = true;
  m.day_night_cycle_duration = 99;
  crowd::BehaviorAI& mind = Mind(*g);
  const Vector3 moodBefore = mind.psy->mood;
  const float connectednessBefore = m.connectedness;

  mind.processBehavior();

  EXPECT_EQ(mind.actionPerformed, 3);
  EXPECT_EQ(mind.myMarkov->currentState, 3);
  // The metabolic step (0.5151 by day) came first, then the wander's three movement prices.
  EXPECT_NEAR(m.energy, 120 - 0.5151f - 3 * g->priceMovement, 1e-4);
  EXPECT_NEAR(m.connectedness, connectednessBefore - 0.5151f, 1e-4);
  EXPECT_FALSE(mind.bFome);
  EXPECT_TRUE(mind.bNInteract);
  // Appraised with no interaction: motivation 1 / objective 100, urgency from both budgets.
  const float urg = std::pow(0.25f, m.connectedness / 30) + std::pow(0.25f, m.energy / 30);
  EXPECT_NEAR(mind.rewards->_mot, 0.01f, 1e-6);
  EXPECT_NEAR(mind.rewards->_urg, urg, 1e-5);
  EXPECT_NEAR(mind.reward, 0.25f * urg + 0.25f * 0.01f, 1e-5);
  // The chain learnt this tick's reward: the first transition from 0 into 3 grew by reward / 10.
  EXPECT_NEAR(mind.myMarkov->stateList[0].transicoes[4].probabilidade, 1.0f / 6 + mind.reward / 10, 1e-6);
  // Emotion from this appraisal, then the mood moved 5 % towards it.
  EXPECT_NEAR(mind.psy->emotion.x, 0.01f * 0.55f + moodBefore.x * 0.45f, 1e-6);
  EXPECT_EQ(mind.psy->emotion.z, 0);
  EXPECT_NEAR(mind.psy->mood.z, moodBefore.z * 0.95f, 1e-6);
  // The snapshot was taken last, after the prices were paid.
  EXPECT_EQ(mind.snapshot.energy, m.energy);
  EXPECT_EQ(mind.snapshot.actionPerformed, 3);
  EXPECT_EQ(mind.snapshot.action, "Wander");
  EXPECT_EQ(mind.dispatcherSpeed, 1) << "the wander's 5 s, then its movement's 1 s";
}

TEST_F(Tick, TheSnapshotSeesTheGainBeforeItIsClearedForTheNextTick) {
  GajoCitizen* g = Person({0, 0, 0}, {1, 1, 1}, {0, 0, 0});
  crowd::BehaviorAI& mind = Mind(*g);
  crowd::MemoryOfRelationships& memory = Link(*g).Memoria;
  // A tick that is carried out as state 11 with a cooperative, paying trade behind it.
  mind.myMarkov->currentState = 10;
  mind.myMarkov->stateList[10].transicoes = {{11, std::make_shared<std::vector<crowd::Sensor>>(), 1}};
  memory.isCooperativeInteractionC = true;
  memory.ganhoTradingOrSocializing = 5;
  mind.processBehavior();
  EXPECT_EQ(mind.snapshot.action, "Trade_Coop_Win");
  EXPECT_EQ(memory.ganhoTradingOrSocializing, 0);
}

TEST_F(Tick, ARewardOfTenOrMoreIsLearntAsPointNine) {
  GajoCitizen* g = Person({0, 0, 0}, {1, 1, 1}, {0, 0, 0});
  g->metabolism->energy = 120;
  crowd::BehaviorAI& mind = Mind(*g);
  mind.sucessoAccaoAnterior = 20;  // carried from the last tick
  mind.processBehavior();
  EXPECT_EQ(mind.reward, 9);
  EXPECT_EQ(mind.myMarkov->stateList[0].transicoes[4].probabilidade, 1) << "1/6 + 0.9, capped at 1";
  EXPECT_GT(mind.sucessoAccaoAnterior, 20) << "a positive reward is carried, uncapped, into the next tick";
}

// What a citizen of kind (0, 0, 0) at the origin senses of one neighbour.
struct Neighbour {
  const char* what;
  Vector3 at;
  sirens::testing::Bits contains, kind;
  bool perto, exists;  // of the prey or mate
};

TEST_F(Tick, SensorsSeeAPreyOrAMateNearAndFar) {
  // Prey: contains a chemical the owner eats (a gene 10–12 equal to its 13–15) and is of another
  // kind; mate: two of genes 13–15 in common, containing nothing the owner eats.
  const Neighbour cases[] = {
      {"prey near", {1, 0, 0}, {0, 1, 1}, {1, 1, 1}, true, true},
      {"prey far", {20, 0, 0}, {0, 1, 1}, {1, 1, 1}, false, true},
      {"mate near", {2, 0, 0}, {1, 1, 1}, {0, 0, 1}, true, true},
      {"mate far", {20, 0, 0}, {1, 1, 1}, {0, 0, 1}, false, true},
  };
  GajoCitizen* owner = Person({0, 0, 0}, {1, 1, 1}, {0, 0, 0});
  crowd::BehaviorAI& mind = Mind(*owner);
  for (const Neighbour& n : cases) {
    SCOPED_TRACE(n.what);
    GajoCitizen* other = Person(n.at, n.contains, n.kind);
    const bool prey = n.contains[0] == 0;
    Look(*owner);
    EXPECT_EQ(mind.closestPrey.get(), prey ? other : nullptr);
    EXPECT_EQ(mind.closestMate.get(), prey ? nullptr : other);
    EXPECT_EQ(prey ? mind.bPertoPrey : mind.bPertoMate, n.perto);
    EXPECT_EQ(prey ? mind.bPreyExists : mind.bMateExists, n.exists);
    EXPECT_FALSE(prey ? mind.bMateExists : mind.bPreyExists);
    EXPECT_EQ(mind.bDesconhecido, n.perto) << "a near partner it has never met";
    EXPECT_FALSE(mind.bConhecido);
    EXPECT_NEAR(prey ? mind.distanceToClosestPrey : mind.distanceToClosestMate, engine::Vec3::Magnitude(n.at), 0.1);
    other->iEstado = crowd::GajoState::DECOMPOS;  // out of sight for the next case
  }
}

TEST_F(Tick, SensorsSeeAProducerNearAndFarAndARememberedPrey) {
  GajoCitizen* owner = Person({0, 0, 0}, {1, 1, 1}, {0, 0, 0});
  crowd::GajoWorker* w = Producer({1, 0, 0}, {0, 0, 0});
  crowd::BehaviorAI& mind = Mind(*owner);
  Look(*owner);
  EXPECT_EQ(mind.closestProdutor.get(), w);
  EXPECT_TRUE(mind.bProdutorExists && mind.bPertoProdutor);
  EXPECT_TRUE(mind.bConhecido && mind.bNInteract) << "a near producer counts as known";

  w->transform()->SetPosition({8, 0, 0});
  Look(*owner);
  EXPECT_TRUE(mind.bProdutorExists);
  EXPECT_FALSE(mind.bPertoProdutor);

  (*w->dna())[10] = (*w->dna())[11] = (*w->dna())[12] = 1;  // nothing the owner eats
  Look(*owner);
  EXPECT_FALSE(mind.closestProdutor);
  EXPECT_FALSE(mind.bProdutorExists);

  GajoCitizen* prey = Person({1, 0, 1}, {0, 1, 1}, {1, 1, 1});
  Link(*owner).Memoria.setInteractionPartner(prey->id, 0, crowd::MemoryOfRelationships::TypeRelationship::TRADE);
  Look(*owner);
  EXPECT_TRUE(mind.bPertoPrey);
  EXPECT_TRUE(mind.bConhecido);
  EXPECT_FALSE(mind.bDesconhecido);
}

TEST_F(Tick, TheScanBreaksTiesByListOrderAndPassesOverBusyAndCrowdedPartners) {
  GajoCitizen* owner = Person({0, 0, 0}, {1, 1, 1}, {0, 0, 0});
  GajoCitizen* first = Person({3, 0, 0}, {0, 1, 1}, {1, 1, 1});
  GajoCitizen* second = Person({-3, 0, 0}, {0, 1, 1}, {1, 1, 1});
  EXPECT_EQ(crowd::ScanNeighbourhood(*owner).prey.get(), first) << "equal distances: the first listed";

  Link(*first).isInteracting = true;
  EXPECT_EQ(crowd::ScanNeighbourhood(*owner).prey.get(), second) << "an interacting citizen is not a prey";
  Link(*first).isInteracting = false;

  // Six pedestrians within five agent radii of the closest mate crowd it: the last compatible
  // citizen outside that crowd is taken instead.
  GajoCitizen* mate = Person({10, 0, 0}, {1, 1, 1}, {0, 0, 1});
  for (int i = 0; i < 5; ++i) Person({10, 0, static_cast<float>(i) * 0.4f + 0.5f}, {1, 1, 1}, {1, 1, 1});
  GajoCitizen* alternative = Person({-15, 0, 0}, {1, 1, 1}, {0, 1, 0});
  const crowd::NeighbourhoodScan scan = crowd::ScanNeighbourhood(*owner);
  EXPECT_EQ(scan.mate.get(), alternative);
  EXPECT_NEAR(scan.distanceToMate, 10, 1e-4) << "the distance stays the crowded mate's";
  (void)mate;
}

TEST_F(Tick, TheClockTicksAtTheMindsPaceAndStopsForACitizenThatIsNotAlive) {
  GajoCitizen* g = Person({0, 0, 0}, {1, 1, 1}, {0, 0, 0});
  crowd::BehaviorAI& mind = Mind(*g);
  EXPECT_TRUE(mind.dispatcher->isDispatcherActive);
  Seconds(0.9);
  EXPECT_EQ(mind.time, 0) << "the first tick comes a second after the clock starts";
  Seconds(0.2);
  EXPECT_EQ(mind.time, 1);

  // A citizen that exists but is not alive: its clock does not act, and ends.
  g->iEstado = crowd::GajoState::DECOMPOS;
  const float energy = g->metabolism->energy;
  Seconds(8);
  EXPECT_EQ(mind.time, 1);
  EXPECT_EQ(g->metabolism->energy, energy);

  // Alive again, a restart gives it a fresh clock.
  g->iEstado = crowd::GajoState::VIVO;
  mind.restart();
  Seconds(1.1);
  EXPECT_EQ(mind.time, 2);
}

}  // namespace
