/*
 * Sets up a small scene in which a passenger can board a vehicle, and gives tests the means to
 * step through it. Build has to come first: it creates the ground, vehicle, camera, music, drop
 * point and passenger, and fills the members the other methods and the tests use. RunUntil and
 * RunTo then move the game on frame by frame, and RightDoor and State read the animators' integers
 * to show how far the boarding has come.
 */
#include "tests/game/BoardingScene.h"

#include "content/scenes/PassengerParts.h"
#include "content/scenes/VehicleLook.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleFactory.h"

#include <gtest/gtest.h>

namespace game_test {

using engine::GameObject;
using engine::Vector3;

namespace {
// The ground's side, and where the passenger gets off.
constexpr float kGround = 60;
constexpr Vector3 kDropPoint{-8, 0, 6};
}  // namespace

// An unknown vehicle name fails the assertion and returns before a scene is loaded, with vehicle,
// passenger and enter not set by this call.
void BoardingScene::Build(const char* vehicleName, Vector3 offset, const std::function<void()>& more) {
  const vehicle::VehicleCatalog catalog = vehicle::VehicleCatalog::Load();
  const vehicle::VehicleModel* model = catalog.Find(vehicleName);
  ASSERT_NE(model, nullptr) << vehicleName;
  LoadBuiltScene([&] {
    engine::PhysicsSystem::Get();
    GameObject* ground = GameObject::CreatePrimitive(engine::PrimitiveType::Plane);
    // A plane primitive is 10 units wide at scale 1, so 60 / 10 = 6 gives the side of 60.
    ground->transform()->SetLocalScale({kGround / 10, 1, kGround / 10});
    ground->GetComponent<engine::Renderer>()->material.color = {0.4f, 0.42f, 0.4f, 1};
    ground->AddComponent<engine::NavMeshWalkable>();

    // The objects here are named by Passenger's own constants, so that lookups by those names find
    // them.
    GameObject* holder = GameObject::Create(Passenger::kPlayer);
    vehicle = vehicle::VehicleFactory::Build(*model, {0, 0, 0});
    vehicle->gameObject()->tag = "Player";
    vehicle->transform()->SetParent(holder->transform());
    content::DressVehicle(vehicle->transform(), *model);
    content::FitPassengerPoints(vehicle->transform(), *model);

    GameObject* rig = GameObject::Create(Passenger::kVehicleCamera);
    rig->AddComponent<engine::Camera>();
    rig->AddComponent<vehicle::VehicleCamera>()->target = vehicle;
    auto* music = GameObject::Create(Passenger::kMusic)->AddComponent<engine::AudioSource>();
    music->loop = true;
    music->clip = engine::AudioClip::Create("Music", 60);
    GameObject::Create(Passenger::kDropPoint)->transform()->SetPosition(kDropPoint);

    // The vehicle must already have its enter point here, as the passenger starts at that point
    // plus offset. A zero offset puts it right on the point.
    const Vector3 at = vehicle->transform()->Find(Passenger::kEnterPoint)->position() + offset;
    passenger =
        content::BuildPassenger(nullptr, "Passenger", at, -90, content::RidesOpen(*model))->GetComponent<Passenger>();
    // Runs last inside the scene's building, so it can change what was made above. An empty
    // function would throw if called.
    if (more) more();
  });
  Frames(2);
  Seconds(1.1);  // the passenger's Check
  enter = Named(Passenger::kEnterPoint);
}

// Steps a frame before each check, so at least one frame passes even if the condition already
// holds. False means that the time ran out.
bool BoardingScene::RunUntil(const std::function<bool()>& done, double seconds) {
  const double end = engine::Time::timeAsDouble() + seconds;
  while (engine::Time::timeAsDouble() < end) {
    Frames(1);
    if (done()) return true;
  }
  return false;
}

// Counts from a moment the caller noted, not from now: since 2 and seconds 1.5 run to 3.5, and if
// that has passed no frame is run.
void BoardingScene::RunTo(double since, double seconds) {
  while (engine::Time::timeAsDouble() < since + seconds) Frames(1);
}

// A missing object is recorded as a failure, but the test goes on, so callers can get null.
engine::Transform* BoardingScene::Named(const char* name) {
  GameObject* go = GameObject::Find(name);
  EXPECT_NE(go, nullptr) << name;
  return go ? go->transform() : nullptr;
}

// Gives -1 when there is no such door, which keeps that apart from the animator's own value.
int BoardingScene::RightDoor() const {
  GameObject* door = GameObject::Find("DoorR");
  return door ? door->GetComponent<engine::Animator>()->GetInteger("OpenDoor") : -1;
}

int BoardingScene::State() const { return passenger->PassengerAnim->GetInteger(Passenger::kState); }

}  // namespace game_test
