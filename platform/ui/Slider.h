#pragma once
// A value in a range, shown as a bar: values are clamped to the range (and rounded when whole
// numbers are asked for); a pointer click sets the value under the pointer, left to right.
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

/// A slider.
class Slider : public Selectable {
 public:
  Slider() = default;
  /// Copies the settings and value; listeners stay with the original.
  Slider(const Slider& other)
      : Selectable(other), min_(other.min_), max_(other.max_), wholeNumbers_(other.wholeNumbers_), value_(other.value_) {}

  /// Called with the new value whenever it changes.
  Event<float> onValueChanged;

  /// The lower end of the range.
  float minValue() const { return min_; }
  /// The upper end of the range.
  float maxValue() const { return max_; }
  /// Sets the range (ends in either order) and clamps the value into it.
  void SetRange(float minValue, float maxValue);
  /// Whether values are rounded to integers.
  bool wholeNumbers() const { return wholeNumbers_; }
  /// Chooses whole numbers (the value is rounded at once).
  void SetWholeNumbers(bool whole);
  /// The value.
  float value() const { return value_; }
  /// Sets the value, clamped and rounded; the listeners hear of a change.
  void SetValue(float v);
  /// Sets the value without telling the listeners.
  void SetValueWithoutNotify(float v) { value_ = Constrain(v); }
  /// Where the value lies in the range, from 0 to 1.
  float normalizedValue() const;
  /// Sets the value by its place in the range.
  void SetNormalizedValue(float t);

  void OnPointerClick(const PointerEventData& click) override;

 private:
  float Constrain(float v) const;
  float min_ = 0.0f, max_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine
