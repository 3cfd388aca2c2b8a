#pragma once
// The start-up scene: the first-run consent dialog over the splash's look. A player who has
// accepted it once passes straight on to the splash.

namespace content {

/// Builds the "Consent" scene.
void BuildConsentScene();

}  // namespace content
