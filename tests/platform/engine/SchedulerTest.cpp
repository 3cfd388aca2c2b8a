// Invokes and routines: game and real time, the time scale, cadence, stopping and nesting.
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"

#include <gmock/gmock.h>

using namespace engine;
using sirens::testing::EngineFixture;
using ::testing::ElementsAre;

namespace {

// Drives timed calls and coroutines frame by frame and checks when, and in what order, they run.
// Each Waiter routine isolates one kind of wait and appends to the shared events list, which the
// tests compare after stepping a known number of frames or seconds. Invokes are counted through
// captured locals instead, so the two mechanisms can be told apart when an object is deactivated
// or destroyed.
class Waiter : public MonoBehaviour {
 public:
  std::vector<std::string> events;
  bool flag = false;

  Routine GameTime() {
    co_await WaitForSeconds{1.0};
    events.push_back("game");
  }
  Routine RealTime() {
    co_await WaitForSecondsRealtime{1.0};
    events.push_back("real");
  }
  // Records before it waits, so the first entry appears as soon as the routine starts.
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      events.push_back("frame " + std::to_string(Time::frameCount()));
      co_await NextFrame{};
    }
  }
  Routine Child() {
    events.push_back("child start");
    co_await WaitForSeconds{0.5};
    events.push_back("child end");
  }
  // Waits for a child in two ways: directly, and through the handle of a routine started on its
  // own. The second child runs to its first wait inside StartCoroutine, before the parent awaits
  // it.
  Routine Parent() {
    events.push_back("parent start");
    co_await Child();
    events.push_back("parent after nested");
    Coroutine started = StartCoroutine(Child(), "second");
    co_await started;
    events.push_back("parent end");
  }
  // The wait comes first so that the exception arises when the routine is resumed, not inside
  // StartCoroutine.
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }
  // Waits before it records, so the number of ticks equals the number of frames that resumed it.
  Routine Forever() {
    for (;;) {
      co_await NextFrame{};
      events.push_back("tick");
    }
  }
  Routine Until() {
    co_await WaitUntil{[this] { return flag; }};
    events.push_back("until");
  }
  Routine Late() {
    co_await EndOfFrame{};
    events.push_back("end of frame " + std::to_string(Time::frameCount()));
  }
};

class Scheduling : public EngineFixture {
 protected:
  // The empty scene must be in place before the waiter is created; a load still pending would
  // destroy the waiter in the next frame.
  Waiter* MakeWaiter() {
    LoadBuiltScene([] {});
    EngineFixture::Frames(1);
    return GameObject::Create("waiter")->AddComponent<Waiter>();
  }
};

TEST_F(Scheduling, GameTimeWaitsAndInvokesStallAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
  Waiter* w = MakeWaiter();
  int invoked = 0;
  w->StartCoroutine(w->GameTime());
  w->StartCoroutine(w->RealTime());
  w->Invoke("Later", 1.0f, [&] { ++invoked; });
  Time::SetTimeScale(0);
  // 120 frames of 1/60 s make 2 s of real time, enough for the real wait of 1 s, while game time
  // stands still.
  for (int i = 0; i < 120; ++i) Frames(1);
  EXPECT_THAT(w->events, ElementsAre("real"));
  EXPECT_EQ(invoked, 0);
  EXPECT_TRUE(w->IsInvoking("Later"));
  EXPECT_EQ(Time::deltaTime(), 0.0f);

  Time::SetTimeScale(1);
  Seconds(1.05);
  EXPECT_THAT(w->events, ElementsAre("real", "game"));
  EXPECT_EQ(invoked, 1);
  EXPECT_FALSE(w->IsInvoking("Later"));
}

TEST_F(Scheduling, InvokeRepeatingKeepsItsCadenceOverManySeconds) {
  Waiter* w = MakeWaiter();
  std::vector<double> at;
  const double start = Time::timeAsDouble();
  w->InvokeRepeating("Tick", 0.5f, 0.25f, [&] { at.push_back(Time::timeAsDouble() - start); });
  Seconds(100.0);
  // Due at 0.5, 0.75, …, 100: one call per due time, each in the first frame at or after it.
  ASSERT_EQ(at.size(), 399u);
  // The count is (100 - 0.5) / 0.25 + 1 = 399. Due times are reckoned from the start, not from the
  // previous call, so lateness that adds up would exceed the one frame allowed.
  for (size_t i = 0; i < at.size(); ++i) {
    const double due = 0.5 + 0.25 * static_cast<double>(i);
    EXPECT_GE(at[i], due - 1e-9) << i;
    EXPECT_LT(at[i], due + 1.0 / 60.0 + 1e-9) << "call " << i << " drifted";
  }
  w->CancelInvoke("Tick");
  EXPECT_FALSE(w->IsInvoking());
}

