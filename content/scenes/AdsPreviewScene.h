#pragma once
// A developer scene for trying the simulated adverts in the window: buttons for each placement,
// a panel with a rectangular advert, and the reward coins that rewarded videos pay.

namespace content {

/// Builds the advert preview scene.
void BuildAdsPreviewScene();

}  // namespace content
