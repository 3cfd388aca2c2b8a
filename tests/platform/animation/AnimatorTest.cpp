// The animator: parameters and transitions, state time, root motion, state behaviours, overrides.
#include "tests/support/EngineFixture.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Idle, Walk and Run on bools and a float; Jump on a trigger; Die from any state on an int; a
// turning state that ends by exit time; a lunge that holds at its end; a slot state for overrides.
constexpr const char* kController = R"({
  "parameters": [
    {"name": "walk", "type": "bool"},
    {"name": "speed", "type": "float", "default": 1},
    {"name": "jump", "type": "trigger"},
    {"name": "state", "type": "int"},
    {"name": "turn", "type": "trigger"}
  ],
  "clips": [{"name": "TestSlow", "length": 4, "loop": true, "rootMotion": {"speed": 0.5}}],
  "layers": [{
    "name": "Base Layer",
    "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 2, "loop": true, "behaviours": ["TestTrace"]},
      {"name": "Walk", "length": 1, "loop": true, "rootMotion": {"speed": 2}, "speedParameter": "speed",
       "behaviours": ["TestTrace"]},
      {"name": "Run", "length": 0.5, "loop": true, "rootMotion": {"speed": 4}},
      {"name": "Jump", "length": 0.8},
      {"name": "Die", "length": 1, "behaviours": ["TestTrace"]},
      {"name": "TurnRight", "length": 0.5, "rootMotion": {"turn": 90}},
      {"name": "Lunge", "length": 0.5, "rootMotion": {"speed": 2}},
      {"name": "Work", "length": 1, "loop": true, "slot": "work"}
    ],
    "transitions": [
      {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "walk", "mode": "If"}]},
      {"from": "Walk", "to": "Run", "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 1.5}]},
      {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "walk", "mode": "IfNot"}], "duration": 0.5},
      {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "jump", "mode": "If"}]},
      {"from": "Jump", "to": "Idle", "exitTime": 1},
      {"from": "Idle", "to": "TurnRight", "conditions": [{"parameter": "turn", "mode": "If"}]},
      {"from": "TurnRight", "to": "Idle", "exitTime": 1},
      {"from": "Any State", "to": "Die", "conditions": [{"parameter": "state", "mode": "Equals", "threshold": 10}]}
    ]
  }]
})";

// Behaviours are registered by type and named in the controller's text, so the tests hold no
// instance to ask and read this shared list instead. It outlives a single test, which is why SetUp
// clears it.
std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// Tries names against the current state of layer 0, which during a blend is still the state being
// left. Lunge is not in the list and gives "?".
std::string StateName(const Animator& a) {
  for (const char* n : {"Idle", "Walk", "Run", "Jump", "Die", "TurnRight", "Work"})
    if (a.GetCurrentAnimatorStateInfo(0).IsName(n)) return n;
  return "?";
}

// Records enter and exit with the state's name.
class TestTrace : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator& a, const AnimatorStateInfo& info, int) override { Trace().push_back("enter " + Name(a, info)); }
  void OnStateExit(Animator& a, const AnimatorStateInfo& info, int) override { Trace().push_back("exit " + Name(a, info)); }

 private:
  // Uses the info handed to the hook, because an exit concerns a state that the animator may
  // already have left. The list covers the states that carry TestTrace; another state given the
  // behaviour would be recorded as "?".
  static std::string Name(Animator&, const AnimatorStateInfo& info) {
    for (const char* n : {"Idle", "Walk", "Die"})
      if (info.IsName(n)) return n;
    return "?";
  }
};

// Takes the root motion over and keeps what it was given.
class Mover : public MonoBehaviour {
 public:
  // Adds up the motion but leaves the transform alone, so the body stays where it was and lastRoot
  // is that place plus one update's motion.
  void OnAnimatorMove() override {
    Animator* a = GetComponent<Animator>();
    moved += a->deltaPosition();
    lastRoot = a->rootPosition();
  }
  Vector3 moved{0, 0, 0};
  Vector3 lastRoot{0, 0, 0};
};

