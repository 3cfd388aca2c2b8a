#pragma once
// A game's page in the store: the store's address followed by the game's store identifier. The
// identifier comes from data, so every character outside letters, digits and ". - _ ~" is
// percent-encoded: it can name a page but never change the address around it.
#include <string>
#include <string_view>

/// Store page addresses.
class StoreLink {
 public:
  StoreLink() = delete;

  /// address + bundleId, the identifier percent-encoded.
  static std::string Page(std::string_view address, std::string_view bundleId);
};
