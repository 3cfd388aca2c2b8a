/*
 * Restarts the fill tween of the bar's image on each enable, cancelling the object's earlier tween
 * first so that two never write the same fill amount.
 */
#include "content/scenes/LoadingBarFill.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tween/LeanTween.h"
#include "platform/ui/Image.h"

namespace content {

void LoadingBarFill::OnEnable() {
  engine::Ref<engine::Image> bar = GetComponent<engine::Image>();
  if (!bar) return;
  engine::LeanTween::cancel(gameObject());
  bar->SetFillAmount(0);
  engine::LeanTween::value(gameObject(), 0, 1, seconds).setOnUpdate([bar](float fill) {
    if (bar) bar->SetFillAmount(fill);
  });
}

}  // namespace content
