#pragma once
// What a selectable on the field needs of the window it opens: its state, its opening, and the
// start and end of its closing. The windows of the UI layer answer it.

#include "framework/Events/Event.h"

#include <cstdint>

namespace Game::Improved {
class ImprovedState;
}

namespace Game::Selectable {

// What a window is opened for.
enum class SelectionTarget { Room, Block, Sector };

// A window's lifecycle state.
enum class StateWindow : std::int32_t { Opening = 0, Open = 1, Closing = 2, Close = 3 };

class ISelectionWindow {
public:
    virtual ~ISelectionWindow() = default;
    virtual StateWindow State() const = 0;
    virtual void Open() = 0;
    // Fired with the window's Closing and Closed events.
    virtual Vorn::Sink<>& ClosingStarted() = 0;
    virtual Vorn::Sink<>& ClosingFinished() = 0;
    // What the window is opened for (a room, block or sector and its id); called just before Open.
    virtual void ShowTarget(SelectionTarget kind, int id) {
        (void)kind;
        (void)id;
    }
    // A window that lists upgradeable units (the room window) reports the one the player picked and
    // can be told to pick one; other windows have none.
    virtual Vorn::Sink<Improved::ImprovedState&>* UnitSelected() { return nullptr; }
    virtual void SelectUnit(Improved::ImprovedState& state) { (void)state; }
};

inline bool IsFullyClosed(const ISelectionWindow* window) {
    return window == nullptr || window->State() == StateWindow::Close;
}

} // namespace Game::Selectable
