#pragma once
// One integer key of the preference store with the value a read gives when it is absent.
#include <optional>
#include <string_view>

/// A preference key and its default.
struct PreferenceKey {
  /// The key's text in the store.
  std::string_view name;
  /// What a read gives when the key is absent; none for keys that are only written or tested for presence.
  std::optional<int> defaultValue;

  /// The stored integer, or the default (0 for a key without one).
  int Get() const;
  /// Stores an integer under the key.
  void Set(int value) const;
  /// True when the store holds the key.
  bool Has() const;
};
