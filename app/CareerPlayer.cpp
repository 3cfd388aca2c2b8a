/*
 * Plays careers by looking at the active scene after each frame and clicking at most one object in
 * it. MainMenu sets the family and the target level, the two selection screens lead there, and
 * GamePlay follows step_: StartLevel records the figures, Judge compares them after the win, and
 * CheckNext compares them again after the next-level click. The expected figures come from
 * CareerLedger, and a mismatch ends the run through Fail. A handler that cannot click yet just
 * returns, because a later frame tries again until Limit has passed.
 */
#include "app/CareerPlayer.h"

#include "common/Scenes.h"
#include "content/gameplay/GamePlayContent.h"
#include "game/LevelGroups.h"
#include "game/Tarro_GameController.h"
#include "menus/PlayerSelectionScreen.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "progress/PreferenceKeys.h"
#include "progress/SaveData.h"

#include <cstdio>

namespace sirens::app {

using engine::Str;

namespace {
// Seconds between two clicks: a person's pace, which also lets each click act before the next.
constexpr double kClickGap = 0.25;
// Seconds a menu screen may take before it counts as one that cannot be left.
constexpr double kMenuLimit = 90;
// Seconds past a level's allowance (or from its start without a clock) after which it is stuck.
constexpr double kGraceSeconds = 20, kUnclockedLimit = 240;
// Popups a menu screen may hold.
constexpr int kPopups = 8;

constexpr const char* kAdvertClose = "AdsOverlay/FullScreen/Card/Close";
constexpr const char* kConsentYes = "Consent UI/Consent/Dialog/Box/Yes";
constexpr const char* kNoInternetYes = "AdsCanvas/ConsentPanel/MainPanel/Yes";
constexpr const char* kCareer = "Level selection UI/ModePanel/Career";
constexpr const char* kPause = "GamePlayCanvas/HUD/Pause";
constexpr const char* kPauseMenu = "GamePlayCanvas/Panels/PauseMenu/Card/MainMenu";
constexpr const char* kNext = "GamePlayCanvas/Panels/LevelComplete/Card/Next";
constexpr const char* kCompleteMenu = "GamePlayCanvas/Panels/LevelComplete/Card/MainMenu";
constexpr const char* kBuy = "Vehicle selection UI/Info/Buy";
constexpr const char* kBuyWithCoins = "Vehicle selection UI/PurchaseDialog/Box/PurchaseButtonWithCoins";
constexpr const char* kPlay = "Vehicle selection UI/Info/Play";
constexpr const char* kNextVehicle = "Vehicle selection UI/Next";
constexpr const char* kPreviousVehicle = "Vehicle selection UI/Previous";

const char* FamilyName(int mode) { return mode == 0 ? "fire" : "ambulance"; }

// A vehicle's worth to the player: the sum of its three bars.
int Worth(int speed, int handling, int acceleration) { return speed + handling + acceleration; }

struct Offer {
  int worth = 0;
  int price = 0;
  bool forSale = false;
  bool locked = false;
};

// The family's vehicles as the selection screen offers them: the vehicle table, with the bought
// states of the saved progress.
std::vector<Offer> Showroom(int mode) {
  // The table is read here because ShopDue asks during gameplay, when no selection screen is there
  // to list the vehicles.
  const auto models = vehicle::VehicleCatalog::Load().OfKind(mode == 0 ? vehicle::VehicleModel::kFireTruck
                                                                        : vehicle::VehicleModel::kAmbulance);
  const SaveData* save = SaveData::Instance.get();
  std::vector<Offer> offers;
  for (const vehicle::VehicleModel* m : models) {
    const auto& s = m->selection;
    Offer o{Worth(s.speed, s.handling, s.acceleration), s.price, s.unlockThroughCoins, s.locked};
    // The saved lock state, matched by name, overrides the table's; without saved progress, or for
    // a vehicle it does not list, the table's value stands.
    if (save)
      for (const PlayerStats& p : mode == 0 ? save->Players : save->Players2)
        if (p.Name == m->name) o.locked = p.Lock;
    offers.push_back(o);
  }
  return offers;
}

// The vehicle to play with: the one of most worth owned, or, when the coins buy one of more worth
// than that, the best such one. -1 when nothing is owned.
template <typename WorthOf, typename PriceOf, typename Owned, typename ForSale>
int Choose(int count, int coins, WorthOf worth, PriceOf price, Owned owned, ForSale forSale) {
  int best = -1;
  for (int i = 0; i < count; ++i)
    if (owned(i) && (best < 0 || worth(i) > worth(best))) best = i;
  // Say the best owned is worth 12, and vehicles worth 15 and 18 cost 300 and 900: 500 coins buy
  // the 15, while 200 coins keep the 12. The strict comparisons leave a tie to the lower index and
  // never pay for a vehicle that is merely as good as the owned one.
  int buy = -1;
  for (int i = 0; i < count; ++i)
    if (!owned(i) && forSale(i) && price(i) <= coins && (best < 0 || worth(i) > worth(best)) &&
        (buy < 0 || worth(i) > worth(buy)))
      buy = i;
  // With nothing owned, any vehicle for sale within the coins qualifies, so -1 comes back only
  // when none is owned and none can be bought.
  return buy >= 0 ? buy : best;
}

// Must weigh vehicles the same way as the overload below: ShopDue decides with this one whether to
// go shopping, and PlayerSelection decides with the other what to buy. If they disagreed, the
// player would leave a level and buy nothing.
int ChooseFrom(const std::vector<Offer>& o, int coins) {
  return Choose(
      static_cast<int>(o.size()), coins, [&](int i) { return o[static_cast<size_t>(i)].worth; },
      [&](int i) { return o[static_cast<size_t>(i)].price; }, [&](int i) { return !o[static_cast<size_t>(i)].locked; },
      [&](int i) { return o[static_cast<size_t>(i)].forSale; });
}

int ChooseFrom(const std::vector<PlayerAttributes>& v, int coins) {
  return Choose(
      static_cast<int>(v.size()), coins,
      [&](int i) {
        const PlayerAttributes& a = v[static_cast<size_t>(i)];
        return Worth(a.Speed, a.Handling, a.Acceleration);
      },
      [&](int i) { return v[static_cast<size_t>(i)].CoinsPrice; },
      [&](int i) { return !v[static_cast<size_t>(i)].Locked; },
      [&](int i) { return v[static_cast<size_t>(i)].UnlockThroughCoins; });
}

// Level 5 gives "Level selection UI/LevelsPanel/5" and level 25 gives "Level selection
// UI/LevelsPanel2/5": the first panel carries no number, and buttons count from 1 within their
// panel.
std::string LevelButton(int level) {
  const int group = (level - 1) / LevelGroups::kLevelsPerGroup;
  return Str("Level selection UI/LevelsPanel", group == 0 ? "" : Str(group + 1), "/",
             (level - 1) % LevelGroups::kLevelsPerGroup + 1);
}

// Levels 1 to 20 are under Stunt, 21 to 40 under Parking, 41 to 60 under Race.
std::string GroupTab(int level) {
  static constexpr const char* kTabs[] = {"Stunt", "Parking", "Race"};
  return Str("Level selection UI/", kTabs[(level - 1) / LevelGroups::kLevelsPerGroup]);
}

// Cuts the button's number off its path, so level 25 gives "Level selection UI/LevelsPanel2".
std::string GroupPanel(int level) { return LevelButton(level).substr(0, LevelButton(level).rfind('/')); }
}  // namespace

CareerPlayer::CareerPlayer(std::vector<int> modes, int stopAfter) : modes_(std::move(modes)), stopAfter_(stopAfter) {}

// The first fault is kept; later ones are dropped, since they may only follow from it.
void CareerPlayer::Fail(const std::string& why) {
  if (finished_) return;
  fault_ = why;
  finished_ = true;
  std::fprintf(stderr, "sirens: career: %s\n", why.c_str());
}

// Returns false without clicking when the object cannot be clicked now. Only a real click restarts
// the click gap, so a failed try can be repeated on the next frame.
bool CareerPlayer::Tap(const std::string& path) {
  if (!engine::EventSystem::CanClick(path)) return false;
  engine::EventSystem::Click(path);
  lastClick_ = engine::Time::realtimeAsDouble();
  return true;
}

void CareerPlayer::Enter(const std::string& scene, double now) {
  scene_ = scene;
  sceneSince_ = now;
  picked_ = false;
}

// While step_ is Starting, limit_ still holds the previous level's deadline, because StartLevel
// has not set the new one; the menu limit applies until then.
double CareerPlayer::Limit() const {
  if (controller_ && watch_.started() && step_ != LevelStep::Starting) return limit_;
  return sceneSince_ + kMenuLimit;
}

void CareerPlayer::AfterFrame() {
  if (finished_) return;
  const double now = engine::Time::realtimeAsDouble();
  const std::string scene = engine::SceneManager::GetActiveScene().name;
  // Has to come before the limit check, or a new screen would be measured by the arrival time of
  // the one before it.
  if (scene != scene_) Enter(scene, now);
  if (now > Limit()) return Fail(Str("the screen ", scene_, " could not be left", controller_ ? Str(" (level ", level_, ")") : ""));
  const bool gameplay = scene == SceneName(Scenes::GamePlay_Fire) || scene == SceneName(Scenes::GamePlay_Ambulance);
  if (gameplay) {
    // Compares controllers rather than scene names, so a next level loaded into the same scene is
    // noticed too.
    if (Tarro_GameController* c = Tarro_GameController::instance.get(); c && c != controller_.get()) NewLevel(*c);
    // Runs ahead of the click-gap return, so the watch sees each gameplay frame and not just those
    // in which a click is allowed.
    watch_.Observe();
  }
  if (now - lastClick_ < kClickGap) return;
  // An advert or popup takes this frame's click; the screen beneath gets its turn once none is
  // left to close.
  if (CloseOverlays()) return;
  if (scene == "Consent") {
    Tap(kConsentYes);
  } else if (scene == SceneName(Scenes::SplashScreen)) {
    Tap(kNoInternetYes);
  } else if (scene == SceneName(Scenes::MainMenu)) {
    MainMenu();
  } else if (scene == SceneName(Scenes::LevelSelection) || scene == SceneName(Scenes::LevelSelection_Amb)) {
    LevelSelection();
  } else if (scene == SceneName(Scenes::PlayerSelection) || scene == SceneName(Scenes::PlayerSelection_Amb)) {
    PlayerSelection();
  } else if (gameplay) {
    GamePlay();
  }
}

bool CareerPlayer::CloseOverlays() {
  if (Tap(kAdvertClose)) return true;
  for (int i = 1; i <= kPopups; ++i)
    if (Tap(Str("PopupControl/Popup ", i, "/Box/OK"))) return true;
  return false;
}

// Takes the first family in modes_ whose career still has a level to play. The level is worked out
// from the stored progress on each visit, so a run can pick up a half-played career.
void CareerPlayer::MainMenu() {
  if (picked_) return;  // the family is chosen: the level selection is on its way
  for (int mode : modes_) {
    std::string why;
    const int next = CareerLedger::NextLevel(mode, why);
    if (next < 0) return Fail(Str("the saved ", FamilyName(mode), " career: ", why));
    if (next == 0) continue;
    // picked_ stays false when the button is not clickable yet, so the choice is made again on a
    // later frame.
    if (!Tap(mode == 0 ? "Main menu UI/Fire truck" : "Main menu UI/Ambulance")) return;
    mode_ = mode;
    target_ = next;
    picked_ = true;
    return;
  }
  finished_ = true;  // every career asked for is played
}

// Works through the screen one click per call: career mode, the tab of the target's group, then
// the level's button.
void CareerPlayer::LevelSelection() {
  if (target_ <= 0) return Fail("the level selection opened without a level to play");
  if (Tap(kCareer)) return;
  if (!engine::GameObject::Find(GroupPanel(target_))) {
    Tap(GroupTab(target_));
    return;
  }
  // A level has been chosen and is loading. Without this return the button, no longer clickable,
  // would be reported as a level that cannot be played.
  if (engine::GameObject::Find("Level selection UI/Loading screen")) return;
  // A button that exists but refuses the click is a locked level; one that is not found yet is
  // waited for.
  if (!Tap(LevelButton(target_)) && engine::GameObject::Find(LevelButton(target_)))
    Fail(Str("level ", target_, " is not playable on the level selection"));
}

void CareerPlayer::PlayerSelection() {
  PlayerSelectionScreen* screen = engine::Object::FindObjectOfType<PlayerSelectionScreen>();
  if (!screen) return;
  // Settles the last purchase before choosing again, since the choice depends on the coins and
  // locks it left behind.
  if (purchase_.index >= 0) return CheckPurchase(*screen);
  const std::vector<PlayerAttributes>& vehicles = screen->Vehicles();
  const int coins = PreferenceKeys::gamecoins.Get();
  const int wanted = ChooseFrom(vehicles, coins);
  if (wanted < 0) return Fail("no vehicle of the selection is owned or affordable");
  // Moves one vehicle per click towards the wanted index, and the choice is made afresh on each
  // call.
  if (screen->current < wanted) {
    Tap(kNextVehicle);
  } else if (screen->current > wanted) {
    Tap(kPreviousVehicle);
  } else if (vehicles[static_cast<size_t>(wanted)].Locked) {
    // The dialog's button is tried first; while it is not clickable, Buy is pressed to bring the
    // dialog up. The coins recorded were read before this click, as CheckPurchase needs them.
    if (Tap(kBuyWithCoins)) {
      const PlayerAttributes& v = vehicles[static_cast<size_t>(wanted)];
      purchase_ = {wanted, v.CoinsPrice, coins, v.Name};
    } else {
      Tap(kBuy);
    }
  } else if (Tap(kPlay)) {
    shopping_ = false;
  }
}

void CareerPlayer::CheckPurchase(PlayerSelectionScreen& screen) {
  const Purchase p = purchase_;
  // Cleared first, so that the purchase is checked once and the next call goes on to choose a
  // vehicle.
  purchase_ = {};
  const int coins = PreferenceKeys::gamecoins.Get();
  const SaveData* save = SaveData::Instance.get();
  bool saved = false;
  if (save)
    for (const PlayerStats& s : mode_ == 0 ? save->Players : save->Players2)
      if (s.Name == p.name) saved = !s.Lock;
  const bool unlocked = !screen.Vehicles()[static_cast<size_t>(p.index)].Locked;
  std::printf("%-9s bought %s for %d, coins %d\n", FamilyName(mode_), p.name.c_str(), p.price, coins);
  std::fflush(stdout);
  // Coins, screen and saved progress must all agree: a vehicle for 300 bought with 500 coins has
  // to leave 200 and be unlocked in both places. Without saved progress, or with the name missing
  // from it, saved stays false and the check fails.
  if (coins != p.coinsBefore - p.price || !unlocked || !saved)
    Fail(Str("buying ", p.name, " for ", p.price, " with ", p.coinsBefore, " coins left ", coins, " coins, ",
             unlocked ? "unlocked" : "still locked", " on the screen and ", saved ? "unlocked" : "locked",
             " in the saved progress"));
}

// Compares the choice with the present coins to the choice with none; they differ when the coins
// buy something better than what is owned. Both calls list the vehicles in the same order, so the
// indices can be compared.
bool CareerPlayer::ShopDue() const {
  return ChooseFrom(Showroom(mode_), PreferenceKeys::gamecoins.Get()) !=
         ChooseFrom(Showroom(mode_), 0);
}

// Drops what the old watch saw, so the previous level's outcome cannot be taken for this one's,
// and restarts the menu limit for the time until the new level starts.
void CareerPlayer::NewLevel(Tarro_GameController& controller) {
  controller_ = engine::Ref<Tarro_GameController>(&controller);
  watch_ = LevelWatch();
  step_ = LevelStep::Starting;
  sceneSince_ = engine::Time::realtimeAsDouble();
}

// Runs once per level, on the first GamePlay call after the watch reports a start. before_ and
// coins_ are the base that Judge measures the win against, so they must be taken before anything
// is paid.
void CareerPlayer::StartLevel(const Tarro_GameController& c) {
  level_ = c.currentLevel;
  before_ = CareerLedger::Read(mode_);
  coins_.clear();
  for (engine::GameObject* coin : engine::GameObject::FindGameObjectsWithTag("Coin"))
    coins_.emplace_back(coin);
  const auto& levels = content::GamePlayContent::Shipped().Levels(mode_).levels;
  const content::LevelDefinition* def =
      level_ >= 1 && level_ <= static_cast<int>(levels.size()) ? &levels[static_cast<size_t>(level_ - 1)] : nullptr;
  // A level with an allowance of 100 seconds counts as stuck after 120; one without a clock, or
  // without an entry in the table, after 240.
  limit_ = engine::Time::realtimeAsDouble() +
           (def && def->timeBased ? def->allowance() + kGraceSeconds : kUnclockedLimit);
  step_ = LevelStep::Driving;
  const std::string_view group = LevelGroups::ModeNameOf(level_);
  const int place = (level_ - 1) % LevelGroups::kLevelsPerGroup;
  // The chain reports the first mismatch only. For level 21 it expects the second group's name and
  // "crntlevel" 0.
  if (level_ != target_)
    Fail(Str("level ", level_, " started where the career is at level ", target_));
  else if (c.selectivemdname != group)
    Fail(Str("level ", level_, " is played as a level of \"", c.selectivemdname, "\", not of \"", group, "\""));
  else if (before_.crntlevel != place)
    Fail(Str("level ", level_, " starts with \"crntlevel\" ", before_.crntlevel, ", not its place ", place));
}

void CareerPlayer::GamePlay() {
  Tarro_GameController* c = controller_.get();
  if (!c || !watch_.started()) return;
  switch (step_) {
    case LevelStep::Starting:
      StartLevel(*c);
      return;
    case LevelStep::Driving:
      // The purchase is made by way of the menus: pause, then the pause menu's button to the main
      // menu. That button is tried first because it becomes clickable only after Pause has worked.
      if (shopping_) {
        if (!Tap(kPauseMenu)) Tap(kPause);
      } else if (watch_.outcome() == LevelWatch::Outcome::Lost) {
        // Waiting for the Next button, and not just for the outcome, puts off the comparison until
        // the completion panel can be used.
        Fail(Str("level ", level_, " is lost"));
      } else if (watch_.outcome() == LevelWatch::Outcome::Won && engine::EventSystem::CanClick(kNext)) {
        Judge();
      }
      return;
    case LevelStep::NextTaken: CheckNext(); return;
    case LevelStep::Leaving:
      if (Tap(kCompleteMenu)) step_ = LevelStep::Waiting;
      return;
    case LevelStep::Waiting: return;
  }
}

void CareerPlayer::Judge() {
  int picked = 0;
  // A coin that is gone or inactive since the start counts as picked up.
  for (const auto& coin : coins_)
    if (!coin || !coin->activeInHierarchy()) ++picked;
  const CareerLedger::Progress expected = CareerLedger::AfterWin(mode_, level_, before_, picked);
  const CareerLedger::Progress now = CareerLedger::Read(mode_);
  if (now != expected)
    return Fail(Str("after the win of level ", level_, " the game holds ", now.Describe(), " where it should hold ",
                    expected.Describe()));
  // Worked out before the click, because the click itself changes the stored figures. If the click
  // fails, step_ stays Driving and the whole judgement is repeated.
  expected_ = CareerLedger::AfterNext(level_, now);
  if (Tap(kNext)) step_ = LevelStep::NextTaken;
}

void CareerPlayer::CheckNext() {
  const CareerLedger::Progress now = CareerLedger::Read(mode_);
  if (now != expected_)
    return Fail(Str("after \"next level\" on level ", level_, " the game holds ", now.Describe(),
                    " where it should hold ", expected_.Describe()));
  ++levelsWon_;
  Print(now);
  step_ = LevelStep::Waiting;
  // After the last level there is no next one to wait for, so the player goes back to the main
  // menu, where the next family is picked. Otherwise the new controller's arrival ends the
  // waiting.
  if (level_ == LevelGroups::kLevels) {
    target_ = 0;
    step_ = LevelStep::Leaving;
  } else {
    target_ = level_ + 1;
    // The next level still loads; shopping_ then makes GamePlay leave it for the menus, and it is
    // cleared when Play is clicked.
    shopping_ = ShopDue();
  }
  if (stopAfter_ > 0 && levelsWon_ >= stopAfter_) finished_ = true;
}

void CareerPlayer::Print(const CareerLedger::Progress& now) const {
  const size_t group = static_cast<size_t>((level_ - 1) / LevelGroups::kLevelsPerGroup);
  // The widths must match PrintHeader: name 6, space and count 3 fill its counter column of 10,
  // and 17, space and 2 fill its unlock column of 20.
  std::printf("%-9s %5d  %-4s %7d  %-6s %3d  %-17s %2d  %9d\n", FamilyName(mode_), level_, "won", now.coins,
              CareerLedger::CounterName(level_), now.counters[group], CareerLedger::UnlockKeyName(mode_, level_).c_str(),
              now.unlock[group], now.crntlevel);
  std::fflush(stdout);
}

void CareerPlayer::PrintHeader() {
  std::printf("%-9s %5s  %-4s %7s  %-10s  %-20s  %9s\n", "mode", "level", "", "coins", "counter", "unlock key",
              "crntlevel");
  std::fflush(stdout);
}

}  // namespace sirens::app
