// The gameplay tables: the shipped ones read whole, and a bad table refused with a line that names
// the file, the level and the field.
#include "content/gameplay/GamePlayContent.h"
#include "platform/engine/Files.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using content::GamePlayContent;
using content::LevelTable;
using engine::TableReader;

// One level that reads without a fault; each case below spoils one of its fields.
const std::string kLevel =
    R"({"level": 1, "title": "T", "spawn": {"at": [0, 0]}, "clock": {"minutes": 1, "seconds": 0},
        "objectives": [{"instruction": "Go", "finish": {"template": "FinishMarker", "at": [10, 0],
                                                      "components": [{"type": "ObjectiveTrigger"}]}}],
        "reward": {"tiers": [{"pay": [{"coins": 100}]}]},
        "items": [{"item": "Roadblock A", "at": [0, 20]}], "keepClear": [{"at": [0, 40], "radius": 12}],
        "route": [{"points": [[10, 0]], "arrive": ["stop", {"wait": 1}, {"click": "GamePlayCanvas/HUD/Pause"}]}]})";

// Swaps the first match only and leaves later ones alone. When from is not found, the test is
// marked as failed and the text comes back unchanged, so a case that no longer fits the table it
// spoils is reported by the text it was looking for.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// An object with children nested depth levels below it.
std::string Nested(int depth) {
  // Writes depth opening halves, one innermost object without children, then depth closing halves.
  // Nested(2) is therefore three objects, each inside the one before.
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"name": "n", "at": [0, 0], "children": [)";
  text += R"({"name": "n", "at": [0, 0]})";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

// Reads the text as a table that must hold exactly one level, which is the last argument. The path
// is only the label that starts each fault; the table comes from the string. The table that was
// read is dropped, as the callers want the faults alone.
std::vector<std::string> Faults(const std::string& table, const content::CityLayout& city) {
  TableReader reader("data/levels/test.json");
  LevelTable::Read(reader, table, city, 1);
  return reader.faults();
}

class GamePlayTablesTest : public sirens::testing::EngineFixture {};

TEST_F(GamePlayTablesTest, TheShippedTablesReadWholeWithSixtyLevelsEachAndARouteForEveryLevel) {
  const GamePlayContent& shipped = GamePlayContent::Shipped();
  // Each fault becomes its own failure, so one run lists all of them and not just the first.
  for (const std::string& fault : shipped.faults) ADD_FAILURE() << fault;
  for (int mode = 0; mode < 2; ++mode) {
    ASSERT_EQ(shipped.Levels(mode).levels.size(), 60u);
    for (const content::LevelDefinition& level : shipped.Levels(mode).levels) {
      EXPECT_FALSE(level.route.empty()) << level.level;
      EXPECT_TRUE(level.objectives.front().finish) << level.level;
    }
  }
  EXPECT_EQ(shipped.city.plan.size(), 5u);
  EXPECT_EQ(shipped.settings.fire.previousScene, Scenes::MainMenu);
}

TEST_F(GamePlayTablesTest, ABadLevelIsRefusedWithItsFileLevelAndField) {
  const content::CityLayout& city = GamePlayContent::Shipped().city;
  // The unspoiled level has to read without a fault first; otherwise a fault found below could not
  // be put down to the one field the case changes.
  ASSERT_TRUE(Faults(R"({"levels": [)" + kLevel + "]}", city).empty());
  struct Case {
    std::string from, to, fault;
  };
  // Each row replaces one piece of kLevel and gives the start of the fault it must cause. Places
  // in a list count from 0 in the path, but levels count from 1, so "level": 2 in the only entry
  // stands at place 1. The first water row puts its piece at [0, 0], which is where the level
  // spawns. Setting minutes to 0 leaves no time, because seconds is 0 already. The deep nesting is
  // refused at the ninth list of children, long before its 20000 levels are walked.
  const Case cases[] = {
      {R"("route": [{"points": [[10, 0]], "arrive": ["stop", {"wait": 1}, {"click": "GamePlayCanvas/HUD/Pause"}]}])",
       R"("objects": [])", "level 1: route is missing"},
      {R"("at": [10, 0])", R"("at": [400, 0])",
       "level 1: objectives[0].finish.at must be [x, z] or [x, y, z] in metres, x and z in ["},
      {R"("clock")", R"("clok")", "level 1: clok is not a field of this table"},
      {R"("level": 1)", R"("level": 2)", "level 1: level is 2 but the entry stands at place 1"},
      {R"("stop")", R"("jump")", "level 1: route[0].arrive[0] must be \"stop\""},
      {R"("minutes": 1)", R"("minutes": 0)", "level 1: clock allows no time at all"},
      {R"("ObjectiveTrigger")", R"("ObjectiveTriger")",
       "level 1: objectives[0].finish.components[0].type names no component"},
      {R"("FinishMarker")", R"("Rampa")", "level 1: objectives[0].finish.template names no kit piece"},
      {R"("Roadblock A")", R"("Roadblock Z")", "level 1: items[0].item names no movable object of the city"},
      {R"({"coins": 100})", R"({"coins": -5})", "level 1: reward.tiers[0].pay[0].coins must be a whole number"},
      {R"("points": [[10, 0]])", R"("points": [[10, 0], [900, 0]])",
       "level 1: route[0].points[1] must be [x, z] in metres, x and z in [-167, 167], not [900,0]"},
      {R"("spawn": {"at": [0, 0]})", R"("spawn": {"at": [0]})", "level 1: spawn.at must be [x, z]"},
      {R"("radius": 12)", R"("radius": 0)", "level 1: keepClear[0].radius must be a number in [1, 200], not 0"},
      {R"("at": [0, 40])", R"("centre": [0, 40])", "level 1: keepClear[0].centre is not a field of this table"},
      {R"("items")", R"("objects": [{"template": "WaterCollider", "at": [0, 0]}], "items")",
       "level 1: objects[0] is water over the level's spawn"},
      {R"("items")", R"("objects": [{"template": "WaterCollider", "name": "Pond", "at": [0, 60]}], "items")",
       "level 1: objects[0].name must be left out: water fails a level only under"},
      {R"("items")", R"("objects": [)" + Nested(20000) + R"(], "items")",
       "level 1: objects[0].children[0].children[0].children[0].children[0].children[0].children[0].children[0]"
       ".children[0].children nest too deep"},
      {R"("title": "T")", R"("title": "T", "timeOfDay": "noon")", "level 1: timeOfDay must be one of \"dawn\", \"day\""},
      {R"("title": "T")", R"("title": "T", "weather": 2)", "level 1: weather must be one of \"clear\", \"rain\""},
  };
  for (const Case& c : cases) {
    const auto faults = Faults(R"({"levels": [)" + Replace(kLevel, c.from, c.to) + "]}", city);
    // Stops the test here, because front() on an empty list is undefined.
    ASSERT_FALSE(faults.empty()) << c.fault;
    // Only the first fault is compared, so the order of reporting matters: for "clok" the unknown
    // field must be named before anything about the clock that is then absent.
    EXPECT_EQ(faults.front().rfind("data/levels/test.json: " + c.fault, 0), 0u) << faults.front();
  }
  // Two sound copies still fail, since Faults asks for a table of one level.
  EXPECT_NE(Faults(R"({"levels": [)" + kLevel + "," + kLevel + "]}", city).front().find("levels must hold 1 levels"),
            std::string::npos);
  EXPECT_NE(Faults("{levels", city).front().find("is not valid JSON"), std::string::npos);
  // Eight is the deepest nesting that passes, one list of children fewer than the fault above
  // complains about.
  EXPECT_TRUE(Faults(R"({"levels": [)" + Replace(kLevel, R"("items")", R"("objects": [)" + Nested(8) + R"(], "items")") + "]}", city).empty())
      << "eight levels of children are allowed";
}

TEST_F(GamePlayTablesTest, ALevelsSkyIsReadByNameAndIsAClearDayWhenLeftOut) {
  const content::CityLayout& city = GamePlayContent::Shipped().city;
  // The fields text is put in front of the title and so has to end in a comma. The night row names
  // no weather and must still come out clear, which shows that each field has its own default.
  for (const auto& [fields, time, weather] :
       {std::tuple{"", content::TimeOfDay::Day, content::Weather::Clear},
        std::tuple{R"("timeOfDay": "night", )", content::TimeOfDay::Night, content::Weather::Clear},
        std::tuple{R"("timeOfDay": "dusk", "weather": "rain", )", content::TimeOfDay::Dusk, content::Weather::Rain}}) {
    TableReader reader("data/levels/test.json");
    // Replacing the "title" key with the fields followed by that key inserts them: the night row
    // yields "timeOfDay": "night", "title": "T".
    const LevelTable table =
        LevelTable::Read(reader, R"({"levels": [)" + Replace(kLevel, R"("title")", fields + std::string(R"("title")")) + "]}",
                         city, 1);
    // Must hold before front() is used below, as a refused table may have no level in it.
    ASSERT_TRUE(reader.ok()) << reader.error();
    EXPECT_EQ(table.levels.front().sky.time, time) << fields;
    EXPECT_EQ(table.levels.front().sky.weather, weather) << fields;
  }
}

TEST_F(GamePlayTablesTest, ABadSkyTableIsRefusedWithItsTimeOrWeatherAndField) {
  // The cases start from the real sky table, so the texts they look for must keep matching it.
  const std::string good = engine::Files::ReadAllText(std::string(SIRENS_TEST_CONTENT_DIR) + "/data/skies.json").value();
  struct Case {
    std::string from, to, fault;
  };
  // Replace takes the first match in the file, which ties these rows to its order as well as its
  // values: the first "lamps": false has to be the one under dawn, and "haze": 110 the one under
  // fog. Whoever edits the sky table has to adjust the rows too.
  const Case cases[] = {
      {R"("sun": [50, 30])", R"("sun": [95, 30])", "times.day.sun must raise the sun 1 to 90 degrees, not 95"},
      {R"("sun": [50, 30])", R"("sun": 50)", "times.day.sun must be [elevation, bearing] in degrees"},
      {R"("haze": 110)", R"("haze": 5)", "weathers.fog.haze must be 0 or 20 to 5000 metres, not 5"},
      {R"("night": {)", R"("noon": {)", "times.night is missing"},
      {R"("lamps": false)", R"("lamps": "off")", "times.dawn.lamps must be"},
      {R"("cloud": 0.6)", R"("cloud": 1.5)", "weathers.rain.cloud must be a number in [0, 1]"},
  };
  {
    // The untouched table must read cleanly, so that the faults below come from the replacement
    // alone.
    TableReader reader("data/skies.json");
    content::SkyTable::Read(reader, good);
    ASSERT_TRUE(reader.ok()) << reader.error();
  }
  for (const Case& c : cases) {
    TableReader reader("data/skies.json");
    content::SkyTable::Read(reader, Replace(good, c.from, c.to));
    ASSERT_FALSE(reader.faults().empty()) << c.fault;
    // One change can cause several faults, such as a renamed time that is both unknown and
    // missing, so the expected one may stand anywhere in the list. It must still match from its
    // first character.
    bool found = false;
    for (const std::string& f : reader.faults()) found = found || f.find("data/skies.json: " + c.fault) == 0;
    EXPECT_TRUE(found) << c.fault << "; first: " << reader.faults().front();
  }
}

TEST_F(GamePlayTablesTest, BadCityAndSceneSettingsAreRefusedToo) {
  struct Case {
    bool city;
    std::string text, fault;
  };
  // The flag picks the reader: true for the city layout, false for the scene settings. With blocks
  // at 2, the plan needs two rows of two letters; "BX" has the right length but a letter that is
  // refused, and a lone "BB" is one row short.
  const Case cases[] = {
      {true, R"({"blocks": 2, "blockSize": 50, "roadWidth": 14, "plan": ["BB", "BX"]})", "plan[1] must be 2 letters"},
      {true, R"({"blocks": 2, "blockSize": 50, "roadWidth": 14, "plan": ["BB"]})", "plan must have one row per block row"},
      {false, R"({"fire": {"previousScene": "Menu", "nextScene": "GamePlay_Fire"},
                  "ambulance": {"previousScene": "MainMenu", "nextScene": "GamePlay_Ambulance"},
                  "reasons": [{"icon": "Icons/Failed", "text": "Late"}]})",
       "fire.previousScene must name a scene"},
      {false, R"({"fire": {"previousScene": "MainMenu", "nextScene": "GamePlay_Fire"},
                  "ambulance": {"previousScene": "MainMenu", "nextScene": "GamePlay_Ambulance"}, "reasons": []})",
       "reasons needs at least reason 0"},
  };
  for (const Case& c : cases) {
    TableReader reader("data/test.json");
    if (c.city)
      content::CityLayout::Read(reader, c.text);
    else
      content::GamePlaySettings::Read(reader, c.text);
    ASSERT_FALSE(reader.faults().empty()) << c.fault;
    // Looks at the first fault only, so each text here must have its named fault reported ahead of
    // others.
    EXPECT_NE(reader.faults().front().find("data/test.json: " + c.fault), std::string::npos) << reader.faults().front();
  }
}

}  // namespace
