/*
 * Turns the JSON text of a level table into LevelDefinition values, gathering faults in the shared
 * TableReader so that one pass can report many of them. LevelTable::Read parses the root and
 * numbers the entries by place; ReadLevel then runs the section readers, which all fill the same
 * LevelDefinition. An entry whose sections add no fault goes on to LevelChecks::Check. A table
 * comes back even when faults were found, so the caller has to look at the reader's faults before
 * using it.
 */
#include "content/gameplay/LevelTable.h"

#include "content/gameplay/LevelChecks.h"
#include "content/gameplay/LevelObjects.h"
#include "game/LevelGroups.h"
#include "platform/engine/Text.h"

namespace content {

using engine::Str;
using engine::TableReader;
using json = nlohmann::json;

namespace {
// Bounds of the fields (seconds, coins, km/h).
constexpr int kMaxTierSeconds = 3600, kMaxPay = 1000000;
// Level numbers are read up to this, so that a misplaced entry is reported as misplaced.
constexpr int kMaxLevelNumber = 999;
constexpr float kMinSpeed = 5, kMaxSpeed = 150, kMaxWait = 600;

void ReadSpawn(TableReader& reader, const json& entry, const CityLayout& city, LevelDefinition& level) {
  const json* spawn = reader.Member(entry, "", "spawn", true);
  if (!spawn || !reader.Object(*spawn, "spawn")) return;
  reader.Known(*spawn, "spawn", {"at", "heading"});
  reader.PointWithin(*spawn, "spawn", "at", level.spawn, city.half(), false, true);
  // Both turning directions are accepted, so -90 and 270 can both be written for the same heading.
  reader.Number(*spawn, "spawn", "heading", level.spawnHeading, -360, 360, false);
}

void ReadObjectives(TableReader& reader, const json& entry, const CityLayout& city, LevelDefinition& level) {
  const json* list = reader.Member(entry, "", "objectives", true);
  if (!list || !reader.Array(*list, "objectives")) return;
  if (list->empty()) reader.Fail("objectives", "needs at least one objective");
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string field = TableReader::Index("objectives", i);
    const json& o = (*list)[i];
    // Skips only this entry, so that faults in later objectives are reported in the same pass. The
    // fault's index is the place in the JSON list, not in level.objectives.
    if (!reader.Object(o, field)) continue;
    reader.Known(o, field, {"instruction", "finish"});
    LevelDefinition::Objective objective;
    reader.Text(o, field, "instruction", objective.instruction, true);
    if (const json* finish = reader.Member(o, field, "finish", false)) {
      LevelObjectDefinition def;
      // The finish is read into a local first and kept only when the whole object was read; the
      // objective itself is added either way.
      if (LevelObjects::Read(reader, *finish, TableReader::Join(field, "finish"), city.half(), def)) objective.finish = def;
    }
    level.objectives.push_back(std::move(objective));
  }
}

void ReadClock(TableReader& reader, const json& entry, LevelDefinition& level) {
  const json* clock = reader.Member(entry, "", "clock", false);
  if (!clock || !reader.Object(*clock, "clock")) return;
  reader.Known(*clock, "clock", {"minutes", "seconds"});
  reader.Int(*clock, "clock", "minutes", level.minutes, 0, 59, false);
  reader.Int(*clock, "clock", "seconds", level.seconds, 0, 59, false);
  // The presence of the clock object is what makes a level time based; its values play no part in
  // that.
  level.timeBased = true;
  // Each part may be zero alone, so the sum is tested after both are read: 0 minutes 30 seconds
  // passes, 0 and 0 does not.
  if (level.minutes * 60 + level.seconds == 0) reader.Fail("clock", "allows no time at all");
}

void ReadPayment(TableReader& reader, const json& p, const std::string& field, Reward_Data& tier) {
  if (!reader.Object(p, field)) return;
  reader.Known(p, field, {"coins", "other"});
  Reward_Info info;
  // The two tests are equal when both keys are there or neither is, so exactly one of them gets
  // past this. Two kinds of pay in one tier take two entries in its "pay" list.
  if (p.contains("coins") == p.contains("other")) {
    reader.Fail(field, "must pay either \"coins\" or \"other\"");
    return;
  }
  const char* key = p.contains("coins") ? "coins" : "other";
  info.RewardType = p.contains("coins") ? RewardTypes::Coins : RewardTypes::Other;
  if (reader.Int(p, field, key, info.RewardAmount, 0, kMaxPay, true)) tier.RewardInfo.push_back(info);
}

void ReadReward(TableReader& reader, const json& entry, LevelDefinition& level) {
  const json* reward = reader.Member(entry, "", "reward", false);
  if (!reward || !reader.Object(*reward, "reward")) return;
  reader.Known(*reward, "reward", {"give", "tiers"});
  // A reward object means the reward is given unless "give" says false, so this default has to be
  // set before the Bool read below.
  level.giveReward = true;
  reader.Bool(*reward, "reward", "give", level.giveReward);
  const json* tiers = reader.Member(*reward, "reward", "tiers", true);
  if (!tiers || !reader.Array(*tiers, "reward.tiers")) return;
  // An empty list is accepted with "give": false, since nothing is paid then.
  if (tiers->empty() && level.giveReward) reader.Fail("reward.tiers", "is empty while the reward is given");
  for (size_t i = 0; i < tiers->size(); ++i) {
    const std::string field = TableReader::Index("reward.tiers", i);
    const json& t = (*tiers)[i];
    if (!reader.Object(t, field)) continue;
    reader.Known(t, field, {"minTime", "maxTime", "pay"});
    Reward_Data tier;
    reader.Int(t, field, "minTime", tier.MinTime, 0, kMaxTierSeconds, false);
    reader.Int(t, field, "maxTime", tier.MaxTime, 0, kMaxTierSeconds, false);
    // Equal bounds pass, so a tier may cover a single second; minTime 60 with maxTime 45 is
    // refused.
    if (tier.MaxTime < tier.MinTime) reader.Fail(TableReader::Join(field, "maxTime"), "is below minTime");
    if (const json* pay = reader.Member(t, field, "pay", true); pay && reader.Array(*pay, TableReader::Join(field, "pay")))
      for (size_t j = 0; j < pay->size(); ++j)
        ReadPayment(reader, (*pay)[j], TableReader::Index(TableReader::Join(field, "pay"), j), tier);
    level.rewards.push_back(std::move(tier));
  }
}

void ReadItems(TableReader& reader, const json& entry, const CityLayout& city, LevelDefinition& level) {
  const json* list = reader.Member(entry, "", "items", false);
  if (!list || !reader.Array(*list, "items")) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string field = TableReader::Index("items", i);
    const json& it = (*list)[i];
    if (!reader.Object(it, field)) continue;
    reader.Known(it, field, {"item", "at", "heading"});
    LevelDefinition::Item item;
    // The city is asked only about a name that was read, so a missing or ill-typed item does not
    // also get the fault about unmovable objects.
    if (reader.Text(it, field, "item", item.item, true) && !city.Movable(item.item))
      reader.Fail(TableReader::Join(field, "item"), Str("names no movable object of the city, not \"", item.item, "\""));
    reader.PointWithin(it, field, "at", item.at, city.half(), false, true);
    reader.Number(it, field, "heading", item.heading, -360, 360, false);
    level.items.push_back(std::move(item));
  }
}

