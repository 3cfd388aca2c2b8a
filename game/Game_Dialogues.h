#pragma once
// The user-interface panels of a gameplay scene.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// The controller's panels (its Game_Elements).
struct Game_Dialogues {
  /// Shown when a level is complete.
  engine::Ref<engine::GameObject> LevelComplete;
  /// Shown when the last level of the career is complete.
  engine::Ref<engine::GameObject> FinalComplete;
  /// Shown when a level is failed.
  engine::Ref<engine::GameObject> LevelFailed;
  /// The part of the failure panel that gives the reason.
  engine::Ref<engine::GameObject> ReasonObject;
  /// The reason's picture.
  engine::Ref<engine::Image> GameOverLogo;
  /// The reason's text.
  engine::Ref<engine::Text> GameOverText;
  /// Asks whether to leave the level.
  engine::Ref<engine::GameObject> GameExit;
  /// The pause menu.
  engine::Ref<engine::GameObject> PauseMenu;
  /// How to play.
  engine::Ref<engine::GameObject> HelpScreen;
  /// Covers the screen while another scene loads.
  engine::Ref<engine::GameObject> LoadingScreen;
  /// The clock panel.
  engine::Ref<engine::GameObject> Timer;
  /// The clock's text.
  engine::Ref<engine::Text> Timer_txt;
  /// An instruction label (the controller does not write it).
  engine::Ref<engine::Text> InstructionText;
};
