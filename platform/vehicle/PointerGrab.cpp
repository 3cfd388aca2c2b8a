#include "platform/vehicle/PointerGrab.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace vehicle {

void PointerGrab::Update(engine::GameObject* widget) {
  const engine::Vector3 mouse = engine::Input::mousePosition();
  point_ = engine::Canvas::ScreenToCanvas({mouse.x, mouse.y});
  // Only a held button can take or keep a grab; the hit test walks every canvas, so a frame
  // without one (most frames) skips it.
  const engine::GameObject* hit = engine::Input::GetMouseButton(0) ? engine::EventSystem::Raycast(point_) : nullptr;
  over_ = hit && hit->transform()->IsChildOf(widget->transform());
  if (engine::Input::GetMouseButtonDown(0)) grabbed_ = over_;
  if (!engine::Input::GetMouseButton(0)) grabbed_ = false;
}

}  // namespace vehicle
