// `sirens levels`: each mode's level table as the game reads it.
#include "app/Session.h"
#include "app/Subcommands.h"
#include "content/gameplay/GamePlayContent.h"
#include "platform/engine/Text.h"

#include <cstdio>
#include <memory>
#include <string>

namespace sirens::app {

namespace {
// Formats the time limit with two-digit seconds, so 2 minutes and 5 seconds give 2:05. A level
// that is not time based gives a dash, whatever its minutes and seconds hold.
std::string Clock(const content::LevelDefinition& level) {
  if (!level.timeBased) return "-";
  char text[16];
  std::snprintf(text, sizeof(text), "%d:%02d", level.minutes, level.seconds);
  return text;
}

// Rewards of type Other are summed over all tiers and named only when above zero: 500 coins with
// Other amounts of 2 and 3 give "500 coins + 5 other".
std::string Rewards(const content::LevelDefinition& level) {
  if (!level.giveReward) return "-";
  int other = 0;
  for (const Reward_Data& tier : level.rewards)
    for (const Reward_Info& info : tier.RewardInfo)
      if (info.RewardType == RewardTypes::Other) other += info.RewardAmount;
  std::string text = engine::Str(level.coins(), " coins");
  if (other > 0) text += engine::Str(" + ", other, " other");
  return text;
}

void PrintTable(const char* title, const char* file, const content::LevelTable& table) {
  std::printf("%s levels (%s)\n", title, file);
  std::printf("%5s  %-12s %10s  %5s  %-22s %s\n", "level", "group", "objectives", "clock", "rewards", "title");
  // The group is passed with its length as the precision, so it needs no terminating null. The
  // column widths repeat those of the heading above and have to change with them.
  for (const content::LevelDefinition& l : table.levels)
    std::printf("%5d  %-12.*s %10zu  %5s  %-22s %s\n", l.level, static_cast<int>(l.group().size()), l.group().data(),
                l.objectives.size(), Clock(l).c_str(), Rewards(l).c_str(), l.title.c_str());
}

int RunLevels(const Options& options, const std::string& mode) {
  if (!BootForTool(options)) return 2;
  const content::GamePlayContent& content = content::GamePlayContent::Shipped();
  // A fault in either table stops the command, even when only the other one was asked for.
  if (!content.faults.empty()) {
    for (const std::string& fault : content.faults) std::fprintf(stderr, "sirens: %s\n", fault.c_str());
    return 2;
  }
  // An empty mode passes both tests and prints both tables, with the blank line between them.
  if (mode != "ambulance") PrintTable("Fire-truck", "data/levels/fire.json", content.fire);
  if (mode.empty()) std::printf("\n");
  if (mode != "fire") PrintTable("Ambulance", "data/levels/ambulance.json", content.ambulance);
  return 0;
}
}  // namespace

void AddLevelsCommand(CLI::App& cli, Options& options, std::function<int()>& action) {
  CLI::App* command = cli.add_subcommand("levels", "Print each mode's levels: group, objectives, clock and rewards");
  // The parser writes the mode after this function has returned, so the callback shares ownership
  // of the string to keep it alive.
  auto mode = std::make_shared<std::string>();
  command->add_option("--mode", *mode, "Only this mode's table: fire or ambulance")->check(CLI::IsMember({"fire", "ambulance"}));
  command->add_option("--content-dir", options.contentDir, "Folder of the game content")->check(CLI::ExistingDirectory);
  command->callback([&options, &action, mode] {
    action = [&options, mode] { return RunLevels(options, *mode); };
  });
}

}  // namespace sirens::app
