#pragma once
// Starting a gameplay scene at a chosen level, as the menus would: the choice is checked against the
// level tables and the vehicle table of the content, then written where the menus write it.
#include "game/LevelChoice.h"

#include <string>
#include <string_view>

namespace sirens::app {

/// The mode (0 fire truck, 1 ambulance) whose gameplay scene is named scene, or -1.
int GamePlayMode(std::string_view scene);
/// The number of vehicles the vehicle table offers in mode.
int VehicleCount(int mode);
/// Checks choice against the tables of the booted engine's content; false with a reason in error.
bool CheckLevelChoice(const LevelChoice& choice, std::string& error);

}  // namespace sirens::app
