// The sandbox's traffic, siren and guidance, run headless: the city cars from the table, the
// siren's key, button, sound and event, the arrow and map pointing at the fire, the guidance
// switch kept for the next run, and no allocation in their per-frame work.
#include "content/scenes/GuidanceSwitch.h"
#include "content/scenes/SandboxDirector.h"
#include "content/scenes/SandboxScene.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Text.h"
#include "platform/traffic/Traffic.h"
#include "platform/traffic/TrafficTable.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/SirenControl.h"
#include "platform/vehicle/VehicleSystem.h"
#include "tests/platform/desktop/AllocationCounter.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// Builds the sandbox scene for each test and keeps pointers to its director and its traffic,
// through which the tests reach the truck, the siren and the guidance. Input goes in as key feeds
// or as clicks on named HUD objects, and a frame then runs before the results are read. Load is
// apart from SetUp so that a test can call Restart and load the scene again as the next run would;
// that replaces both pointers, so objects taken from the earlier scene must not be used
// afterwards.
class SandboxTraffic : public sirens::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Load();
  }
  // The lookups come after one frame of the new scene. A failed ASSERT leaves only this function;
  // when SetUp made the call, GoogleTest then skips the test body.
  void Load() {
    LoadBuiltScene(content::BuildSandboxScene);
    Frames(1);
    director = engine::Object::FindObjectOfType<content::SandboxDirector>();
    ASSERT_NE(director, nullptr);
    ASSERT_TRUE(director->truck);
    engine::GameObject* object = engine::GameObject::Find("traffic");
    ASSERT_NE(object, nullptr);
    traffic = object->GetComponent<vehicle::Traffic>();
    ASSERT_NE(traffic, nullptr);
  }
  // Holds the key for exactly one frame. The release is fed after that frame, so it takes another
  // frame before the engine works with the key up.
  static void Press(engine::KeyCode key) {
    engine::Input::FeedKey(key, true);
    engine::Engine::Instance().Frame();
    engine::Input::FeedKey(key, false);
  }
  content::SandboxDirector* director = nullptr;
  vehicle::Traffic* traffic = nullptr;
};

TEST_F(SandboxTraffic, TheTrafficObjectHoldsTheTablesCarsWhichDriveTheGridWhileTheTruckStaysThePlayers) {
  const vehicle::TrafficTable table = vehicle::TrafficTable::Load();
  const vehicle::TrafficSettings* entry = table.For("Sandbox");
  ASSERT_NE(entry, nullptr);
  const auto& cars = traffic->cars();
  ASSERT_EQ(static_cast<int>(cars.size()), entry->cars);
  EXPECT_EQ(vehicle::VehicleController::current.get(), director->truck.get()) << "the controller created last";
  EXPECT_EQ(vehicle::VehicleSystem::ActivePlayer(), director->truck.get());
  // start[i] belongs to cars[i], so the list of cars has to keep its order while the 20 seconds
  // run.
  std::vector<Vector3> start;
  for (const auto& car : cars) {
    EXPECT_EQ(car.state, vehicle::Traffic::CarState::Driving);
    start.push_back(car.vehicle->transform()->position());
  }
  Seconds(20);
  int drove = 0;
  for (size_t i = 0; i < cars.size(); ++i)
    drove += engine::Vec3::Distance(cars[i].vehicle->transform()->position(), start[i]) > 30;
  // The distance is a straight line from the start, so a car that has gone round a block and come
  // back counts as not having driven. One such car is allowed.
  EXPECT_GE(drove, entry->cars - 1);
}

