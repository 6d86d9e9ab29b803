#pragma once
// TutorialOverlay: what the tutorial puts over the game: the block panel (dims the screen and takes
// every tap except on the hand's target), the pause panel (takes every tap for a moment, see
// WaitLoadRoomContentPart), the warden's dialog and the hand. Canvas "Tutorial" (the dialog is its
// widget "Tutorial/dialog"), drawn over every window.
//
// Supports: the panels by name ("block", "pause") for the parts that switch them; a tap on the dimmed
// screen goes on with a dialog as a tap on the dialog does; whether a screen point is blocked now.
// Does not support: more than one hand or dialog.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <string_view>

namespace Engine {
class GameObject;
class Runtime;
} // namespace Engine
namespace Game::UI {
class Canvas;
}
namespace Game::UI::Tutorial {
class InputBlocker;
class DialogPanel;
class HandPointer;
} // namespace Game::UI::Tutorial

namespace Game::Tutorial {

class BigDialog;
class Hand;

class TutorialOverlay final : public Engine::Behaviour {
public:
    static constexpr int BlockOrder = 900;  // over every window (they draw at 100 to 210)
    static constexpr int CanvasOrder = 920; // the dialog and the hand, over the block panel

    // Builds the overlay under `parent` (all of it starts hidden).
    static TutorialOverlay& Build(Engine::Runtime& runtime, Engine::GameObject& parent);

    BigDialog& Dialog() const { return *_dialog; }
    Hand& GetHand() const { return *_hand; }
    UI::Tutorial::DialogPanel& Panel() const { return *_panel; }
    // "block" or "pause"; nullptr for any other name.
    Engine::GameObject* FindPanel(std::string_view name) const;
    bool IsBlocking() const;

protected:
    void LateUpdate() override;
    void OnDestroy() override { _blockTapped.Disconnect(); }

private:
    UI::Tutorial::InputBlocker* _block = nullptr;
    UI::Tutorial::InputBlocker* _pause = nullptr;
    UI::Canvas* _canvas = nullptr;
    UI::Tutorial::DialogPanel* _panel = nullptr;
    BigDialog* _dialog = nullptr;
    Hand* _hand = nullptr;
    Vorn::ScopedConnection _blockTapped;
};

} // namespace Game::Tutorial
