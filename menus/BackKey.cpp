/*
 * Reads the back key from the engine's keyboard input.
 */
#include "menus/BackKey.h"

#include "platform/engine/Input.h"

bool BackKey::Pressed() { return engine::Input::GetKeyDown(engine::KeyCode::Escape); }
