#pragma once
// The UI dump: what the player sees now, as one line of JSON (schema in docs/automation.md).
//
// Supports: the schema version, the screen size, every window with its type, state and lock, every
// widget with an id drawn in the last frame (window, kind, text as shown, visible, enabled, screen
// rectangle), the HUD's values, the tutorial (whether it runs, its part, the text of its dialog as
// shown, what its hand points at), the tappable scene objects with their kind, state and screen point,
// and the links the game asked to open.
// Does not support: widgets without an id.

#include <functional>
#include <string>

namespace Game::UI {

constexpr int UiDumpVersion = 1;

// What the tutorial shows now; the tutorial layer gives it (no source: no tutorial runs).
struct TutorialDumpInfo {
    bool Active = false;
    std::string Part;    // the kind of the part running now
    std::string Text;    // the dialog's text as shown, tags stripped
    std::string Target;  // what the hand points at: a widget id or a scene object id, or empty
    bool Dialog = false; // the dialog takes taps now (Tutorial/dialog goes on with it)
};
void SetTutorialDumpSource(std::function<TutorialDumpInfo()> source);

std::string UiDumpJson();

} // namespace Game::UI
