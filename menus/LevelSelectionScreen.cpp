/*
 * Runs a level-selection screen from scene start to the load of the next scene. Start gathers the
 * numbered buttons of three panels and wires their clicks, and InitGroup sets which of them can be
 * pressed; gathering has to come first because InitGroup works on the gathered lists. A click,
 * free mode or the back button ends in the LevelStart coroutine, which waits before it loads,
 * while the back key loads at once. The chosen mode name lives in an object shared with the
 * family's static slot.
 */
#include "menus/LevelSelectionScreen.h"

#include "common/GameManager.h"
#include "menus/AdRequests.h"
#include "menus/Analytics.h"
#include "menus/BackKey.h"
#include "menus/MenuSession.h"
#include "menus/PopupControl.h"
#include "menus/SceneLoader.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "progress/PreferenceKeys.h"
#include "progress/SceneInitialization.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {
// The level number a button's object is named by, or nothing.
std::optional<int> LevelNumber(const std::string& name) {
  int number = 0;
  const char* end = name.data() + name.size();
  // The whole name must be consumed: "12" gives 12, while "12a", " 12" and an empty name give
  // nothing.
  const auto [at, error] = std::from_chars(name.data(), end, number);
  if (error != std::errc() || at != end || name.empty()) return std::nullopt;
  return number;
}

// Only ever hides: nothing here turns a marker back on, and a button with too few children is left
// as it is.
void HideChild(engine::Transform* button, int child) {
  if (child < button->childCount()) button->GetChild(child)->gameObject()->SetActive(false);
}

}  // namespace

LevelSelectionScreen::LevelSelectionScreen(const Family& family, int playableLevels)
    : PlayableLevels(playableLevels), family_(family) {}

void LevelSelectionScreen::Awake() {
  MenuSession::Ensure();
  // A new object instead of a cleared old one; the slot shares it, so what setmodename writes
  // later through choice_ is seen by readers of the slot.
  choice_ = std::make_shared<LevelSelectionChoice>();
  *family_.instance = choice_;
}

void LevelSelectionScreen::Start() {
  AdRequests::Show(Placements::banner);
  if (loadingScreen) loadingScreen->SetActive(false);
  *family_.isFreeMode = false;
  Analytics::Event("level_selection_started", "started");
  engine::Time::SetTimeScale(1);
  engine::AudioListener::SetPause(false);
  SceneInitialization::InitializeGame();
  // A family that locks later still needs its progress copies now; for the other, InitGroup fills
  // them.
  if (!family_.locksAtStart)
    for (int g = 0; g < kGroups; ++g) completed_[g] = family_.keys[g].Get();
  CacheButtons();
  CacheButtons2();
  CacheButtons3();
  if (PopupControl::instance) PopupControl::instance->PopupShow();
  if (family_.locksAtStart) {
    LevelsInit();
    LevelsInit2();
    LevelsInit3();
  }
}

void LevelSelectionScreen::Update() {
  if (!BackKey::Pressed()) return;
  if (PopupControl::instance && PopupControl::instance->IsPopupOpen())
    PopupControl::instance->ClosePopup();
  else
    SceneLoader::Load(PreviousScene);
}

void LevelSelectionScreen::CareerMode() {
  AdRequests::ShowAfterFirstLevel();
  *family_.isFreeMode = false;
  if (ModePanel) ModePanel->SetActive(false);
}

void LevelSelectionScreen::FreeMode() {
  *family_.isFreeMode = true;
  Analytics::Event("level_selection_completed", "completed");
  GameManager& game = GameManager::Instance();
  // Level 0 lies outside the numbers the buttons hand out, which start at 1.
  game.CurrentLevel = 0;
  game.SessionStatus = 1;
  engine::Time::SetTimeScale(1);
  StartCoroutine(LevelStart(2), "LevelStart");
}

void LevelSelectionScreen::BackBtn() {
  Analytics::Event("level_selection_to_player_selection", "completed");
  engine::Time::SetTimeScale(1);
  StartCoroutine(LevelStart(1), "LevelStart");
}

void LevelSelectionScreen::BackMoodBtn() {
  if (ModePanel) ModePanel->SetActive(true);
  for (int g = 0; g < kGroups; ++g)
    if (Panel(g)) Panel(g)->SetActive(false);
}

void LevelSelectionScreen::setmodename(int index) {
  // An index out of range keeps the old name, but the lock state below is still applied.
  if (index >= 0 && index < kGroups) choice_->modename = kModeNames[index];
  if (!family_.locksAtStart) {
    LevelsInit();
    LevelsInit2();
    LevelsInit3();
  }
}

void LevelSelectionScreen::currentlevelselect(int index) { PreferenceKeys::crntlevel.Set(index); }