// Picks the kind of action from the JSON shape alone, then reads its value. True means out is
// ready for use; on false the caller drops the action, and out may already have its kind changed.
bool ReadAction(TableReader& reader, const json& a, const std::string& field, RouteAction& out) {
  // The string test has to come first, because get_ref throws on a value of another type.
  if (a.is_string() && (a.get_ref<const std::string&>() == "stop" || a.get_ref<const std::string&>() == "boarded")) {
    out.kind = a.get_ref<const std::string&>() == "stop" ? RouteAction::Kind::Stop : RouteAction::Kind::Boarded;
    return true;
  }
  // The size test keeps the forms apart: {"wait": 2, "click": "x"} matches none of them and ends
  // in the general fault below.
  if (a.is_object() && a.size() == 1 && a.contains("wait")) {
    out.kind = RouteAction::Kind::Wait;
    // The lower bound refuses a wait of zero.
    return reader.Number(a, field, "wait", out.seconds, 0.02f, kMaxWait, true);
  }
  if (a.is_object() && a.size() == 1 && a.contains("click")) {
    out.kind = RouteAction::Kind::Click;
    return reader.Text(a, field, "click", out.path, true);
  }
  // With two keys the second has to be "text", so "see" together with "wait" is refused.
  if (a.is_object() && a.contains("see") && a.size() <= 2 && (a.size() == 1 || a.contains("text"))) {
    out.kind = RouteAction::Kind::See;
    return reader.Text(a, field, "see", out.path, true) && reader.Text(a, field, "text", out.text, false);
  }
  reader.Fail(field, Str("must be \"stop\", \"boarded\", {\"wait\": seconds}, {\"click\": \"path of a control\"} or ",
                         "{\"see\": \"path of an object\", \"text\": \"what it reads\"}, not ", TableReader::Shown(a)));
  return false;
}

