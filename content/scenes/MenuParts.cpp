/*
 * Makes the shared pieces of the menu screens by combining plain widgets with the common colours.
 * Larger pieces rest on smaller ones: Dialog and LoadingScreen start from a full-size Backdrop,
 * and CoinBadge and LoadingScreen place a Picture. Decorative images switch raycastTarget off so
 * that they do not take clicks meant for what lies behind them. Dialog and LoadingScreen return
 * inactive roots, which the caller has to activate to show them.
 */
#include "content/scenes/MenuParts.h"

#include "content/scenes/LoadingBarFill.h"
#include "content/scenes/Widgets.h"
#include "menus/LoadingCalculation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace content::menu {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {
const Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr float kEdge = 6;  // height of a button's darker lower edge

// Scales the colour channels and keeps the alpha, so kFireRed at a share of 0.6 becomes {0.48,
// 0.072, 0.06} and stays opaque.
Color Darker(Color c, float share) { return {c.r * share, c.g * share, c.b * share, c.a}; }
}  // namespace

engine::Camera* SceneCamera() {
  GameObject* go = GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  auto* camera = go->AddComponent<engine::Camera>();
  camera->backgroundColor = kBackground;
  return camera;
}

Transform* Canvas(const char* name, int sortingOrder) {
  GameObject* root = GameObject::Create(name);
  root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  return root->transform();
}

engine::Image* Backdrop(const char* name, Transform* parent, Color color) {
  auto* image = Filling<engine::Image>(name, parent);
  image->color = color;
  return image;
}

void ScreenBackdrop(Transform* canvas) {
  Backdrop("Background", canvas, kBackground);
  constexpr float kBar = 8;
  // Each bar is half the reference width and starts from its own top corner, so on a canvas of
  // that width the two meet in the middle.
  auto* red =
      Widget<engine::Image>("Light bar red", canvas, {0, 1}, {0, 0}, {engine::Canvas::kReferenceWidth / 2, kBar});
  red->color = kFireRed;
  red->raycastTarget = false;
  auto* blue =
      Widget<engine::Image>("Light bar blue", canvas, {1, 1}, {0, 0}, {engine::Canvas::kReferenceWidth / 2, kBar});
  blue->color = kRescueBlue;
  blue->raycastTarget = false;
}

engine::Text* Title(Transform* parent, const std::string& text, float y, int fontSize) {
  // Offsets grow upward, so the distance below the top edge is negated. The box is 16 higher than
  // the font size, so size 84 gets a box of 100.
  return Label("Title", parent, kTop, {0, -y}, {1200, static_cast<float>(fontSize) + 16}, fontSize, text,
               engine::TextAnchor::MiddleCenter);
}

engine::Button* Button(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                       const std::string& text, Color color, int fontSize) {
  auto* face = Widget<engine::Image>(name, parent, anchor, pos, size);
  face->color = color;
  auto* edge = Widget<engine::Image>("Edge", face->transform(), {0.5f, 0}, {0, 0}, {size.x, kEdge});
  edge->color = Darker(color, 0.6f);
  edge->raycastTarget = false;
  // Raised by half the edge's height, 3 units, to centre the text on the part of the face above
  // the darker edge.
  Label("Label", face->transform(), kCentre, {0, kEdge / 2}, size, fontSize, text, engine::TextAnchor::MiddleCenter);
  return face->gameObject()->AddComponent<engine::Button>();
}

engine::Image* Picture(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                       const char* picture, Color tint) {
  auto* image = Widget<engine::Image>(name, parent, anchor, pos, size);
  // A null or empty name loads nothing and leaves the image without a sprite, showing just its
  // tint.
  if (picture && *picture) image->sprite = engine::Sprite::Load(picture);
  image->color = tint;
  image->raycastTarget = false;
  return image;
}

engine::Text* CoinBadge(Transform* parent) {
  auto* badge = Widget<engine::Image>("Coins", parent, kTopRight, {-24, -24}, {210, 56});
  badge->color = kPanel;
  badge->raycastTarget = false;
  Picture("Coin", badge->transform(), {0, 0.5f}, {8, 0}, {44, 44}, "Menus/coin");
  return Label("Amount", badge->transform(), {1, 0.5f}, {-14, 0}, {140, 50}, 32, "0", engine::TextAnchor::MiddleRight);
}

GameObject* Dialog(const char* name, Transform* parent, Vector2 size, const std::string& title) {
  engine::Image* dim = Backdrop(name, parent, kDim);
  // Callers look this child up by its name to add their contents, so renaming it would break them.
  auto* box = Widget<engine::Image>("Box", dim->transform(), kCentre, {0, 0}, size);
  box->color = kPanel;
  Label("Title", box->transform(), kTop, {0, -20}, {size.x - 40, 50}, 40, title, engine::TextAnchor::MiddleCenter);
  dim->gameObject()->SetActive(false);
  return dim->gameObject();
}

GameObject* LoadingScreen(Transform* parent, float seconds) {
  engine::Image* screen = Backdrop("Loading screen", parent, kBackground);
  Transform* root = screen->transform();
  Picture("Logo", root, kCentre, {0, 120}, {200, 200}, "Menus/logo");
  auto* track = Widget<engine::Image>("Track", root, kCentre, {0, -60}, {640, 28});
  track->color = kPanel;
  track->raycastTarget = false;
  // The bar is 8 smaller than the track both ways around the same centre, which leaves a border of
  // 4 on each side.
  auto* bar = Widget<engine::Image>("Bar", root, kCentre, {0, -60}, {632, 20});
  bar->color = kNext;
  bar->raycastTarget = false;
  // LoadingBarFill reads seconds when it is enabled, so the value set here applies when the
  // finished, inactive screen is next activated.
  bar->gameObject()->AddComponent<LoadingBarFill>()->seconds = seconds;
  engine::Text* percent =
      Label("Percent", root, kCentre, {0, -120}, {640, 50}, 32, "", engine::TextAnchor::MiddleCenter);
  auto* calculation = root->gameObject()->AddComponent<LoadingCalculation>();
  calculation->Loading = bar;
  calculation->LoadingText = percent;
  screen->gameObject()->SetActive(false);
  return screen->gameObject();
}

}  // namespace content::menu
