// The crowd's waiting routines: once and repeated in game time, in real time, at the end of the frame.
#include "crowd/population/Timer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Empty on purpose: a coroutine needs a behaviour to run on.
struct Host : engine::MonoBehaviour {};

// Each test starts a timer routine on host and lets frames pass; the callback from Record notes
// the game time of every call, so both the number of calls and their moments can be checked.
class Timers : public sirens::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    host = engine::GameObject::Create("Host")->AddComponent<Host>();
  }
  Host* host = nullptr;
  std::vector<double> calls;
  std::function<void()> Record() {
    return [this] { calls.push_back(engine::Time::timeAsDouble()); };
  }
};

TEST_F(Timers, OnceOrForEverInGameTime) {
  host->StartCoroutine(crowd::Timer::Start(0.5f, Record()));
  Seconds(2);
  ASSERT_EQ(calls.size(), 1u);
  // A routine resumes on a frame, so the call may come up to one frame of 1/60 s after the half
  // second.
  EXPECT_NEAR(calls[0], 0.5, 1.0 / 60 + 1e-6);
  calls.clear();
  host->StartCoroutine(crowd::Timer::Start(0.5f, true, Record()));
  // Calls fall due at 0.5, 1, 1.5 and 2 s; the extra 0.01 leaves room for the fourth.
  Seconds(2.01);
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(Timers, RealTimeGoesOnWhileTheGameIsFrozen) {
  engine::Time::SetTimeScale(0);
  bool called = false;
  host->StartCoroutine(crowd::Timer::StartRealtime(0.2f, [&] { called = true; }));
  host->StartCoroutine(crowd::Timer::Start(0.1f, Record()));
  // Twenty frames are about 0.33 s of real time, longer than both waits, so only the frozen game
  // clock holds back the second timer.
  Frames(20);
  EXPECT_TRUE(called);
  EXPECT_TRUE(calls.empty()) << "game time stands still";
}

TEST_F(Timers, NextFrameCallsAtTheEndOfTheCurrentFrame) {
  int called = 0;
  host->StartCoroutine(crowd::Timer::NextFrame([&] { ++called; }));
  // Starting the coroutine must not call back at once.
  EXPECT_EQ(called, 0);
  Frames(1);
  EXPECT_EQ(called, 1);
}

}  // namespace
