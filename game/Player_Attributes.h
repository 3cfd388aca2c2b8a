#pragma once
// A drivable vehicle of a gameplay scene and the on-screen controls it brings, if any.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"

/// One vehicle of the controller's Players, indexed by GameManager::CurrentPlayer.
struct Player_Attributes {
  /// The vehicle's scene object.
  engine::Ref<engine::GameObject> PlayerObject;
  /// The vehicle's controls are a fadeable group (tested first).
  bool isControlsGroup = false;
  /// That group.
  engine::Ref<engine::CanvasGroup> _PlayerControlsGroup;
  /// The vehicle's controls are a scene object.
  bool isSceneObject = false;
  /// That object.
  engine::Ref<engine::GameObject> _PlayerControlsObject;
};
