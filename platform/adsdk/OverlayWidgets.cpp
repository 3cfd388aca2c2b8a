/*
 * Builds the object trees of the strip, the full-screen card and the consent form under a given
 * parent, and returns handles to the parts that change or take clicks. Each tree is switched off
 * once it is complete, and the strip's caption and the card's texts start empty, so whoever shows
 * them fills them in first. The shared tag, colours and anchor points keep the three alike.
 */
#include "platform/adsdk/OverlayWidgets.h"

#include "platform/ui/Widgets.h"

namespace adsdk {

namespace w = engine::widgets;
using engine::Color;
using engine::TextAnchor;
using engine::Vector2;

namespace {
constexpr Vector2 kMiddle{0.5f, 0.5f}, kTop{0.5f, 1.0f}, kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f},
    kBottom{0.5f, 0.0f};
constexpr Color kInk{0.08f, 0.08f, 0.1f, 1.0f};
constexpr Color kPaper{0.96f, 0.96f, 0.94f, 1.0f};
constexpr Color kBackdrop{0.03f, 0.03f, 0.05f, 0.88f};

constexpr Vector2 kTagOffset{6, -6};
// Taken off the strip's width in total: a 640 wide strip leaves 600 for the caption, the width
// BuildStrip starts with.
constexpr float kCaptionMargin = 40;

// The little dark tag ("SIMULATED ADVERT") at the top-left corner of an advert.
engine::RectTransform* Tag(engine::Transform* parent, int fontSize, const std::string& text) {
  // The width is estimated from the number of characters, not measured: the 16 of "SIMULATED
  // ADVERT" at size 12 give 12 * (0.62 * 16 + 1), about 131, by 18 high.
  const Vector2 size{fontSize * (0.62f * static_cast<float>(text.size()) + 1.0f), fontSize * 1.5f};
  engine::Image* tag = w::Panel("Tag", parent, kTopLeft, kTagOffset, size, kInk);
  // The tag must not catch clicks meant for the advert beneath it.
  tag->raycastTarget = false;
  w::Label("Text", tag->transform(), kMiddle, {0, 0}, size, fontSize, text)->color = kPaper;
  return tag->rectTransform();
}

constexpr const char* kAdvertTag = "SIMULATED ADVERT";
}  // namespace

StripWidgets BuildStrip(const char* name, engine::Transform* parent, Color color) {
  engine::Image* strip = w::Panel(name, parent, kBottom, {0, 0}, {640, 64}, color);
  StripWidgets out;
  out.root = strip->gameObject();
  out.layout = strip->rectTransform();
  out.tag = Tag(strip->transform(), 12, kAdvertTag);
  out.caption = w::Label("Caption", strip->transform(), kMiddle, {0, 0}, {600, 40}, 20, "");
  out.caption->color = kInk;
  // The button sits on the strip's own object, so the strip as a whole is the click area.
  out.button = strip->gameObject()->AddComponent<engine::Button>();
  strip->gameObject()->SetActive(false);
  return out;
}

void LayOutStrip(const StripWidgets& strip) {
  // Uses the same offset as Tag, so laying a strip out again leaves the tag where it was built,
  // relative to the corner.
  strip.tag->SetAnchoredPosition(kTagOffset);
  engine::RectTransform* caption = strip.caption->rectTransform();
  caption->sizeDelta = {strip.layout->sizeDelta.x - kCaptionMargin, 40};
  caption->SetAnchoredPosition({0, -6});
}

CardWidgets BuildCard(engine::Transform* parent) {
  engine::Image* backdrop = w::Fill("FullScreen", parent, kBackdrop);
  engine::Image* card = w::Panel("Card", backdrop->transform(), kMiddle, {0, 0}, {820, 460}, kPaper);
  engine::Transform* c = card->transform();
  Tag(c, 16, kAdvertTag);
  CardWidgets out;
  out.root = backdrop->gameObject();
  out.card = card;
  out.cardButton = card->gameObject()->AddComponent<engine::Button>();
  out.title = w::Label("Title", c, kTop, {0, -90}, {760, 70}, 52, "");
  out.detail = w::Label("Detail", c, kTop, {0, -170}, {760, 40}, 24, "");
  out.countdown = w::Label("Countdown", c, kTop, {0, -250}, {760, 50}, 32, "");
  // The card starts in this same colour, so these texts can be read only once the card has been
  // given the colour of its kind.
  for (engine::Text* t : {out.title.get(), out.detail.get(), out.countdown.get()}) t->color = kPaper;
  engine::Image* track = w::Panel("Track", c, kBottom, {0, 60}, {640, 16}, {0, 0, 0, 0.35f});
  // Track and bar both ignore clicks, so a click on them still counts as one on the card.
  track->raycastTarget = false;
  engine::Image* bar = w::Fill("Progress", track->transform(), kPaper);
  bar->raycastTarget = false;
  out.progress = bar;
  out.close = w::LabelledButton("Close", c, kTopRight, {-12, -12}, {230, 56}, kInk, "Close", 24);
  // Relies on LabelledButton naming its text child "Label"; the chain has no check for a child
  // that is not found.
  out.closeLabel = out.close->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
  out.closeLabel->color = kPaper;
  // Switched off apart from the backdrop, so showing the card does not bring up the close button
  // with it.
  out.close->gameObject()->SetActive(false);
  backdrop->gameObject()->SetActive(false);
  return out;
}

ConsentWidgets BuildConsentForm(engine::Transform* parent) {
  engine::Image* backdrop = w::Fill("ConsentForm", parent, kBackdrop);
  engine::Image* card = w::Panel("Card", backdrop->transform(), kMiddle, {0, 0}, {760, 420}, kPaper);
  engine::Transform* c = card->transform();
  Tag(c, 16, "SIMULATED CONSENT FORM");
  w::Label("Title", c, kTop, {0, -70}, {700, 60}, 40, "Adverts that suit you")->color = kInk;
  w::Label("Question", c, kTop, {0, -150}, {680, 110}, 22,
           "This game is free because it shows adverts from a simulated advertising service. "
           "May it use how you play to choose the adverts you see?")
      ->color = kInk;
  ConsentWidgets out;
  out.root = backdrop->gameObject();
  // The two answers are the same size and mirror each other: 300 wide and centred 170 either side
  // of the middle, they leave a gap of 40 between them.
  out.personalised = w::LabelledButton("Personalised", c, kBottom, {-170, 50}, {300, 70},
                                       {0.16f, 0.55f, 0.3f, 1}, "Personalised adverts", 22);
  out.nonPersonalised = w::LabelledButton("NonPersonalised", c, kBottom, {170, 50}, {300, 70},
                                          {0.4f, 0.42f, 0.46f, 1}, "Non-personalised adverts", 22);
  backdrop->gameObject()->SetActive(false);
  return out;
}

}  // namespace adsdk
