#pragma once
// Named physics layers (0–31) and masks of them. Layers 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI" are built in; content names the others it needs.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// A set of layers as a bit mask, and the registry of layer names.
struct LayerMask {
  /// Number of layers.
  static constexpr int kLayerCount = 32;

  /// The mask's bits: bit n set means layer n is in the set.
  int value = 0;

  /// The layer named name, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  /// The name of layer, or "" when it has none (or is out of range).
  static std::string LayerToName(int layer);
  /// The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  /// Names layer index (8–31 are free for content); false, with an error logged, when the index is
  /// out of range, built in, or named otherwise, or the name is used by another layer. Naming a layer
  /// again with the same name succeeds.
  static bool DefineLayer(int layer, std::string_view name);
  /// The bit of a game object's layer; an out-of-range layer counts as the default layer.
  static int BitOf(int layer) { return layer >= 0 && layer < kLayerCount ? static_cast<int>(1u << layer) : 1; }
};

}  // namespace engine
