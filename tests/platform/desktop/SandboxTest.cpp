// The sandbox scene run headless: the HUD's reset button and figures, the truck's looks, siren and
// light bar, and the population on the walkable ground.
#include "content/scenes/SandboxDirector.h"
#include "content/scenes/SandboxScene.h"
#include "crowd/population/CitizenFactory.h"
#include "crowd/population/GajoCitizen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/figures/Figure.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/LightBar.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

class SandboxTest : public sirens::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadBuiltScene(content::BuildSandboxScene);
    Frames(1);
    director = engine::Object::FindObjectOfType<content::SandboxDirector>();
    ASSERT_NE(director, nullptr);
    ASSERT_TRUE(director->truck);
  }
  content::SandboxDirector* director = nullptr;
};

TEST_F(SandboxTest, ClickingTheResetButtonPutsTheDrivenTruckBackAtRest) {
  engine::Input::FeedKey(engine::KeyCode::W, true);
  Seconds(4);
  engine::Input::FeedKey(engine::KeyCode::D, true);
  Seconds(1);
  engine::Input::FeedKey(engine::KeyCode::W, false);
  engine::Input::FeedKey(engine::KeyCode::D, false);
  const engine::Transform* truck = director->truck->transform();
  ASSERT_GT(engine::Vec3::Distance(truck->position(), director->spawnPosition), 5.0f);
  ASSERT_GT(director->truck->speed(), 5.0f);

  // A pointer click in the middle of the button as it is laid out on the canvas.
  auto* button = engine::GameObject::Find("HUD/Reset");
  ASSERT_NE(button, nullptr);
  engine::EventSystem::ClickAt(button->GetComponent<engine::RectTransform>()->GetCanvasRect().center());
  Frames(1);
  EXPECT_TRUE(log.Contains("Sandbox: truck reset"));
  EXPECT_LT(engine::Vec3::Distance(truck->position(), director->spawnPosition), 0.2f);
  EXPECT_GT(glm::dot(truck->forward(), engine::Vec3::forward), 0.99f);
  Seconds(1);  // it settles on its wheels and stays there
  EXPECT_LT(director->truck->speed(), 1.0f);
  EXPECT_LT(engine::Vec3::Distance(truck->position(), director->spawnPosition), 0.5f);
}

// The population walks the pavements, the square and the crossings: every body stays within the
// off-mesh recovery's reach of the mesh, which leaves the roads out.
TEST_F(SandboxTest, ThePopulationWalksAndStaysOnTheWalkableGround) {
  Seconds(4);  // every citizen has been made by now
  ASSERT_EQ(crowd::CitizenFactory::listaGajos.size(), 60u);
  EXPECT_EQ(crowd::CitizenFactory::listaProdutores.size(), 5u);
  std::vector<Vector3> start;
  for (const auto& c : crowd::CitizenFactory::listaGajos) start.push_back(c->transform()->position());
  Seconds(20);
  int walked = 0;
  for (size_t i = 0; i < start.size(); ++i) {
    const Vector3 at = crowd::CitizenFactory::listaGajos[i]->transform()->position();
    walked += engine::Vec3::Distance(at, start[i]) > 5.0f ? 1 : 0;
  }
  EXPECT_GT(walked, 45);
  for (const crowd::Gajo* g : crowd::Gajo::All()) {
    engine::NavMeshHit hit;
    EXPECT_TRUE(engine::NavMesh::SamplePosition(g->transform()->position(), hit, 1.0f, engine::NavMesh::AllAreas))
        << g->gameObject()->name;
  }
  engine::NavMeshHit road;
  EXPECT_FALSE(engine::NavMesh::SamplePosition(director->spawnPosition, road, 2.0f, engine::NavMesh::AllAreas))
      << "the truck's road is not walkable";
}

TEST_F(SandboxTest, TheSirenKeySoundsTheSirenAndFlashesTheLightBar) {
  const auto* bar = director->truck->GetComponentInChildren<vehicle::LightBar>();
  ASSERT_TRUE(bar && director->siren);
  for (bool on : {true, false}) {
    engine::Input::FeedKey(engine::KeyCode::J, true);
    Frames(1);
    engine::Input::FeedKey(engine::KeyCode::J, false);
    Frames(1);
    EXPECT_EQ(bar->flashing(), on);
    EXPECT_EQ(director->siren->source()->isPlaying(), on);
  }
}

TEST_F(SandboxTest, TheTimeScaleSliderSetsTheGameSpeed) {
  auto* track = engine::GameObject::Find("HUD/Time scale");
  ASSERT_NE(track, nullptr);
  const engine::Rect r = track->GetComponent<engine::RectTransform>()->GetCanvasRect();
  engine::EventSystem::ClickAt({r.x + r.width * 0.25f, r.center().y});  // a quarter along 0–2
  Frames(1);
  EXPECT_NEAR(engine::Time::timeScale(), 0.5f, 0.01f);
  EXPECT_EQ(director->timeScaleLabel->text, "Time scale: 0.50");
}

TEST_F(SandboxTest, TheTrucksLookAddsNoColliderToItsPhysicsBody) {
  const engine::GameObject* truck = director->truck->gameObject();
  const engine::Transform* look = truck->transform()->Find("Look");
  ASSERT_NE(look, nullptr);
  EXPECT_GT(look->childCount(), 10);
  const auto colliders = truck->GetComponentsInChildren<engine::Collider>(true);
  ASSERT_EQ(colliders.size(), 1u);
  EXPECT_EQ(colliders[0]->gameObject(), truck) << "only the vehicle's own body box collides";
}

TEST_F(SandboxTest, TheHudShowsTheFrameRateOnceHalfASecondHasPassed) {
  EXPECT_EQ(director->frameRateLabel->text, "Frame rate: -");
  Seconds(0.6);
  EXPECT_EQ(director->frameRateLabel->text, "Frame rate: 60 fps");  // the simulated clock's rate
}

}  // namespace

// Everything a run of the sandbox depends on — physics, navigation, the vehicles, the traffic,
// the seeded generator — gives the same run from the same seed and inputs.
TEST_F(SandboxTest, TheSameSeedAndInputsGiveTheSameRun) {
  auto run = [this] {
    Restart();
    engine::Random::InitState(77);
    LoadBuiltScene(content::BuildSandboxScene);
    Frames(1);
    engine::Input::FeedKey(engine::KeyCode::W, true);
    Frames(240);
    engine::Input::FeedKey(engine::KeyCode::W, false);
    std::vector<Vector3> poses;
    for (const auto* a : engine::Object::FindObjectsOfType<engine::NavMeshAgent>()) poses.push_back(a->nextPosition());
    for (const auto* car : engine::Object::FindObjectsOfType<vehicle::AIDriver>())
      poses.push_back(car->transform()->position());
    auto* d = engine::Object::FindObjectOfType<content::SandboxDirector>();
    poses.push_back(d->truck->transform()->position());
    EXPECT_GT(engine::Vec3::Distance(poses.back(), d->spawnPosition), 5.0f) << "the truck was driven";
    return poses;
  };
  const std::vector<Vector3> first = run();
  const std::vector<Vector3> second = run();
  ASSERT_GT(first.size(), 60u) << "the pedestrians, city cars and the truck";
  EXPECT_EQ(first, second);
}
