#pragma once
// The ad manager's object in the start-up scene: the manager, its consent panel and its loading panel.

namespace content {

/// Builds the ad manager's object (with its consent and loading panels) into the scene being built.
void BuildAdsManager();

}  // namespace content
