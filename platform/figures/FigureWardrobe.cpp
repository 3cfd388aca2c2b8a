/*
 * Reads a palette per figure kind from JSON and draws looks from them by seed. Parse takes the
 * adult's entry first, lets each other entry overwrite a copy of that palette, and finally gives
 * the adult's palette to kinds without an accepted entry. Dress starts a new generator on each
 * call, so a look depends only on the kind, the seed and the palette. The order of its draws is
 * part of the result: an extra draw in the middle would change the choices after it.
 */
#include "platform/figures/FigureWardrobe.h"

#include "platform/engine/ContentTable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Hash.h"
#include "platform/engine/TableReader.h"
#include "platform/engine/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>
#include <optional>

namespace engine {

namespace {
using nlohmann::json;
using Palette = FigureWardrobe::Palette;

// In FigureKind's order, since positions are cast to the enum; the adult must stay first, because
// Parse looks for kKinds[0] and keeps the shared base in palettes_[0].
constexpr std::array<std::string_view, kFigureKinds> kKinds = {"adult",  "child",     "worker", "merchant",
                                                               "zombie", "passenger", "medic"};
constexpr std::array<std::string_view, 3> kHair = {"short", "long", "bald"};
constexpr std::array<std::string_view, 3> kHeadwear = {"none", "cap", "hardhat"};
constexpr std::array<std::string_view, 5> kGarments = {"none", "apron", "vest", "bag", "stripes"};

// Replaces out only when at least one name was read, so a missing or empty list keeps the base's
// entries and Pick never meets an empty one. The names must stand in the order of E's values.
template <typename E>
void ReadNames(const json& e, TableReader& r, const char* key, std::span<const std::string_view> names,
               std::vector<E>& out) {
  std::vector<int> indices;
  r.Choices(e, "", key, indices, names);
  if (indices.empty()) return;
  out.clear();
  for (int i : indices) out.push_back(static_cast<E>(i));
}

// One kind's entry over base (the adult's palette, or the built-in one for the adult itself).
Palette ReadPalette(const json& e, TableReader& r, const Palette& base) {
  Palette p = base;
  r.KnownKeys(e, "", {"kind", "height", "build", "skin", "shirt", "trousers", "hair", "shoes", "garmentColor",
                      "headwearColor", "hairStyles", "headwear", "garments", "trim", "eyes"});
  r.Range(e, "", "height", p.minHeight, p.maxHeight, 0.5f, 2.5f, false);
  r.Range(e, "", "build", p.minBuild, p.maxBuild, 0.6f, 1.6f, false);
  r.Colours(e, "", "skin", p.skin);
  r.Colours(e, "", "shirt", p.shirt);
  r.Colours(e, "", "trousers", p.trousers);
  r.Colours(e, "", "hair", p.hair);
  r.Colours(e, "", "shoes", p.shoes);
  r.Colours(e, "", "garmentColor", p.garmentColor);
  r.Colours(e, "", "headwearColor", p.headwearColor);
  ReadNames(e, r, "hairStyles", kHair, p.hairStyles);
  ReadNames(e, r, "headwear", kHeadwear, p.headwear);
  ReadNames(e, r, "garments", kGarments, p.garments);
  r.Colour(e, "trim", p.trim);
  r.Colour(e, "eyes", p.eyes);
  return p;
}

// The kind an entry names, or nothing (with the fault recorded).
std::optional<FigureKind> KindOf(const json& e, TableReader& r) {
  if (!r.Object(e, "") || !r.Member(e, "", "kind", true)) return std::nullopt;
  int kind = -1;
  r.Choice(e, "kind", kind, kKinds);
  // The cast happens only without a fault, so the starting -1 never becomes a kind.
  return r.ok() ? std::optional(static_cast<FigureKind>(kind)) : std::nullopt;
}

// Draws of one look: a splitmix64 sequence started from the seed and the kind.
class Draws {
 public:
  // The kind joins the seed so that a child and a worker with the same seed start from different
  // inputs; seed 0 with Adult mixes 1.
  Draws(uint64_t seed, FigureKind kind) : state_(Mix64(seed * kMixStep + static_cast<uint64_t>(kind) + 1)) {}
  /// A value in [0, 1).
  float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
  /// One entry of list.
  template <typename T>
  const T& Pick(const std::vector<T>& list) {
    // The list must not be empty, as the remainder would divide by zero. With three entries the
    // index is 0, 1 or 2.
    return list[Next() % list.size()];
  }

