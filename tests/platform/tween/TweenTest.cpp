// Tweens: end values after their duration, completions once, cancelling, game time, easing.
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Easing.h"
#include "platform/tween/LeanTween.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Starts tweens on scene objects, advances the engine by frames or seconds, and checks the values
// and completion counts left behind. Callbacks write into locals of the test body by reference, so
// those locals have to outlive the tweens that use them. The easing test needs no running scene
// time: it evaluates the curves directly.
class TweenTest : public sirens::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadBuiltScene([] {});
    Frames(1);
    piece = GameObject::Create("Piece");
  }
  GameObject* piece = nullptr;
};

TEST_F(TweenTest, AMoveEndsAtItsTargetAfterItsDurationAndCompletesOnce) {
  piece->transform()->SetPosition({0, 10, 0});
  int completions = 0;
  LeanTween::move(piece, {0, 0, 0}, 1.0f).setOnComplete([&] { ++completions; });
  Seconds(0.5);
  // Half of a 10 unit move in 1 s leaves 5; the 0.2 allows for being 0.02 s off through frame
  // steps.
  EXPECT_NEAR(piece->transform()->position().y, 5.0f, 0.2f) << "the default curve is linear";
  EXPECT_TRUE(LeanTween::isTweening(piece));
  Seconds(0.5);
  // Compared exactly: the last step must land on the target, not merely close to it.
  EXPECT_EQ(piece->transform()->position(), Vec3::zero);
  EXPECT_EQ(completions, 1);
  Seconds(1.0);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(LeanTween::isTweening(piece));
  EXPECT_EQ(LeanTween::tweensRunning(), 0);
}

TEST_F(TweenTest, ACompletionCanStartTheNextTweenOfTheSameObject) {
  // Snap to nothing, then grow back along a bounce.
  std::vector<float> ends;
  LeanTween::scale(piece, Vec3::zero, 0.01f).setOnComplete([&] {
    ends.push_back(piece->transform()->localScale().x);
    LeanTween::scale(piece, Vec3::one, 0.25f).setEase(LeanTweenType::easeOutBounce).setOnComplete([&] {
      ends.push_back(piece->transform()->localScale().x);
    });
  });
  Seconds(0.1);
  EXPECT_GT(piece->transform()->localScale().x, 0.0f);
  // The bounce first touches 1 at t = 1/2.75, about 0.091 s into the growth. The snap takes at
  // least 0.01 s, so at most 0.09 s of growth has passed here and the scale is still just below 1.
  // Changing either duration can upset this check.
  EXPECT_LT(piece->transform()->localScale().x, 1.0f);
  Seconds(0.3);
  EXPECT_EQ(ends, (std::vector<float>{0.0f, 1.0f}));
  EXPECT_EQ(piece->transform()->localScale(), Vec3::one);
}

TEST_F(TweenTest, ValueTweensFillStarsOneAfterAnother) {
  std::vector<Image*> stars;
  for (int i = 0; i < 5; ++i) {
    stars.push_back(GameObject::Create("Star")->AddComponent<Image>());
    stars.back()->SetFillAmount(0);
  }
  int index = 0;
  // A named std::function, because the completion has to call it again for the next star. The
  // update callback copies the star pointer, as that local is gone by the time the tween runs.
  std::function<void()> fill = [&] {
    Image* star = stars[index];
    LeanTween::value(star->gameObject(), star->fillAmount(), 1.0f, 0.1f)
        .setOnUpdate([star](float v) { star->SetFillAmount(v); })
        .setOnComplete([&] {
          if (++index < 5) fill();
        });
  };
  fill();
  Seconds(0.2);
  EXPECT_FLOAT_EQ(stars[0]->fillAmount(), 1.0f);
  EXPECT_LT(stars[2]->fillAmount(), 1.0f);
  // Five fills of 0.1 s need 0.5 s; the 0.6 s in total leaves room for frame time lost between one
  // tween and the next.
  Seconds(0.4);
  for (Image* star : stars) EXPECT_FLOAT_EQ(star->fillAmount(), 1.0f);
  EXPECT_EQ(index, 5);
}

TEST_F(TweenTest, CancelledTweensStopWhereTheyAreWithoutCompleting) {
  GameObject* other = GameObject::Create("Other");
  int completions = 0;
  const int id = LeanTween::move(piece, {10, 0, 0}, 1.0f).setOnComplete([&] { ++completions; }).id;
  LeanTween::scale(other, {2, 2, 2}, 1.0f).setOnComplete([&] { ++completions; });
  LeanTween::value(other, 0, 1, 1.0f).setOnComplete([&] { ++completions; });
  Seconds(0.5);
  LeanTween::cancel(id);
  // Cancelling by object drops both its scale and its value tween, while the id above names a
  // single tween.
  LeanTween::cancel(other);
  const Vector3 stopped = piece->transform()->position();
  EXPECT_FALSE(LeanTween::isTweening(id));
  Seconds(1.0);
  EXPECT_EQ(piece->transform()->position(), stopped);
  // Half way from scale 1 to 2: cancelling neither restores the start nor jumps to the end.
  EXPECT_NEAR(other->transform()->localScale().x, 1.5f, 0.05f);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TweensRunOnGameTimeAndGoWithTheirObject) {
  int completions = 0;
  LeanTween::move(piece, {4, 0, 0}, 1.0f).setOnComplete([&] { ++completions; });
  Time::SetTimeScale(0.0f);
  // With the time scale at 0, frames pass but game time does not, so the move stays at its start.
  Frames(120);
  EXPECT_EQ(piece->transform()->position(), Vec3::zero);
  Time::SetTimeScale(2.0f);
  Seconds(1.0);  // one second of game time at double speed
  EXPECT_EQ(piece->transform()->position(), Vector3(4, 0, 0));
  EXPECT_EQ(completions, 1);

  LeanTween::move(piece, {0, 0, 0}, 1.0f).setOnComplete([&] { ++completions; });
  Object::Destroy(piece);
  Seconds(2.0);
  // Still 1 from the first move: destroying the object ends the second tween without calling its
  // completion.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(LeanTween::tweensRunning(), 0);
}

TEST_F(TweenTest, EasingCurvesTakeTheirKnownValues) {
  struct Case {
    LeanTweenType curve;
    float t, value;
  };
  // The bounce is made of four arcs, and the samples touch each one: 0.25 lies in the first
  // (7.5625 x 0.0625 = 0.47265625), 0.5 in the second, 0.75 and 0.9 in the third, 1.0 in the last.
  const Case cases[] = {
      {LeanTweenType::easeOutBounce, 0.0f, 0.0f},        {LeanTweenType::easeOutBounce, 0.25f, 0.47265625f},
      {LeanTweenType::easeOutBounce, 0.5f, 0.765625f},   {LeanTweenType::easeOutBounce, 0.75f, 0.97265625f},
      {LeanTweenType::easeOutBounce, 0.9f, 0.988125f},   {LeanTweenType::easeOutBounce, 1.0f, 1.0f},
      {Easing::kDefault, 0.3f, 0.3f},                    {LeanTweenType::easeOutQuad, 0.5f, 0.75f},
      {LeanTweenType::easeInQuad, 0.5f, 0.25f},          {LeanTweenType::easeInOutQuad, 0.25f, 0.125f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Easing::Evaluate(c.curve, c.t), c.value, 1e-5f) << static_cast<int>(c.curve) << " at " << c.t;
  // The result must not be clamped to 1, or the overshoot would be lost.
  EXPECT_GT(Easing::Evaluate(LeanTweenType::easeOutBack, 0.7f), 1.0f) << "back curves overshoot";
}

}  // namespace
