// A figure's pose following its object: the action from the animator state through the content's
// pose table (the citizens', workers' and passengers' controllers as shipped), the gait keeping
// pace with the ground covered, and no work at all unless something draws.
#include "tests/support/EngineFixture.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/figures/Figure.h"
#include "platform/figures/FigureSkeleton.h"
#include "platform/figures/FigureSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Figure;
using engine::FigureAction;
using engine::FigureKind;
using engine::Vector3;

// Poses figures frame by frame and compares the result with the animator's state or the ground
// covered. Make builds a figure, with an animator if a controller is named, and Drawn alternates
// one engine frame with one pose update. That second step is what carries the animator state and
// the object's movement into the pose; frames run without it leave the pose as it was. Tests
// therefore choose between Drawn and the fixture's plain frame calls to say whether anything is on
// screen.
constexpr const char* kCitizen = "Mirelund/Animators/LocomotionController";
constexpr const char* kWorker = "Mirelund/Animators/Mercadeiro";
constexpr const char* kPassenger = "Animators/Passenger";

// Moves its object along its forward axis at speed metres a second (an agent, say).
class Mover : public engine::MonoBehaviour {
 public:
  float speed = 0;
  void Update() override {
    transform()->SetPosition(transform()->position() + transform()->forward() * speed * engine::Time::deltaTime());
  }
};

class FigureAnimatorTest : public sirens::testing::EngineFixture {
 protected:
  // A figure with an animator playing controller (none when null), root motion applied.
  Figure* Make(const char* controller, FigureKind kind = FigureKind::Adult) {
    engine::GameObject* go = engine::GameObject::Create("Figure");
    Figure* figure = Figure::Attach(go, kind, 7);
    if (controller) {
      auto* animator = go->AddComponent<engine::Animator>();
      animator->applyRootMotion = true;
      animator->SetRuntimeAnimatorController(engine::AnimatorController::Load(controller));
    }
    return figure;
  }
  // Runs frames for seconds, posing the figures after each as a drawn frame does.
  void Drawn(double seconds) {
    const double end = engine::Time::timeAsDouble() + seconds;
    // The small margin absorbs rounding in the summed frame times; without it a clock a hair short
    // of the end would run one frame too many.
    while (engine::Time::timeAsDouble() < end - 1e-9) {
      Frames(1);
      // The update follows the frame and takes the same delta time, so the distance moved and the
      // time it took belong together.
      engine::FigureSystem::Get().UpdatePoses(engine::Time::deltaTime());
    }
  }
  // Looks the parameter up to learn its type, since the cases give a plain int for both kinds. For
  // a bool any value but 0 means true; a name the controller lacks changes nothing.
  static void Set(engine::Animator* a, const std::string& parameter, int value) {
    for (const auto& p : a->parameters())
      if (p.name == parameter) {
        if (p.type == engine::AnimatorControllerParameterType::Bool) a->SetBool(parameter, value != 0);
        if (p.type == engine::AnimatorControllerParameterType::Int) a->SetInteger(parameter, value);
      }
  }
};

