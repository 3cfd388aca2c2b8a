#pragma once
// A fixture for the pedestrian tests: a fresh headless engine with a flat walkable ground (and
// whatever else a test adds to the scene), character templates, and citizens, followers and
// workers made the way the factory makes them.
#include "crowd/minds/MarkovTemplate.h"
#include "crowd/population/CitizenFactory.h"
#include "crowd/population/GajoCitizen.h"
#include "crowd/population/GajoFollower.h"
#include "crowd/population/GajoWorker.h"
#include "crowd/population/Navigation.h"
#include "crowd/population/WalkerAI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/EngineFixture.h"

#include <functional>

namespace sirens::testing {

/// Engine, ground, templates and pedestrians.
class CrowdWorld : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    crowd::CitizenFactory::resetPopulation();
    crowd::MarkovTemplate().init();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    crowd::CitizenFactory::resetPopulation();
  }

  /// A walkable box of side size centred on the origin, its top at y = 0.
  static engine::GameObject* Ground(float size = 60) {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.25f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({size, 0.5f, size});
    ground->AddComponent<engine::NavMeshWalkable>();
    return ground;
  }
  /// Loads a scene made by builder (a ground when none is given) and runs the frame that bakes its mesh.
  void Scene(const std::function<void()>& builder = [] { Ground(); }) {
    LoadBuiltScene(builder);
    Frames(1);
  }
  /// A character template: a rig (animator), a body and, unless bare, a child "Head".
  static engine::GameObject* Figure(const char* name, bool bare = false) {
    engine::TemplateScope scope;
    engine::GameObject* root = engine::GameObject::Create(name);
    if (!bare) root->AddComponent<engine::Animator>();
    engine::GameObject::Create("Body", root->transform())->AddComponent<engine::Renderer>(engine::PrimitiveType::Capsule);
    if (!bare) engine::GameObject::Create("Head", root->transform())->transform()->SetLocalPosition({0, 1.6f, 0});
    return root;
  }
  /// An anchor object at p.
  static engine::GameObject* Anchor(const engine::Vector3& p, const char* name = "Anchor") {
    engine::GameObject* a = engine::GameObject::Create(name);
    a->transform()->SetPosition(p);
    return a;
  }
  /// Makes the anchors the factory's.
  static void UseAnchors(std::initializer_list<engine::Vector3> points) {
    for (const engine::Vector3& p : points) crowd::CitizenFactory::anchors_Production.emplace_back(Anchor(p));
  }
  /// A citizen made as the factory makes it (copy of a template, GajoCitizen, init), listed.
  crowd::GajoCitizen* Citizen(const engine::Vector3& p, std::shared_ptr<crowd::DNA::Genes> parent = nullptr) {
    if (!figure_) figure_ = Figure("Adult");
    engine::GameObject* copy = engine::Object::Instantiate(figure_.get(), p, engine::Quat::Identity());
    const int id = crowd::CitizenFactory::qtGajosSinceBeginning++;
    copy->name += std::to_string(id);
    auto* c = copy->AddComponent<crowd::GajoCitizen>();
    c->init(id, std::move(parent));
    crowd::CitizenFactory::listaGajos.emplace_back(c);
    return c;
  }
  /// The navigation of a pedestrian.
  static crowd::Navigation& Nav(const crowd::Gajo& g) { return *g.walker->navigation(); }
  /// The navigation agent of a pedestrian.
  static engine::NavMeshAgent& Agent(const crowd::Gajo& g) { return *Nav(g).agent(); }

  engine::Ref<engine::GameObject> figure_;
};

}  // namespace sirens::testing
