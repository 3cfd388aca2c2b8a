/*
 * Turns a gameplay scene's name into its mode and checks a level choice against the content
 * tables, so the engine must be booted for everything but the name lookup. The check stops at the
 * first bad number and words the allowed range in error, which is left alone on success.
 */
#include "app/LevelStart.h"

#include "common/Scenes.h"
#include "content/gameplay/GamePlayContent.h"
#include "platform/engine/Text.h"
#include "platform/vehicle/VehicleCatalog.h"

namespace sirens::app {

using engine::Str;

int GamePlayMode(std::string_view scene) {
  if (scene == SceneName(Scenes::GamePlay_Fire)) return 0;
  if (scene == SceneName(Scenes::GamePlay_Ambulance)) return 1;
  return -1;
}

int VehicleCount(int mode) {
  return static_cast<int>(vehicle::VehicleCatalog::Load()
                              .OfKind(mode == 0 ? vehicle::VehicleModel::kFireTruck : vehicle::VehicleModel::kAmbulance)
                              .size());
}

bool CheckLevelChoice(const LevelChoice& choice, std::string& error) {
  const int levels = static_cast<int>(content::GamePlayContent::Shipped().Levels(choice.mode).levels.size());
  // Levels count from 1 and vehicles from 0: with 5 of each, level 5 and vehicle 4 are the last
  // accepted. Free mode skips only the level test.
  if (!choice.freeMode && (choice.level < 1 || choice.level > levels)) {
    error = Str("level ", choice.level, " does not exist: the ", choice.mode == 0 ? "fire-truck" : "ambulance",
                " levels are 1 to ", levels);
    return false;
  }
  const int vehicles = VehicleCount(choice.mode);
  if (choice.vehicle < 0 || choice.vehicle >= vehicles) {
    error = Str("vehicle ", choice.vehicle, " does not exist: the ", choice.mode == 0 ? "fire-truck" : "ambulance",
                " vehicles are 0 to ", vehicles - 1);
    return false;
  }
  return true;
}

}  // namespace sirens::app