class AnimatorTest : public sirens::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Trace().clear();
    // Registered anew for every test, which also puts TestTrace back after the test that registers
    // Swapper under the same name.
    StateMachineBehaviourRegistry::Register<TestTrace>("TestTrace");
    controller = AnimatorController::Parse("Test", kController);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
    // controller.
    ASSERT_TRUE(controller);
  }

  // Null stands for the fixture's controller, so animators made without an argument share one
  // parsed controller. To get an animator with none, clear it afterwards.
  Animator* Make(std::shared_ptr<const RuntimeAnimatorController> c = nullptr) {
    GameObject* go = GameObject::Create("body");
    auto* a = go->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(c ? c : controller);
    return a;
  }

  // Steps the animator alone, in frames of 1/50 s.
  static void Run(Animator* a, float seconds) {
    // The half rounds to the nearest frame, so a float product just under a whole number does not
    // lose one: 0.74 s gives 37 frames.
    for (int i = 0, n = static_cast<int>(seconds * 50 + 0.5f); i < n; ++i) a->Update(0.02f);
  }

  std::shared_ptr<const AnimatorController> controller;
};

TEST_F(AnimatorTest, ConditionsChooseTransitionsAndTriggersAreConsumedOnlyWhenTaken) {
  Animator* a = Make();
  a->Update(0.02f);
  EXPECT_EQ(StateName(*a), "Idle");

  a->SetBool("walk", true);
  a->Update(0.02f);
  EXPECT_EQ(StateName(*a), "Walk");
  a->SetFloat("speed", 1.5f);  // Greater needs strictly more
  a->Update(0.02f);
  EXPECT_EQ(StateName(*a), "Walk");
  a->SetFloat("speed", 1.6f);
  a->Update(0.02f);
  EXPECT_EQ(StateName(*a), "Run");

  // A trigger no transition of the current state uses stays set until one does.
  a->SetTrigger("jump");
  // Run has no transition of its own, so the trigger has nothing to set off here.
  a->Update(0.02f);
  EXPECT_EQ(StateName(*a), "Run");
  EXPECT_TRUE(a->GetBool("jump"));
  // Idle also leads to Walk on this flag; left set, it would compete with the waiting jump.
  a->SetBool("walk", false);
  a->Play("Idle");
  a->Update(0.02f);
  EXPECT_EQ(StateName(*a), "Jump");
  EXPECT_FALSE(a->GetBool("jump")) << "taking the transition consumes the trigger";
  // Jump lasts 0.8 s. These 37 frames reach 0.74 s, short of its exit time, and the next 4 reach
  // 0.82 s, past it.
  Run(a, 0.74f);
  EXPECT_EQ(StateName(*a), "Jump");
  Run(a, 0.08f);
  EXPECT_EQ(StateName(*a), "Idle") << "Jump leaves at its end";
}

TEST_F(AnimatorTest, AnyStateTransitionsWinAndDoNotRestartTheirOwnState) {
  Animator* a = Make();
  a->SetBool("walk", true);
  Run(a, 0.1f);
  a->SetInteger("state", 10);
  a->Update(0.02f);
  EXPECT_EQ(StateName(*a), "Die");
  // The state parameter stays at 10, so the condition for Die holds in each of these 150 frames
  // and would restart it if a state could re-enter itself this way. The result of 3.0, checked far
  // more finely than one 0.02 s frame, also shows that the update taking the transition adds no
  // time to the new state.
  Run(a, 3.0f);
  EXPECT_EQ(StateName(*a), "Die");
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f, 1e-3f) << "never re-entered";
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "enter Die"), 1);
}

