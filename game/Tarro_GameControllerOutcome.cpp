// The level's clock, the judging of objective and loss events, the payout, the recorded progress,
// the outcome panels and the navigation out of the level.
#include "game/Tarro_GameController.h"

#include "ads/AdsManager.h"
#include "common/GameManager.h"
#include "game/LevelChoice.h"
#include "game/LevelGroups.h"
#include "game/LevelMode.h"
#include "game/OptionalObject.h"
#include "game/VehicleAdditions.h"
#include "game/VehicleSound.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/LogEvents.h"
#include "progress/PreferenceKeys.h"
#include "progress/SaveData.h"
#include "progress/Tarro_SaveLoad.h"

using engine::Debug;
using engine::GameObject;
using engine::Str;

namespace {
constexpr auto SetActive = OptionalObject::SetActive;

// The status of a lost level.
constexpr const char* kLoose = "Loose";
// The clock warns in its last seconds.
constexpr float kWarningSeconds = 15;
// Seconds of the loading screen, of the pause before the scene freezes behind an outcome panel, and
// before the voice stops after an outcome.
constexpr float kLoadingSeconds = 4;
constexpr float kFreezeSeconds = 2;
constexpr float kStopVoiceSeconds = 1;
// The loading screen's choices.
enum LoadingTarget { kSameScene = 0, kNextScene = 1, kPreviousScene = 2 };

// "07" for 7: at least two digits.
std::string TwoDigits(int value) { return value >= 0 && value < 10 ? Str("0", value) : Str(value); }

void Report(const std::string& event, int level) { LogEvents::Instance()->Event(event, event, Str(level)); }

void AskForAdvert(Placements placement) {
  if (AdsManager::instance) AdsManager::instance->ShowThisPlacementAds(placement);
}
}  // namespace

void Tarro_GameController::GameTimer() {
  if (!timeActive) {
    Debug::Log("Time Stops");
    return;
  }
  if (TimerPaused) return;
  const GameManager& game = GameManager::Instance();
  const bool lost = game.GameStatus == kLoose;
  if (LevelTime >= 0 && !lost && game.Objectives >= 1) {
    LevelTime -= 1;
    TimeUsed += 1;
  }
  const int t = static_cast<int>(LevelTime);
  minutes = t / 60;
  seconds = t % 60;
  time = Str(TwoDigits(minutes), ":", TwoDigits(seconds));
  if (Game_Elements.Timer_txt) Game_Elements.Timer_txt->text = time;

  if (LevelTime > 0 && LevelTime <= kWarningSeconds) {
    if (Game_Elements.Timer_txt) Game_Elements.Timer_txt->color = engine::Color::Red();
    SetActive(SFX_Elements.CountDown, true);
    if (game.Objectives < 1) SetActive(SFX_Elements.CountDown, false);
  } else if (LevelTime == 0 && !lost && game.Objectives >= 1) {
    SetActive(SFX_Elements.CountDown, false);
    GameManager::Instance().GameLoose(0);
  }
}

void Tarro_GameController::ShowNextFinishPoint() {
  const Level_Data* level = CurrentLevelData();
  if (level && !level->Objectives.empty())
    ActivateFinishPoint();
  else
    Debug::LogWarning("No Objectives have been defined in the inspector !");
}

// One block of the judge: the next objective, the win, or the loss. Levels from 21 show their
// completion panel here; the level-40 block adds the final panel.
void Tarro_GameController::JudgeLevel(int reasonIndex, bool showsPanel, bool finalBlock) {
  const GameManager& game = GameManager::Instance();
  const bool lost = game.GameStatus == kLoose;
  if (game.Objectives >= 1 && !lost) {
    ShowNextFinishPoint();
  } else if (game.Objectives == 0) {
    ShowNextFinishPoint();
    if (const Level_Data* level = CurrentLevelData(); level && level->GiveReward) GiveRewards();
    DisableAudio();
    if (finalBlock) {
      SetActive(SFX_Elements.LevelCompleteSFX, true);
      SetActive(Game_Elements.FinalComplete, true);
      if (auto* car = vehicle::VehicleController::current.get()) VehicleSound::Silence(car->gameObject());
    } else if (showsPanel) {
      SetActive(Game_Elements.LevelComplete, true);
      SetActive(SFX_Elements.LevelCompleteSFX, true);
    }
  } else if (lost) {
    DisableAudio();
    if (ReasonBased) SetGameOverReason(reasonIndex);
    SetActive(SFX_Elements.LevelFailedSFX, true);
    StartCoroutine(OnLevelStatus(), "OnLevelStatus");
    Invoke("StopVoice", kStopVoiceSeconds, &Tarro_GameController::StopVoice);
  }
}

