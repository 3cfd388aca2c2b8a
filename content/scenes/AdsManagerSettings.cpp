#include "content/scenes/AdsManagerSettings.h"

#include "ads/AdsManager.h"
#include "platform/adsdk/TableReader.h"
#include "platform/engine/Text.h"

namespace content {

namespace {
constexpr const char* kFile = "data/ads.json";

// Reads key as one of two names; anything else warns and keeps out.
template <typename E>
void Choice(const adsdk::TableReader& r, const nlohmann::json& table, const char* key, E& out, const char* first,
            E firstValue, const char* second, E secondValue) {
  std::string name = out == firstValue ? first : second;
  r.Text(table, key, name);
  if (name == first) out = firstValue;
  else if (name == second) out = secondValue;
  else r.Warn(key, engine::Str("must be \"", first, "\" or \"", second, "\"; keeping the default"));
}
}  // namespace

AdsManagerSettings AdsManagerSettings::Load() {
  AdsManagerSettings s;
  const auto table = adsdk::TableReader::Load(kFile, "the built-in ad manager settings");
  if (!table) return s;
  const adsdk::TableReader r(kFile, "ad manager");
  r.KnownKeys(*table, {"androidLumoraAppId", "iOSLumoraAppId", "storePlatform", "androidStorePageUrl",
                       "iosStorePageUrl", "applicationIdentifier", "iosRateusAppId", "androidMoreGamesUrl",
                       "iOSMoreGamesUrl", "privacyPolicyUrl", "skipFirstMainMenu", "skipFirstGamePlay",
                       "skipFirstPause", "bannerPosition"});
  r.Text(*table, "androidLumoraAppId", s.androidLumoraAppId);
  r.Text(*table, "iOSLumoraAppId", s.iOSLumoraAppId);
  Choice(r, *table, "storePlatform", s.storePlatform, "android", StorePlatform::Android, "ios", StorePlatform::iOS);
  r.Text(*table, "androidStorePageUrl", s.androidStorePageUrl);
  r.Text(*table, "iosStorePageUrl", s.iosStorePageUrl);
  r.Text(*table, "applicationIdentifier", s.applicationIdentifier);
  r.Text(*table, "iosRateusAppId", s.iosRateusAppId);
  r.Text(*table, "androidMoreGamesUrl", s.androidMoreGamesUrl);
  r.Text(*table, "iOSMoreGamesUrl", s.iOSMoreGamesUrl);
  r.Text(*table, "privacyPolicyUrl", s.privacyPolicyUrl);
  r.Bool(*table, "skipFirstMainMenu", s.skipFirstMainMenu);
  r.Bool(*table, "skipFirstGamePlay", s.skipFirstGamePlay);
  r.Bool(*table, "skipFirstPause", s.skipFirstPause);
  Choice(r, *table, "bannerPosition", s.bannerPosition, "Bottom", BannerPosition::Bottom, "Top", BannerPosition::Top);
  return s;
}

void AdsManagerSettings::ApplyTo(AdsManager& manager) const {
  manager.androidLumoraAppId = androidLumoraAppId;
  manager.iOSLumoraAppId = iOSLumoraAppId;
  manager.storePlatform = storePlatform;
  manager.androidStorePageUrl = androidStorePageUrl;
  manager.iosStorePageUrl = iosStorePageUrl;
  manager.applicationIdentifier = applicationIdentifier;
  manager.iosRateusAppId = iosRateusAppId;
  manager.androidMoreGamesUrl = androidMoreGamesUrl;
  manager.iOSMoreGamesUrl = iOSMoreGamesUrl;
  manager.skipFirstMainMenu = skipFirstMainMenu;
  manager.skipFirstGamePlay = skipFirstGamePlay;
  manager.skipFirstPause = skipFirstPause;
  manager.bannerPosition = bannerPosition;
}

}  // namespace content
