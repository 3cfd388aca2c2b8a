#pragma once
// A picture or a plain coloured panel, with a fill amount for bars and stars.
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

#include <memory>

namespace engine {

/// An image widget.
class Image : public Graphic {
 public:
  Image() = default;
  Image(const Image& other) = default;

  /// The picture shown (null: a plain panel in the colour).
  std::shared_ptr<const Sprite> sprite;

  /// The shown fraction in [0, 1], filled from the left.
  float fillAmount() const { return fillAmount_; }
  /// Sets the shown fraction (clamped to [0, 1]).
  void SetFillAmount(float v);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
