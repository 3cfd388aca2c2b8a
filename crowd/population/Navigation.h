#pragma once
// Moves one pedestrian's body over the navigation mesh. The navigation agent plans the path and
// steers a simulated position; the body is moved by the animation's root motion. Navigation
// couples the two: it feeds the agent's planned displacement into the animation parameters, pulls
// the agent back towards the body, keeps the body on the mesh, and makes the body side-step, turn
// and stop when other pedestrians or obstacles are in the way.
//
// A vehicle (any moving body off the pedestrians' layer) that runs into a pedestrian knocks it:
// the body becomes a solid dynamic body that the vehicle pushes, and once it has come to rest it
// stands up where it lies and comes back to the mesh. While knocked, the body is left to physics.
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshHit.h"

#include <array>
#include <string_view>

namespace engine {
class Animator;
class Collider;
class Rigidbody;
}  // namespace engine

namespace crowd {

class WalkerAI;

/// The locomotion of an agent.
class Navigation : public engine::MonoBehaviour {
 public:
  /// How the body moves.
  enum class LocomotionMode { MODE_WALKING = 0, MODE_RUNNING = 1, MODE_STOPPED = 2, OUTSIDE_NAVMESH = 3 };

  /// How the body moves; starts stopped.
  LocomotionMode locomotionMode = LocomotionMode::MODE_STOPPED;
  /// The walker of the same object.
  engine::Ref<WalkerAI> _parent;
  /// The object's navigation agent.
  engine::Ref<engine::NavMeshAgent> _agent;
  /// Smoothed planned displacement in body space (x right, y forward).
  engine::Vector2 smoothDeltaPosition{0, 0};
  /// smoothDeltaPosition per second.
  engine::Vector2 velocity{0, 0};
  /// Index of the layer "Gajos".
  int layer = 0;
  /// Four times RAIO.
  float DISTANCE_PERSONAL_SPACE = 0;
  /// The layer "Gajos" alone (what the neighbour sweep looks for).
  int mask = 0;
  /// Last mesh sample or closest-edge result.
  engine::NavMeshHit hitNav;
  /// Hash of "Base Layer.WalkBack".
  int walkBackAnimation = 0;
  /// Hash of "Base Layer.Restart".
  int restartAnimation = 0;
  /// Hash of "Base Layer.turning-left".
  int rotateLeftAnimation = 0;
  /// Hash of "Base Layer.turning-right".
  int rotateRightAnimation = 0;
  /// Index of the animation layer "Base Layer".
  int layerIndex = 0;
  /// The agent's radius when the component was made (before the first-frame settings).
  float RAIO = 0.5f;
  /// Minimum speed: 0.0005 / RAIO.
  float VELOCIDADE_MINIMA = 0.001f;
  /// Twice the minimum speed.
  float VELOCIDADE_MINIMA_VEZES2 = 0.002f;
  /// Seven times RAIO.
  float RAIO_CONGESTAO = 3.5f;
  /// Agent radius / agent height after the first-frame settings (0.25).
  float RACIO_ALTURA_RAIO = 0.25f;
  /// Stopping distance: 1.25 × the radius at creation, close but near enough to talk.
  float PERTO_MAS_DIALOGO_SER_POSSIVEL = 0.625f;
  /// The last points the off-mesh recovery put the body on.
  std::array<engine::Vector3, 5> listaPontosCorrigidos{};
  /// Next slot of listaPontosCorrigidos.
  int indexListaCorrigidos = 0;
  /// Position raised by twice the radius at the first frame.
  engine::Vector3 rayOrigin{0, 0, 0};
  /// A quarter of the agent radius (0.125).
  float radius = 0.125f;
  /// Half the agent radius (0.25).
  float distance = 0.25f;
  /// May walk: set at every physics step while moving; cleared when a neighbour blocks or the body is nearly still.
  bool podeAndar = false;
  /// The last mesh test found the mesh within 1.0 of the body.
  bool inNavMesh = false;
  /// True while a vehicle's push has the body (it is a dynamic body until it stands up).
  bool isKnocked = false;

  /// The walker.
  WalkerAI* parent() const { return _parent.get(); }
  /// Links the walker.
  void parent(WalkerAI* w) { _parent = w; }
  /// The navigation agent.
  engine::NavMeshAgent* agent() const { return _agent.get(); }
  /// Uses another agent.
  void agent(engine::NavMeshAgent* a) { _agent = a; }
  /// True while walking or running.
  bool moving() const {
    return locomotionMode == LocomotionMode::MODE_WALKING || locomotionMode == LocomotionMode::MODE_RUNNING;
  }

  /// Takes the agent and its radius (stopping distance, RAIO) and the layer.
  void init();
  /// The agent steers again and turns the body; walk animation.
  void startWalking();
  /// The agent steers again; run animation.
  void startRunning();
  /// The walk and run animations stop (the agent's path following stays on).
  void stopMoving();
  /// Steps right when relativePos lies to the body's right, else left.
  void makeOneRotationStep(const engine::Vector3& relativePos);
  /// Fires "step_right" unless a right turn is still playing.
  void stepRight();
  /// Fires "step_left" unless a left turn is still playing.
  void stepLeft();
  /// Whether the controller has a parameter of that name.
  static bool ContainsParam(const engine::Animator& controller, std::string_view name);
  /// Every float, bool and int parameter back to its default.
  static void ResetParameters(engine::Animator& controller);
  /// Mesh test: inNavMesh, with the off-mesh recovery (or, for an agent that lost the mesh, the way back).
  void verifyPositionInNavmesh();
  /// Puts the body on the mesh edge nearest the agent and re-routes it; five recoveries on one
  /// point mark OUTSIDE_NAVMESH.
  void fixThoseOutsideNavmesh();
  /// Forgets the walker and the agent.
  void die();

  /// init(), as the component is made.
  void Awake() override;
  /// The agent's settings and the constants derived from its size.
  void Start() override;
  /// Neighbour avoidance while moving: a side step away from the first pedestrian in the way.
  void FixedUpdate() override;
  /// Mesh test and the coupling of plan and body; resumes a stopped citizen that is free.
  void Update() override;
  /// Obstacle probes along the agent's velocity, and turning towards where the agent goes.
  void LateUpdate() override;
  /// Root motion moves the body, kept on the mesh's height.
  void OnAnimatorMove() override;
  /// A moving body off the pedestrians' layer knocks this one.
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  engine::Animator* animator() const;
  void step(std::string_view turning, int trigger);
  void moveGajo();
  void stopAndRestart();
  void returnToNavmesh();
  void knockedBy(const engine::Rigidbody& hitter);
  engine::Routine standUp();
  engine::Vector3 destinationDirection() const;

  bool reportedOffMesh_ = false;  // the lost-mesh line is written once per pedestrian
};

}  // namespace crowd
