#pragma once
// A loading label: shows a loading bar's fill as a whole percentage ("Loading : 38 %").
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

/// Writes the fill of Loading into LoadingText every frame.
class LoadingCalculation : public engine::MonoBehaviour {
 public:
  /// The loading bar, whose fill (0..1) the scene animates.
  engine::Ref<engine::Image> Loading;
  /// The label.
  engine::Ref<engine::Text> LoadingText;
  /// The percentage last shown.
  float temp = 0;

  /// Shows the bar's fill as a percentage.
  void Update() override;

  /// fraction × 100 rounded to the nearest whole number, halves to even (0.125 gives 12, 0.375 gives 38).
  static float Percent(float fraction);
  /// The label text of a whole percentage: "Loading : " + percent + " %".
  static std::string Label(float percent);

 private:
  bool shown_ = false;  // LoadingText holds the label of temp
};
