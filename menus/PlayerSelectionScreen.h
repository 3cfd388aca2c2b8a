#pragma once
// What the two vehicle-selection screens share: one vehicle at a time with its bars, browsing,
// buying a locked vehicle with coins, and play with the shown vehicle. Each vehicle's bought state
// is kept in the save record by its name, in the family's own list: Tarro_PlayerSelection uses
// SaveData::Players, Tarro_PlayerSelection_Amb SaveData::Players2.
#include "common/Scenes.h"
#include "menus/CoinLabel.h"
#include "menus/PlayerAttributes.h"
#include "menus/Selection_Elements.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/SaveData.h"

#include <string_view>
#include <vector>

/// One vehicle family's selection screen.
class PlayerSelectionScreen : public engine::MonoBehaviour {
 public:
  /// Where the back button leads.
  Scenes PreviousScene = Scenes::LevelSelection;
  /// Where play leads.
  Scenes NextScene = Scenes::GamePlay_Fire;
  /// The screen's widgets.
  Selection_Elements Selection_UI;
  /// The coin balance.
  engine::Ref<engine::Text> coinText;
  /// The result of a purchase.
  engine::Ref<engine::Text> purchaseText;
  /// Index of the shown vehicle.
  int current = 0;
  /// Overlay shown while the next scene loads.
  engine::Ref<engine::GameObject> LoadingScreen;
  /// The speed, handling and acceleration bars.
  engine::Ref<engine::Slider> speedsl, handlingsl, accelerationsl;
  /// The shown vehicle's Info while it is locked.
  engine::Ref<engine::Text> buyinfotext;
  /// The shown vehicle's name.
  engine::Ref<engine::Text> nameText;

  /// Banner advert, the bought states from the save record, vehicle 0 shown, the popup count.
  void Start() override;
  /// Shows the coins; the back key closes what is open, else goes back.
  void Update() override;

  /// Shows the previous vehicle.
  void Previous();
  /// Shows the next vehicle.
  void Next();
  /// Opens the purchase dialog.
  void Buy();
  /// Buys the shown vehicle with coins when there are enough ("Purchase Successful"), else says
  /// "Need More Coins" and changes nothing. Only a locked vehicle that is for sale is sold.
  void pruchaseCarCoin();
  /// Plays with the shown vehicle: it goes into the game state and the next scene opens.
  void PlayLevel();
  /// Goes back to the previous scene.
  void BackBtn();

  /// Merges the save record's list with the vehicles and takes the saved locks.
  void CheckSaveDataPlayers();
  /// Shows vehicle current and the buttons that fit it; closes the purchase dialog.
  void GetPlayerInfo();
  /// Fills the bars, the name and the locked vehicle's Info.
  void setplayerinfo();
  /// Writes "gamecoins" into coinText.
  void CoinUpdate();
  /// Loads the saved progress when no screen has this run.
  void InitializeGame();

  /// The vehicles in display order; the index is the vehicle number play passes on.
  virtual std::vector<PlayerAttributes>& Vehicles() = 0;

 protected:
  /// A screen whose family's bought states live in the save record's list saved.
  explicit PlayerSelectionScreen(std::vector<PlayerStats> SaveData::*saved) : saved_(saved) {}
  PlayerSelectionScreen(const PlayerSelectionScreen& other) = default;

 private:
  void Unlock(const std::string& name);

  std::vector<PlayerStats> SaveData::*saved_;
  CoinLabel coins_;
};
