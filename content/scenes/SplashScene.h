#pragma once
// The splash scene: the game's logo and a loading bar while the saved progress loads and the ad
// manager starts; then the main menu.

namespace content {

/// Builds the "SplashScreen" scene.
void BuildSplashScene();

}  // namespace content
