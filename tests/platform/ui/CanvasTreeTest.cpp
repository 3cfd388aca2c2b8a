// What the control groups make of a canvas tree, asked of one object or carried down a walk of
// the tree, and which canvases are drawn as roots in which order.
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasGroupState.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using namespace engine;

namespace {

// Builds small canvas trees in a scene and compares what the engine reports with tables worked out
// by hand. Group state is reached by two routes, computed for one object with CanvasGroupState::At
// or handed from parent to child with Under, and the two must agree at every node. Root canvases
// are checked by name and order, with nested and switched-off ones mixed in. Scenes are built
// inside LoadBuiltScene and get one frame before anything is asked of them.
class CanvasTreeTest : public sirens::testing::EngineFixture {};

// Adds a new group on every call, so calling it twice on one object gives that object two groups.
// The component is returned so that the caller can go on to disable it or make it ignore its
// parents.
CanvasGroup* Group(GameObject* go, float alpha, bool interactable = true, bool blocks = true) {
  auto* g = go->AddComponent<CanvasGroup>();
  g->alpha = alpha;
  g->interactable = interactable;
  g->blocksRaycasts = blocks;
  return g;
}

TEST_F(CanvasTreeTest, GroupsCombineUpToOneThatIgnoresItsParentsWhetherAskedOrWalked) {
  GameObject* outer = nullptr;
  LoadBuiltScene([&] {
    outer = GameObject::Create("Outer");  // a group above the canvas counts as well
    Group(outer, 0.5f, false);
    GameObject* canvas = GameObject::Create("Canvas", outer->transform());
    canvas->AddComponent<Canvas>();
    GameObject* faded = GameObject::Create("Faded", canvas->transform());
    Group(faded, 0.5f);
    GameObject::Create("Plain", faded->transform());
    GameObject* apart = GameObject::Create("Apart", faded->transform());
    // Ignoring the parents drops everything gathered above: alpha is 0.8, not 0.8 x 0.25 = 0.2,
    // and the object is interactable again although Outer is not.
    Group(apart, 0.8f, true, false)->ignoreParentGroups = true;
    GameObject* off = GameObject::Create("Off", apart->transform());
    // A disabled group must count for nothing. If it counted, alpha here would be 0 instead of the
    // 0.8 that comes down from Apart.
    Group(off, 0)->SetEnabled(false);
    // Both groups on one object count, though one of them ignores the groups above.
    GameObject* pair = GameObject::Create("Pair", canvas->transform());
    Group(pair, 0.5f);
    // The pair gives 0.5 x 0.5 = 0.25. Outer's 0.5 would make it 0.125 and its interactable =
    // false would lock the object, so the expected values show that the cut falls above both
    // groups, not between them.
    Group(pair, 0.5f)->ignoreParentGroups = true;
    GameObject* through = GameObject::Create("Through", canvas->transform());
    // With alpha 1 only the flag differs: Outer's 0.5 and its lock still come through, and raycast
    // blocking is lost on top of them.
    Group(through, 1, true, false);
  });
  Frames(1);
  struct Expected {
    float alpha;
    bool interactable, blocksRaycasts;
  };
  // The keys are full paths from the scene root, since the same string serves GameObject::Find and
  // the lookup in walked.
  const std::map<std::string, Expected> expected{
      {"Outer", {0.5f, false, true}},         {"Outer/Canvas", {0.5f, false, true}},
      {"Outer/Canvas/Faded", {0.25f, false, true}}, {"Outer/Canvas/Faded/Plain", {0.25f, false, true}},
      {"Outer/Canvas/Faded/Apart", {0.8f, true, false}}, {"Outer/Canvas/Faded/Apart/Off", {0.8f, true, false}},
      {"Outer/Canvas/Pair", {0.25f, true, true}}, {"Outer/Canvas/Through", {0.5f, false, false}},
  };
  std::map<std::string, CanvasGroupState> walked;
  // A named std::function rather than auto, because the lambda calls itself through the captured
  // reference.
  std::function<void(const GameObject*, const std::string&, const CanvasGroupState&)> walk =
      [&](const GameObject* go, const std::string& path, const CanvasGroupState& state) {
        walked[path] = state;
        // Under folds the child's own groups into the parent's state and returns a new one. The
        // parent's state is left as it was, so siblings start from the same values.
        for (const Transform* child : go->transform()->children())
          walk(child->gameObject(), path + "/" + child->gameObject()->name, state.Under(child->gameObject()));
      };
  walk(outer, "Outer", CanvasGroupState::At(outer));
  // Compared before the loop because walked[path] below inserts a default state for a path the
  // walk missed instead of failing.
  ASSERT_EQ(walked.size(), expected.size());
  for (const auto& [path, e] : expected) {
    const GameObject* go = GameObject::Find(path);
    ASSERT_NE(go, nullptr) << path;
    for (const CanvasGroupState& s : {CanvasGroupState::At(go), walked[path]}) {
      EXPECT_FLOAT_EQ(s.alpha, e.alpha) << path;
      EXPECT_EQ(s.interactable, e.interactable) << path;
      EXPECT_EQ(s.blocksRaycasts, e.blocksRaycasts) << path;
    }
    // The shortcut for alpha alone has to give the same product as the full state.
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(go), e.alpha) << path;
  }
}

TEST_F(CanvasTreeTest, RootCanvasesComeInSortingOrderAndInSceneOrderWithinOne) {
  LoadBuiltScene([] {
    // Returns the object rather than the canvas, so that a call can be switched off on the same
    // line or serve as a parent.
    auto canvas = [](const char* name, int order, Transform* parent = nullptr) {
      GameObject* go = GameObject::Create(name, parent);
      go->AddComponent<Canvas>()->sortingOrder = order;
      return go;
    };
    // Created first but with the highest order, so plain scene order would give the wrong list. It
    // ties at 2 with "Top later", and there scene order decides.
    canvas("Top", 2);
    GameObject* middle = canvas("Middle", 0);
    // Its -5 would put it ahead of Bottom if nested canvases were sorted along with the roots.
    canvas("Nested", -5, middle->transform());  // drawn with the canvas it lies in
    canvas("Bottom", -1);
    canvas("Top later", 2);
    canvas("Hidden", 0)->SetActive(false);
    // The object stays active here and only the canvas component is off; the line above covers the
    // opposite case. Neither may be listed.
    canvas("Switched off", 0)->GetComponent<Canvas>()->SetEnabled(false);
    // The parent has no canvas, so this one is still a root. At order 0 it ties with Middle and
    // follows it in the scene.
    canvas("Under a plain object", 0, GameObject::Create("Holder")->transform());
  });
  Frames(1);
  std::vector<Canvas*> roots{nullptr, nullptr};  // filled afresh, whatever it held
  Canvas::RootCanvases(roots);
  std::vector<std::string> names;
  for (const Canvas* c : roots) names.push_back(c->gameObject()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Bottom", "Middle", "Under a plain object", "Top", "Top later"}));
  // Compares pointers, so the overload that returns a list must give the same canvases in the same
  // order as the one that fills a list.
  EXPECT_EQ(Canvas::RootCanvases(), roots);
}

}  // namespace
