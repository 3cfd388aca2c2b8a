/*
 * Runs the rating dialog through chained tweens. A tap reaches OnclickStars, which resets the
 * stars and hands over to FillStars; that fills one star, then calls itself from the tween's
 * completion for the next. ShowRateUs opens and closes the dialog, and both final choices go
 * through Close.
 */
#include "menus/RateUs.h"

#include "menus/StoreLink.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/tween/LeanTween.h"

namespace {
constexpr float kSnapTime = 0.01f, kScaleInTime = 0.25f;

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}
}  // namespace

void RateUs::Start() { Instance = this; }

void RateUs::OnclickStars(int x) {
  // A chain still filling stops, so the new tap's chain is the only one.
  for (const auto& star : Stars) {
    if (!star) continue;
    engine::LeanTween::cancel(star->gameObject());
    star->SetFillAmount(0);
    star->raycastTarget = false;
  }
  index = 0;
  FillStars(x);
}

// For 4 out of five stars the completions raise index to 1, 2 and 3, each starting another star,
// and the chain ends when index reaches 4, after about 0.4 seconds. With RatingStar at 3, 4 > 3
// shows _RateUs.
void RateUs::FillStars(int totalStarsToFill) {
  if (index >= 0 && index < static_cast<int>(Stars.size()) && Stars[index]) {
    engine::Ref<engine::Image> star = Stars[index];
    // The callbacks test their Refs before use, because the star or the dialog may be gone by the
    // time a tween ends.
    const engine::Ref<RateUs> self(this);
    engine::LeanTween::value(star->gameObject(), star->fillAmount(), 1, kStarFillTime)
        .setOnUpdate([star](float fill) {
          if (star) star->SetFillAmount(fill);
        })
        .setOnComplete([self, star, totalStarsToFill] {
          if (star) star->raycastTarget = true;
          if (!self) return;
          ++self->index;
          if (self->index < totalStarsToFill && self->index < static_cast<int>(self->Stars.size()))
            self->FillStars(totalStarsToFill);
        });
  }
  const bool toStore = totalStarsToFill > RatingStar;
  SetActive(_RateUs, toStore);
  SetActive(_ThankYou, !toStore);
}

void RateUs::ShowRateUsLink(const std::string& bundleId) {
  engine::Application::OpenURL(StoreLink::Page(StoreAddress, bundleId));
  Close();
}

void RateUs::ThankYou() { Close(); }

void RateUs::Close() {
  // ShowRateUs(1, false) switches the backdrop on, so hiding it has to come after this call.
  if (Instance) Instance->ShowRateUs(1, false);
  SetActive(DarkImage, false);
  SetActive(TweenPanel, false);
}

void RateUs::ShowRateUs(int rateUSValue, bool val) {
  engine::Debug::Log("Inside RAte");
  if (rateUSValue == 0 || rateUSValue == 2) {
    gameObject()->SetActive(false);
    return;
  }
  if (rateUSValue != 1) return;
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
  SetActive(DarkImage, true);
  if (TweenPanel) {
    engine::GameObject* panel = TweenPanel.get();
    // The growth starts only when this shrink completes, so it begins from zero scale.
    auto snap = engine::LeanTween::scale(panel, {0, 0, 0}, kSnapTime);
    if (val) {
      const engine::Ref<engine::GameObject> target(panel);
      const engine::LeanTweenType ease = _ease;
      snap.setOnComplete([target, ease] {
        if (target) engine::LeanTween::scale(target.get(), {1, 1, 1}, kScaleInTime).setEase(ease);
      });
    }
  }
  SetActive(rateUsBtn, false);
}
