// The vehicle camera: following with easing, the five modes and stepping through them, walls that
// stop the cameras standing off the vehicle, and the in-cab view that sees past the cab.
#include "platform/engine/Renderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/FallGuard.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleSystem.h"
#include "tests/platform/vehicle/VehicleWorld.h"

#include <cmath>

namespace {
using engine::KeyCode;
using engine::Vector3;
using engine::Vec3::Distance;
using engine::Vec3::Dot;
using sirens::testing::VehicleWorld;
using vehicle::VehicleCamera;
using Mode = vehicle::VehicleCamera::CameraMode;

// Puts a vehicle camera beside spawned vehicles, runs frames and measures where the camera stands
// and which way it looks. With no target set, the camera follows the active player vehicle, so
// tests spawn one before the first frame runs. The mode is changed by ChangeCamera, by the C key
// or by writing cameraMode, and a frame has to pass before the camera's position or the cab's
// renderers are read. Expected distances come mainly from the camera's own fields, so new default
// values need few changes here.
class Camera : public VehicleWorld {
 protected:
  VehicleCamera* MakeCamera() { return engine::GameObject::Create("DRAVOCamera")->AddComponent<VehicleCamera>(); }
};

TEST_F(Camera, ThirdPersonEasesInBehindTheActiveVehicle) {
  vehicle::VehicleController* v = Spawn(Model("Fire Engine"));
  VehicleCamera* cam = MakeCamera();
  Frames(1);
  EXPECT_EQ(cam->Followed(), v) << "without a target it follows the active player vehicle";
  // Splits the camera's offset along the vehicle's own right and forward axes, so the checks hold
  // whichever way it faces. Height is taken in the world, and a negative z means behind.
  const auto behind = [&] {
    const Vector3 offset = cam->transform()->position() - v->transform()->position();
    return Vector3{Dot(offset, v->transform()->right()), offset.y, Dot(offset, v->transform()->forward())};
  };
  // Holds after a single frame, so the camera is placed outright the first time and eases only
  // afterwards.
  EXPECT_NEAR(behind().x, 0, 0.01f);
  EXPECT_NEAR(behind().y, cam->height, 0.05f);
  EXPECT_NEAR(behind().z, -cam->distance, 0.05f);
  EXPECT_GT(Dot(cam->transform()->forward(), v->transform()->forward()), 0.9f) << "looking the way the vehicle goes";

  // Moved away, the vehicle is followed with a lag that closes within a couple of seconds.
  v->transform()->SetPosition({30, 0, 0});
  Frames(1);
  // Uses world axes for the resting place, which works because the vehicle was moved but not
  // turned. Of the 30 m jump, more than 20 m must still be open after one frame.
  const float lag = Distance(cam->transform()->position(), v->transform()->position() + Vector3{0, cam->height, -cam->distance});
  EXPECT_GT(lag, 20.0f);
  Seconds(2);
  EXPECT_NEAR(behind().x, 0, 0.05f);
  EXPECT_NEAR(behind().z, -cam->distance, 0.1f);

  // An explicit target wins over the active vehicle.
  vehicle::VehicleController* other = Spawn(Model("City Ambulance"), {-40, 0, 0});
  // Asked without a frame in between: the vehicle spawned last has become the active one, and
  // Followed already answers with it.
  EXPECT_EQ(cam->Followed(), other);
  cam->target = v;
  Frames(1);
  EXPECT_EQ(cam->Followed(), v);
  // The straight line to the camera cannot be longer than distance and height added together, so
  // this bound fails if the camera is still easing across.
  EXPECT_LT(Distance(cam->transform()->position(), v->transform()->position()), cam->distance + cam->height + 0.1f)
      << "a new vehicle to follow is picked up at once";
}

TEST_F(Camera, ModesCycleInOrderAndPlaceTheCameraEach) {
  vehicle::VehicleController* v = Spawn(Model("City Ambulance"));
  VehicleCamera* cam = MakeCamera();
  Frames(1);
  // The camera starts in third person, so that mode comes last and the fifth step checks that the
  // cycle wraps round.
  const Mode order[] = {Mode::FirstPerson, Mode::Top, Mode::Fixed, Mode::Cinematic, Mode::ThirdPerson};
  for (Mode expected : order) {
    cam->ChangeCamera();
    EXPECT_EQ(cam->cameraMode, expected);
    Frames(1);
    const Vector3 car = v->transform()->position();
    const Vector3 at = cam->transform()->position();
    const Vector3 look = cam->transform()->forward();
    switch (expected) {
      case Mode::FirstPerson:
        // Measured in the vehicle's own space, where the middle is 0 and the ends lie half the
        // body's length away.
        EXPECT_LT(std::fabs(v->transform()->InverseTransformPoint(at).z), v->model.body.size.z / 2) << "inside the cab";
        EXPECT_GT(Dot(look, v->transform()->forward()), 0.99f);
        break;
      case Mode::Top:
        EXPECT_NEAR(at.y - car.y, cam->topHeight, 0.01f);
        EXPECT_LT(look.y, -0.99f);
        break;
      case Mode::Fixed: {
        // Drives off for a second, so that staying put and turning to watch become two things that
        // can be told apart.
        Key(KeyCode::UpArrow, true);
        Seconds(1);
        Key(KeyCode::UpArrow, false);
        EXPECT_EQ(cam->transform()->position(), at) << "a fixed camera stays put";
        const Vector3 toCar = engine::Vec3::Normalized(v->transform()->position() - at);
        EXPECT_GT(Dot(cam->transform()->forward(), toCar), 0.99f) << "and watches the vehicle";
        break;
      }
      case Mode::Cinematic:
        // cinematicDistance is measured level and cinematicHeight upright, so the straight
        // distance is the long side of that triangle. Both points were read after the same frame.
        EXPECT_NEAR(Distance(at, car), std::hypot(cam->cinematicDistance, cam->cinematicHeight), 0.05f);
        Seconds(1);
        EXPECT_GT(Distance(cam->transform()->position(), at), 1.0f) << "it circles";
        break;
      case Mode::ThirdPerson:
        EXPECT_NEAR(at.y - car.y, cam->height, 0.1f);
        break;
    }
  }
}

TEST_F(Camera, CameraKeyStepsToTheNextMode) {
  Spawn(Model("City Ambulance"));
  VehicleCamera* cam = MakeCamera();
  Key(KeyCode::C, true);
  Frames(1);
  // Held for one frame and then let go for another. Landing on FirstPerson and not on Top shows
  // that one press makes one step.
  Key(KeyCode::C, false);
  Frames(1);
  EXPECT_EQ(cam->cameraMode, Mode::FirstPerson);
}

TEST_F(Camera, FixedCameraMovesOnOnceTheVehicleIsFar) {
  vehicle::VehicleController* v = Spawn(Model("Rapid Responder"));
  VehicleCamera* cam = MakeCamera();
  // Set before the first frame, so the camera picks its fixed spot straight away and has no
  // third-person place to leave.
  cam->cameraMode = Mode::Fixed;
  Frames(1);
  const Vector3 first = cam->transform()->position();
  Key(KeyCode::UpArrow, true);
  // Drives until the vehicle is 1 m out of range of the first spot. It is an assertion because the
  // check below says nothing about moving on if the vehicle never got that far.
  ASSERT_GE(RunUntil([&] { return Distance(v->transform()->position(), first) > cam->fixedDistance + 1; }, 20), 0);
  EXPECT_LT(Distance(cam->transform()->position(), v->transform()->position()), cam->fixedDistance);
}

TEST_F(Camera, AWallBehindTheVehicleStopsTheChaseAndOrbitCamerasShortOfIt) {
  vehicle::VehicleController* v = Spawn(Model("Fire Engine"));
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->transform()->SetPosition({0, 5, -6});
  wall->AddComponent<engine::BoxCollider>()->SetSize({40, 10, 1});
  VehicleCamera* cam = MakeCamera();
  Frames(1);
  // The wall is 1 m thick and centred on z = -6, so the face towards the vehicle is at -5.5.
  const float front = -6 + 0.5f;
  EXPECT_GT(cam->transform()->position().z, front + cam->wallClearance - 0.01f) << "on the vehicle's side of the wall";
  // The upper bound matters as much as the lower: a camera pulled in close to the vehicle would
  // also be clear of the wall.
  EXPECT_LT(cam->transform()->position().z, front + cam->wallClearance + 0.2f) << "as far back as it can";
  Seconds(1);
  EXPECT_GT(cam->transform()->position().z, front) << "easing does not push it in";
  const Vector3 toCar = engine::Vec3::Normalized(v->transform()->position() - cam->transform()->position());
  EXPECT_GT(Dot(cam->transform()->forward(), toCar), 0.7f) << "still looking at the vehicle";

  cam->cameraMode = Mode::Cinematic;
  // The circling camera swings behind the vehicle, where the wall stands, so every frame is
  // checked and not just the last. The assertion stops at the first bad one.
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    ASSERT_GT(cam->transform()->position().z, front) << "frame " << i;
  }
}

