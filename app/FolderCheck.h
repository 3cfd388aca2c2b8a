#pragma once
// The folders a run stands on, checked before the engine boots: a data folder that can be written
// and a content folder that holds the game's content. A run without either stops at once with one
// message, instead of starting a broken scene or failing every save.
#include "platform/engine/Engine.h"

namespace sirens::app {

/// True when config's data folder can be written (it is created when missing) and its content folder
/// holds data/ and Resources/; otherwise prints what is wrong on stderr and returns false.
bool CheckFolders(const engine::EngineConfig& config);

}  // namespace sirens::app
