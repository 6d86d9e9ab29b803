/*
 * Moves side panels between a shown and a hidden offset. Setup works out both offsets, Show and
 * Hide start a SideSlide from wherever the panel is now, and Update feeds it unscaled frame time
 * and writes the result to one axis, leaving the other as it was. Each mover has one slide, so a
 * new Show or Hide replaces the running one together with its callback.
 */
#include "ui/Widgets/MovableSideUI.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "ui/Core/UiElement.h"

#include <algorithm>

namespace Vorn::UI {

// Restarting overwrites the pending callback without calling it, so a callback runs only if its
// slide reaches the end.
void SideSlide::Start(float from, float to, double seconds, double delay, std::function<void()> done) {
    _from = from;
    _to = to;
    _value = from;
    _seconds = seconds;
    _delay = delay;
    _elapsed = 0;
    _running = true;
    _done = std::move(done);
}

float SideSlide::Advance(double seconds) {
    if (!_running) {
        return _value;
    }
    _elapsed += seconds;
    // The clamp holds the value at its start during the delay, and a duration of zero avoids the
    // division by going straight to 1. Going from 100 to 0, half the time gives an eased 0.75 and
    // so a value of 25.
    const double t = _seconds <= 0 ? 1.0 : std::clamp((_elapsed - _delay) / _seconds, 0.0, 1.0);
    _value = _from + (_to - _from) * Engine::Evaluate(Engine::Ease::OutQuad, float(t));
    // The small tolerance absorbs rounding in the summed frame times; the value is then set to the
    // exact target.
    if (_elapsed + 1e-9 >= _delay + _seconds) {
        _running = false;
        _value = _to;
        // The callback is taken out and the member cleared before the call, because the callback
        // may start this slide again and store a new one. The return below then gives the new
        // slide's start value.
        if (auto done = std::move(_done)) {
            _done = nullptr;
            done();
        }
    }
    return _value;
}

void MovableSideUIAxisX::Setup(Game::UI::UiElement* sideUI, MoveTypeX moveType, float moveTime,
                               bool isAlwaysActive) {
    _sideUI = sideUI;
    _moveType = moveType;
    _moveTime = moveTime;
    _isAlwaysActive = isAlwaysActive;
    // The width is read once, so a later change of the panel's size does not move the hidden
    // offset until Setup runs again.
    const float width = sideUI != nullptr ? sideUI->Rect().W : 0;
    _shown = 0;
    _hidden = moveType == MoveTypeX::Left ? width : -width;
}

void MovableSideUIAxisX::SetActive(bool isActive) {
    if (_sideUI != nullptr) {
        _sideUI->SetOffset(isActive ? _shown : _hidden, _sideUI->OffsetY());
    }
    GetGameObject().SetActive(isActive && _isAlwaysActive);
}

void MovableSideUIAxisX::Show(std::function<void()> callback) {
    if (_sideUI == nullptr) {
        return;
    }
    // Activated before the slide starts, since an earlier Hide may have switched the panel's
    // object off.
    _sideUI->GetGameObject().SetActive(true);
    _slide.Start(_sideUI->OffsetX(), _shown, _moveTime, 0, std::move(callback));
}

void MovableSideUIAxisX::Hide(std::function<void()> callback) {
    if (_sideUI == nullptr) {
        return;
    }
    // Deactivation is part of the completion callback and comes before the caller's own. A Show in
    // the middle of hiding replaces this callback, so the panel stays active.
    _slide.Start(_sideUI->OffsetX(), _hidden, _moveTime, 0, [this, callback = std::move(callback)] {
        if (!_isAlwaysActive) {
            _sideUI->GetGameObject().SetActive(false);
        }
        if (callback) {
            callback();
        }
    });
}

void MovableSideUIAxisX::Update() {
    if (_slide.Running() && _sideUI != nullptr) {
        const float x = _slide.Advance(Engine::Time::UnscaledDeltaTime());
        _sideUI->SetOffset(x, _sideUI->OffsetY());
    }
}

void MovableSideUIAxisY::Setup(Game::UI::UiElement* sideUI, MoveTypeY moveType, int offset, float moveTime) {
    _sideUI = sideUI;
    _moveTime = moveTime;
    // An offset of 0 means the panel's height cut to a whole number: 120.7 gives 120. Up then
    // shows the panel at its hidden offset minus 120, the other move types at plus 120.
    float amount = offset != 0 ? float(offset) : float(int(sideUI != nullptr ? sideUI->Rect().H : 0));
    if (moveType != MoveTypeY::Up) {
        amount = -amount;
    }
    // The current offset is taken as the hidden one, so Setup must run while the panel is at its
    // hidden place.
    _hidden = sideUI != nullptr ? sideUI->OffsetY() : 0;
    // Screen y grows downwards: "up" by the offset is a smaller y.
    _shown = _hidden - amount;
}

void MovableSideUIAxisY::Show(std::function<void()> callback) {
    if (_sideUI != nullptr) {
        _slide.Start(_sideUI->OffsetY(), _shown, _moveTime, Delay, std::move(callback));
    }
}

void MovableSideUIAxisY::Hide(std::function<void()> callback) {
    if (_sideUI != nullptr) {
        _slide.Start(_sideUI->OffsetY(), _hidden, _moveTime, Delay, std::move(callback));
    }
}

void MovableSideUIAxisY::Update() {
    if (_slide.Running() && _sideUI != nullptr) {
        const float y = _slide.Advance(Engine::Time::UnscaledDeltaTime());
        _sideUI->SetOffset(_sideUI->OffsetX(), y);
    }
}

} // namespace Vorn::UI