TEST_F(Camera, TheInCabViewHidesTheCabAndShowsItAgainAfterwards) {
  vehicle::VehicleController* v = Spawn(Model("Fire Engine"));
  // Parts are found by the names of the vehicle's child objects and used without a null check, so
  // renaming them in the model crashes this test instead of failing it.
  auto* body = v->transform()->Find("Body")->gameObject()->GetComponent<engine::Renderer>();
  auto* wheel = v->transform()->Find("Wheel FL")->gameObject()->GetComponent<engine::Renderer>();
  VehicleCamera* cam = MakeCamera();
  cam->cameraMode = Mode::FirstPerson;
  Frames(1);
  EXPECT_FALSE(body->enabled()) << "the body round the driver's eyes";
  EXPECT_TRUE(wheel->enabled()) << "the wheels stay";
  cam->ChangeCamera();
  Frames(1);
  EXPECT_TRUE(body->enabled());
  cam->cameraMode = Mode::FirstPerson;
  Frames(1);
  // No frame follows, so the renderer has to come back as part of switching off: a camera that is
  // inactive gets no later update to do it in.
  cam->gameObject()->SetActive(false);
  EXPECT_TRUE(body->enabled()) << "a camera switched off gives the parts back";
}

TEST_F(Camera, AVehicleThatFallsBelowTheWorldIsPutBackAtRest) {
  vehicle::VehicleController* v = Spawn(Model("City Ambulance"));
  auto* guard = v->gameObject()->AddComponent<vehicle::FallGuard>();
  // Slightly above the ground, so the vehicle drops a little after being put back; the 0.5 m
  // allowed below leaves room for that.
  guard->respawnPosition = {5, 0.3f, 5};
  int fell = 0;
  guard->onFell.AddListener([&fell] { ++fell; });
  v->transform()->SetPosition({100, -30, 0});
  // The second frame would raise the count to 2 if the guard still saw the old position after
  // moving the vehicle.
  Frames(2);
  EXPECT_EQ(fell, 1);
  EXPECT_TRUE(log.Contains("FallGuard: 'City Ambulance' fell below the world at (100.00, -30.00, 0.00)"));
  Seconds(1);
  EXPECT_LT(Distance(v->transform()->position(), guard->respawnPosition), 0.5f);
  EXPECT_LT(v->speed(), 1.0f);
  // Asked again after a second of settling, so the respawn point itself must not set the guard
  // off.
  EXPECT_EQ(fell, 1);
}

}  // namespace
