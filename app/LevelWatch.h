#pragma once
// Watches the level of a gameplay scene from outside, frame by frame: when it started, when and
// how its outcome was decided (won once a completion panel shows, lost once the failure panel
// shows), and the coins the player gained meanwhile. The autoplay and the end of a session report
// from it.
#include <string>

namespace sirens::app {

/// An observer of the running level.
class LevelWatch {
 public:
  /// How the level stands.
  enum class Outcome { Playing, Won, Lost };

  /// Looks at the scene after a frame.
  void Observe();
  /// True once the level controller has started the level.
  bool started() const { return startedAt_ >= 0; }
  /// How the level stands.
  Outcome outcome() const { return outcome_; }
  /// Game seconds from the start to the moment the outcome was decided (to now while playing).
  double secondsUsed() const;
  /// Coins gained since the start.
  int coinsPaid() const;
  /// "won", "lost" or "playing".
  static const char* Name(Outcome outcome);
  /// One line on the level and the vehicle, for the end of a session.
  std::string Summary() const;

 private:
  double startedAt_ = -1;
  double decidedAt_ = -1;
  int coinsAtStart_ = 0;
  Outcome outcome_ = Outcome::Playing;
};

}  // namespace sirens::app
