#pragma once
// The game stands still under a full-screen advert, as a phone pauses an app while an advert
// covers it: the time scale is held at 0 for as long as the advert shows (a game that sets it
// meanwhile, say a new scene's first frame, is overruled), and the scale the game last asked for
// comes back when the advert goes.

namespace adsdk {

/// Holds the engine's time scale at 0 while a full-screen advert shows.
class GamePause {
 public:
  /// Pauses the game, remembering its time scale.
  void Begin();
  /// Once a frame while paused: a scale the game set since is remembered and overruled.
  void Keep();
  /// Gives the game back the time scale it last asked for.
  void End();
  /// True between Begin and End.
  bool active() const { return active_; }

 private:
  float resume_ = 1.0f;
  bool active_ = false;
};

}  // namespace adsdk