TEST_F(FigureAnimatorTest, EachShippedControllersStatesShowTheirAction) {
  struct Case {
    const char* controller;
    const char* play;       // a state played directly, or "" to let the parameter lead
    const char* parameter;  // kept set as the game's code sets it, or ""
    int value;
    // The time matters as well as the parameter: PassengerState 2 shows Climb after half a second
    // and Sit after three, as the controller moves on by itself.
    double seconds;
    FigureAction shown;
  };
  const Case cases[] = {
      {kCitizen, "", "", 0, 0.5, FigureAction::Stand},
      {kCitizen, "", "walk", 1, 0.5, FigureAction::Walk},
      {kCitizen, "", "run", 1, 0.5, FigureAction::Walk},
      {kCitizen, "look-around", "", 0, 0.5, FigureAction::LookAround},
      {kCitizen, "talk", "", 0, 0.5, FigureAction::Talk},
      {kCitizen, "fight", "", 0, 0.5, FigureAction::Fight},
      {kCitizen, "fight-win", "", 0, 0.5, FigureAction::Cheer},
      {kCitizen, "fight-lose", "", 0, 0.5, FigureAction::Cower},
      {kCitizen, "eat", "", 0, 0.5, FigureAction::Eat},
      {kWorker, "", "", 0, 0.5, FigureAction::Wave},  // a merchant not told otherwise greets
      {kWorker, "", "Num_Mercadeiro", 1, 0.5, FigureAction::Work},
      {kWorker, "Transaction", "Num_Mercadeiro", 9, 0.5, FigureAction::Talk},
      {kPassenger, "", "PassengerState", 1, 0.5, FigureAction::Walk},
      {kPassenger, "", "PassengerState", 2, 0.5, FigureAction::Climb},
      {kPassenger, "", "PassengerState", 2, 3.0, FigureAction::Sit},
      {kPassenger, "", "PassengerState", 10, 0.5, FigureAction::Lie},
  };
  for (const Case& c : cases) {
    Figure* figure = Make(c.controller);
    auto* animator = figure->GetComponent<engine::Animator>();
    Frames(1);
    // An empty string marks a part the case does not use, so testing its first character is
    // enough. The parameter is set before Play, so it already has its value when the state starts.
    if (*c.parameter) Set(animator, c.parameter, c.value);
    if (*c.play) animator->Play(c.play);
    Drawn(c.seconds);
    EXPECT_EQ(figure->pose.action, c.shown) << c.controller << " " << c.play << c.parameter << "=" << c.value;
    // Half a second, the shortest case, must be long enough for the change of action to blend in
    // fully.
    EXPECT_FLOAT_EQ(figure->pose.blend, 1.0f) << "blended in by then";
    engine::Object::Destroy(figure->gameObject());
  }
  EXPECT_FALSE(log.Contains("has no action")) << "every shipped state is in the pose table";
}

TEST_F(FigureAnimatorTest, AClipAnOverrideControllerPlaysIsMatchedBeforeItsStateAndUnlistedStatesStand) {
  Figure* worker = Make(kWorker);
  auto* animator = worker->GetComponent<engine::Animator>();
  auto over = std::make_shared<engine::AnimatorOverrideController>(animator->runtimeAnimatorController());
  // The override swaps the clip only, and the animator still enters state "1". That state shows
  // Work in the test above, so Talk here can only come from the clip's name being matched first.
  over->SetClip("state1", engine::AnimationClip::Find("Trading"));
  animator->SetRuntimeAnimatorController(over);
  animator->SetInteger("Num_Mercadeiro", 1);
  Drawn(0.5);
  EXPECT_EQ(worker->pose.action, FigureAction::Talk) << "state \"1\" plays Trading";

  engine::GameObject* juggler = engine::GameObject::Create("Juggler");
  Figure* figure = Figure::Attach(juggler, FigureKind::Adult, 1);
  juggler->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(engine::AnimatorController::Parse(
      "juggler", R"({"layers": [{"name": "Base Layer", "states": [{"name": "juggle", "loop": true}]}]})"));
  // Set to Walk beforehand so that Stand afterwards is a result of the update and not just the
  // pose's starting value.
  figure->pose.action = FigureAction::Walk;
  Drawn(1);
  EXPECT_EQ(figure->pose.action, FigureAction::Stand);
  // A second of frames meets the unlisted state again and again, yet the line must be logged once.
  EXPECT_EQ(log.Count("animator state \"juggle\" has no action in poses.json; the figure stands"), 1);
}

