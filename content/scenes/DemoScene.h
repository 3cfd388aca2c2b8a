#pragma once
// A small scene that shows the engine at work: objects, a routine, an invoke and a preference.

namespace content {

/// Builds the demo scene.
void BuildDemoScene();

}  // namespace content
