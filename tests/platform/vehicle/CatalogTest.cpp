// The vehicle table: the shipped content and how faulty entries are reported and left out.
#include "platform/engine/Debug.h"
#include "platform/vehicle/Drivetrain.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "tests/support/EngineFixture.h"

#include <set>
#include <string>

namespace {
using sirens::testing::EngineFixture;
using vehicle::VehicleCatalog;
using vehicle::VehicleModel;

// Feeds vehicle tables to VehicleCatalog, from the shipped data, from JSON text or from a file
// path, and checks two results side by side: the models that come back and the messages left in
// the fixture's log. The log collects messages over a whole test, so loops that parse several
// tables clear it before each one; otherwise an earlier case's message could satisfy a later
// check. The last test takes the shipped models on into Drivetrain and compares what it derives
// with the figures in the table.
class Catalog : public EngineFixture {};

TEST_F(Catalog, ShippedTableOffersFireTrucksAndAmbulances) {
  const VehicleCatalog catalog = VehicleCatalog::Load();
  EXPECT_FALSE(log.Contains(engine::LogType::Error, "")) << "the shipped table reads cleanly";
  EXPECT_FALSE(log.Contains(engine::LogType::Warning, ""));
  for (const char* kind : {VehicleModel::kFireTruck, VehicleModel::kAmbulance}) {
    const auto list = catalog.OfKind(kind);
    // Stops the test when the list is too short, because the next check dereferences its first
    // element.
    ASSERT_GE(list.size(), 2u) << kind;
    EXPECT_FALSE(list.front()->selection.locked) << "the first " << kind << " is free to play";
    // A locked vehicle must be obtainable, so it needs both the coin unlock and a price above
    // zero. For an unlocked one the first half of the condition already decides and the price is
    // not looked at.
    for (const VehicleModel* v : list)
      EXPECT_TRUE(!v->selection.locked || (v->selection.unlockThroughCoins && v->selection.price > 0)) << v->name;
  }
  // Inserting into a set reports false for a value it already holds, so the second vehicle with
  // the same name fails and is printed.
  std::set<std::string> names;
  for (const VehicleModel& v : catalog.vehicles()) EXPECT_TRUE(names.insert(v.name).second) << v.name;
  // A vehicle of some third kind would be in neither list, and the sum would fall short of the
  // whole table.
  EXPECT_EQ(catalog.OfKind(VehicleModel::kFireTruck).size() + catalog.OfKind(VehicleModel::kAmbulance).size(),
            catalog.vehicles().size());
}

// Within each group of the entry the numbers all differ, so a value read into a neighbouring
// field's place shows up as a mismatch.
TEST_F(Catalog, ReadsEveryFieldOfAnEntry) {
  const VehicleCatalog c = VehicleCatalog::Parse(R"({"vehicles": [{
      "name": "Test Truck", "kind": "firetruck", "mass": 5000, "power": 200, "topSpeed": 120, "reverseSpeed": 22,
      "drive": "all", "idleRpm": 600, "maxRpm": 3000, "gears": 4,
      "handling": {"steerAngle": 30, "highSpeedSteerAngle": 5, "steerSpeed": 2, "grip": 0.9, "brake": 6},
      "body": {"size": [2, 3, 7], "wheelbase": 4, "track": 1.9, "frontWheels": 1, "wheelRadius": 0.5, "suspensionTravel": 0.3,
               "suspensionStiffness": 60, "suspensionDamping": 0.4},
      "selection": {"speed": 10, "handling": 20, "acceleration": 30, "locked": true, "unlockThroughCoins": true,
                    "price": 750, "info": "soon"}}]})",
                                                 "test.json");
  ASSERT_EQ(c.vehicles().size(), 1u);
  // A reference into the catalog's own list, not a copy. The comparison of addresses further down
  // relies on this to show that Find returns the stored element itself.
  const VehicleModel& v = c.vehicles()[0];
  EXPECT_EQ(v.name, "Test Truck");
  EXPECT_EQ(v.kind, "firetruck");
  EXPECT_FLOAT_EQ(v.mass, 5000);
  EXPECT_FLOAT_EQ(v.power, 200);
  EXPECT_FLOAT_EQ(v.topSpeed, 120);
  EXPECT_FLOAT_EQ(v.reverseSpeed, 22);
  EXPECT_EQ(v.drive, VehicleModel::Drive::All);
  EXPECT_FLOAT_EQ(v.idleRpm, 600);
  EXPECT_FLOAT_EQ(v.maxRpm, 3000);
  EXPECT_EQ(v.gears, 4);
  EXPECT_FLOAT_EQ(v.handling.steerAngle, 30);
  EXPECT_FLOAT_EQ(v.handling.highSpeedSteerAngle, 5);
  EXPECT_FLOAT_EQ(v.handling.steerSpeed, 2);
  EXPECT_FLOAT_EQ(v.handling.grip, 0.9f);
  EXPECT_FLOAT_EQ(v.handling.brake, 6);
  // The list is in the order width, height, length, which become x, y and z.
  EXPECT_EQ(v.body.size, engine::Vector3(2, 3, 7));
  EXPECT_FLOAT_EQ(v.body.wheelbase, 4);
  EXPECT_FLOAT_EQ(v.body.track, 1.9f);
  EXPECT_EQ(v.body.frontWheels, 1);
  EXPECT_FLOAT_EQ(v.body.wheelRadius, 0.5f);
  EXPECT_FLOAT_EQ(v.body.suspensionTravel, 0.3f);
  EXPECT_FLOAT_EQ(v.body.suspensionStiffness, 60);
  EXPECT_FLOAT_EQ(v.body.suspensionDamping, 0.4f);
  EXPECT_EQ(v.selection.speed, 10);
  EXPECT_EQ(v.selection.handling, 20);
  EXPECT_EQ(v.selection.acceleration, 30);
  EXPECT_TRUE(v.selection.locked);
  EXPECT_TRUE(v.selection.unlockThroughCoins);
  EXPECT_EQ(v.selection.price, 750);
  EXPECT_EQ(v.selection.info, "soon");
  EXPECT_EQ(c.Find("Test Truck"), &v);
  EXPECT_EQ(c.Find("Other"), nullptr);
}