TEST_F(Scheduling, InvokesAreCancelledByNameAndGoWithTheirComponent) {
  Waiter* w = MakeWaiter();
  int a = 0, b = 0;
  w->Invoke("A", 0.1f, [&] { ++a; });
  w->Invoke("B", 0.1f, [&] { ++b; });
  w->CancelInvoke("A");
  Seconds(0.2);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);

  w->InvokeRepeating("B", 0.1f, 0.1f, [&] { ++b; });
  // The object goes before the first repeat is due, so b keeps the 1 from the earlier invoke.
  Object::Destroy(w->gameObject());
  Seconds(1.0);
  EXPECT_EQ(b, 1);
}

TEST_F(Scheduling, DeactivationStopsRoutinesButNotInvokes) {
  Waiter* w = MakeWaiter();
  int invoked = 0;
  w->StartCoroutine(w->Forever(), "forever");
  w->Invoke("Later", 0.5f, [&] { ++invoked; });
  EngineFixture::Frames(3);
  EXPECT_EQ(w->events.size(), 3u);
  // Only 3 frames, 0.05 s, have passed, so the invoke due at 0.5 s is still pending here.
  w->gameObject()->SetActive(false);
  Seconds(1.0);
  EXPECT_EQ(w->events.size(), 3u);
  EXPECT_EQ(invoked, 1);
  Coroutine refused = w->StartCoroutine(w->Forever());
  EXPECT_FALSE(refused.IsRunning());
  EXPECT_TRUE(log.Contains(LogType::Error, "is inactive"));
}

TEST_F(Scheduling, StopByNameAndStopAll) {
  Waiter* w = MakeWaiter();
  w->StartCoroutine(w->Forever(), "forever");
  w->StartCoroutine(w->Frames(100), "frames");
  EngineFixture::Frames(2);
  w->StopCoroutine("forever");
  size_t before = w->events.size();
  EngineFixture::Frames(2);
  EXPECT_EQ(std::count(w->events.begin() + static_cast<long>(before), w->events.end(), "tick"), 0);
  // The frames routine is far from its 100 rounds, so silence from here on comes from the stop,
  // not from its end.
  w->StopAllCoroutines();
  before = w->events.size();
  EngineFixture::Frames(2);
  EXPECT_EQ(w->events.size(), before);
}

TEST_F(Scheduling, NestedRoutinesAreWaitedFor) {
  Waiter* w = MakeWaiter();
  w->StartCoroutine(w->Parent());
  EXPECT_THAT(w->events, ElementsAre("parent start", "child start")) << "a routine runs to its first wait at once";
  // The first child ends at about 0.5 s and the parent starts the second in the same resumption;
  // that one ends at about 1 s, within the next 0.55 s.
  Seconds(0.55);
  EXPECT_THAT(w->events, ElementsAre("parent start", "child start", "child end", "parent after nested", "child start"));
  Seconds(0.55);
  EXPECT_EQ(w->events.back(), "parent end");
}

TEST_F(Scheduling, AnExceptionEndsOnlyThatRoutine) {
  Waiter* w = MakeWaiter();
  w->StartCoroutine(w->Throws(), "thrower");
  w->StartCoroutine(w->Forever());
  EngineFixture::Frames(3);
  EXPECT_TRUE(log.Contains(LogType::Exception, "routine failed"));
  EXPECT_TRUE(log.Contains("thrower"));
  EXPECT_EQ(std::count(w->events.begin(), w->events.end(), "tick"), 3);
}

TEST_F(Scheduling, NextFrameUntilAndEndOfFrameWaits) {
  Waiter* w = MakeWaiter();
  const uint64_t f = Time::frameCount();
  w->StartCoroutine(w->Frames(3));
  w->StartCoroutine(w->Until());
  w->StartCoroutine(w->Late());
  EngineFixture::Frames(3);
  // Started between frames, the end-of-frame wait finishes with frame f + 1, after that frame's
  // NextFrame resumption. In the third frame the loop is over and adds nothing.
  EXPECT_THAT(w->events, ElementsAre("frame " + std::to_string(f), "frame " + std::to_string(f + 1),
                                     "end of frame " + std::to_string(f + 1), "frame " + std::to_string(f + 2)));
  w->flag = true;
  EngineFixture::Frames(1);
  EXPECT_EQ(w->events.back(), "until");
}

}  // namespace
