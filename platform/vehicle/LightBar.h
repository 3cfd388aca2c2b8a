#pragma once
// The flashing lamps of an emergency vehicle. Its lamps (renderers of the vehicle's look) fall in
// two groups that light in turn while the bar flashes: the first for the first half of each
// period, the second for the second half, from the moment flashing starts, on game time. A lit
// lamp shows its colour and glows with it; an unlit one shows a dark tint of it. On a vehicle
// with a siren the bar follows the siren, flashing while it is switched on; a showroom leaves it
// flashing.
#include "platform/engine/Color.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"

#include <vector>

namespace vehicle {

class Siren;

/// Two groups of lamps lit in turn.
class LightBar : public engine::MonoBehaviour {
 public:
  /// One lamp: its renderer, its group (0 or 1) and its colour when lit.
  struct Lamp {
    engine::Ref<engine::Renderer> renderer;
    int group = 0;
    engine::Color lit;
  };
  /// The lamps.
  std::vector<Lamp> lamps;
  /// Seconds of one flash cycle (above 0).
  float period = 0.6f;
  /// How strongly a lit lamp glows: its emitted light over its colour.
  float glow = 1.2f;
  /// Share of its colour an unlit lamp shows.
  float dim = 0.28f;

  /// Adds renderer to group (0 or 1), lit in colour, and shows it as the bar stands.
  void AddLamp(engine::Renderer* renderer, int group, engine::Color colour);
  /// Starts flashing (from the first group, at once) or stops it (every lamp unlit).
  void SetFlashing(bool on);
  /// Flashes from now on while siren is switched on, taking its state at once.
  void Follow(Siren& siren);
  /// True while flashing.
  bool flashing() const { return flashing_; }
  /// The group lit now, or -1 when none is.
  int LitGroup() const;

  /// Shows the lamps as the bar stands.
  void OnEnable() override;
  /// Switches the lamps when the lit group changes.
  void Update() override;

 private:
  void Show(int group);

  bool flashing_ = false;
  float since_ = 0;   // game time when flashing started
  int shown_ = -2;    // the group the lamps show lit (-1 none, -2 not shown yet)
};

}  // namespace vehicle
