#pragma once
// How a window appears and goes: Open and Close each call their callback once, when done.

#include <functional>

namespace Game::UI::Windows {

class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;
    virtual void Open(std::function<void()> callback) = 0;
    virtual void Close(std::function<void()> callback) = 0;
    // Ends a running open or close at once with its end values, calling its callback (once); does
    // nothing when none runs. A window calls it before it starts another, so no window is ever left
    // between states and no listener waits for an end that never comes.
    virtual void Complete() {}
};

} // namespace Game::UI::Windows
