// The road network built from a street list, and the traffic table: what is built, and how a
// bad entry is refused.
#include "platform/engine/Debug.h"
#include "tests/platform/traffic/TrafficWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::Vector3;
using sirens::testing::TrafficWorld;

// Builds small street layouts with known geometry and compares the resulting junctions, lanes and
// turn corners with values worked out by hand. One test bypasses the layout and adds lanes
// straight to a network, to reach the refusals. Another feeds JSON text to the table parser.
// Refusals are read in two places: the returned value or the entries that survive, and the
// fixture's captured log, which must give the reason.
class RoadNetworkTest : public TrafficWorld {};

TEST_F(RoadNetworkTest, AGridBecomesLanesEachWayBetweenJunctionsWithAWayOnAtEveryJunction) {
  const vehicle::RoadNetwork net = Grid(2, 50).Build();
  // Nine crossings (the streets cut each other there); twelve pieces of street, a lane each way.
  ASSERT_EQ(net.junctions().size(), 9u);
  // Three streets each way are cut into two pieces apiece: 6 x 2 = 12 pieces, and two lanes on
  // each make 24.
  ASSERT_EQ(net.lanes().size(), 24u);
  for (size_t i = 0; i < net.lanes().size(); ++i) {
    const auto& lane = net.lanes()[i];
    EXPECT_FLOAT_EQ(lane.length, 40) << "from edge to edge of junctions 10 m wide: lane " << i;
    EXPECT_FLOAT_EQ(lane.width, 5);
    // Traffic keeps to the right: the street's middle is 2.5 m to the lane's left.
    const Vector3 middle = (net.junctions()[lane.from].centre + net.junctions()[lane.to].centre) * 0.5f;
    float side = 0;
    // Only the signed offset written to side matters here; the distance along the lane is dropped.
    // Positive is to the right of travel, so the street's middle comes out negative.
    net.Along(static_cast<int>(i), middle, side);
    EXPECT_NEAR(side, -2.5f, 1e-4f) << i;
    const auto& exits = net.junctions()[lane.to].outgoing;
    const auto onward = [&](int out) { return !net.Reverses(static_cast<int>(i), out); };
    EXPECT_TRUE(std::any_of(exits.begin(), exits.end(), onward)) << "lane " << i << " has a way on";
  }
  // A corner turn rounds the point where the two lanes' lines cross.
  const int north = net.Nearest({52.5f, 0, 20}, {0, 0, 1}, 1), east = net.Nearest({70, 0, 47.5f}, {1, 0, 0}, 1);
  ASSERT_GE(north, 0);
  ASSERT_GE(east, 0);
  Vector3 corner;
  // The northbound lane of the street at x = 50 runs 2.5 m to its right, at x = 52.5; the
  // eastbound lane of the street at z = 50 runs at z = 47.5. Their lines cross at (52.5, 47.5),
  // not at the junction's centre.
  ASSERT_TRUE(net.Corner(north, east, corner));
  EXPECT_NEAR(corner.x, 52.5f, 1e-4f);
  EXPECT_NEAR(corner.z, 47.5f, 1e-4f);
  EXPECT_FALSE(net.Corner(north, net.Nearest({52.5f, 0, 70}, {0, 0, 1}, 1), corner)) << "straight on";
}

TEST_F(RoadNetworkTest, StreetsMeetingMidwayAreCutThereAndPiecesTooShortAreLeftOutWithAWarning) {
  vehicle::StreetLayout layout;
  layout.Add({0, 0, 0}, {100, 0, 0}, 10);
  layout.Add({40, 0, 0}, {40, 0, 60}, 10);  // a T: starts on the first street
  layout.Add({100, 0, 0}, {100, 0, 8}, 10);  // a stub too short for a lane
  const vehicle::RoadNetwork net = layout.Build();
  // The stub's far end still counts as a junction although its lanes are dropped: (0, 0), (40, 0),
  // (100, 0), (40, 60) and (100, 8). The stub would have 8 - 5 - 5 = -2 m left between its
  // junctions, so only three pieces give lanes, two each.
  EXPECT_EQ(net.junctions().size(), 5u);
  EXPECT_EQ(net.lanes().size(), 6u);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "is too short for a lane between its junctions; left out"));
  const int t = net.Nearest({20, 0, -2.5f}, {1, 0, 0}, 1);
  ASSERT_GE(t, 0);
  EXPECT_NEAR(net.junctions()[net.lanes()[t].to].centre.x, 40, 1e-4f) << "the T is a junction";
}

