/*
 * Creates a scene's traffic: a root object with the road network built from the streets, the
 * settings of the scene's table entry, and cars parented under it. The network comes first because
 * the starting places are scattered over it. Each place then gets a car from the factory, which is
 * named, given a driver, quietened and painted. A shortage of data or room is logged and leaves
 * fewer cars or none, but the caller still gets the traffic component.
 */
#include "content/scenes/TrafficObject.h"

#include "content/scenes/VehicleLook.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Text.h"
#include "platform/traffic/TrafficTable.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/VehicleFactory.h"

#include <array>
#include <memory>

namespace content {

namespace {
// Cars start at least this many metres apart.
constexpr float kSpacing = 14;
// City cars' engines are quieter than the player's, so that a street of them is not a roar.
constexpr float kEngineVolume = 0.25f;
// The paints of city cars.
constexpr std::array<engine::Color, 8> kPaints{{{0.85f, 0.85f, 0.83f, 1},
                                               {0.12f, 0.13f, 0.15f, 1},
                                               {0.55f, 0.57f, 0.6f, 1},
                                               {0.1f, 0.25f, 0.55f, 1},
                                               {0.55f, 0.1f, 0.12f, 1},
                                               {0.9f, 0.75f, 0.2f, 1},
                                               {0.2f, 0.45f, 0.3f, 1},
                                               {0.35f, 0.6f, 0.8f, 1}}};
}  // namespace

vehicle::Traffic* BuildTrafficObject(std::string_view scene, const vehicle::StreetLayout& streets,
                                     const engine::Vector3& start, float clearance) {
  engine::GameObject* root = engine::GameObject::Create("traffic");
  auto* traffic = root->AddComponent<vehicle::Traffic>();
  traffic->network = std::make_shared<const vehicle::RoadNetwork>(streets.Build());
  const vehicle::TrafficTable table = vehicle::TrafficTable::Load();
  const vehicle::TrafficSettings* entry = table.For(scene);
  if (!entry) {
    engine::Debug::LogWarning(engine::Str("Traffic: the traffic table has no entry for scene ", scene,
                                          "; the scene has no traffic"));
    // The component already has its network here, but keeps its default settings.
    return traffic;
  }
  // Assigned by value, as the table is local to this function.
  traffic->settings = *entry;
  const std::vector<const vehicle::VehicleModel*> models = table.ModelsOf(*entry);
  const auto places = vehicle::Traffic::Scatter(*traffic->network, entry->cars, kSpacing, start, clearance);
  // Scatter may find fewer places than asked for. The loop below runs over the places, so 30 cars
  // wanted and 22 places found means 22 cars.
  if (static_cast<int>(places.size()) < entry->cars)
    engine::Debug::LogWarning(engine::Str("Traffic: room on the streets of ", scene, " for ", places.size(), " of ",
                                          entry->cars, " cars"));
  // The check on models also guards the remainder below, which would divide by zero on an empty
  // list. Models are taken in turn: with three of them, cars 1 to 5 get models 0, 1, 2, 0, 1.
  for (size_t i = 0; i < places.size() && !models.empty(); ++i) {
    const vehicle::VehicleModel& model = *models[i % models.size()];
    vehicle::VehicleController* car = vehicle::VehicleFactory::Build(model, places[i].position, places[i].rotation);
    car->gameObject()->name = engine::Str(model.name, " ", i + 1);
    // The factory has already put the car at its place on the street, so the world pose is kept
    // when it is parented.
    car->transform()->SetParent(root->transform(), true);
    car->gameObject()->AddComponent<vehicle::AIDriver>();
    if (car->engineSound) car->engineSound->SetVolume(kEngineVolume);
    // The upper bound must stay out of the draw: eight paints have indexes 0 to 7.
    const int paint = engine::Random::Range(0, static_cast<int>(kPaints.size()));
    DressCar(car->transform(), model, kPaints[static_cast<size_t>(paint)]);
  }
  return traffic;
}

}  // namespace content
