#pragma once
// Window: the base of every modal panel of the game.
//
// Supports: Open() and Close() with the events Opening, Opened, Closing, Closed (each passes the
// window), the state, IsLocked (Close does nothing then), close buttons (each calls Close through
// the virtual slot), the hiding controller and the animation found on the window's own object; the
// window registers itself in WindowActivity when it opens. Open and Close look at no state: opening
// an open window plays the opening again. Windows start inactive; their animation's Open shows them.
// A window without an animation acts as an instant one; a running open or close is completed (its
// state, event and deactivation, once) before another one starts.
// Does not support: several animation components on one window (the first one is used).

#include "camera_input/Selectable/ISelectionWindow.h"
#include "framework/Events/Event.h"
#include "ui/Core/Canvas.h"

#include <vector>

namespace Game::UI::Widgets {
class Button;
}

namespace Game::UI::Windows {

using Selectable::StateWindow;
class HidingAnimation;
class IWindowAnimation;

const char* ToString(StateWindow state);

class Window : public Canvas, public Selectable::ISelectionWindow {
public:
    Window();
    ~Window() override;

    Vorn::Sink<Window&>& Opening() { return _opening; }
    Vorn::Sink<Window&>& Opened() { return _opened; }
    Vorn::Sink<Window&>& Closing() { return _closing; }
    Vorn::Sink<Window&>& Closed() { return _closed; }
    Vorn::Sink<>& ClosingStarted() override { return _closingPlain; }
    Vorn::Sink<>& ClosingFinished() override { return _closedPlain; }

    StateWindow State() const override { return _state; }
    bool IsSettled() const override {
        return _state != StateWindow::Opening && _state != StateWindow::Closing;
    }
    bool IsLocked() const { return _isLocked; }
    void SetLocked(bool locked) { _isLocked = locked; }
    HidingAnimation* HidingController() const;

    void Open() override;
    virtual void Close();

    // Scene data: every one of these buttons closes the window (wired at once, whether or not the
    // window was ever active).
    void AddCloseButton(Widgets::Button* button);
    // The type name the UI dump shows ("RoomWindow").
    virtual const char* TypeName() const { return "Window"; }

private:
    IWindowAnimation* Animation();
    void OnOpened();
    void OnClosed();

    Vorn::Event<Window&> _opening;
    Vorn::Event<Window&> _opened;
    Vorn::Event<Window&> _closing;
    Vorn::Event<Window&> _closed;
    Vorn::Event<> _closingPlain;
    Vorn::Event<> _closedPlain;
    bool _isLocked = false;
    StateWindow _state = StateWindow::Close;
    IWindowAnimation* _windowAnimation = nullptr;
    bool _animationLooked = false;
    std::vector<Vorn::ScopedConnection> _closeButtons;
    bool* _destroyed = nullptr; // set when the window goes while one of its events fires
};

} // namespace Game::UI::Windows
