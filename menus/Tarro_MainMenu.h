#pragma once
// The main menu: its own fading splash panel, the two vehicle families (each opens its level
// selection after a loading wait), the driving tutorial, the sound toggle, the exit confirmation,
// the outside links and the progress reset.
#include "menus/CoinLabel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <string>
#include <vector>

/// The main-menu screen.
class Tarro_MainMenu : public engine::MonoBehaviour {
 public:
  /// Device memory (MB) up to which the menu picks the lowest quality level.
  static constexpr int kLowMemoryMegabytes = 2048;
  /// Seconds between a family's button and its level selection.
  static constexpr float kLoadingWait = 3;

  /// The live main menu.
  static inline engine::Ref<Tarro_MainMenu> instance;

  /// Loading screen shown while a family's level selection opens.
  engine::Ref<engine::GameObject> loadingscrn;
  /// The exit confirmation.
  engine::Ref<engine::GameObject> ExitPanel;
  /// The coin balance.
  engine::Ref<engine::Text> coinText;
  /// The menu's own splash panel and its icon, each with an image.
  engine::Ref<engine::GameObject> splashPanel, splashIcon;
  /// Seconds the splash panel stays fully visible before it fades.
  float splashTime = 1;
  /// The sound toggle; on means muted.
  engine::Ref<engine::Toggle> musicbtn;
  /// The game's store page, for rating.
  std::string RateUsLink;
  /// The maker's page of games.
  std::string MoreGamesLink;
  /// The privacy policy.
  std::string PrivacyPolicyLink;
  /// Panels the back key closes while one is open (the last listed first), before it asks to exit.
  std::vector<engine::Ref<engine::GameObject>> BackPanels;

  /// Becomes the live menu, starts the splash fade and picks the quality level from the device memory.
  void Awake() override;
  /// Banner advert, full speed, sound on, progress loaded once per run, exit panel hidden, popup count.
  void Start() override;
  /// Shows the coins; the back key (once the splash has gone) closes what is open, else asks to exit.
  void Update() override;

  /// Fire-truck career: "Mode" 0, then the fire-truck level selection after the loading wait.
  void FireTruck_mode();
  /// Ambulance career: "Mode" 1, then the ambulance level selection after the loading wait.
  void Ambulance_Mode();
  /// Opens the driving tutorial at once.
  void HowToDrive();
  /// The play advert, once a level has been entered; opens nothing itself.
  void PlayBtn();
  /// Follows the sound toggle: on pauses all audio ("gamemusic" 0), off resumes it ("gamemusic" 1).
  void enablesound();
  /// Opens the exit confirmation.
  void ExitBtn();
  /// Quits the game.
  void ExitYes();
  /// Closes the exit confirmation.
  void ExitNo();
  /// Opens the game's store page for rating.
  void ShowRateUs();
  /// Opens the maker's page of games.
  void MoreGames();
  /// Opens the privacy policy.
  void PrivacyPolicy();
  /// Starts the save file afresh (vehicles bought with coins lock again); preferences such as coins
  /// and unlocked levels stay.
  void ResetSaveData();
  /// Writes "gamecoins" into coinText.
  void CoinUpdate();
  /// Hides the exit confirmation.
  void InitializeUI();
  /// Loads the saved progress when no screen has this run.
  void InitializeGame();

 private:
  engine::Routine SplashControl();
  engine::Routine waitforscene(int index);
  bool ClosePanelOnBack();

  CoinLabel coins_;
};
