#pragma once
// The promotion panel: it reads the promoted games of a developer from the resource
// "CrossPromotion/Developers/<developer>" (an XML list, read once per run and kept across scenes)
// and shows them in turn, as a banner or a frame, a tap opening the shown game's store page. A
// list that is missing, empty or not readable keeps the panel hidden, with a warning naming it.
#include "menus/Developers.h"
#include "menus/Games.h"
#include "menus/Promo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

/// The promotion panel.
class Tarro_CrossPromotion : public engine::MonoBehaviour {
 public:
  /// Seconds from the panel's start to its first game.
  static constexpr float kFirstDelay = 1;

  /// Promotion on or off.
  bool EnabePromotion = true;
  /// Whose list to read.
  Developers Developr = Developers::SirensStudio;
  /// Banner or frame.
  Promo PromoType = Promo::Banner;
  /// Seconds between games.
  float RepeatRate = 5;
  /// The promotion's root panel and its two layouts.
  engine::Ref<engine::GameObject> PromotionPanel, BannerPanel, FramePanel;
  /// The shown game's icon in each layout.
  engine::Ref<engine::Image> Icon_banner, Icon_frame;
  /// The shown game's name (banner layout).
  engine::Ref<engine::Text> Name_banner;
  /// The store's application-details address that a game's store identifier is added to.
  std::string StoreAddress;
  /// The text of the list last read.
  std::optional<std::string> DeveloperFile;
  /// The list has been read this run.
  static inline bool Initialized = false;
  /// The promoted games, in file order.
  static inline std::vector<Games> PromoGames;
  /// Store page and name of the game on show.
  std::string promoLink, promoName;
  /// Position of the next game to show.
  int index = 0;

  /// Reads the list once per run, then shows the panel and its games (or hides it).
  void Start() override;

  /// Reads the developer's list into PromoGames (an unreadable list leaves it empty, with a warning).
  void GetGames();
  /// Shows the next game.
  void RepeatPromo();
  /// Opens the shown game's store page.
  void OpenPromoGame();

 private:
  std::string ListName() const;
};
