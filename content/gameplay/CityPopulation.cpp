#include "content/gameplay/CityPopulation.h"

namespace content {

using engine::Vector3;

namespace {
// The height of the pavements' (and squares') walkable top.
constexpr float kGround = 0.15f;
// Goal points on an open square (the plaza, a park) stand this far from its middle.
constexpr float kSquarePoints = 12;
// The market's stalls: how many, their spacing, and how far south of the plaza's middle they
// stand (facing north, towards the fountain); the market's base lies between them and the fountain.
constexpr int kStalls = 3;
constexpr float kStallSpacing = 5, kStallsSouth = 15, kMarketSouth = 12;

// The corners of a block's pavement, in walking order, and the four ways out from a square's middle.
constexpr float kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
constexpr float kWays[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

struct Grid {
  const CityLayout& city;
  // A point on the pavement of block (col, row): from its middle, out along dir (−1, 0 or 1 on x
  // and z) to the middle of the pavement ring.
  Vector3 Pavement(int col, int row, float dx, float dz) const {
    const float reach = city.blockSize * 0.5f - city.pavement * 0.5f;
    return city.BlockCentre(col, row) + Vector3{dx * reach, kGround, dz * reach};
  }
  Vector3 Middle(int col, int row) const { return city.BlockCentre(col, row) + Vector3{0, kGround, 0}; }
};

// The block of the first plaza in the plan, else the middle block.
void FindPlaza(const CityLayout& city, int& col, int& row) {
  col = row = city.blocks / 2;
  for (int r = 0; r < city.blocks; ++r)
    for (int c = 0; c < city.blocks; ++c)
      if (city.UseOf(c, r) == CityLayout::Use::Plaza) {
        col = c;
        row = r;
        return;
      }
}

void Anchors(const CityLayout& city, const Grid& g, PopulationSite& site) {
  for (int row = 0; row < city.blocks; ++row)
    for (int k = 0; k < city.blocks; ++k) {
      const int col = row % 2 == 0 ? k : city.blocks - 1 - k;  // a serpentine, so each goal is near the last
      for (const auto& c : kCorners) site.anchors.push_back(g.Pavement(col, row, c[0], c[1]));
      const CityLayout::Use use = city.UseOf(col, row);
      if (use != CityLayout::Use::Plaza && use != CityLayout::Use::Park) continue;
      for (const auto& w : kWays) site.anchors.push_back(g.Middle(col, row) + Vector3{w[0], 0, w[1]} * kSquarePoints);
    }
}
}  // namespace

PopulationSite CitySite(const CityLayout& city) {
  PopulationSite site;
  const Grid g{city};
  Anchors(city, g, site);

  int col = 0, row = 0;
  FindPlaza(city, col, row);
  const Vector3 plaza = g.Middle(col, row);
  const Vector3 market = plaza + Vector3{0, 0, -kMarketSouth};
  const int west = col > 0 ? col - 1 : col + 1;
  site.bases.push_back({"market", market, std::nullopt});
  site.bases.push_back({"bakery", g.Pavement(west, row, west < col ? 1.0f : -1.0f, 0), market + Vector3{-4, 0, 0}});
  site.bases.push_back({"workshop", g.Pavement(0, city.blocks - 1, 0, 1), g.Pavement(col, row, 1, -1)});
  for (int i = 0; i < kStalls; ++i)
    site.stalls.push_back(
        {plaza + Vector3{(static_cast<float>(i) - (kStalls - 1) * 0.5f) * kStallSpacing, 0, -kStallsSouth}, 0});
  return site;
}

void BuildCityPopulation(const CityLayout& city, int mode) {
  BuildPopulation(mode == 0 ? "GamePlay_Fire" : "GamePlay_Ambulance", CitySite(city));
}

}  // namespace content
