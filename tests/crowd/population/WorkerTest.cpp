// Workers and merchants: the production and delivery cycle of two-state and one-state workers,
// the resource encoded in their genes, their stock, and the short interaction with a client.
#include "tests/crowd/population/CrowdWorld.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/population/CrowdControllers.h"
#include "crowd/population/Mercadeiro.h"
#include "platform/animation/AnimationClip.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

namespace {

using crowd::GajoWorker;
using State = crowd::GajoWorker::estado;
using crowd::Profession;
using engine::Vector3;

// Fixture that makes one worker at a time through the citizen factory and follows it. Make fills a
// definition, hands it to the factory and returns the worker; Timeline then runs the game and
// notes each change of state, from which the tests read the order and length of the phases.
class Workers : public sirens::testing::CrowdWorld {
 protected:
  void SetUp() override {
    CrowdWorld::SetUp();
    Scene();
    // Make looks clips up by name, so the controller that brings them has to be loaded first.
    crowd::LoadCrowdController(crowd::kMercadeiroController);  // the clips
  }
  // A worker made by the factory from one definition with a base at (-10, 0, 0) and, when
  // delivering, a delivery place at (10, 0, 0).
  GajoWorker* Make(Profession::ProfessionType type) {
    crowd::ClassWorkerProducao def;
    def.tipo = type;
    def.count = 1;
    def.boneco = Figure("Baker");
    def.posicaoInicial = Anchor({-10, 0, 0}, "Bakery");
    // A one-state worker keeps the delivery place unset.
    if (type == Profession::ProfessionType::Two_States) def.posicaoDelivery = Anchor({10, 0, 0}, "Square");
    def.animacaoInicial = engine::AnimationClip::Find("Hammering");
    def.animacao2 = engine::AnimationClip::Find("Trading");
    // The static list is replaced, not extended, so a repeated Make does not create the earlier
    // workers' definitions again.
    crowd::CitizenFactory::listaDefinicaoWorkers = {def};
    engine::GameObject::Create("Boot")->AddComponent<crowd::CitizenFactory>()->GenerateWorkingPopulation();
    // The newest worker is the last one; a test that calls Make several times finds the earlier
    // ones in front of it.
    return crowd::CitizenFactory::listaProdutores.back().get();
  }
  // The worker's states over seconds of game time, each with the time it was entered.
  std::vector<std::pair<State, double>> Timeline(const GajoWorker& w, double seconds) {
    std::vector<std::pair<State, double>> changes;
    const double end = engine::Time::timeAsDouble() + seconds;
    while (engine::Time::timeAsDouble() < end) {
      Frames(1);
      // Sampled once after each frame, so a state entered and left within one frame would not
      // appear. The first entry holds the time of the first sample, which may be later than the
      // moment the state began.
      if (changes.empty() || changes.back().first != w.state) changes.emplace_back(w.state, engine::Time::timeAsDouble());
    }
    return changes;
  }
};

// Tolerance for measured durations: states change on frames, so a wait can run over by up to one.
constexpr double kFrame = 1.0 / 60 + 1e-6;

TEST_F(Workers, ATwoStateWorkerProducesDeliversTradesAndComesBack) {
  GajoWorker* w = Make(Profession::ProfessionType::Two_States);
  EXPECT_TRUE(w->isWalkingAgent);
  EXPECT_EQ(w->classe_animacao, 1);
  // Long enough for five seconds of production, five of trading and the walk of 20 units there and
  // back.
  const auto t = Timeline(*w, 70);
  ASSERT_GE(t.size(), 5u);
  EXPECT_EQ(t[0].first, State::PRODUCAO) << "placed near its base, it produces at once";
  EXPECT_EQ(t[1].first, State::ENTREGA);
  EXPECT_NEAR(t[1].second - t[0].second, 5, kFrame);
  EXPECT_EQ(t[2].first, State::TRANSACIONA);
  EXPECT_LT(engine::Vec3::Distance(w->entregaPositionTr->position(), w->transform()->position()), 25.0f);
  EXPECT_EQ(t[3].first, State::BASE);
  EXPECT_NEAR(t[3].second - t[2].second, 5, kFrame);
  EXPECT_EQ(t[4].first, State::PRODUCAO) << "back within 5 of its base";
}

TEST_F(Workers, AOneStateWorkerProducesAgainOnTheNextFrame) {
  GajoWorker* w = Make(Profession::ProfessionType::One_State);
  EXPECT_FALSE(w->isWalkingAgent);
  // A few frames let the animator settle in the state that plays the worker's own clip.
  Frames(5);
  const auto state = w->anim->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName("1"));
  EXPECT_FLOAT_EQ(state.length, engine::AnimationClip::Find("Hammering")->length) << "its production clip";
  // Sixteen seconds hold about three productions of five seconds, each followed by a frame at the
  // base.
  const auto t = Timeline(*w, 16);
  ASSERT_GE(t.size(), 5u);
  ASSERT_EQ(t[0].first, State::PRODUCAO);
  // Entries alternate, with BASE at odd indices and PRODUCAO at even ones. Stepping by two takes
  // them in pairs, and k + 1 < size leaves out a last entry without a partner.
  for (size_t k = 1; k + 1 < t.size(); k += 2) {
    EXPECT_EQ(t[k].first, State::BASE);
    EXPECT_EQ(t[k + 1].first, State::PRODUCAO);
    EXPECT_NEAR(t[k + 1].second - t[k].second, 1.0 / 60, 1e-3) << "a frame at its base between two productions";
    // The production before k = 1 is skipped, because it began before the timeline did. From k = 3
    // on both ends were sampled, as in t[3] - t[2].
    if (k >= 2) {
      EXPECT_NEAR(t[k].second - t[k - 1].second, 5, kFrame) << "five seconds of production";
    }
  }
}

