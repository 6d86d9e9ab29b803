/*
 * Plays a window's opening or closing over time, with the pictures and times supplied by Begin,
 * Apply, CallbackTime and EndTime. A non-empty _callback means the run has not been finished yet,
 * and Finish is the one place that calls it.
 */
#include "ui/Windows/WindowAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace Game::UI::Windows {

// With start 1 and duration 2, second 2 gives t = 0.5. A duration of zero or less gives t = 1 even
// before the start.
float Stretch(float from, float to, double seconds, double start, double duration, Engine::Ease ease) {
    const double t = duration <= 0 ? 1.0 : std::clamp((seconds - start) / duration, 0.0, 1.0);
    return from + (to - from) * Engine::Evaluate(ease, float(t));
}

void WindowAnimation::SetBlock(bool on) {
    if (_blockPanel != nullptr && UsesBlockPanel()) {
        _blockPanel->SetActive(on);
    }
}

void WindowAnimation::Open(std::function<void()> callback) {
    Start(true, std::move(callback));
}
void WindowAnimation::Close(std::function<void()> callback) {
    Start(false, std::move(callback));
}

void WindowAnimation::Start(bool opening, std::function<void()> callback) {
    Complete();
    _opening = opening;
    _elapsed = 0;
    _playing = true;
    // An empty callback is replaced by one that does nothing, since Complete and Advance would
    // otherwise take the run as finished.
    _callback = callback ? std::move(callback) : [] {};
    SetBlock(true);
    Begin(opening);
    if (opening) {
        GetGameObject().SetActive(true);
    }
    Apply(opening, 0);
    if (CallbackTime(opening) <= 0) {
        Finish();
    }
}

void WindowAnimation::Update() {
    Advance(Engine::Time::UnscaledDeltaTime());
}

void WindowAnimation::Advance(double seconds) {
    if (!_playing) {
        return;
    }
    _elapsed += seconds;
    // A hair of tolerance: frame steps summed in floating point land a little short of a keyframe.
    constexpr double Epsilon = 1e-9;
    Apply(_opening, std::min(_elapsed, EndTime(_opening)));
    // The callback may be due before the end time; an opening then plays on, while Finish stops a
    // closing.
    if (_callback && _elapsed + Epsilon >= CallbackTime(_opening)) {
        Finish();
    }
    if (_elapsed + Epsilon >= EndTime(_opening)) {
        _playing = false;
    }
}

void WindowAnimation::Complete() {
    if (!_callback) {
        return;
    }
    Apply(_opening, EndTime(_opening));
    _playing = false;
    Finish();
}

void WindowAnimation::Finish() {
    // Taken out before the call, so a callback that starts a new run does not meet the old one.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    SetBlock(false);
    if (!_opening) {
        _playing = false;
        GetGameObject().SetActive(false);
    }
    if (callback) {
        callback();
    }
}

} // namespace Game::UI::Windows
