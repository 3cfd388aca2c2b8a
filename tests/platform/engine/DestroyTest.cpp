// Destruction while it runs: what a dying object's OnDisable and OnDestroy may make, move or add,
// and large batches destroyed in one frame.
#include "tests/support/EngineFixture.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

class Destruction : public sirens::testing::EngineFixture {};

// Runs a test's action from the hook it names when its object is destroyed.
class LastWish : public MonoBehaviour {
 public:
  std::function<void(LastWish&)> onDisable, onDestroy;
  void OnDisable() override {
    if (onDisable) onDisable(*this);
  }
  // Either action may be unset, and calling an empty std::function would throw.
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
};

// Counts its updates, to show whether the frame lists still hold it.
class Counter : public MonoBehaviour {
 public:
  // Shared by all instances and tests, so a test that reads it sets it to zero first.
  static inline int updates = 0;
  void Update() override { ++updates; }
};

// Four ways of putting an object under a dying tree end alike: the debris becomes a root at the
// origin, an error is logged, and the object lives until the next scene load.
TEST_F(Destruction, WhatADyingObjectsHooksPutUnderItStaysOutsideItsTreeAndGoesWithItsScene) {
  GameObject* debrisTemplate = nullptr;
  {
    // The template is made once but instantiated after several scene loads, so it is created in a
    // template scope and not as an object of any one scene.
    TemplateScope templates;
    debrisTemplate = GameObject::Create("Debris");
  }
  enum Hook { Disable, Destroy };
  struct Case {
    const char* what;
    Hook hook;
    std::function<void(LastWish&)> wish;
  };
  const Case cases[] = {
      {"created in OnDestroy", Destroy, [](LastWish& w) { GameObject::Create("debris", w.transform()); }},
      {"created under a dying child in OnDisable", Disable,
       [](LastWish& w) { GameObject::Create("debris", w.transform()->GetChild(0)); }},
      {"re-parented in OnDisable", Disable,
       [](LastWish& w) { GameObject::Create("debris")->transform()->SetParent(w.transform()); }},
      {"instantiated under it in OnDestroy", Destroy,
       [&](LastWish& w) { Object::Instantiate(debrisTemplate, w.transform())->name = "debris"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty scene, so the debris found below can only be its own.
    LoadBuiltScene([] {});
    Frames(1);
    GameObject* dying = GameObject::Create("dying");
    GameObject::Create("child", dying->transform());
    auto* wish = dying->AddComponent<LastWish>();
    (c.hook == Disable ? wish->onDisable : wish->onDestroy) = c.wish;
    // Cleared so that the error expected below must come from this destruction and not from an
    // earlier case.
    log.Clear();
    Object::Destroy(dying);
    Frames(1);

    // Held by Ref because it is tested again after the object has gone, when a plain pointer would
    // dangle.
    Ref<GameObject> debris = GameObject::Find("debris");
    ASSERT_TRUE(debris);
    EXPECT_EQ(debris->transform()->parent(), nullptr);
    EXPECT_EQ(debris->transform()->position(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(log.Contains(LogType::Error, "is being destroyed")) << c.what;
    LoadBuiltScene([] {});
    Frames(1);
    EXPECT_FALSE(debris) << "the next scene load takes it like any other object of the scene";
  }
}

// The late component must go with its host in the same frame. Two further frames then show that it
// was not left behind in the update lists.
TEST_F(Destruction, AComponentAddedToADyingObjectGoesWithItUnwoken) {
  LoadBuiltScene([] {});
  Frames(1);
  Counter::updates = 0;
  GameObject* dying = GameObject::Create("dying");
  Ref<Counter> added;
  // The added component is stored through a reference to the test's own Ref, which the body can
  // check once the host is gone.
  dying->AddComponent<LastWish>()->onDestroy = [&](LastWish& w) { added = w.gameObject()->AddComponent<Counter>(); };
  Object::Destroy(dying);
  Frames(1);
  EXPECT_FALSE(added);
  Frames(2);
  EXPECT_EQ(Counter::updates, 0);
  EXPECT_EQ(World::Instance().ObjectCount(), 0u);
}

TEST_F(Destruction, AHookMayDestroyWhatGoesWithItAnyway) {
  LoadBuiltScene([] {});
  Frames(1);
  GameObject* dying = GameObject::Create("dying");
  // Asks again for three things already on their way out: a sibling component, the object itself
  // and its child. The action runs only during the frame, so the Counter and the child added below
  // exist by then.
  dying->AddComponent<LastWish>()->onDestroy = [](LastWish& w) {
    Object::Destroy(w.gameObject()->GetComponent<Counter>());  // a sibling whose hooks have not run yet
    Object::Destroy(w.gameObject());
    Object::Destroy(w.transform()->GetChild(0)->gameObject());
  };
  dying->AddComponent<Counter>();
  GameObject::Create("child", dying->transform());
  Object::Destroy(dying);
  // The second frame gives requests made inside the hook time to be handled; nothing may be left
  // or be destroyed twice.
  Frames(2);
  EXPECT_EQ(World::Instance().ObjectCount(), 0u);
}

TEST_F(Destruction, ManyObjectsAndManySiblingsGoInOneFrame) {
  LoadBuiltScene([] {});
  Frames(1);
  GameObject* parent = GameObject::Create("parent");
  std::vector<Ref<GameObject>> going;
  // Each round makes three objects but lists two, since the child goes with its root: 4000
  // requests remove 6000 objects.
  for (int i = 0; i < 2000; ++i) {
    GameObject* root = GameObject::Create("root");
    GameObject::Create("child", root->transform());
    GameObject* sibling = GameObject::Create("sibling", parent->transform());
    going.push_back(root);
    going.push_back(sibling);
  }
  GameObject* kept = GameObject::Create("kept", parent->transform());
  // Destroy only queues here, so the pointers stay valid throughout the loop and for the extra
  // request after it.
  for (auto& g : going) Object::Destroy(g.get());
  Object::Destroy(going[0]->transform()->GetChild(0)->gameObject());  // also queued through its parent
  Frames(1);
  for (auto& g : going) EXPECT_FALSE(g);
  // Fatal, since the next line reads child 0. The survivor was added last, behind 2000 siblings
  // that all had to be taken out before it.
  ASSERT_EQ(parent->transform()->childCount(), 1);
  EXPECT_EQ(parent->transform()->GetChild(0), kept->transform());
  // Only parent and kept remain. This count also covers the roots' children, which the list of
  // references does not hold.
  EXPECT_EQ(World::Instance().ObjectCount(), 2u);
}

}  // namespace
