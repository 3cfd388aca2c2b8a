/*
 * Maps animator state and clip names to figure actions through a list read from JSON. Parse checks
 * each entry on its own, so a faulty one is dropped without losing the rest, and ActionFor
 * searches the accepted entries in file order, falling back to Stand. The list of names already
 * warned about grows after parsing, so ActionFor writes to the table although it is const.
 */
#include "platform/figures/FigurePoseTable.h"

#include "platform/engine/ContentTable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/TableReader.h"
#include "platform/engine/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace engine {

namespace {
// Indexed by FigureAction's value: Parse casts the position found here straight to the enum, so
// "look" at index 2 becomes LookAround. A new action needs its name at the same place.
constexpr std::array<std::string_view, kFigureActions> kNames = {
    "stand", "walk", "look", "talk", "fight", "cheer", "cower", "eat", "work", "wave", "carry", "climb", "sit", "lie"};
}  // namespace

const FigurePoseTable& FigurePoseTable::Get() {
  static ContentTable<FigurePoseTable> table("Figure pose table", "Resources/Figures/poses.json", &Parse,
                                             "every figure stands or walks");
  return table.Get();
}

FigurePoseTable FigurePoseTable::Parse(std::string_view text, std::string_view source) {
  FigurePoseTable table;
  table.source_ = std::string(source);
  // With exceptions off, malformed JSON comes back as a discarded value, which the check below
  // turns into a logged error and an empty table.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("states") || !root["states"].is_array()) {
    Debug::LogError(Str(source, ": not a figure pose table (an object with a \"states\" array)"));
    return table;
  }
  const nlohmann::json& list = root["states"];
  for (size_t i = 0; i < list.size(); ++i) {
    TableReader reader(source, "state", i);
    std::string name;
    int action = -1;
    if (reader.Object(list[i], "")) {
      reader.KnownKeys(list[i], "", {"name", "action"});
      reader.Text(list[i], "name", name, true);
      if (reader.Member(list[i], "", "action", true)) reader.Choice(list[i], "action", action, kNames);
    }
    // Find sees only accepted entries, so the first good listing of a name wins and a skipped one
    // does not block a later entry.
    if (reader.ok() && table.Find(name)) reader.Fail("name", Str("\"", name, "\" is listed earlier"));
    if (!reader.ok()) {
      Debug::LogError(Str(reader.Where(), ": ", reader.error(), "; the state is skipped"));
      continue;
    }
    table.names_.emplace_back(std::move(name), static_cast<FigureAction>(action));
  }
  return table;
}

const FigureAction* FigurePoseTable::Find(std::string_view name) const {
  for (const auto& [listed, action] : names_)
    if (listed == name) return &action;
  return nullptr;
}

FigureAction FigurePoseTable::ActionFor(std::string_view stateName, std::string_view clipName) const {
  if (const FigureAction* a = clipName.empty() ? nullptr : Find(clipName)) return *a;
  if (const FigureAction* a = Find(stateName)) return *a;
  if (std::find(warned_.begin(), warned_.end(), stateName) == warned_.end()) {
    warned_.emplace_back(stateName);
    Debug::LogWarning(Str("Figures: animator state \"", stateName, "\" has no action in ",
                          source_.empty() ? std::string("the pose table") : source_, "; the figure stands"));
  }
  return FigureAction::Stand;
}

}  // namespace engine
