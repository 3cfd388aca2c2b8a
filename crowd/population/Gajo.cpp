#include "crowd/population/Gajo.h"

#include "crowd/minds/NeighbourhoodIndex.h"
#include "crowd/population/CrowdControllers.h"
#include "crowd/population/GajosLayer.h"
#include "crowd/population/GetOrAddComponent.h"
#include "crowd/population/WalkerAI.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Terrain.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace crowd {

namespace {
std::vector<Gajo*>& Registry() {
  static std::vector<Gajo*> gajos;
  return gajos;
}
}  // namespace

const std::vector<Gajo*>& Gajo::All() { return Registry(); }

void Gajo::OnEnable() {
  Registry().push_back(this);
  NeighbourhoodIndex::Invalidate();
}

void Gajo::OnDisable() {
  std::erase(Registry(), this);
  NeighbourhoodIndex::Invalidate();
}

void Gajo::initializeGajo() {
  engine::Transform* t = transform();
  if (const engine::Terrain* terrain = engine::Terrain::activeTerrain()) {
    engine::Vector3 p = t->position();
    p.y = terrain->transform()->position().y + terrain->SampleHeight(p);
    t->SetPosition(p);
    NeighbourhoodIndex::Invalidate();
  }
  GetOrAddComponent<engine::NavMeshAgent>(*this);

  auto* body = GetOrAddComponent<engine::Rigidbody>(*this);
  body->SetDrag(0);
  body->SetMass(1);
  body->SetAngularDrag(0.05f);
  body->SetUseGravity(true);
  body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  body->SetIsKinematic(true);
  body->SetConstraints(engine::RigidbodyConstraints::FreezeRotationY);

  // The capsule is a trigger while the pedestrian walks: a solid kinematic body would stop a
  // vehicle dead. A vehicle that enters it knocks the pedestrian, whose capsule then turns solid
  // (see Navigation). Only a moving body can knock, so the trigger senses moving bodies alone:
  // the ground, the buildings and the other walkers never pair with it.
  auto* c = gameObject()->AddComponent<engine::CapsuleCollider>();
  c->SetCenter({0, 1, 0});
  c->SetRadius(0.5f);
  c->SetHeight(2);
  c->SetIsTrigger(true);
  c->SetSensesMovingBodiesOnly(true);
  capsule = c;

  WalkerAI* w = gameObject()->AddComponent<WalkerAI>();
  walker = w;
  w->myawake();

  engine::Animator* a = GetOrAddComponent<engine::Animator>(*this);
  anim = a;
  a->SetRuntimeAnimatorController(LoadCrowdController(kLocomotionController));
  a->applyRootMotion = true;
  a->cullingMode = engine::AnimatorCullingMode::CullUpdateTransforms;
  a->updateMode = engine::AnimatorUpdateMode::Normal;
  w->Animacao(a);

  gameObject()->layer = GajosLayer();
}

}  // namespace crowd
