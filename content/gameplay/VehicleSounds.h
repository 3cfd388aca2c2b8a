#pragma once
// What a player's vehicle sounds like in a level besides its engine (which the vehicle factory
// gives it) and its siren (content::MountSiren): H sounds the horn; a knock harder than a walking
// pace sets off the hit alarm (at most once while it lasts; a knock on a prop is left to the
// level's hit counter, which sounds its own alarm); and every coin the balance gains rings once.
// The sounds play from a source on the vehicle, so they are heard from where it is.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <memory>

namespace content {

/// A vehicle's horn, hit alarm and coin ring in a level.
class VehicleSounds : public engine::MonoBehaviour {
 public:
  /// Where the horn, the alarm and the coin ring play.
  engine::Ref<engine::AudioSource> effects;
  /// One-shot clips.
  std::shared_ptr<const engine::AudioClip> horn, hitAlarm, coin;
  /// Relative speed of a knock that sets off the alarm, in m/s (above 0).
  float hitSpeed = 2.5f;

  /// Adds the sounds to vehicle, their source on a child "Sounds".
  static VehicleSounds* Equip(engine::GameObject* vehicle);

  /// Notes the coin balance the level starts with.
  void Start() override;
  /// Reads the horn key, and rings for coins gained since the last frame.
  void Update() override;
  /// Sets off the hit alarm on a hard knock.
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void RingForCoins();
  int coins_ = 0;            // the balance last seen
  float alarmUntil_ = -1;    // game time the alarm playing now ends
};

}  // namespace content
