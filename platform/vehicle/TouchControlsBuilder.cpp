/*
 * Assembles the driving controls as a tree of objects and wires them to one TouchControls
 * component. Part places fixed-size pieces and Group makes full-size parents that can be shown or
 * hidden as a whole; Panel, Caption, Hold and Click add looks and behaviour. Build adds the
 * TouchControls to the root before it creates the gear buttons, because their listeners need it as
 * a target. With pedals, arrows and handbrake it is the other way round: the component keeps
 * references to their widgets.
 */
#include "platform/vehicle/TouchControlsBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/Settings.h"
#include "platform/vehicle/TiltIndicator.h"
#include "platform/vehicle/TouchControls.h"

#include <cmath>
#include <string>

namespace vehicle {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

const Vector2 kLowerLeft{0, 0}, kLowerRight{1, 0}, kCentre{0.5f, 0.5f};
const Color kPanel{0.08f, 0.08f, 0.1f, 0.55f}, kRim{0.12f, 0.12f, 0.14f, 0.9f}, kWhite{1, 1, 1, 0.9f};
// The steering wheel: its size, the rim's radius and thickness, and how many pieces make the rim.
constexpr float kWheelSize = 250, kRimRadius = 108, kRimWidth = 20;
constexpr int kRimPieces = 18;

// An object laid out on its parent: its pivot at pos from an anchor point of the parent.
GameObject* Part(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* layout = engine::RectTransform::Of(go);
  // One point serves as both anchors and the pivot, so the part keeps its size whatever the
  // parent's. At kLowerRight a position of -24, 30 puts its right edge 24 in from the parent's
  // right edge and its bottom 30 up.
  layout->anchorMin = layout->anchorMax = layout->pivot = anchor;
  layout->sizeDelta = size;
  layout->SetAnchoredPosition(pos);
  return go;
}

// A part that covers its parent (a group that only holds others).
GameObject* Group(const char* name, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* layout = engine::RectTransform::Of(go);
  layout->anchorMin = {0, 0};
  layout->anchorMax = {1, 1};
  // With the anchors in opposite corners sizeDelta is added to the parent's size, so zero makes
  // the group match it.
  layout->sizeDelta = {0, 0};
  return go;
}

engine::Image* Panel(GameObject* go, Color colour) {
  auto* image = go->AddComponent<engine::Image>();
  image->color = colour;
  return image;
}

void Caption(GameObject* on, const std::string& text, int fontSize) {
  // sizeDelta is the full size only because Part sets both anchors to one point; for an object
  // from Group it would be zero.
  const Vector2 size = engine::RectTransform::Of(on)->sizeDelta;
  auto* label = Part("Label", on->transform(), kCentre, {0, 0}, size)->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = engine::TextAnchor::MiddleCenter;
  // The label covers its whole control, so it must let the pointer through to the panel beneath.
  label->raycastTarget = false;
}

// A held control: a panel with a caption.
HoldButton* Hold(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, Color colour,
                 const std::string& caption, int fontSize) {
  GameObject* go = Part(name, parent, anchor, pos, size);
  Panel(go, colour);
  Caption(go, caption, fontSize);
  return go->AddComponent<HoldButton>();
}

// A click button calling what on the touch controls.
void Click(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, const std::string& caption,
           TouchControls* controls, void (TouchControls::*what)()) {
  GameObject* go = Part(name, parent, anchor, pos, size);
  Panel(go, kPanel);
  Caption(go, caption, 26);
  // The listener tests this Ref on each click, so a click does nothing once it is empty.
  engine::Ref<TouchControls> target(controls);
  go->AddComponent<engine::Button>()->onClick.AddListener([target, what] {
    if (target) (target.get()->*what)();
  });
}

// The wheel: a rim of short bars round the centre, three spokes and a hub, all turning with it.
// It turns about its centre inside a holder placed at the lower left.
SteeringWheelControl* Wheel(Transform* parent) {
  GameObject* holder = Part("Steering Wheel", parent, kLowerLeft, {40, 30}, {kWheelSize, kWheelSize});
  // The turning part is a child, so its rotation leaves the holder where it is.
  GameObject* wheel = Part("Wheel", holder->transform(), kCentre, {0, 0}, {kWheelSize, kWheelSize});
  Panel(wheel, {0, 0, 0, 0})->raycastTarget = true;  // takes the pointer anywhere in its square
  // Each piece covers its share of the circumference plus 2 units so that neighbours overlap: 2 *
  // pi * 108 / 18 is about 37.7, giving bars about 39.7 long.
  const float pieceLength = 2 * engine::Mathf::PI * kRimRadius / kRimPieces + 2;
  for (int i = 0; i < kRimPieces; ++i) {
    // Steps of 20 degrees, anticlockwise from the right. An upright bar is already tangent to the
    // rim at 0 degrees, so turning it by the same angle keeps it tangent all the way round.
    const float a = 360.0f * static_cast<float>(i) / kRimPieces;
    const float r = a * engine::Mathf::Deg2Rad;
    GameObject* piece = Part("Rim", wheel->transform(), kCentre,
                             {kRimRadius * std::cos(r), kRimRadius * std::sin(r)}, {kRimWidth, pieceLength});
    piece->transform()->SetLocalEulerAngles({0, 0, a});
    Panel(piece, kRim)->raycastTarget = false;
  }
  // Right, left and down, leaving the top free for the mark. Each spoke is kRimRadius long and
  // centred halfway out, at 54, so it reaches from the centre to the middle of the rim.
  for (float a : {0.0f, 180.0f, 270.0f}) {
    const float r = a * engine::Mathf::Deg2Rad;
    GameObject* spoke = Part("Spoke", wheel->transform(), kCentre,
                             {0.5f * kRimRadius * std::cos(r), 0.5f * kRimRadius * std::sin(r)}, {kRimRadius, 16});
    spoke->transform()->SetLocalEulerAngles({0, 0, a});
    Panel(spoke, kRim)->raycastTarget = false;
  }
  Panel(Part("Hub", wheel->transform(), kCentre, {0, 0}, {56, 56}), {0.75f, 0.1f, 0.1f, 0.95f})->raycastTarget = false;
  Panel(Part("Top mark", wheel->transform(), kCentre, {0, kRimRadius}, {12, 24}), {1, 0.8f, 0.1f, 1})->raycastTarget =
      false;
  return wheel->AddComponent<SteeringWheelControl>();
}

// The tilt indicator: a phone outline that leans with the device and a bar showing the steering.
GameObject* Tilt(Transform* parent) {
  GameObject* group = Group("Tilt Indicator", parent);
  GameObject* holder = Part("Phone holder", group->transform(), kLowerLeft, {60, 90}, {220, 110});
  GameObject* phone = Part("Phone", holder->transform(), kCentre, {0, 0}, {220, 110});
  Panel(phone, kRim)->raycastTarget = false;
  Panel(Part("Screen", phone->transform(), kCentre, {0, 0}, {180, 90}), {0.3f, 0.45f, 0.6f, 0.9f})->raycastTarget =
      false;
  // TiltIndicator turns the object it sits on, so it goes on the phone; the holder and the bar
  // stay level.
  auto* indicator = phone->AddComponent<TiltIndicator>();
  GameObject* track = Part("Tilt Bar", group->transform(), kLowerLeft, {60, 30}, {220, 22});
  Panel(track, kPanel)->raycastTarget = false;
  engine::Image* bar = Panel(Part("Fill", track->transform(), kCentre, {0, 0}, {220, 22}), {1, 0.8f, 0.1f, 0.9f});
  bar->raycastTarget = false;
  indicator->bar = bar;
  auto* hint = Part("Hint", group->transform(), kLowerLeft, {60, 215}, {220, 30})->AddComponent<engine::Text>();
  hint->text = "Tilt: Q / E";
  hint->fontSize = 20;
  hint->alignment = engine::TextAnchor::MiddleCenter;
  hint->raycastTarget = false;
  return group;
}
}  // namespace

