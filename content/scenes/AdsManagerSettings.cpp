/*
 * Moves the advert configuration from its table into the manager in two steps. Load starts from
 * the struct's defaults and lets the table replace them field by field, so a partial table gives a
 * mixture of both. ApplyTo then copies the result into a manager that already exists.
 */
#include "content/scenes/AdsManagerSettings.h"

#include "ads/AdsManager.h"
#include "platform/engine/TableReader.h"

namespace content {

namespace {
constexpr const char* kFile = "data/ads.json";
}  // namespace

AdsManagerSettings AdsManagerSettings::Load() {
  AdsManagerSettings s;
  engine::TableReader r(kFile, engine::TablePolicy::Warn);
  const auto table = r.Open();
  // Without a readable table the untouched defaults are returned, so callers get usable settings
  // and need no error path.
  if (!table) return s;
  // This list has to match the reads below. A new setting needs its key here, a read of its own
  // and, if the manager uses it, a line in ApplyTo.
  r.KnownKeys(*table, "",
              {"androidLumoraAppId", "iOSLumoraAppId", "storePlatform", "androidStorePageUrl", "iosStorePageUrl",
               "applicationIdentifier", "iosRateusAppId", "androidMoreGamesUrl", "iOSMoreGamesUrl", "privacyPolicyUrl",
               "skipFirstMainMenu", "skipFirstGamePlay", "skipFirstPause", "bannerPosition"});
  r.Text(*table, "", "androidLumoraAppId", s.androidLumoraAppId, false);
  r.Text(*table, "", "iOSLumoraAppId", s.iOSLumoraAppId, false);
  // The accepted spellings are those in the braces: lower case here, capitalised for
  // bannerPosition.
  r.Choice(*table, "", "storePlatform", s.storePlatform,
           {{"android", StorePlatform::Android}, {"ios", StorePlatform::iOS}});
  r.Text(*table, "", "androidStorePageUrl", s.androidStorePageUrl, false);
  r.Text(*table, "", "iosStorePageUrl", s.iosStorePageUrl, false);
  r.Text(*table, "", "applicationIdentifier", s.applicationIdentifier, false);
  r.Text(*table, "", "iosRateusAppId", s.iosRateusAppId, false);
  r.Text(*table, "", "androidMoreGamesUrl", s.androidMoreGamesUrl, false);
  r.Text(*table, "", "iOSMoreGamesUrl", s.iOSMoreGamesUrl, false);
  r.Text(*table, "", "privacyPolicyUrl", s.privacyPolicyUrl, false);
  r.Bool(*table, "", "skipFirstMainMenu", s.skipFirstMainMenu);
  r.Bool(*table, "", "skipFirstGamePlay", s.skipFirstGamePlay);
  r.Bool(*table, "", "skipFirstPause", s.skipFirstPause);
  r.Choice(*table, "", "bannerPosition", s.bannerPosition,
           {{"Bottom", BannerPosition::Bottom}, {"Top", BannerPosition::Top}});
  return s;
}

// Leaves out privacyPolicyUrl, which the consent panel's GDPR takes straight from the settings.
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
