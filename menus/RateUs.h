#pragma once
// The star-rating dialog: a tapped star fills the stars up to it one after another, then the
// dialog offers the store's rating page (for ratings above RatingStar) or a thank-you; both close
// the dialog. The dialog is the first child of the component's object.
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/LeanTweenType.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

/// The rating dialog.
class RateUs : public engine::MonoBehaviour {
 public:
  /// Seconds each star takes to fill.
  static constexpr float kStarFillTime = 0.1f;

  /// The live dialog.
  static inline engine::Ref<RateUs> Instance;

  /// The panel that scales in and out.
  engine::Ref<engine::GameObject> TweenPanel;
  /// The dimming backdrop.
  engine::Ref<engine::GameObject> DarkImage;
  /// Curve of the scale-in.
  engine::LeanTweenType _ease = engine::LeanTweenType::easeOutBounce;
  /// The star images in order; their fill shows the rating.
  std::vector<engine::Ref<engine::Image>> Stars;
  /// Highest rating that still leads to the thank-you.
  int RatingStar = 3;
  /// The button that opened the dialog.
  engine::Ref<engine::GameObject> rateUsBtn;
  /// The choice that leads to the store's rating page.
  engine::Ref<engine::GameObject> _RateUs;
  /// The thank-you choice.
  engine::Ref<engine::GameObject> _ThankYou;
  /// The store's address that a store identifier is added to.
  std::string StoreAddress;
  /// Next star to fill.
  int index = 0;

  /// Becomes the live dialog.
  void Start() override;

  /// A tap on the star worth x: every star clears and stars fill from the first up to x.
  void OnclickStars(int x);
  /// Opens the store's page of bundleId for rating and closes the dialog.
  void ShowRateUsLink(const std::string& bundleId);
  /// Closes the dialog with thanks.
  void ThankYou();
  /// 0 or 2 hides the component's object; 1 opens (val true) or closes (val false) the dialog.
  void ShowRateUs(int rateUSValue, bool val);
  /// Fills the star at index, then the next ones up to totalStarsToFill, and shows the fitting choice.
  void FillStars(int totalStarsToFill);

 private:
  void Close();
};
