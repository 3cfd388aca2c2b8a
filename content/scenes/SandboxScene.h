#pragma once
// A drivable sandbox: a few city blocks, the fire truck, a walking crowd and a HUD.

namespace content {

/// Builds the sandbox scene from data/sandbox.json.
void BuildSandboxScene();

}  // namespace content
