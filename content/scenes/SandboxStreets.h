#pragma once
// The sandbox's streets: the roads of its square grid, between the centre lines of the outer roads.
#include "content/scenes/SandboxSettings.h"
#include "platform/traffic/StreetLayout.h"

namespace content {

/// The grid's streets: blocks + 1 running north–south and as many east–west, crossing at every
/// corner of every block.
vehicle::StreetLayout SandboxStreets(const SandboxSettings& settings);

}  // namespace content