TouchControls* TouchControlsBuilder::Build(Transform* canvas) {
  GameObject* root = Group("Touch Controls", canvas);
  Transform* t = root->transform();
  GameObject* arrows = Group("Steer Buttons", t);
  GameObject* pedals = Group("Pedals", t);
  GameObject* gears = Group("Gear Selector", t);
  SteeringWheelControl* wheel = Wheel(t);
  GameObject* tilt = Tilt(t);

  auto* controls = root->AddComponent<TouchControls>();
  controls->steerButtons = arrows;
  controls->steeringWheel = wheel->transform()->parent()->gameObject();
  controls->wheel = wheel;
  controls->tiltIndicator = tilt;
  controls->pedals = pedals;
  controls->gearSelector = gears;

  controls->leftArrow = Hold("Left", arrows->transform(), kLowerLeft, {30, 30}, {130, 130}, kPanel, "<", 64);
  controls->rightArrow = Hold("Right", arrows->transform(), kLowerLeft, {180, 30}, {130, 130}, kPanel, ">", 64);
  // Gas covers 24 to 144 in from the right edge, so a brake starting at 160 leaves a gap of 16.
  // The brake's top is at 190, just under the handbrake at 200.
  controls->brakePedal =
      Hold("Brake", pedals->transform(), kLowerRight, {-160, 30}, {120, 160}, {0.55f, 0.1f, 0.1f, 0.6f}, "BRAKE", 22);
  controls->gasPedal =
      Hold("Gas", pedals->transform(), kLowerRight, {-24, 30}, {120, 200}, {0.1f, 0.45f, 0.15f, 0.6f}, "GAS", 26);
  controls->handbrakeButton =
      Hold("Handbrake", pedals->transform(), kLowerRight, {-160, 200}, {120, 56}, kPanel, "HAND", 22);
  Click("Up", gears->transform(), kLowerRight, {-24, 360}, {120, 64}, "+", controls, &TouchControls::ShiftUp);
  Click("Down", gears->transform(), kLowerRight, {-24, 290}, {120, 64}, "-", controls, &TouchControls::ShiftDown);
  // Placed on the root and not in the selector's group, since it must stay reachable while that
  // group is hidden.
  Click("Gear Type", t, kLowerRight, {-24, 240}, {120, 44}, "A / M", controls, &TouchControls::ToggleGearType);
  // Hidden until the manual gearbox is chosen, as the automatic one needs no selector.
  gears->SetActive(!Settings::Instance().autoReverse);
  return controls;
}

}  // namespace vehicle
