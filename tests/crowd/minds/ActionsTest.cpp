// The citizen's deeds: the chemical trade and the attack that forces it, eating from a worker's
// stock, courting at the edge of receptiveness, walking and wandering with their prices, and the
// appraisal's motivation and urgency.
#include "tests/crowd/minds/MindWorld.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using crowd::GajoCitizen;
using engine::Vector3;
using Stocks = std::array<float, 3>;
using Label = crowd::Actions::TypeOfActionBeingPerformed;
using Type = crowd::MemoryOfRelationships::TypeRelationship;

class Deeds : public sirens::testing::MindWorld {
 protected:
  void SetUp() override {
    MindWorld::SetUp();
    a = Person({0, 0, 0}, {1, 1, 1}, {0, 0, 0});
    b = Person({1, 0, 0}, {0, 1, 1}, {1, 1, 1});
  }
  crowd::Actions& Do(const GajoCitizen& g) { return *Mind(g).actions; }
  GajoCitizen *a = nullptr, *b = nullptr;
};

// A trade of A with B: both hunger thresholds 40, so a surplus lies above 10.
struct Trade {
  const char* what;
  Stocks a, b;
  float gain;
  Stocks aAfter, bAfter;
};

TEST_F(Deeds, TheTradeOffersEverySurplusAndTheFirstDemandAnswersThemAll) {
  const Trade trades[] = {
      // A's only surplus (chemical 1) is B's only one: it swaps with itself; the gain counts.
      {"self swap", {-1, 30, -1}, {-1, 25, -1}, 15, {-1, 30, -1}, {-1, 25, -1}},
      // B has none of A's surplus chemicals.
      {"no match", {30, -1, -1}, {-1, 30, 30}, 0, {30, -1, -1}, {-1, 30, 30}},
      // Two offers (0 and 2) both answered by B's chemical 0: B gives chemical 0 twice (20 of it
      // for 20 of itself, 30 for A's chemical 2).
      {"two offers, one demand", {30, 5, 40}, {50, 5, 20}, 50, {60, 5, 10}, {20, 5, 50}},
  };
  for (const Trade& t : trades) {
    SCOPED_TRACE(t.what);
    a->metabolism->chemicals = t.a;
    b->metabolism->chemicals = t.b;
    a->metabolism->gajoFomeEnergyThereshold = b->metabolism->gajoFomeEnergyThereshold = 40;
    const float value = Do(*a).negoceia(b, false);
    EXPECT_EQ(Link(*a).Memoria.ganhoTradingOrSocializing, t.gain);
    EXPECT_EQ(Link(*b).Memoria.ganhoTradingOrSocializing, t.gain);
    EXPECT_FLOAT_EQ(value, t.gain >= 1 ? 1 - 1 / t.gain : 0);
    EXPECT_EQ(a->metabolism->chemicals, t.a) << "an evaluation moves nothing";
    Do(*a).negoceia(b, true);
    EXPECT_EQ(a->metabolism->chemicals, t.aAfter);
    EXPECT_EQ(b->metabolism->chemicals, t.bAfter);
  }
}

TEST_F(Deeds, AnAttackForcesTheTradePaysItsPriceAndLinksBothForAFight) {
  // A (thresholds 30: surplus above 7.5) offers chemicals 1 and 2; B's first surplus, chemical 1,
  // answers both: 42 of each change hands.
  const float energy = a->metabolism->energy;
  Mind(*a).relaxation = 0.4f;
  const float value = Do(*a).ataca(b);
  EXPECT_FLOAT_EQ(value, 1 - 1.0f / 84);
  EXPECT_EQ(a->metabolism->chemicals, (Stocks{50, 92, 8}));
  EXPECT_EQ(b->metabolism->chemicals, (Stocks{-1, 8, 92}));
  EXPECT_FLOAT_EQ(a->metabolism->energy, energy - a->priceAttack);
  EXPECT_EQ(a->whatAmIDoing, Label::ATACA_COOPERA);
  EXPECT_EQ(b->whatAmIDoing, Label::ATACA_COOPERA);
  EXPECT_TRUE(Link(*a).Memoria.isCooperativeInteractionC && Link(*b).Memoria.isCooperativeInteractionC);
  // The fight lasts 10 − 2.5 × relaxation seconds; both clocks wait that long.
  EXPECT_EQ(Link(*a).interactingPartner(), b);
  EXPECT_EQ(Link(*b).interactingPartner(), a);
  EXPECT_FLOAT_EQ(Mind(*a).dispatcherSpeed, 9);
  EXPECT_FLOAT_EQ(Mind(*b).dispatcherSpeed, 9);
  EXPECT_TRUE(a->anim->GetBool("initiativeWin") && b->anim->GetBool("noInitiativeWin"));
  EXPECT_TRUE(a->anim->GetBool("ataca") && b->anim->GetBool("ataca"));

  // Nothing to gain: the attack is lost, and still paid.
  b->metabolism->chemicals = {-1, -1, 5};
  EXPECT_EQ(Do(*a).ataca(b), 0);
  EXPECT_EQ(a->whatAmIDoing, Label::ATACA_NAOCOOPERA);
  EXPECT_FALSE(Link(*a).Memoria.isCooperativeInteractionC);
  EXPECT_FLOAT_EQ(a->metabolism->energy, energy - 2 * a->priceAttack);
}

