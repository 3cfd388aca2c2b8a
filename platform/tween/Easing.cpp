/*
 * Maps a tween's progress to eased progress by handing each curve to the matching tweeny function.
 * Evaluate keeps no state, so the result depends on the curve and t alone, and the caller scales
 * it onto its own start and end values.
 */
#include "platform/tween/Easing.h"

#include <tweeny/easing.h>

namespace engine {

// There is no clamping here: t is expected in [0, 1], and the result may leave that range. At t =
// 0.5, easeInQuad gives 0.25 and easeOutQuad 0.75, while easeInBack gives about -0.09, so a move
// from 0 to 10 is then at about -0.9, behind its start.
float Easing::Evaluate(LeanTweenType curve, float t) {
  using E = tweeny::easing;
  using L = LeanTweenType;
  switch (curve) {  // each curve from 0 to 1, so tweeny's start/end handling plays no part
    case L::linear: return E::linear.run(t, 0.0f, 1.0f);
    case L::easeInQuad: return E::quadraticIn.run(t, 0.0f, 1.0f);
    case L::easeOutQuad: return E::quadraticOut.run(t, 0.0f, 1.0f);
    case L::easeInOutQuad: return E::quadraticInOut.run(t, 0.0f, 1.0f);
    case L::easeInCubic: return E::cubicIn.run(t, 0.0f, 1.0f);
    case L::easeOutCubic: return E::cubicOut.run(t, 0.0f, 1.0f);
    case L::easeInOutCubic: return E::cubicInOut.run(t, 0.0f, 1.0f);
    case L::easeInQuart: return E::quarticIn.run(t, 0.0f, 1.0f);
    case L::easeOutQuart: return E::quarticOut.run(t, 0.0f, 1.0f);
    case L::easeInOutQuart: return E::quarticInOut.run(t, 0.0f, 1.0f);
    case L::easeInQuint: return E::quinticIn.run(t, 0.0f, 1.0f);
    case L::easeOutQuint: return E::quinticOut.run(t, 0.0f, 1.0f);
    case L::easeInOutQuint: return E::quinticInOut.run(t, 0.0f, 1.0f);
    case L::easeInSine: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
    case L::easeOutSine: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
    case L::easeInOutSine: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
    case L::easeInExpo: return E::exponentialIn.run(t, 0.0f, 1.0f);
    case L::easeOutExpo: return E::exponentialOut.run(t, 0.0f, 1.0f);
    case L::easeInOutExpo: return E::exponentialInOut.run(t, 0.0f, 1.0f);
    case L::easeInCirc: return E::circularIn.run(t, 0.0f, 1.0f);
    case L::easeOutCirc: return E::circularOut.run(t, 0.0f, 1.0f);
    case L::easeInOutCirc: return E::circularInOut.run(t, 0.0f, 1.0f);
    case L::easeInBounce: return E::bounceIn.run(t, 0.0f, 1.0f);
    case L::easeOutBounce: return E::bounceOut.run(t, 0.0f, 1.0f);
    case L::easeInOutBounce: return E::bounceInOut.run(t, 0.0f, 1.0f);
    case L::easeInBack: return E::backIn.run(t, 0.0f, 1.0f);
    case L::easeOutBack: return E::backOut.run(t, 0.0f, 1.0f);
    case L::easeInOutBack: return E::backInOut.run(t, 0.0f, 1.0f);
    case L::easeInElastic: return E::elasticIn.run(t, 0.0f, 1.0f);
    case L::easeOutElastic: return E::elasticOut.run(t, 0.0f, 1.0f);
    case L::easeInOutElastic: return E::elasticInOut.run(t, 0.0f, 1.0f);
  }
  // Reached only by a value outside the listed enumerators. Progress then passes through
  // unchanged, which is the same as linear, so the tween still runs to its end.
  return t;
}

}  // namespace engine
