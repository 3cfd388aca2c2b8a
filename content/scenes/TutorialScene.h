#pragma once
// The driving tutorial: a walled practice yard with a slalom of cones and a parking box, the
// tutorial vehicle behind a black cover for its first seconds, the keys on screen, and a way back
// to the start.

namespace content {

/// The tutorial scene's object paths: the back button, the cover and the message.
inline constexpr const char *kTutorialBackButton = "Tutorial UI/Back", *kTutorialCover = "Tutorial UI/BlackImage",
                            *kTutorialMessage = "Tutorial UI/Message";

/// Builds the tutorial scene from data/tutorial.json.
void BuildTutorialScene();

}  // namespace content
