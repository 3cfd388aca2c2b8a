#pragma once
// The animation parameters an interaction sets on a citizen's controller ("interact", "ataca",
// "mate" and the four outcome flags), which go back to false together.

namespace engine {
class Animator;
}

namespace crowd {

/// True when any interaction parameter is set on anim.
bool AnyInteractionFlag(const engine::Animator& anim);
/// Sets every interaction parameter of anim to false.
void ClearInteractionFlags(engine::Animator& anim);

}  // namespace crowd
