/*
 * Turns the gameplay table's JSON text into a GamePlaySettings. Read walks the top-level keys in
 * turn, and the helpers take the two mode blocks and the scene names inside them. Faults are
 * gathered in the shared reader rather than thrown from here, so one pass can report several, and
 * a result comes back even from a faulty table.
 */
#include "content/gameplay/GamePlaySettings.h"

#include "platform/engine/Text.h"

#include <algorithm>

namespace content {

using engine::Str;
using engine::TableReader;
using json = nlohmann::json;

namespace {
// A scene named by the text of its enum value ("MainMenu").
void ReadScene(TableReader& reader, const json& object, std::string_view prefix, const char* key, Scenes& out) {
  std::string name;
  if (!reader.Text(object, prefix, key, name, true)) return;
  // The match is exact, so "mainmenu" does not find MainMenu.
  for (int i = 0; i < kSceneCount; ++i)
    if (SceneName(static_cast<Scenes>(i)) == name) {
      out = static_cast<Scenes>(i);
      return;
    }
  // No scene matched: out keeps the value it came with, and the fault lists every accepted name.
  std::string names;
  for (int i = 0; i < kSceneCount; ++i) names += Str(i == 0 ? "" : ", ", SceneName(static_cast<Scenes>(i)));
  reader.Fail(TableReader::Join(prefix, key), Str("must name a scene (", names, "), not \"", name, "\""));
}

void ReadNavigation(TableReader& reader, const json& root, const char* mode, GamePlaySettings::Navigation& out) {
  const json* block = reader.Member(root, "", mode, true);
  if (!block || !reader.Object(*block, mode)) return;
  reader.Known(*block, mode, {"previousScene", "nextScene"});
  ReadScene(reader, *block, mode, "previousScene", out.previousScene);
  ReadScene(reader, *block, mode, "nextScene", out.nextScene);
}
}  // namespace

GamePlaySettings GamePlaySettings::Read(TableReader& reader, std::string_view text) {
  GamePlaySettings s;
  const auto root = reader.Parse(text);
  if (!root || !reader.Object(*root, "the table")) return s;
  reader.Known(*root, "", {"fire", "ambulance", "gameWinDelay", "gameLooseDelay", "reasonBased", "timeActive", "reasons",
                           "passengerStuckReason"});
  ReadNavigation(reader, *root, "fire", s.fire);
  ReadNavigation(reader, *root, "ambulance", s.ambulance);
  reader.Number(*root, "", "gameWinDelay", s.gameWinDelay, 0, 10, false);
  reader.Number(*root, "", "gameLooseDelay", s.gameLooseDelay, 0, 10, false);
  reader.Bool(*root, "", "reasonBased", s.reasonBased);
  reader.Bool(*root, "", "timeActive", s.timeActive);
  if (const json* list = reader.Member(*root, "", "reasons", true); list && reader.Array(*list, "reasons")) {
    if (list->empty()) reader.Fail("reasons", "needs at least reason 0, the one every loss of the levels gives");
    for (size_t i = 0; i < list->size(); ++i) {
      const std::string field = TableReader::Index("reasons", i);
      const json& entry = (*list)[i];
      // A skipped entry leaves no gap: if entry 1 of three is not an object, entry 2 lands at
      // index 1.
      if (!reader.Object(entry, field)) continue;
      reader.Known(entry, field, {"icon", "text"});
      Reason reason;
      reader.Text(entry, field, "icon", reason.icon, true);
      reader.Text(entry, field, "text", reason.text, true);
      s.reasons.push_back(std::move(reason));
    }
  }
  // Needs the reasons read first. Three reasons give 2; an empty list gives -1, raised to 0 so
  // that the range stays valid. The cast comes before the subtraction because an unsigned 0 - 1
  // would wrap.
  const int last = std::max(static_cast<int>(s.reasons.size()) - 1, 0);
  reader.Int(*root, "", "passengerStuckReason", s.passengerStuckReason, 0, last, false);
  return s;
}

}  // namespace content
