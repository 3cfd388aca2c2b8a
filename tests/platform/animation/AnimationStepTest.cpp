// The animation step over many animators: evaluated on any number of threads with the same
// outcome, and the hooks and root motion handed out afterwards in the animators' order.
#include "tests/support/EngineFixture.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Text.h"
#include "platform/engine/WorkerPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Two layers. Base: Idle and Walk on a bool, Hit on a trigger from any state (its behaviour clears
// "walk" on the way out and holds the body still), Turn on a trigger left by exit time, blends of
// fixed and relative length. Upper: Wave on an int, back by exit time.
constexpr const char* kCrowd = R"({
  "parameters": [
    {"name": "walk", "type": "bool"},
    {"name": "pace", "type": "float", "default": 1},
    {"name": "hit", "type": "trigger"},
    {"name": "turn", "type": "trigger"},
    {"name": "wave", "type": "int"}
  ],
  "layers": [
    {
      "name": "Base Layer",
      "defaultState": "Idle",
      "states": [
        {"name": "Idle", "length": 1.3, "loop": true, "behaviours": ["StepTrace"]},
        {"name": "Walk", "length": 0.9, "loop": true, "rootMotion": {"speed": 1.4}, "speedParameter": "pace",
         "behaviours": ["StepTrace"]},
        {"name": "Hit", "length": 0.7, "rootMotion": {"speed": -0.5}, "behaviours": ["StepTrace", "StepStill"]},
        {"name": "Turn", "length": 0.6, "rootMotion": {"speed": 0.3, "turn": 80}}
      ],
      "transitions": [
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "walk", "mode": "If"}], "duration": 0.2},
        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "walk", "mode": "IfNot"}], "duration": 0.3,
         "fixedDuration": false},
        {"from": "Walk", "to": "Turn", "conditions": [{"parameter": "turn", "mode": "If"}], "duration": 0.1},
        {"from": "Turn", "to": "Walk", "exitTime": 0.9, "duration": 0.15},
        {"from": "Hit", "to": "Idle", "exitTime": 1, "duration": 0.1},
        {"from": "Any State", "to": "Hit", "conditions": [{"parameter": "hit", "mode": "If"}], "duration": 0.05}
      ]
    },
    {
      "name": "Upper",
      "defaultState": "Rest",
      "states": [
        {"name": "Rest", "length": 2, "loop": true},
        {"name": "Wave", "length": 0.8, "behaviours": ["StepTrace"]}
      ],
      "transitions": [
        {"from": "Rest", "to": "Wave", "conditions": [{"parameter": "wave", "mode": "Greater", "threshold": 1}]},
        {"from": "Wave", "to": "Rest", "exitTime": 1, "duration": 0.2}
      ]
    }
  ]
})";

std::vector<std::string>& Hooks() {
  static std::vector<std::string> hooks;
  return hooks;
}

// Notes every hook with its animator's object, layer and state as the hook was given them.
class StepTrace : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator& a, const AnimatorStateInfo& info, int layer) override { Note(a, "enter", info, layer); }
  void OnStateExit(Animator& a, const AnimatorStateInfo& info, int layer) override { Note(a, "exit", info, layer); }

 private:
  static void Note(Animator& a, const char* what, const AnimatorStateInfo& info, int layer) {
    Hooks().push_back(Str(a.gameObject()->name, " ", what, " ", layer, " ", info.shortNameHash, " ",
                          info.normalizedTime, " ", info.speedMultiplier));
  }
};

// Holds the body still while its state plays and clears "walk" when it is left.
class StepStill : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override { a.applyRootMotion = false; }
  void OnStateExit(Animator& a, const AnimatorStateInfo&, int) override {
    a.applyRootMotion = true;
    a.SetBool("walk", false);
  }
};

