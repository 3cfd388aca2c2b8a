// Passengers: the car passenger's boarding in order and on time, the boarding distances, the
// open three-wheeler without doors, getting off to the drop point, the look target, and the walks
// that cannot be finished (a blocked way, a passenger knocked off the navigation mesh).
#include "content/scenes/PassengerParts.h"
#include "game/LookAt.h"
#include "game/PassengerController.h"
#include "game/PassengerController_Tuk.h"
#include "game/PassengerWatch.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleCamera.h"
#include "tests/game/BoardingScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::GameObject;
using engine::Time;
using engine::Vector3;
using engine::Vec3::Distance;
using game_test::BoardingScene;

constexpr const char* kCar = "City Ambulance";
constexpr const char* kTuk = "Tuk-Tuk Medic";

// Adds to the boarding scene the readings these tests share. Each looks at the live scene objects
// rather than at a copy, so it tells how things stand at the moment of the call.
class PassengerTest : public BoardingScene {
 protected:
  // The vehicle counts as held while its rigid body is kinematic, since forces do not move a
  // kinematic body.
  bool Held() const { return vehicle->Rigid()->isKinematic(); }
  // Parked takes both conditions: the vehicle camera switched off and the rig within a millimetre
  // of the viewpoint. A false result therefore proves just that one of the two has ended, not
  // which.
  bool CameraParked() const {
    const engine::Transform* rig = Named(Passenger::kVehicleCamera);
    const engine::Transform* view = Named(Passenger::kViewpoint);
    return !rig->gameObject()->GetComponent<vehicle::VehicleCamera>()->enabled() &&
           Distance(rig->position(), view->position()) < 1e-3f;
  }
  float Music() const { return GameObject::Find(Passenger::kMusic)->GetComponent<engine::AudioSource>()->volume(); }
  // Counts the one-shot sounds started on the holder's source, so a test for 1 fails both when the
  // sound is missing and when it is played twice.
  static int Sounds(const engine::GameObject* holder) {
    return holder->GetComponent<engine::AudioSource>()->oneShotCount();
  }
  // Walks the passenger to the vehicle and returns the game time boarding began, or -1.
  double WalkAndBoard() {
    passenger->Walk();
    // Boarding must begin within 20 seconds. The -1 cannot be mistaken for a game time, so callers
    // assert that the result is at least 0 before they measure from it.
    if (!RunUntil([&] { return passenger->isSit; }, 20)) return -1;
    return Time::timeAsDouble();
  }
};

