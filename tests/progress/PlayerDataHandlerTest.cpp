// Keeping the saved vehicle list in step with a selection screen's vehicles.
#include "progress/PlayerDataHandler.h"
#include "progress/SaveData.h"
#include "progress/Tarro_SaveLoad.h"
#include "tests/progress/SaveFile.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace progress_test;

// What a selection screen configures per vehicle, as far as the merge cares.
struct Vehicle {
  std::string Name;
  bool Locked;
  // Lets whole vehicle lists be compared in one expectation, order included.
  bool operator==(const Vehicle&) const = default;
};

// Adds nothing to the engine fixture, which supplies the log and the save location used below.
class PlayerDataHandlerTest : public sirens::testing::EngineFixture {};

// Each case gives both lists before the merge and both after it, since the handler changes the
// saved record and the screen's vehicles together.
TEST_F(PlayerDataHandlerTest, MergesTheSavedListWithTheScreensVehicles) {
  struct Case {
    const char* what;
    std::vector<PlayerStats> saved;
    std::vector<Vehicle> screen;
    std::vector<PlayerStats> merged;
    std::vector<Vehicle> shown;
  };
  // In the last case the saved list is B and the screen shows A, B. A is missing, so it is
  // appended and the saved list becomes B, A. Index 0 then pairs A with B and index 1 pairs B with
  // A, so no lock is copied and B shows locked although its saved entry is not.
  const std::vector<Case> cases = {
      {"an empty list is filled from the screen", {}, {{"A", false}, {"B", true}}, {{"A", false}, {"B", true}},
       {{"A", false}, {"B", true}}},
      {"a vehicle added at the end is appended with its configured lock; bought ones stay bought",
       {{"A", false}, {"B", false}},
       {{"A", true}, {"B", true}, {"C", true}},
       {{"A", false}, {"B", false}, {"C", true}},
       {{"A", false}, {"B", false}, {"C", true}}},
      {"a vehicle gone from the screen loses its entries",
       {{"A", false}, {"B", false}, {"C", false}, {"B", true}},
       {{"A", true}, {"C", true}},
       {{"A", false}, {"C", false}},
       {{"A", false}, {"C", false}}},
      {"the same count under a new name merges nothing and keeps the configured lock",
       {{"A", false}, {"B", false}},
       {{"A", true}, {"X", true}},
       {{"A", false}, {"B", false}},
       {{"A", false}, {"X", true}}},
      {"locks are copied only where the names meet at the same index",
       {{"B", false}},
       {{"A", true}, {"B", true}},
       {{"B", false}, {"A", true}},
       {{"A", true}, {"B", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new record for each case, so no entries carry over from the one before.
    SaveData::Instance = std::make_unique<SaveData>();
    SaveData::Instance->Players = c.saved;
    std::vector<Vehicle> vehicles = c.screen;

    std::vector<Vehicle>& returned = PlayerDataHandler().CheckSaveDataPlayers(vehicles);
    // The addresses are compared: the handler edits the caller's list in place and returns that
    // same list, not a copy.
    EXPECT_EQ(&returned, &vehicles);
    EXPECT_EQ(vehicles, c.shown);
    EXPECT_EQ(SaveData::Instance->Players, c.merged);

    // Every merge is saved, changed or not.
    const Json file = ReadJson(Tarro_SaveLoad::GetSavePath());
    // Asserted, because the loop below indexes the file's array by the expected count.
    ASSERT_EQ(file["Players"].size(), c.merged.size());
    for (size_t i = 0; i < c.merged.size(); ++i) {
      EXPECT_EQ(file["Players"][i]["Name"], c.merged[i].Name);
      EXPECT_EQ(file["Players"][i]["Lock"], c.merged[i].Lock);
    }
  }
}

TEST_F(PlayerDataHandlerTest, WithoutALoadedRecordTheVehiclesKeepTheirLocks) {
  // With no record there is nothing to merge with, so the handler reports an error and leaves the
  // list alone.
  SaveData::Instance.reset();
  std::vector<Vehicle> vehicles = {{"A", true}};
  PlayerDataHandler().CheckSaveDataPlayers(vehicles);
  EXPECT_EQ(vehicles, (std::vector<Vehicle>{{"A", true}}));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no progress record is loaded"));
}

}  // namespace
