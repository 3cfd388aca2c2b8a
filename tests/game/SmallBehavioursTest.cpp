// The small components: rotor spin, the paraglider's rise, the follow camera's target, the fading
// message, the diagnostic that logs its life, the pick-up zone's side camera and the taxi call.
#include "game/CheckTrigger.h"
#include "game/Checking.h"
#include "game/FadingMessage.h"
#include "game/HeliFansRotation.h"
#include "game/Paraglider.h"
#include "game/PlayerTracker.h"
#include "game/TaxiSoundCalling.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::Vec3::Angle;

class SmallBehaviours : public sirens::testing::EngineFixture {};

TEST_F(SmallBehaviours, ARotorSpinsAboutTheFirstAxisSetOnly) {
  struct Case {
    bool x, y, z;
    Vector3 axis;  // the local axis that stays put
  };
  // The axes are tried in the order x, y, z and the first one set wins: x and y together turn
  // about right, y and z about up, and all three again about right.
  for (const Case& c : {Case{true, true, false, engine::Vec3::right}, Case{false, true, true, engine::Vec3::up},
                        Case{false, false, true, engine::Vec3::forward}, Case{true, true, true, engine::Vec3::right}}) {
    SCOPED_TRACE(testing::Message() << c.x << c.y << c.z);
    auto* fan = GameObject::Create("Rotor")->AddComponent<HeliFansRotation>();
    fan->speed = 45;
    fan->x = c.x;
    fan->y = c.y;
    fan->z = c.z;
    Seconds(1);
    const engine::Quaternion turned = fan->transform()->localRotation();
    // A rotation leaves its own axis where it was, so this identifies the axis, while the next
    // check measures the amount: 45 degrees a second for one second. Its 1.5 degrees of slack
    // allow for whole frames not adding up to exactly a second.
    EXPECT_LT(Angle(turned * c.axis, c.axis), 0.01f) << "it turns about its axis";
    EXPECT_NEAR(engine::Quat::Angle(turned, engine::Quat::Identity()), 45, 1.5f) << "at its speed";
    engine::Object::Destroy(fan->gameObject());
  }
  auto* idle = GameObject::Create("Idle")->AddComponent<HeliFansRotation>();
  idle->speed = 45;
  Seconds(1);
  EXPECT_EQ(idle->transform()->localRotation(), engine::Quat::Identity()) << "no axis, no turn";
}

TEST_F(SmallBehaviours, AParagliderRisesOnlyWhileItsMotorRunsFasterThanFive) {
  GameObject* glider = GameObject::Create("Paraglider");
  auto* motor = glider->AddComponent<vehicle::CarMotor>();
  auto* animator = glider->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(engine::AnimatorController::Load("Animators/Paraglider"));
  glider->AddComponent<Paraglider>()->paraglider = animator;
  Frames(1);
  // The limit is strict: 5.0 does not rise and 5.01 does. The slower speeds come after the fast
  // ones to show that the flag is cleared again and not just set.
  for (const auto& [speed, rises] : {std::pair{5.0f, false}, std::pair{5.01f, true}, std::pair{8.0f, true},
                                     std::pair{4.0f, false}, std::pair{0.0f, false}}) {
    // Speed and target speed are set alike, so the motor has no different speed to head for during
    // the frame.
    motor->velocity = motor->targetVelocity = speed;
    Frames(1);
    EXPECT_EQ(animator->GetBool("Rise"), rises) << speed;
  }
  motor->velocity = motor->targetVelocity = 8;
  // The flag changes within a frame, but the animator needs time to pass over into the state.
  Seconds(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Rise")) << "the animation follows";
}

TEST_F(SmallBehaviours, TheCameraFollowsTheCarWhileTheCharacterSitsInItAndTheCharacterOnFoot) {
  auto* tracker = GameObject::Create("Tracker")->AddComponent<PlayerTracker>();
  auto* follow = GameObject::Create("Camera")->AddComponent<vehicle::CameraFollow>();
  auto* walker = GameObject::Create("Walker")->AddComponent<vehicle::WalkingCharacter>();
  auto* car = GameObject::Create("Car")->AddComponent<vehicle::CarMotor>();
  tracker->camTarget = follow;
  tracker->playerController = walker;
  Frames(1);
  EXPECT_EQ(follow->target.get(), walker->transform());
  walker->EnterCar(car);
  // The tracker chooses its target anew as frames run, so each change needs a frame before it
  // shows.
  Frames(1);
  EXPECT_EQ(follow->target.get(), car->transform());
  walker->ExitCar();
  Frames(1);
  EXPECT_EQ(follow->target.get(), walker->transform());
  walker->EnterCar(car);
  // Destroying an object takes its children with it, so the walker is detached first to outlive
  // the car. ExitCar is deliberately not called: the walker has not left the car when it
  // disappears.
  walker->transform()->SetParent(nullptr);
  engine::Object::Destroy(car->gameObject());
  Frames(2);
  EXPECT_EQ(follow->target.get(), walker->transform()) << "a car that is gone is not followed";
}

class FadingMessageTest : public sirens::testing::EngineFixture {
 protected:
  // Builds a message under a canvas of its own and returns its text, which the component later
  // destroys. Callers keep it in a Ref, which turns false at that point, where a plain pointer
  // would dangle.
  static engine::Text* Message() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* go = GameObject::Create("Message", canvas->transform());
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<FadingMessage>();
    return text;
  }
};

