#pragma once
// A citizen's mind: its sensors, what it perceived of the closest prey, mate and producer, its
// psychology and its Markov chain, and the values a behaviour tick works with.
#include "crowd/minds/DNA.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/minds/MarkovGajo.h"
#include "crowd/minds/MemoryOfRelationships.h"
#include "crowd/minds/Psychology.h"
#include "crowd/population/GajoState.h"
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <array>
#include <memory>
#include <string>

namespace crowd {

class GajoCitizen;
class GajoWorker;

/// The mind component of a citizen.
class BehaviorAI : public engine::MonoBehaviour {
 public:
  /// The last recorded state of the citizen.
  struct Snapshot {
    /// Where the citizen stood.
    engine::Vector3 position{0, 0, 0};
    /// The citizen's life-cycle state.
    GajoState iEstado = GajoState::INITIALIZE;
    /// Mood.
    engine::Vector3 mood{0, 0, 0};
    /// Mean length of its interactions.
    float duracaoMediaInteracoes = 0;
    /// Label of the action carried out.
    std::string action;
    /// Emotion.
    engine::Vector3 emotion{0, 0, 0};
    /// Personality.
    engine::Vector3 personality{0, 0, 0};
    /// Energy.
    float energy = 0;
    /// Connectedness.
    float connectedness = 0;
    /// The three chemical stocks.
    engine::Vector3 chemicals{0, 0, 0};
    /// The genome array itself, not a copy.
    std::shared_ptr<DNA::Genes> blueprint;
    /// Number of interactions.
    int numeroInteracoes = 0;
    /// Cooperative interactions.
    int totalCooperativeInteractionsW = 0;
    /// All interactions.
    int totalInteractionsN = 0;
    /// Kind of the current interaction.
    MemoryOfRelationships::TypeRelationship typeOfInteraction = MemoryOfRelationships::TypeRelationship::VOID;
    /// Energy tolerance gene value.
    float energyTolerance = 0;
    /// Markov state chosen.
    int actionPerformed = 0;
    /// Outcome mark of an interaction.
    char16_t sucessoInteracao = 0;
  };

  /// The citizen.
  engine::Ref<GajoCitizen> _owner;
  /// Shown in the debug text only.
  int currentTimeT = 0;
  /// Markov state carried out on the previous tick.
  int lastActionPerformed = 255;
  /// Personality, mood, emotion.
  std::unique_ptr<Psychology> psy;
  /// The citizen's Markov chain.
  std::unique_ptr<MarkovGajo> myMarkov;
  /// Seconds the clock waits after a tick.
  float dispatcherSpeed = 0.09f;
  /// Interaction state and memory.
  std::unique_ptr<InteractionHandler> _interacaoHandler;
  /// Text built for debugging.
  std::string debugString;

  /// Energy below the hunger threshold (guard hu).
  bool bFome = false;
  /// Connectedness below the heat threshold (guard ht).
  bool bHeat = false;
  /// A producer nearer than the interaction distance.
  bool bPertoProdutor = false;
  /// A compatible producer was found.
  bool bProdutorExists = false;
  /// The closest prey is nearer than the interaction distance.
  bool bPertoPrey = false;
  /// A prey was found.
  bool bPreyExists = false;
  /// The closest mate is nearer than the reproductive distance.
  bool bPertoMate = false;
  /// A mate was found.
  bool bMateExists = false;
  /// The near partner is remembered (guard conhecido).
  bool bConhecido = false;
  /// The near partner is not remembered (guard desconhecido).
  bool bDesconhecido = false;
  /// The chain is in an interaction state (guard interact).
  bool bInteract = false;
  /// The chain is not in an interaction state (guard n_interact).
  bool bNInteract = false;
  /// An emergency (guard emergency).
  bool bEmergency = false;

  /// Closest prey found by the scan.
  engine::Ref<GajoCitizen> closestPrey;
  /// Closest mate found by the scan.
  engine::Ref<GajoCitizen> closestMate;
  /// Closest producer found by the scan.
  engine::Ref<GajoWorker> closestProdutor;
  /// Distance to closestPrey; 999999 when none.
  float distanceToClosestPrey = 999999;
  /// Distance to closestMate; 999999 when none.
  float distanceToClosestMate = 999999;
  /// Distance to closestProdutor; 999999 when none.
  float distanceToClosestProdutor = 999999;
  /// Distance to the current objective; 100 means none.
  float distanciaObjectivo = 0;
  /// Sum of the three chemical stocks.
  float levelOfResources = 0;
  /// Bonus carried from one tick's appraisal into the next.
  float sucessoAccaoAnterior = 0;
  /// Gait input derived from mood.
  float exuberance = 0;
  /// Gait input derived from mood.
  float relaxation = 0;
  /// Last recorded state of the citizen.
  Snapshot snapshot;
  /// Appraisal of the last tick.
  float reward = 0;
  /// Markov state chosen this tick.
  int actionPerformed = -1;
  /// Value returned by this tick's action.
  float valueRet = 0;
  /// Id of the last partner engaged in states 7, 10 or 11.
  int previousPartnerID = -1;
  /// Consecutive engagements of that partner, minus one.
  int qtInteractionsWithThisPartner = 0;
  /// Spare vector.
  engine::Vector3 v3Aux{0, 0, 0};
  /// Last emotion computed, x.
  float x = 0;
  /// Last emotion computed, y.
  float y = 0;
  /// Last emotion computed, z.
  float z = 0;
  /// Number of emotional updates so far.
  int time = 0;

  /// The citizen.
  GajoCitizen* owner() const;
  /// The interaction handler.
  InteractionHandler* Interacao() const { return _interacaoHandler.get(); }

  /// The mind of owner (none in tests of the mind alone): its interaction handler, the Markov
  /// chain from the citizen template and the psychology, whose personality comes from the genome
  /// on the same object; then the owner is alive (VIVO) and its object active.
  void init(GajoCitizen* owner);
  /// A reborn citizen's mind forgets every remembered partner.
  void restart();
  /// Writes a neutral snapshot: the citizen as it is, moving, with no interaction behind it.
  void cleanMemoria();
  /// Drops the interaction handler; tells the psychology and the chain to die and drops them.
  void die();
  /// Sets distanciaObjectivo.
  void setDistanciaObjectivo(float dist) { distanciaObjectivo = dist; }
  /// distanciaObjectivo.
  float getDistanciaObjectivo() const { return distanciaObjectivo; }
  /// The sensors as " FOME-True HEAT-False ..." for debugging.
  std::string showSensors() const;
};

}  // namespace crowd