TEST_F(Deeds, EatingBitesTheWorkersStockChemicalByChemical) {
  crowd::GajoWorker* w = Producer({0, 0, 1}, {0, 0, 0});
  // The citizen's chemical 0 feeds on the worker's 1, its 1 on 2, its 2 on 0; it lacks chemical 1.
  a->metabolism->chemicals = {10, -1, 20};
  w->chemicals() = {8, 25, 100};
  const float eaten = Do(*a).ataca(w);
  EXPECT_EQ(a->whatAmIDoing, Label::COME_PRODUTOR);
  EXPECT_EQ(w->chemicals(), (Stocks{0, 15, 100})) << "25 leaves 15, 8 leaves 0, chemical 2 untouched";
  EXPECT_EQ(a->metabolism->chemicals, (Stocks{25, -1, 28}));
  EXPECT_EQ(eaten, 15 + 8);
  EXPECT_FLOAT_EQ(Link(*a).Memoria.ganhoTradingOrSocializing, 8.0f / 30) << "the last bite over the stocks before";
  EXPECT_EQ(Mind(*a).dispatcherSpeed, 12);
  EXPECT_TRUE(Link(*a).isInteracting);
  EXPECT_EQ(w->_client.get(), a);
  EXPECT_TRUE(a->anim->GetBool("interact"));
}

TEST_F(Deeds, AMateExactlyAtTwiceItsThresholdIsNotReceptive) {
  GajoCitizen* mate = Person({2, 0, 0}, {1, 1, 1}, {0, 0, 1});
  mate->metabolism->connectedness = 60;  // twice its threshold of 30
  EXPECT_EQ(Do(*a).attemptMate(mate, true), 0);
  EXPECT_EQ(a->whatAmIDoing, Label::ATTEMPT_MATE_NAOCOOPERA);
  EXPECT_EQ(mate->whatAmIDoing, Label::ATTEMPT_MATE_NAOCOOPERA);
  EXPECT_FALSE(Link(*a).isInteracting || Link(*mate).isInteracting);

  mate->metabolism->connectedness = 59.9f;
  const float connectedness = a->metabolism->connectedness, energy = a->metabolism->energy;
  EXPECT_EQ(Do(*a).attemptMate(mate, true), 1);
  EXPECT_EQ(a->whatAmIDoing, Label::REPRODUZ);
  EXPECT_EQ(mate->whatAmIDoing, Label::ATTEMPT_MATE_COOPERA);
  // Connectedness: 5 for the link, 5 for the mating; energy: reproduction's 5.
  EXPECT_FLOAT_EQ(a->metabolism->connectedness, connectedness + 10);
  EXPECT_FLOAT_EQ(a->metabolism->energy, energy - 5);
  EXPECT_FLOAT_EQ(Mind(*mate).snapshot.connectedness, 59.9f + 10) << "the mate recorded its snapshot";
}

TEST_F(Deeds, WalkingAndWanderingPayTheirPricesAndTheZeroVectorNeverLoops) {
  crowd::WalkerAI& walker = *a->walker;
  const float energy = a->metabolism->energy;
  Do(*a).makeMovement({5, 0, 5});
  EXPECT_EQ(walker.target(), Vector3(5, 0, 5));
  EXPECT_FLOAT_EQ(a->metabolism->energy, energy - a->priceMovement);
  EXPECT_EQ(Mind(*a).dispatcherSpeed, 1);
  EXPECT_EQ(Nav(*a).locomotionMode, crowd::Navigation::LocomotionMode::MODE_WALKING);

  walker.preferedPosition = {15, 0, 15};
  Do(*a).wander();
  EXPECT_EQ(walker.target(), Vector3(15, 0, 15));
  EXPECT_FLOAT_EQ(a->metabolism->energy, energy - 3 * a->priceMovement) << "a wander costs twice";
  EXPECT_EQ(Mind(*a).dispatcherSpeed, 5);

  // Toward the zero vector, which is no point: the citizen wanders, and a goal point at the
  // origin is a place to walk to, not a reason to wander again.
  a->transform()->SetPosition({10, 0, 10});
  walker.preferedPosition = {0, 0, 0};
  Do(*a).makeMovement({0, 0, 0});
  EXPECT_EQ(walker.target(), Vector3(0, 0, 0));
  EXPECT_EQ(Mind(*a).dispatcherSpeed, 5);
  // Without goal points there is nowhere to wander to: the citizen stays where it is.
  walker.goalPoints.clear();
  Do(*a).makeMovement({0, 0, 0});
  EXPECT_EQ(walker.target(), Vector3(10, 0, 10));
}

TEST_F(Deeds, MotivationAndUrgencyFollowTheInteractionKind) {
  crowd::Rewards& r = *Mind(*a).rewards;
  crowd::MemoryOfRelationships& memory = Link(*a).Memoria;
  crowd::Metabolism& m = *a->metabolism;
  memory.typeOfInteraction = Type::TRADE;
  for (auto [gain, mot] : {std::pair{1.0f, 0.0f}, {2.0f, 0.425f}, {0.0f, 0.0f}}) {
    memory.ganhoTradingOrSocializing = gain;
    EXPECT_FLOAT_EQ(r.mot(), mot) << "gain " << gain;
  }
  for (auto [energy, urg] : {std::pair{0.0f, 1.0f}, {30.0f, 0.5f}, {60.0f, 0.125f}, {-5.0f, 1.0f}}) {
    m.energy = energy;
    EXPECT_FLOAT_EQ(r.urg(), urg) << "energy " << energy;
  }
  memory.typeOfInteraction = Type::SOCIAL;
  memory.isCooperativeInteractionC = true;
  EXPECT_EQ(r.mot(), 1);
  m.connectedness = 15;
  EXPECT_FLOAT_EQ(r.urg(), 2 * 0.5f) << "half the threshold or less: urgent";
  memory.typeOfInteraction = Type::VOID;
  Mind(*a).setDistanciaObjectivo(4);
  EXPECT_FLOAT_EQ(r.mot(), 0.25f);
}

}  // namespace