void Tarro_GameController::OnLevelCheck(int reasonIndex) {
  const GameManager& game = GameManager::Instance();
  ObjectivesLeft = game.Objectives;
  if (LevelMode::IsFreeMode(LevelMode::Current())) {
    SetActive(SFX_Elements.LevelFailedSFX, true);
    StartCoroutine(OnLevelStatus(), "OnLevelStatus");
  }
  if (game.CurrentLevel <= 20) JudgeLevel(reasonIndex, false, false);
  if (game.CurrentLevel >= 21) JudgeLevel(reasonIndex, true, false);
  if (game.CurrentLevel == 40) JudgeLevel(reasonIndex, false, true);
}

engine::Routine Tarro_GameController::OnLevelStatus() {
  CancelInvoke();
  GameManager::Instance().PauseTimer();
  SetActive(SFX_Elements.CountDown, false);
  const int level = GameManager::Instance().CurrentLevel;
  if (GameManager::Instance().GameStatus == kLoose) {
    co_await engine::WaitForSeconds(GameLooseDelay);
    SetActive(Game_Elements.LevelFailed, true);
    Report(Str("gameplay_", level, "_failed"), currentLevel);
  } else {
    Debug::Log("time Active False");
    UpdateLevel();
    co_await engine::WaitForSeconds(GameWinDelay);
    if (currentLevel == PlayableLevels) {
      SetActive(Game_Elements.FinalComplete, true);
      Report("gameplay_completed", currentLevel);
    } else {
      SetActive(Game_Elements.LevelComplete, true);
      Report(Str("gameplay_", level, "_completed"), currentLevel);
    }
  }
  // Started under its own name rather than awaited: a nested routine has none, so StopFreeze could
  // not end it and the scene would freeze after the player had already left the level.
  StartCoroutine(FreezeLater(), "FreezeLater");
}

engine::Routine Tarro_GameController::FreezeLater() {
  co_await engine::WaitForSeconds(kFreezeSeconds);
  engine::Time::SetTimeScale(0);
}

void Tarro_GameController::FreezeBehindPanel() {
  GameManager::Instance().PauseTimer();
  SetActive(SFX_Elements.CountDown, false);
  StartCoroutine(FreezeLater(), "FreezeLater");
}

void Tarro_GameController::SetGameOverReason(int reasonIndex) {
  if (!States.empty() && reasonIndex >= 0 && reasonIndex < static_cast<int>(States.size())) {
    const GameOver& state = States[static_cast<size_t>(reasonIndex)];
    SetActive(Game_Elements.ReasonObject, true);
    if (Game_Elements.GameOverLogo) Game_Elements.GameOverLogo->sprite = state.Icon;
    if (Game_Elements.GameOverText) Game_Elements.GameOverText->text = state.Reason;
  } else {
    Debug::LogError(Str("Game over reason for index ", reasonIndex, " does not exist !"));
  }
}

void Tarro_GameController::GiveRewards() {
  const Level_Data* level = CurrentLevelData();
  if (!level || level->RewardLevels.empty()) {
    Debug::LogError("No rewards have been defined in the inspector !");
    return;
  }
  for (size_t i = 0; i < level->RewardLevels.size(); ++i) CalculateRewardAmount(static_cast<int>(i));
}

void Tarro_GameController::CalculateRewardAmount(int index) {
  const Level_Data* level = CurrentLevelData();
  if (!level || index < 0 || index >= static_cast<int>(level->RewardLevels.size())) return;
  const float allowance = static_cast<float>(level->Minutes * 60 + level->Seconds);
  TimePerct = LevelTime / allowance * 100.0f;
  for (const Reward_Info& info : level->RewardLevels[static_cast<size_t>(index)].RewardInfo) {
    reward = info.RewardAmount;
    if (info.RewardType == RewardTypes::Coins) PreferenceKeys::gamecoins.Set(PreferenceKeys::gamecoins.Get() + reward);
  }
}

void Tarro_GameController::CompleteNow() {
  SetActive(SFX_Elements.LevelCompleteSFX, true);
  StartCoroutine(OnLevelStatus(), "OnLevelStatus");
  Invoke("StopVoice", kStopVoiceSeconds, &Tarro_GameController::StopVoice);
}

