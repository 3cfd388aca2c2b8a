/*
 * Keeps one table of 32 layer names for the whole program, made on first use. Lookups index it or
 * scan it from layer 0 up. DefineLayer is the only later writer and never lets two layers share a
 * name, so a scan's first match is the only one.
 */
#include "platform/physics/LayerMask.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

#include <array>

namespace engine {

namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

bool BuiltIn(int layer) { return layer <= 5 && layer != 3; }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so an empty name would otherwise match layer 3.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < kLayerCount ? Names()[static_cast<size_t>(layer)] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names) {
    const int layer = NameToLayer(n);
    // The unsigned shift can reach bit 31; "Water" and "UI" give 16 | 32 = 48.
    if (layer >= 0) mask |= static_cast<int>(1u << layer);
  }
  return mask;
}

bool LayerMask::DefineLayer(int layer, std::string_view name) {
  auto& names = Names();
  if (layer < 0 || layer >= kLayerCount || name.empty()) {
    Debug::LogError(Str("Layer ", layer, " \"", name, "\" cannot be defined: the index must be 0-31 and the name not empty"));
    return false;
  }
  std::string& slot = names[static_cast<size_t>(layer)];
  // Must come before the checks below, where existing would be this very layer and the repeat
  // would be refused.
  if (slot == name) return true;
  const int existing = NameToLayer(name);
  if (BuiltIn(layer) || !slot.empty() || existing >= 0) {
    Debug::LogError(Str("Layer ", layer, " cannot be named \"", name, "\": ",
                        existing >= 0 ? Str("the name belongs to layer ", existing) : Str("it is already \"", slot, "\"")));
    return false;
  }
  slot = std::string(name);
  return true;
}

}  // namespace engine
