// The vehicle table reader (VehicleCatalog::Parse, what content/data/vehicles.json goes through):
// any text gives a table of the entries that read, each under a name no other entry has.
// Links: sirens_vehicle
#include "fuzz/Require.h"
#include "platform/vehicle/VehicleCatalog.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using sirens::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vehicle::VehicleCatalog catalog = vehicle::VehicleCatalog::Parse(text, "vehicles.json");
  for (const vehicle::VehicleModel& v : catalog.vehicles())
    Require(catalog.Find(v.name) == &v, "every vehicle is found under its own name, and only it");
  return 0;
}
