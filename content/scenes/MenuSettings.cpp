/*
 * Fills a MenuSettings from the JSON table, starting from the struct's defaults so that whatever
 * is not read keeps its default. Load reads the single values itself and passes the nested
 * promotion block and the two lists to helpers, which write into the same struct. List entries
 * that lack a required text are reported and dropped one by one, without losing the rest.
 */
#include "content/scenes/MenuSettings.h"

#include "platform/engine/TableReader.h"
#include "platform/engine/Text.h"

namespace content {

using engine::Str;
using engine::TableReader;
using nlohmann::json;

namespace {
void ReadPromotion(TableReader& r, const json& root, MenuSettings& s) {
  const json* p = r.Block(root, "", "promotion", false);
  if (!p) return;
  r.KnownKeys(*p, "promotion", {"developer", "repeatRate"});
  std::string developer;
  r.Text(*p, "promotion", "developer", developer, false);
  // A missing or empty name keeps the default developer without a report; a name that matches none
  // is reported and keeps it too.
  if (!developer.empty()) {
    if (const auto value = DeveloperFromName(developer))
      s.developer = *value;
    else
      r.Fail("promotion.developer",
             Str("names no developer, not \"", developer, "\"; keeping ", DeveloperName(s.developer)));
  }
  r.Number(*p, "promotion", "repeatRate", s.promotionRepeatRate, 1, 60, false);
}

void ReadBanner(TableReader& r, const json& root, MenuSettings& s) {
  r.EachObject(root, "", "banner", [&](const json& entry, const std::string& at) {
    MenuSettings::BannerGame game;
    r.KnownKeys(entry, at, {"name", "text", "bundleId"});
    r.Text(entry, at, "name", game.name, false);
    r.Text(entry, at, "text", game.text, false);
    r.Text(entry, at, "bundleId", game.bundleId, false);
    // The text may be empty, but the name and bundleId may not. Kept entries stay in file order,
    // which becomes the order of the banner's panels.
    if (game.name.empty() || game.bundleId.empty())
      r.Fail(at, "needs a name and a bundleId; left out");
    else
      s.banner.push_back(std::move(game));
  });
}

void ReadPopups(TableReader& r, const json& root, MenuSettings& s) {
  r.EachObject(root, "", "popups", [&](const json& entry, const std::string& at) {
    MenuSettings::Popup popup;
    r.KnownKeys(entry, at, {"title", "text"});
    r.Text(entry, at, "title", popup.title, false);
    r.Text(entry, at, "text", popup.text, false);
    // Only the title is required; a popup with an empty text is kept.
    if (popup.title.empty())
      r.Fail(at, "needs a title; left out");
    else
      s.popups.push_back(std::move(popup));
  });
}
}  // namespace

MenuSettings MenuSettings::Load() {
  MenuSettings s;
  TableReader r("data/menus.json", engine::TablePolicy::Warn);
  const auto root = r.Open();
  if (!root) return s;
  r.KnownKeys(
      *root, "",
      {"splashWaitTime", "mainMenuSplashTime", "turntableSpeed", "ratingStar", "promotion", "banner", "popups"});
  r.Number(*root, "", "splashWaitTime", s.splashWaitTime, 0.5f, 30, false);
  r.Number(*root, "", "mainMenuSplashTime", s.mainMenuSplashTime, 0, 10, false);
  r.Number(*root, "", "turntableSpeed", s.turntableSpeed, 0, 180, false);
  r.Int(*root, "", "ratingStar", s.ratingStar, 0, 5, false);
  ReadPromotion(r, *root, s);
  ReadBanner(r, *root, s);
  ReadPopups(r, *root, s);
  return s;
}

}  // namespace content
