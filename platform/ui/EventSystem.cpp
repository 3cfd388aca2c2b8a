/*
 * Collects clicks from the mouse and from a queue and delivers them to controls in the input step.
 * Point clicks go through Raycast to the topmost graphic and from there up to a control; path
 * clicks find the object by name and check by themselves what a raycast would have checked,
 * logging why a click is dropped. The mouse is handled first, then the queued clicks in the order
 * they were made.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

namespace {

// The topmost raycast target in t's subtree under point: later siblings and children draw over
// earlier ones, so they are tried first.
GameObject* Topmost(Transform* t, const Vector2& point) {
  GameObject* go = t->gameObject();
  // An inactive object rules out its whole subtree.
  if (!go->activeInHierarchy()) return nullptr;
  const auto& children = t->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (GameObject* hit = Topmost(*it, point)) return hit;
  const Graphic* g = go->GetComponent<Graphic>();
  // Tried after the children, because they draw over this graphic. A graphic that fails one of
  // these tests lets the point through to whatever lies behind it.
  if (g && g->isActiveAndEnabled() && g->raycastTarget && CanvasGroup::GroupsBlockRaycasts(go) &&
      g->rectTransform()->GetCanvasRect().Contains(point))
    return go;
  return nullptr;
}

// The first active, enabled control at go or above it, up to its canvas.
Selectable* ControlAt(GameObject* go) {
  for (Transform* t = go->transform(); t; t = t->parent()) {
    // The walk upwards is what lets a click on a label inside a button reach the button.
    for (Selectable* s : t->gameObject()->GetComponents<Selectable>())
      if (s->isActiveAndEnabled()) return s;
    // The canvas object's own controls have been tried by now; those further up do not count.
    if (t->gameObject()->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

// The object at path, inactive ones included (to tell a hidden control from a missing one).
GameObject* FindIncludingInactive(std::string_view path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view root = path.substr(0, slash);
  GameObject* found = nullptr;
  World::Instance().ForEachSceneObject(true, [&](GameObject* go) {
    // Returning true continues the walk. For "/Canvas/Panel/Button" the root is "Canvas" and the
    // rest, "Panel/Button", is looked up below it; if that fails, another root of the same name
    // may still match.
    if (go->transform()->parent() || go->name != root) return true;
    if (slash == std::string_view::npos) {
      found = go;
    } else if (Transform* t = go->transform()->Find(path.substr(slash + 1))) {
      found = t->gameObject();
    }
    return found == nullptr;
  });
  return found;
}

void Deliver(Selectable* control, const PointerEventData& click) {
  // Runs the handler under Guarded, with the control's name as the label for a failure.
  Guarded([&] { control->OnPointerClick(click); }, [&] { return "Click on '" + control->gameObject()->name + "'"; });
}

}  // namespace

void EventSystem::Click(std::string path) {
  Engine::Instance().EnsureSystem<EventSystem>()->queue_.push_back({std::move(path), {}});
}

void EventSystem::ClickAt(const Vector2& canvasPoint) {
  Engine::Instance().EnsureSystem<EventSystem>()->queue_.push_back({{}, canvasPoint});
}

GameObject* EventSystem::Raycast(const Vector2& canvasPoint) {
  // Root canvases come in drawing order, so the walk runs backwards to try the frontmost first.
  const std::vector<Canvas*> canvases = Canvas::RootCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (GameObject* hit = Topmost((*it)->transform(), canvasPoint)) return hit;
  return nullptr;
}

void EventSystem::ClickPath(const std::string& path) {
  auto ignored = [&](const char* why) { Debug::Log("UI: click on '" + path + "' ignored: " + why); };
  GameObject* go = GameObject::Find(path);
  if (!go) {
    // The second search only chooses the message: a hidden object is a plain log line, a missing
    // one a warning.
    if (FindIncludingInactive(path))
      ignored("the object is inactive");
    else
      Debug::LogWarning("UI: no object at '" + path + "' to click");
    return;
  }
  Selectable* control = ControlAt(go);
  if (!control) return ignored("there is no enabled control there");
  // ControlAt does not look at whether the canvas is enabled, so that is checked here.
  const Canvas* canvas = control->GetComponentInParent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return ignored("the control is on no enabled canvas");
  if (!control->IsInteractable()) return ignored("the control is not interactable");
  if (!CanvasGroup::GroupsBlockRaycasts(control->gameObject())) return ignored("its control group hides it");
  // A path click carries default event data, as it has no point.
  Deliver(control, PointerEventData{});
}

void EventSystem::ClickPoint(const Vector2& point) {
  GameObject* hit = Raycast(point);
  Selectable* control = hit ? ControlAt(hit) : nullptr;
  // A control that cannot be used still takes the click: nothing behind it gets it.
  if (control && control->IsInteractable()) Deliver(control, PointerEventData{point, true});
}

void EventSystem::InputEvents() {
  if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0)) {
    const Vector3 mouse = Input::mousePosition();
    const Vector2 point = Canvas::ScreenToCanvas({mouse.x, mouse.y});
    GameObject* hit = Raycast(point);
    Selectable* under = hit ? ControlAt(hit) : nullptr;
    // A press over no control stores null, which clears any earlier one.
    if (Input::GetMouseButtonDown(0)) pressed_ = under;
    if (Input::GetMouseButtonUp(0)) {
      // The release must be over the control that was pressed, so dragging off it cancels the
      // click. The null test matters because pressing and releasing over nothing would compare
      // equal. A press and release in the same frame still counts.
      if (under && under == pressed_.get() && under->IsInteractable()) Deliver(under, PointerEventData{point, true});
      pressed_.Reset();
    }
  }
  // Handlers may queue further clicks; those wait for the next frame.
  std::vector<Queued> batch;
  // Swapping empties the queue before any handler runs, so new clicks cannot disturb the loop
  // below.
  batch.swap(queue_);
  for (const Queued& q : batch) {
    if (q.path.empty())
      ClickPoint(q.point);
    else
      ClickPath(q.path);
  }
}

void EventSystem::Reset() {
  queue_.clear();
  pressed_.Reset();
}

}  // namespace engine