void LevelSelectionScreen::PlayLevel(int level) {
  Analytics::Event("level_selection_completed", "completed");
  GameManager& game = GameManager::Instance();
  game.CurrentLevel = level;
  game.SessionStatus = 1;
  engine::Time::SetTimeScale(1);
  StartCoroutine(LevelStart(0), "LevelStart");
}

// Index 1 leads to PreviousScene, 0 and 2 to NextScene. The overlay goes up before the wait, so it
// covers the whole delay.
engine::Routine LevelSelectionScreen::LevelStart(int index) {
  if (loadingScreen) loadingScreen->SetActive(true);
  co_await engine::WaitForSeconds{kLoadingWait};
  if (index < 0 || index > 2) co_return;
  // A scene that cannot be loaded leaves the screen usable rather than behind the loading screen.
  if (!SceneLoader::Load(index == 1 ? PreviousScene : NextScene) && loadingScreen) loadingScreen->SetActive(false);
}

void LevelSelectionScreen::CacheButtons() { CacheGroup(0); }
void LevelSelectionScreen::CacheButtons2() { CacheGroup(1); }
void LevelSelectionScreen::CacheButtons3() { CacheGroup(2); }
void LevelSelectionScreen::LevelsInit() { InitGroup(0); }
void LevelSelectionScreen::LevelsInit2() { InitGroup(1); }
void LevelSelectionScreen::LevelsInit3() { InitGroup(2); }

void LevelSelectionScreen::CacheGroup(int group) {
  engine::GameObject* panel = Panel(group).get();
  if (!panel) return;
  struct Numbered {
    int number;
    engine::Button* button;
  };
  std::vector<Numbered> found;
  for (engine::Button* button : panel->GetComponentsInChildren<engine::Button>()) {
    const std::optional<int> number = LevelNumber(button->gameObject()->name);
    if (!number) {
      engine::Debug::LogError(engine::Str("Level selection: button '", button->gameObject()->name, "' in ", panel->name,
                                          " is not named by a level number; left out"));
      continue;
    }
    found.push_back({*number, button});
  }
  // Sorting by number makes "10" follow "9", which text order would not; buttons with equal
  // numbers keep the order they were found in.
  std::stable_sort(found.begin(), found.end(),
                   [](const Numbered& a, const Numbered& b) { return a.number < b.number; });

  std::vector<engine::Ref<engine::Button>>& list = Buttons(group);
  const engine::Ref<LevelSelectionScreen> self(this);
  for (const Numbered& entry : found) {
    // The level comes from the button's place in the list, not from its name: names 1, 3 and 7 in
    // the first group become levels 1, 2 and 3, and the second group starts at 1 + 1 * 20 + 0 =
    // 21. The size must be read before push_back. A group may hold at most kGroupSize buttons,
    // since a 21st in the first group would also be level 21.
    const int level = 1 + group * kGroupSize + static_cast<int>(list.size());
    list.push_back(entry.button);
    // The listener keeps a Ref and tests it at each click, because the button's listener list may
    // outlive the screen.
    entry.button->onClick.AddListener([self, level] {
      if (self) self->PlayLevel(level);
    });
    entry.button->onClick.AddListener([self] {
      if (self && self->ButtonClick) self->ButtonClick->Play();
    });
  }
}

void LevelSelectionScreen::InitGroup(int group) {
  std::vector<engine::Ref<engine::Button>>& list = Buttons(group);
  const int count = static_cast<int>(list.size());
  if (!Locked) {
    // With PlayableLevels at 5, places 0 to 4 can be pressed; the markers and completed_ stay
    // untouched in this mode.
    for (int i = 0; i < count; ++i)
      if (list[i]) list[i]->interactable = i < PlayableLevels;
    return;
  }
  // Child 0 marks a level already beaten, child 2 a locked one; the furthest unlocked level has neither.
  const int c = family_.keys[group].Get();
  completed_[group] = c;
  // With c = 3, places 0 to 3 can be pressed, places 0 to 2 keep the beaten mark, place 3 shows
  // neither mark, and places from 4 on keep the lock. With c = 0 only the first level is open.
  for (int b = 0; b < count; ++b) {
    engine::Button* button = list[b].get();
    if (!button) continue;
    button->interactable = b <= c;
    if (b >= c) HideChild(button->transform(), 0);
    if (b <= c) HideChild(button->transform(), 2);
  }
}

// Returns the field itself, so CacheGroup's additions land in the public list. Any group other
// than 0 or 1 means the third.
std::vector<engine::Ref<engine::Button>>& LevelSelectionScreen::Buttons(int group) {
  return group == 0 ? LevelButtons : group == 1 ? LevelButtons2 : LevelButtons3;
}

engine::Ref<engine::GameObject>& LevelSelectionScreen::Panel(int group) {
  return group == 0 ? LevelsPanel : group == 1 ? LevelsPanel2 : LevelsPanel3;
}
