/*
 * Turns the progress record into JSON text and back. Writing builds a document from the fields;
 * reading fills a copy of the current record key by key and replaces the record only when each
 * check has passed. The readers share one contract: an absent key counts as success and leaves its
 * field alone, while a wrong type fails with a message. Text that names only some keys therefore
 * updates only those.
 */
#include "progress/SaveData.h"

#include "platform/engine/JsonInt.h"

#include <nlohmann/json.hpp>

// Null until a record is assigned, so users such as PlayerDataHandler test it first.
std::unique_ptr<SaveData> SaveData::Instance;

namespace {
using json = nlohmann::ordered_json;

json PlayersJson(const std::vector<PlayerStats>& players) {
  // An explicit array makes an empty list come out as []; a default json value would be null,
  // which ReadPlayers rejects.
  json list = json::array();
  for (const PlayerStats& p : players) list.push_back(json{{"Name", p.Name}, {"Lock", p.Lock}});
  return list;
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

bool ReadInt(const json& doc, const char* key, int& field, std::string& error) {
  auto it = doc.find(key);
  if (it == doc.end()) return true;
  // Checked before the conversion because get<int>() would silently cut 2.5 to 2 and throws on
  // text.
  if (!engine::FitsInt(*it)) {
    error = Quoted(key) + " is not an integer";
    return false;
  }
  field = it->get<int>();
  return true;
}

bool ReadString(const json& doc, const char* key, std::string& field, std::string& error) {
  auto it = doc.find(key);
  if (it == doc.end()) return true;
  if (!it->is_string()) {
    error = Quoted(key) + " is not a string";
    return false;
  }
  field = it->get<std::string>();
  return true;
}

// A list of entries; each entry's members set its fields, absent ones keep a new entry's defaults.
bool ReadPlayers(const json& doc, const char* key, std::vector<PlayerStats>& field, std::string& error) {
  auto it = doc.find(key);
  if (it == doc.end()) return true;
  if (!it->is_array()) {
    error = Quoted(key) + " is not a list";
    return false;
  }
  // Entries are collected apart from field, so a bad entry halfway through leaves the old list
  // whole.
  std::vector<PlayerStats> read;
  read.reserve(it->size());
  for (const json& entry : *it) {
    PlayerStats p;
    // end() stands for a missing member, which is allowed: {"Name": "A"} gives an entry named A
    // whose Lock stays true.
    auto name = entry.is_object() ? entry.find("Name") : entry.end();
    auto lock = entry.is_object() ? entry.find("Lock") : entry.end();
    if (!entry.is_object() || (name != entry.end() && !name->is_string()) ||
        (lock != entry.end() && !lock->is_boolean())) {
      error = Quoted(key) + " holds an entry that is not {\"Name\": text, \"Lock\": true or false}";
      return false;
    }
    if (name != entry.end()) p.Name = name->get<std::string>();
    if (lock != entry.end()) p.Lock = lock->get<bool>();
    read.push_back(std::move(p));
  }
  field = std::move(read);
  return true;
}
}  // namespace

// The one levels value starts all six level fields, and both vehicle lists begin as separate
// copies of the same entries.
SaveData::SaveData(int rateUs, int levels, int coins, const std::vector<PlayerStats>& _players)
    : RateUs(rateUs),
      Level(levels),
      Level2(levels),
      Level3(levels),
      Level4(levels),
      Level5(levels),
      Level6(levels),
      Coins(coins),
      Players(_players),
      Players2(_players) {}

std::string SaveData::ToJson() const {
  // The ordered json type keeps keys in the order they are added, so the text follows the sequence
  // of these lines.
  json doc;
  doc["RateUs"] = RateUs;
  doc["Level"] = Level;
  doc["Level2"] = Level2;
  doc["Level3"] = Level3;
  doc["Level4"] = Level4;
  doc["Level5"] = Level5;
  doc["Level6"] = Level6;
  doc["Coins"] = Coins;
  doc["Players"] = PlayersJson(Players);
  doc["Players2"] = PlayersJson(Players2);
  // Written as it is stored; no hash is computed here.
  doc["hashOfSaveData"] = hashOfSaveData;
  // Replacing invalid UTF-8 keeps the writer total: it never throws on a vehicle name.
  return doc.dump(4, ' ', false, json::error_handler_t::replace);
}

bool SaveData::FromJsonOverwrite(std::string_view text, std::string& error) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {  // a syntax fault, or a number too large for a double (1e4649)
    error = std::string("not valid JSON: ") + e.what();
    return false;
  }
  if (!doc.is_object()) {
    error = "not a JSON object";
    return false;
  }
  // Starting from the current record is what lets absent keys keep their present values.
  SaveData read = *this;
  // The chain stops at the first failure, so error names that key. With {"Coins": 50, "Level":
  // "x"}, Level is read first and fails, Coins is not reached, and the record stays as it was.
  const bool ok = ReadInt(doc, "RateUs", read.RateUs, error) && ReadInt(doc, "Level", read.Level, error) &&
                  ReadInt(doc, "Level2", read.Level2, error) && ReadInt(doc, "Level3", read.Level3, error) &&
                  ReadInt(doc, "Level4", read.Level4, error) && ReadInt(doc, "Level5", read.Level5, error) &&
                  ReadInt(doc, "Level6", read.Level6, error) && ReadInt(doc, "Coins", read.Coins, error) &&
                  ReadPlayers(doc, "Players", read.Players, error) &&
                  ReadPlayers(doc, "Players2", read.Players2, error) &&
                  ReadString(doc, "hashOfSaveData", read.hashOfSaveData, error);
  if (ok) *this = std::move(read);
  return ok;
}
