// Controller files: faults are reported with where they are; the shipped controllers carry the
// names the game drives them by and move bodies believably.
#include "tests/support/EngineFixture.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

using ControllerTest = sirens::testing::EngineFixture;

// Each case pairs a controller text with a fragment of the message that must name its fault. Three
// things are required of each: a null result, an error entry carrying the controller's name, and
// that fragment in the log.
TEST_F(ControllerTest, MalformedControllersAreRefusedWithTheFaultNamed) {
  const std::string state = R"({"name": "A", "length": 1})";
  // Wraps states and transitions in an otherwise valid one-layer controller, so the fault under
  // test comes only from what is passed in. The parameters b, f and i give the condition cases a
  // bool, a float and an int to refer to.
  auto layer = [&](const std::string& states, const std::string& transitions = "[]") {
    return R"({"parameters": [{"name": "b", "type": "bool"}, {"name": "f", "type": "float"}, {"name": "i", "type": "int"}], "layers": [{"name": "L", "states": )" +
           states + R"(, "transitions": )" + transitions + "}]}";
  };
  // The numeric cases sit just outside what the target type can represent: 99999999999 is above
  // the 2147483647 of a 32-bit int, 1.5 is not whole, and 1e300 is far above the roughly 3.4e38 a
  // float reaches.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{", "parse error"},
      {R"({"layers": []})", "the controller has no layers"},
      {layer("[" + state + ", " + state + "]"), "state 'A' is declared twice"},
      {layer(R"([{"name": "A", "lenght": 1}])"), "unknown field 'lenght'"},
      {layer(R"([{"name": "A", "length": 0}])"), "'length' must be above 0"},
      {layer("[" + state + "]", R"([{"from": "A", "to": "B", "exitTime": 1}])"), "no state 'B' in layer 'L'"},
      {layer("[" + state + "]", R"([{"from": "A", "to": "A"}])"), "has neither conditions nor an exit time"},
      {layer("[" + state + "]", R"([{"from": "A", "to": "A", "conditions": [{"parameter": "x", "mode": "If"}]}])"),
       "no parameter 'x'"},
      {layer("[" + state + "]", R"([{"from": "A", "to": "A", "conditions": [{"parameter": "f", "mode": "If"}]}])"),
       "mode If does not apply to parameter 'f'"},
      {layer("[" + state + "]", R"([{"from": "A", "to": "A", "conditions": [{"parameter": "b", "mode": "Is"}]}])"),
       "mode 'Is' is not"},
      {R"({"parameters": [{"name": "p", "type": "string"}], "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
       "type must be float, int, bool or trigger"},
      // Numbers the types they go into cannot hold (found by fuzzing: they wrapped, or were undefined).
      {layer("[" + state + "]", R"([{"from": "A", "to": "A", "conditions": [{"parameter": "i", "mode": "Equals", "threshold": 99999999999}]}])"),
       "'threshold' must be a whole number an int holds"},
      {layer("[" + state + "]", R"([{"from": "A", "to": "A", "conditions": [{"parameter": "i", "mode": "NotEqual", "threshold": 1.5}]}])"),
       "'threshold' must be a whole number an int holds"},
      {R"({"parameters": [{"name": "i", "type": "int", "default": 99999999999}], "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
       "'default' must be an integer an int holds"},
      {layer(R"([{"name": "A", "length": 1e300}])"), "'length' must be a number a float holds"},
      // Two names with one CRC-32: the animator could not tell them apart by hash.
      {R"({"parameters": [{"name": "p29685295", "type": "bool"}, {"name": "p32060020", "type": "bool"}], "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
       "two parameter names share one hash"},
  };
  // The log is cleared for each case, since a message left by an earlier one could otherwise
  // satisfy the check of a later one.
  for (const auto& [text, fault] : cases) {
    log.Clear();
    EXPECT_EQ(AnimatorController::Parse("Bad", text), nullptr) << text;
    EXPECT_TRUE(log.Contains(LogType::Error, "Animator controller 'Bad': ")) << text;
    EXPECT_TRUE(log.Contains(fault)) << "expected '" << fault << "' for " << text;
  }
  EXPECT_TRUE(AnimationClip::LoadedClips().empty()) << "a refused controller loads no clips";

  // A missing file takes another path than a malformed text: Load returns null as well, but the
  // error quotes the resource path.
  log.Clear();
  EXPECT_EQ(AnimatorController::Load("Mirelund/Animators/Nothing"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "'Mirelund/Animators/Nothing' not found"));
}

