// The rescue finale: a path mover stops at its path's end; the player's arrival hides the vehicle
// at once, and the guidance with it, while the clock runs on until the completion panel; the
// fire-truck finale sprays water,
// the ambulance finale carries the stretcher instead.
#include "game/Level_Complete_stunt.h"
#include "game/ObjectiveGuidance.h"
#include "game/automovetoremovefire.h"
#include "game/levelcomplete_mbulance.h"
#include "game/onambulancelastwp.h"
#include "game/waypoints.h"
#include "game/wayplast.h"
#include "platform/engine/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/GamePlayTest.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;
using sirens::testing::GamePlayTest;

// A path of points along x at height 0.
waypoints* Path(const char* name, std::initializer_list<float> xs, float z) {
  GameObject* go = GameObject::Create(name);
  for (float x : xs) {
    GameObject* point = GameObject::Create("Point");
    point->transform()->SetParent(go->transform(), false);
    point->transform()->SetPosition({x, 0, z});
  }
  return go->AddComponent<waypoints>();
}

automovetoremovefire* Mover(GameObject* go, waypoints* path) {
  auto* mover = go->AddComponent<automovetoremovefire>();
  mover->waypoints = path;
  mover->mvspd = 10;
  mover->SetEnabled(false);
  return mover;
}

class RescueFinale : public GamePlayTest {
 protected:
  // The finale's director with three cameras, a fire, a scripted vehicle driving x 0 → 30 and a
  // watcher at its end; ambulance mode adds the stretcher (x 0 → 8 at z 10) and its end point.
  struct Finale {
    engine::Ref<Level_Complete_stunt> director;
    engine::Ref<GameObject> truck, fire, jet, stretcher;
  };

  // The path mover created last is the one the watcher starts, so the stretcher is made only for
  // the ambulance finale.
  Finale Build(bool ambulance) {
    Finale f;
    f.director = GameObject::Create("Emergency")->AddComponent<Level_Complete_stunt>();
    for (auto& camera : f.director->Celebrations_cam) {
      camera = GameObject::Create("Cutscene camera");
      camera->SetActive(false);
    }
    f.fire = GameObject::Create("Fire");
    f.director->fire = f.fire;
    f.truck = GameObject::Create("Scripted truck");
    f.truck->tag = "removalfiretruck";
    Mover(f.truck.get(), Path("Truck path", {0, 30}, 0));
    f.jet = GameObject::Create("Jet");
    f.jet->tag = "letsremovefire";
    auto* jet = f.jet->AddComponent<engine::ParticleSystem>();
    jet->ApplyEffect("water_jet");
    jet->main.playOnAwake = false;
    f.jet->transform()->SetParent(f.truck->transform(), false);
    GameObject* watch = GameObject::Create("Watch");
    watch->transform()->SetPosition({30, 0, 0});
    watch->AddComponent<wayplast>()->trucksobject = f.truck;
    if (!ambulance) return f;
    f.stretcher = GameObject::Create("Stretcher");
    Mover(f.stretcher.get(), Path("Stretcher path", {0, 8}, 10));
    auto* props = GameObject::Create("Ambulance props")->AddComponent<levelcomplete_mbulance>();
    props->staturemove = f.stretcher;
    GameObject* end = GameObject::Create("Stretcher end");
    end->transform()->SetPosition({8, 0, 10});
    end->AddComponent<onambulancelastwp>();
    return f;
  }

  static engine::Collider* PlayerCollider(const Tarro_GameController& c) {
    return c.PlayerMain->GetComponentInChildren<engine::Collider>();
  }
};

TEST_F(RescueFinale, APathMoverStopsAtTheLastPointOfItsPathAndStays) {
  GameObject* go = GameObject::Create("Truck");
  automovetoremovefire* mover = Mover(go, Path("Path", {0, 4, 9}, 2));
  mover->SetEnabled(true);
  Frames(1);
  EXPECT_LE(engine::Vec3::Distance(go->transform()->position(), {0, 0, 2}), 10 * engine::Time::deltaTime() + 1e-4f)
      << "it starts at the first point";
  Seconds(3);
  EXPECT_LT(engine::Vec3::Distance(go->transform()->position(), {9, 0, 2}), 1e-3f);
  Seconds(2);
  EXPECT_LT(engine::Vec3::Distance(go->transform()->position(), {9, 0, 2}), 1e-3f);
}

