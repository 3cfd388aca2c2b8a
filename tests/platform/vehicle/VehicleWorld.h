#pragma once
// A fixture for driving tests: a fresh headless engine with a large flat ground and the shipped
// vehicle table at hand.
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"
#include "tests/support/EngineFixture.h"

#include <functional>

namespace sirens::testing {

/// Engine, ground and vehicle helpers.
class VehicleWorld : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    catalog = vehicle::VehicleCatalog::Load();
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({4000, 1, 4000});
  }

  /// The shipped vehicle named name (the test fails when it is missing).
  const vehicle::VehicleModel& Model(const char* name) {
    const vehicle::VehicleModel* s = catalog.Find(name);
    EXPECT_NE(s, nullptr) << name;
    return s ? *s : fallback;
  }
  /// A vehicle standing at position, facing +z, settled on its wheels.
  vehicle::VehicleController* Spawn(const vehicle::VehicleModel& model, engine::Vector3 position = {0, 0, 0}) {
    vehicle::VehicleController* v = vehicle::VehicleFactory::Build(model, position);
    Seconds(1.0);
    return v;
  }
  /// Steps frames until done() holds or seconds of game time pass; the game time it took, or -1.
  double RunUntil(const std::function<bool()>& done, double seconds) {
    const double start = engine::Time::timeAsDouble();
    while (engine::Time::timeAsDouble() - start < seconds) {
      Frames(1);
      if (done()) return engine::Time::timeAsDouble() - start;
    }
    return -1;
  }
  /// Holds or releases a key.
  static void Key(engine::KeyCode key, bool down) { engine::Input::FeedKey(key, down); }

  vehicle::VehicleCatalog catalog;
  vehicle::VehicleModel fallback;
};

}  // namespace sirens::testing
