// Lifecycle order: scene-built, added and instantiated components; activation; deferred destroy.
#include "Recorder.h"
#include "tests/support/EngineFixture.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

using namespace engine;
using namespace sirens::testing;
using ::testing::ElementsAre;

namespace {

class Lifecycle : public EngineFixture {
 protected:
  // The trace is shared between tests, so events left by the previous one are dropped before each
  // test starts.
  void SetUp() override {
    EngineFixture::SetUp();
    Trace().clear();
  }
};

// A component that adds another in Awake: the new one wakes at once, with default fields.
class Adder : public MonoBehaviour {
 public:
  // The label is set only after AddComponent has returned, so the new component's Awake and
  // OnEnable are traced under the default "?" and its later events under "added".
  void Awake() override {
    Trace().push_back("adder.Awake");
    auto* r = gameObject()->AddComponent<Recorder>();
    Trace().push_back("added label " + r->label);
    r->label = "added";
  }
};

// All Awakes come before the first OnEnable, so a component's OnEnable can count on every other
// one in the scene having woken. Start waits for the first frame.
TEST_F(Lifecycle, SceneBuiltObjectsAwakeAllThenEnableAllInCreationOrder) {
  LoadBuiltScene([] {
    Record(GameObject::Create("a"), "a");
    GameObject* b = GameObject::Create("b");
    Record(b, "b");
    Record(GameObject::Create("c", b->transform()), "c");
    // The expectation sits inside the builder because the objects wake when it returns, before any
    // frame has run.
    EXPECT_TRUE(Trace().empty()) << "nothing wakes while the builder runs";
  });
  Frames(1);
  EXPECT_THAT(LifecycleTrace(), ElementsAre("a.Awake", "b.Awake", "c.Awake", "a.OnEnable", "b.OnEnable", "c.OnEnable",
                                            "a.Start", "b.Start", "c.Start"));
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstFixedUpdateAndUpdate) {
  LoadBuiltScene([] { Record(GameObject::Create("a"), "a"); });
  Frames(3);
  const auto& t = Trace();
  // Gives the event's first position in the trace; an event that never came gives the trace's
  // size, which is later than any recorded one.
  auto first = [&](const std::string& e) { return std::find(t.begin(), t.end(), e) - t.begin(); };
  EXPECT_LT(first("a.Start"), first("a.FixedUpdate"));
  EXPECT_LT(first("a.Start"), first("a.Update"));
  EXPECT_LT(first("a.Update"), first("a.LateUpdate"));
  EXPECT_EQ(std::count(t.begin(), t.end(), "a.Start"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "a.Update"), 3);
}

TEST_F(Lifecycle, AddComponentOnAnActiveObjectWakesAtOnceWithDefaults) {
  LoadBuiltScene([] {});
  Frames(1);
  GameObject* go = GameObject::Create("host");
  go->AddComponent<Adder>();
  // Awake and OnEnable of the new component run nested inside AddComponent, which is why they
  // stand between the two lines the adder writes.
  EXPECT_THAT(LifecycleTrace(), ElementsAre("adder.Awake", "?.Awake", "?.OnEnable", "added label ?"));
  Trace().clear();
  Frames(1);
  EXPECT_THAT(LifecycleTrace(), ElementsAre("added.Start"));
}

// Three levels deep: parent and child depend on the parent's flag, while the grandchild is also
// switched off by its own.
TEST_F(Lifecycle, InactiveObjectsWakeOnFirstActivationAndCascade) {
  GameObject* parent = nullptr;
  LoadBuiltScene([&] {
    parent = GameObject::Create("parent");
    Record(parent, "p");
    GameObject* child = GameObject::Create("child", parent->transform());
    Record(child, "c");
    GameObject* off = GameObject::Create("off", child->transform());
    Record(off, "off");
    off->SetActive(false);
    parent->SetActive(false);
  });
  Frames(1);
  EXPECT_TRUE(LifecycleTrace().empty());

  // The whole branch wakes inside this call, with no frame needed: first the Awakes from the
  // parent down, then the OnEnables. The grandchild is missing from both.
  parent->SetActive(true);
  EXPECT_THAT(LifecycleTrace(), ElementsAre("p.Awake", "c.Awake", "p.OnEnable", "c.OnEnable"));
  EXPECT_FALSE(GameObject::Find("off")) << "its own flag keeps it inactive";

  Trace().clear();
  parent->SetActive(false);
  EXPECT_THAT(LifecycleTrace(), ElementsAre("p.OnDisable", "c.OnDisable"));
  // Deactivating the parent changes the child's effective state but not its own flag, so the child
  // comes back when the parent does.
  EXPECT_FALSE(parent->transform()->GetChild(0)->gameObject()->activeInHierarchy());
  EXPECT_TRUE(parent->transform()->GetChild(0)->gameObject()->activeSelf());
}

// Awake depends on the object being active, not on the component being enabled. The trace is not
// cleared in between, so the second list also shows that Awake is not repeated.
TEST_F(Lifecycle, DisabledComponentAwakesButGetsNeitherOnEnableNorStartUntilEnabled) {
  Recorder* r = nullptr;
  LoadBuiltScene([&] {
    r = Record(GameObject::Create("a"), "a");
    r->SetEnabled(false);
  });
  Frames(2);
  EXPECT_THAT(LifecycleTrace(), ElementsAre("a.Awake"));
  r->SetEnabled(true);
  Frames(1);
  EXPECT_THAT(LifecycleTrace(), ElementsAre("a.Awake", "a.OnEnable", "a.Start"));
}

TEST_F(Lifecycle, InstantiateCopiesConfigurationThenWakesTheCopy) {
  LoadBuiltScene([] {});
  Frames(1);
  GameObject* original = GameObject::Create("Template");
  Record(original, "orig");
  // The original woke when it was made, on an active object; the trace is cleared after this so
  // that only the copy's events count.
  original->SetActive(false);
  Trace().clear();

  GameObject* copy = Object::Instantiate(original, Vector3{1, 2, 3}, Quat::Identity());
  EXPECT_TRUE(LifecycleTrace().empty()) << "an inactive original gives an inactive copy";
  copy->SetActive(true);
  EXPECT_THAT(LifecycleTrace(), ElementsAre("orig.Awake", "orig.OnEnable")) << "the label was copied before Awake";
  EXPECT_EQ(copy->transform()->position(), (Vector3{1, 2, 3}));
}

// A child is finished completely, with OnDisable and then OnDestroy, before its parent gets
// either, so a parent's hooks run after its children's.
TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
  GameObject* parent = nullptr;
  LoadBuiltScene([&] {
    parent = GameObject::Create("parent");
    Record(parent, "p");
    Record(GameObject::Create("child", parent->transform()), "c");
  });
  Frames(1);
  Trace().clear();

