#pragma once
// The main menu: the two careers, sound, rating, links, progress reset and exit.

namespace content {

/// Builds the "MainMenu" scene.
void BuildMainMenuScene();

}  // namespace content
