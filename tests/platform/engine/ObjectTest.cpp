// References, copies and lookups.
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"

using namespace engine;
using sirens::testing::EngineFixture;

namespace {

// Checks object lifetime, deep copying, lookups and transform parenting through the engine's
// public calls. Scenes come from builder lambdas that run only when the load happens, in the next
// frame, so the tests step a frame before they look at what a builder made. Destruction is
// likewise checked after a frame. Linker supplies a component whose fields show what a copy
// carries over and which references it redirects.
class Objects : public EngineFixture {};

// Configuration that Instantiate must copy: values, a list, and references into and out of the tree.
class Linker : public MonoBehaviour {
 public:
  int speed = 1;
  std::vector<std::string> stops;
  Ref<Transform> ownChild;
  Ref<GameObject> outside;
};

// A process-wide slot, as game code keeps single instances.
Ref<GameObject> gStaticSlot;

TEST_F(Objects, RefTestsFalseAfterDestroyAndAfterASceneLoadEvenFromAStaticSlot) {
  LoadBuiltScene([] { gStaticSlot = GameObject::Create("held"); });
  Frames(1);
  ASSERT_TRUE(gStaticSlot);
  EXPECT_EQ(gStaticSlot->name, "held");

  LoadBuiltScene([] { GameObject::Create("other"); });
  Frames(1);
  EXPECT_FALSE(gStaticSlot) << "the scene load destroyed it";
  // A stale reference must yield null rather than the old address, so callers that take the raw
  // pointer can test it too.
  EXPECT_EQ(gStaticSlot.get(), nullptr);

  Ref<GameObject> again = GameObject::Find("other");
  Object::Destroy(again.get());
  Frames(1);
  EXPECT_FALSE(again);
  // A new object taking over the freed slot is not reached through the old reference.
  GameObject* fresh = GameObject::Create("fresh");
  EXPECT_FALSE(again);
  // Equality has to tell objects apart by more than the slot they sit in, or the stale reference
  // would match its successor.
  EXPECT_NE(Ref<GameObject>(fresh), again);
}

TEST_F(Objects, InstantiateNamesTheCopyAndCopiesTheTreeDeeply) {
  LoadBuiltScene([] {});
  Frames(1);
  GameObject* original = GameObject::Create("Truck");
  original->tag = "Player";
  original->layer = 3;
  GameObject* wheel = GameObject::Create("Wheel", original->transform());
  wheel->transform()->SetLocalPosition({1, 0, 0});
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  auto* link = original->AddComponent<Linker>();
  link->speed = 7;
  link->stops = {"a", "b"};
  link->ownChild = wheel->transform();
  link->outside = elsewhere;

  GameObject* copy = Object::Instantiate(original, Vector3{10, 0, 0}, Quat::Identity());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Truck(Clone)");
  EXPECT_EQ(copy->tag, "Player");
  EXPECT_EQ(copy->layer, 3);
  Transform* copiedWheel = copy->transform()->Find("Wheel");
  ASSERT_NE(copiedWheel, nullptr);
  EXPECT_NE(copiedWheel, wheel->transform());
  // The wheel keeps its local offset of 1 under a root placed at 10, hence 10 + 1 = 11.
  EXPECT_EQ(copiedWheel->position(), (Vector3{11, 0, 0}));

  auto* copiedLink = copy->GetComponent<Linker>();
  ASSERT_NE(copiedLink, nullptr);
  EXPECT_NE(copiedLink, link);
  EXPECT_EQ(copiedLink->speed, 7);
  EXPECT_EQ(copiedLink->stops, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(copiedLink->ownChild.get(), copiedWheel) << "references inside the tree point into the copy";
  EXPECT_EQ(copiedLink->outside.get(), elsewhere) << "references out of the tree stay";

  copiedLink->stops.push_back("c");
  EXPECT_EQ(link->stops.size(), 2u) << "the copy is deep";

  // Given a component, Instantiate copies the whole object that carries it and returns the
  // counterpart on the copy. The link sits on the original Truck, so the name gains one suffix.
  Linker* fromComponent = Object::Instantiate(link, Vector3{0, 0, 5}, Quat::Identity());
  ASSERT_NE(fromComponent, nullptr);
  EXPECT_EQ(fromComponent->gameObject()->name, "Truck(Clone)");
  EXPECT_EQ(fromComponent->speed, 7);
}

TEST_F(Objects, FindSeesActiveObjectsWhileTransformFindAndIncludeInactiveSeeAll) {
  LoadBuiltScene([] {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    button->tag = "prop";
    button->AddComponent<Linker>();
    // Button stays switched on itself and is inactive only through its parent, which the last
    // checks rely on.
    panel->SetActive(false);
    GameObject::Create("Loose")->tag = "prop";
  });
  Frames(1);
  EXPECT_EQ(GameObject::Find("Button"), nullptr);
  EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), nullptr);
  GameObject* canvas = GameObject::Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  Transform* button = canvas->transform()->Find("Panel/Button");
  ASSERT_NE(button, nullptr) << "Transform::Find reaches inactive children";
  // Only "Loose" counts: Button has the tag too but sits under the inactive panel.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("prop").size(), 1u);
  EXPECT_EQ(Object::FindObjectOfType<Linker>(), nullptr);
  EXPECT_NE(Object::FindObjectOfType<Linker>(true), nullptr);
  EXPECT_EQ(canvas->GetComponentInChildren<Linker>(), nullptr);
  EXPECT_NE(canvas->GetComponentInChildren<Linker>(true), nullptr);

  // Switching on the panel alone brings Button back, and the lookups see it at once, with no frame
  // in between.
  button->parent()->gameObject()->SetActive(true);
  EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button->gameObject());
  EXPECT_EQ(GameObject::Find("Button"), button->gameObject());
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("prop").size(), 2u);
}

TEST_F(Objects, TransformKeepsWorldPoseWhenReparented) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  a->transform()->SetPosition({1, 0, 0});
  a->transform()->SetRotation(Quat::Euler(0, 90, 0));
  b->transform()->SetPosition({0, 0, 5});
  // SetParent recomputes the local pose so that the world position stays. With a at (1, 0, 0) and
  // turned by 90 degrees, b's offset (-1, 0, 5) becomes (-5, 0, -1) in a's axes.
  b->transform()->SetParent(a->transform());
  EXPECT_NEAR(Vec3::Distance(b->transform()->position(), {0, 0, 5}), 0, 1e-5);
  a->transform()->Translate({0, 0, 1});  // forward is +x after the turn
  EXPECT_NEAR(Vec3::Distance(a->transform()->position(), {2, 0, 0}), 0, 1e-5);
  // The child follows its parent's move of +1 in x, from (0, 0, 5) to (1, 0, 5).
  EXPECT_NEAR(Vec3::Distance(b->transform()->position(), {1, 0, 5}), 0, 1e-5);
  EXPECT_NEAR(Vec3::Distance(Quat::EulerAngles(a->transform()->rotation()), {0, 90, 0}), 0, 1e-3);
}

}  // namespace
