// Trigger and collision callbacks: who receives them, with what, and when they end; the post-step
// event that follows them.
#include "ContactLog.h"
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace sirens::testing;
using ::testing::Contains;
using ::testing::Not;

namespace {

// Moves its object at a constant velocity every fixed step (how kinematic bodies are driven).
class Drive : public MonoBehaviour {
 public:
  // Set by the test after the component is added; in units a second.
  Vector3 velocity{0, 0, 0};
  // World space keeps the direction independent of the object's rotation. At 8 units a second and
  // a step of 0.02 s, this is 0.16 a step.
  void FixedUpdate() override { transform()->Translate(velocity * Time::fixedDeltaTime(), Space::World); }
};

class Contact : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The log is one static list shared by all tests of the process, so entries of an earlier test
    // would otherwise be counted here.
    Contacts().clear();
  }

  // Static as built: a test that wants the box to move adds the Rigidbody itself. Each box carries
  // its own ContactLog, so both sides of a contact are recorded.
  static GameObject* Box(const std::string& name, const Vector3& at, const Vector3& size = {1, 1, 1}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider>()->SetSize(size);
    go->AddComponent<ContactLog>();
    return go;
  }
};

// How the truck gets through the zone: pushed by its velocity, moved by its transform, or moved
// the same way with its collider on a child object.
enum class Mover { Dynamic, Kinematic, ChildOfKinematic };

struct TriggerCase {
  const char* label;
  Mover mover;
};

void PrintTo(const TriggerCase& c, std::ostream* out) { *out << c.label; }

