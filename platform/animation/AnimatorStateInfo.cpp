/*
 * Tests a queried name against the hashes held in a snapshot.
 */
#include "platform/animation/AnimatorStateInfo.h"

#include "platform/animation/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
  // With no state, a name hashing to 0 would otherwise match.
  if (fullPathHash == 0) return false;
  const int h = Animator::StringToHash(name);
  return h == fullPathHash || h == shortNameHash;
}

}  // namespace engine
