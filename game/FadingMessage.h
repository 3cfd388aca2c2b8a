#pragma once
// A message shown as the game starts: its label fades out over the first 2.5 s after the
// application started, and then the message goes. Made any later, it goes in its first frame.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

/// Fades its text label out over the application's first DURATION seconds.
class FadingMessage : public engine::MonoBehaviour {
 public:
  /// Seconds after the application started by which the message has faded and goes.
  static constexpr float DURATION = 2.5f;

  /// The label faded.
  engine::Ref<engine::Text> gt;

  /// Takes the label on its object.
  void Awake() override;
  /// Destroys the message once DURATION has passed; sets the label's opacity to 1 − t / DURATION.
  void Update() override;
};
