// Level start-up: creation, the first frame, the per-frame coin display, and the operations that
// choose the level's objects, place the vehicle and prepare the sound.
#include "game/Tarro_GameController.h"

#include "ads/AdsManager.h"
#include "common/GameManager.h"
#include "game/LevelMode.h"
#include "game/OptionalObject.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Light.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/vehicle/Settings.h"
#include "progress/LogEvents.h"
#include "progress/PreferenceKeys.h"
#include "progress/SaveData.h"
#include "progress/SceneInitialization.h"
#include "progress/Tarro_SaveLoad.h"

using engine::Debug;
using engine::GameObject;
using engine::Str;

namespace {
constexpr auto SetActive = OptionalObject::SetActive;

// Devices with at most this much memory (MB) do without the directional light and the traffic.
constexpr int kLowMemoryMegabytes = 1024;
// The light's intensity and the camera's reach on the other devices.
constexpr float kLightIntensity = 0.8f;
constexpr float kFarClipPlane = 100.0f;
// Priority of the effects sound source.
constexpr int kEffectsPriority = 128;
// Seconds the stored controls are re-applied after start.
constexpr float kControlCheckSeconds = 2.0f;

// Shows or hides a vehicle's own controls: a group fades and locks, an object is switched.
void ShowControls(const Player_Attributes& player, bool shown) {
  // A vehicle marked as having a group never falls through to its object, even when the group is
  // missing; with neither mark nothing changes. A hidden group also stops blocking raycasts, so
  // touches reach what lies beneath it.
  if (player.isControlsGroup) {
    if (engine::CanvasGroup* group = player._PlayerControlsGroup.get()) {
      group->alpha = shown ? 1.0f : 0.0f;
      group->interactable = shown;
      group->blocksRaycasts = shown;
    }
  } else if (player.isSceneObject) {
    SetActive(player._PlayerControlsObject, shown);
  }
}
}  // namespace

void Tarro_GameController::Awake() {
  // Set here and not in Start, so the instance is in place before startgame runs.
  instance = this;
  SetActive(Environment, true);
}

void Tarro_GameController::Start() {
  PreferenceKeys::tamsel.Set(1);
  if (AdsManager::instance) AdsManager::instance->ShowThisPlacementAds(Placements::banner);
  engine::Time::SetTimeScale(1);
  startgame();
}

void Tarro_GameController::Update() {
  const int coins = PreferenceKeys::gamecoins.Get();
  // The text is rebuilt only when the balance differs from the one last shown.
  if (coinText && coins != shownCoins_) {
    coinText->text = Str(coins);
    shownCoins_ = coins;
  }
  if (IsCheck) ControlCheck();
}

// Levels are numbered from 1 but stored from 0, so level 3 is Levels[2]. A number outside the
// list, such as 0, gives null, which callers must test. The pointer leads into Levels itself, so
// changes made through it stay.
Level_Data* Tarro_GameController::CurrentLevelData() {
  const int level = GameManager::Instance().CurrentLevel;
  if (level >= 1 && level <= static_cast<int>(Levels.size())) return &Levels[static_cast<size_t>(level - 1)];
  return nullptr;
}

// The HUD of the level group: the hit counter on 21–40; reset, coin and countdown from 41.
void Tarro_GameController::ShowGroupHud(int level) {
  if (level >= 21) {
    SetActive(hit_count, true);
    SetActive(Reset_btn, false);
    SetActive(Coin_btn, false);
  }
  // Levels from 41 pass through both blocks, and this one must come second: level 45 first gets
  // the hit counter and loses the buttons, then has that reversed. Levels up to 20 enter neither
  // and keep the HUD as the scene has it.
  if (level >= 41) {
    SetActive(hit_count, false);
    SetActive(Reset_btn, true);
    SetActive(Coin_btn, true);
    SetActive(Countdown_timer, true);
  }
}