TEST_F(SandboxTraffic, JAndTheSirenButtonSwitchTheTrucksSirenItsSoundAndItsEvent) {
  vehicle::Siren* siren = director->siren.get();
  ASSERT_NE(siren, nullptr);
  std::vector<bool> heard;
  // The listener writes to a local vector by reference, so the siren must not switch again once
  // this test body has ended.
  siren->onSwitched.AddListener([&heard](bool on) { heard.push_back(on); });
  const auto* control = engine::Object::FindObjectOfType<vehicle::SirenControl>();
  const auto* face = engine::GameObject::Find("HUD/Siren")->GetComponent<engine::Image>();

  Press(engine::KeyCode::J);
  Frames(1);
  EXPECT_TRUE(siren->isOn());
  EXPECT_TRUE(siren->source()->isPlaying());
  EXPECT_TRUE(siren->source()->loop);
  EXPECT_EQ(siren->source()->clip, engine::AudioClip::Load("siren_fire"));
  EXPECT_TRUE(vehicle::Siren::SoundingWithin(director->truck->transform()->position(), 6));
  EXPECT_EQ(face->color, control->onColor);

  engine::EventSystem::Click("HUD/Siren");
  Frames(1);
  EXPECT_FALSE(siren->isOn());
  EXPECT_FALSE(siren->source()->isPlaying());
  // The reach is 1000 here against 6 above: a short reach is enough to find the truck's own siren,
  // and a long one shows that nothing else is sounding either.
  EXPECT_FALSE(vehicle::Siren::SoundingWithin(director->truck->transform()->position(), 1000));
  EXPECT_EQ(face->color, control->offColor);
  // Comparing the whole list also catches an event sent twice for one switch, which the isOn
  // checks would miss.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(SandboxTraffic, TheArrowPointsAtTheFireWithItsDistanceAndTheMapPinsItUntilTheTargetGoes) {
  Frames(1);
  const engine::GuidanceArrow& arrow = *director->guidance->arrow;
  const engine::Minimap& map = *director->guidance->minimap;
  const engine::Transform* fire = engine::GameObject::Find("Fire")->transform();
  ASSERT_EQ(director->guidance->target(), fire);
  ASSERT_TRUE(arrow.showing());
  Vector3 to = fire->position() - director->truck->transform()->position();
  to.y = 0;
  // Height is dropped before measuring, so the label gives the distance over the ground: an offset
  // of (30, 2, 40) becomes (30, 0, 40) and reads "50 m".
  EXPECT_EQ(arrow.distanceLabel->text, engine::Str(engine::Mathf::RoundToInt(engine::Vec3::Magnitude(to)), " m"));
  // The fire is ahead and to the right of the truck, which faces north with the camera behind it.
  EXPECT_GT(arrow.bearing(), 0);
  EXPECT_LT(arrow.bearing(), 90);
  EXPECT_TRUE(map.targetShown());
  // Positive x and y put the pin right of and above the map's middle, matching the bearing between
  // 0 and 90 degrees.
  EXPECT_GT(map.targetPoint().x, 0);
  EXPECT_GT(map.targetPoint().y, 0);
  EXPECT_GT(map.streetCount(), 0) << "the map shows the roads";

  director->guidance->ClearTarget();
  Frames(1);
  EXPECT_FALSE(arrow.showing());
  EXPECT_FALSE(arrow.pointer->gameObject()->activeInHierarchy());
  EXPECT_FALSE(arrow.distanceLabel->gameObject()->activeInHierarchy());
  EXPECT_FALSE(map.targetShown());
}

TEST_F(SandboxTraffic, TheGuidanceSwitchHidesArrowAndMapAndTheChoiceIsKeptForTheNextRun) {
  const char* toggle = "HUD/Guidance switch/Toggle";
  ASSERT_TRUE(engine::Object::FindObjectOfType<content::GuidanceSwitch>()->toggle->isOn());
  engine::EventSystem::Click(toggle);
  Frames(1);
  EXPECT_FALSE(director->guidance->shown());
  EXPECT_FALSE(director->guidance->arrow->gameObject()->activeSelf());
  EXPECT_FALSE(director->guidance->minimap->gameObject()->activeSelf());
  // The fallback of -1 tells a stored 0 from a choice that was never stored.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("sirens.guidance", -1), 0);

  Restart();
  Load();
  EXPECT_FALSE(director->guidance->shown());
  EXPECT_FALSE(engine::Object::FindObjectOfType<content::GuidanceSwitch>()->toggle->isOn());
  // Clicking again in the second run shows that the restored toggle still switches, and that 1
  // replaces the stored 0.
  engine::EventSystem::Click(toggle);
  Frames(1);
  EXPECT_TRUE(director->guidance->shown());
  EXPECT_TRUE(director->guidance->arrow->gameObject()->activeInHierarchy());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("sirens.guidance", -1), 1);
}

TEST_F(SandboxTraffic, OnceWarmTheTrafficStepAndTheGuidanceRedrawAllocateNothing) {
  // The truck is driven with its siren on, so the measured steps have moving cars and a changing
  // map to deal with.
  engine::Input::FeedKey(engine::KeyCode::W, true);
  director->siren->SetOn(true);
  Seconds(8);
  size_t allocations = 0;
  {
    sirens::testing::AllocationCounter counter;
    for (int i = 0; i < 20; ++i) {
      // The updates are called directly instead of through a frame, which keeps the rest of the
      // engine's work out of the count.
      traffic->FixedUpdate();
      director->guidance->arrow->LateUpdate();
      director->guidance->minimap->LateUpdate();
    }
    // The count is read while the counter is alive and checked after its scope, so what GoogleTest
    // allocates is not included.
    allocations = counter.count();
  }
  EXPECT_EQ(allocations, 0u);
}

}  // namespace