TEST_F(ControllerTest, EveryParameterIsFoundByItsHashAndNoOtherHashFindsOne) {
  // Enough parameters that some share a first slot in the lookup table and probe on.
  std::string parameters;
  // Builds p0 to p69 as a comma-separated list, with no comma before the first. Parameters keep
  // their order of declaration, so the index expected for "p" + i is i itself.
  for (int i = 0; i < 70; ++i) parameters += std::string(i ? ", " : "") + R"({"name": "p)" + std::to_string(i) + R"(", "type": "int"})";
  const auto c = AnimatorController::Parse(
      "Many", R"({"parameters": [)" + parameters + R"(], "layers": [{"name": "L", "states": [{"name": "A"}]}]})");
  ASSERT_NE(c, nullptr);
  for (int i = 0; i < 70; ++i) EXPECT_EQ(c->ParameterIndex(Animator::StringToHash("p" + std::to_string(i))), i);
  // Near misses must give -1: one number past the last, a different case, an empty name and a
  // trailing space.
  for (const char* absent : {"p70", "P1", "", "p0 "}) EXPECT_EQ(c->ParameterIndex(Animator::StringToHash(absent)), -1) << absent;

  // A controller may leave out its parameters altogether. A lookup in it has to come back with -1
  // as well.
  const auto none = AnimatorController::Parse("None", R"({"layers": [{"name": "L", "states": [{"name": "A"}]}]})");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->ParameterIndex(Animator::StringToHash("p0")), -1);
}

// An animator on a fresh body with a shipped controller, root motion on.
Animator* Body(const char* controller) {
  auto* a = GameObject::Create("body")->AddComponent<Animator>();
  // Root motion lets the clips move the body's transform, which the pace and turn tests read back.
  a->applyRootMotion = true;
  a->SetRuntimeAnimatorController(AnimatorController::Load(controller));
  return a;
}

void Play(Animator* a, float seconds) {
  for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) a->Update(1.0f / 60);
}

// Asks about layer 0 only, which the citizen's test below pins as "Base Layer".
bool In(const Animator* a, const char* state) { return a->GetCurrentAnimatorStateInfo(0).IsName(state); }

TEST_F(ControllerTest, TheCitizensControllerHasTheNamesTheCrowdUses) {
  auto c = AnimatorController::Load("Mirelund/Animators/LocomotionController");
  ASSERT_TRUE(c);
  // Compares the shared pointers, not the contents: a second load has to return the very same
  // object.
  EXPECT_EQ(AnimatorController::Load("Mirelund/Animators/LocomotionController"), c) << "read once, then shared";
  using T = AnimatorControllerParameterType;
  const std::vector<std::pair<const char*, T>> parameters = {
      {"walk", T::Bool},          {"run", T::Bool},           {"value_WalkingSpeed", T::Float},
      {"velx", T::Float},         {"vely", T::Float},         {"step_right", T::Trigger},
      {"step_left", T::Trigger},  {"nothingToDo", T::Trigger}, {"interact", T::Bool},
      {"frente_a_frente", T::Bool}, {"value_MoodArousal", T::Float}, {"action", T::Int},
      {"ataca", T::Bool},         {"mate", T::Bool},          {"initiativeWin", T::Bool},
      {"initiativeLose", T::Bool}, {"noInitiativeWin", T::Bool}, {"noInitiativeLose", T::Bool}};
  for (const auto& [name, type] : parameters) {
    const int i = c->ParameterIndex(Animator::StringToHash(name));
    // Stops the test on a missing name, because the -1 would otherwise be used as an index into
    // parameters on the next line.
    ASSERT_GE(i, 0) << name;
    EXPECT_EQ(c->parameters[i].type, type) << name;
  }
  const int base = c->LayerIndex("Base Layer");
  ASSERT_EQ(base, 0);
  // States have to be found both by their path with the layer in front, as in "Base
  // Layer.Restart", and by their bare name, as in "idle".
  for (const char* state : {"Base Layer.Restart", "Base Layer.WalkBack", "Base Layer.turning-right",
                            "Base Layer.turning-left", "idle", "walk", "run", "fight", "talk", "eat"})
    EXPECT_GE(c->StateIndex(base, Animator::StringToHash(state)), 0) << state;
}

