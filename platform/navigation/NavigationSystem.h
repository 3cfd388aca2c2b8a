#pragma once
// The navigation layer's part in the frame loop: the scene's navigation mesh (baked when a scene
// loads), its queries, the crowd that steers every agent once per frame (on the worker threads),
// and the terrains.
#include "platform/engine/EngineSystem.h"
#include "platform/navigation/Crowd.h"
#include "platform/navigation/DetailFocus.h"
#include "platform/navigation/DetourHandles.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/navigation/NavMeshPath.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

class NavMeshAgent;
class Terrain;

/// Owner of the navigation mesh and the crowd.
class NavigationSystem final : public EngineSystem {
 public:
  /// The default avoidance detail radius in metres.
  static constexpr float kDefaultDetailRadius = 50.0f;

  NavigationSystem();
  ~NavigationSystem() override;

  /// The engine's navigation system, added on first use.
  static NavigationSystem& Get();

  /// Steers every agent by dt and moves the transforms that follow them.
  void NavigationStep(float dt) override;
  /// Bakes the new scene's mesh.
  void SceneLoaded() override;
  /// Drops the old scene's mesh.
  void SceneUnloading() override;
  /// Forgets the mesh, the agents and the terrains.
  void Reset() override;

  /// Bakes from the active scene; agents are placed on the new mesh. True when a mesh exists.
  bool Bake();
  /// Drops the mesh; agents lose their place.
  void Clear();
  /// True while there is a mesh.
  bool hasMesh() const { return mesh_ != nullptr; }
  /// The settings meshes are baked with.
  const NavMeshBuildSettings& settings() const { return settings_; }
  /// Agents farther than this many metres from the main camera avoid each other at low quality
  /// whatever their own setting, which saves most of their steering cost; 0 or less: every agent
  /// as its setting says. Default 50.
  float avoidanceDetailRadius() const { return detailRadius_; }
  /// Changes that radius.
  void SetAvoidanceDetailRadius(float metres) { detailRadius_ = metres; }
  /// The crowd that steers the agents (null without a mesh), for its settings and figures.
  const Crowd* crowd() const { return crowd_.get(); }

  /// See NavMesh::SamplePosition.
  bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;
  /// See NavMesh::FindClosestEdge.
  bool FindClosestEdge(const Vector3& source, NavMeshHit& hit, int areaMask) const;
  /// See NavMesh::CalculatePath.
  bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const;

  /// Registers an enabled agent and places it on the mesh.
  void AddAgent(NavMeshAgent* agent);
  /// Takes an agent off the mesh and out of the registry.
  void RemoveAgent(NavMeshAgent* agent);
  /// Places an agent on the mesh near position (mesh height, without base offset); false when none is near.
  bool PlaceAgent(NavMeshAgent* agent, const Vector3& position);
  /// Takes an agent off the mesh, keeping it registered.
  void UnplaceAgent(NavMeshAgent* agent);
  /// The crowd's record of a placed agent.
  const dtCrowdAgent* CrowdAgent(const NavMeshAgent* agent) const;
  /// The same, for changes.
  dtCrowdAgent* EditableCrowdAgent(const NavMeshAgent* agent);
  /// Plans a placed agent's path to the mesh point nearest target; a target the agent already heads
  /// for (or is planning for) keeps the current plan.
  bool RequestTarget(NavMeshAgent* agent, const Vector3& target);
  /// Drops a placed agent's target; it brakes to a halt.
  void ResetTarget(NavMeshAgent* agent);
  /// Moves a placed agent's simulated position towards p along the mesh.
  void MoveAgent(NavMeshAgent* agent, const Vector3& meshPosition);
  /// Pushes an agent's radius, height, speed and avoidance settings into the crowd.
  void UpdateParameters(NavMeshAgent* agent);
  /// Length of the rest of a placed agent's path.
  float RemainingDistance(const dtCrowdAgent* a) const;

  /// Registers an enabled terrain.
  void AddTerrain(Terrain* t);
  /// Unregisters a terrain.
  void RemoveTerrain(Terrain* t);
  /// The registered agents (enabled ones on active objects), in the order they came.
  const std::vector<NavMeshAgent*>& agents() const { return agents_; }
  /// The first registered terrain, or null.
  Terrain* activeTerrain() const { return terrains_.empty() ? nullptr : terrains_.front(); }

 private:
  dtCrowdAgentParams ParametersOf(const NavMeshAgent* agent, float maxSpeed);
  int FilterIndex(int areaMask);
  dtQueryFilter FilterOf(int areaMask) const;
  void MakeCrowd();
  float SpeedFor(const NavMeshAgent* agent, const dtCrowdAgent* a) const;
  void TakeMovedTransforms();
  void SetSpeeds();
  void Aim(float dt);
  void Follow();

  // The turn an agent's transform takes this step, worked out on the worker threads.
  struct Turn {
    Quaternion rotation;
    bool due = false;
  };

  NavMeshBuildSettings settings_;
  NavMeshPtr mesh_;
  NavMeshQueryPtr query_;
  std::unique_ptr<Crowd> crowd_;
  std::array<int, DT_CROWD_MAX_QUERY_FILTER_TYPE> filterMasks_{};
  int filterCount_ = 0;
  std::vector<NavMeshAgent*> agents_;
  std::vector<Terrain*> terrains_;
  std::vector<Turn> turns_;  // per agent, in agents_ order (reused)
  std::vector<unsigned char> moved_;  // per agent: its transform was moved by someone else (reused)
  float detailRadius_ = kDefaultDetailRadius;
  DetailFocus focus_;
};

}  // namespace engine
