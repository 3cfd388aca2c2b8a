// A run whose build has no main menu at index 1: the start-up's scene change is logged as an
// error and the game carries on in the scene it is in.
#include "ads/AdsManager.h"
#include "content/scenes/AdsManagerObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class NoMainMenuTest : public sirens::testing::EngineFixture {};

TEST_F(NoMainMenuTest, LoadingTheMissingMainMenuIsLoggedAndTheGameGoesOn) {
  ASSERT_FALSE(engine::SceneManager::HasScene("MainMenu"));
  const std::string start = LoadBuiltScene(content::BuildAdsManager);
  Seconds(3.1);  // the consent panel asks for the main menu after 3 s
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Scene with build index 1 couldn't be loaded"));
  AdsManager::instance->LoadMainMenu();
  Frames(2);
  EXPECT_EQ(log.Count("Scene with build index 1 couldn't be loaded"), 2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, start);
  EXPECT_TRUE(AdsManager::instance);
}

}  // namespace
