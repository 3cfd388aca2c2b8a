/*
 * Reads the menus' addresses from one JSON table and joins the store address with this game's
 * identifier to make its rating page.
 */
#include "content/scenes/MenuLinks.h"

#include "menus/StoreLink.h"
#include "platform/engine/TableReader.h"

namespace content {

std::string MenuLinks::RatePage() const { return StoreLink::Page(storePage, bundleId); }

MenuLinks MenuLinks::Load() {
  MenuLinks links;
  engine::TableReader r("data/links.json", engine::TablePolicy::Warn);
  const auto root = r.Open();
  // Without a table each link stays an empty string, so callers must cope with empty addresses.
  if (!root) return links;
  r.KnownKeys(*root, "", {"storePage", "bundleId", "moreGames", "privacyPolicy", "termsConditions"});
  r.Link(*root, "", "storePage", links.storePage, false);
  r.Text(*root, "", "bundleId", links.bundleId, false);
  r.Link(*root, "", "moreGames", links.moreGames, false);
  r.Link(*root, "", "privacyPolicy", links.privacyPolicy, false);
  r.Link(*root, "", "termsConditions", links.termsConditions, false);
  return links;
}

}  // namespace content
