// The state behaviours the crowd registers with the animation layer, working in the shipped
// citizens' controller.
#include "crowd/population/CrowdControllers.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Fixture whose tests step an Animator by hand with chosen time steps and then read the root
// motion switch or the flags that the state behaviours change.
class StateBehaviours : public sirens::testing::EngineFixture {
 protected:
  engine::Animator* Citizen() {
    auto* a = engine::GameObject::Create("Citizen")->AddComponent<engine::Animator>();
    a->SetRuntimeAnimatorController(crowd::LoadCrowdController(crowd::kLocomotionController));
    // Root motion is switched on before the first update, so a false read later comes from a state
    // behaviour and not from the starting value.
    a->applyRootMotion = true;
    a->Update(0);
    return a;
  }
};

TEST_F(StateBehaviours, AreRegisteredWithTheControllersThatNameThem) {
  ASSERT_NE(crowd::LoadCrowdController(crowd::kLocomotionController), nullptr);
  EXPECT_TRUE(engine::StateMachineBehaviourRegistry::IsRegistered("RootMotionOff"));
  EXPECT_TRUE(engine::StateMachineBehaviourRegistry::IsRegistered("ResetVariablesInteraction"));
  // Putting the controller on an animator is when its named behaviours are needed, so a missing
  // registration would be logged by now.
  Citizen();
  EXPECT_FALSE(log.Contains(engine::LogType::Warning, "RootMotionOff"));
}

TEST_F(StateBehaviours, RestartHoldsTheBodyStillWhileItPlays) {
  engine::Animator* a = Citizen();
  a->Play("Restart");
  a->Update(0.1f);
  EXPECT_FALSE(a->applyRootMotion);
  // Ten steps of 0.1 make one more second.
  for (int i = 0; i < 10; ++i) a->Update(0.1f);  // Restart is over and idle follows
  EXPECT_TRUE(a->applyRootMotion);
}

TEST_F(StateBehaviours, LeavingAnInteractionStateClearsTheInteractionFlags) {
  engine::Animator* a = Citizen();
  for (const char* flag : {"mate", "interact", "initiativeWin"}) a->SetBool(flag, true);
  a->Update(0.2f);  // into court-win
  // Being still in a blend is accepted too, because the step may end before court-win has fully
  // taken over.
  ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("court-win") || a->IsInTransition(0));
  a->SetBool("mate", false);  // so that the way out does not lead back in
  for (int i = 0; i < 40; ++i) a->Update(0.1f);
  // The last two flags were not set above; for them the check is that they stay false.
  for (const char* flag : {"mate", "interact", "initiativeWin", "ataca", "noInitiativeWin"})
    EXPECT_FALSE(a->GetBool(flag)) << flag;
}

}  // namespace
