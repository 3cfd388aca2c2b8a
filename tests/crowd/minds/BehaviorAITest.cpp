// The mind's parts: its chain and its psychology.
#include "tests/support/EngineFixture.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/DNA.h"
#include "crowd/minds/MarkovTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

using crowd::BehaviorAI;
using crowd::DNA;
using crowd::MarkovTemplate;
using sirens::testing::EngineFixture;

namespace {

// Checks how a mind is assembled and taken down. init gives it a Markov chain and a psychology,
// with personality read from the DNA component on the same object and mood and emotion drawn from
// the shared random generator. die releases both. The sensor flags are plain fields that
// showSensors turns into text, so that test needs no init.
class Mind : public EngineFixture {};

TEST_F(Mind, InitBuildsTheChainAndAPsychologyWithTheGenomesPersonality) {
  MarkovTemplate().init();
  auto* body = engine::GameObject::Create("Citizen");
  auto* dna = body->AddComponent<DNA>();
  // With every other gene at 1, only the middle component of the personality can drop to 0, which
  // fixes the order P, A, D.
  dna->dna->fill(1);
  for (int i = 28; i < 34; ++i) (*dna->dna)[static_cast<size_t>(i)] = 0;  // A = 0
  auto* mind = body->AddComponent<BehaviorAI>();

  engine::Random::InitState(5);
  float draws[6];
  for (float& d : draws) d = engine::Random::value();
  // Seeding again makes init repeat the six draws just recorded; an extra draw before them inside
  // init would shift every expected value.
  engine::Random::InitState(5);
  mind->init(nullptr);

  ASSERT_TRUE(mind->myMarkov && mind->psy);
  EXPECT_EQ(mind->myMarkov->parent.get(), mind);
  EXPECT_EQ(mind->myMarkov->stateList.size(), 13u);
  EXPECT_EQ(mind->psy->personality, engine::Vector3(1, 0, 1));
  EXPECT_EQ(mind->psy->mood, engine::Vector3(draws[0], draws[1], draws[2])) << "mood first";
  EXPECT_EQ(mind->psy->emotion, engine::Vector3(draws[3], draws[4], draws[5]));

  mind->die();
  EXPECT_FALSE(mind->myMarkov);
  EXPECT_FALSE(mind->psy);
}

TEST_F(Mind, WithoutAGenomeThePersonalityStaysNeutralAndTheGapIsLogged) {
  auto* mind = engine::GameObject::Create("Bare")->AddComponent<BehaviorAI>();
  mind->init(nullptr);
  ASSERT_TRUE(mind->psy);
  // A genome of all zeros decodes to this same vector, so the logged error is what tells the two
  // cases apart.
  EXPECT_EQ(mind->psy->personality, engine::Vector3(0, 0, 0));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no DNA component on Bare"));
}

TEST_F(Mind, ShowSensorsWritesEverySensorInOrder) {
  auto* mind = engine::GameObject::Create("Citizen")->AddComponent<BehaviorAI>();
  mind->bFome = true;
  mind->bNInteract = true;
  EXPECT_EQ(mind->showSensors(),
            " FOME-True HEAT-False PERTO_PREY-False PREY_EXISTS-False PERTO_MATE-False MATE_EXISTS-False"
            " CONHECIDO-False DESCONHECIDO-False INTERACT-False NINTERACT-True EMERGENCY-False");
}

}  // namespace