TEST_F(ControllerTest, AWalkingCitizenMovesAtAWalkersPaceAndAStepTurnsIt) {
  Animator* a = Body("Mirelund/Animators/LocomotionController");
  a->SetBool("walk", true);
  // Half a second passes before the start position is taken, so that getting from standing into
  // the walk does not pull the average down.
  Play(a, 0.5f);
  const float start = a->transform()->position().z;
  Play(a, 2.0f);
  // Distance along z over the 2 s measured. The limits below therefore accept 2.2 to 3.6 units of
  // travel.
  const float pace = (a->transform()->position().z - start) / 2.0f;
  EXPECT_GT(pace, 1.1f);
  EXPECT_LT(pace, 1.8f);

  // The walk flag stays set, so run has to win over it. Over 1 s the body must cover more than 2.5
  // units, clear of the 1.8 a second allowed for walking.
  a->SetBool("run", true);
  Play(a, 0.5f);
  const float runStart = a->transform()->position().z;
  Play(a, 1.0f);
  EXPECT_GT(a->transform()->position().z - runStart, 2.5f) << "running is well above walking";

  // A left step turns towards negative yaw. Multiplying by the sign lets both directions share one
  // pair of limits.
  for (const auto& [trigger, sign] : {std::pair{"step_right", 1.0f}, std::pair{"step_left", -1.0f}}) {
    a->SetBool("run", false);
    a->SetBool("walk", false);
    // On the first pass the body is still running, so it gets a second to come to rest. The
    // trigger is meant to be set from idle.
    Play(a, 1.0f);
    ASSERT_TRUE(In(a, "idle"));
    // Facing is reset on each pass, so the second turn is measured from zero and not from where
    // the first one ended.
    a->transform()->SetRotation(Quat::Identity());
    a->SetTrigger(trigger);
    // A short look while the turn is under way; the full second after it lets the turn finish and
    // return to idle.
    Play(a, 0.2f);
    EXPECT_TRUE(In(a, trigger == std::string("step_right") ? "turning-right" : "turning-left"));
    Play(a, 1.0f);
    // Euler angles may come back as 0 to 360, so DeltaAngle brings them to the short way round. A
    // left turn read as 315 becomes -45, and the sign of -1 makes it 45, inside the 25 to 90
    // accepted.
    const float yaw = Mathf::DeltaAngle(0.0f, a->transform()->eulerAngles().y) * sign;
    EXPECT_GT(yaw, 25.0f) << trigger;
    EXPECT_LT(yaw, 90.0f) << trigger;
    EXPECT_TRUE(In(a, "idle")) << "a step turn ends where it started";
  }
}

TEST_F(ControllerTest, InteractionStatesPlayOnceOnTheirFlags) {
  Animator* a = Body("Mirelund/Animators/LocomotionController");
  Play(a, 0.1f);
  // The three flags together select the winning side of a fight: one for interacting, one for the
  // kind, one for the outcome.
  a->SetBool("interact", true);
  a->SetBool("ataca", true);
  a->SetBool("initiativeWin", true);
  Play(a, 0.2f);
  EXPECT_TRUE(In(a, "fight-win"));
  a->SetBool("ataca", false);  // what the interaction reset does when the state ends
  a->SetBool("initiativeWin", false);
  // Long enough for the fight to play out. Only the kind and the outcome were cleared; interact is
  // still true, and the body must return to idle all the same.
  Play(a, 2.5f);
  EXPECT_TRUE(In(a, "idle"));

  // The integer picks the action, here 8 for "eat", with interact still set from the fight above.
  a->SetInteger("action", 8);
  Play(a, 0.2f);
  EXPECT_TRUE(In(a, "eat"));
}