 private:
  // Unsigned overflow of the state simply wraps. Unit keeps the top 24 bits, which a float holds
  // exactly, so its largest value is 16777215/16777216, still below 1.
  uint64_t Next() { return Mix64(state_ += kMixStep); }
  uint64_t state_;
};
}  // namespace

const FigureWardrobe& FigureWardrobe::Get() {
  static ContentTable<FigureWardrobe> table("Figure wardrobe", "Resources/Figures/looks.json", &Parse,
                                            "every figure looks the same");
  return table.Get();
}

FigureWardrobe FigureWardrobe::Parse(std::string_view text, std::string_view source) {
  FigureWardrobe wardrobe;
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("kinds") || !root["kinds"].is_array()) {
    Debug::LogError(Str(source, ": not a figure wardrobe (an object with a \"kinds\" array)"));
    return wardrobe;
  }
  const json& list = root["kinds"];
  // The adult's entry first: the other kinds start from its palette.
  std::vector<size_t> order(list.size());
  // Reordering positions rather than entries keeps i as the place in the file for error messages.
  // Zombie, adult, child gives the order 1, 0, 2.
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_partition(order.begin(), order.end(), [&list](size_t i) {
    return list[i].is_object() && list[i].contains("kind") && list[i]["kind"] == kKinds[0];
  });
  std::array<bool, kFigureKinds> seen{};
  for (size_t i : order) {
    TableReader reader(source, "kind", i);
    const std::optional<FigureKind> kind = KindOf(list[i], reader);
    if (kind && seen[static_cast<size_t>(*kind)]) reader.Fail("kind", "is listed earlier");
    // Mixing a temporary with an existing palette makes the conditional yield a new Palette either
    // way, and the reference keeps it alive for this pass. Without an accepted adult entry,
    // palettes_[0] still holds the built-in defaults.
    const Palette& base = kind == FigureKind::Adult ? Palette{} : wardrobe.palettes_[0];
    Palette palette = reader.ok() ? ReadPalette(list[i], reader, base) : Palette{};
    if (!reader.ok()) {
      Debug::LogError(Str(reader.Where(), ": ", reader.error(), "; the kind is skipped"));
      continue;
    }
    // Marked only once the entry is accepted, so a faulty entry does not make a later one of its
    // kind a duplicate.
    seen[static_cast<size_t>(*kind)] = true;
    wardrobe.palettes_[static_cast<size_t>(*kind)] = std::move(palette);
  }
  for (size_t k = 1; k < kFigureKinds; ++k)
    if (!seen[k]) wardrobe.palettes_[k] = wardrobe.palettes_[0];
  return wardrobe;
}

FigureLook FigureWardrobe::Dress(FigureKind kind, uint64_t seed) const {
  const Palette& p = PaletteOf(kind);
  Draws draws(seed, kind);
  FigureLook look;
  look.kind = kind;
  // Each field takes its draws in this fixed order, so a look never changes with the code's layout.
  const float tall = (draws.Unit() + draws.Unit()) * 0.5f;  // most near the middle of the range
  // Draws of 0.2 and 0.6 give tall 0.4, which in a range of 1.6 to 1.9 m is 1.72 m.
  look.height = p.minHeight + (p.maxHeight - p.minHeight) * tall;
  look.build = p.minBuild + (p.maxBuild - p.minBuild) * draws.Unit();
  // A list with one entry still uses up a draw, so lengthening the shirt list, say, leaves the
  // trousers chosen for a seed as they were.
  look.skin = draws.Pick(p.skin);
  look.shirt = draws.Pick(p.shirt);
  look.trousers = draws.Pick(p.trousers);
  look.hairColor = draws.Pick(p.hair);
  look.shoes = draws.Pick(p.shoes);
  look.garmentColor = draws.Pick(p.garmentColor);
  look.headwearColor = draws.Pick(p.headwearColor);
  look.hair = draws.Pick(p.hairStyles);
  look.headwear = draws.Pick(p.headwear);
  look.garment = draws.Pick(p.garments);
  look.trim = p.trim;
  look.eyes = p.eyes;
  return look;
}

}  // namespace engine
