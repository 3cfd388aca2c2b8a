#pragma once
// The ad manager's object in the start-up scene: the manager, configured from data/ads.json, and
// on a canvas of their own its consent panel (with GDPR and its yes/no question) and its loading
// panel, both hidden until the manager shows one.

class AdsManager;

namespace content {

/// Builds the ad manager's object (with its consent and loading panels) into the scene being built.
void BuildAdsManager();
/// Builds the configured ad manager alone, without panels, for a scene other than the start-up one.
AdsManager* BuildAdsManagerWithoutPanels();

}  // namespace content