TEST_F(ControllerTest, WorkersPlayTheirClassStateWithTheClipOfItsSlot) {
  auto base = AnimatorController::Load("Mirelund/Animators/Mercadeiro");
  ASSERT_TRUE(base);
  // The override wraps the loaded base and replaces clips by slot name, while states and
  // parameters are still those of the base.
  auto over = std::make_shared<AnimatorOverrideController>(base);
  log.Clear();
  over->SetClip("state1", AnimationClip::Find("Hammering"));
  over->SetClip("state9", AnimationClip::Find("Trading"));
  // Both slot names and both clips must be accepted without a word in the log, which was cleared
  // just before.
  EXPECT_TRUE(log.Entries().empty());
  // The class states are named by bare digits, "1" to "8", and are looked up by the hash of that
  // text.
  for (int n = 1; n <= 8; ++n) EXPECT_GE(base->StateIndex(0, Animator::StringToHash(std::to_string(n))), 0) << n;

  Animator* worker = Body("Mirelund/Animators/Mercadeiro");
  // Replaces the plain controller that Body has just assigned, so from here on the worker runs on
  // the override.
  worker->SetRuntimeAnimatorController(over);
  worker->Update(0.0f);
  worker->SetInteger("Animation_State", 1);
  worker->SetInteger("Num_Mercadeiro", 1);
  // This is the animator's own Play, which jumps to a state by name. The Play on the next line is
  // the helper above, which lets time pass.
  worker->Play("1");
  Play(worker, 1.0f);
  ASSERT_TRUE(In(worker, "1"));
  // The state's length matches the Hammering clip put into slot "state1", which shows that the
  // override reaches the playing state.
  EXPECT_FLOAT_EQ(worker->GetCurrentAnimatorStateInfo(0).length, AnimationClip::Find("Hammering")->length);

  worker->SetBool("walk", true);  // off to the delivery place
  worker->SetInteger("Animation_State", 2);
  Play(worker, 1.0f);
  EXPECT_TRUE(In(worker, "walk"));
  // Root motion has to work under an override controller too: a second of walking must carry the
  // worker more than 0.5 units.
  EXPECT_GT(worker->transform()->position().z, 0.5f);
  // Walk is cleared before the jump by name, so the flag no longer asks for walking during the
  // second that follows.
  worker->SetBool("walk", false);
  worker->Play("Transaction");
  Play(worker, 1.0f);
  EXPECT_TRUE(In(worker, "Transaction"));

  Animator* merchant = Body("Mirelund/Animators/Mercadeiro");
  // Setting the number alone must lead to state "3" through the controller's own transitions.
  merchant->SetInteger("Num_Mercadeiro", 3);  // its idle action, never played by name
  Play(merchant, 0.5f);
  EXPECT_TRUE(In(merchant, "3"));
}

TEST_F(ControllerTest, PassengerAndDoorFollowTheirStateNumbers) {
  Animator* passenger = Body("Animators/Passenger");
  Animator* door = Body("Animators/CarDoor");
  struct Step {
    Animator* a;
    const char* parameter;
    int value;
    float seconds;
    const char* state;
  };
  // The order matters: each step starts from the state its animator was left in by the one before.
  // Passing value 2 twice shows GetIn after 0.5 s and Sit after 2 s more, so that change comes
  // from time alone. The door goes from Opening to Open in the same way.
  const std::vector<Step> steps = {
      {passenger, "PassengerState", 1, 0.5f, "Walk"},  {passenger, "PassengerState", 2, 0.5f, "GetIn"},
      {passenger, "PassengerState", 2, 2.0f, "Sit"},   {passenger, "PassengerState", 1, 0.5f, "Walk"},
      {passenger, "PassengerState", 10, 3.0f, "Die"},  {door, "OpenDoor", 1, 0.2f, "Opening"},
      {door, "OpenDoor", 1, 1.0f, "Open"},             {door, "OpenDoor", 2, 0.2f, "Closing"},
      {door, "OpenDoor", 0, 1.0f, "Closed"},
  };
  for (const Step& s : steps) {
    s.a->SetInteger(s.parameter, s.value);
    Play(s.a, s.seconds);
    EXPECT_TRUE(In(s.a, s.state)) << s.parameter << " " << s.value << " should reach " << s.state;
  }
  // Body switched root motion on and the passenger has been through Walk twice, yet its position
  // must be exactly zero: these clips may not move it.
  EXPECT_EQ(passenger->transform()->position(), Vec3::zero) << "its navigation agent moves the passenger";
}

}  // namespace
