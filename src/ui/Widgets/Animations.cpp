/*
 * Animates scale, opacity and height through one small keyframe player. Starting or stopping an
 * animation fills its frames; Update then advances them by the unscaled frame time and writes the
 * value to the target. The components differ mainly in where they start, whether they loop and
 * what they leave behind when stopped. LoadingAnimation uses no keyframes and only counts ticks.
 */
#include "ui/Widgets/Animations.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "ui/Core/UiElement.h"

#include <stdexcept>

namespace Vorn::Animations {

namespace {
// The eases as ints, the form the steps are filled with; Advance casts them back to Engine::Ease.
constexpr int OutQuad = static_cast<int>(Engine::Ease::OutQuad);
constexpr int InOutQuad = static_cast<int>(Engine::Ease::InOutQuad);
constexpr int InQuad = static_cast<int>(Engine::Ease::InQuad);
constexpr int Linear = static_cast<int>(Engine::Ease::Linear);
} // namespace

float Keyframes::Advance(double seconds) {
    // A finished run returns Start, not its last value, so callers check Running first; otherwise
    // the target would jump back.
    if (!Running || Steps.empty()) {
        return Start;
    }
    Elapsed += seconds;
    double total = 0;
    for (const Step& s : Steps) {
        total += s.Seconds;
    }
    if (Loop && total > 0) {
        // Subtracting keeps the overshoot, so the rhythm doesn't drift: with a total of 1 s, 2.3 s
        // becomes 0.3 s. The check for a positive total prevents an endless loop.
        while (Elapsed >= total) {
            Elapsed -= total;
        }
    } else if (Elapsed >= total) {
        // Returns the exact end value however far the frame overshot, and Running is already false
        // when the caller writes it.
        Running = false;
        return Steps.back().To;
    }
    float from = Start;
    double at = 0;
    for (const Step& s : Steps) {
        // Each step begins where the previous one ended. With steps to 1 and back to 0 of 0.5 s
        // each, 0.75 s falls in the second: from is 1 and t is 0.5 before easing.
        if (Elapsed < at + s.Seconds) {
            const float t = s.Seconds > 0 ? float((Elapsed - at) / s.Seconds) : 1.0f;
            return from + (s.To - from) * Engine::Evaluate(static_cast<Engine::Ease>(s.EaseKind), t);
        }
        at += s.Seconds;
        from = s.To;
    }
    return from;
}

Game::UI::UiElement* AnimationBehaviour::Target() const {
    // An assigned target wins over the element on the same object. Neither may exist, so callers
    // test for null.
    return _target != nullptr ? _target : GetGameObject().GetComponent<Game::UI::UiElement>();
}

void ScaleAnimation::StartAnimation() {
    StopAnimation();
    // One cycle lasts four times _time and ends at 1, where it began, so the loop has no jump. The
    // middle step gets double time because it crosses from the upper to the lower scale.
    _frames = {1.0f,
               {{_upper, _time, OutQuad}, {_lower, 2 * _time, InOutQuad}, {1.0f, _time, InQuad}},
               true,
               0,
               true};
}

void ScaleAnimation::StartOnceAnimation() {
    // Replaces a running loop, plays once and leaves the target at _upper; only StopAnimation
    // brings it back to 1.
    _frames = {_upper, {{_lower, _time, OutQuad}, {_upper, _time, InOutQuad}}, false, 0, true};
    if (auto* target = Target()) {
        target->SetScale(_upper);
    }
}

void ScaleAnimation::StopAnimation() {
    _frames.Running = false;
    if (auto* target = Target()) {
        target->SetScale(1.0f);
    }
}

void ScaleAnimation::Update() {
    if (_frames.Running) {
        const float value = _frames.Advance(Engine::Time::UnscaledDeltaTime());
        if (auto* target = Target()) {
            target->SetScale(value);
        }
    }
}

void ScaleAnimation::OnDestroy() {
    // Doesn't go through StopAnimation, so no element is looked up or rescaled during teardown.
    _frames.Running = false;
}

void AdvancedScaleAnimation::StartOnceAnimation() {
    throw std::logic_error("AdvancedScaleAnimation does not support StartOnceAnimation");
}

void GroupAnimation::StartAnimation() {
    for (AnimationBehaviour* a : _collection) {
        a->StartAnimation();
    }
}

void GroupAnimation::StopAnimation() {
    for (AnimationBehaviour* a : _collection) {
        a->StopAnimation();
    }
}

void GroupAnimation::StartOnceAnimation() {
    // Thrown before any member is touched, so the group is never left partly started.
    throw std::logic_error("GroupAnimation does not support StartOnceAnimation");
}

void FadeCanvasGroupAnimation::StartAnimation() {
    if (_canvasGroup != nullptr) {
        // Always starts from transparent, even when a fade-out was still under way.
        _canvasGroup->SetAlpha(0);
    }
    _frames = {0.0f, {{1.0f, _fadeTime, Linear}}, false, 0, true};
}

void FadeCanvasGroupAnimation::StopAnimation() {
    // Stopping is itself a fade, from the current opacity, so interrupting a fade-in causes no
    // jump. It takes the full _fadeTime however little is left to fade.
    const float from = _canvasGroup != nullptr ? _canvasGroup->Alpha() : 1.0f;
    _frames = {from, {{0.0f, _fadeTime, Linear}}, false, 0, true};
}

void FadeCanvasGroupAnimation::Update() {
    if (_frames.Running && _canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(_frames.Advance(Engine::Time::UnscaledDeltaTime()));
    }
}

void FlashAnimation::OnEnable() {
    _frames = {0.0f, {{1.0f, _fadeTime, InQuad}, {0.0f, _fadeTime, OutQuad}}, true, 0, true};
}

void FlashAnimation::OnDisable() {
    // The opacity stays where it was; the next OnEnable restarts the cycle from 0.
    _frames.Running = false;
}

void FlashAnimation::Update() {
    if (_frames.Running && _canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(_frames.Advance(Engine::Time::UnscaledDeltaTime()));
    }
}

void ZoomAnimation::StartAnimation() {
    // Starts from the present scale, so a zoom can be redirected midway; the target then stays at
    // _targetZoom.
    const float from = _target != nullptr ? _target->Scale() : 1.0f;
    _frames = {from, {{_targetZoom, _time, OutQuad}}, false, 0, true};
}

void ZoomAnimation::Update() {
    if (_frames.Running && _target != nullptr) {
        _target->SetScale(_frames.Advance(Engine::Time::UnscaledDeltaTime()));
    }
}

void SoarAnimation::OnEnable() {
    // The resting height must be read before the first Place. With 2 here and a distance of 0.5, z
    // swings from 2 to 1.5 and back.
    _startZ = GetGameObject().LocalPosition().z;
    _frames = {
        0.0f, {{-_distance, _movementTime, InOutQuad}, {0.0f, _movementTime, InOutQuad}}, true, 0, true};
    Place(0);
}

void SoarAnimation::OnDisable() {
    _frames.Running = false;
    // Returns to the resting height so that the next OnEnable doesn't take a displaced z as its
    // base.
    Place(0);
}

void SoarAnimation::Update() {
    if (_frames.Running) {
        Place(_frames.Advance(Engine::Time::UnscaledDeltaTime()));
    }
}

void SoarAnimation::Place(float offset) {
    _offset = offset;
    // Reads the position anew, so x and y set elsewhere survive; z is overwritten.
    Engine::Vector3 local = GetGameObject().LocalPosition();
    local.z = _startZ + offset;
    GetGameObject().SetLocalPosition(local);
}

float FadeAnimation::Alpha() const {
    if (auto* shape = dynamic_cast<const Engine::ShapeRenderer*>(_renderer)) {
        return shape->FillColor().a;
    }
    if (auto* label = dynamic_cast<const Engine::LabelRenderer*>(_renderer)) {
        return label->TextColor().a;
    }
    // A null renderer or one of another kind counts as opaque, and SetAlpha leaves it unchanged.
    return 1.0f;
}

void FadeAnimation::SetAlpha(float alpha) {
    if (auto* shape = dynamic_cast<Engine::ShapeRenderer*>(_renderer)) {
        shape->SetColor(shape->FillColor().WithAlpha(alpha));
    } else if (auto* label = dynamic_cast<Engine::LabelRenderer*>(_renderer)) {
        label->SetColor(label->TextColor().WithAlpha(alpha));
    }
}

void FadeAnimation::StartAnimation() {
    if (_renderer == nullptr) {
        return;
    }
    // Made transparent before activation, so the object doesn't appear at its old opacity.
    SetAlpha(0);
    if (!_isAlwaysActive) {
        _renderer->GetGameObject().SetActive(true);
    }
    // Cancels the hiding left over from an interrupted StopAnimation; otherwise the object would
    // vanish once faded in.
    _hideAtEnd = false;
    _frames = {0.0f, {{1.0f, _fadeTime, OutQuad}}, false, 0, true};
}

void FadeAnimation::StopAnimation() {
    if (_renderer == nullptr) {
        return;
    }
    _hideAtEnd = !_isAlwaysActive;
    _frames = {Alpha(), {{0.0f, _fadeTime, OutQuad}}, false, 0, true};
}

void FadeAnimation::Update() {
    if (!_frames.Running || _renderer == nullptr) {
        return;
    }
    SetAlpha(_frames.Advance(Engine::Time::UnscaledDeltaTime()));
    // Advance has just cleared Running, so this happens once, after the final opacity is written.
    if (!_frames.Running && _hideAtEnd) {
        _hideAtEnd = false;
        _renderer->GetGameObject().SetActive(false);
    }
}

void LoadingAnimation::Update() {
    _currentTime += float(Engine::Time::UnscaledDeltaTime());
    // A long frame can count several ticks and the rest carries over: 0.25 s at 0.1 s per tick
    // gives two ticks and leaves 0.05 s. A tick time of zero would otherwise loop forever.
    while (_tickTime > 0 && _currentTime >= _tickTime) {
        _currentTime -= _tickTime;
        ++_tickCount;
    }
}

} // namespace Vorn::Animations
