// The crowd's neighbour grid: a query finds exactly the agents a full scan finds within its square,
// and a disc query those within its disc in the same order, whether the agents stand close, spread
// over a vast area (wider cells) or one stands nowhere.
#include "platform/navigation/CrowdGrid.h"

#include <gtest/gtest.h>
#include <recastnavigation/DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using engine::CrowdAgents;
using engine::CrowdGrid;

namespace {

struct Spread {
  const char* name;
  float extent;  // every other agent stands within [-extent, extent] on x and z, the rest within 20 m
  int agents;
};

void PrintTo(const Spread& s, std::ostream* out) { *out << s.name; }

class Grid : public ::testing::TestWithParam<Spread> {};

TEST_P(Grid, AQueryFindsWhatAFullScanFinds) {
  const Spread spread = GetParam();
  std::mt19937 draw(7);
  std::uniform_real_distribution<float> along(-spread.extent, spread.extent), near(-20, 20);
  CrowdAgents agents;
  std::vector<int> members;
  for (int i = 0; i < spread.agents; ++i) {
    const int slot = agents.Take();
    auto& spot = i % 2 ? near : along;
    agents[slot].npos[0] = spot(draw);
    agents[slot].npos[1] = 0;
    agents[slot].npos[2] = spot(draw);
    agents[slot].params.height = 2;
    members.push_back(slot);
  }
  // One agent lost to broken arithmetic is filed without harm and found by nobody.
  const int lost = agents.Take();
  agents[lost].npos[0] = std::numeric_limits<float>::quiet_NaN();
  members.push_back(lost);

  CrowdGrid grid(3.0f);
  grid.Build(agents, members);
  const float range = 6.0f;
  for (int slot : members) {
    const float* p = agents[slot].npos;
    std::vector<int> found, expected;
    grid.Query(p, range, [&](int other, const float* q, float) {
      if (std::fabs(q[0] - p[0]) <= range && std::fabs(q[2] - p[2]) <= range) found.push_back(other);
    });
    for (int other : members) {
      const float* q = agents[other].npos;
      if (std::fabs(q[0] - p[0]) <= range && std::fabs(q[2] - p[2]) <= range) expected.push_back(other);
    }
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found, expected) << spread.name << ", agent " << slot;
    // The disc query: exactly those within the disc, among the square's in the square's order.
    auto inDisc = [&](const float* q) { return dtSqr(q[0] - p[0]) + dtSqr(q[2] - p[2]) <= range * range; };
    std::vector<int> square, disc;
    grid.Query(p, range, [&](int other, const float* q, float) {
      if (inDisc(q)) square.push_back(other);
    });
    grid.QueryDisc(p, range, [&](int other, const float* q, float) {
      if (inDisc(q)) disc.push_back(other);
    });
    ASSERT_EQ(disc, square) << spread.name << ", agent " << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(Crowds, Grid,
                         ::testing::Values(Spread{"close", 40, 400}, Spread{"vast", 200000, 300},
                                           Spread{"alone", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