TEST_F(PassengerTest, ACarPassengerWalksGetsInThroughTheDoorAndRidesWhileTheVehicleWaits) {
  Build(kCar, {5, 0, 0});
  // The cast is unchecked and holds because the ambulance's passenger is a PassengerController;
  // the three-wheeler has its own kind, PassengerController_Tuk, without doors.
  auto* rider = static_cast<PassengerController*>(passenger);
  ASSERT_TRUE(rider->RightDoor) << "Check found the doors a second after the first frame";
  ASSERT_TRUE(rider->LeftDoor);
  passenger->Walk();
  const Vector3 parked = vehicle->transform()->position();
  EXPECT_EQ(State(), Passenger::kWalk);
  EXPECT_FALSE(passenger->GetComponent<engine::BoxCollider>()->enabled()) << "a walking passenger cannot be run over";
  EXPECT_TRUE(Held());
  EXPECT_TRUE(CameraParked());
  EXPECT_FLOAT_EQ(Music(), Passenger::kBoardingMusicVolume);
  // The key stays down through the whole boarding. Without it, a vehicle that stands still would
  // prove nothing about being held, and the drive at the end of the test relies on the same key
  // press.
  engine::Input::FeedKey(engine::KeyCode::UpArrow, true);  // the player tries to drive off meanwhile

  ASSERT_TRUE(RunUntil([&] { return passenger->isSit; }, 20));
  // Arrival is the zero point for the step times below; the length of the walk does not matter to
  // them.
  const double t0 = Time::timeAsDouble();
  EXPECT_LT(Distance(passenger->transform()->position(), enter->position()), 0.3f);
  EXPECT_TRUE(log.Contains("UpdatePassenger"));
  EXPECT_TRUE(log.Contains("passenger"));
  EXPECT_EQ(State(), Passenger::kGetIn);
  // On arrival the target moves on from the boarding point to the seat.
  EXPECT_EQ(passenger->target->gameObject()->name, Passenger::kSeat);

  // Each step of the boarding, just before and just after its time from arrival.
  struct Step {
    // Seconds of game time after arrival.
    double at;
    const char* what;
    // What must hold shortly before the step and shortly after it. The functions capture the
    // test's locals by reference, so they must be called while those are in scope.
    std::function<bool()> before, after;
  };
  const engine::Transform* seat = Named(Passenger::kSeat);
  // Listed in rising time, because the loop below runs one game clock forward. RightDoor() reads 0
  // at rest, 1 once opened and 2 while closing.
  const std::vector<Step> steps = {
      {0.7, "the door opens with its sound", [&] { return RightDoor() == 0; },
       [&] { return RightDoor() == 1 && Sounds(rider->DoorSoundOpen.get()) == 1; }},
      {1.7, "the glide to the seat starts", [&] { return !passenger->Sitting && passenger->PassengerNav->enabled(); },
       [&] { return passenger->Sitting && !passenger->PassengerNav->enabled(); }},
      {2.95, "the door closes and the passenger rides on the seat",
       [&] { return RightDoor() == 1 && !passenger->transform()->parent(); },
       [&] { return RightDoor() == 2 && passenger->transform()->parent() == seat; }},
      {3.95, "the door rests and the vehicle and camera are given back",
       [&] { return RightDoor() == 2 && Held() && CameraParked() && !PassengerController::isSitted; },
       [&] {
         // Everything lent for the boarding is returned in one step: the vehicle, the camera and
         // the music volume. The controller also switches itself off, so isSitted is what still
         // tells that the passenger is aboard.
         return RightDoor() == 0 && !Held() && !CameraParked() && PassengerController::isSitted &&
                !passenger->enabled() && !passenger->Sitting && Music() == Passenger::kMusicVolume &&
                Sounds(rider->DoorSoundClose.get()) == 1;
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Looking 0.04 s to either side pins the step's time: the door that opens at 0.7 must be still
    // at 0.66 and open at 0.74, so a step that comes too early or too late fails one of the two.
    RunTo(t0, step.at - 0.04);
    EXPECT_TRUE(step.before());
    // Checked ahead of the step, so the last pass covers 3.91 s, just before the release at 3.95.
    EXPECT_TRUE(Held()) << "the vehicle is held until boarding ends";
    EXPECT_LT(Distance(vehicle->transform()->position(), parked), 1e-3f) << "the held vehicle does not move";
    RunTo(t0, step.at + 0.04);
    EXPECT_TRUE(step.after());
  }
  EXPECT_LT(Distance(passenger->transform()->position(), seat->position()), 0.05f) << "it reached the seat";
  EXPECT_FALSE(passenger->GetComponent<LookAt>()->enabled());

  Seconds(2);  // now the gas drives the vehicle, and the passenger rides along
  // Releases the key that has been down since the walk began.
  engine::Input::FeedKey(engine::KeyCode::UpArrow, false);
  EXPECT_GT(Distance(vehicle->transform()->position(), parked), 1.0f);
  // The vehicle has gone over a metre while the passenger is still within 5 cm of the seat, so it
  // moves with its parent.
  EXPECT_LT(Distance(passenger->transform()->position(), seat->position()), 0.05f);
}

TEST_F(PassengerTest, APassengerBoardsOnlyWithinItsKindsDistanceOfTheBoardingPoint) {
  struct Case {
    const char* vehicle;
    float away;
    bool boards;
  };
  // Each pair lies close to either side of the limit: between 0.29 and 0.31 for the car, between
  // 1.45 and 1.55 for the three-wheeler. Changing either limit means changing its pair.
  for (const Case& c :
       {Case{kCar, 0.29f, true}, Case{kCar, 0.31f, false}, Case{kTuk, 1.45f, true}, Case{kTuk, 1.55f, false}}) {
    SCOPED_TRACE(testing::Message() << c.vehicle << " at " << c.away);
    // Walk is not called: a passenger placed near enough boards from where it stands, so the
    // distance alone decides.
    Build(c.vehicle, {c.away, 0, 0});
    Frames(3);
    EXPECT_EQ(passenger->isSit, c.boards);
    if (!c.boards) {
      // Compared just for a passenger that is still waiting, because boarding turns the target
      // from the boarding point to the seat.
      EXPECT_NEAR(passenger->dist, c.away, 0.01f);
    }
  }
}

TEST_F(PassengerTest, AThreeWheelerPassengerClimbsOnWithoutADoorAndSitsHigherOnItsAgent) {
  Build(kTuk, {5, 0, 0});
  EXPECT_EQ(GameObject::Find("DoorR"), nullptr) << "an open three-wheeler has no doors";
  const double t0 = WalkAndBoard();
  // Stops here when boarding did not begin; the times below would otherwise be counted from -1.
  ASSERT_GE(t0, 0);
  EXPECT_TRUE(Held());
  EXPECT_TRUE(CameraParked());
  EXPECT_GT(log.Count("."), 10) << "it prints its distance every frame";

  // Sitting down is bracketed around 1.5 s and the release of the vehicle around 2.5 s, each by
  // 0.04 s.
  RunTo(t0, 1.46);
  EXPECT_FALSE(passenger->Sitting);
  EXPECT_FLOAT_EQ(passenger->PassengerNav->baseOffset(), 0);
  RunTo(t0, 1.54);
  EXPECT_TRUE(passenger->Sitting);
  // The seated height comes from the agent's base offset, which was still 0 before sitting down.
  EXPECT_FLOAT_EQ(passenger->PassengerNav->baseOffset(), PassengerController_Tuk::kSeatedOffset);
  // There is no glide here: the passenger is on the seat as soon as it sits, whereas the car's
  // passenger is given its parent 1.25 s after its glide starts (1.7 to 2.95).
  EXPECT_EQ(passenger->transform()->parent(), Named(Passenger::kSeat));
  EXPECT_FALSE(passenger->PassengerNav->enabled());
  RunTo(t0, 2.46);
  EXPECT_TRUE(Held());
  RunTo(t0, 2.54);
  EXPECT_FALSE(Held());
  EXPECT_FALSE(CameraParked());
  EXPECT_TRUE(PassengerController_Tuk::isSitted);
  EXPECT_FALSE(PassengerController::isSitted) << "each kind has its own flag";
  EXPECT_FALSE(log.Contains(engine::LogType::Warning, "Passenger"));

  // No frame runs between this call and the checks, so GetOff itself must lower the offset and
  // switch the agent on again.
  passenger->GetOff();
  EXPECT_FLOAT_EQ(passenger->PassengerNav->baseOffset(), 0) << "back down before it gets off";
  EXPECT_TRUE(passenger->PassengerNav->enabled());
}

TEST_F(PassengerTest, GetOffWalksFromTheSeatToTheDropPointAndStandsThere) {
  Build(kCar, {4, 0, 0});
  // Called before boarding, GetOff must turn back early: it warns, and the message of a real
  // departure stays out of the log.
  passenger->GetOff();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GetOff ignored, not seated"));
  EXPECT_FALSE(log.Contains("GetOff Called"));

  ASSERT_GE(WalkAndBoard(), 0);
  // Boarding takes 3.95 s from arrival, so four seconds just cover it.
  Seconds(4);
  ASSERT_TRUE(PassengerController::isSitted);
  passenger->GetOff();
  EXPECT_TRUE(log.Contains("GetOff Called"));
  // Leaves the seat within the call; while still its child, the passenger would be carried along
  // by the vehicle.
  EXPECT_EQ(passenger->transform()->parent(), nullptr);
  EXPECT_EQ(passenger->target->gameObject()->name, Passenger::kDropPoint);
  EXPECT_EQ(State(), Passenger::kWalk);
  const engine::Transform* drop = Named(Passenger::kDropPoint);
  ASSERT_TRUE(RunUntil([&] { return State() == Passenger::kStand; }, 30)) << "it stands once it is there";
  // Heights are set to 0 on both sides, so the arrival distance is measured along the ground and a
  // difference in height between the two points does not count.
  const Vector3 at = passenger->transform()->position(), there = drop->position();
  EXPECT_LT(Distance({at.x, 0, at.z}, {there.x, 0, there.z}), Passenger::kDropArrival);
}

TEST_F(PassengerTest, ThePassengerFacesTheLookTargetAndChangeLookAtTakesItAgain) {
  Build(kCar, {3, 0, 0});
  auto* look = passenger->GetComponent<LookAt>();
  const engine::Transform* screen = Named(LookAt::kLookTarget);
  EXPECT_EQ(look->target.get(), screen) << "taken on the first frame";
  const Vector3 toward = engine::Vec3::Normalized(screen->position() - passenger->transform()->position());
  // A dot product of unit vectors above 0.999 allows an error of about 2.6 degrees.
  EXPECT_GT(engine::Vec3::Dot(passenger->transform()->forward(), toward), 0.999f);

  GameObject* other = GameObject::Create("Elsewhere");
  other->transform()->SetPosition({-20, 0, -20});
  // The old screen must be gone before another object takes its name, otherwise two objects would
  // answer to the name when ChangeLookAt picks its target.
  engine::Object::Destroy(screen->gameObject());
  Frames(1);
  other->name = LookAt::kLookTarget;
  look->ChangeLookAt();
  Frames(1);
  EXPECT_EQ(look->target.get(), other->transform());
  const Vector3 now = engine::Vec3::Normalized(other->transform()->position() - passenger->transform()->position());
  EXPECT_GT(engine::Vec3::Dot(passenger->transform()->forward(), now), 0.999f);
}

TEST_F(PassengerTest, APassengerWhoseWayIsBlockedGivesUpAndTheSceneIsTold) {
  // The passenger waits on an island of its own, with nothing walkable between it and the vehicle.
  Build(kCar, {40, 0, 0}, [] {
    GameObject* island = GameObject::CreatePrimitive(engine::PrimitiveType::Plane);
    island->transform()->SetPosition({42, 0, 0});
    // Walkable ground of its own puts the passenger on the mesh, so what fails is the way to the
    // vehicle and not its footing.
    island->AddComponent<engine::NavMeshWalkable>();
  });
  auto* watch = passenger->GetComponent<PassengerWatch>();
  int stuck = 0;
  watch->onStuck.AddListener([&] { ++stuck; });  // where a level ends itself with a reason
  passenger->Walk();
  ASSERT_TRUE(Held());
  // One second short of the stall time the watch must still be patient; the wait that follows lets
  // it run out.
  Seconds(watch->stallTime - 1);
  EXPECT_EQ(stuck, 0);
  ASSERT_TRUE(RunUntil([&] { return stuck > 0; }, 20));
  EXPECT_EQ(stuck, 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "cannot reach 'EnterR': its way there is blocked"));
  EXPECT_FALSE(Held()) << "the vehicle is given back";
  EXPECT_FALSE(CameraParked());
  EXPECT_EQ(State(), Passenger::kStand);
  // The watch ends with the report, which is why the further ten seconds bring no second one.
  EXPECT_FALSE(watch->watching());
  Seconds(10);
  EXPECT_EQ(stuck, 1) << "told once";
}

TEST_F(PassengerTest, APassengerKnockedOffTheMeshIsBroughtBackOrGivesUpWhenNoMeshIsNear) {
  struct Case {
    float height;
    bool back;
  };
  // A lift of 2.5 m is near enough to the mesh for the passenger to be put back; from 10 m it is
  // not.
  for (const Case& c : {Case{2.5f, true}, Case{10, false}}) {
    SCOPED_TRACE(testing::Message() << "knocked " << c.height << " m up");
    Build(kCar, {6, 0, 0});
    int stuck = 0;
    passenger->GetComponent<PassengerWatch>()->onStuck.AddListener([&] { ++stuck; });
    passenger->Walk();
    // Lets the passenger get under way, so the knock interrupts a walk.
    Seconds(0.5);
    // Sets the transform directly, past the navigation agent, as a collision would move it.
    passenger->transform()->SetPosition(passenger->transform()->position() + Vector3{0, c.height, 0});
    // A few frames must be enough: losing the mesh is acted on at once, without waiting for a
    // stall.
    Frames(3);
    EXPECT_EQ(passenger->PassengerNav->isOnNavMesh(), c.back);
    EXPECT_EQ(log.Contains("is back on the navigation mesh"), c.back);
    EXPECT_EQ(stuck, c.back ? 0 : 1);
    if (c.back) {
      EXPECT_TRUE(RunUntil([&] { return passenger->isSit; }, 20)) << "it walks on and boards";
    } else {
      EXPECT_TRUE(log.Contains(engine::LogType::Warning, "it is off the navigation mesh"));
      EXPECT_FALSE(Held());
    }
    // Both cases write to one log. The first case's message about being back on the mesh would
    // otherwise fail the second, which expects none.
    log.Clear();
  }
}

TEST_F(PassengerTest, APassengerInASceneWithoutItsVehicleSaysWhatIsMissingAndStaysPut) {
  LoadBuiltScene([&] {
    GameObject* ground = GameObject::CreatePrimitive(engine::PrimitiveType::Plane);
    ground->AddComponent<engine::NavMeshWalkable>();
    passenger = content::BuildPassenger(nullptr, "Passenger", {0, 0, 0}, 0, false)->GetComponent<Passenger>();
  });
  Frames(2);
  // The check for missing parts comes a second after the first frame, so the warning cannot be
  // expected sooner.
  Seconds(1.1);
  EXPECT_TRUE(
      log.Contains(engine::LogType::Warning, "Passenger 'Passenger': the scene has no vehicle under \"Player\""));
  passenger->Walk();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Walk ignored, the scene has no \"EnterR\""));
  EXPECT_EQ(State(), Passenger::kStand);
  // An accepted Walk switches this collider off, so finding it on shows that the refused call
  // changed nothing.
  EXPECT_TRUE(passenger->GetComponent<engine::BoxCollider>()->enabled()) << "it can still be run over";
}

TEST_F(PassengerTest, WalkOnceBoardingHasBegunIsIgnored) {
  Build(kCar, {3, 0, 0});
  ASSERT_GE(WalkAndBoard(), 0);
  // One second after arrival the door is open and the glide, due at 1.7 s, has not started, so the
  // boarding is caught midway.
  Seconds(1);
  passenger->Walk();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Walk ignored, boarding has begun"));
  EXPECT_EQ(State(), Passenger::kGetIn);
}

}  // namespace
