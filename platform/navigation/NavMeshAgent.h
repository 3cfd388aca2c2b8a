#pragma once
// A character steered over the navigation mesh by the crowd (DetourCrowd's steering, see Crowd).
// The agent keeps a simulated position on the mesh; while position updates are on, its object's
// transform follows it (raised by the base offset). Agents step once per frame.
#include "platform/engine/Behaviour.h"

namespace engine {

/// How carefully an agent steers around other agents.
enum class ObstacleAvoidanceType {
  NoObstacleAvoidance = 0,
  LowQualityObstacleAvoidance = 1,
  MedQualityObstacleAvoidance = 2,
  GoodQualityObstacleAvoidance = 3,
  HighQualityObstacleAvoidance = 4,
};

/// A navigation agent.
class NavMeshAgent : public Behaviour {
 public:
  NavMeshAgent() = default;
  /// Copies configuration; the copy takes its own place on the mesh when enabled.
  NavMeshAgent(const NavMeshAgent& other);
  ~NavMeshAgent() override;

  /// The destination as placed on the mesh; the agent's own position when it has none.
  Vector3 destination() const;
  /// Plans a path to the mesh point nearest target; false (with an error logged when the agent is
  /// not on a mesh) when that cannot be done. The same destination again keeps the current plan.
  bool SetDestination(const Vector3& target);
  /// Forgets the destination and path.
  void ResetPath();
  /// Moves the agent to the mesh point near position, dropping its path; false when none is near.
  bool Warp(const Vector3& position);
  /// Moves the simulated position by offset along the mesh.
  void Move(const Vector3& offset);
  /// True while a path is being planned.
  bool pathPending() const;
  /// True while the agent follows a path (also one planned only in part so far, and the old one while a new
  /// destination waits for its plan).
  bool hasPath() const;
  /// Length of the rest of the path (0 without a destination, infinite while nothing is planned yet).
  float remainingDistance() const;
  /// The next corner of the path the agent heads for (its position without one).
  Vector3 steeringTarget() const;
  /// Whether the agent holds still on its path.
  bool isStopped() const { return isStopped_; }
  /// Stops the agent (it brakes) or lets it go on.
  void SetIsStopped(bool value);

  /// Current velocity.
  Vector3 velocity() const;
  /// Overrides the current velocity; steering goes on from it.
  void SetVelocity(const Vector3& v);
  /// The velocity the agent would like to have.
  Vector3 desiredVelocity() const;
  /// The simulated position (with the base offset), which the transform follows while position updates are on.
  Vector3 nextPosition() const;
  /// Moves the simulated position towards p along the mesh (and the transform, with position updates on).
  void SetNextPosition(const Vector3& p);

  /// Top speed in metres per second.
  float speed() const { return speed_; }
  /// Changes the top speed.
  void SetSpeed(float v);
  /// Largest acceleration.
  float acceleration() const { return acceleration_; }
  /// Changes the acceleration.
  void SetAcceleration(float v);
  /// Turning speed in degrees per second, while rotation updates are on.
  float angularSpeed() const { return angularSpeed_; }
  /// Changes the turning speed.
  void SetAngularSpeed(float v) { angularSpeed_ = v; }
  /// Radius kept from walls and other agents (default 0.5).
  float radius() const { return radius_; }
  /// Changes the radius.
  void SetRadius(float v);
  /// Height (default 2).
  float height() const { return height_; }
  /// Changes the height.
  void SetHeight(float v);
  /// Height of the object's origin above the simulated position.
  float baseOffset() const { return baseOffset_; }
  /// Changes the base offset.
  void SetBaseOffset(float v) { baseOffset_ = v; }
  /// Distance from the destination at which the agent stops.
  float stoppingDistance() const { return stoppingDistance_; }
  /// Changes the stopping distance.
  void SetStoppingDistance(float v) { stoppingDistance_ = v; }
  /// Whether the agent slows down to stop at its stopping distance.
  bool autoBraking() const { return autoBraking_; }
  /// Turns braking on or off.
  void SetAutoBraking(bool v) { autoBraking_ = v; }
  /// Whether a path that becomes invalid is planned again (DetourCrowd always does so).
  bool autoRepath() const { return autoRepath_; }
  /// Changes the re-pathing flag.
  void SetAutoRepath(bool v) { autoRepath_ = v; }
  /// How carefully the agent avoids others.
  ObstacleAvoidanceType obstacleAvoidanceType() const { return avoidance_; }
  /// Changes the avoidance quality.
  void SetObstacleAvoidanceType(ObstacleAvoidanceType v);
  /// Avoidance priority, 0 (most important) to 99 (kept for the game; DetourCrowd has no priorities).
  int avoidancePriority() const { return avoidancePriority_; }
  /// Changes the avoidance priority.
  void SetAvoidancePriority(int v) { avoidancePriority_ = v; }
  /// The areas the agent may walk on (bit n for area n; the mesh has area 0 only).
  int areaMask() const { return areaMask_; }
  /// Changes the areas.
  void SetAreaMask(int mask);
  /// The agent type (0: the one baked).
  int agentTypeID() const { return agentTypeID_; }
  /// Changes the agent type.
  void SetAgentTypeID(int id) { agentTypeID_ = id; }
  /// Whether the transform follows the simulated position.
  bool updatePosition() const { return updatePosition_; }
  /// Turned on, the transform jumps to the simulated position.
  void SetUpdatePosition(bool v);
  /// Whether the agent turns its object towards where it moves.
  bool updateRotation() const { return updateRotation_; }
  /// Changes that switch.
  void SetUpdateRotation(bool v) { updateRotation_ = v; }
  /// Whether the agent keeps its object's up axis along the mesh's (y is always up here).
  bool updateUpAxis() const { return updateUpAxis_; }
  /// Changes that switch.
  void SetUpdateUpAxis(bool v) { updateUpAxis_ = v; }
  /// True while the agent stands on the navigation mesh.
  bool isOnNavMesh() const;
  /// True while the agent crosses an off-mesh link (the baked mesh has none).
  bool isOnOffMeshLink() const;

  /// Takes a place on the mesh at the transform's position.
  void OnEnable() override;
  /// Leaves the mesh.
  void OnDisable() override;

 private:
  friend class NavigationSystem;
  void ParametersChanged();

  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float baseOffset_ = 0.0f;
  float stoppingDistance_ = 0.0f;
  bool autoBraking_ = true;
  bool autoRepath_ = true;
  bool isStopped_ = false;
  bool updatePosition_ = true;
  bool updateRotation_ = true;
  bool updateUpAxis_ = true;
  ObstacleAvoidanceType avoidance_ = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
  int avoidancePriority_ = 50;
  int areaMask_ = -1;
  int agentTypeID_ = 0;

  // Place on the mesh (not copied).
  int crowdIndex_ = -1;
  size_t index_ = 0;
  bool registered_ = false;
  bool hasTarget_ = false;
  Vector3 target_{0, 0, 0};
  Vector3 lastWritten_{0, 0, 0};
};

}  // namespace engine