TEST_F(RescueFinale, TheFireTruckFinaleHidesTheVehicleAtOnceSpraysWaterAndStopsTheClockAtThePanel) {
  Finale f;
  const Tarro_GameController& c = PlayFire(25, [&](Tarro_GameController& controller) {
    Level_Data& level = controller.Levels[24];
    level.isTimeBased = true;
    level.Minutes = 5;
    f = Build(false);
  });
  ASSERT_TRUE(f.director);
  EXPECT_FALSE(f.fire->activeSelf()) << "the fire waits for the player";
  auto* jet = f.jet->GetComponent<engine::ParticleSystem>();
  EXPECT_FALSE(jet->isPlaying());

  f.director->OnTriggerEnter(PlayerCollider(c));
  EXPECT_FALSE(Shown(c.PlayerInUse)) << "the vehicle goes at once";
  Frames(1);
  const auto* guidance = engine::Object::FindObjectOfType<ObjectiveGuidance>();
  ASSERT_TRUE(guidance && guidance->guidance);
  EXPECT_FALSE(guidance->guidance->gameObject()->activeInHierarchy()) << "no arrow over the cutscene";
  EXPECT_TRUE(f.fire->activeSelf());
  EXPECT_TRUE(Shown(f.director->Celebrations_cam[0]));
  EXPECT_TRUE(c.timeActive);

  // 30 units at 10 per second; the watcher calls for water 5 units before the end.
  Seconds(2.8);
  EXPECT_TRUE(jet->isPlaying());
  EXPECT_TRUE(Shown(f.director->Celebrations_cam[1]));
  EXPECT_FALSE(Shown(f.director->Celebrations_cam[0]));
  Seconds(automovetoremovefire::kWaterSeconds + 0.1);
  EXPECT_FALSE(f.fire->activeSelf()) << "the water put the fire out";
  EXPECT_FALSE(jet->isPlaying());
  EXPECT_TRUE(Shown(f.director->Celebrations_cam[2]));
  EXPECT_TRUE(c.timeActive) << "the clock runs until the panel";
  EXPECT_FALSE(Shown(c.Game_Elements.LevelComplete));
  Seconds(Level_Complete_stunt::kFireOutSeconds);
  EXPECT_TRUE(Shown(c.Game_Elements.LevelComplete));
  EXPECT_FALSE(c.timeActive);
}

TEST_F(RescueFinale, TheAmbulanceFinaleCarriesTheStretcherWithoutWaterAndWinsFiveSecondsLater) {
  Finale f;
  const Tarro_GameController& c = Play({1, 25, 0, false}, [&](Tarro_GameController&) { f = Build(true); });
  ASSERT_TRUE(f.director);
  auto* jet = f.jet->GetComponent<engine::ParticleSystem>();
  f.director->OnTriggerEnter(PlayerCollider(c));
  EXPECT_FALSE(Shown(c.PlayerInUse));

  Seconds(2.8);  // the ambulance is there: the stretcher sets off (8 units at 10 per second)
  EXPECT_TRUE(Shown(f.director->Celebrations_cam[1]));
  EXPECT_FALSE(jet->isPlaying());
  Seconds(1);
  EXPECT_FALSE(f.stretcher->activeSelf()) << "the stretcher reached its end and was taken away";
  EXPECT_FALSE(f.truck->activeSelf());
  EXPECT_TRUE(Shown(f.director->Celebrations_cam[2]));
  EXPECT_FALSE(jet->isPlaying());
  EXPECT_FALSE(Shown(c.Game_Elements.LevelComplete));
  Seconds(Level_Complete_stunt::kPatientSeconds - 1.5);
  EXPECT_FALSE(Shown(c.Game_Elements.LevelComplete));
  Seconds(1.3);
  EXPECT_TRUE(Shown(c.Game_Elements.LevelComplete));
  EXPECT_FALSE(c.timeActive);
}

}  // namespace
