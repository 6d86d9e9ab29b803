/*
 * Polls the input each frame and reports where a press starts and ends away from the UI. Touch
 * takes precedence: the mouse is read only in frames without a touch. The events carry no state
 * between frames, so pairing a start with its end is left to the subscriber.
 */
#include "camera_input/TapOnField/TapOnFieldAction.h"

#include "engine/input/Input.h"

namespace Game::TapOnField {

bool TapOnFieldAction::OverUI() const {
    return _isPointerOverUI ? _isPointerOverUI() : Engine::Input::IsPointerOverUI();
}

void TapOnFieldAction::Update() {
    if (Engine::Input::TouchCount() > 0) {
        TouchCheck();
    } else {
        MouseCheck();
    }
}

void TapOnFieldAction::TouchCheck() {
    // With two or more fingers neither event is raised, which leaves those gestures out of taps.
    if (Engine::Input::TouchCount() != 1) {
        return;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    if (OverUI()) {
        return;
    }
    if (touch.Phase == Engine::TouchPhase::Began) {
        _began.Invoke(touch.X, touch.Y);
    } else if (touch.Phase == Engine::TouchPhase::Ended) {
        _ended.Invoke(touch.X, touch.Y);
    }
}

void TapOnFieldAction::MouseCheck() {
    const bool down = Engine::Input::GetMouseButtonDown(0);
    const bool up = Engine::Input::GetMouseButtonUp(0);
    if ((!down && !up) || OverUI()) {
        return;
    }
    const float x = Engine::Input::MouseX();
    const float y = Engine::Input::MouseY();
    // Both can be true in one frame for a very quick click; Began goes first so that the
    // subscriber sees a whole press.
    if (down) {
        _began.Invoke(x, y);
    }
    if (up) {
        _ended.Invoke(x, y);
    }
}

} // namespace Game::TapOnField
