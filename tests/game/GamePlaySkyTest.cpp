// The sky a level is played under: its time of day and weather from the level table (or the
// session's choice) set the sun's direction and colour, the sky light and colours and the rain, and
// in the dark every lamp and vehicle light is lit.
#include "content/gameplay/GamePlayContent.h"
#include "content/gameplay/LampLighter.h"
#include "content/gameplay/LevelSky.h"
#include "platform/engine/Atmosphere.h"
#include "platform/engine/Light.h"
#include "platform/engine/Renderer.h"
#include "tests/game/GamePlayTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using content::LevelSky;
using content::TimeOfDay;
using content::Weather;
using sirens::testing::GamePlayTest;

// Starts levels under different skies and compares the light, the atmosphere and the lamps in the
// scene with values worked out from the shipped sky table. A session's choice is held in two
// static optionals of LevelSky, which must be set before the level starts; an empty one leaves
// that half of the sky to the level. Glowing() counts lit renderers by name to see whether lamps
// are on.
class GamePlaySkyTest : public GamePlayTest {
 protected:
  // The choices are static and would otherwise carry over into the next test's levels.
  void TearDown() override {
    LevelSky::chosenTime.reset();
    LevelSky::chosenWeather.reset();
    GamePlayTest::TearDown();
  }
  // How many renderers named name glow (inactive ones too).
  static int Glowing(std::string_view name) {
    // A renderer glows when its material's emission is anything but black. The argument true
    // brings in inactive objects, such as vehicles that are waiting.
    int glowing = 0;
    for (const engine::Renderer* r : engine::Object::FindObjectsOfType<engine::Renderer>(true))
      if (r->gameObject()->name == name && r->material.emission != engine::Color::Black()) ++glowing;
    return glowing;
  }
};

TEST_F(GamePlaySkyTest, TheSunSkyAndLampsFollowTheLevelsTimeOfDayAndWeather) {
  const content::SkyTable& skies = content::GamePlayContent::Shipped().skies;
  struct Case {
    int level;
    std::optional<TimeOfDay> chosenTime;
    std::optional<Weather> chosenWeather;
    LevelSky expected;
  };
  // Fire level 2 is a clear day, 8 a clear night and 19 a rainy day in the table.
  const Case cases[] = {
      {2, std::nullopt, std::nullopt, {TimeOfDay::Day, Weather::Clear}},
      {8, std::nullopt, std::nullopt, {TimeOfDay::Night, Weather::Clear}},
      {19, std::nullopt, std::nullopt, {TimeOfDay::Day, Weather::Rain}},
      {2, TimeOfDay::Dusk, Weather::Fog, {TimeOfDay::Dusk, Weather::Fog}},
      {8, std::nullopt, Weather::Rain, {TimeOfDay::Night, Weather::Rain}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Assigned in each pass even when empty, which also clears the choice of the case before. In
    // the last case only the weather is chosen, so the night still comes from level 8.
    LevelSky::chosenTime = c.chosenTime;
    LevelSky::chosenWeather = c.chosenWeather;
    const Tarro_GameController& game = PlayFire(c.level);
    ASSERT_TRUE(game.Directions);
    const auto* light = game.Directions->GetComponent<engine::Light>();
    const auto* air = game.Directions->GetComponent<engine::Atmosphere>();
    ASSERT_TRUE(light && air);
    const content::SkyTable::Time& time = skies.TimeOf(c.expected);
    const content::SkyTable::Weather& weather = skies.WeatherOf(c.expected);
    // Cloud takes its share off the sun: an intensity of 1 under a cloud of 0.25 leaves 0.75, and
    // each colour channel is scaled by that.
    const float strength = time.intensity * (1 - weather.cloud);
    EXPECT_NEAR(light->color.r, time.sunColour.r * strength, 1e-4f);
    EXPECT_NEAR(light->color.b, time.sunColour.b * strength, 1e-4f);
    // The light points along its forward axis, so a sun at 30 degrees gives a forward y of -0.5.
    EXPECT_NEAR(game.Directions->transform()->forward().y, -std::sin(time.elevation * engine::Mathf::Deg2Rad), 1e-3f)
        << "the light shines down at the sun's elevation";
    EXPECT_FLOAT_EQ(air->rain, weather.rain);
    EXPECT_FLOAT_EQ(air->wetness, weather.wetness);
    EXPECT_FLOAT_EQ(air->sunGlow, time.sunGlow * (1 - weather.cloud));
    // Checks both directions: a cloudless sky keeps the table's zenith colour exactly, and any
    // cloud must change it.
    EXPECT_EQ(air->zenith == time.zenith, weather.cloud == 0) << "cloud greys the sky";
    const auto* lamps = game.Directions->GetComponent<content::LampLighter>();
    // The lighter is present only at times of day with lamps, and the counts below must agree with
    // it.
    EXPECT_EQ(lamps != nullptr, time.lamps);
    EXPECT_EQ(Glowing("Lamp") > 0, time.lamps) << "street lamps";
    EXPECT_EQ(Glowing("Headlight") > 0, time.lamps) << "the vehicles' head lamps, the waiting ones too";
    if (time.lamps) {
      EXPECT_EQ(Glowing("Lamp light"), Glowing("Lamp")) << "each lamp throws its pool of light";
    }
  }
}

TEST_F(GamePlaySkyTest, FreeDriveIsADayUnlessTheSessionChoosesItsSky) {
  const Tarro_GameController& day = Play({0, 1, 0, true});
  // Taken with no choice made, so the dry, lampless day is what free drive starts with by itself.
  EXPECT_EQ(day.Directions->GetComponent<engine::Atmosphere>()->rain, 0.0f);
  EXPECT_EQ(day.Directions->GetComponent<content::LampLighter>(), nullptr);
  // Both are set before the second Play. Mode and level stay the same, so the rain and the lamps
  // can come only from the session's choice.
  LevelSky::chosenTime = TimeOfDay::Night;
  LevelSky::chosenWeather = Weather::Rain;
  const Tarro_GameController& night = Play({0, 1, 0, true});
  EXPECT_GT(night.Directions->GetComponent<engine::Atmosphere>()->rain, 0.0f);
  EXPECT_NE(night.Directions->GetComponent<content::LampLighter>(), nullptr);
}

}  // namespace
