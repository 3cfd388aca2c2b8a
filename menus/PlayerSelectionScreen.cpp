/*
 * Lets the player browse vehicles, buy a locked one and start play with the one shown. The index
 * current ties it together: Previous and Next move it, GetPlayerInfo brings it into range and sets
 * the models and buttons, and setplayerinfo then fills the bars and texts. A vehicle's lock exists
 * twice, as Locked in the vehicle list that the screen reads and as Lock in the save record, and a
 * purchase has to change both. PlayLevel passes current to the game state before it loads the next
 * scene.
 */
#include "menus/PlayerSelectionScreen.h"

#include "common/GameManager.h"
#include "menus/AdRequests.h"
#include "menus/Analytics.h"
#include "menus/BackKey.h"
#include "menus/PopupControl.h"
#include "menus/SceneLoader.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "progress/PlayerDataHandler.h"
#include "progress/PreferenceKeys.h"
#include "progress/SceneInitialization.h"
#include "progress/Tarro_SaveLoad.h"

#include <algorithm>

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

template <typename T>
void Show(const engine::Ref<T>& component, bool shown) {
  // Switches the component's whole object, so a button goes away together with its label.
  if (component) component->gameObject()->SetActive(shown);
}

void SetBar(const engine::Ref<engine::Slider>& bar, int value) {
  if (bar) bar->SetValue(static_cast<float>(value));
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}
}  // namespace

void PlayerSelectionScreen::Start() {
  AdRequests::Show(Placements::banner);
  Analytics::Event("player_selection_started", "started");
  engine::Time::SetTimeScale(1);
  current = 0;
  engine::AudioListener::SetPause(false);
  // The order matters: progress is loaded first, then the saved locks are merged into the
  // vehicles, and only then can GetPlayerInfo choose between the play and buy buttons.
  InitializeGame();
  CheckSaveDataPlayers();
  GetPlayerInfo();
  if (PopupControl::instance) PopupControl::instance->PopupShow();
  CoinUpdate();
  SetText(purchaseText, "");
  setplayerinfo();
}

void PlayerSelectionScreen::Update() {
  // Refreshing every frame means a purchase needs no coin update of its own.
  CoinUpdate();
  // One press closes one layer: a popup first, then the purchase dialog, and only then the screen
  // itself. While the loading overlay is up the key does nothing.
  if (!BackKey::Pressed() || (LoadingScreen && LoadingScreen->activeSelf())) return;
  if (PopupControl::instance && PopupControl::instance->IsPopupOpen())
    PopupControl::instance->ClosePopup();
  else if (Selection_UI.PurchaseDialog && Selection_UI.PurchaseDialog->activeSelf())
    Selection_UI.PurchaseDialog->SetActive(false);
  else
    BackBtn();
}

void PlayerSelectionScreen::Previous() {
  // Browsing stops at the ends and does not wrap round.
  current = std::max(current - 1, 0);
  GetPlayerInfo();
  setplayerinfo();
}

void PlayerSelectionScreen::Next() {
  // The inner max covers an empty list, where size - 1 is -1 and current must stay 0. With 3
  // vehicles and current at 2, min(3, 2) keeps 2.
  current = std::min(current + 1, std::max(static_cast<int>(Vehicles().size()) - 1, 0));
  GetPlayerInfo();
  setplayerinfo();
}

void PlayerSelectionScreen::Buy() { Show(Selection_UI.PurchaseDialog, true); }

void PlayerSelectionScreen::pruchaseCarCoin() {
  std::vector<PlayerAttributes>& vehicles = Vehicles();
  if (current < 0 || current >= static_cast<int>(vehicles.size())) return;
  PlayerAttributes& shown = vehicles[current];
  if (!shown.Locked || !shown.UnlockThroughCoins) {
    GetPlayerInfo();  // nothing to sell: the dialog closes and no coin is taken
    return;
  }
  const int coins = PreferenceKeys::gamecoins.Get();
  // A balance equal to the price is enough: 300 coins buy a vehicle at 300 and leave 0. When coins
  // are short the dialog stays open.
  if (coins < shown.CoinsPrice) {
    SetText(purchaseText, "Need More Coins");
    return;
  }
  PreferenceKeys::gamecoins.Set(coins - shown.CoinsPrice);
  Unlock(shown.Name);
  // Unlock changed only the save record; GetPlayerInfo reads this flag, and without it the buy
  // button would stay.
  shown.Locked = false;
  Tarro_SaveLoad::SaveProgress();
  GetPlayerInfo();
  SetText(purchaseText, "Purchase Successful");
}

