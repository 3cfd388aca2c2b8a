/*
 * Turns button clicks and the Escape and F1 keys into calls on the level controller and its
 * panels. Start connects the bound buttons to Do, which carries out one action, and Update uses Do
 * as well when Escape closes the exit dialog. Whether a panel is open is read from the scene
 * objects each time, so no separate flag has to be kept in step.
 */
#include "content/gameplay/GamePlayButtons.h"

#include "ads/AdsManager.h"
#include "game/OptionalObject.h"
#include "platform/engine/Input.h"

namespace content {

namespace {
constexpr auto SetActive = OptionalObject::SetActive;

// A panel under a hidden parent counts as closed, even if it is active itself.
bool Open(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }
}  // namespace

void GamePlayButtons::Start() {
  // The listener stays with the button and may outlive this component, so it holds a Ref and tests
  // it before calling Do.
  engine::Ref<GamePlayButtons> self(this);
  for (const Binding& b : bindings)
    if (b.button)
      b.button->onClick.AddListener([self, action = b.action, argument = b.argument] {
        if (self) self->Do(action, argument);
      });
}

bool GamePlayButtons::AnyPanelOpen() const {
  if (!controller) return false;
  const Game_Dialogues& d = controller->Game_Elements;
  return Open(d.PauseMenu) || Open(d.HelpScreen) || Open(d.LevelComplete) || Open(d.FinalComplete) ||
         Open(d.LevelFailed) || Open(d.GameExit) || Open(d.LoadingScreen) || Open(controller->SettingPanel);
}

// Escape closes the exit dialog if it is open, and opens it with the game paused if no panel is.
// Under any other open panel it does nothing, so the dialog never stacks on the pause menu or a
// result screen.
void GamePlayButtons::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::F1) && debugPanel) debugPanel->SetActive(!debugPanel->activeSelf());
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || !controller) return;
  if (Open(controller->Game_Elements.GameExit))
    Do(Action::Stay, 0);
  else if (!AnyPanelOpen()) {
    controller->PauseGame();
    SetActive(controller->Game_Elements.GameExit, true);
  }
}

// Does nothing without a controller, the debug actions included. Only DebugVehicle uses argument.
void GamePlayButtons::Do(Action action, int argument) {
  Tarro_GameController* c = controller.get();
  if (!c) return;
  const Game_Dialogues& d = c->Game_Elements;
  switch (action) {
    case Action::Pause:
      c->PauseGame();
      SetActive(d.PauseMenu, true);
      break;
    case Action::Resume:
      SetActive(d.PauseMenu, false);
      c->ResumeGame();
      break;
    case Action::Retry: c->RetryLevel(); break;
    case Action::MainMenu: c->MainMenu(); break;
    case Action::NextLevel:
      c->loadnextlvl();
      c->NextLevel();
      break;
    case Action::Help: SetActive(d.HelpScreen, true); break;
    case Action::CloseHelp: SetActive(d.HelpScreen, false); break;
    case Action::Settings: c->Setting(); break;
    case Action::CloseSettings: c->CloseSetting(); break;
    case Action::Steering: c->Steering(); break;
    case Action::Buttons: c->Buttons(); break;
    case Action::Tilt: c->Tilt(); break;
    case Action::Automatic: c->Auto(); break;
    case Action::Manual: c->Manual(); break;
    case Action::Reset: c->ResetPlayerPosition(); break;
    case Action::Camera: c->ResetPlayerCamera(); break;
    case Action::Coins:
      if (AdsManager::instance) AdsManager::instance->ShowThisPlacementAds(Placements::rewarded);
      break;
    case Action::Leave:
      SetActive(d.GameExit, false);
      c->MainMenu();
      break;
    case Action::Stay:
      SetActive(d.GameExit, false);
      c->ResumeGame();
      break;
    case Action::DebugObjective:
      if (demo) demo->TaskComplete();
      break;
    case Action::DebugLose:
      if (demo) demo->GameLoose(0);
      break;
    case Action::DebugPauseClock:
      if (demo) demo->PauseTimer();
      break;
    case Action::DebugResumeClock:
      if (demo) demo->ResumeTimer();
      break;
    case Action::DebugVehicle:
      if (demo) demo->SwitchPlayer(argument);
      break;
  }
}

}  // namespace content
