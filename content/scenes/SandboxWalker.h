#pragma once
// A sandbox pedestrian: walks from one random point of the navigation mesh to the next.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/navigation/NavMeshAgent.h"

namespace content {

/// Sends its navigation agent to random mesh points inside a square round the origin.
class SandboxWalker : public engine::MonoBehaviour {
 public:
  /// Half the side of the square the points are drawn from.
  float halfExtent = 50;
  /// The agent that walks.
  engine::Ref<engine::NavMeshAgent> agent;

  /// Puts the pedestrian at a random mesh point and gives it its first goal.
  void Start() override;
  /// Picks the next goal once the last one is reached.
  void Update() override;

 private:
  // A random point on the mesh, or false when the draws found none.
  bool RandomPoint(engine::Vector3& point) const;
  void NextGoal();
};

}  // namespace content