class TriggerPass : public Contact, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerPass, EntersStaysAndLeavesWithTheOtherSideNamedAndTagged) {
  const Mover mover = GetParam().mover;
  ContactLog* finish = nullptr;
  LoadBuiltScene([&] {
    GameObject* zone = Box("Finish", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    finish = zone->GetComponent<ContactLog>();

    GameObject* truck = GameObject::Create("Truck");
    truck->tag = "Player";
    truck->transform()->SetPosition({-4, 0, 0});
    // Added by hand, as the truck does not come from Box: in the child case it must have a body
    // and a log but no collider of its own.
    truck->AddComponent<ContactLog>();
    auto* rb = truck->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    if (mover == Mover::Dynamic) {
      truck->AddComponent<BoxCollider>();
      rb->SetVelocity({8, 0, 0});
    } else {
      rb->SetIsKinematic(true);
      truck->AddComponent<Drive>()->velocity = {8, 0, 0};
      // The bumper is placed in the world first and then hung under the truck, half a unit ahead
      // of it.
      if (mover == Mover::ChildOfKinematic)
        Box("Bumper", {-3.5f, 0, 0})->transform()->SetParent(truck->transform());
      else
        truck->AddComponent<BoxCollider>();
    }
  });
  Frames(1);
  // The zone spans -1 to 1, so a unit box touches it with its centre at -1.5. The truck's collider
  // covers those 2.5 units in about 0.31 s, the bumper its 2 units in 0.25 s. At 0.5 s both are
  // inside.
  Seconds(0.5);
  // Callbacks name the object that holds the touching collider, which in the child case is not the
  // one that holds the body.
  const std::string part = mover == Mover::ChildOfKinematic ? "Bumper" : "Truck";
  EXPECT_EQ(CountOf("Finish TriggerEnter " + part), 1);
  EXPECT_GE(CountOf("Finish TriggerStay " + part), 3);
  EXPECT_EQ(CountOf("Finish TriggerExit " + part), 0);
  ASSERT_NE(finish->lastOther, nullptr);
  // Through attachedRigidbody the zone gets from whichever collider touched it to the truck
  // itself.
  EXPECT_EQ(finish->lastOther->attachedRigidbody()->gameObject()->name, "Truck");
  // The tag is on the truck, not on the bumper, so it can be checked on the collider only when
  // that sits on the truck.
  if (mover != Mover::ChildOfKinematic) {
    EXPECT_TRUE(finish->lastOther->CompareTag("Player"));
  }
  // The body's object hears of it too, also when only a child collider touched.
  EXPECT_EQ(CountOf("Truck TriggerEnter Finish"), 1);
  if (mover == Mover::ChildOfKinematic) {
    EXPECT_EQ(CountOf("Bumper TriggerEnter Finish"), 1);
  }

  // A box is clear of the zone once its centre passes 1.5, at the latest after about 0.69 s; by
  // now 1.3 s have gone by.
  Seconds(0.8);
  EXPECT_EQ(CountOf("Finish TriggerExit " + part), 1);
  EXPECT_EQ(CountOf("Truck TriggerExit Finish"), 1);
  EXPECT_EQ(CountOf("Finish TriggerEnter " + part), 1) << "no second entry";
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerPass,
                         ::testing::Values(TriggerCase{"Dynamic", Mover::Dynamic}, TriggerCase{"Kinematic", Mover::Kinematic},
                                           TriggerCase{"ChildCollider", Mover::ChildOfKinematic}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Contact, DynamicBodyLandingOnAStaticPropReportsContactsToBothSides) {
  ContactLog* box = nullptr;
  GameObject* boxObject = nullptr;
  LoadBuiltScene([&] {
    GameObject* prop = Box("Prop", {0, 0, 0}, {4, 1, 4});
    prop->tag = "prop";
    boxObject = Box("Crate", {0, 3, 0});
    boxObject->AddComponent<Rigidbody>();
    box = boxObject->GetComponent<ContactLog>();
  });
  Frames(1);
  // The fall of 2 units takes about 0.64 s, which leaves time for many steps of contact.
  Seconds(1.5);
  EXPECT_EQ(CountOf("Crate CollisionEnter Prop"), 1);
  EXPECT_EQ(CountOf("Prop CollisionEnter Crate"), 1);
  EXPECT_GE(CountOf("Crate CollisionStay Prop"), 10);
  // The prop's top at 0.5 plus half a crate.
  EXPECT_THAT(boxObject->transform()->position().y, ::testing::FloatNear(1.0f, 0.05f));

  const Collision& c = box->lastCollision;
  EXPECT_TRUE(c.gameObject->CompareTag("prop"));
  // The prop has a collider but no Rigidbody, so there is no body to report.
  EXPECT_EQ(c.rigidbody, nullptr);
  // Fatal, because the next lines read contact 0.
  ASSERT_GT(c.contactCount(), 0);
  EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f) << "normals point from the other side towards the receiver";
  EXPECT_NEAR(c.GetContact(0).point.y, 0.5f, 0.05f);

  // Moved away by its transform, the crate loses the contact without having to slide or bounce
  // off, and both sides must hear of the end.
  boxObject->transform()->SetPosition({10, 3, 0});
  Frames(2);
  EXPECT_EQ(CountOf("Crate CollisionExit Prop"), 1);
  EXPECT_EQ(CountOf("Prop CollisionExit Crate"), 1);
}

TEST_F(Contact, LandingReportsTheApproachVelocity) {
  struct Impact : MonoBehaviour {
    Vector3 relative{0, 0, 0};
    // Kept from the enter callback, as the speed is lost on impact. The value is the other side's
    // velocity minus the receiver's: 0 - (-6.26) gives a positive y.
    void OnCollisionEnter(const Collision& c) override { relative = c.relativeVelocity; }
  };
  Impact* impact = nullptr;
  LoadBuiltScene([&] {
    Box("Prop", {0, 0, 0}, {4, 1, 4});
    GameObject* crate = Box("Crate", {0, 3, 0});
    crate->AddComponent<Rigidbody>();
    impact = crate->AddComponent<Impact>();
  });
  Frames(1);
  Seconds(1.5);
  // Falling 2 units gives about sqrt(2 · 9.81 · 2) = 6.26; the prop rises towards the crate.
  EXPECT_NEAR(impact->relative.y, 6.26f, 0.3f);
}

// Neither pairing has a dynamic body. Bullet by default leaves such pairs out, so their callbacks
// cannot be taken for granted.
enum class Pairing { KinematicStatic, KinematicKinematic };

void PrintTo(Pairing p, std::ostream* out) { *out << (p == Pairing::KinematicStatic ? "KinematicStatic" : "KinematicKinematic"); }

class KinematicPair : public Contact, public ::testing::WithParamInterface<Pairing> {};

TEST_P(KinematicPair, CollisionCallbacksReachBothSides) {
  LoadBuiltScene([&] {
    GameObject* post = Box("Post", {0, 0, 0});
    // Without this body the post is a static collider, which is the other pairing.
    if (GetParam() == Pairing::KinematicKinematic) post->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* walker = Box("Walker", {-3, 0, 0});
    walker->AddComponent<Rigidbody>()->SetIsKinematic(true);
    walker->AddComponent<Drive>()->velocity = {5, 0, 0};
  });
  Frames(1);
  // The unit boxes touch with their centres 1 apart: after 2 units, or 0.4 s at speed 5. The
  // walker is not stopped, passes through and is clear at 0.8 s, so it is still inside at 0.7 s
  // and out at 1.3 s.
  Seconds(0.7);
  EXPECT_EQ(CountOf("Walker CollisionEnter Post"), 1);
  EXPECT_EQ(CountOf("Post CollisionEnter Walker"), 1);
  EXPECT_GE(CountOf("Post CollisionStay Walker"), 2);
  Seconds(0.6);
  EXPECT_EQ(CountOf("Post CollisionExit Walker"), 1);
  EXPECT_EQ(CountOf("Walker CollisionExit Post"), 1);
}

INSTANTIATE_TEST_SUITE_P(Pairs, KinematicPair, ::testing::Values(Pairing::KinematicStatic, Pairing::KinematicKinematic));

class Occupancy : public Contact {
 protected:
  // A trigger zone and a kinematic truck resting inside it.
  void Build() {
    LoadBuiltScene([&] {
      // Both sit at the origin, so the overlap exists from the first step and no movement is
      // needed to start it.
      zone = Box("Zone", {0, 0, 0}, {4, 4, 4});
      zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
      truck = Box("Truck", {0, 0, 0});
      truck->AddComponent<Rigidbody>()->SetIsKinematic(true);
    });
    Frames(3);
    // The starting point the tests rely on: the enter has already been delivered, so whatever they
    // log after clearing belongs to their own change.
    ASSERT_EQ(CountOf("Zone TriggerEnter Truck"), 1);
  }
  GameObject* zone = nullptr;
  GameObject* truck = nullptr;
};

TEST_F(Occupancy, DisabledComponentsOfActiveObjectsStillReceive) {
  Build();
  // The component is switched off but its object stays active, and it is the object's state that
  // decides.
  zone->GetComponent<ContactLog>()->SetEnabled(false);
  Contacts().clear();
  Frames(2);
  // One stay for each of the two frames, since a frame here runs one physics step.
  EXPECT_EQ(CountOf("Zone TriggerStay Truck"), 2);
}

TEST_F(Occupancy, DeactivatingTheObjectInsideEndsTheOverlapForTheOtherSide) {
  Build();
  Contacts().clear();
  // No frame runs between this and the next check: the exit is delivered from within SetActive.
  truck->SetActive(false);
  EXPECT_EQ(CountOf("Zone TriggerExit Truck"), 1) << "the exit comes at once";
  Frames(2);
  EXPECT_THAT(Contacts(), Not(Contains("Truck TriggerExit Zone"))) << "an inactive object receives nothing";
  EXPECT_EQ(CountOf("Zone TriggerStay Truck"), 0);
  truck->SetActive(true);
  // The truck never moved, so a fresh enter shows that the earlier overlap was really forgotten
  // and not just paused.
  Frames(1);
  EXPECT_EQ(CountOf("Zone TriggerEnter Truck"), 1) << "back inside, it enters again";
}

TEST_F(Occupancy, DestroyingTheObjectInsideEndsTheOverlap) {
  Build();
  Contacts().clear();
  Object::Destroy(truck);
  // Unlike deactivation, destruction waits for the frame, and the zone's exit comes with it.
  Frames(1);
  EXPECT_EQ(CountOf("Zone TriggerExit Truck"), 1);
  EXPECT_THAT(Contacts(), Not(Contains("Truck TriggerExit Zone"))) << "an object being destroyed receives nothing";
  Contacts().clear();
  Frames(1);
  // Nothing of the pair may linger: no second exit and no stay for an object that is gone.
  EXPECT_TRUE(Contacts().empty());
}

TEST_F(Occupancy, DeactivatingTheTriggerTellsTheObjectInside) {
  Build();
  Contacts().clear();
  // The reverse of the cases above: the zone goes and the truck, which stays active, is told at
  // once.
  zone->SetActive(false);
  EXPECT_EQ(CountOf("Truck TriggerExit Zone"), 1);
}

TEST_F(Contact, ACallbackThatDeactivatesItsOwnObjectIsSafe) {
  // A coin that switches itself off when picked up, as pick-ups do.
  struct Coin : MonoBehaviour {
    // Runs while the contacts of the step are still being handed out, so the pair changes under
    // the code that is reporting it.
    void OnTriggerEnter(Collider*) override { gameObject()->SetActive(false); }
  };
  GameObject* coin = nullptr;
  LoadBuiltScene([&] {
    coin = Box("Coin", {0, 0, 0});
    coin->GetComponent<BoxCollider>()->SetIsTrigger(true);
    coin->AddComponent<Coin>();
    GameObject* truck = Box("Truck", {-2, 0, 0});
    truck->AddComponent<Rigidbody>()->SetIsKinematic(true);
    truck->AddComponent<Drive>()->velocity = {5, 0, 0};
  });
  Frames(1);
  // The truck touches the coin after 0.2 s and by 0.5 s has reached x = 0.5, where it would still
  // overlap the coin. The exit checked below therefore comes from the coin switching off, not from
  // the truck driving on.
  Seconds(0.5);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(CountOf("Truck TriggerEnter Coin"), 1);
  EXPECT_EQ(CountOf("Truck TriggerExit Coin"), 1);
}

// A post-step listener runs once per physics step, after that step's callbacks, and sees the bodies
// where the step left them; once removed it hears no more, and one that throws is logged.
TEST_F(Contact, PostStepListenersRunAfterEachStepsCallbacks) {
  // Counts the steps independently of the event, as a measure to hold the listener against.
  struct CountSteps : MonoBehaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  GameObject* truck = nullptr;
  CountSteps* counter = nullptr;
  LoadBuiltScene([&] {
    Box("Finish", {0, 0, 0}, {2, 2, 2})->GetComponent<BoxCollider>()->SetIsTrigger(true);
    truck = Box("Truck", {-2, 0, 0});
    auto* rb = truck->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({8, 0, 0});
    counter = truck->AddComponent<CountSteps>();
  });
  Frames(1);
  std::vector<float> seen;
  const int id = Physics::postStep().AddListener([&] {
    // Written into the same log as the contacts, which makes the order of listener and callbacks
    // visible.
    Contacts().push_back("step");
    seen.push_back(truck->transform()->position().x);
  });
  const int before = counter->steps;
  // The truck touches the zone at x = -1.5 after about 0.06 s and gets to about -0.4, so the last
  // step still has stay callbacks to put before the listener.
  Seconds(0.2);
  EXPECT_EQ(CountOf("step"), counter->steps - before);
  EXPECT_EQ(CountOf("Finish TriggerEnter Truck"), 1);
  ASSERT_GE(Contacts().size(), 2u);
  EXPECT_EQ(Contacts().back(), "step");
  EXPECT_NE(Contacts()[Contacts().size() - 2], "step") << "the last step's stay callbacks came before the listener";
  // Exact equality: the transform the listener saw is the one the step left behind.
  EXPECT_EQ(seen.back(), truck->transform()->position().x) << "the body was written back before";
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));

  Physics::postStep().RemoveListener(id);
  // Taken after the removal, so any later "step" line would raise the count.
  const int heard = CountOf("step");
  Physics::postStep().AddListener([] { throw std::runtime_error("probe failed"); });
  Seconds(0.1);
  EXPECT_EQ(CountOf("step"), heard);
  EXPECT_GE(log.Count("probe failed"), 1);
}

