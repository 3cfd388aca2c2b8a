#pragma once
// One objective of a level.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <string>

/// An objective: its finish point (which may be absent) and its instruction.
struct Objectives_Info {
  /// The finish point shown while this objective is the current one; may be empty.
  engine::Ref<engine::GameObject> FinishPoint;
  /// What the player is asked to do (the controller shows it nowhere).
  std::string Instruction;
};
