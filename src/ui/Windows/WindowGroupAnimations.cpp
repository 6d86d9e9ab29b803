/*
 * Handlers subscribed to a window's Opening and Closing run over a list of IAnimation components
 * gathered in SetWindow, so an animation added to the object afterwards is not driven until
 * SetWindow runs again.
 */
#include "ui/Windows/WindowGroupAnimations.h"

#include "engine/core/GameObject.h"
#include "ui/Widgets/Animations.h"
#include "ui/Windows/Window.h"

namespace Game::UI::Windows {

void WindowGroupAnimations::SetWindow(Window* window) {
    _animations.clear();
    GetGameObject().GetComponents<Vorn::Animations::IAnimation>(_animations);
    _window = window;
    if (window == nullptr) {
        return;
    }
    _opening = window->Opening().Subscribe([this](Window& w) { OnOpening(w); });
    _closing = window->Closing().Subscribe([this](Window& w) { OnClosing(w); });
    // Called directly, since a window that has already raised Opening would leave the animations
    // idle until it next opens.
    OnOpening(*window);
}

void WindowGroupAnimations::OnOpening(Window&) {
    for (Vorn::Animations::IAnimation* a : _animations) {
        a->StartAnimation();
    }
}

void WindowGroupAnimations::OnClosing(Window&) {
    for (Vorn::Animations::IAnimation* a : _animations) {
        a->StopAnimation();
    }
}

} // namespace Game::UI::Windows
