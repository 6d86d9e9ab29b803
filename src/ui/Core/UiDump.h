#pragma once
// The UI dump: what the player sees now, as one line of JSON (schema in docs/automation.md).
//
// Supports: the schema version, the screen size, every window with its type, state and lock, every
// widget with an id drawn in the last frame (window, kind, text as shown, visible, enabled, screen
// rectangle), the HUD's values, the tappable scene objects with their kind, state and screen point,
// and the links the game asked to open.
// Does not support: widgets without an id.

#include <string>

namespace Game::UI {

constexpr int UiDumpVersion = 1;

std::string UiDumpJson();

} // namespace Game::UI
