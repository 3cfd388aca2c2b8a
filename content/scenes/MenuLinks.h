#pragma once
// The game's own pages the menus open, read from content/data/links.json.
#include <string>

namespace content {

/// The menus' web addresses (http or https); an empty one opens nothing.
struct MenuLinks {
  /// The store's address that a game's store identifier is added to.
  std::string storePage;
  /// This game's store identifier.
  std::string bundleId;
  /// The maker's page of games.
  std::string moreGames;
  /// The privacy policy.
  std::string privacyPolicy;
  /// The terms and conditions.
  std::string termsConditions;

  /// This game's store page (for rating).
  std::string RatePage() const;

  /// Reads data/links.json under the content folder.
  static MenuLinks Load();
};

}  // namespace content