void Tarro_GameController::AdaptToDevice() {
  // A device with exactly 1024 MB counts as low on memory. The early return also leaves its
  // particle setting and camera reach untouched.
  if (engine::SystemInfo::systemMemorySize() <= kLowMemoryMegabytes) {
    SetActive(Directions, false);
    SetActive(traffic, false);
    return;
  }
  if (Directions)
    if (auto* light = Directions->GetComponent<engine::Light>()) light->intensity = kLightIntensity;
  vehicle::Settings::Instance().useParticles = false;
  if (dravoCam)
    if (auto* camera = dravoCam->GetComponent<engine::Camera>()) camera->farClipPlane = kFarClipPlane;
}

// Starts the level in an order that later steps rely on. The level and player numbers are copied
// from GameManager before ActivateLevel and SpawnPlayers read the copies, and InitializeLevel
// hides the panels, vehicles and finish points before the chosen ones are shown.
void Tarro_GameController::startgame() {
  GameManager& game = GameManager::Instance();
  const int mode = LevelMode::Current();
  const auto& choice = LevelMode::Choice(mode);
  selectivemdname = choice ? choice->modename : std::string();
  ShowGroupHud(game.CurrentLevel);
  AdaptToDevice();

  engine::AudioListener::SetPause(false);
  game.GameStatus.clear();
  engine::Time::SetTimeScale(1);
  engine::AudioListener::SetPause(false);

  currentLevel = game.CurrentLevel;
  currentPlayer = game.CurrentPlayer;
  StartLevel = game.CurrentLevel;

  // The clock, decided in career mode only.
  const bool career = LevelMode::IsKnown(mode) && !LevelMode::IsFreeMode(mode);
  Level_Data* level = CurrentLevelData();
  // Only a career level found in the list decides the clock here; otherwise isTimerEnabled keeps
  // the value it had.
  if (career && level) {
    isTimerEnabled = level->isTimeBased;
    SetActive(Game_Elements.Timer, isTimerEnabled);
  } else if (career) {
    Debug::LogError(Str("Level ", game.CurrentLevel, " is not among the ", Levels.size(), " levels of this scene"));
  }

  if (!game.Initialized) InitializeGame();
  InitializeLevel();

  if (LevelMode::IsKnown(mode)) {
    if (LevelMode::IsFreeMode(mode)) {
      SetActive(Timer, false);
    } else {
      ActivateLevel();
      if (level && !level->Objectives.empty()) ActivateFinishPoint();
      if (isTimerEnabled) timeActive = true;
      // The tick starts at once and repeats each second in career levels with and without a clock;
      // timeActive is set just for the former.
      InvokeRepeating("GameTimer", 0, 1, &Tarro_GameController::GameTimer);
    }
  }

  SpawnPlayers();
  InitializeAudio(nullptr, "FX_AudioSource");
  // InitializeAudio does not return the object it makes, so it is looked up by name; the two names
  // must stay the same.
  FX_AudioSource = GameObject::Find("FX_AudioSource");

  const std::string started = Str("gameplay_", game.CurrentLevel, "_started");
  LogEvents::Instance()->Event(started, started, Str(currentLevel));

  // Progress is saved only on the step from 0 to 1; a start that finds another value writes
  // nothing here.
  if (SaveData::Instance && SaveData::Instance->RateUs == 0) {
    SaveData::Instance->RateUs = 1;
    Tarro_SaveLoad::SaveProgress();
  }

  // Defaults are written only where nothing is stored, so a choice the player has made survives.
  if (!PreferenceKeys::PlayerControl.Has()) PreferenceKeys::PlayerControl.Set(2);
  if (!PreferenceKeys::AutoManual.Has()) PreferenceKeys::AutoManual.Set(1);

  // PlayerInUse is the first child of "Player" in the scene, not an entry picked from Players by
  // index. It keeps its value when the object or the child is absent.
  if (GameObject* holder = GameObject::Find("Player"))
    if (engine::Transform* first = holder->transform()->GetChild(0)) PlayerInUse = first->gameObject();

  // While this is set, Update calls ControlCheck each frame.
  IsCheck = true;
  Invoke("Checkfals", kControlCheckSeconds, &Tarro_GameController::Checkfals);
}

void Tarro_GameController::InitializeGame() { SceneInitialization::InitializeGame(); }

