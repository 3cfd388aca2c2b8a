// Finding the way and clearing it in level play: the guidance follows the objective shown and goes
// when the level ends, the city's traffic drives clear of the start and of the stretches a level
// keeps clear, and the siren key and button switch the vehicle's siren and its light bar.
#include "common/GameManager.h"
#include "content/scenes/GuidanceSwitch.h"
#include "game/ObjectiveGuidance.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/traffic/Traffic.h"
#include "platform/traffic/TrafficTable.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/LightBar.h"
#include "platform/vehicle/Siren.h"
#include "platform/vehicle/SirenControl.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/game/GamePlayTest.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;
using sirens::testing::GamePlayTest;

// Starts levels through the GamePlayTest fixture and checks what helps or hinders the drive: arrow
// and minimap, traffic and siren. Guidance() searches the scene at every call, so a test that
// plays a second level gets the guidance of that level; it dereferences what it finds, so a level
// must be running first. Press feeds a key down, runs one frame with it held and feeds it up, and
// the release takes effect in a frame the caller still has to run. State carried from one level to
// the next is tested by playing twice in one test.
class CityGuidanceTest : public GamePlayTest {
 protected:
  static engine::Guidance& Guidance() { return *engine::Object::FindObjectOfType<ObjectiveGuidance>()->guidance; }
  static vehicle::Traffic& Traffic(const Tarro_GameController& c) { return *c.traffic->GetComponent<vehicle::Traffic>(); }
  static void Press(engine::KeyCode key) {
    engine::Input::FeedKey(key, true);
    engine::Engine::Instance().Frame();
    engine::Input::FeedKey(key, false);
  }
};

TEST_F(CityGuidanceTest, TheArrowAndPinFollowTheFinishPointShownAndGoWhenTheLevelIsWonOrLost) {
  // Each pass plays the level afresh, so that winning and losing both begin with the guidance on
  // show.
  for (const bool won : {true, false}) {
    // A second objective whose finish point waits, hidden, until the controller moves on.
    Tarro_GameController& c = PlayFire(5, [](Tarro_GameController& scene) {
      // Levels counts from 0, so index 4 is the level 5 asked for.
      GameObject* next = GameObject::Create("Second finish", scene.Levels[4].LevelObject->transform());
      next->transform()->SetPosition({100, 0, 100});
      scene.Levels[4].Objectives.push_back({next, "and on"});
    });
    Frames(1);
    engine::Guidance& guidance = Guidance();
    const auto& objectives = c.Levels[4].Objectives;
    ASSERT_EQ(guidance.target(), objectives[0].FinishPoint->transform());
    EXPECT_EQ(guidance.minimap->target.get(), objectives[0].FinishPoint->transform());
    EXPECT_TRUE(guidance.arrow->showing());
    EXPECT_EQ(guidance.arrow->from.get(), c.PlayerMain->transform());

    // Moves to the second objective by hand instead of driving there: FinishCount serves as the
    // index of the objective, and ActivateFinishPoint acts on it.
    c.FinishCount = 1;
    c.ActivateFinishPoint();
    Frames(2);
    EXPECT_EQ(guidance.target(), objectives[1].FinishPoint->transform()) << "the next finish point";

    if (won) {
      // One call for each of the two objectives the level now has.
      GameManager::Instance().TaskComplete();
      GameManager::Instance().TaskComplete();
    } else {
      GameManager::Instance().GameLoose(0);
    }
    Frames(1);
    EXPECT_FALSE(guidance.gameObject()->activeInHierarchy()) << (won ? "won" : "lost");
  }
}

TEST_F(CityGuidanceTest, FreeModeHasNoArrowButAMapAroundTheVehicle) {
  // The last field is freeMode. Without an objective there is no target for the arrow, while the
  // minimap needs only the vehicle it is centred on and the streets around it.
  const Tarro_GameController& c = Play({0, 1, 0, true});
  Frames(2);
  engine::Guidance& guidance = Guidance();
  EXPECT_EQ(guidance.target(), nullptr);
  EXPECT_FALSE(guidance.arrow->showing());
  EXPECT_TRUE(guidance.minimap->gameObject()->activeInHierarchy());
  EXPECT_EQ(guidance.minimap->from.get(), c.PlayerMain->transform());
  EXPECT_GT(guidance.minimap->streetCount(), 0);
}

