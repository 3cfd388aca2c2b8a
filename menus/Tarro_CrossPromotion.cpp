/*
 * Loads a developer's promoted games once and cycles through them on a timer. Start calls GetGames
 * if no earlier panel did, then schedules RepeatPromo, which fills the chosen layout and prepares
 * promoLink for OpenPromoGame. The games and the Initialized flag are static and so shared between
 * panels, while index and promoLink belong to one panel.
 */
#include "menus/Tarro_CrossPromotion.h"

#include "menus/MenuSession.h"
#include "menus/PromotionList.h"
#include "menus/StoreLink.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

// Puts the icon on the image and makes the image opaque (an image may wait unseen for its first icon).
void ShowIcon(const engine::Ref<engine::Image>& image, const std::shared_ptr<const engine::Sprite>& icon) {
  if (!image) return;
  image->sprite = icon;
  image->color.a = 1;
}
}  // namespace

std::string Tarro_CrossPromotion::ListName() const {
  return engine::Str("CrossPromotion/Developers/", DeveloperName(Developr));
}

void Tarro_CrossPromotion::Start() {
  MenuSession::Ensure();
  if (!Initialized) GetGames();
  if (!EnabePromotion || PromoGames.empty()) {
    if (EnabePromotion)
      engine::Debug::LogWarning(engine::Str("Promotion: no games in ", ListName(), "; the panel stays hidden"));
    SetActive(PromotionPanel, false);
    return;
  }
  InvokeRepeating("RepeatPromo", kFirstDelay, RepeatRate, &Tarro_CrossPromotion::RepeatPromo);
  SetActive(PromotionPanel, true);
  const bool frame = PromoType == Promo::Frame;
  SetActive(FramePanel, frame);
  SetActive(BannerPanel, !frame);
}

void Tarro_CrossPromotion::GetGames() {
  // Set before the load, so a missing or unreadable list is not tried again by later panels.
  Initialized = true;
  const std::string name = ListName();
  DeveloperFile = engine::Resources::LoadText(name);
  if (!DeveloperFile) {
    engine::Debug::LogWarning(engine::Str("Promotion: no list ", name, ".xml among the resources"));
    return;
  }
  // The located path serves only the parser's warnings; the resource name stands in when there is
  // none.
  const std::string file = engine::Resources::Locate(name).value_or(name).string();
  const std::string icons = engine::Str("CrossPromotion/Icons/", DeveloperName(Developr), "/");
  for (Games& game : PromotionList::Parse(*DeveloperFile, file)) {
    game.Icon = engine::Sprite::Load(icons + game.BundleID);
    PromoGames.push_back(std::move(game));
  }
}

void Tarro_CrossPromotion::RepeatPromo() {
  if (PromoGames.empty()) return;
  // index is a public field, so it is brought back into range before it is used.
  if (index < 0 || index >= static_cast<int>(PromoGames.size())) index = 0;
  const Games& game = PromoGames[index];
  promoName = game.Name;
  if (PromoType == Promo::Banner) {
    ShowIcon(Icon_banner, game.Icon);
    if (Name_banner) Name_banner->text = promoName;
  } else {
    ShowIcon(Icon_frame, game.Icon);
  }
  promoLink = StoreLink::Page(StoreAddress, game.BundleID);
  // With three games the positions run 0, 1, 2 and back to 0.
  index = index == static_cast<int>(PromoGames.size()) - 1 ? 0 : index + 1;
}

void Tarro_CrossPromotion::OpenPromoGame() {
  // promoLink stays empty until the first RepeatPromo, so a tap during kFirstDelay does nothing.
  if (promoLink.empty()) return;
  engine::Application::OpenURL(promoLink);
}