// Brings the scene to a hidden starting state, from which ActivateFinishPoint and SwitchPlayer
// switch on what is needed. Run after them, it would hide the vehicle and the finish point again.
void Tarro_GameController::InitializeLevel() {
  engine::Time::SetTimeScale(1);
  for (const auto* panel : {&Game_Elements.LevelComplete, &Game_Elements.FinalComplete, &Game_Elements.LevelFailed,
                            &Game_Elements.GameExit, &Game_Elements.LoadingScreen, &Game_Elements.PauseMenu,
                            &Game_Elements.HelpScreen})
    SetActive(*panel, false);

  if (Players.empty()) {
    Debug::LogError("No Players have been assigned in the inspector !");
  } else {
    for (const Player_Attributes& player : Players) {
      SetActive(player.PlayerObject, false);
      ShowControls(player, false);
    }
  }

  const int mode = LevelMode::Current();
  // Objectives, items and rewards are prepared for career levels only, so other modes leave here
  // with just the panels and vehicles hidden.
  if (!LevelMode::IsKnown(mode) || LevelMode::IsFreeMode(mode)) return;
  Level_Data* level = CurrentLevelData();
  if (!level) return;
  if (level->Objectives.empty()) {
    Debug::LogError("No Objectives have been defined in the inspector !");
  } else {
    // All are hidden so that ActivateFinishPoint can reveal them one at a time.
    for (const Objectives_Info& objective : level->Objectives) SetActive(objective.FinishPoint, false);
  }
  for (const ItemSpawner& item : level->Items)
    if (item.Item && item.SpawnPoint) SetPlayerPosition(item.Item.get(), item.SpawnPoint.get());
  if (level->GiveReward && level->RewardLevels.empty()) Debug::LogError("No Rewards have been defined in the inspector !");
}

// Keeps one level and destroys the objects of the others, so another level cannot be shown later
// from this scene's objects. The entries of Levels stay in place, and the numbering still holds.
void Tarro_GameController::ActivateLevel() {
  for (size_t i = 0; i < Levels.size(); ++i) {
    Level_Data& level = Levels[i];
    if (static_cast<int>(i) == currentLevel - 1) {
      SetActive(level.LevelObject, true);
    } else {
      if (level.PrimaryPlayer.SpawnPoint) engine::Object::Destroy(level.PrimaryPlayer.SpawnPoint->gameObject());
      if (level.LevelObject) engine::Object::Destroy(level.LevelObject.get());
    }
  }
  Level_Data* level = CurrentLevelData();
  const int objectives = level ? static_cast<int>(level->Objectives.size()) : 0;
  GameManager::Instance().Objectives = objectives;
  ObjectivesLeft = objectives;
  // A level of 2 minutes and 30 seconds gives 30 + 2 * 60 = 150; without level data the time is 0.
  LevelTime = level ? static_cast<float>(level->Seconds + level->Minutes * 60) : 0.0f;
}

// Shows the finish point that follows from FinishCount, which the caller must have raised
// beforehand. With three objectives, 0 shows the first, 1 destroys the first and shows the second,
// 2 does the same one further on, and 3 hides the last. Other counts change nothing.
void Tarro_GameController::ActivateFinishPoint() {
  Level_Data* level = CurrentLevelData();
  if (!level) return;
  auto& objectives = level->Objectives;
  const int count = static_cast<int>(objectives.size());
  // Tested first so that an empty list ends here; in the next branch a count of 0 would index the
  // element before the first.
  if (FinishCount == 0) {
    if (count > 0) SetActive(objectives[0].FinishPoint, true);
  } else if (FinishCount == count) {
    SetActive(objectives[static_cast<size_t>(FinishCount - 1)].FinishPoint, false);
  } else if (FinishCount > 0 && FinishCount < count) {
    if (const auto& done = objectives[static_cast<size_t>(FinishCount - 1)].FinishPoint) engine::Object::Destroy(done.get());
    engine::Debug::Log("Objective Complete");
    SetActive(objectives[static_cast<size_t>(FinishCount)].FinishPoint, true);
  }
}

