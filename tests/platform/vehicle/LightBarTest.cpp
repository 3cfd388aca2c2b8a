// A light bar's timing on game time: the first group lit from the moment it starts flashing, the
// second after half a period, back to the first after a whole one; dark when stopped; frozen
// with the game.
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/vehicle/LightBar.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;

class LightBarTest : public sirens::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    bar = engine::GameObject::Create("Bar")->AddComponent<vehicle::LightBar>();
    bar->period = 0.6f;
    for (int group : {0, 1}) {
      lamps[group] = engine::GameObject::Create("Lamp")->AddComponent<engine::Renderer>();
      bar->AddLamp(lamps[group], group, group == 0 ? Color::Blue() : Color::Red());
    }
    Frames(1);
  }
  // Which lamps glow: -1 none, 0 or 1 one group, 2 both.
  int Glowing() const {
    const bool a = lamps[0]->material.emission.b > 0.5f, b = lamps[1]->material.emission.r > 0.5f;
    return a && b ? 2 : a ? 0 : b ? 1 : -1;
  }
  vehicle::LightBar* bar = nullptr;
  engine::Renderer* lamps[2] = {};
};

TEST_F(LightBarTest, GroupsLightInTurnEachHalfPeriodFromTheMomentFlashingStarts) {
  EXPECT_EQ(Glowing(), -1) << "dark until switched on";
  EXPECT_EQ(lamps[1]->material.color, (Color{0.28f, 0, 0, 1})) << "an unlit lamp shows a dark tint";
  Seconds(0.45);  // flashing starts part-way into a period of game time
  bar->SetFlashing(true);
  EXPECT_EQ(Glowing(), 0) << "at once";
  EXPECT_EQ(lamps[0]->material.color, Color::Blue());
  struct Moment {
    double after;
    int lit;
  };
  double at = 0;
  for (const Moment& m : {Moment{0.25, 0}, Moment{0.1, 1}, Moment{0.2, 1}, Moment{0.1, 0}, Moment{0.6, 0}}) {
    Seconds(m.after);
    at += m.after;
    EXPECT_EQ(bar->LitGroup(), m.lit) << at << " s after it started";
    EXPECT_EQ(Glowing(), m.lit) << at;
  }
  engine::Time::SetTimeScale(0);
  const int frozen = Glowing();
  Frames(60);
  EXPECT_EQ(Glowing(), frozen) << "the game paused, the bar holds";
  engine::Time::SetTimeScale(1);
  bar->SetFlashing(false);
  EXPECT_EQ(Glowing(), -1);
  Seconds(0.5);
  EXPECT_EQ(Glowing(), -1);
}

}  // namespace
