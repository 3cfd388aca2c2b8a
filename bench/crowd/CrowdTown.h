#pragma once
// The crowd benchmarks' town and population: a 200 × 200 ground with blocks on a 20-metre grid,
// 50 anchors on it, a figure for the citizens, and citizens made as the factory makes them.
#include "bench/support/BenchScene.h"

#include "crowd/minds/MarkovTemplate.h"
#include "crowd/population/CitizenFactory.h"
#include "crowd/population/GajoCitizen.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/BoxCollider.h"

namespace sirens::bench {

/// Half the town's side, in metres.
inline constexpr float kTownHalf = 100.0f;

/// The ground and its blocks of 8 × 8, as the navigation benchmark has them.
inline void Town() {
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.1f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({2 * kTownHalf, 0.2f, 2 * kTownHalf});
  ground->AddComponent<engine::NavMeshWalkable>();
  for (int x = -4; x <= 4; ++x)
    for (int z = -4; z <= 4; ++z) {
      engine::GameObject* b = engine::GameObject::Create("Block");
      b->transform()->SetPosition({20.0f * static_cast<float>(x) + 10, 5, 20.0f * static_cast<float>(z) + 10});
      b->AddComponent<engine::BoxCollider>()->SetSize({8, 10, 8});
    }
}

/// A main camera 20 m over the town's middle, as a game's camera over the player's vehicle: agents
/// farther than the navigation's detail radius from it steer with the cheaper avoidance.
inline void CameraOverTheMiddle() {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->tag = "MainCamera";
  eye->transform()->SetPosition({0, 20, 0});
  eye->AddComponent<engine::Camera>();
}

/// A random point of the walkable ground.
inline engine::Vector3 SomewhereOnTheGround() {
  for (;;) {
    const engine::Vector3 p(engine::Random::Range(-kTownHalf + 2, kTownHalf - 2), 0,
                            engine::Random::Range(-kTownHalf + 2, kTownHalf - 2));
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(p, hit, 1.0f, engine::NavMesh::AllAreas)) return hit.position;
  }
}

/// A figure with a rig and a head, as the character templates are.
inline engine::GameObject* Figure() {
  engine::TemplateScope scope;
  engine::GameObject* root = engine::GameObject::Create("Citizen");
  root->AddComponent<engine::Animator>();
  engine::GameObject::Create("Head", root->transform())->transform()->SetLocalPosition({0, 1.6f, 0});
  return root;
}

/// The factory's set-up of a fresh population on the town: the template of the minds' chains,
/// 50 anchors, and the figure (returned) as its adult template.
inline engine::GameObject* Population() {
  StartScene("CrowdTown", Town);
  crowd::CitizenFactory::resetPopulation();
  crowd::MarkovTemplate().init();
  for (int a = 0; a < 50; ++a) {
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    anchor->transform()->SetPosition(SomewhereOnTheGround());
    crowd::CitizenFactory::anchors_Production.emplace_back(anchor);
  }
  engine::GameObject* figure = Figure();
  crowd::CitizenFactory::listaTemplates_Adults_Production.emplace_back(figure);
  return figure;
}

/// A citizen as the factory makes one, at p (its mind's clock running).
inline crowd::GajoCitizen* MakeCitizen(const engine::GameObject& figure, const engine::Vector3& p) {
  engine::GameObject* copy = engine::Object::Instantiate(&figure, p, engine::Quat::Identity());
  auto* c = copy->AddComponent<crowd::GajoCitizen>();
  c->init(crowd::CitizenFactory::qtGajosSinceBeginning++, nullptr);
  crowd::CitizenFactory::listaGajos.emplace_back(c);
  return c;
}

}  // namespace sirens::bench
