/*
 * Shows two promotion panels in turn, kShowTime seconds each, for as long as its coroutine runs,
 * and opens the link for a panel index on request.
 */
#include "menus/Cp_Script.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

namespace {
constexpr int kPanelsShown = 2;
}  // namespace

void Cp_Script::Start() { StartCoroutine(ChangeCp(), "ChangeCp"); }

engine::Routine Cp_Script::ChangeCp() {
  for (;;) {
    if (j == kPanelsShown) j = 0;
    // j runs 0, 1, 0, 1; if cp holds one panel, j = 1 ends the cycle here with a warning.
    if (j < 0 || j >= static_cast<int>(cp.size())) {
      engine::Debug::LogWarning(engine::Str("Cp_Script on '", gameObject()->name, "' has no panel ", j));
      co_return;
    }
    if (cp[j]) cp[j]->SetActive(true);
    co_await engine::WaitForSeconds{kShowTime};
    // The entry is tested again because the panel may have been destroyed during the wait.
    if (cp[j]) cp[j]->SetActive(false);
    ++j;
  }
}

void Cp_Script::Openlink(int i) {
  if (i < 0 || i >= kPanelsShown) return;
  if (i >= static_cast<int>(links.size())) {
    engine::Debug::LogWarning(engine::Str("Cp_Script: no store page for promoted game ", i));
    return;
  }
  engine::Application::OpenURL(links[i]);
}
