#include "content/scenes/MenuSettings.h"

#include "content/scenes/DataFile.h"
#include "platform/engine/Text.h"

namespace content {

using engine::Str;
using nlohmann::json;

namespace {
void ReadPromotion(const DataFile& file, const json& root, MenuSettings& s) {
  auto it = root.find("promotion");
  if (it == root.end()) return;
  if (!it->is_object()) return file.Warn("promotion", "must be an object");
  file.KnownKeys(*it, "promotion", {"developer", "repeatRate"});
  std::string developer;
  file.Text(*it, "promotion", "developer", developer);
  if (!developer.empty()) {
    if (const auto value = DeveloperFromName(developer))
      s.developer = *value;
    else
      file.Warn("promotion", Str("no developer named '", developer, "'; keeping ", DeveloperName(s.developer)));
  }
  file.Number(*it, "promotion", "repeatRate", s.promotionRepeatRate, 1, 60);
}

void ReadBanner(const DataFile& file, const json& root, MenuSettings& s) {
  const json& entries = file.Array(root, "", "banner");
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string where = Str("banner[", i, "]");
    MenuSettings::BannerGame game;
    file.KnownKeys(entries[i], where, {"name", "text", "bundleId"});
    file.Text(entries[i], where, "name", game.name);
    file.Text(entries[i], where, "text", game.text);
    file.Text(entries[i], where, "bundleId", game.bundleId);
    if (game.name.empty() || game.bundleId.empty())
      file.Warn(where, "needs a name and a bundleId; left out");
    else
      s.banner.push_back(std::move(game));
  }
}

void ReadPopups(const DataFile& file, const json& root, MenuSettings& s) {
  const json& entries = file.Array(root, "", "popups");
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string where = Str("popups[", i, "]");
    MenuSettings::Popup popup;
    file.KnownKeys(entries[i], where, {"title", "text"});
    file.Text(entries[i], where, "title", popup.title);
    file.Text(entries[i], where, "text", popup.text);
    if (popup.title.empty())
      file.Warn(where, "needs a title; left out");
    else
      s.popups.push_back(std::move(popup));
  }
}
}  // namespace

MenuSettings MenuSettings::Load() {
  MenuSettings s;
  const DataFile file("menus.json");
  const json& root = file.root();
  file.KnownKeys(
      root, "",
      {"splashWaitTime", "mainMenuSplashTime", "turntableSpeed", "ratingStar", "promotion", "banner", "popups"});
  file.Number(root, "", "splashWaitTime", s.splashWaitTime, 0.5f, 30);
  file.Number(root, "", "mainMenuSplashTime", s.mainMenuSplashTime, 0, 10);
  file.Number(root, "", "turntableSpeed", s.turntableSpeed, 0, 180);
  file.Integer(root, "", "ratingStar", s.ratingStar, 0, 5);
  ReadPromotion(file, root, s);
  ReadBanner(file, root, s);
  ReadPopups(file, root, s);
  return s;
}

}  // namespace content
