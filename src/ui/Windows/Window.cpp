/*
 * Runs the open and close sequence of a window: complete the running animation, set the state,
 * fire the starting event, play or switch at once, then fire the finishing event. A subclass can
 * hook in through the events, and each opening is registered with WindowActivity. Handlers may
 * destroy the window, so _destroyed points to a flag on the caller's stack that the destructor
 * sets.
 */
#include "ui/Windows/Window.h"

#include "engine/core/GameObject.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/HidingAnimation.h"
#include "ui/Windows/IWindowAnimation.h"
#include "ui/Windows/WindowActivity.h"

namespace Game::UI::Windows {

const char* ToString(StateWindow state) {
    switch (state) {
    case StateWindow::Opening:
        return "Opening";
    case StateWindow::Open:
        return "Open";
    case StateWindow::Closing:
        return "Closing";
    case StateWindow::Close:
        break;
    }
    return "Close";
}

Window::Window() {
    SetModal(true);
}

Window::~Window() {
    if (_destroyed != nullptr) {
        *_destroyed = true;
    }
}

HidingAnimation* Window::HidingController() const {
    return GetGameObject().GetComponent<HidingAnimation>();
}

IWindowAnimation* Window::Animation() {
    // A separate flag remembers the search, so a window with no animation is not searched again at
    // every open.
    if (!_animationLooked) {
        _windowAnimation = GetGameObject().GetComponent<IWindowAnimation>();
        _animationLooked = true;
    }
    return _windowAnimation;
}

void Window::AddCloseButton(Widgets::Button* button) {
    if (button == nullptr) {
        return;
    }
    _closeButtons.emplace_back(button->Clicked().Subscribe([this] { Close(); }));
}

void Window::Open() {
    IWindowAnimation* animation = Animation();
    if (animation != nullptr) {
        animation->Complete();
    }
    _state = StateWindow::Opening;
    bool destroyed = false;
    _destroyed = &destroyed;
    _opening.Invoke(*this);
    if (destroyed) {
        return;
    }
    // Cleared as soon as the event is over, because the flag it points to ends with this call.
    _destroyed = nullptr;
    if (animation != nullptr) {
        animation->Open([this] { OnOpened(); });
    } else {
        // No animation: shown at once, as an instant window is.
        GetGameObject().SetActive(true);
        OnOpened();
    }
    if (WindowActivity* activity = WindowActivity::Instance()) {
        activity->Add(*this);
    }
}

void Window::Close() {
    // A locked window stops here, before any event or state change.
    if (_isLocked) {
        return;
    }
    IWindowAnimation* animation = Animation();
    if (animation != nullptr) {
        animation->Complete();
    }
    _state = StateWindow::Closing;
    bool destroyed = false;
    _destroyed = &destroyed;
    _closing.Invoke(*this);
    if (!destroyed) {
        _closingPlain.Invoke();
    }
    if (destroyed) {
        return;
    }
    _destroyed = nullptr;
    if (animation != nullptr) {
        animation->Close([this] { OnClosed(); });
    } else {
        GetGameObject().SetActive(false);
        OnClosed();
    }
}

void Window::OnOpened() {
    _state = StateWindow::Open;
    _opened.Invoke(*this);
}

void Window::OnClosed() {
    _state = StateWindow::Close;
    bool destroyed = false;
    _destroyed = &destroyed;
    _closed.Invoke(*this);
    if (!destroyed) {
        // No member is used after the last event, so the flag is no longer needed.
        _destroyed = nullptr;
        _closedPlain.Invoke();
    }
}

} // namespace Game::UI::Windows