void ReadRoute(TableReader& reader, const json& entry, const CityLayout& city, LevelDefinition& level) {
  const json* route = reader.Member(entry, "", "route", true);
  if (!route || !reader.Array(*route, "route")) return;
  if (route->empty()) reader.Fail("route", "needs at least one leg for the autopilot");
  for (size_t i = 0; i < route->size(); ++i) {
    const std::string field = TableReader::Index("route", i);
    const json& l = (*route)[i];
    if (!reader.Object(l, field)) continue;
    reader.Known(l, field, {"points", "speed", "reverse", "arrive"});
    RouteLeg leg;
    reader.Number(l, field, "speed", leg.speed, kMinSpeed, kMaxSpeed, false);
    reader.Bool(l, field, "reverse", leg.reverse);
    const std::string pointsField = TableReader::Join(field, "points");
    // A leg may only drive, only act at the spot, or do both; with neither key it would do
    // nothing.
    if (!l.contains("points") && !l.contains("arrive")) reader.Fail(field, "has neither points to drive nor actions");
    if (const json* points = reader.Member(l, field, "points", false); points && reader.Array(*points, pointsField)) {
      for (size_t j = 0; j < points->size(); ++j) {
        engine::Vector3 p;
        // A point outside the city is left out of the leg, while its fault carries the index it
        // has in the JSON list.
        if (reader.PointWithin((*points)[j], TableReader::Index(pointsField, j), p, city.half(), false))
          leg.points.push_back(p);
      }
    }
    if (const json* arrive = reader.Member(l, field, "arrive", false);
        arrive && reader.Array(*arrive, TableReader::Join(field, "arrive")))
      for (size_t j = 0; j < arrive->size(); ++j) {
        RouteAction action;
        if (ReadAction(reader, (*arrive)[j], TableReader::Index(TableReader::Join(field, "arrive"), j), action))
          leg.arrive.push_back(std::move(action));
      }
    level.route.push_back(std::move(leg));
  }
}

void ReadKeepClear(TableReader& reader, const json& entry, const CityLayout& city, LevelDefinition& level) {
  reader.EachObject(entry, "", "keepClear", [&](const json& a, const std::string& field) {
    reader.Known(a, field, {"at", "radius"});
    LevelDefinition::ClearArea area;
    reader.PointWithin(a, field, "at", area.at, city.half(), false, true);
    reader.Number(a, field, "radius", area.radius, 1, 200, true);
    level.keepClear.push_back(area);
  });
}

void ReadPrompts(TableReader& reader, const json& entry, LevelDefinition& level) {
  const json* prompts = reader.Member(entry, "", "prompts", false);
  if (!prompts || !reader.Array(*prompts, "prompts")) return;
  for (size_t i = 0; i < prompts->size(); ++i) {
    const json& p = (*prompts)[i];
    // The type is tested before the text is touched, as get_ref throws on anything but a string.
    if (!p.is_string() || p.get_ref<const std::string&>().empty()) {
      reader.Fail(TableReader::Index("prompts", i), Str("must be the path of a control, not ", TableReader::Shown(p)));
      continue;
    }
    level.prompts.push_back(p.get<std::string>());
  }
}