void Tarro_GameController::UpdateLevel() {
  SaveData* save = SaveData::Instance.get();
  if (!save) return;
  if (selectivemdname == "stuntmode")
    save->Level += 1;
  else if (selectivemdname == "parkingmode")
    save->Level2 += 1;
  else if (selectivemdname == "racemode")
    save->Level3 += 1;
  else
    return;
  Tarro_SaveLoad::SaveProgress();
}

void Tarro_GameController::loadnextlvl() {
  const int current = PreferenceKeys::crntlevel.Get();
  if (current > 18) return;
  if (const PreferenceKey* key = LevelGroups::UnlockKey(selectivemdname, LevelMode::Current()))
    if (key->Get() == current) key->Set(current + 1);
  PreferenceKeys::crntlevel.Set(current + 1);
}

void Tarro_GameController::PauseGame() {
  engine::Time::SetTimeScale(0);
  engine::AudioListener::SetPause(true);
}

void Tarro_GameController::ResumeGame() {
  AskForAdvert(Placements::onpause);
  engine::Time::SetTimeScale(1);
  engine::AudioListener::SetPause(false);
}

void Tarro_GameController::RetryLevel() {
  AskForAdvert(Placements::gameplay);
  StopFreeze();
  engine::Time::SetTimeScale(1);
  StartCoroutine(waitforloading(kSameScene), "waitforloading");
  Report("gameplay_to_replay_level", currentLevel);
}

void Tarro_GameController::NextLevel() {
  AskForAdvert(Placements::gameplay);
  UpdateLevel();
  if (currentLevel == PlayableLevels) return;
  Report("gameplay_to_next_level", currentLevel);
  GameManager::Instance().CurrentLevel += 1;
  FollowGroupOf(GameManager::Instance().CurrentLevel);
  StopFreeze();
  engine::Time::SetTimeScale(1);
  StartCoroutine(waitforloading(kNextScene), "waitforloading");
}

// A button taken on the outcome panel before the scene froze behind it: the outcome sequence would
// still freeze the scene 2 s after the panel, and the loading screen, which waits game time, would
// then wait for ever. Leaving the level ends the sequence first.
void Tarro_GameController::StopFreeze() {
  StopCoroutine("OnLevelStatus");
  StopCoroutine("FreezeLater");
}

// The next level of the last one of a group opens the following group: its mode name and the level's
// place in it (0) are what the level selection would have written for it, so the new level counts its
// win in its own group's counter and advances its own group's unlock key.
void Tarro_GameController::FollowGroupOf(int level) {
  const std::string_view group = LevelGroups::ModeNameOf(level);
  if (group.empty() || group == selectivemdname) return;
  const int mode = LevelMode::Current();
  if (!LevelMode::IsKnown(mode)) return;
  LevelChoice{mode, level, GameManager::Instance().CurrentPlayer, false}.Apply();
}

void Tarro_GameController::MainMenu() {
  AskForAdvert(Placements::gameplay);
  StopFreeze();
  engine::Time::SetTimeScale(1);
  StartCoroutine(waitforloading(kPreviousScene), "waitforloading");
  Report("gameplay_to_main_menu", currentLevel);
}

engine::Routine Tarro_GameController::waitforloading(int index) {
  SetActive(Game_Elements.LoadingScreen, true);
  co_await engine::WaitForSeconds(kLoadingSeconds);
  if (index == kSameScene) {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
  } else if (index == kNextScene || index == kPreviousScene) {
    const std::string_view scene = SceneName(index == kNextScene ? NextScene : PreviousScene);
    if (engine::SceneManager::HasScene(scene)) {
      engine::SceneManager::LoadScene(scene);
    } else {
      // A scene this build does not have: say so and give the player the screen back.
      Debug::LogError(Str("The scene \"", scene, "\" is not in this build; the level stays"));
      SetActive(Game_Elements.LoadingScreen, false);
    }
  }
}

void Tarro_GameController::ResetPlayerPosition() {
  if (PlayerInUse)
    if (auto* additions = PlayerInUse->GetComponent<VehicleAdditions>()) additions->ResetCar2();
}

void Tarro_GameController::ResetPlayerCamera() {
  if (DRAVOCamera)
    if (auto* camera = DRAVOCamera->GetComponent<vehicle::VehicleCamera>()) camera->ChangeCamera();
}

void Tarro_GameController::DisableAudio() {
  for (const auto& music : SFX_Elements.BGMusicLoops) SetActive(music, false);
}

void Tarro_GameController::StopVoice() { engine::AudioListener::SetPause(true); }
