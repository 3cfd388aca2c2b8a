#pragma once
// A scene's population, as the scene sets it: how many adult citizens, which character templates,
// the anchors around which people appear and walk, and the worker definitions. The manager copies
// them into the citizen factory and boots it (FactoryWorld); its object is named "Mire Lund".
#include "crowd/population/ClassWorkerProducao.h"
#include "crowd/population/workersDatabase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace crowd {

/// The population manager of a scene.
class PopulationManager : public engine::MonoBehaviour {
 public:
  /// Adult citizens to create [0, ∞).
  int quantity = 0;
  /// Adult character templates.
  std::vector<engine::Ref<engine::GameObject>> templatesCitizens;
  /// Child character templates.
  std::vector<engine::Ref<engine::GameObject>> templatesChildren;
  /// Anchor points: where citizens appear, and every walker's goal points.
  std::vector<engine::Ref<engine::GameObject>> anchors;
  /// Spawn radius around an anchor, metres.
  int influenceRadius = 0;
  /// Anchor height setting.
  int heightAnchors = 1;
  /// Worker definitions.
  workersDatabase workersDB;
  /// Key points of the workers (bases and delivery places).
  std::vector<engine::Ref<engine::GameObject>> KeyPointsWorkers;
  /// Scratch record used while copying worker definitions.
  ClassWorkerProducao dummy;

  /// influenceRadius of the manager last created.
  static inline int global_influenceRadius = 0;
  /// heightAnchors of the manager last created.
  static inline int global_heightAnchors = 1;

  /// Copies the scene's values into the citizen factory.
  void copyDataFromInspectorToCitizenFactory();

  /// Names its object, adds the boot, drops anchors and key points onto the terrain, copies.
  void Awake() override;
  /// Checks for a navigation mesh, hides anchors and key points, and copies again unless the boot
  /// has already put the population file's values into the factory.
  void Start() override;

 private:
  void hide(const std::vector<engine::Ref<engine::GameObject>>& points, const char* missing) const;
};

}  // namespace crowd