void ReadSky(TableReader& reader, const json& entry, LevelDefinition& level) {
  // Choice works on a plain index, so the enums go through int. This relies on kTimes and
  // kWeathers following their enums: index 1 in kWeathers is "rain" and Weather::Rain.
  int time = static_cast<int>(level.sky.time), weather = static_cast<int>(level.sky.weather);
  if (reader.Choice(entry, "timeOfDay", time, LevelSky::kTimes)) level.sky.time = static_cast<TimeOfDay>(time);
  if (reader.Choice(entry, "weather", weather, LevelSky::kWeathers)) level.sky.weather = static_cast<Weather>(weather);
}

void ReadLevel(TableReader& reader, const json& entry, const CityLayout& city, LevelDefinition& level) {
  if (!reader.Object(entry, "the entry")) return;
  // Remembers the count so that only faults from this entry's sections hold back the final check;
  // those of earlier levels do not.
  const size_t before = reader.faults().size();
  reader.Known(entry, "", {"level", "title", "spawn", "objectives", "clock", "reward", "items", "objects", "route",
                         "prompts", "keepClear", "timeOfDay", "weather"});
  reader.Text(entry, "", "title", level.title, true);
  ReadSpawn(reader, entry, city, level);
  ReadObjectives(reader, entry, city, level);
  ReadClock(reader, entry, level);
  ReadReward(reader, entry, level);
  ReadItems(reader, entry, city, level);
  if (const json* objects = reader.Member(entry, "", "objects", false))
    LevelObjects::ReadList(reader, *objects, "objects", city.half(), level.objects);
  ReadRoute(reader, entry, city, level);
  ReadKeepClear(reader, entry, city, level);
  ReadPrompts(reader, entry, level);
  ReadSky(reader, entry, level);
  // Check looks at the level as a whole, so it runs last and only on an entry whose fields were
  // all read without a fault.
  if (reader.faults().size() == before) LevelChecks::Check(reader, level);
}
}  // namespace

// Adds up the coins of all tiers, not of the one a player reaches: tiers paying 100 and 50 coins
// give 150, and payments of the other type are left out.
int LevelDefinition::coins() const {
  int total = 0;
  for (const Reward_Data& tier : rewards)
    for (const Reward_Info& info : tier.RewardInfo)
      if (info.RewardType == RewardTypes::Coins) total += info.RewardAmount;
  return total;
}

// Derived from the level number, so level has to be set before this is called.
std::string_view LevelDefinition::group() const { return LevelGroups::ModeNameOf(level); }

LevelTable LevelTable::Read(TableReader& reader, std::string_view text, const CityLayout& city, int expected) {
  LevelTable table;
  // Has to outlive the loop below, because list and entry refer into the parsed document.
  const auto root = reader.Parse(text);
  if (!root || !reader.Object(*root, "the table")) return table;
  reader.Known(*root, "", {"levels"});
  const json* list = reader.Member(*root, "", "levels", true);
  if (!list || !reader.Array(*list, "levels")) return table;
  // A wrong count does not end the reading, so faults inside the entries are reported along with
  // it.
  if (static_cast<int>(list->size()) != expected)
    reader.Fail("levels", Str("must hold ", expected, " levels, one per level in order, not ", list->size()));
  for (size_t i = 0; i < list->size(); ++i) {
    LevelDefinition level;
    const json& entry = (*list)[i];
    // The number comes from the place in the list, never from the "level" field, so levels[N -
    // 1].level is N even for a misplaced entry.
    level.level = static_cast<int>(i) + 1;
    // Set before anything of the entry is read, so that its faults are reported under this level.
    reader.SetEntry(Str("level ", level.level));
    int number = 0;
    // An entry that is not an object is left for ReadLevel to report. A number such as 25 at place
    // 3 is within kMaxLevelNumber and gets the message about order.
    if (entry.is_object() && reader.Int(entry, "", "level", number, 1, kMaxLevelNumber, true) && number != level.level)
      reader.Fail("level", Str("is ", number, " but the entry stands at place ", level.level, " (levels go in order)"));
    ReadLevel(reader, entry, city, level);
    // A faulty level is added too, which keeps the later ones at their own index.
    table.levels.push_back(std::move(level));
  }
  // Clears the label so that faults reported after this are not put down to the last level.
  reader.SetEntry("");
  return table;
}

}  // namespace content
