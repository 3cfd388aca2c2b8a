#pragma once
// A vehicle's siren: a looping sound switched on and off, an event that fires at every switch (a
// light bar follows it), and the class-wide question city traffic asks before it pulls over: is a
// siren sounding near here?
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <vector>

namespace vehicle {

/// The siren on its object (put it on a child of the vehicle, where the sound comes from). It plays
/// its clip on an AudioSource of the same object, added when there is none. A siren sounds while it
/// is on and enabled on an active object; disabling it silences it and keeps it on, so it sounds
/// again when enabled.
class Siren : public engine::MonoBehaviour {
 public:
  Siren() = default;
  /// Copies the settings and the on state; listeners stay with the original.
  Siren(const Siren& other) : MonoBehaviour(other), clip(other.clip), volume(other.volume), on_(other.on_) {}

  /// The looping sound ("siren_fire", "siren_ambulance", "siren_tuk" in the sound bank); taken
  /// up, with the volume, whenever the siren comes on.
  std::shared_ptr<const engine::AudioClip> clip;
  /// The sound's volume in [0, 1].
  float volume = 0.8f;
  /// Called with the new state (true: on) after every switch, not when a switch changes nothing.
  engine::Event<bool> onSwitched;

  /// Whether the siren is switched on.
  bool isOn() const { return on_; }
  /// True while it is on and enabled on an active object: what others hear.
  bool sounding() const { return on_ && isActiveAndEnabled(); }
  /// Switches it on or off: the sound starts or stops and the listeners hear of a change.
  void SetOn(bool on);
  /// Switches it over.
  void Toggle() { SetOn(!on_); }
  /// The source that plays the sound (null before the siren wakes).
  engine::AudioSource* source() const { return source_.get(); }

  /// True when a sounding siren stands within radius metres of position.
  static bool SoundingWithin(const engine::Vector3& position, float radius);
  /// The nearest sounding siren within radius metres of position, or null.
  static Siren* NearestSounding(const engine::Vector3& position, float radius);
  /// Fills out with the positions of the sounding sirens (cleared first, its storage kept); returns their number.
  static int SoundingPositions(std::vector<engine::Vector3>& out);

  /// Finds or adds its sound source (a new one is positioned) and makes it loop.
  void Awake() override;
  /// Joins the sirens that can be heard and plays again if it is on.
  void OnEnable() override;
  /// Leaves them; the sound stops, the switch stays.
  void OnDisable() override;

 private:
  void Sound();

  engine::Ref<engine::AudioSource> source_;
  bool on_ = false;
};

}  // namespace vehicle
