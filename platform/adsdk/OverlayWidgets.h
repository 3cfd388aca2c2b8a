#pragma once
// The widgets of the simulated adverts, built once on the overlay's canvas and shown as needed:
// a strip (the banner, the banner view, the rectangle), the full-screen card of interstitials and
// rewarded videos, and the consent form. They look plainly simulated: flat colours and a
// "SIMULATED ADVERT" tag.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace adsdk {

/// A banner or rectangle: a coloured strip that takes clicks, with a caption.
struct StripWidgets {
  /// The strip (its layout is moved to where the advert goes).
  engine::Ref<engine::GameObject> root;
  /// The strip's layout.
  engine::Ref<engine::RectTransform> layout;
  /// The "SIMULATED ADVERT" tag.
  engine::Ref<engine::RectTransform> tag;
  /// The caption (kind and placement).
  engine::Ref<engine::Text> caption;
  /// The strip as a control: a click is the advert's click.
  engine::Ref<engine::Button> button;
};

/// The full-screen card of an interstitial or a rewarded video, over a backdrop that stops clicks.
struct CardWidgets {
  /// The backdrop, which covers the screen.
  engine::Ref<engine::GameObject> root;
  /// The card: its colour tells the kind; a click on it is the advert's click.
  engine::Ref<engine::Image> card;
  /// The card as a control.
  engine::Ref<engine::Button> cardButton;
  /// The kind ("Interstitial", "Rewarded video").
  engine::Ref<engine::Text> title;
  /// The placement.
  engine::Ref<engine::Text> detail;
  /// What comes next and when ("Close in 3 s", "Reward in 12 s", "Reward: 10 coins").
  engine::Ref<engine::Text> countdown;
  /// The bar of time gone.
  engine::Ref<engine::Image> progress;
  /// The close button, shown once the advert may be closed.
  engine::Ref<engine::Button> close;
  /// The close button's label ("Close", or "Skip (no reward)" for an unfinished video).
  engine::Ref<engine::Text> closeLabel;
};

/// The consent form: a question with two answers, over a backdrop that stops clicks.
struct ConsentWidgets {
  /// The backdrop.
  engine::Ref<engine::GameObject> root;
  /// "Personalised adverts".
  engine::Ref<engine::Button> personalised;
  /// "Non-personalised adverts".
  engine::Ref<engine::Button> nonPersonalised;
};

/// Builds a strip named name under parent, inactive.
StripWidgets BuildStrip(const char* name, engine::Transform* parent, engine::Color color);
/// Places the strip's tag and caption again after its size or anchors changed.
void LayOutStrip(const StripWidgets& strip);
/// Builds the full-screen card ("FullScreen") under parent, inactive.
CardWidgets BuildCard(engine::Transform* parent);
/// Builds the consent form ("ConsentForm") under parent, inactive.
ConsentWidgets BuildConsentForm(engine::Transform* parent);

}  // namespace adsdk
