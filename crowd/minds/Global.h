#pragma once
// Crowd-wide settings and flags, one copy for the running game, shared by every agent.
#include "crowd/minds/Actions.h"
#include "crowd/population/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>

namespace crowd {

/// The crowd's process-wide settings, carried as a component by the object that boots a population.
class Global : public Singleton<Global> {
 public:
  /// The name the single-instance base reports.
  static constexpr const char* kTypeName = "Global";

  /// Start-up state of the crowd.
  enum class GameStateType { GAME_INITIALIZING = 0, GAME_READY_HAS_AT_LEAST_ONE_CHARACTER = 1 };

  /// Crowd start-up state.
  static inline GameStateType gameState = GameStateType::GAME_INITIALIZING;
  /// Whether the world has producers (workers) that citizens eat from.
  static inline bool hasProdutores = true;
  /// Bell ringing option.
  static inline bool optionBellRing = false;
  /// Walking between nursery and cemetery option.
  static inline bool optionMoveBetweenNurseryAndCemetery = true;
  /// Whether deaths and births are held back.
  static inline bool isInhibitingDeathsBirths = false;
  /// Reborn-from-parent citizens start at a goal point.
  static inline bool hasNurseries = true;
  /// Zombies walk to a cemetery point.
  static inline bool hasCemetery = true;
  /// Frame-rate monitoring option.
  static inline bool isMonitoringFPS = false;
  /// Camera follows a double-clicked citizen.
  static inline bool followDoubleClickTarget = false;
  /// Citizens at start.
  static inline int numStartGajos = 50;
  /// Most citizens.
  static inline int maxGajos = 150;
  /// World width.
  static inline uint8_t maxWidth = 100;
  /// World depth.
  static inline uint8_t maxDepth = 100;
  /// A message.
  static inline std::string msg;
  /// Normal wait of a mind's clock between ticks, in seconds.
  static inline float normalDispatcherInterval = 0.5f;
  /// Id of the citizen whose current action is mirrored into whatAmIDoing.
  static inline int whoIsBeingTracked = 0;
  /// Last action of the tracked citizen.
  static inline Actions::TypeOfActionBeingPerformed whatAmIDoing = Actions::TypeOfActionBeingPerformed::NEPIA;
  /// A spot in the scene.
  static inline engine::Ref<engine::GameObject> spot;
};

}  // namespace crowd
