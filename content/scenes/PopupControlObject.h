#pragma once
// The popup controller's object: the controller with its popups and its loading overlay on a
// canvas of their own, drawn over the screens. Every menu scene builds one; the first of a run
// stays across scene loads and later copies remove themselves.
#include "content/scenes/MenuSettings.h"

namespace content {

/// Builds the "PopupControl" object with one popup panel per popup of settings.
void BuildPopupControl(const MenuSettings& settings);

}  // namespace content
