#pragma once
// The traffic table, content/data/traffic.json: the cars city traffic is made of (in the vehicle
// table's format, under "vehicles") and one entry of figures per scene (under "scenes").
#include "platform/traffic/TrafficSettings.h"
#include "platform/vehicle/VehicleCatalog.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace vehicle {

/// The traffic table. A scene entry with a fault is left out with an error naming the file, the
/// entry and the field; a file that cannot be read gives no cars and no entries.
class TrafficTable {
 public:
  /// Reads data/traffic.json under the content folder.
  static TrafficTable Load();
  /// Reads a traffic table file.
  static TrafficTable LoadFile(const std::filesystem::path& file);
  /// Reads a traffic table from JSON text; source names it in log lines.
  static TrafficTable Parse(std::string_view text, std::string_view source);

  /// The car models.
  const VehicleCatalog& cars() const { return cars_; }
  /// The scene entries, in file order.
  const std::vector<TrafficSettings>& scenes() const { return scenes_; }
  /// The entry for scene, or null.
  const TrafficSettings* For(std::string_view scene) const;
  /// The models an entry drives, in turn: its own list, else every car (unknown names were refused on reading).
  std::vector<const VehicleModel*> ModelsOf(const TrafficSettings& settings) const;

 private:
  VehicleCatalog cars_;
  std::vector<TrafficSettings> scenes_;
};

}  // namespace vehicle
