#include "menus/LoadingCalculation.h"

#include "platform/engine/Text.h"

#include <cmath>

float LoadingCalculation::Percent(float fraction) { return std::nearbyint(fraction * 100.0f); }

std::string LoadingCalculation::Label(float percent) { return engine::Str("Loading : ", percent, " %"); }

void LoadingCalculation::Update() {
  if (!Loading || !LoadingText) return;
  const float percent = Percent(Loading->fillAmount());
  // The label changes only when the figure does, so a steady bar costs no text per frame.
  if (shown_ && percent == temp) return;
  temp = percent;
  LoadingText->text = Label(temp);
  shown_ = true;
}
