#pragma once
// A 20 × 20 walkable ground at y = 0 with a 4 × 2 × 4 box obstacle in the middle.
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/BoxCollider.h"

namespace sirens::testing {

/// Builds the ground (a box collider 0.2 thick whose top is at y = 0) and the obstacle.
inline void BuildGroundWithObstacle() {
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.1f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({20, 0.2f, 20});
  ground->AddComponent<engine::NavMeshWalkable>();
  engine::GameObject* block = engine::GameObject::Create("Block");
  block->transform()->SetPosition({0, 1, 0});
  block->AddComponent<engine::BoxCollider>()->SetSize({4, 2, 4});
}

/// True when p lies over the obstacle's footprint.
inline bool OverBlock(const engine::Vector3& p) { return std::fabs(p.x) < 2.0f && std::fabs(p.z) < 2.0f; }

}  // namespace sirens::testing
