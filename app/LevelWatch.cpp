/*
 * Keeps a small record of the running level by looking at the level controller and the game
 * manager after each frame. Observe notes the start once the controller has its vehicle, then the
 * first moment the level was decided, then the outcome once a panel shows. The times and coins
 * reported are differences from that start, and a negative time means not yet.
 */
#include "app/LevelWatch.h"

#include "common/GameManager.h"
#include "game/OptionalObject.h"
#include "game/Tarro_GameController.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "progress/PreferenceKeys.h"

#include <cstdio>

namespace sirens::app {

void LevelWatch::Observe() {
  const Tarro_GameController* c = Tarro_GameController::instance.get();
  if (!c) return;
  const double now = engine::Time::timeAsDouble();
  if (!started()) {
    if (!c->PlayerMain) return;  // the controller's start-up has not run yet
    startedAt_ = now;
    coinsAtStart_ = PreferenceKeys::gamecoins.Get();
  }
  const GameManager& game = GameManager::Instance();
  // The decision can come before its panel: a start at 2, the last objective at 62 and the panel
  // at 65 give 60 seconds used, not 63.
  if (decidedAt_ < 0 && (game.Objectives == 0 || game.GameStatus == "Loose")) decidedAt_ = now;
  const Game_Dialogues& d = c->Game_Elements;
  constexpr auto Shown = OptionalObject::Shown;
  if (outcome_ == Outcome::Playing) {
    // The failure panel is tested first, so it wins if both kinds show; once set, the outcome
    // stays.
    if (Shown(d.LevelFailed))
      outcome_ = Outcome::Lost;
    else if (Shown(d.LevelComplete) || Shown(d.FinalComplete))
      outcome_ = Outcome::Won;
    // A panel can show without the test above having matched; its own moment then stands in.
    if (outcome_ != Outcome::Playing && decidedAt_ < 0) decidedAt_ = now;
  }
}

double LevelWatch::secondsUsed() const {
  if (!started()) return 0;
  return (decidedAt_ >= 0 ? decidedAt_ : engine::Time::timeAsDouble()) - startedAt_;
}

int LevelWatch::coinsPaid() const { return started() ? PreferenceKeys::gamecoins.Get() - coinsAtStart_ : 0; }

const char* LevelWatch::Name(Outcome outcome) {
  switch (outcome) {
    case Outcome::Won: return "won";
    case Outcome::Lost: return "lost";
    case Outcome::Playing: return "playing";
  }
  return "";
}

std::string LevelWatch::Summary() const {
  const Tarro_GameController* c = Tarro_GameController::instance.get();
  if (!c || !started()) return "Level: no level was started";
  char used[32];
  std::snprintf(used, sizeof(used), "%.2f", secondsUsed());
  std::string line = engine::Str("Level ", c->currentLevel, ": ", Name(outcome_), " after ", used, " s, ", coinsPaid(),
                                 " coins gained, clock ", c->time.empty() ? "-" : c->time);
  if (c->PlayerMain) line += engine::Str(", vehicle at ", c->PlayerMain->transform()->position());
  return line;
}

}  // namespace sirens::app