void Tarro_GameController::SpawnPlayers() {
  if (Players.empty()) return;
  // The index is checked here as well as in SwitchPlayer, because Players is indexed before that
  // call.
  if (currentPlayer >= static_cast<int>(Players.size())) {
    Debug::LogError(Str("Player->", currentPlayer, " has not been assigned in the inspector !"));
    return;
  }
  if (currentPlayer < 0) {
    Debug::LogError(Str(currentPlayer, " Index not found"));
    return;
  }
  const int mode = LevelMode::Current();
  if (LevelMode::IsKnown(mode)) {
    // Free modes start from the first level's spawn point, whatever level is chosen.
    const int level = LevelMode::IsFreeMode(mode) ? 1 : currentLevel;
    const Player_Attributes& player = Players[static_cast<size_t>(currentPlayer)];
    if (level >= 1 && level <= static_cast<int>(Levels.size()) && player.PlayerObject) {
      if (const auto& spawn = Levels[static_cast<size_t>(level - 1)].PrimaryPlayer.SpawnPoint)
        SetPlayerPosition(player.PlayerObject.get(), spawn.get());
    }
  }
  // InitializeLevel has switched the vehicle off and it is moved while still off, so it appears at
  // its start place.
  SwitchPlayer(currentPlayer, true);
}

void Tarro_GameController::SetPlayerPosition(GameObject* Player, const engine::Transform* Position) {
  if (Player && Position) Player->transform()->SetPositionAndRotation(Position->position(), Position->rotation());
}

// Changes vehicles after checking the index, so a bad one leaves the present vehicle as it is.
// isActive decides only whether the previous vehicle is hidden; the new one is shown either way.
void Tarro_GameController::SwitchPlayer(int PlayerIndex, bool isActive) {
  if (PlayerIndex < 0 || PlayerIndex > static_cast<int>(Players.size()) - 1) {
    Debug::LogError(Str("Player at index-> ", PlayerIndex, " does not exist !"));
    return;
  }
  if (PlayerMain && isActive) PlayerMain->SetActive(false);
  // Must be set before SwitchControls, which compares each index with it.
  currentPlayer = PlayerIndex;
  SwitchControls();
  ActivatePlayer(currentPlayer);
}

// Expects a valid index, which SwitchPlayer has checked. PlayerMain remembers the vehicle shown,
// so that the next switch or DeactivatePlayer can hide it.
void Tarro_GameController::ActivatePlayer(int PlayerIndex) {
  PlayerMain = Players[static_cast<size_t>(PlayerIndex)].PlayerObject;
  SetActive(PlayerMain, true);
}

void Tarro_GameController::DeactivatePlayer(int PlayerIndex, bool isActive) {
  (void)PlayerIndex;
  // Acts on the vehicle last activated, whatever index is passed.
  if (isActive) SetActive(PlayerMain, false);
}

// Shows the current vehicle with its controls and hides the controls of the others. The other
// vehicles' objects are left alone, since hiding the previous one is up to SwitchPlayer.
void Tarro_GameController::SwitchControls() {
  for (size_t i = 0; i < Players.size(); ++i) {
    const bool current = static_cast<int>(i) == currentPlayer;
    if (current) SetActive(Players[i].PlayerObject, true);
    ShowControls(Players[i], current);
  }
}

void Tarro_GameController::InitializeAudio(GameObject* obj, const std::string& name) {
  (void)obj;
  AudioSource_Parent = GameObject::Find("SFXController");
  if (!AudioSource_Parent) {
    Debug::LogError("The scene has no object named \"SFXController\" for the effects sound source");
    // Leaves before anything is created, so the level goes on without this effects source.
    return;
  }
  engine::Transform* parent = AudioSource_Parent->transform();
  GameObject* made = GameObject::Create(name, parent);
  // The new object takes its parent's place and rotation in the world, so effects sound from where
  // SFXController stands.
  made->transform()->SetPositionAndRotation(parent->position(), parent->rotation());
  made->AddComponent<engine::AudioSource>()->SetPriority(kEffectsPriority);
}
