#pragma once
// WindowActivity: the scene's register of open windows, which closes the top one on the Back key
// (Escape, and the device's Back button).
//
// Supports: windows in the order they were opened (a window opened twice is in it twice); a window
// leaves when its closing starts (so a second Back during a close animation closes the one below);
// Back closes the last one through Close (a locked one swallows it); IsActive switches the Back key
// on (the game scene switches it on once it is initialized).
// Does not support: HasActiveWindow (never set; stays false).

#include "framework/Events/Event.h"
#include "framework/Update/SingletonBehaviour.h"

#include <vector>

namespace Game::UI::Windows {

class Window;

class WindowActivity final : public Vorn::Update::SingletonBehaviour<WindowActivity> {
public:
    bool IsActive() const { return _isActive; }
    void SetActive(bool active) { _isActive = active; }
    bool HasActiveWindow() const { return false; }

    // Switches the Back key on when the game scene reports it is set up (once).
    void SwitchOnWith(Vorn::Sink<>& initialized);

    void Add(Window& window);
    void CloseLastWindow();
    const std::vector<Window*>& Windows() const { return _windows; }

protected:
    void Update() override;

private:
    void OnWindowClosed(Window& window);

    std::vector<Window*> _windows;
    // One subscription to Closing per registration; scoped, so either side may go first.
    std::vector<std::pair<Window*, Vorn::ScopedConnection>> _closing;
    bool _isActive = false;
    Vorn::ScopedConnection _initialized;
};

} // namespace Game::UI::Windows