// Each case checks three things at once: the exact reason given, that the faulty entry is dropped,
// and that its neighbours on both sides survive.
TEST_F(Catalog, FaultyEntriesAreLoggedAndLeftOut) {
  struct Case {
    const char* entry;
    // Only the middle of the message; the file name, the entry's index and the closing words are
    // added in the loop.
    const char* reported;
  };
  // Round brackets exclude a bound and square ones include it, so a topSpeed of 0 fails at (0,
  // 1000] while a price would fail only below 0. Gears of 2.5 lie inside [1, 12] but are not
  // whole, and idleRpm 900 with maxRpm 800 is refused as a pair.
  const Case cases[] = {
      {R"({"kind": "firetruck"})", "name is missing"},
      {R"({"name": "", "kind": "firetruck"})", "name must be a non-empty text, not \"\""},
      {R"({"name": "A"})", "kind is missing"},
      {R"({"name": "A", "kind": "ambulance", "mass": -5})", "mass must be a number in (0, 1e+07], not -5"},
      {R"({"name": "A", "kind": "ambulance", "power": "lots"})", "power must be a number in (0, 1e+07], not \"lots\""},
      {R"({"name": "A", "kind": "ambulance", "topSpeed": 0})", "topSpeed must be a number in (0, 1000], not 0"},
      {R"({"name": "A", "kind": "ambulance", "gears": 2.5})", "gears must be a whole number in [1, 12], not 2.5"},
      {R"({"name": "A", "kind": "ambulance", "drive": "sideways"})",
       "drive must be one of \"front\", \"rear\", \"all\", not \"sideways\""},
      {R"({"name": "A", "kind": "ambulance", "idleRpm": 900, "maxRpm": 800})", "maxRpm must be above idleRpm"},
      {R"({"name": "A", "kind": "ambulance", "handling": 3})", "handling must be an object { ... }, not 3"},
      {R"({"name": "A", "kind": "ambulance", "handling": {"grip": 0}})", "grip must be a number in (0, 10], not 0"},
      {R"({"name": "A", "kind": "ambulance", "body": {"size": [1, 2]}})",
       "size must be [width, height, length], each above 0, not [1,2]"},
      {R"({"name": "A", "kind": "ambulance", "body": {"size": [1, 0, 3]}})",
       "size must be [width, height, length], each above 0, not [1,0,3]"},
      {R"({"name": "A", "kind": "ambulance", "body": {"frontWheels": 3}})",
       "frontWheels must be a whole number in [1, 2], not 3"},
      {R"({"name": "A", "kind": "ambulance", "selection": {"price": -1}})",
       "price must be a whole number in [0, 1000000000], not -1"},
      {R"({"name": "A", "kind": "ambulance", "selection": {"locked": 1}})", "locked must be true or false, not 1"},
      {R"({"name": "Good", "kind": "ambulance"})", "name \"Good\" is taken by an earlier vehicle"},
      {R"(7)", "must be an object { ... }, not 7"},
  };
  for (const Case& c : cases) {
    log.Clear();
    // The faulty entry goes between two good ones, so its zero-based index is 1 in every case.
    // "Good" has to come first for the duplicate name to clash with it, and "Last" shows that
    // reading goes on after a fault.
    const std::string text =
        std::string(R"({"vehicles": [{"name": "Good", "kind": "firetruck"}, )") + c.entry + R"(, {"name": "Last", "kind": "ambulance"}]})";
    const VehicleCatalog catalog = VehicleCatalog::Parse(text, "vehicles.json");
    ASSERT_EQ(catalog.vehicles().size(), 2u) << c.entry;
    EXPECT_EQ(catalog.vehicles()[0].name, "Good");
    EXPECT_EQ(catalog.vehicles()[1].name, "Last");
    // For the negative mass the whole line reads "vehicles.json: vehicle 1: mass must be a number
    // in (0, 1e+07], not -5; the vehicle is skipped".
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             std::string("vehicles.json: vehicle 1: ") + c.reported + "; the vehicle is skipped"))
        << c.entry;
  }
}

