/*
 * Tests and clears an interaction's animator flags through name hashes computed once, on first
 * use.
 */
#include "crowd/minds/InteractionFlags.h"

#include "platform/animation/Animator.h"

#include <array>

namespace crowd {

namespace {
const std::array<int, 7>& Flags() {
  static const std::array<int, 7> hashes = [] {
    std::array<int, 7> h{};
    const char* const names[] = {"ataca",           "mate",          "interact",      "noInitiativeWin",
                                 "noInitiativeLose", "initiativeWin", "initiativeLose"};
    // The loop runs to the array's size, so a name added to the list needs the 7 raised too, or it
    // is left out.
    for (size_t i = 0; i < h.size(); ++i) h[i] = engine::Animator::StringToHash(names[i]);
    return h;
  }();
  return hashes;
}
}  // namespace

bool AnyInteractionFlag(const engine::Animator& anim) {
  for (int flag : Flags())
    if (anim.GetBool(flag)) return true;
  return false;
}

void ClearInteractionFlags(engine::Animator& anim) {
  for (int flag : Flags()) anim.SetBool(flag, false);
}

}  // namespace crowd
