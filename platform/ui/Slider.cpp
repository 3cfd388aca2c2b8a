/*
 * Holds a number within a range; clicks, normalized values and changes of range or rounding all
 * pass through SetValue, which tells the listeners only when the constrained result differs.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/Math.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Constrain(float v) const {
  v = Mathf::Clamp(v, min_, max_);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetRange(float minValue, float maxValue) {
  min_ = std::min(minValue, maxValue);
  max_ = std::max(minValue, maxValue);
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
}

void Slider::SetValue(float v) {
  const float c = Constrain(v);
  if (c == value_) return;
  value_ = c;
  onValueChanged.Invoke(value_);
}

// An empty range gives 0 instead of dividing by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float t) { SetValue(min_ + Mathf::Clamp01(t) * (max_ - min_)); }

void Slider::OnPointerClick(const PointerEventData& click) {
  if (!click.hasPosition) return;  // a click by path names no place on the bar
  const Rect r = rectTransform()->GetCanvasRect();
  // A bar at x 100, 200 wide, clicked at 150 gives 0.25.
  if (r.width > 0.0f) SetNormalizedValue((click.position.x - r.x) / r.width);
}

}  // namespace engine