TEST_F(Workers, AOneStateWorkerFarFromItsBaseNeverProduces) {
  GajoWorker* w = Make(Profession::ProfessionType::One_State);
  Frames(1);
  // The running cycle is stopped first, or it could overwrite the state set by hand on the next
  // line.
  w->StopAllCoroutines();
  w->state = State::BASE;
  // Six units from the base at (-10, 0, 0), just beyond the distance of 5 within which a worker
  // counts as back.
  w->transform()->SetPosition({-10, 0, 6});
  Seconds(3);
  EXPECT_EQ(w->state, State::BASE);
}

// Genes 10–12 hold the resource, most significant first; h writes nothing.
TEST_F(Workers, TheResourceIsWrittenIntoGenes10To12AndTheStockIsFilledOnce) {
  // Read as binary digits, the genes give the place of the resource: b is 0, 0, 1 for 1 and f is
  // 1, 0, 1 for 5.
  const std::pair<crowd::TipoResources, std::array<int, 3>> cases[] = {
      {crowd::TipoResources::a, {0, 0, 0}}, {crowd::TipoResources::b, {0, 0, 1}},
      {crowd::TipoResources::f, {1, 0, 1}}, {crowd::TipoResources::h, {0, 0, 0}}};
  for (const auto& [kind, genes] : cases) {
    GajoWorker* w = Make(Profession::ProfessionType::One_State);
    // Set before the first frame runs, since the genes are written from it during that frame.
    w->typeOfResourceProduced = kind;
    Frames(1);
    const auto& dna = *w->dna();
    EXPECT_EQ((std::array<int, 3>{dna[10], dna[11], dna[12]}), genes) << static_cast<int>(kind);
    // Sums the genes outside 10 to 12, so that a resource written to the wrong place shows up.
    int others = 0;
    for (size_t g = 0; g < dna.size(); ++g) others += (g < 10 || g > 12) ? dna[g] : 0;
    EXPECT_EQ(others, 0);
    EXPECT_EQ(w->chemicals(), (std::array<float, 3>{100, 100, 100}));
  }
  // The first of the four workers made above, which has been running longest.
  GajoWorker* w = crowd::CitizenFactory::listaProdutores.front().get();
  w->chemicals()[0] = 30;
  Seconds(101);
  EXPECT_EQ(w->chemicals()[0], 30) << "not refilled";
}

TEST_F(Workers, AClientIsServedForASecondAndTheWorkerReturnsToItsPlace) {
  UseAnchors({{0, 0, 0}});
  GajoWorker* w = Make(Profession::ProfessionType::Two_States);
  w->idleAction = 3;
  const Vector3 spawn = w->originalPosition;
  crowd::GajoCitizen* client = Citizen({-5, 0, 2});
  client->behavior->Interacao()->isInteracting = true;
  // Five seconds go into production, and the rest gives it time to walk away from its base.
  Seconds(6);  // it has set off for its delivery place
  // Were it still at its place, finding it there after the interaction would prove nothing.
  ASSERT_GT(engine::Vec3::Distance(w->transform()->position(), spawn), 0.5f);
  w->startInteraction(client);
  // While serving, the animator's number is 0; afterwards it must return to the idleAction of 3
  // set above.
  EXPECT_EQ(w->animator->GetInteger("Num_Mercadeiro"), 0);
  const double start = engine::Time::timeAsDouble();
  while (w->_client) Frames(1);
  // The loop ends on the frame that clears the client, so the time may exceed the second by one
  // frame.
  EXPECT_NEAR(engine::Time::timeAsDouble() - start, 1, kFrame);
  EXPECT_LT(engine::Vec3::Distance(w->transform()->position(), spawn), 0.05f) << "put back, then walking on";
  EXPECT_EQ(w->animator->GetInteger("Num_Mercadeiro"), 3);
  // The test raised this flag itself before the service began; the worker clears it when done,
  // which frees the client.
  EXPECT_FALSE(client->behavior->Interacao()->isInteracting);
  EXPECT_FALSE(w->_client);
}

TEST_F(Workers, AMerchantShowsItsIdleActionAndCarriesItsResource) {
  engine::GameObject* stall = engine::Object::Instantiate(Figure("Merchant"), {3, 0, 3}, engine::Quat::Identity());
  stall->GetComponent<engine::Animator>()->SetRuntimeAnimatorController(
      crowd::LoadCrowdController(crowd::kMercadeiroController));
  stall->SetActive(false);  // configured before it wakes, as a scene sets it
  auto* m = stall->AddComponent<crowd::Mercadeiro>();
  m->idleAction = 4;
  m->typeOfResourceProduced = crowd::Resources::g;
  stall->SetActive(true);
  // Time for the animator to pass into the state named after the idle action.
  Seconds(0.5);
  EXPECT_EQ(m->animator->GetInteger("Num_Mercadeiro"), 4);
  EXPECT_TRUE(m->animator->GetCurrentAnimatorStateInfo(0).IsName("4"));
  const auto& dna = *m->dna();
  // 1, 1, 0 is binary 6, one above the 5 that the worker test expects for f.
  EXPECT_EQ((std::array<int, 3>{dna[10], dna[11], dna[12]}), (std::array<int, 3>{1, 1, 0}));
  EXPECT_EQ(m->chemicals(), (std::array<float, 3>{100, 100, 100}));
  EXPECT_EQ(m->originalPosition, Vector3(3, 0, 3));
}

}  // namespace
