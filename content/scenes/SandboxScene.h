#pragma once
// A drivable sandbox: a few city blocks round a square, the fire truck, the population and a HUD.

namespace content {

/// Builds the sandbox scene from data/sandbox.json.
void BuildSandboxScene();

}  // namespace content
