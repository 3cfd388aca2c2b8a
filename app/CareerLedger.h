#pragma once
// The figures a career should show, worked out from the level tables and the game's rules, next to
// the ones the game has stored. A won level pays its reward tiers (level 40 twice: its judge pays in
// the block of levels from 21 and again in its own), and its win is counted once in its group's
// counter (Level, Level2, Level3 of the saved progress); the next-level button counts it once more
// and advances the group's unlock key and "crntlevel" the way loadnextlvl does. So a career played
// with "next level" leaves two counts per won level, and the counts tell how far a saved career is.
#include <array>
#include <string>

namespace sirens::app {

/// Expected and stored progress of one vehicle family's career.
class CareerLedger {
 public:
  /// What the game stores about a family's career.
  struct Progress {
    int coins = 0;                      ///< "gamecoins"
    std::array<int, 3> unlock{};        ///< the family's unlock keys of the three groups
    int crntlevel = 0;                  ///< "crntlevel"
    std::array<int, 3> counters{};      ///< Level, Level2, Level3 of the saved progress

    bool operator==(const Progress&) const = default;
    /// "coins 410, unlock 3/0/0, crntlevel 3, counters 6/0/0".
    std::string Describe() const;
  };

  /// Counts in a group's counter per level won and taken on with "next level".
  static constexpr int kCountsPerLevel = 2;

  /// The family's progress as the preferences and the saved progress hold it now.
  static Progress Read(int mode);
  /// The next level of mode's career as the stored progress stands (1–60), 0 when every level is
  /// won, or -1 when the progress lies at no point of a career (with the reason in why). The unlock
  /// keys tell the won levels of each group up to the last, the counters (which both families
  /// share) whether the last is won too; a count left open is the fire truck's, whose career is
  /// played first.
  static int NextLevel(int mode, std::string& why);
  /// Coins a win of level pays (the reward tiers of the mode's table; twice on level 40).
  static int Reward(int mode, int level);
  /// The preference key of mode's unlock counter of level's group.
  static std::string UnlockKeyName(int mode, int level);
  /// "Level", "Level2" or "Level3": the saved counter of level's group.
  static const char* CounterName(int level);
  /// progress after a win of level: the reward and coins picked up paid, the win counted.
  static Progress AfterWin(int mode, int level, Progress progress, int pickedCoins);
  /// progress after "next level" on level: the win counted again, then the unlock key and
  /// "crntlevel" advanced; a level after the last of its group starts that group at place 0.
  static Progress AfterNext(int level, Progress progress);
};

}  // namespace sirens::app
