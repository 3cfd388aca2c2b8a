// The list of enabled renderers: each one knows its index, so leaving it swaps the last entry in.
#include "platform/engine/Renderer.h"

namespace engine {

void Renderer::OnEnable() {
  if (slot_ >= 0) return;
  slot_ = static_cast<int>(enabled_.size());
  enabled_.push_back(this);
  ++changes_;
}

void Renderer::OnDisable() {
  if (slot_ < 0) return;
  Renderer* last = enabled_.back();
  enabled_[static_cast<size_t>(slot_)] = last;
  last->slot_ = slot_;
  enabled_.pop_back();
  slot_ = -1;
  ++changes_;
}

}  // namespace engine
