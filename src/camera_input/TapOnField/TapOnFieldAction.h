#pragma once
// Where a press on the field begins and ends: one finger, or the left mouse button.
//
// Supports: Began(x, y) when exactly one finger (or, with no finger down, the left button) goes down
// away from the UI, Ended(x, y) when it comes up away from the UI; the UI test is the engine's
// pointer-over-UI (a modal window's overlay is a UI window; a window faded to nothing takes no
// clicks) unless a test puts in its own.
// Does not support: several fingers (a second finger makes the press no tap), other buttons.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <functional>

namespace Game::TapOnField {

class TapOnFieldAction : public Engine::Behaviour {
public:
    Vorn::Sink<float, float>& Began() { return _began; } // screen pixels
    Vorn::Sink<float, float>& Ended() { return _ended; } // screen pixels
    void SetPointerOverUI(std::function<bool()> test) { _isPointerOverUI = std::move(test); }

protected:
    void Update() override;

private:
    bool OverUI() const;
    void TouchCheck();
    void MouseCheck();

    Vorn::Event<float, float> _began;
    Vorn::Event<float, float> _ended;
    std::function<bool()> _isPointerOverUI;
};

} // namespace Game::TapOnField