// Takes the root motion over, at half its length.
class HalfMover : public MonoBehaviour {
 public:
  void OnAnimatorMove() override {
    Animator* a = GetComponent<Animator>();
    transform()->SetPositionAndRotation(transform()->position() + 0.5f * a->deltaPosition(),
                                        a->deltaRotation() * transform()->rotation());
  }
};

class AnimationStepTest : public sirens::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Hooks().clear();
    StateMachineBehaviourRegistry::Register<StepTrace>("StepTrace");
    StateMachineBehaviourRegistry::Register<StepStill>("StepStill");
  }
  void TearDown() override {
    WorkerPool::Instance().SetThreads(1);
    EngineFixture::TearDown();
  }

  static void Step(float dt) { Engine::Instance().GetSystem<AnimationSystem>()->AnimationStep(dt); }

  // 300 animators, a third of them moved by a handler, told by a fixed pattern what game code
  // tells them, stepped 240 times on `threads` threads: every hook in the order it ran, then each
  // animator's layers, parameters and pose.
  static std::vector<std::string> Run(int threads) {
    Hooks().clear();
    const auto controller = AnimatorController::Parse("Crowd", kCrowd);
    std::vector<Animator*> crowd;
    for (int i = 0; i < 300; ++i) {
      GameObject* go = GameObject::Create(Str("walker", i));
      auto* a = go->AddComponent<Animator>();
      a->SetRuntimeAnimatorController(controller);
      a->applyRootMotion = true;
      a->speed = 0.8f + 0.05f * static_cast<float>(i % 9);
      if (i % 3 == 0) go->AddComponent<HalfMover>();
      crowd.push_back(a);
    }
    WorkerPool::Instance().SetThreads(threads);
    for (int frame = 0; frame < 240; ++frame) {
      for (size_t i = 0; i < crowd.size(); ++i) {
        Animator* a = crowd[i];
        const int k = static_cast<int>(i) * 31 + frame * 7;
        if (k % 23 == 0) a->SetTrigger("hit");
        if (k % 17 == 3) a->SetBool("walk", !a->GetBool("walk"));
        if (k % 29 == 5) a->SetTrigger("turn");
        if (k % 11 == 1) a->SetInteger("wave", k % 4);
        if (k % 5 == 2) a->SetFloat("pace", 0.5f + 0.25f * static_cast<float>(k % 7));
        if (frame == 120 && i % 41 == 7) a->CrossFade("Walk", 0.25f);
        if (frame == 150 && i % 37 == 9) a->Play("Turn", 0, 0.2f);
      }
      Step(frame % 4 == 0 ? 1.0f / 30 : 1.0f / 60);
    }
    std::vector<std::string> outcome = Hooks();
    for (const Animator* a : crowd) {
      std::string line = a->gameObject()->name;
      for (int layer = 0; layer < a->layerCount(); ++layer) {
        const AnimatorStateInfo now = a->GetCurrentAnimatorStateInfo(layer);
        const AnimatorStateInfo next = a->GetNextAnimatorStateInfo(layer);
        line += Str(" ", now.shortNameHash, " ", now.normalizedTime, " ", next.shortNameHash, " ", next.normalizedTime);
      }
      line += Str(" ", a->GetBool("walk"), " ", a->GetBool("hit"), " ", a->GetBool("turn"), " ", a->applyRootMotion,
                  " ", a->transform()->position(), " ", a->transform()->eulerAngles());
      outcome.push_back(line);
    }
    return outcome;
  }
};

TEST_F(AnimationStepTest, OneThreadAndSeveralGiveTheSameStatesHooksAndPoses) {
  const std::vector<std::string> one = Run(1);
  Restart();
  const std::vector<std::string> several = Run(4);
  ASSERT_GT(one.size(), 300u + 1000u) << "the pattern should fire many hooks";
  ASSERT_EQ(one.size(), several.size());
  for (size_t i = 0; i < one.size(); ++i) ASSERT_EQ(one[i], several[i]) << "line " << i;
}