TEST_F(FadingMessageTest, AMessageShownAtStartUpFadesOverTheFirstTwoAndAHalfSeconds) {
  const engine::Ref<engine::Text> text = Message();
  Seconds(1);
  // The fade follows the time since start-up, not the age of the message. With a duration of 2.5
  // s, one second gives 1 - 1 / 2.5 = 0.6.
  EXPECT_NEAR(text->color.a, 1 - engine::Time::realtimeSinceStartup() / FadingMessage::DURATION, 1e-4f);
  EXPECT_NEAR(text->color.a, 0.6f, 0.02f);
  EXPECT_FLOAT_EQ(text->color.r, 1) << "the colour keeps its red, green and blue";
  // At about 2.4 s the alpha is 1 - 2.4 / 2.5 = 0.04, nearly gone but still there; the next 0.2 s
  // pass the end.
  Seconds(1.4);
  EXPECT_TRUE(text);
  EXPECT_LT(text->color.a, 0.05f);
  Seconds(0.2);
  EXPECT_FALSE(text) << "gone once the time is up";
}

TEST_F(FadingMessageTest, AMessageMadeAfterThreeSecondsGoesInItsFirstFrame) {
  // Three seconds are already past the 2.5 s counted from start-up, so a message made now has no
  // time left to show.
  Seconds(3);
  const engine::Ref<engine::Text> text = Message();
  Frames(1);
  EXPECT_FALSE(text);
}

TEST_F(SmallBehaviours, TheDiagnosticLogsItsLifeSaysHelloAfterTwoSecondsAndGoesAfterThree) {
  GameObject* go = GameObject::Create("Diagnostic");
  go->AddComponent<Checking>();
  // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first frame.
  EXPECT_TRUE(log.Contains("Checking: Awake"));
  EXPECT_TRUE(log.Contains("Checking: OnEnable"));
  Frames(1);
  EXPECT_TRUE(log.Contains("Checking: Start"));
  // The waits add up to just under 2 s, just over 2 s and then just over 3 s, so the greeting and
  // the removal are each checked close to their time.
  Seconds(1.9);
  EXPECT_FALSE(log.Contains("HEllo"));
  Seconds(0.2);
  EXPECT_TRUE(log.Contains("HEllo"));
  EXPECT_NE(go->GetComponent<Checking>(), nullptr);
  Seconds(1);
  EXPECT_TRUE(log.Contains("Checking: OnDisable"));
  EXPECT_EQ(go->GetComponent<Checking>(), nullptr) << "it removed itself; its object stays";
}

TEST_F(SmallBehaviours, APickUpZoneSwitchesTheSideCameraAsThePlayersVehicleComesAndGoes) {
  engine::PhysicsSystem::Get();
  GameObject* zone = GameObject::Create("Zone");
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->SetSize({4, 4, 4});
  box->SetIsTrigger(true);
  auto* trigger = zone->AddComponent<CheckTrigger>();
  trigger->AS = zone->AddComponent<engine::AudioSource>();
  trigger->AC = engine::AudioClip::Create("Chime", 10);
  GameObject* side = GameObject::Create("Side camera");
  side->SetActive(false);
  trigger->Side_Camera = side;

  auto body = [](const char* tag) {
    GameObject* go = GameObject::Create(tag);
    go->tag = tag;
    // Bodies begin far outside the zone, which reaches 2 units from its centre, so that moving
    // them to the origin is a real entry.
    go->transform()->SetPosition({20, 0, 0});
    go->AddComponent<engine::BoxCollider>();
    // Kinematic bodies stay where the test puts them instead of falling.
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    return go;
  };
  GameObject* stranger = body("Untagged");
  // Lets physics see the body outside the zone before it is moved in.
  Frames(2);
  stranger->transform()->SetPosition({0, 0, 0});
  Frames(3);
  EXPECT_FALSE(side->activeSelf()) << "only the player's vehicle counts";
  stranger->transform()->SetPosition({20, 0, 0});

  GameObject* player = body("Player");
  Frames(2);
  player->transform()->SetPosition({0, 0, 0});
  Frames(3);
  EXPECT_TRUE(side->activeSelf());
  EXPECT_EQ(trigger->AS->oneShotCount(), 1);
  // The zone switches itself off on entry, yet must still handle the exit: trigger callbacks also
  // reach a disabled component. Code that relied on enabled would leave the side camera on.
  EXPECT_FALSE(trigger->enabled());
  player->transform()->SetPosition({20, 0, 0});
  Frames(3);
  EXPECT_FALSE(side->activeSelf()) << "a switched-off zone still hears the vehicle leave";
  // The sound is played once on entry and once more on leaving.
  EXPECT_EQ(trigger->AS->oneShotCount(), 2);
  EXPECT_TRUE(log.Contains("************ TAXI ***************"));
}

TEST_F(SmallBehaviours, TheTaxiCallReportsTheDistanceAndCallsWithinAHundred) {
  GameObject* player = GameObject::Create("Player");
  // The passenger stands at the origin, so the player's x is the distance: 150 is out of range and
  // 99.5 falls within the hundred.
  player->transform()->SetPosition({150, 0, 0});
  GameObject::Create("Passenger")->AddComponent<TaxiSoundCalling>();
  Frames(2);
  EXPECT_TRUE(log.Contains("************  CallTaxiSound Update ************ 150"));
  // The report made in each update has "Update" after the name where the call's message has two
  // spaces, so searching for one does not find the other.
  EXPECT_FALSE(log.Contains("************  CallTaxiSound  ************ "));
  player->transform()->SetPosition({99.5f, 0, 0});
  Frames(1);
  EXPECT_TRUE(log.Contains("************  CallTaxiSound Update ************ 99.5"));
  EXPECT_TRUE(log.Contains("************  CallTaxiSound  ************ "));
}

}  // namespace
