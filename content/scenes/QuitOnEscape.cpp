/*
 * Polls the Escape key each frame and quits the application on the press.
 */
#include "content/scenes/QuitOnEscape.h"

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"

namespace content {

void QuitOnEscape::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
}

}  // namespace content