TEST_F(CityGuidanceTest, TheMapLeavesTheRaceButtonsAtTheLeftInSight) {
  const Tarro_GameController& c = PlayFire(45);
  Frames(2);
  const auto canvasRect = [](engine::GameObject* go) { return engine::RectTransform::Of(go)->GetCanvasRect(); };
  // Strict comparisons, so rectangles that merely share an edge do not overlap: with a from x 0 to
  // 10 and b starting at x 10, the test 10 < 10 fails.
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  // Both buttons must be on show, or the comparisons below would say nothing about what the player
  // sees.
  ASSERT_TRUE(c.Reset_btn->activeInHierarchy());
  ASSERT_TRUE(c.Coin_btn->activeInHierarchy());
  const engine::Rect map = canvasRect(Guidance().minimap->gameObject());
  EXPECT_FALSE(overlap(map, canvasRect(c.Reset_btn.get()))) << "the minimap covers the reset button";
  EXPECT_FALSE(overlap(map, canvasRect(c.Coin_btn.get()))) << "the minimap covers the coin button";
  EXPECT_FALSE(overlap(canvasRect(c.Reset_btn.get()), canvasRect(c.Coin_btn.get())));
}

TEST_F(CityGuidanceTest, TheSwitchInTheControlsPanelHidesTheGuidanceAndTheNextLevelStartsWithoutIt) {
  PlayFire(5);
  auto* guidanceSwitch = engine::Object::FindObjectOfType<content::GuidanceSwitch>();
  ASSERT_NE(guidanceSwitch, nullptr);
  EXPECT_TRUE(guidanceSwitch->toggle->transform()->IsChildOf(Tarro_GameController::instance->SettingPanel->transform()));
  EXPECT_TRUE(Guidance().shown());
  guidanceSwitch->toggle->SetIsOn(false);
  Frames(1);
  EXPECT_FALSE(Guidance().arrow->gameObject()->activeSelf());
  // The default of -1 tells a stored 0 from a preference that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("sirens.guidance", -1), 0);

  PlayFire(6);
  // Nothing is switched off in this second level, so the hidden guidance and the cleared toggle
  // both have to come from the stored preference.
  EXPECT_FALSE(Guidance().shown());
  EXPECT_FALSE(engine::Object::FindObjectOfType<content::GuidanceSwitch>()->toggle->isOn());
}

TEST_F(CityGuidanceTest, TheTrafficDrivesTheCityClearOfTheStartAndOfTheStretchesTheLevelKeepsClear) {
  struct Case {
    LevelChoice choice;
    bool closes;    // the level keeps stretches clear (a parking lot, a race course)
    Vector3 kept;   // a point on one of them
    Vector3 way;    // the way its lane runs
  };
  const vehicle::TrafficTable table = vehicle::TrafficTable::Load();
  ASSERT_NE(table.For("GamePlay_Fire"), nullptr);
  const Vector3 west{-1, 0, 0}, east{1, 0, 0};
  // The first and last cases use the same level and the same point and differ in freeMode only,
  // which shows that the level's play closes the lane and not the city itself.
  for (const Case& c : {Case{{0, 21, 0, false}, true, {-64, 0, 163.5f}, west},
                        Case{{0, 41, 0, false}, true, {25, 0, -35.5f}, east},
                        Case{{0, 21, 0, true}, false, {-64, 0, 163.5f}, west}}) {
    const Tarro_GameController& controller = Play(c.choice);
    vehicle::Traffic& traffic = Traffic(controller);
    EXPECT_EQ(static_cast<int>(traffic.cars().size()), table.For("GamePlay_Fire")->cars);
    // The scene now holds the traffic's cars too, yet the vehicle in use must still be the
    // player's.
    EXPECT_EQ(vehicle::VehicleController::current->gameObject()->tag, "Player") << "the controller created last";
    // Distances are taken before further time runs, because the cars may later drive past the
    // start quite properly.
    const Vector3 spawn = controller.PlayerMain->transform()->position();
    for (const auto& car : traffic.cars())
      EXPECT_GT(engine::Vec3::Distance(car.vehicle->transform()->position(), spawn), 29.0f);
    // The direction goes in with the point so that the lane running that way is picked and not its
    // oncoming neighbour. The assertion keeps a negative index from reaching LaneOpen.
    const int lane = traffic.network->Nearest(c.kept, c.way, 2);
    ASSERT_GE(lane, 0);
    EXPECT_EQ(traffic.LaneOpen(lane), !c.closes) << c.choice.level << (c.choice.freeMode ? " free" : "");
    Seconds(3);
    for (const auto& car : traffic.cars()) {
      // Cars in the Away state are left out; the others must still be on open lanes after three
      // seconds of driving.
      if (car.state == vehicle::Traffic::CarState::Away) continue;
      EXPECT_TRUE(traffic.LaneOpen(car.lane)) << car.vehicle->gameObject()->name;
    }
  }
}

