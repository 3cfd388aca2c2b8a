/*
 * Drives the main menu: Awake starts the splash fade and sets the quality, Start prepares sound,
 * progress and panels, and Update refreshes the coins and routes the back key. The two family
 * buttons store Mode and then share the waitforscene coroutine, which shows the loading screen and
 * requests the level selection. These parts meet in the active state of the panels, so a panel
 * left active changes what the back key does.
 */
#include "menus/Tarro_MainMenu.h"

#include "menus/AdRequests.h"
#include "menus/BackKey.h"
#include "menus/PopupControl.h"
#include "menus/SceneLoader.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "progress/PreferenceKeys.h"
#include "progress/SaveData.h"
#include "progress/SceneInitialization.h"
#include "progress/Tarro_SaveLoad.h"

namespace {
constexpr int kLowQuality = 0, kHighQuality = 2;
constexpr float kFadeStep = 0.01f;      // alpha taken off the splash panel per step
constexpr double kFadeInterval = 0.01;  // seconds between steps
}  // namespace

void Tarro_MainMenu::Awake() {
  instance = this;
  StartCoroutine(SplashControl(), "SplashControl");
  // A device with exactly 2048 MB still gets the low level.
  const bool lowMemory = engine::SystemInfo::systemMemorySize() <= kLowMemoryMegabytes;
  engine::QualitySettings::SetQualityLevel(lowMemory ? kLowQuality : kHighQuality);
}

void Tarro_MainMenu::Start() {
  AdRequests::Show(Placements::banner);
  engine::Time::SetTimeScale(1);
  PreferenceKeys::modetype.Set(0);
  engine::AudioListener::SetPause(false);
  PreferenceKeys::gamemusic.Set(1);
  InitializeGame();
  InitializeUI();
  if (PopupControl::instance) PopupControl::instance->PopupShow();
}

void Tarro_MainMenu::Update() {
  // The coins come before the early return, so they are refreshed on frames without a key press
  // too.
  CoinUpdate();
  if (!BackKey::Pressed()) return;
  // A popup draws over everything, so the back key closes it first; then it waits while the
  // splash panel or the loading screen covers the menu.
  if (PopupControl::instance && PopupControl::instance->IsPopupOpen()) {
    // One press closes one layer, so the menu below does not react to the same key.
    PopupControl::instance->ClosePopup();
    return;
  }
  const bool covered = (splashPanel && splashPanel->activeSelf()) || (loadingscrn && loadingscrn->activeSelf());
  // ClosePanelOnBack closes a panel as a side effect; only when it found none does the exit
  // question open.
  if (!covered && !ClosePanelOnBack()) ExitBtn();
}

bool Tarro_MainMenu::ClosePanelOnBack() {
  // The confirmation is checked first, so a back press after the one that opened it dismisses it.
  if (ExitPanel && ExitPanel->activeSelf()) {
    ExitNo();
    return true;
  }
  // activeInHierarchy passes over a panel whose parent is hidden, as closing it would change
  // nothing on screen.
  for (auto it = BackPanels.rbegin(); it != BackPanels.rend(); ++it)
    if (*it && (*it)->activeInHierarchy()) {
      (*it)->SetActive(false);
      return true;
    }
  return false;
}

void Tarro_MainMenu::FireTruck_mode() {
  PreferenceKeys::Mode.Set(0);
  engine::Time::SetTimeScale(1);
  StartCoroutine(waitforscene(1), "waitforscene");
}

void Tarro_MainMenu::Ambulance_Mode() {
  PreferenceKeys::Mode.Set(1);
  engine::Time::SetTimeScale(1);
  StartCoroutine(waitforscene(2), "waitforscene");
}

engine::Routine Tarro_MainMenu::waitforscene(int index) {
  if (loadingscrn) loadingscrn->SetActive(true);
  co_await engine::WaitForSeconds{kLoadingWait};
  if (index != 1 && index != 2) co_return;
  // A level selection that cannot be loaded leaves the menu usable rather than behind the loading screen.
  if (!SceneLoader::Load(index == 1 ? Scenes::LevelSelection : Scenes::LevelSelection_Amb) && loadingscrn)
    loadingscrn->SetActive(false);
}

void Tarro_MainMenu::HowToDrive() { engine::SceneManager::LoadScene(kTutorialScene); }

void Tarro_MainMenu::PlayBtn() { AdRequests::ShowAfterFirstLevel(); }

void Tarro_MainMenu::enablesound() {
  // A missing toggle counts as not muted.
  const bool muted = musicbtn && musicbtn->isOn();
  engine::AudioListener::SetPause(muted);
  PreferenceKeys::gamemusic.Set(muted ? 0 : 1);
}

void Tarro_MainMenu::ExitBtn() {
  if (ExitPanel) ExitPanel->SetActive(true);
}

void Tarro_MainMenu::ExitYes() { engine::Application::Quit(); }

void Tarro_MainMenu::ExitNo() {
  if (ExitPanel) ExitPanel->SetActive(false);
}

void Tarro_MainMenu::ShowRateUs() { engine::Application::OpenURL(RateUsLink); }

void Tarro_MainMenu::MoreGames() { engine::Application::OpenURL(MoreGamesLink); }

void Tarro_MainMenu::PrivacyPolicy() { engine::Application::OpenURL(PrivacyPolicyLink); }

void Tarro_MainMenu::ResetSaveData() {
  // The order matters: LoadProgress runs last, with the saved progress deleted and a fresh
  // SaveData in place.
  SaveData::Instance.reset();
  Tarro_SaveLoad::DeleteProgress();
  SaveData::Instance = std::make_unique<SaveData>();
  Tarro_SaveLoad::LoadProgress();
}

void Tarro_MainMenu::CoinUpdate() { coins_.Update(coinText.get()); }

void Tarro_MainMenu::InitializeUI() {
  if (ExitPanel) ExitPanel->SetActive(false);
}

void Tarro_MainMenu::InitializeGame() { SceneInitialization::InitializeGame(); }

engine::Routine Tarro_MainMenu::SplashControl() {
  if (!splashPanel) co_return;
  splashPanel->SetActive(true);
  co_await engine::WaitForSeconds{splashTime};
  // The objects are looked up after the wait and tested again, since they may be gone by then.
  engine::Ref<engine::Image> panel = splashPanel ? splashPanel->GetComponent<engine::Image>() : nullptr;
  engine::Ref<engine::Image> icon = splashIcon ? splashIcon->GetComponent<engine::Image>() : nullptr;
  // The icon runs one step more transparent than the panel and takes on the panel's colour.
  while (panel && panel->color.a > 0) {
    // From alpha 1, steps of 0.01 take about 100 rounds, so the fade lasts at least about a
    // second.
    panel->color.a -= kFadeStep;
    if (icon) icon->color = {panel->color.r, panel->color.g, panel->color.b, panel->color.a - kFadeStep};
    co_await engine::WaitForSeconds{kFadeInterval};
  }
  // Update treats an active splash panel as covering the menu, so from here the back key reaches
  // the menu's panels.
  if (splashPanel) splashPanel->SetActive(false);
}
