// The guidance arrow, the minimap and the guidance that steers them, on a canvas in a headless
// engine with a camera: where the arrow points and what distance it shows, when it hides, where
// the map draws what, and the switch.
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Primitives.h"
#include "platform/hud/Guidance.h"
#include "platform/hud/GuidanceBuilder.h"
#include "platform/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class GuidanceTest : public sirens::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    camera = GameObject::Create("Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    GameObject* hud = GameObject::Create("HUD");
    hud->AddComponent<engine::Canvas>();
    guidance = engine::GuidanceBuilder::Build(hud->transform(), {0, 1}, {12, -12}, 200);
    vehicle = GameObject::Create("Vehicle");
    target = GameObject::Create("Target");
    guidance->Follow(vehicle->transform());
    guidance->SetTarget(target->transform());
  }
  // The camera at p looking along forward.
  void View(Vector3 p, Vector3 forward) {
    camera->transform()->SetPosition(p);
    camera->transform()->SetRotation(engine::Quat::LookRotation(forward));
  }
  static int Discs(const engine::VectorGraphic& g) {
    return static_cast<int>(std::count_if(g.shapes().begin(), g.shapes().end(), [](const auto& s) {
      return s.kind == engine::VectorGraphic::Kind::Disc;
    }));
  }

  GameObject* camera = nullptr;
  GameObject* vehicle = nullptr;
  GameObject* target = nullptr;
  engine::Guidance* guidance = nullptr;
};

TEST_F(GuidanceTest, TheArrowTurnsToTheTargetAsTheCameraSeesItAndShowsTheDistanceOnTheGround) {
  struct Case {
    Vector3 target;
    Vector3 view;  // the camera's forward
    float bearing;
    const char* distance;
  };
  const Case cases[] = {
      {{0, 0, 100}, {0, 0, 1}, 0, "100 m"},           // dead ahead
      {{50, 0, 0}, {0, 0, 1}, 90, "50 m"},            // to the right
      {{-30, 0, -30}, {0, 0, 1}, -135, "42 m"},       // behind on the left
      {{0, 25, 120.4f}, {0, -0.3f, 1}, 0, "120 m"},   // height plays no part
      {{0, 0, 100}, {1, 0, 0}, -90, "100 m"},         // the camera looks east: north is to the left
      {{0, 0, 10}, {0, -1, 0.0001f}, 0, "10 m"},      // looking straight down, up the picture is ahead
  };
  engine::GuidanceArrow& arrow = *guidance->arrow;
  for (const Case& c : cases) {
    target->transform()->SetPosition(c.target);
    View({0, 10, -20}, c.view);
    Frames(1);
    EXPECT_TRUE(arrow.showing());
    EXPECT_NEAR(arrow.bearing(), c.bearing, 0.5f) << c.distance;
    EXPECT_EQ(arrow.distanceLabel->text, c.distance);
  }
  // Without a vehicle the distance is the camera's.
  guidance->Follow(nullptr);
  target->transform()->SetPosition({0, 0, 60});
  Frames(1);
  EXPECT_EQ(arrow.distanceLabel->text, "80 m");
}

TEST_F(GuidanceTest, TheArrowHidesWithoutATargetAndWhenItsTargetIsDestroyed) {
  target->transform()->SetPosition({0, 0, 30});
  Frames(1);
  engine::GuidanceArrow& arrow = *guidance->arrow;
  ASSERT_TRUE(arrow.showing());
  EXPECT_TRUE(arrow.pointer->gameObject()->activeInHierarchy());
  EXPECT_FALSE(arrow.pointer->shapes().empty());

  guidance->ClearTarget();
  Frames(1);
  EXPECT_FALSE(arrow.showing());
  EXPECT_FALSE(arrow.pointer->gameObject()->activeInHierarchy());
  EXPECT_FALSE(arrow.distanceLabel->gameObject()->activeInHierarchy());
  EXPECT_EQ(guidance->target(), nullptr);

  guidance->SetTarget(target->transform());
  Frames(1);
  EXPECT_TRUE(arrow.showing());
  engine::Object::Destroy(target);
  Frames(2);
  EXPECT_FALSE(arrow.showing()) << "a destroyed target reads as none";
  EXPECT_FALSE(guidance->minimap->targetShown());
}

