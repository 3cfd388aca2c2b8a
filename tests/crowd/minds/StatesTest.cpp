// What each of the thirteen Markov states does to one citizen with a prey and a mate near it:
// the objective distance, whether it interacts and with whom, its label, the animation it shows
// and how long its clock waits; and the limit on engaging the same partner again and again.
#include "tests/crowd/minds/MindWorld.h"

#include <gtest/gtest.h>

namespace {

using crowd::GajoCitizen;
using Label = crowd::Actions::TypeOfActionBeingPerformed;
using Look = crowd::InteractionAnimations::MyState;
using Link = crowd::InteractionHandler::InteractionState;

// Objective distances that are the mate's or the prey's.
constexpr float kMateDistance = -1, kPreyDistance = -2;
enum class With { none, mate, prey };

struct Effect {
  int state;
  float objective;
  bool interacting;
  With partner;
  Label label;
  Look look;
  int action;  // the controller's "action" once shown; 0 when nothing was shown
  float wait;  // the clock's next wait
};

std::ostream& operator<<(std::ostream& out, const Effect& e) { return out << "state " << e.state; }

const Effect kEffects[] = {
    {0, 100, false, With::none, Label::NEPIA, Look::REPOUSO, 1, 0.09f},
    {1, kMateDistance, false, With::none, Label::MOVE, Look::REPOUSO, 0, 1},
    {2, kPreyDistance, false, With::none, Label::MOVE, Look::REPOUSO, 0, 1},
    {3, 100, false, With::none, Label::MOVE, Look::REPOUSO, 0, 1},
    {4, kMateDistance, false, With::none, Label::NEPIA, Look::REPOUSO, 0, 0.09f},
    {5, 0, true, With::mate, Label::ATTEMPT_MATE_COOPERA, Look::CONHECIDO, 2, 2.5f},
    {6, 0, true, With::mate, Label::ATTEMPT_MATE_COOPERA, Look::DESCONHECIDO, 3, 2.5f},
    {7, 0, true, With::mate, Label::REPRODUZ, Look::ATTEMPTMATE, 4, 2},
    {8, kPreyDistance, false, With::none, Label::NEPIA, Look::REPOUSO, 0, 0.09f},
    {9, 0, true, With::prey, Label::NEPIA, Look::PREYCONHECIDA, 5, 0.09f},
    {10, 0, true, With::prey, Label::NEPIA, Look::PREYDESCONHECIDA, 6, 0.09f},
    {11, 0, true, With::prey, Label::ATACA_COOPERA, Look::ATACA, 7, 10},
    {12, 100, false, With::none, Label::MOVE, Look::REPOUSO, 0, 1},
};

class States : public sirens::testing::MindWorld, public ::testing::WithParamInterface<Effect> {
 protected:
  void SetUp() override {
    MindWorld::SetUp();
    owner = Person({0, 0, 0}, {1, 1, 1}, {0, 0, 0});
    prey = Person({1, 0, 0}, {0, 1, 1}, {1, 1, 1});
    mate = Person({2, 0, 0}, {1, 1, 1}, {0, 0, 1});
    mate->metabolism->connectedness = 20;  // below twice its threshold: receptive
    Look(*owner);
    ASSERT_EQ(Mind(*owner).closestPrey.get(), prey);
    ASSERT_EQ(Mind(*owner).closestMate.get(), mate);
  }
  GajoCitizen *owner = nullptr, *prey = nullptr, *mate = nullptr;
};

TEST_P(States, AreCarriedOutAsTheirTableSays) {
  const Effect& e = GetParam();
  crowd::BehaviorAI& mind = Mind(*owner);
  const float energy = owner->metabolism->energy;
  mind.performAction(e.state);

  const float objective = e.objective == kMateDistance   ? mind.distanceToClosestMate
                          : e.objective == kPreyDistance ? mind.distanceToClosestPrey
                                                         : e.objective;
  EXPECT_EQ(mind.getDistanciaObjectivo(), objective);
  EXPECT_EQ(Link(*owner).isInteracting, e.interacting);
  const GajoCitizen* partner = e.partner == With::mate ? mate : e.partner == With::prey ? prey : nullptr;
  if (e.partner != With::none || e.state == 0) {
    EXPECT_EQ(Link(*owner).interactingPartner(), partner);
  }
  EXPECT_EQ(owner->whatAmIDoing, e.label);
  EXPECT_EQ(mind.actions->myanimations->interactionState, e.look);
  EXPECT_EQ(owner->anim->GetInteger("action"), e.action);
  EXPECT_FLOAT_EQ(mind.dispatcherSpeed, e.wait);

  // The states that court or attack open a link with their partner.
  if (e.state == 5 || e.state == 6 || e.state == 7 || e.state == 11) {
    EXPECT_EQ(Link(*owner).interactionState, Link::WANTS_TO_GET_LINK);
    EXPECT_EQ(Link(*partner).interactionState, Link::WANTS_TO_GET_LINK);
  }
  if (e.state == 7) {
    EXPECT_FLOAT_EQ(owner->metabolism->energy, energy - 5) << "reproduction's price";
  }
  if (e.state == 11) {
    EXPECT_FLOAT_EQ(owner->metabolism->energy, energy - owner->priceAttack);
  }
  const int registered = Link(*owner).Memoria.totalInteractionsN;
  EXPECT_EQ(registered, e.state == 5 || e.state == 6 || e.state == 7 || e.state == 9 || e.state == 11 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EveryState, States, ::testing::ValuesIn(kEffects));

TEST_F(States, TheThirdEngagementInARowOfTheSamePartnerIsCarriedOutAsWandering) {
  crowd::BehaviorAI& mind = Mind(*owner);
  for (int round = 1; round <= 4; ++round) {
    SCOPED_TRACE(round);
    Link(*owner).isInteracting = false;
    mind.performAction(10);
    EXPECT_EQ(mind.getDistanciaObjectivo(), round < 3 ? 0 : 100);
    EXPECT_EQ(owner->whatAmIDoing, round < 3 ? Label::NEPIA : Label::MOVE);
  }
  mind.closestPrey = mate;  // another partner starts the count again
  mind.performAction(11);
  EXPECT_EQ(mind.qtInteractionsWithThisPartner, 0);
  EXPECT_EQ(mind.previousPartnerID, mate->id);
}

}  // namespace
