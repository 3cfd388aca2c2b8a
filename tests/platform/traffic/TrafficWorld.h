#pragma once
// A fixture for traffic tests: the driving tests' flat ground, the shipped traffic table's cars,
// and helpers that lay streets, make a traffic object and put cars on its lanes.
#include "platform/traffic/StreetLayout.h"
#include "platform/traffic/Traffic.h"
#include "platform/traffic/TrafficTable.h"
#include "platform/vehicle/VehicleSystem.h"
#include "tests/platform/vehicle/VehicleWorld.h"

#include <memory>

namespace sirens::testing {

/// Engine, ground, traffic and car helpers.
class TrafficWorld : public VehicleWorld {
 protected:
  void SetUp() override {
    VehicleWorld::SetUp();
    table = vehicle::TrafficTable::Load();
  }

  /// A square grid of n × n blocks, pitch metres from street to street, with its south-west corner at the origin.
  static vehicle::StreetLayout Grid(int n, float pitch, float width = 10) {
    vehicle::StreetLayout layout;
    for (int i = 0; i <= n; ++i) {
      const float at = i * pitch;
      layout.Add({at, 0, 0}, {at, 0, n * pitch}, width);
      layout.Add({0, 0, at}, {n * pitch, 0, at}, width);
    }
    return layout;
  }

  /// The traffic object ("traffic") driving streets with settings; its cars come from AddCar.
  vehicle::Traffic* MakeTraffic(const vehicle::StreetLayout& streets, const vehicle::TrafficSettings& settings = {}) {
    traffic = engine::GameObject::Create("traffic")->AddComponent<vehicle::Traffic>();
    network = std::make_shared<const vehicle::RoadNetwork>(streets.Build());
    traffic->network = network;
    traffic->settings = settings;
    return traffic;
  }

  /// A car of the shipped model standing on lane, along metres from its start, under the traffic object.
  vehicle::VehicleController* AddCar(int lane, float along, const char* model = "Saloon") {
    const vehicle::VehicleModel* m = table.cars().Find(model);
    EXPECT_NE(m, nullptr) << model;
    vehicle::VehicleController* car = vehicle::VehicleFactory::Build(
        *m, network->PointAt(lane, along), engine::Quat::LookRotation(network->DirectionAt(lane, along)));
    car->transform()->SetParent(traffic->transform(), true);
    return car;
  }

  /// The lane from junction at a to junction at b (nearest junctions to the points), or -1.
  int LaneBetween(const engine::Vector3& a, const engine::Vector3& b) const {
    const auto nearest = [this](const engine::Vector3& p) {
      int best = -1;
      float distance = 1e9f;
      for (size_t i = 0; i < network->junctions().size(); ++i) {
        const float d = engine::Vec3::Distance(network->junctions()[i].centre, p);
        if (d < distance) {
          distance = d;
          best = static_cast<int>(i);
        }
      }
      return best;
    };
    const int from = nearest(a), to = nearest(b);
    for (size_t i = 0; i < network->lanes().size(); ++i)
      if (network->lanes()[i].from == from && network->lanes()[i].to == to) return static_cast<int>(i);
    return -1;
  }

  vehicle::TrafficTable table;
  vehicle::Traffic* traffic = nullptr;
  std::shared_ptr<const vehicle::RoadNetwork> network;
};

}  // namespace sirens::testing
