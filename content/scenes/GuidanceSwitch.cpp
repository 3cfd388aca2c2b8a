#include "content/scenes/GuidanceSwitch.h"

#include "content/scenes/Widgets.h"
#include "platform/ui/Image.h"
#include "progress/OwnPreferenceKeys.h"

namespace content {

GuidanceSwitch* GuidanceSwitch::Build(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 at,
                                      engine::Guidance* guidance) {
  auto* back = Widget<engine::Image>("Guidance switch", parent, anchor, at, {220, 36});
  back->color = {0, 0, 0, 0.45f};
  engine::GameObject* box = Place("Toggle", back->transform(), {0, 0.5f}, {6, 0}, {30, 30});
  // The switch lives on the guidance, which is active from the start, so that the stored choice
  // applies at once even when the toggle sits on a panel that opens later.
  auto* made = guidance->gameObject()->AddComponent<GuidanceSwitch>();
  made->toggle = box->AddComponent<engine::Toggle>();
  made->guidance = guidance;
  Label("Label", back->transform(), {0, 0.5f}, {46, 0}, {170, 30}, 20, "Arrow and map", engine::TextAnchor::MiddleLeft);
  return made;
}

void GuidanceSwitch::Start() {
  const bool shown = OwnPreferenceKeys::guidance.Get() != 0;
  if (guidance) guidance->SetShown(shown);
  if (!toggle) return;
  toggle->SetIsOnWithoutNotify(shown);
  toggle->onValueChanged.AddListener([self = engine::Ref<GuidanceSwitch>(this)](bool on) {
    if (self) self->Show(on);
  });
}

void GuidanceSwitch::Show(bool shown) {
  OwnPreferenceKeys::guidance.Set(shown ? 1 : 0);
  if (guidance) guidance->SetShown(shown);
}

}  // namespace content
