#include "platform/ui/Image.h"

#include "platform/engine/Math.h"

namespace engine {

// Clamps on writing, so readers can rely on the range.
void Image::SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

}  // namespace engine
