#pragma once
// A developer scene for looking at the figures: every kind walking in the front row, every action
// in the rows behind, each held by its own animator, on a square in the sun, with a fire truck and
// an ambulance parked behind them, their light bars flashing.

namespace content {

/// Builds the figures scene.
void BuildFiguresScene();

}  // namespace content