TEST_F(RoadNetworkTest, ALaneThatCannotBeDrivenIsRefusedWithTheReason) {
  vehicle::RoadNetwork net;
  const int a = net.AddJunction({0, 0, 0}, 5);
  EXPECT_EQ(net.AddLane({{0, 0, 0}}, 5, a, -1), -1);
  // Points that differ only in height count as no length, so a vertical step is refused like a
  // repeated point.
  EXPECT_EQ(net.AddLane({{0, 0, 0}, {0, 3, 0}}, 5, a, -1), -1);
  EXPECT_EQ(net.AddLane({{0, 0, 0}, {10, 0, 0}}, 5, a, 7), -1);
  // An end junction of -1 is accepted, unlike the unknown 7 above. The index 0 shows that the
  // refused lanes used up no numbers.
  EXPECT_EQ(net.AddLane({{0, 0, 0}, {10, 0, 0}}, 5, a, -1), 0);
  for (const char* why : {"fewer than two points", "no length", "a junction that does not exist"})
    EXPECT_TRUE(log.Contains(engine::LogType::Error, why)) << why;
  EXPECT_EQ(net.junctions()[a].outgoing, std::vector<int>{0});
}

TEST_F(RoadNetworkTest, TheShippedTrafficTableReadsAndABadEntryIsSkippedNamingTheFileEntryAndField) {
  EXPECT_GE(table.cars().vehicles().size(), 3u);
  const vehicle::TrafficSettings* sandbox = table.For("Sandbox");
  ASSERT_NE(sandbox, nullptr);
  EXPECT_GT(sandbox->cars, 0);
  EXPECT_EQ(table.ModelsOf(*sandbox).size(), sandbox->models.size());

  struct Case {
    const char* entry;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"cars": 3})", "traffic.json: scene 1: scene is missing; the scene is skipped"},
      {R"({"scene": "B", "cars": 500})", "cars must be a whole number in [0, 200], not 500"},
      {R"({"scene": "B", "models": ["Tank"]})", "models names \"Tank\", which is not among the table's vehicles"},
      {R"({"scene": "B", "models": "Car"})", "models must be a list of non-empty texts, not \"Car\""},
      {R"({"scene": "B", "cruiseSpeed": -4})", "cruiseSpeed must be a number in (0, 200], not -4"},
      {R"({"scene": "A"})", "scene \"A\" has an earlier entry"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that an error logged by an earlier one cannot satisfy this check.
    log.Clear();
    // The entry under test follows a good scene "A", so it has index 1 in the messages, and the
    // single scene left shows that a bad entry does not take its neighbour with it.
    const std::string text =
        std::string(R"({"vehicles": [{"name": "Car", "kind": "car"}], "scenes": [{"scene": "A"}, )") + c.entry + "]}";
    const vehicle::TrafficTable t = vehicle::TrafficTable::Parse(text, "traffic.json");
    EXPECT_EQ(t.scenes().size(), 1u) << c.entry;
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.fault)) << c.entry;
  }
  log.Clear();
  EXPECT_TRUE(vehicle::TrafficTable::Parse(R"({"vehicles": []})", "traffic.json").scenes().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "traffic.json: scenes is missing; not a traffic table"));
  EXPECT_TRUE(vehicle::TrafficTable::Parse(R"({"scenes": [{"scene": "A", "cars": 2}]})", "t.json").scenes().empty())
      << "cars but no vehicles";
}

}  // namespace
