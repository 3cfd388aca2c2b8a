// Looks from the content's wardrobe: the same seed gives the same look, seeds give a varied
// crowd, each kind wears what marks it out; and the two tables' faults are reported and skipped.
#include "tests/support/EngineFixture.h"

#include "platform/figures/FigurePoseTable.h"
#include "platform/figures/FigureWardrobe.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using engine::Color;
using engine::FigureKind;
using engine::FigureLook;
using engine::FigureWardrobe;

// Dresses figures from the shipped wardrobe by kind and seed, then parses small faulty tables to
// see what is kept. Looks are compared field by field for repeatability, and colours are turned
// into tuples so that sets can count the distinct ones. The two parsing tests check both sides of
// a fault: the line it logs, and the entries around it that must still take effect.
auto Key(const Color& c) { return std::make_tuple(c.r, c.g, c.b); }

bool Same(const FigureLook& a, const FigureLook& b) {
  // Exact comparison of floats is intended: two calls with the same kind and seed should repeat
  // the same arithmetic and agree to the last bit.
  return a.kind == b.kind && a.height == b.height && a.build == b.build && a.hair == b.hair &&
         a.headwear == b.headwear && a.garment == b.garment && a.skin == b.skin && a.shirt == b.shirt &&
         a.trousers == b.trousers && a.hairColor == b.hairColor && a.shoes == b.shoes &&
         a.garmentColor == b.garmentColor && a.headwearColor == b.headwearColor;
}

class FigureLookTest : public sirens::testing::EngineFixture {};

TEST_F(FigureLookTest, TheSameSeedGivesTheSameLookAndSeedsGiveAVariedCrowd) {
  const FigureWardrobe& wardrobe = FigureWardrobe::Get();
  std::set<std::tuple<float, float, float>> shirts, skins;
  std::set<engine::FigureHair> hair;
  for (uint64_t seed = 0; seed < 200; ++seed) {
    const FigureLook look = wardrobe.Dress(FigureKind::Adult, seed);
    EXPECT_TRUE(Same(look, wardrobe.Dress(FigureKind::Adult, seed))) << seed;
    // The height limits come from the palette itself, so retuning the wardrobe's heights does not
    // break this check.
    const FigureWardrobe::Palette& p = wardrobe.PaletteOf(FigureKind::Adult);
    EXPECT_GE(look.height, p.minHeight);
    EXPECT_LE(look.height, p.maxHeight);
    shirts.insert(Key(look.shirt));
    skins.insert(Key(look.skin));
    hair.insert(look.hair);
  }
  // The lower limits on shirts and skins ask for variety without fixing the palette's size,
  // whereas all 200 seeds together must give exactly three hair styles.
  EXPECT_GE(shirts.size(), 10u);
  EXPECT_GE(skins.size(), 6u);
  EXPECT_EQ(hair.size(), 3u);
  EXPECT_FALSE(Same(wardrobe.Dress(FigureKind::Adult, 1), wardrobe.Dress(FigureKind::Adult, 2)));
  // The kind counts as well as the seed: seed 1 must not dress an adult and a child alike.
  EXPECT_FALSE(Same(wardrobe.Dress(FigureKind::Adult, 1), wardrobe.Dress(FigureKind::Child, 1)));
}

TEST_F(FigureLookTest, EachKindWearsWhatMarksItOut) {
  const FigureWardrobe& wardrobe = FigureWardrobe::Get();
  for (uint64_t seed = 0; seed < 20; ++seed) {
    const FigureLook worker = wardrobe.Dress(FigureKind::Worker, seed);
    EXPECT_EQ(worker.headwear, engine::FigureHeadwear::HardHat);
    EXPECT_EQ(worker.garment, engine::FigureGarment::Vest);
    const FigureLook merchant = wardrobe.Dress(FigureKind::Merchant, seed);
    EXPECT_EQ(merchant.headwear, engine::FigureHeadwear::Cap);
    EXPECT_EQ(merchant.garment, engine::FigureGarment::Apron);
    EXPECT_EQ(wardrobe.Dress(FigureKind::Passenger, seed).garment, engine::FigureGarment::Bag);
    EXPECT_EQ(wardrobe.Dress(FigureKind::Medic, seed).garment, engine::FigureGarment::Stripes);
    const FigureLook zombie = wardrobe.Dress(FigureKind::Zombie, seed);
    EXPECT_GT(zombie.skin.g, zombie.skin.r) << "grey-green skin";
    EXPECT_GT(zombie.eyes.r, 0.8f) << "red eyes";
    // The two limits leave a gap between 1.45 and 1.55, so a child and an adult can be told apart
    // by height whatever the seed.
    EXPECT_LT(wardrobe.Dress(FigureKind::Child, seed).height, 1.45f);
    EXPECT_GT(wardrobe.Dress(FigureKind::Adult, seed).height, 1.55f);
  }
}

TEST_F(FigureLookTest, FaultyWardrobeEntriesAreReportedAndSkippedAndKindsInheritTheAdults) {
  // The adult's entry comes last on purpose: the child's, listed first, must still inherit from
  // it, so inheritance cannot depend on the order in the table.
  const FigureWardrobe w = FigureWardrobe::Parse(R"({"kinds": [
    {"kind": "child", "height": [1.0, 1.2]},
    {"kind": "worker", "shirt": [[1, 0, 0]]},
    {"kind": "giant"},
    {"kind": "adult", "skin": [[0.5, 0.4, 0.3, 1]], "build": [0.9, 1.1], "hat": true}
  ]})",
                                                 "looks.json");
  // The child's entry gives only a height, so its skin is the adult's while its own upper limit of
  // 1.2 stays.
  EXPECT_EQ(w.PaletteOf(FigureKind::Child).skin.front(), (Color{0.5f, 0.4f, 0.3f, 1})) << "from the adult's entry";
  EXPECT_FLOAT_EQ(w.PaletteOf(FigureKind::Child).maxHeight, 1.2f);
  // The worker's shirt colour has three numbers where four are needed. That one fault drops the
  // whole entry, and the kind falls back to the adult's palette.
  EXPECT_EQ(w.PaletteOf(FigureKind::Worker).skin.front(), (Color{0.5f, 0.4f, 0.3f, 1})) << "skipped: the adult's";
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "looks.json: kind 1: shirt must be a non-empty list of [red, green, blue, alpha]"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "looks.json: kind 2: kind must be one of"));
  // An unknown field is only a warning: the adult's entry is still used, as the inherited skin
  // above shows.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "looks.json: kind 3: hat is not a field of this table"));
}

TEST_F(FigureLookTest, FaultyPoseEntriesAreReportedAndSkipped) {
  const engine::FigurePoseTable t = engine::FigurePoseTable::Parse(R"({"states": [
    {"name": "idle", "action": "stand"},
    {"name": "dance", "action": "boogie"},
    {"name": "idle", "action": "walk"},
    {"name": "run"},
    {"name": "hop", "action": "cheer"}
  ]})",
                                                                   "poses.json");
  // The first "idle" wins. The later one asking for walk is reported and skipped, so it does not
  // overwrite the action.
  EXPECT_EQ(t.ActionFor("idle"), engine::FigureAction::Stand);
  // Comes after three faulty entries, which shows that reading goes on past them.
  EXPECT_EQ(t.ActionFor("hop"), engine::FigureAction::Cheer);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "poses.json: state 1: action must be one of \"stand\""));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "poses.json: state 2: name \"idle\" is listed earlier"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "poses.json: state 3: action is missing; the state is skipped"));
}

}  // namespace
