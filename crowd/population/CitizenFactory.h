#pragma once
// The process-wide holder of a population: its configuration (copied in by the scene's population
// manager) and the lists of living agents, with the generation itself — every worker at once, then
// one adult citizen every 0.05 s near a random anchor, some with a follower.
//
// The lists describe the population of the scene on show: when the scene's factory goes (the scene
// unloads), they are emptied and the counters start again, so that a scene loaded anew (a retried
// level, a second visit) gets its population back as the first visit did.
#include "crowd/minds/DNA.h"
#include "crowd/population/ClassWorkerProducao.h"
#include "crowd/population/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <vector>

namespace crowd {

class GajoCitizen;
class GajoWorker;

/// The citizen factory.
class CitizenFactory : public Singleton<CitizenFactory> {
 public:
  /// The name the single-instance base reports.
  static constexpr const char* kTypeName = "CitizenFactory";

  /// Every citizen created, in creation order; a removed citizen's slot is emptied, not taken out.
  static inline std::vector<engine::Ref<GajoCitizen>> listaGajos;
  /// Every worker created.
  static inline std::vector<engine::Ref<GajoWorker>> listaProdutores;
  /// Next citizen identifier.
  static inline int qtGajosSinceBeginning = 0;
  /// Size of the initial adult population.
  static inline int qtGajosBeginingPopulation = 0;
  /// Adult citizens to create.
  static inline int quantity_Production = 0;
  /// Spawn radius around an anchor.
  static inline float anchorRadius_Production = 0;
  /// Anchor height setting.
  static inline float anchorHeight_Production = 0;
  /// Anchors: where citizens appear, and their goal points.
  static inline std::vector<engine::Ref<engine::GameObject>> anchors_Production;
  /// Key points of the workers.
  static inline std::vector<engine::Ref<engine::GameObject>> keys_Production;
  /// Adult templates.
  static inline std::vector<engine::Ref<engine::GameObject>> listaTemplates_Adults_Production;
  /// Child templates.
  static inline std::vector<engine::Ref<engine::GameObject>> listaTemplates_Children_Production;
  /// Worker definitions.
  static inline std::vector<ClassWorkerProducao> listaDefinicaoWorkers;
  /// Index of the next adult to create.
  static inline int i = 0;

  /// Builds the citizens' Markov template.
  void Start() override;
  /// Empties the population lists when the scene's factory goes.
  void OnDestroy() override;

  /// Begins generation.
  void start() { begin(); }
  /// Starts the adult routine, then creates every worker at once.
  void begin();
  /// One adult citizen every 0.05 s of game time until quantity_Production have been attempted.
  engine::Routine GenerateAdultPopulation();
  /// Creates every worker of every definition, in definition order.
  void GenerateWorkingPopulation();
  /// Creates adult number i near a random anchor, and perhaps its follower.
  static void criaGajo_Producao(int i, float radius);
  /// Creates a replacement adult citizen from a parent genome.
  static void createGajo(std::shared_ptr<DNA::Genes> dna);
  /// A free point on the navigation mesh near pos (pos itself after 250 failed attempts).
  static engine::Vector3 v3GetValidCoordinate(const engine::Vector3& pos, float range);
  /// Index in listaGajos of the citizen with g1's id, or -1.
  int getIndexGajo(const GajoCitizen* g1) const;
  /// Index in listaGajos of the citizen whose id is index, or -1.
  static int getIndexGajo(int index);
  /// Back to the initial values: no citizens, no workers, no configuration.
  static void resetPopulation();
};

}  // namespace crowd