// A walker's trigger that senses moving bodies only: the ground, a neighbour walker and a parked
// (kinematic) car never reach it; a moving car does, and a car that parks inside it leaves it,
// one that starts moving inside it enters.
TEST_F(Contact, ATriggerSensingMovingBodiesOnlyHearsOfDynamicBodiesAlone) {
  GameObject* car = nullptr;
  GameObject* parked = nullptr;
  auto walker = [](const std::string& name, const Vector3& at) {
    GameObject* w = Box(name, at);
    w->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* capsule = w->GetComponent<BoxCollider>();
    capsule->SetIsTrigger(true);
    // Narrows the trigger to dynamic bodies; without it the overlaps set up below would be
    // reported.
    capsule->SetSensesMovingBodiesOnly(true);
    return w;
  };
  LoadBuiltScene([&] {
    // The ground's top at -0.4 cuts into the walker's bottom at -0.5. The neighbour and the parked
    // car overlap the walker too, so the zero counts below come from the trigger's choice and not
    // from distance.
    Box("Ground", {0, -0.5f, 0}, {40, 0.2f, 40});
    walker("Walker", {0, 0, 0});
    walker("Neighbour", {0.5f, 0, 0});
    parked = Box("Parked", {0, 0, 0.9f});
    parked->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // At height 0.3 its underside is at -0.2, clear of the ground, and in z it ends at -0.1, clear
    // of the parked car that begins at 0.4.
    car = Box("Car", {-4, 0.3f, -0.6f});  // above the ground, beside the parked car
    auto* rb = car->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({8, 0, 0});
  });
  Frames(1);
  Seconds(0.5);
  EXPECT_EQ(CountOf("Walker TriggerEnter Car"), 1);
  EXPECT_EQ(CountOf("Car TriggerEnter Walker"), 1);
  for (const char* quiet : {"Ground", "Neighbour", "Parked"}) {
    EXPECT_EQ(CountOf(std::string("Walker TriggerEnter ") + quiet), 0) << quiet;
    EXPECT_EQ(CountOf(std::string(quiet) + " TriggerEnter Walker"), 0) << quiet;
  }

  // The car stops inside the walker and parks; the parked car drives off.
  car->transform()->SetPosition({0, 0.3f, -0.6f});
  car->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
  // Lets the overlap settle at the new place before the log is cleared, so that what follows is
  // due to the two switches alone.
  Frames(2);
  Contacts().clear();
  // The car is not moved from here on: turning kinematic is enough to end its overlap, just as
  // turning dynamic is enough to start the parked car's.
  car->GetComponent<Rigidbody>()->SetIsKinematic(true);
  parked->GetComponent<Rigidbody>()->SetIsKinematic(false);
  Frames(3);
  EXPECT_EQ(CountOf("Walker TriggerExit Car"), 1);
  EXPECT_EQ(CountOf("Walker TriggerEnter Parked"), 1);
}

