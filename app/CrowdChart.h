#pragma once
// The timeline of `sirens crowd` as a small SVG chart a browser opens: four panels over the
// simulated minutes — citizens (size, zombies, deaths, births), mean energy, the share of citizens
// in each Markov state (stacked), and diversity (Shannon index and evenness).
#include "app/CrowdTimeline.h"

#include <string>
#include <string_view>
#include <vector>

namespace sirens::app {

/// The SVG document of rows, titled title.
std::string CrowdChart(const std::vector<CrowdRow>& rows, std::string_view title);

}  // namespace sirens::app