// Counts the gait cycles over 120 short steps, turns them into metres by the length of one cycle,
// and compares that with how far the object went. A mismatch would show as feet sliding over the
// ground.
TEST_F(FigureAnimatorTest, TheLegsCoverTheGroundTheBodyCovers) {
  struct Case {
    const char* name;
    const char* controller;  // root motion moves it; without one a mover does
    const char* parameter;
    float playback;  // the animator's speed, or the mover's
  };
  const Case cases[] = {
      {"walk", kCitizen, "walk", 1},        {"slow walk", kCitizen, "walk", 0.5f}, {"fast walk", kCitizen, "walk", 2},
      {"run", kCitizen, "run", 1},          {"moved by an agent", nullptr, "", 1.2f},
      {"backwards", nullptr, "", -1.0f},
  };
  for (const Case& c : cases) {
    Figure* figure = Make(c.controller);
    engine::Transform* t = figure->transform();
    if (auto* animator = figure->GetComponent<engine::Animator>()) {
      animator->speed = c.playback;
      animator->SetBool(c.parameter, true);
    } else {
      figure->gameObject()->AddComponent<Mover>()->speed = c.playback;
    }
    // The cycle length is later taken from a single speed reading, so the speed has to be steady
    // before measuring starts.
    Drawn(1);  // up to speed
    const Vector3 from = t->position();
    float cycles = 0, phase = figure->pose.gaitPhase;
    for (int i = 0; i < 120; ++i) {
      Drawn(1.0 / 60);
      // The phase wraps at 1, and the remainder gives the shortest way round: from 0.95 to 0.05
      // the difference is -0.9, which becomes +0.1. Going backwards from 0.05 to 0.95 gives -0.1.
      // This holds while one step covers less than half a cycle.
      cycles += std::remainder(figure->pose.gaitPhase - phase, 1.0f);
      phase = figure->pose.gaitPhase;
    }
    const float distance = engine::Vec3::Distance(t->position(), from);
    const float strides = cycles * engine::FigureSkeleton::CycleLength(figure->look.height, figure->pose.speed);
    // Guards the next check, whose tolerance is a share of the distance: a figure that stood still
    // would pass it with 0 against 0.
    EXPECT_GT(distance, 0.5f) << c.name;
    // A negative playback must run the gait in reverse, so the strides are expected with a minus
    // sign.
    EXPECT_NEAR(strides, c.playback < 0 ? -distance : distance, 0.03f * distance) << c.name;
    engine::Object::Destroy(figure->gameObject());
    Frames(1);
  }
}

TEST_F(FigureAnimatorTest, NothingIsPosedUnlessDrawnAndAJumpOfTheObjectIsNoStride) {
  Figure* figure = Make(kCitizen);
  figure->GetComponent<engine::Animator>()->SetBool("walk", true);
  // Runs engine frames without a pose update, so the walk parameter must leave no trace in the
  // action, phase or speed.
  Seconds(2);  // headless: nothing draws
  EXPECT_EQ(figure->pose.action, FigureAction::Stand);
  EXPECT_EQ(figure->pose.gaitPhase, 0.0f);
  EXPECT_EQ(figure->pose.speed, 0.0f);

  Figure* warped = Make(nullptr);
  Drawn(0.5);
  // A move of many metres within one frame would look like an enormous speed if it were taken for
  // walking.
  warped->transform()->SetPosition({40, 0, 40});
  Drawn(0.5);
  EXPECT_LT(std::fabs(warped->pose.speed), 0.01f);
  EXPECT_EQ(warped->pose.action, FigureAction::Stand);
}

// The same seed gives the same eight values unless something draws in between. Creating, moving
// and posing a hundred figures between the second seeding and the second run of draws would shift
// the sequence if any of it used the game's generator.
TEST_F(FigureAnimatorTest, FiguresNeverDrawFromTheGamesRandomSequence) {
  auto draws = [] {
    std::vector<float> values;
    for (int i = 0; i < 8; ++i) values.push_back(engine::Random::value());
    return values;
  };
  engine::Random::InitState(99);
  const std::vector<float> plain = draws();
  engine::Random::InitState(99);
  for (int i = 0; i < 100; ++i) {
    // Alternates figures with and without an animator while the remainder steps through the kinds,
    // so both setups are covered.
    Figure* f = Make(i % 2 ? kCitizen : nullptr, static_cast<FigureKind>(i % engine::kFigureKinds));
    f->gameObject()->AddComponent<Mover>()->speed = 1;
  }
  Drawn(0.5);
  EXPECT_EQ(draws(), plain);
}

}  // namespace
