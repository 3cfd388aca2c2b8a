/*
 * Loads the recipe table, checks its fields and turns recipes into shared clips on demand. Parse
 * runs ReadRecipe on the table's entries, which in turn runs ReadPart on each voice. Get looks in
 * the clips made so far, then renders the matching recipe and stores the result, so the cost of
 * synthesis falls on the first request for a name.
 */
#include "platform/audio/SoundBank.h"

#include "platform/audio/Synthesizer.h"
#include "platform/engine/ContentTable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/TableReader.h"
#include "platform/engine/Text.h"

#include <map>

namespace engine {

namespace {
using nlohmann::json;

// The longest clip a recipe may ask for, in seconds (a background loop).
constexpr float kLongestClip = 60;

// Recipes and the clips made from them live in one object, so a newly parsed table starts with an
// empty cache. The std::less<> comparator lets Get search by string_view without building a
// string.
struct Bank {
  std::vector<ClipRecipe> recipes;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;  // made so far
};

Bank& TheBank() {
  static ContentTable<Bank> bank(
      "Sound bank", "Resources/Audio/clips.json",
      [](std::string_view text, std::string_view source) { return Bank{SoundBank::Parse(text, source), {}}; },
      "the game has no sounds");
  return bank.Get();
}

// Fields start from the defaults in ClipRecipe::Part. The Number calls that pass true are those
// whose documented range includes 0, where 0 often means "none" or "to the end"; hz has to be
// above 0.
ClipRecipe::Part ReadPart(const json& j, std::string_view field, TableReader& r) {
  ClipRecipe::Part p;
  r.KnownKeys(j, field,
              {"wave", "start", "length", "hz", "toHz", "fmHz", "fmDepth", "fmSquare", "volume", "attack", "release",
               "tremoloHz", "tremoloDepth", "lowpass"});
  int wave = 0;
  r.Choice(j, "wave", wave, {"sine", "square", "saw", "triangle", "noise"});
  // The cast relies on the names above standing in the order of the Wave enum: "saw" is at index
  // 2, as is Wave::Saw. A new shape must be added at the same place in both.
  p.wave = static_cast<ClipRecipe::Wave>(wave);
  r.Number(j, "start", p.start, 0, kLongestClip, true);
  r.Number(j, "length", p.length, 0, kLongestClip, true);
  r.Number(j, "hz", p.hz, 0, 20000);
  r.Number(j, "toHz", p.toHz, 0, 20000, true);
  r.Number(j, "fmHz", p.fmHz, 0, 1000, true);
  r.Number(j, "fmDepth", p.fmDepth, 0, 10000, true);
  r.Bool(j, "fmSquare", p.fmSquare);
  r.Number(j, "volume", p.volume, 0, 1, true);
  r.Number(j, "attack", p.attack, 0, kLongestClip, true);
  r.Number(j, "release", p.release, 0, kLongestClip, true);
  r.Number(j, "tremoloHz", p.tremoloHz, 0, 1000, true);
  r.Number(j, "tremoloDepth", p.tremoloDepth, 0, 1, true);
  r.Number(j, "lowpass", p.lowpass, 0, 20000, true);
  return p;
}

ClipRecipe ReadRecipe(const json& e, TableReader& r) {
  ClipRecipe recipe;
  r.KnownKeys(e, "", {"name", "length", "loop", "parts"});
  r.Text(e, "name", recipe.name, true);
  r.Number(e, "length", recipe.length, 0, kLongestClip);
  bool loop = false;
  r.Bool(e, "loop", loop);  // documents how the clip is meant to be used; sources choose
  const json* parts = r.List(e, "", "parts", true);
  if (!parts) return recipe;
  if (parts->empty()) r.Fail("parts", "needs at least one part");
  for (size_t i = 0; i < parts->size(); ++i) {
    const std::string field = TableReader::Index("parts", i);
    if (!r.Object((*parts)[i], field)) break;
    const ClipRecipe::Part& part = recipe.parts.emplace_back(ReadPart((*parts)[i], field, r));
    // Tested after the part has been read without a fault, so the message is about real values. In
    // a clip of 2 s a part starting at 2 is refused, since it would have no samples to fill.
    if (r.ok() && part.start >= recipe.length)
      r.Fail(TableReader::Join(field, "start"),
             Str("must lie before the clip's end at ", recipe.length, ", not ", part.start));
  }
  return recipe;
}
}  // namespace

std::vector<ClipRecipe> SoundBank::Parse(std::string_view text, std::string_view source) {
  return TableReader::ReadRecords<ClipRecipe>(text, source, "clips", "clip", ReadRecipe,
                                              [](const ClipRecipe& r) { return r.name; });
}

const std::vector<ClipRecipe>& SoundBank::Recipes() { return TheBank().recipes; }

std::shared_ptr<const AudioClip> SoundBank::Get(std::string_view name) {
  // A reference, not a copy: the clip stored below has to land in the shared bank.
  Bank& bank = TheBank();
  if (auto it = bank.clips.find(name); it != bank.clips.end()) return it->second;
  for (const ClipRecipe& recipe : bank.recipes) {
    if (recipe.name != name) continue;
    auto clip = AudioClip::Create(recipe.name, Synthesizer::Render(recipe, kRate), kRate);
    bank.clips.emplace(recipe.name, clip);
    return clip;
  }
  // A miss is not remembered, so each request for an unknown name searches the recipes and warns
  // again.
  Debug::LogWarning(Str("Sound bank: no clip named \"", name, "\""));
  return nullptr;
}

}  // namespace engine