// The bought state is kept by the vehicle's name, so it stays with the vehicle whatever its place
// in the list; a vehicle the list does not know yet gets its entry.
void PlayerSelectionScreen::Unlock(const std::string& name) {
  if (!SaveData::Instance) {
    engine::Debug::LogError("Vehicle selection: no progress record is loaded; the purchase is not saved");
    return;
  }
  // The member pointer saved_ picks the family's own list inside the one shared record.
  std::vector<PlayerStats>& list = (*SaveData::Instance).*saved_;
  auto it = std::find_if(list.begin(), list.end(), [&](const PlayerStats& p) { return p.Name == name; });
  if (it == list.end())
    list.push_back(PlayerStats{name, false});
  else
    it->Lock = false;
}

void PlayerSelectionScreen::PlayLevel() {
  AdRequests::ShowAfterFirstLevel();
  Analytics::Event("player_selection_to_level_selection", "completed");
  GameManager& game = GameManager::Instance();
  game.SessionStatus = 1;
  // The index is passed on, not the name, so the order of Vehicles() must agree with what play
  // expects.
  game.CurrentPlayer = current;
  Show(LoadingScreen, true);
  // A scene that cannot be loaded leaves the screen usable rather than behind the loading screen.
  if (!SceneLoader::Load(NextScene)) Show(LoadingScreen, false);
}

void PlayerSelectionScreen::BackBtn() {
  Analytics::Event("player_selection_to_main_menu", "completed");
  SceneLoader::Load(PreviousScene);
}

void PlayerSelectionScreen::CheckSaveDataPlayers() { PlayerDataHandler().CheckSaveDataPlayers(Vehicles(), saved_); }

void PlayerSelectionScreen::GetPlayerInfo() {
  std::vector<PlayerAttributes>& vehicles = Vehicles();
  const Selection_Elements& ui = Selection_UI;
  // Closing the dialog comes before the empty check, so every call closes it, including the one
  // after a purchase.
  Show(ui.PurchaseDialog, false);
  if (vehicles.empty()) {
    engine::Debug::LogError(engine::Str("Vehicle selection on '", gameObject()->name, "' has no vehicles to show"));
    for (const auto& button : {ui.PlayBtn, ui.BuyButton}) Show(button, false);
    Show(ui.PrevBtn, false);
    Show(ui.NextBtn, false);
    return;
  }
  const int last = static_cast<int>(vehicles.size()) - 1;
  // Anything may set the public current, so it is brought into range before it is used as an
  // index; the loop below then leaves just that vehicle's model active.
  current = std::clamp(current, 0, last);
  for (int i = 0; i <= last; ++i) Show(vehicles[i].PlayerObject, i == current);

  const PlayerAttributes& shown = vehicles[current];
  if (shown.UnlockThroughCoins && ui.PurchaseButtonWithCoins) {
    Show(ui.PurchaseButtonWithCoins, true);
    engine::Transform* button = ui.PurchaseButtonWithCoins->transform();
    // The price is written to the Text on the button's first child; if either is absent, the price
    // is not written.
    if (button->childCount() > 0)
      if (auto* price = button->GetChild(0)->gameObject()->GetComponent<engine::Text>())
        price->text = engine::Str(shown.CoinsPrice);
  }
  Show(ui.PlayBtn, !shown.Locked);
  Show(ui.BuyButton, shown.Locked);
  // With a single vehicle, current and last are both 0 and both arrows are hidden.
  Show(ui.PrevBtn, current > 0);
  Show(ui.NextBtn, current != last);
}

void PlayerSelectionScreen::setplayerinfo() {
  std::vector<PlayerAttributes>& vehicles = Vehicles();
  // Start, Previous and Next call GetPlayerInfo first, which clamps current, so this mainly stops
  // an empty list; the old bars and texts then stay.
  if (current < 0 || current >= static_cast<int>(vehicles.size())) return;
  const PlayerAttributes& shown = vehicles[current];
  SetBar(speedsl, shown.Speed);
  SetBar(handlingsl, shown.Handling);
  SetBar(accelerationsl, shown.Acceleration);
  SetText(nameText, shown.Name);
  SetText(buyinfotext, shown.Locked ? shown.Info : std::string());
}

void PlayerSelectionScreen::CoinUpdate() { coins_.Update(coinText.get()); }

void PlayerSelectionScreen::InitializeGame() { SceneInitialization::InitializeGame(); }