TEST_F(CityGuidanceTest, OnADeviceWithLittleMemoryNoCarIsOnTheRoad) {
  // Set before the level starts, so that the level is set up with the small memory size already in
  // force.
  engine::SystemInfo::OverrideSystemMemorySize(1024);
  const Tarro_GameController& c = PlayFire(5);
  Seconds(2);
  EXPECT_FALSE(Traffic(c).isActiveAndEnabled());
  // The cars exist but stay inactive. Without this assertion the loop below would also pass on an
  // empty list.
  ASSERT_GT(c.traffic->transform()->childCount(), 0);
  for (const engine::Transform* car : c.traffic->transform()->children())
    EXPECT_FALSE(car->gameObject()->activeInHierarchy());
  // The search takes in active objects only, so a traffic car left switched on would show up here
  // under a tag other than "Player".
  for (const vehicle::VehicleController* v : engine::Object::FindObjectsOfType<vehicle::VehicleController>())
    EXPECT_EQ(v->gameObject()->tag, "Player") << v->gameObject()->name;
}

TEST_F(CityGuidanceTest, JAndTheSirenButtonSwitchTheSirenOfTheVehicleInUseAndItsLightBar) {
  const Tarro_GameController& c = PlayFire(5);
  auto* siren = c.PlayerMain->GetComponentInChildren<vehicle::Siren>();
  auto* bar = c.PlayerMain->GetComponentInChildren<vehicle::LightBar>();
  ASSERT_TRUE(siren && bar);
  const auto* control = engine::Object::FindObjectOfType<vehicle::SirenControl>();
  const auto* face = GameObject::Find("GamePlayCanvas/HUD/Siren")->GetComponent<engine::Image>();

  Press(engine::KeyCode::J);
  // A further frame lets the light bar and the button's colour catch up with the siren, and takes
  // in the release of the key.
  Frames(1);
  EXPECT_TRUE(siren->sounding());
  EXPECT_TRUE(siren->source()->isPlaying());
  EXPECT_TRUE(bar->flashing());
  EXPECT_EQ(face->color, control->onColor);

  // The click has to switch off what the key switched on, so key and button must act on one shared
  // state.
  engine::EventSystem::Click("GamePlayCanvas/HUD/Siren");
  Frames(1);
  EXPECT_FALSE(siren->sounding());
  EXPECT_FALSE(bar->flashing());
  EXPECT_EQ(face->color, control->offColor);
}

TEST_F(CityGuidanceTest, TheAutopilotSetsOffWithTheSirenOnSoThatTheCarsAheadMakeWay) {
  Autopilot::engaged = true;
  const Tarro_GameController& c = PlayFire(5);
  Frames(3);
  // J is a toggle, so an even number of presses within these three frames would leave the siren
  // silent.
  EXPECT_TRUE(c.PlayerMain->GetComponentInChildren<vehicle::Siren>()->sounding());
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::J)) << "pressed once, and let go";
}

}  // namespace
