#pragma once
// The framework's offer wall: its panel is hidden on the first frame and after a completed
// rewarded video, which also marks the session's advert as seen (GameManager::SessionAd).
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

/// The offer-wall panel's controller.
class Tarro_OfferWall : public engine::MonoBehaviour {
 public:
  /// Whether the scene offers the wall (configuration; nothing reads it).
  bool EnabeOfferWall = false;
  /// The offer-wall panel.
  engine::Ref<engine::GameObject> OfferWall;
  /// The advert sequence the wall belongs to (configuration; nothing reads it).
  int SequenceID = 0;

  /// Hides the panel; when there is one and no session advert was seen, waits 2 s (and shows nothing).
  void Start() override;
  /// Marks the session's advert as seen and hides the panel.
  void RewardedVideoCompleted();
  /// Does nothing.
  void ShowRewardedVideo() {}

 private:
  engine::Routine WaitForOffer();
};
