/*
 * Runs a linear fade: Start sets the ends and blocks taps, Update advances in unscaled time and
 * unblocks at the end.
 */
#include "ui/Windows/HidingAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "ui/Core/UiElement.h"

#include <algorithm>

namespace Game::UI::Windows {

void HidingAnimation::SetBlock(bool on) {
    if (_blockPanel != nullptr) {
        _blockPanel->SetActive(on);
    }
}

void HidingAnimation::Start(float from, float to) {
    SetBlock(true);
    _from = from;
    _to = to;
    _elapsed = 0;
    _running = true;
    // Set at once, not on the next Update; a Show during a Hide therefore restarts from 0.
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(from);
    }
}

void HidingAnimation::Update() {
    if (!_running) {
        return;
    }
    _elapsed += Engine::Time::UnscaledDeltaTime();
    // Capped, so a 0.3 s frame ends exactly at _to.
    const float t = float(std::min(1.0, _elapsed / FadeSeconds));
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(_from + (_to - _from) * t); // linear
    }
    if (t >= 1.0f) {
        _running = false;
        SetBlock(false);
    }
}

} // namespace Game::UI::Windows
