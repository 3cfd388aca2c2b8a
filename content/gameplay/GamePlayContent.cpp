/*
 * Reads the gameplay tables one after another into a single struct and adds each reader's faults
 * to one list, so a fault in one table does not stop the next from being read. The city comes
 * first because the level tables are read against it.
 */
#include "content/gameplay/GamePlayContent.h"

#include "platform/engine/Application.h"

#include <map>

namespace content {

namespace fs = std::filesystem;

namespace {
using engine::TableReader;

// Reads the table name under contentDir with read(reader, text) and keeps its faults.
template <typename Read>
void ReadTable(const fs::path& contentDir, const char* name, std::vector<std::string>& faults, Read&& read) {
  TableReader reader(name);
  // Without text the table keeps its default value, and the faults the reader holds are still
  // copied.
  if (auto text = reader.ReadText(contentDir)) read(reader, *text);
  faults.insert(faults.end(), reader.faults().begin(), reader.faults().end());
}
}  // namespace

GamePlayContent GamePlayContent::LoadFrom(const fs::path& contentDir) {
  GamePlayContent c;
  ReadTable(contentDir, "data/city.json", c.faults,
            [&](TableReader& reader, std::string_view text) { c.city = CityLayout::Read(reader, text); });
  ReadTable(contentDir, "data/gameplay.json", c.faults,
            [&](TableReader& reader, std::string_view text) { c.settings = GamePlaySettings::Read(reader, text); });
  for (auto [name, table] :
       {std::pair{"data/levels/fire.json", &c.fire}, std::pair{"data/levels/ambulance.json", &c.ambulance}})
    ReadTable(contentDir, name, c.faults, [&, into = table](TableReader& reader, std::string_view text) {
      *into = LevelTable::Read(reader, text, c.city, kLevels);
    });
  ReadTable(contentDir, "data/skies.json", c.faults,
            [&](TableReader& reader, std::string_view text) { c.skies = SkyTable::Read(reader, text); });
  return c;
}

const GamePlayContent& GamePlayContent::Shipped() {
  // Keyed by folder, so a changed data path loads its own set. Map nodes stay put, so references
  // handed out earlier survive later insertions. A set with faults is kept too.
  static std::map<fs::path, GamePlayContent> loaded;
  const fs::path dir = engine::Application::dataPath();
  auto it = loaded.find(dir);
  if (it == loaded.end()) it = loaded.emplace(dir, LoadFrom(dir)).first;
  return it->second;
}

}  // namespace content
