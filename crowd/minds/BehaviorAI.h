#pragma once
// A citizen's mind. Its clock (Dispatcher) runs one behaviour tick at a time: the metabolism takes
// a step; the citizen scans the population for the closest prey, mate and producer; it turns what
// it sees and feels into sensors; its Markov chain picks the next state from them; the state is
// carried out as an action or an interaction; the outcome is appraised into a reward that
// reinforces the chain; emotion and mood follow; and a snapshot of the citizen is recorded.
#include "crowd/minds/Actions.h"
#include "crowd/minds/DNA.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/minds/MarkovGajo.h"
#include "crowd/minds/MemoryOfRelationships.h"
#include "crowd/minds/Psychology.h"
#include "crowd/minds/Rewards.h"
#include "crowd/population/GajoState.h"
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <array>
#include <memory>
#include <string>

namespace crowd {

class Dispatcher;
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
  /// The appraisal.
  std::unique_ptr<Rewards> rewards;
  /// The action set.
  std::unique_ptr<Actions> actions;
  /// Seconds the clock waits after a tick.
  float dispatcherSpeed = 0.09f;
  /// The clock component.
  engine::Ref<Dispatcher> dispatcher;
  /// The running clock routine (on the citizen).
  engine::Coroutine dispatcherRoutine;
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

  /// The mind of owner (none in tests of the mind alone), made in this order: the actions, the
  /// interaction handler, the Markov chain from the citizen template, the psychology (personality
  /// from the genome on the same object), the appraisal and the clock component; then the owner
  /// is alive (VIVO), its object active, and the clock runs on it.
  void init(GajoCitizen* owner);
  /// A reborn citizen's mind: the clock stops, every remembered partner is forgotten, a fresh
  /// clock starts.
  void restart();

  /// One tick of a living citizen: metabolic step, resources, scan, sensors, the chain's choice,
  /// the state carried out, the appraisal and its bonus, the chain's learning (reward / 10, at most
  /// 0.9), emotions; then, alive or not, the snapshot; then the memory's gain back to 0.
  void processBehavior();
  /// The closest prey, mate and producer and the neighbour counters, from ScanNeighbourhood.
  void scanNeighbourhood();
  /// Sets the sensors (all but bEmergency) from the budgets, the scan and the memory.
  void accessesSituation();
  /// Carries out Markov state a (see the table in BehaviorAI.cpp); a third consecutive engagement
  /// of the same partner in states 7, 10 or 11 is carried out as wandering (state 3).
  void performAction(int a);
  /// Emotion from motivation and urgency, blended into the mood by 5 %.
  void emotionalUpdate();
  /// Records the citizen's snapshot, its action label from actionPerformed.
  void registaMemoria();
  /// Stops an interaction whose partner is farther than the handler's interactingDistance_max.
  void seEstaEmInteracaoFinalizaPoruqeEstaLonge();
  /// Writes a neutral snapshot: the citizen as it is, moving, with no interaction behind it.
  void cleanMemoria();
  /// Tears the mind down: the handler goes; the psychology, chain, appraisal and clock die and
  /// go; the actions lose their owner and animations.
  void die();
  /// Sets distanciaObjectivo.
  void setDistanciaObjectivo(float dist) { distanciaObjectivo = dist; }
  /// distanciaObjectivo.
  float getDistanciaObjectivo() const { return distanciaObjectivo; }
  /// The sensors as " FOME-True HEAT-False ..." for debugging.
  std::string showSensors() const;
  /// Rebuilds debugString (time step, personality, mood, emotion, remembered partners, last
  /// appraisal and sensors) and returns it.
  const std::string& getDebugString();

 private:
  // The snapshot's fields that registaMemoria and cleanMemoria share.
  void recordState();
};

}  // namespace crowd