  Ref<GameObject> ref = parent;
  Object::Destroy(parent);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  EXPECT_TRUE(LifecycleTrace().empty());
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_THAT(LifecycleTrace(), ElementsAre("c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"));
  // The full trace is read here because LifecycleTrace leaves updates out. It was cleared after
  // the first frame, so the one update belongs to the frame of the destruction.
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "p.Update"), 1) << "it still updated in the frame it was destroyed";
}

TEST_F(Lifecycle, DestroyWithDelayWaitsGameTime) {
  LoadBuiltScene([] {});
  Frames(1);
  Ref<GameObject> ref = GameObject::Create("later");
  Object::Destroy(ref.get(), 0.5f);
  // The delay is bracketed: 0.45 s is short of the 0.5 s asked for, and another 0.1 s makes 0.55
  // s, just past it.
  Seconds(0.45);
  EXPECT_TRUE(ref);
  Seconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
  LoadBuiltScene([] {});
  Frames(1);
  GameObject* go = GameObject::Create("host");
  Ref<Recorder> r = Record(go, "r");
  Object::Destroy(r.get());
  Frames(1);
  EXPECT_FALSE(r);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  // The recorder has also left the component list, where only what the object had before it
  // remains.
  EXPECT_EQ(go->components().size(), 1u);
}

// Hooks the compile-time detection cannot see through still run.
class HiddenHooks : public MonoBehaviour {
 public:
  int updates = 0, lateUpdates = 0;

 private:
  // Access is checked against the base class's declaration, so a virtual call through
  // MonoBehaviour reaches a private override.
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
};

TEST_F(Lifecycle, PrivateHookOverridesAreStillCalled) {
  HiddenHooks* h = nullptr;
  LoadBuiltScene([&] { h = GameObject::Create("h")->AddComponent<HiddenHooks>(); });
  Frames(3);
  EXPECT_EQ(h->updates, 3);
  EXPECT_EQ(h->lateUpdates, 3);
}

// Each value is thrown from four places: Update, a delayed invoke, a coroutine's wait condition
// and OnDestroy. A healthy neighbour shows that the frame goes on.
TEST_F(Lifecycle, AnythingThrownFromAHookAnInvokeOrAWaitIsLoggedAndTheFrameGoesOn) {
  struct Thrower : MonoBehaviour {
    std::function<void()> toss;
    // Start itself does not throw; it only sets up the invoke and the routine, whose throws come
    // later.
    void Start() override {
      Invoke("Later", 0.0f, toss);
      StartCoroutine(Wait(toss));
    }
    void Update() override { toss(); }
    void OnDestroy() override { toss(); }
    // Static and given its own copy of the action, so the routine does not reach into the
    // component while it is suspended.
    static Routine Wait(std::function<void()> toss) {
      WaitUntil tossed{[toss] {  // named: g++ 12 destroys a co_await operand's temporaries twice
        toss();
        // Not reached, since every action throws, but the condition has to return a bool.
        return true;
      }};
      co_await tossed;
    }
  };
  struct Odd {};
  // One standard exception and three values not derived from it: an int, an empty struct and a
  // string literal. A handler for std::exception alone would miss the last three.
  const std::function<void()> tosses[] = {[] { throw std::runtime_error("boom"); }, [] { throw 42; },
                                          [] { throw Odd{}; }, [] { throw "text"; }};
  for (const auto& toss : tosses) {
    Trace().clear();
    GameObject* bad = nullptr;
    LoadBuiltScene([&] {
      bad = GameObject::Create("bad");
      bad->AddComponent<Thrower>()->toss = toss;
      Record(GameObject::Create("good"), "good");
    });
    // Cleared for each thrown value, so the messages expected below cannot be left over from the
    // one before.
    log.Clear();
    Frames(2);
    Object::Destroy(bad);
    // This frame carries out the destruction and with it the throwing OnDestroy. It also brings
    // the good object's updates to 2 + 1 = 3.
    Frames(1);
    for (const char* where : {"Update of bad", "invoke 'Later' of bad", "wait condition of a routine of bad", "OnDestroy of bad"})
      EXPECT_TRUE(log.Contains(LogType::Exception, where)) << where;
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "good.Update"), 3);
  }
  // The log still holds the last round, where a string literal was thrown; having no what() to
  // quote, it is reported in general words.
  EXPECT_TRUE(log.Contains(LogType::Exception, "Update of bad: a non-standard exception"));
}

}  // namespace
