#pragma once
// The vehicles the game offers, read from the content's data/vehicles.json.
#include "platform/vehicle/VehicleModel.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace vehicle {

/// The vehicle table. Entries that fail to read are logged and left out; the rest keep file order.
class VehicleCatalog {
 public:
  /// Reads data/vehicles.json under the content folder; empty, with an error logged, when it cannot.
  static VehicleCatalog Load();
  /// Reads a vehicle table file.
  static VehicleCatalog LoadFile(const std::filesystem::path& file);
  /// Reads a vehicle table from JSON text; source names it in log lines.
  static VehicleCatalog Parse(std::string_view text, std::string_view source);

  /// Every vehicle read, in file order.
  const std::vector<VehicleModel>& vehicles() const { return vehicles_; }
  /// The vehicles of one kind (VehicleModel::kFireTruck, kAmbulance), in file order.
  std::vector<const VehicleModel*> OfKind(std::string_view kind) const;
  /// The vehicle named name, or null.
  const VehicleModel* Find(std::string_view name) const;

 private:
  std::vector<VehicleModel> vehicles_;
};

}  // namespace vehicle
