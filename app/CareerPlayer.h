#pragma once
// A player of whole careers, through the screens: after every frame it looks at the screen and
// gives the input a person would — clicks on object paths only. It answers the consent dialog,
// picks the family on the main menu, career mode, the group and the next level on the level
// selection, the best vehicle it owns (buying a better one as soon as the coins allow) on the
// vehicle selection, closes adverts and popups, lets the autopilot drive, and takes "next level".
// Each level's figures are checked against what the career ledger works out from the level tables;
// a level not won, a figure that differs or a screen it cannot leave ends the run with a fault.
#include "app/CareerLedger.h"
#include "app/LevelWatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

class Tarro_GameController;
class PlayerSelectionScreen;

namespace sirens::app {

/// Plays careers through the menus; drive it with AfterFrame after each engine frame.
class CareerPlayer {
 public:
  /// modes: the families to play, in order (0 fire truck, 1 ambulance); stopAfter: levels to play
  /// in this run before it ends (0: to the end of the careers).
  CareerPlayer(std::vector<int> modes, int stopAfter);

  /// Looks at the screen after a frame and gives this frame's input.
  void AfterFrame();
  /// True once the careers are played, the run has played stopAfter levels, or a fault ended it.
  bool finished() const { return finished_; }
  /// The fault that ended the run; empty when there was none.
  const std::string& fault() const { return fault_; }
  /// Prints the heading of the lines written per level.
  static void PrintHeader();

 private:
  enum class LevelStep { Starting, Driving, NextTaken, Leaving, Waiting };
  struct Purchase {
    int index = -1;
    int price = 0;
    int coinsBefore = 0;
    std::string name;
  };

  void Enter(const std::string& scene, double now);
  bool Tap(const std::string& path);
  void Fail(const std::string& why);
  bool CloseOverlays();
  void MainMenu();
  void LevelSelection();
  void PlayerSelection();
  void GamePlay();
  void NewLevel(Tarro_GameController& controller);
  void StartLevel(const Tarro_GameController& controller);
  void Judge();
  void CheckNext();
  void CheckPurchase(PlayerSelectionScreen& screen);
  bool ShopDue() const;
  double Limit() const;
  void Print(const CareerLedger::Progress& now) const;

  std::vector<int> modes_;
  int stopAfter_;
  bool finished_ = false;
  std::string fault_;
  int levelsWon_ = 0;  // levels won in this run

  int mode_ = -1;          // the family being played
  int target_ = 0;         // the level the menus are to start
  std::string scene_;      // the screen seen last
  double sceneSince_ = 0;  // when it came, on the session clock
  double lastClick_ = -1;  // when the last click was given
  bool picked_ = false;    // the main menu's family is chosen on this visit

  engine::Ref<Tarro_GameController> controller_;  // the level being played
  LevelWatch watch_;
  LevelStep step_ = LevelStep::Starting;
  int level_ = 0;                                   // its number
  double limit_ = 0;                                // when it counts as stuck, on the session clock
  CareerLedger::Progress before_, expected_;        // at its start; expected after the last step
  std::vector<engine::Ref<engine::GameObject>> coins_;  // the coins on the road at its start
  bool shopping_ = false;                           // on the way to buy a better vehicle
  Purchase purchase_;                               // a purchase under way
};

}  // namespace sirens::app
