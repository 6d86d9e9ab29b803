#pragma once
// Starts a window's looping animations (the ones on this object) when it opens and stops them when
// it starts closing; wired when set up, and started once right away.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Vorn::Animations {
class IAnimation;
}

namespace Game::UI::Windows {

class Window;

class WindowGroupAnimations final : public Engine::Behaviour {
public:
    // Collects the animations on this object and follows the window.
    void SetWindow(Window* window);

private:
    void OnOpening(Window& window);
    void OnClosing(Window& window);

    Window* _window = nullptr;
    std::vector<Vorn::Animations::IAnimation*> _animations;
    Vorn::ScopedConnection _opening, _closing;
};

// A marker: the button belongs to its window's close buttons.
class CloseWindowButton final : public Engine::Behaviour {};

} // namespace Game::UI::Windows