// Whatever a callback or a listener throws, std::exception or not, is logged and the steps go on.
TEST_F(Contact, AThrowingCallbackOrListenerIsLoggedAndTheStepsGoOn) {
  struct Spiky : MonoBehaviour {
    // An int, which a handler for std::exception alone would not catch.
    void OnTriggerEnter(Collider*) override { throw 7; }
  };
  struct Steps : MonoBehaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  Steps* counter = nullptr;
  LoadBuiltScene([&] {
    GameObject* zone = Box("Spikes", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone->AddComponent<Spiky>();
    GameObject* truck = Box("Truck", {-2, 0, 0});
    auto* rb = truck->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({8, 0, 0});
    counter = truck->AddComponent<Steps>();
  });
  Frames(1);
  Physics::postStep().AddListener([] { throw std::string("not an exception class"); });
  Seconds(0.3);
  // The message names the object whose callback threw.
  EXPECT_TRUE(log.Contains(LogType::Exception, "Physics callback of Spikes: a non-standard exception"));
  EXPECT_TRUE(log.Contains(LogType::Exception, "Physics post-step listener: a non-standard exception"));
  EXPECT_EQ(CountOf("Truck TriggerEnter Spikes"), 1) << "the other side still heard of the contact";
  // 0.3 s hold 15 steps of 0.02 s, so none may have been skipped after the throws.
  EXPECT_GE(counter->steps, 15);
}

}  // namespace
