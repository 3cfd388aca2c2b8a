/*
 * Turns key, button, pointer and tilt events into per-frame state. Key events update fed_ and
 * collect edges as they arrive, and BeginFrame publishes them to held_, down_ and up_, which stay
 * fixed until the next BeginFrame or Reset. Mouse buttons take the same path as keys, while
 * pointer and tilt values are visible as soon as they are fed.
 */
#include "platform/engine/Input.h"

#include <cstring>

namespace engine {

namespace {
constexpr const char* kNames[] = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7",
    "Alpha8", "Alpha9", "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Space", "Return", "Escape",
    "Backspace", "Tab", "LeftShift", "RightShift", "LeftControl", "RightControl", "F1", "F2", "F3", "F4", "F5",
    "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Mouse0", "Mouse1", "Mouse2"};
// The table is indexed by the enum's value, so names must follow the order of KeyCode; this check
// catches a differing count but not a swapped pair.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<size_t>(KeyCode::Count));

size_t Index(KeyCode key) { return static_cast<size_t>(key); }

KeyCode MouseKey(int button) {
  switch (button) {
    case 0: return KeyCode::Mouse0;
    case 1: return KeyCode::Mouse1;
    case 2: return KeyCode::Mouse2;
    // Other button numbers become None, which FeedKey ignores, so queries for them read false.
    default: return KeyCode::None;
  }
}
}  // namespace

const char* KeyName(KeyCode key) { return kNames[Index(key)]; }

KeyCode KeyFromName(const char* name) {
  // Starts past None, so the text "None" and an unknown name give the same result.
  for (size_t i = 1; i < static_cast<size_t>(KeyCode::Count); ++i)
    if (std::strcmp(kNames[i], name) == 0) return static_cast<KeyCode>(i);
  return KeyCode::None;
}

bool Input::GetKey(KeyCode key) { return held_[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return down_[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return up_[Index(key)]; }
bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
Vector3 Input::mousePosition() { return mouse_; }
Vector3 Input::acceleration() { return acceleration_; }
bool Input::anyKey() { return held_.any(); }

void Input::FeedKey(KeyCode key, bool down) {
  if (key == KeyCode::None) return;
  size_t i = Index(key);
  // A press and release between two frames still shows as one press and one release.
  if (down && !fed_[i]) pressedSinceFrame_[i] = true;
  // Edges come from changes against fed_, so a repeated down for a held key adds no second press.
  if (!down && fed_[i]) releasedSinceFrame_[i] = true;
  fed_[i] = down;
}

void Input::FeedMousePosition(const Vector3& p) { mouse_ = p; }
void Input::FeedMouseButton(int button, bool down) { FeedKey(MouseKey(button), down); }
void Input::FeedAcceleration(const Vector3& a) { acceleration_ = a; }

// The pointer position is kept, while tilt returns to its initial value.
void Input::Reset() {
  fed_.reset();
  held_.reset();
  down_.reset();
  up_.reset();
  pressedSinceFrame_.reset();
  releasedSinceFrame_.reset();
  acceleration_ = {0, 0, -1};
}

void Input::BeginFrame() {
  // For a tap between frames fed_ is already 0, yet down_, up_ and held_ all read 1 for this
  // frame; the next call clears them unless new events arrive.
  down_ = pressedSinceFrame_;
  up_ = releasedSinceFrame_;
  held_ = fed_ | (pressedSinceFrame_ & releasedSinceFrame_);  // a tap between frames is held for one frame
  pressedSinceFrame_.reset();
  releasedSinceFrame_.reset();
}

}  // namespace engine
