#include "content/scenes/MenuLinks.h"

#include "content/scenes/DataFile.h"
#include "menus/StoreLink.h"

namespace content {

std::string MenuLinks::RatePage() const { return StoreLink::Page(storePage, bundleId); }

MenuLinks MenuLinks::Load() {
  MenuLinks links;
  const DataFile file("links.json");
  const nlohmann::json& root = file.root();
  file.KnownKeys(root, "", {"storePage", "bundleId", "moreGames", "privacyPolicy", "termsConditions"});
  file.Link(root, "", "storePage", links.storePage);
  file.Text(root, "", "bundleId", links.bundleId);
  file.Link(root, "", "moreGames", links.moreGames);
  file.Link(root, "", "privacyPolicy", links.privacyPolicy);
  file.Link(root, "", "termsConditions", links.termsConditions);
  return links;
}

}  // namespace content
