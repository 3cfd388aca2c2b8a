/*
 * Turns promotion-list text into game entries in three steps: a blank check, a pugixml parse, then
 * a walk over the root's children. Failures show up as warnings and an empty or shorter vector, so
 * the caller tests for emptiness.
 */
#include "menus/PromotionList.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

#include <pugixml.hpp>

std::vector<Games> PromotionList::Parse(std::string_view text, std::string_view file) {
  std::vector<Games> games;
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    engine::Debug::LogWarning(engine::Str("Promotion: the list ", file, " is empty"));
    return games;
  }
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    engine::Debug::LogWarning(engine::Str("Promotion: the list ", file, " is not readable XML (", parsed.description(),
                                          " at byte ", static_cast<long long>(parsed.offset), ")"));
    return games;
  }
  // The document's last child is the root element when the file starts with an XML declaration.
  for (const pugi::xml_node game : document.last_child().children()) {
    // Stray text between the games is a child node too; it is skipped without a warning.
    if (game.type() != pugi::node_element) continue;
    Games entry;
    entry.Name = game.child("name").text().get();
    entry.BundleID = game.child("bundleid").text().get();
    entry.AppID = game.child("appid").text().get();
    // AppID is not checked: an entry without it is kept, with the field empty.
    if (entry.Name.empty() || entry.BundleID.empty()) {
      engine::Debug::LogWarning(engine::Str("Promotion: ", file, ": a game without name or bundleid is left out"));
      continue;
    }
    games.push_back(std::move(entry));
  }
  return games;
}