TEST_F(AnimatorTest, NormalizedTimeCountsLoopsAndRunsOnPastTheEndOfAClipThatDoesNotLoop) {
  Animator* a = Make();
  Run(a, 3.0f);  // Idle: 2 s, looping
  AnimatorStateInfo idle = a->GetCurrentAnimatorStateInfo(0);
  // 3 s over a length of 2 s is 1.5: the whole part counts finished loops and is not wrapped away.
  EXPECT_NEAR(idle.normalizedTime, 1.5f, 1e-3f);
  EXPECT_TRUE(idle.loop);
  EXPECT_FLOAT_EQ(idle.length, 2.0f);

  a->Play("Die");
  Run(a, 2.5f);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-3f);
  a->Play("Die", 0, 0.25f);  // an explicit time restarts the state
  // A step of zero carries out the pending Play without moving time on, so the start time can be
  // read back exactly.
  a->Update(0.0f);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6f);
  a->Play("Die");  // the state playing goes on
  // Goes on from 0.25 to 0.75; a restart would have given 0.5.
  a->Update(0.5f);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5f);
}

TEST_F(AnimatorTest, RootMotionMovesTheBodyByStateSpeedTimesPlaybackSpeedTimesTime) {
  Animator* a = Make();
  a->applyRootMotion = true;
  a->speed = 0.5f;
  a->transform()->SetRotation(Quat::Euler(0, 90, 0));  // facing +x
  // Without walk set, Walk would blend back to Idle. The speed of 1.5 set below is the most Walk
  // can take, since its transition to Run asks for more than 1.5.
  a->SetBool("walk", true);
  a->Play("Walk");
  a->SetFloat("speed", 1.5f);  // the state's speed parameter
  // Enters the state without using up time, so the run that follows belongs to Walk from its first
  // frame.
  a->Update(0.0f);
  Run(a, 2.0f);
  // 2 units/s x 1.5 x 0.5 x 2 s = 3 units along the body's forward.
  EXPECT_NEAR(a->transform()->position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(a->transform()->position().z, 0.0f, 1e-3f);

  // A turn that does not loop turns by its rate over its length and then holds.
  a->speed = 1.0f;
  a->transform()->SetPositionAndRotation(Vec3::zero, Quat::Identity());
  a->Play("TurnRight");
  a->Update(0.0f);
  // 90 degrees per second for 0.4 s is 36 degrees. Going on to 0.5 s would reach the exit time and
  // start the transition back to Idle.
  for (int i = 0; i < 20; ++i) a->Update(0.02f);  // 0.4 s of its 0.5 s
  const float yaw = a->transform()->eulerAngles().y;
  EXPECT_NEAR(yaw, 36.0f, 0.1f) << "positive turn rates turn right";

  // A motion that does not loop moves only until its end.
  a->transform()->SetPositionAndRotation(Vec3::zero, Quat::Identity());
  a->Play("Lunge");
  a->Update(0.0f);
  // Lunge gives 2 units/s for its 0.5 s, so 1 unit; the second half of this run adds nothing. No
  // transition leads out of Lunge, so no other state's motion gets mixed in.
  Run(a, 1.0f);
  EXPECT_NEAR(a->transform()->position().z, 1.0f, 1e-3f);

  a->applyRootMotion = false;
  const Vector3 before = a->transform()->position();
  a->Play("Run");
  // Run would cover 4 units in this second. With applyRootMotion off the body stays put, and
  // deltaPosition reads zero too, so a reader of it sees no motion either.
  Run(a, 1.0f);
  EXPECT_EQ(a->transform()->position(), before);
  EXPECT_EQ(a->deltaPosition(), Vec3::zero);
}

TEST_F(AnimatorTest, OnAnimatorMoveTakesTheRootMotionOverWhileEnabled) {
  Animator* a = Make();
  auto* mover = a->gameObject()->AddComponent<Mover>();
  a->applyRootMotion = true;
  a->SetBool("walk", true);
  a->Play("Walk");
  Run(a, 1.0f);
  EXPECT_EQ(a->transform()->position(), Vec3::zero) << "the component moves the body, not the animator";
  // 2 units/s over 50 frames of 0.02 s, with the speed parameter at its default of 1.
  EXPECT_NEAR(mover->moved.z, 2.0f, 1e-3f);
  EXPECT_NEAR(mover->lastRoot.z, 2.0f / 50, 1e-4f) << "root position = position + this update's motion";

  mover->SetEnabled(false);
  // With the handler disabled the animator moves the body itself again. The 2 units start from the
  // origin: what the handler collected earlier is not made up for.
  Run(a, 1.0f);
  EXPECT_NEAR(a->transform()->position().z, 2.0f, 1e-3f);
}

TEST_F(AnimatorTest, ACrossFadeEntersTheNewStateAtItsStartAndLeavesTheOldAtItsEnd) {
  Animator* a = Make();
  a->Update(0.02f);
  a->SetBool("walk", true);
  a->Update(0.02f);  // Idle -> Walk, instant
  // The new state is entered before the old one is left, even when the transition has no duration.
  EXPECT_THAT(Trace(), ElementsAre("enter Idle", "enter Walk", "exit Idle"));
  Trace().clear();

  a->SetBool("walk", false);  // Walk -> Idle over half of Walk's 1 s
  a->Update(0.02f);
  EXPECT_THAT(Trace(), ElementsAre("enter Idle"));
  EXPECT_TRUE(a->IsInTransition(0));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Base Layer.Idle"));
  // The blend lasts 0.5 s. These 20 frames reach 0.4 s, inside it, and the 6 after them reach 0.52
  // s, past it. Until then Walk remains the current state, Idle is the next one, and Walk's exit
  // is held back.
  Run(a, 0.4f);
  EXPECT_THAT(Trace(), ElementsAre("enter Idle"));
  Run(a, 0.12f);
  EXPECT_THAT(Trace(), ElementsAre("enter Idle", "exit Walk"));
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_EQ(StateName(*a), "Idle");
}

TEST_F(AnimatorTest, RepeatedCrossFadesToTheSameStateDoNotRestartTheBlend) {
  Animator* a = Make();
  a->SetBool("walk", true);
  a->Play("Walk");
  a->Update(0.02f);
  // The same state is asked for three times: by short name, by full path and by hash. All three
  // must be recognised as the blend already under way.
  a->CrossFade("Run", 1.0f);  // 1 s: a whole Walk length
  a->Update(0.5f);
  a->CrossFade("Base Layer.Run", 1.0f);
  a->Update(0.25f);
  EXPECT_TRUE(a->IsInTransition(0));
  a->CrossFade(Animator::StringToHash("Run"), 1.0f);
  a->Update(0.3f);
  // 0.5 + 0.25 + 0.3 is 1.05 s, past the 1 s blend. Had the second request restarted it, 0.55 s
  // would have passed, and had the third, 0.3 s, so it would still be blending.
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_EQ(StateName(*a), "Run");
}

TEST_F(AnimatorTest, AnOverrideSlotReplacesTheMotionOfItsStatesOnly) {
  auto over = std::make_shared<AnimatorOverrideController>(controller);
  // The clip can be found by name because the controller parsed in SetUp defines TestSlow in its
  // own text.
  over->SetClip("work", AnimationClip::Find("TestSlow"));
  log.Clear();
  over->SetClip("nothing", AnimationClip::Find("TestSlow"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "no state uses the slot 'nothing'"));

  Animator* overridden = Make(over);
  // Shares the controller that the override wraps, so it shows that SetClip changed the override
  // and not the controller below it.
  Animator* plain = Make();
  for (Animator* a : {overridden, plain}) {
    a->applyRootMotion = true;
    a->Play("Work");
    Run(a, 2.0f);
  }
  // TestSlow is 4 s long and moves 0.5 units/s, so 2 s give half its length and 1 unit. The plain
  // Work is 1 s long without root motion, so it plays twice and stays in place.
  EXPECT_NEAR(overridden->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(overridden->GetCurrentAnimatorStateInfo(0).length, 4.0f);
  EXPECT_NEAR(overridden->transform()->position().z, 1.0f, 1e-3f);
  EXPECT_NEAR(plain->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f, 1e-3f);
  EXPECT_EQ(plain->transform()->position(), Vec3::zero);
}

TEST_F(AnimatorTest, RebindRestoresDefaultParametersAndStatesAndEntersAgain) {
  Animator* a = Make();
  a->SetBool("walk", true);
  a->SetFloat("speed", 3.0f);
  a->SetInteger("state", 4);
  a->SetTrigger("jump");
  // walk and jump both open a way out of Idle. The test counts on Walk, listed first, being taken;
  // from there a speed of 3 leads on to Run. The state parameter is 4, not 10, so Die stays out of
  // it.
  Run(a, 0.1f);
  ASSERT_EQ(StateName(*a), "Run");
  Trace().clear();

  a->Rebind();
  // These reads come before the next Update, so Rebind itself has to restore the values and the
  // state.
  EXPECT_FALSE(a->GetBool("walk"));
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 1.0f);
  EXPECT_EQ(a->GetInteger("state"), 0);
  EXPECT_FALSE(a->GetBool("jump"));
  EXPECT_EQ(StateName(*a), "Idle");
  a->Update(0.02f);
  // Run carries no TestTrace, so leaving it could not show up here; the entry checks that the
  // default state is entered afresh.
  EXPECT_THAT(Trace(), ElementsAre("enter Idle"));
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
  Animator* a = Make();
  a->SetBool("flying", true);
  // walk exists, but as a bool. The setter must refuse the value, not turn 1 into true, which
  // would also send Idle to Walk.
  a->SetInteger("walk", 1);
  a->Play("Fly");
  a->Update(0.02f);
  EXPECT_TRUE(log.Contains(LogType::Warning, "parameter 'flying' does not exist"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "parameter 'walk' is bool, not int"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "no state 'Fly'"));
  EXPECT_FALSE(a->GetBool("walk"));
  EXPECT_EQ(StateName(*a), "Idle");
  EXPECT_TRUE(a->HasParameter("walk"));
  EXPECT_FALSE(a->HasParameter("flying"));
  EXPECT_EQ(a->GetLayerIndex("Base Layer"), 0);
  EXPECT_EQ(a->GetLayerIndex("Upper Body"), -1);

  // Without a controller nothing plays and nothing is logged again.
  log.Clear();
  a->SetRuntimeAnimatorController(nullptr);
  a->SetBool("walk", true);
  // The empty log below covers the setter as well as this step: with no controller, an unknown
  // parameter is not worth a warning.
  a->Update(0.02f);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
}

// A behaviour that swaps the controller out from under the animator while it steps.
class Swapper : public StateMachineBehaviour {
 public:
  // Drops the controller from inside the step that is entering one of its states, so the animator
  // has to finish that step before letting go of it.
  void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override { a.SetRuntimeAnimatorController(nullptr); }
};

TEST_F(AnimatorTest, AControllerChangedByAStateBehaviourTakesEffectAfterTheUpdate) {
  // Takes over the name that Idle's behaviour list uses. The controller was parsed before this, so
  // the test relies on the name being looked up later than parsing.
  StateMachineBehaviourRegistry::Register<Swapper>("TestTrace");
  Animator* a = Make();
  a->Update(0.02f);
  EXPECT_EQ(a->runtimeAnimatorController(), nullptr);
  // Nothing is checked after this call; it has to get through a step with the controller gone.
  a->Update(0.02f);
}

TEST_F(AnimatorTest, TheAnimationStepAdvancesEnabledAnimatorsOnActiveObjects) {
  LoadBuiltScene([] {});
  Frames(1);
  Animator* on = Make();
  Animator* disabled = Make();
  Animator* hidden = Make();
  disabled->SetEnabled(false);
  hidden->gameObject()->SetActive(false);
  Frames(30);  // 0.5 s
  // 0.5 s of Idle's 2 s is 0.25. The tolerance is smaller than one frame's share, so a single
  // frame missed or counted twice would fail.
  EXPECT_NEAR(on->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-3f);
  EXPECT_EQ(disabled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  EXPECT_EQ(hidden->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

  // Destroyed between steps: the frames that follow must run without this animator.
  Object::Destroy(on->gameObject());
  hidden->gameObject()->SetActive(true);
  Frames(30);
  // Starts from zero once its object is active. Had the 0.5 s spent hidden been counted, this
  // would read 0.5.
  EXPECT_NEAR(hidden->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-3f);
}

}  // namespace