TEST_F(GuidanceTest, TheMapTurnsWithTheViewPinsTheTargetAtItsEdgeWhenFarAndDrawsLiveMarkers) {
  engine::Minimap& map = *guidance->minimap;
  map.range = 100;  // the map is 200 units across: a unit a metre
  View({0, 10, -20}, {0, 0, 1});
  vehicle->transform()->SetPosition({10, 0, 10});
  target->transform()->SetPosition({10, 0, 60});
  Frames(1);
  EXPECT_NEAR(map.MapPoint({10, 0, 60}).y, 50, 1e-3f) << "50 m ahead is 50 units up";
  EXPECT_NEAR(map.MapPoint({30, 0, 10}).x, 20, 1e-3f);
  EXPECT_TRUE(map.targetShown());
  EXPECT_NEAR(map.targetPoint().y, 50, 1e-3f);

  // The camera turns east: what is north is now to the left; a far target is held inside the edge.
  View({0, 10, -20}, {1, 0, 0});
  target->transform()->SetPosition({10, 0, 510});
  Frames(1);
  EXPECT_NEAR(map.targetPoint().y, 0, 1e-3f);
  EXPECT_LT(map.targetPoint().x, -80);
  EXPECT_GT(map.targetPoint().x, -100);
  map.turnWithView = false;
  Frames(1);
  EXPECT_NEAR(map.targetPoint().x, 0, 1e-3f) << "north up";

  // Markers: drawn while their objects live and are active, gone when removed.
  GameObject* near = GameObject::Create("Opponent");
  near->transform()->SetPosition({20, 0, 20});
  GameObject* away = GameObject::Create("Far");
  away->transform()->SetPosition({900, 0, 0});
  const int id = guidance->AddMarker(near->transform(), {0, 0, 1, 1});
  guidance->AddMarker(away->transform(), {0, 0, 1, 1});
  Frames(1);
  EXPECT_EQ(Discs(*map.map), 2) << "the near marker and the pin; the far marker is off the map";
  near->SetActive(false);
  Frames(1);
  EXPECT_EQ(Discs(*map.map), 1);
  near->SetActive(true);
  guidance->RemoveMarker(id);
  Frames(1);
  EXPECT_EQ(Discs(*map.map), 1);
  EXPECT_EQ(map.markers().size(), 1u);
  guidance->ClearMarkers();
  EXPECT_TRUE(map.markers().empty());
}

TEST_F(GuidanceTest, TheMapTakesStreetsFromFlatShapesAndTheSwitchHidesBoth) {
  engine::Minimap& map = *guidance->minimap;
  GameObject* roads = GameObject::Create("Roads");
  GameObject* road = GameObject::CreatePrimitive(engine::PrimitiveType::Cube);
  road->transform()->SetParent(roads->transform(), false);
  road->transform()->SetLocalScale({100, 0.02f, 10});  // an east–west road
  map.AddFootprints(roads->transform());
  ASSERT_EQ(map.streetCount(), 1);
  map.turnWithView = false;
  View({0, 10, -20}, {0, 0, 1});
  Frames(1);
  // The strip's corners on the map: 100 units long across, 10 high (range 90, 200 units: 1.11 a metre).
  const auto& points = map.map->points();
  float right = -1e9f, top = -1e9f;
  for (const auto& s : map.map->shapes())
    if (s.kind == engine::VectorGraphic::Kind::Polygon && s.color == map.streetColor)
      for (int i = 0; i < s.count; ++i) {
        right = std::max(right, points[static_cast<size_t>(s.first + i)].x);
        top = std::max(top, points[static_cast<size_t>(s.first + i)].y);
      }
  EXPECT_NEAR(right, 50 * 100.0f / 90, 0.01f);
  EXPECT_NEAR(top, 5 * 100.0f / 90, 0.01f);

  EXPECT_EQ(engine::Guidance::current.get(), guidance);
  guidance->SetShown(false);
  EXPECT_FALSE(guidance->shown());
  EXPECT_FALSE(guidance->arrow->gameObject()->activeSelf());
  EXPECT_FALSE(guidance->minimap->gameObject()->activeSelf());
  guidance->SetShown(true);
  EXPECT_TRUE(guidance->minimap->gameObject()->activeInHierarchy());
}

}  // namespace
