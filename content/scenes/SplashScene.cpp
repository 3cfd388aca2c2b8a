/*
 * Builds the splash scene from a single load of the menu settings: the ads manager, the camera, a
 * canvas with the loading screen and titles, and the component that is told which scene comes next
 * and how long to wait.
 */
#include "content/scenes/SplashScene.h"

#include "content/scenes/AdsManagerObject.h"
#include "content/scenes/MenuParts.h"
#include "content/scenes/MenuSettings.h"
#include "content/scenes/Widgets.h"
#include "menus/Tarro_SplashScreen.h"

namespace content {

void BuildSplashScene() {
  const MenuSettings settings = MenuSettings::Load();
  BuildAdsManager();
  menu::SceneCamera();
  engine::Transform* canvas = menu::Canvas("Splash UI");
  // The loading screen's look, shown for the whole wait, with the game's name over it.
  menu::LoadingScreen(canvas, settings.splashWaitTime)->SetActive(true);
  menu::Title(canvas, "SIRENS", 60, 84);
  Label("Subtitle", canvas, {0.5f, 1}, {0, -150}, {1000, 40}, 28, "Fire and rescue in a living city",
        engine::TextAnchor::MiddleCenter)
      ->color = menu::kTextDim;

  auto* splash = engine::GameObject::Create("Splash")->AddComponent<Tarro_SplashScreen>();
  splash->NextScene = Scenes::MainMenu;
  // The loading screen above is given the same figure; feed both from one setting, or its progress
  // and the wait will drift apart.
  splash->WaitTime = settings.splashWaitTime;
}

}  // namespace content