// Field names are matched by exact case: "topspeed" is unknown although "topSpeed" exists. Such a
// slip costs only the field, not the vehicle.
TEST_F(Catalog, UnknownFieldsAreWarnedAboutAndTheEntryKept) {
  const VehicleCatalog c =
      VehicleCatalog::Parse(R"({"vehicles": [{"name": "A", "kind": "firetruck", "topspeed": 90, "body": {"colour": 1}}]})", "t.json");
  ASSERT_EQ(c.vehicles().size(), 1u);
  // The 90 must not reach the model, which keeps the default of a freshly made VehicleModel.
  EXPECT_FLOAT_EQ(c.vehicles()[0].topSpeed, VehicleModel{}.topSpeed);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "t.json: vehicle 0: topspeed is not a field of this table (a typo?); ignored"));
  // An unknown nested field is reported with its path, body.colour, whereas the errors for bad
  // values name the inner field alone, as with grip.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "t.json: vehicle 0: body.colour is not a field of this table (a typo?); ignored"));
}

TEST_F(Catalog, UnreadableTablesGiveNoVehicles) {
  struct Case {
    const char* text;
    const char* reported;
  };
  // The faults move inwards: text that does not parse, a root that is no object, a missing list,
  // and a list of the wrong type. Each gives an empty catalog and one reason for the whole table.
  for (const Case& c : {Case{"", "is not valid JSON"}, Case{"{", "is not valid JSON"},
                        Case{"[]", "must be an object { ... }, not []"}, Case{R"({"cars": []})", "vehicles is missing"},
                        Case{R"({"vehicles": {}})", "vehicles must be a list [ ... ], not {}"}}) {
    log.Clear();
    EXPECT_TRUE(VehicleCatalog::Parse(c.text, "bad.json").vehicles().empty()) << c.text;
    EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string("bad.json: ") + c.reported + "; no vehicle is read"))
        << c.text;
  }
  log.Clear();
  // A file that is not there ends the same way as bad text, with an empty catalog and an error in
  // the log.
  EXPECT_TRUE(VehicleCatalog::LoadFile(dataDir / "missing.json").vehicles().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "cannot be read"));
}

TEST_F(Catalog, DrivetrainDeliversTheRatedPowerAndTopSpeed) {
  const VehicleCatalog catalog = VehicleCatalog::Load();
  for (const VehicleModel& v : catalog.vehicles()) {
    const vehicle::Drivetrain d(v);
    // The peak may differ from the rated power by one percent, so 200 in the table allows 198 to
    // 202.
    EXPECT_NEAR(d.PeakPower(), v.power, v.power * 0.01f) << v.name;
    // Gears count from zero, so gears() - 1 is the top one. Speed gives metres per second, and 3.6
    // turns that into the km/h of the table.
    EXPECT_NEAR(d.Speed(vehicle::Drivetrain::kTopGearRpmShare * v.maxRpm, d.gears() - 1) * 3.6f, v.topSpeed, 0.5f)
        << v.name;
    // Ratios must fall strictly from gear to gear. Starting at 1 gives each gear a lower neighbour
    // to compare with.
    for (int g = 1; g < d.gears(); ++g) EXPECT_LT(d.Ratio(g), d.Ratio(g - 1)) << v.name << " gear " << g;
    EXPECT_EQ(d.Torque(v.maxRpm + 1), 0) << "nothing past the limiter";
  }
}

}  // namespace