// Two states: Start, and Go on a trigger. Entering Start, the poker's behaviour sets the trigger
// of the poked animator and notes how far the poked one's Start has played.
constexpr const char* kPoke = R"({
  "parameters": [{"name": "go", "type": "trigger"}],
  "layers": [{
    "name": "Base Layer",
    "states": [{"name": "Start", "length": 1, "loop": true, "behaviours": ["StepPoke"]}, {"name": "Go", "length": 1}],
    "transitions": [{"from": "Start", "to": "Go", "conditions": [{"parameter": "go", "mode": "If"}]}]
  }]
})";

struct Poke {
  Animator* poker = nullptr;
  Animator* poked = nullptr;
  float seen = -1.0f;  // the poked animator's normalized time when the poker's hook ran
};
Poke& Pokes() {
  static Poke poke;
  return poke;
}

class StepPoke : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
    Poke& p = Pokes();
    if (&a != p.poker) return;
    p.seen = p.poked->GetCurrentAnimatorStateInfo(0).normalizedTime;
    p.poked->SetTrigger("go");
  }
};

TEST_F(AnimationStepTest, AHookActsOnAnyAnimatorFromItsNextStepWhicheverComesFirst) {
  StateMachineBehaviourRegistry::Register<StepPoke>("StepPoke");
  const auto controller = AnimatorController::Parse("Poke", kPoke);
  struct Case {
    const char* name;
    int poker, poked;  // by enabling order
  };
  for (const Case c : {Case{"earlier pokes later", 0, 1}, Case{"later pokes earlier", 1, 0}, Case{"itself", 0, 0}}) {
    SCOPED_TRACE(c.name);
    std::vector<Animator*> pair;
    for (int i = 0; i < 2; ++i) {
      pair.push_back(GameObject::Create(Str(c.name, i))->AddComponent<Animator>());
      pair.back()->SetRuntimeAnimatorController(controller);
    }
    Pokes() = Poke{pair[static_cast<size_t>(c.poker)], pair[static_cast<size_t>(c.poked)]};
    Step(0.25f);  // both enter Start and play a quarter of it; then the poker's hook runs
    EXPECT_FLOAT_EQ(Pokes().seen, 0.25f) << "every animator is evaluated before any hook runs";
    EXPECT_TRUE(Pokes().poked->GetCurrentAnimatorStateInfo(0).IsName("Start"));
    EXPECT_TRUE(Pokes().poked->GetBool("go"));
    Step(0.25f);
    EXPECT_TRUE(Pokes().poked->GetCurrentAnimatorStateInfo(0).IsName("Go"));
    for (Animator* a : pair) a->SetEnabled(false);
  }
}

// Counts its calls; the first one adds a second counter to its object.
class CountingMover : public MonoBehaviour {
 public:
  void OnAnimatorMove() override {
    ++calls;
    if (calls == 1 && GetComponents<CountingMover>().size() == 1) gameObject()->AddComponent<CountingMover>();
  }
  int calls = 0;
};

TEST_F(AnimationStepTest, AHandlerAddedDuringTheStepTakesThatStepsRootMotionToo) {
  const auto controller = AnimatorController::Parse("Crowd", kCrowd);
  std::vector<Animator*> crowd;
  for (int i = 0; i < 200; ++i) {  // enough for the evaluation to run on the worker threads
    GameObject* go = GameObject::Create(Str("walker", i));
    go->AddComponent<Animator>()->SetRuntimeAnimatorController(controller);
    go->AddComponent<CountingMover>();
    crowd.push_back(go->GetComponent<Animator>());
  }
  WorkerPool::Instance().SetThreads(4);
  Step(0.1f);
  for (Animator* a : crowd) {
    const std::vector<CountingMover*> movers = a->gameObject()->GetComponents<CountingMover>();
    ASSERT_EQ(movers.size(), 2u);
    EXPECT_EQ(movers[0]->calls, 1);
    EXPECT_EQ(movers[1]->calls, 1) << "added by the first, called after it in the same step";
  }
}

}  // namespace
