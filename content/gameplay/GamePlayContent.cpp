#include "content/gameplay/GamePlayContent.h"

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"

#include <map>

namespace content {

namespace fs = std::filesystem;

namespace {
// The text of a table, or nothing with a fault naming it.
std::optional<std::string> ReadTable(const fs::path& contentDir, const std::string& name, std::vector<std::string>& faults) {
  auto text = engine::Files::ReadAllText(contentDir / name);
  if (!text) faults.push_back(name + ": cannot be read (" + (contentDir / name).string() + ")");
  return text;
}

void Keep(const TableReader& reader, std::vector<std::string>& faults) {
  faults.insert(faults.end(), reader.faults().begin(), reader.faults().end());
}
}  // namespace

GamePlayContent GamePlayContent::LoadFrom(const fs::path& contentDir) {
  GamePlayContent c;
  if (auto text = ReadTable(contentDir, "data/city.json", c.faults)) {
    TableReader reader("data/city.json");
    c.city = CityLayout::Read(reader, *text);
    Keep(reader, c.faults);
  }
  if (auto text = ReadTable(contentDir, "data/gameplay.json", c.faults)) {
    TableReader reader("data/gameplay.json");
    c.settings = GamePlaySettings::Read(reader, *text);
    Keep(reader, c.faults);
  }
  for (auto [name, table] : {std::pair{"data/levels/fire.json", &c.fire}, std::pair{"data/levels/ambulance.json", &c.ambulance}}) {
    if (auto text = ReadTable(contentDir, name, c.faults)) {
      TableReader reader(name);
      *table = LevelTable::Read(reader, *text, c.city, kLevels);
      Keep(reader, c.faults);
    }
  }
  return c;
}

const GamePlayContent& GamePlayContent::Shipped() {
  static std::map<fs::path, GamePlayContent> loaded;
  const fs::path dir = engine::Application::dataPath();
  auto it = loaded.find(dir);
  if (it == loaded.end()) it = loaded.emplace(dir, LoadFrom(dir)).first;
  return it->second;
}

}  // namespace content
