#pragma once
// The pieces every menu screen is built from, in one look: the canvas and its backdrop, titles,
// buttons, the coin balance, dialogs and the loading screen.
#include "platform/engine/Camera.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace content::menu {

/// The menus' colours.
inline const engine::Color kBackground{0.07f, 0.09f, 0.16f, 1}, kPanel{0.13f, 0.16f, 0.27f, 1};
inline const engine::Color kFireRed{0.8f, 0.12f, 0.1f, 1}, kRescueBlue{0.14f, 0.4f, 0.85f, 1};
inline const engine::Color kGo{0.16f, 0.62f, 0.34f, 1}, kNext{0.96f, 0.6f, 0.12f, 1}, kQuiet{0.3f, 0.33f, 0.4f, 1};
inline const engine::Color kDim{0, 0, 0, 0.65f}, kTextDim{0.75f, 0.78f, 0.85f, 1};

/// The scene's camera, showing the menus' background colour behind the canvases.
engine::Camera* SceneCamera();
/// The canvas root object named name (drawn above canvases of a lower order).
engine::Transform* Canvas(const char* name, int sortingOrder = 0);
/// A full-size image in color under parent that takes the clicks behind it.
engine::Image* Backdrop(const char* name, engine::Transform* parent, engine::Color color);
/// The screen's backdrop: the dark background with a red and a blue light bar along the top.
void ScreenBackdrop(engine::Transform* canvas);
/// A heading centred at the top, y below the top edge.
engine::Text* Title(engine::Transform* parent, const std::string& text, float y = 40, int fontSize = 60);
/// A button: a panel in color with a darker lower edge and its text in the middle.
engine::Button* Button(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                       engine::Vector2 size, const std::string& text, engine::Color color, int fontSize = 30);
/// A picture resource ("Menus/star"; none for an empty name) on an image that lets clicks through.
engine::Image* Picture(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                       engine::Vector2 size, const char* picture, engine::Color tint = engine::Color::White());
/// The coin balance in the top-right corner; returns its figure's label.
engine::Text* CoinBadge(engine::Transform* parent);
/// A modal dialog named name (inactive): a dim layer over the screen and a box of size with a
/// title; returns the dialog's root, whose child "Box" holds the contents.
engine::GameObject* Dialog(const char* name, engine::Transform* parent, engine::Vector2 size, const std::string& title);
/// The loading screen (inactive): a bar that fills over seconds and its percentage.
engine::GameObject* LoadingScreen(engine::Transform* parent, float seconds);

}  // namespace content::menu
