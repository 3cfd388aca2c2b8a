// The list of enabled renderers the drawing reads: it holds exactly the renderers a walk over the
// scene would draw, through activation, disabling, copies, destruction and scene loads.
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"

#include <algorithm>

using namespace engine;

namespace {

class RendererList : public sirens::testing::EngineFixture {
 protected:
  // The renderers a walk over the active scene objects finds enabled, sorted as the list is.
  static std::vector<Renderer*> Walked() {
    std::vector<Renderer*> out;
    World::Instance().ForEachSceneObject(false, [&](GameObject* go) {
      for (Renderer* r : go->GetComponents<Renderer>())
        if (r->enabled()) out.push_back(r);
      return true;
    });
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::vector<Renderer*> Listed() {
    std::vector<Renderer*> out = Renderer::enabledRenderers();
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(RendererList, FollowsActivationDisablingCopiesAndDestruction) {
  LoadBuiltScene([] {
    GameObject* parent = GameObject::CreatePrimitive(PrimitiveType::Cube);
    parent->name = "parent";
    for (int i = 0; i < 4; ++i)
      GameObject::CreatePrimitive(PrimitiveType::Sphere)->transform()->SetParent(parent->transform());
    GameObject::CreatePrimitive(PrimitiveType::Capsule)->name = "loner";
    GameObject* hidden = GameObject::CreatePrimitive(PrimitiveType::Quad);
    hidden->name = "hidden";
    hidden->SetActive(false);
  });
  Frames(1);
  EXPECT_EQ(Listed().size(), 6u);
  EXPECT_EQ(Listed(), Walked());

  GameObject* parent = GameObject::Find("parent");
  const uint64_t before = Renderer::listChanges();
  parent->SetActive(false);  // the whole tree leaves
  EXPECT_EQ(Listed().size(), 1u);
  EXPECT_GT(Renderer::listChanges(), before);
  parent->SetActive(true);
  GameObject::Find("loner")->GetComponent<Renderer>()->SetEnabled(false);
  Object::Instantiate(parent);  // a copy of the tree joins
  EXPECT_EQ(Listed(), Walked());
  EXPECT_EQ(Listed().size(), 10u);

  Object::Destroy(parent->transform()->GetChild(1)->gameObject());
  Object::Destroy(parent->GetComponent<Renderer>());
  Frames(1);
  EXPECT_EQ(Listed(), Walked());
  EXPECT_EQ(Listed().size(), 8u);

  LoadBuiltScene([] { GameObject::CreatePrimitive(PrimitiveType::Cylinder); });
  Frames(1);
  EXPECT_EQ(Listed(), Walked());
  EXPECT_EQ(Listed().size(), 1u);
}

}  // namespace
