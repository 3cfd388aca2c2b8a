// The animator controller reader (AnimatorController::Parse) and an animator playing what it read:
// any text is a controller or refused with the fault logged, and an accepted controller plays —
// parameters set, states switched, time stepped — without fault.
// Links: sirens_animation
#include "fuzz/Require.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto controller = AnimatorController::Parse("Fuzzed", text)) {
    auto* animator = GameObject::Create("Actor")->AddComponent<Animator>();
    animator->applyRootMotion = true;
    animator->SetRuntimeAnimatorController(controller);
    // Every parameter flipped from its default in turn, the animator stepped after each, and every
    // state of the first layer played once.
    for (const AnimatorControllerParameter& p : controller->parameters) {
      animator->SetFloat(p.nameHash, 1.5f);
      animator->SetInteger(p.nameHash, 1);
      animator->SetBool(p.nameHash, true);
      animator->SetTrigger(p.nameHash);
      animator->Update(0.25f);
    }
    if (!controller->layers.empty())
      for (const auto& state : controller->layers[0].states) {
        animator->CrossFade(state.name, 0.5f);
        animator->Update(0.5f);
      }
    animator->Update(10.0f);
  }
  Engine::Instance().Reset();  // objects, the controllers' clips and the systems go, so memory stays flat
  return 0;
}
