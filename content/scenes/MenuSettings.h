#pragma once
// What the menu screens show and how long they wait, read from content/data/menus.json.
#include "menus/Developers.h"

#include <string>
#include <vector>

namespace content {

/// The menus' tunable values and texts. Missing or bad values keep the defaults below (with a warning).
struct MenuSettings {
  /// A popup panel's text.
  struct Popup {
    std::string title, text;
  };
  /// A promoted game on the main menu's alternating banner.
  struct BannerGame {
    std::string name, text, bundleId;
  };

  /// Seconds the splash scene stays, [0.5, 30].
  float splashWaitTime = 3;
  /// Seconds the main menu's splash panel stays fully visible, [0, 10].
  float mainMenuSplashTime = 1;
  /// Degrees per second the vehicle stand turns, [0, 180].
  float turntableSpeed = 20;
  /// Highest rating that leads to the thank-you rather than the store, [0, 5].
  int ratingStar = 3;
  /// Whose promotion list the promotion panels read.
  Developers developer = Developers::SirensStudio;
  /// Seconds between promoted games, [1, 60].
  float promotionRepeatRate = 4;
  /// The banner's two promoted games.
  std::vector<BannerGame> banner;
  /// The popups every fourth menu screen opens.
  std::vector<Popup> popups;

  /// Reads data/menus.json under the content folder.
  static MenuSettings Load();
};

}  // namespace content
