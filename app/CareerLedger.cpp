/*
 * Works out what a career's stored figures should be and reads what they are, so a caller can
 * compare the two. Read takes a snapshot of the preferences and the saved progress; AfterWin and
 * AfterNext each return a changed copy of such a snapshot, and nothing here writes to the store.
 * NextLevel turns stored figures back into a level number, and needs the unlock keys of both
 * families because the counters are common to them. Levels count from 1, groups and places from 0.
 */
#include "app/CareerLedger.h"

#include "content/gameplay/GamePlayContent.h"
#include "game/LevelGroups.h"
#include "progress/PreferenceKeys.h"
#include "progress/SaveData.h"
#include "platform/engine/Text.h"

#include <algorithm>

namespace sirens::app {

namespace {
// A coin picked up on the road pays this much.
constexpr int kCoinPickUp = 5;
// The level whose judge pays twice.
constexpr int kDoublePayLevel = 40;
// loadnextlvl leaves "crntlevel" alone from this place on.
constexpr int kLastAdvancingPlace = 18;

constexpr int kGroups = LevelGroups::kLevels / LevelGroups::kLevelsPerGroup;

// Level 20 is group 0, place 19; level 21 is group 1, place 0.
int GroupOf(int level) { return (level - 1) / LevelGroups::kLevelsPerGroup; }
int PlaceOf(int level) { return (level - 1) % LevelGroups::kLevelsPerGroup; }

const PreferenceKey& UnlockKey(int mode, int group) {
  return *LevelGroups::UnlockKey(LevelGroups::ModeNameOf(group * LevelGroups::kLevelsPerGroup + 1), mode);
}
}  // namespace

std::string CareerLedger::Progress::Describe() const {
  return engine::Str("coins ", coins, ", unlock ", unlock[0], "/", unlock[1], "/", unlock[2], ", crntlevel ", crntlevel,
                     ", counters ", counters[0], "/", counters[1], "/", counters[2]);
}

// Only the unlock keys depend on mode; coins, "crntlevel" and the counters are one set for both
// families. Without a SaveData instance the counters stay 0.
CareerLedger::Progress CareerLedger::Read(int mode) {
  Progress p;
  p.coins = PreferenceKeys::gamecoins.Get();
  for (int g = 0; g < kGroups; ++g) p.unlock[static_cast<size_t>(g)] = UnlockKey(mode, g).Get();
  p.crntlevel = PreferenceKeys::crntlevel.Get();
  if (const SaveData* save = SaveData::Instance.get()) p.counters = {save->Level, save->Level2, save->Level3};
  return p;
}

int CareerLedger::NextLevel(int mode, std::string& why) {
  constexpr int perGroup = LevelGroups::kLevelsPerGroup;
  const std::array<Progress, 2> families{Read(0), Read(1)};
  std::array<std::array<int, kGroups>, 2> won{};
  for (size_t g = 0; g < kGroups; ++g) {
    const int counts = families[0].counters[g];
    // Half the count is the wins of both families together. An unlock key stops at 19, so a
    // group's 20th win shows only as a remainder: counter 40 with keys 19 and 0 leaves 20 - 19 - 0
    // = 1, which makes 20 wins for the fire truck.
    int open = counts / kCountsPerLevel - families[0].unlock[g] - families[1].unlock[g];
    for (size_t f = 0; f < 2; ++f) {
      won[f][g] = families[f].unlock[g];
      if (won[f][g] == perGroup - 1 && open > 0) {
        won[f][g] += 1;
        open -= 1;
      }
    }
    // An odd count is a win not yet taken on with "next level"; a remainder below 0 means the keys
    // claim more wins than were counted.
    if (counts % kCountsPerLevel != 0 || open != 0) {
      why = engine::Str("the ", CounterName(static_cast<int>(g) * perGroup + 1), " counter is ", counts,
                        ", which the unlock keys ", families[0].unlock[g], " and ", families[1].unlock[g],
                        " do not explain");
      return -1;
    }
  }
  const auto& mine = won[static_cast<size_t>(mode)];
  for (size_t g = 1; g < kGroups; ++g)
    if (mine[g] > 0 && mine[g - 1] < perGroup) {
      why = engine::Str("levels of group ", g + 1, " are won before group ", g, " is finished");
      return -1;
    }
  // Groups are filled in order, so 20 wins in the first and 5 in the second give 1 * 20 + 5 + 1 =
  // level 26.
  for (size_t g = 0; g < kGroups; ++g)
    if (mine[g] < perGroup) return static_cast<int>(g) * perGroup + mine[g] + 1;
  return 0;
}

std::string CareerLedger::UnlockKeyName(int mode, int level) { return std::string(UnlockKey(mode, GroupOf(level)).name); }

const char* CareerLedger::CounterName(int level) {
  static constexpr std::array<const char*, kGroups> kNames{"Level", "Level2", "Level3"};
  return kNames[static_cast<size_t>(GroupOf(level))];
}

int CareerLedger::Reward(int mode, int level) {
  const auto& levels = content::GamePlayContent::Shipped().Levels(mode).levels;
  if (level < 1 || level > static_cast<int>(levels.size())) return 0;
  const content::LevelDefinition& def = levels[static_cast<size_t>(level - 1)];
  if (!def.giveReward) return 0;
  return def.coins() * (level == kDoublePayLevel ? 2 : 1);
}

CareerLedger::Progress CareerLedger::AfterWin(int mode, int level, Progress progress, int pickedCoins) {
  progress.coins += Reward(mode, level) + kCoinPickUp * pickedCoins;
  progress.counters[static_cast<size_t>(GroupOf(level))] += 1;
  return progress;
}

CareerLedger::Progress CareerLedger::AfterNext(int level, Progress progress) {
  const size_t group = static_cast<size_t>(GroupOf(level));
  progress.counters[group] += 1;
  if (progress.crntlevel <= kLastAdvancingPlace) {
    // The key moves only when the level played is the first one not yet unlocked past; replaying
    // an earlier place leaves it alone.
    if (progress.unlock[group] == progress.crntlevel) progress.unlock[group] += 1;
    progress.crntlevel += 1;
  }
  // After level 20 "crntlevel" is still 19, and this sets it to 0 for level 21. After level 60
  // there is no next group and it stays.
  if (level < LevelGroups::kLevels && GroupOf(level + 1) != GroupOf(level)) progress.crntlevel = PlaceOf(level + 1);
  return progress;
}

}  // namespace sirens::app
