/*
 * Points a hand at one target, either a widget or a scene object, and works out its place and
 * motion each frame from that target and a running clock. Setting a target clears the other kind,
 * so at most one of the two pointers is set. LateUpdate pushes the target's rectangle, or nothing,
 * to the pointer, which does the drawing.
 */
#include "tutorial/Overlay/Hand.h"

#include "camera_input/TapOnField/Tappable.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "tutorial/Core/TutorialTargets.h"
#include "ui/Style/Theme.h"
#include "ui/Tutorial/HandPointer.h"

#include <cmath>

namespace Game::Tutorial {

namespace {
// 0 -> 1 -> 0 over twice the half period, eased both ways.
float Swing(double elapsed, double half) {
    // With half 0.3 and elapsed 0.45, t is 1.5, which folds back to 0.5 on the way down; the pulse
    // then stands at 1.05.
    const double t = std::fmod(elapsed, 2 * half) / half;
    const float f = float(t <= 1 ? t : 2 - t);
    return Engine::Evaluate(Engine::Ease::InOutQuad, f);
}
} // namespace

// The motion is left as it was, so a caller that wants another one has to start it.
void Hand::SetParent(UI::UiElement* target, std::string targetId) {
    _widget = target;
    _tappable = nullptr;
    _targetId = std::move(targetId);
    _stays = false;
    if (_icon != nullptr) {
        _icon->GetGameObject().SetActive(true);
    }
}

void Hand::SetParent(TapOnField::Tappable* target, std::string targetId) {
    _widget = nullptr;
    _tappable = target;
    _targetId = std::move(targetId);
    _stays = false;
    if (_icon != nullptr) {
        _icon->GetGameObject().SetActive(true);
    }
}

void Hand::ReturnToParent() {
    _widget = nullptr;
    _tappable = nullptr;
    _targetId.clear();
    _stays = false;
    Play(Motion::None);
    if (_icon != nullptr) {
        _icon->SetPoint(std::nullopt);
        _icon->SetMotion(1, 0, 0);
        _icon->GetGameObject().SetActive(false);
    }
}

void Hand::Play(Motion motion) {
    _motion = motion;
    // Restarting the clock makes every motion begin at rest, since Swing is 0 at 0.
    _elapsed = 0;
}

std::optional<UI::ScreenRect> Hand::TargetRect() const {
    if (_widget != nullptr) {
        if (!_widget->GetGameObject().ActiveInHierarchy() || _widget->IsDestroying()) {
            return std::nullopt;
        }
        const UI::ScreenRect& r = _widget->LastScreenRect();
        // An empty rectangle counts as no place on screen; TargetAvailable does not look at it, so
        // a widget not drawn yet can still be available.
        if (r.W <= 0 || r.H <= 0) {
            return std::nullopt;
        }
        return r;
    }
    if (_tappable != nullptr) {
        if (!_tappable->GetGameObject().ActiveInHierarchy() || _tappable->IsDestroying()) {
            return std::nullopt;
        }
        return TutorialTargets::ScreenRectOf(*_tappable);
    }
    return std::nullopt;
}

bool Hand::TargetAvailable() const {
    if (_widget != nullptr) {
        return _widget->GetGameObject().ActiveInHierarchy() && !_widget->IsDestroying();
    }
    if (_tappable != nullptr) {
        return _tappable->GetGameObject().ActiveInHierarchy() && !_tappable->IsDestroying();
    }
    return false;
}

void Hand::LateUpdate() {
    if (_icon == nullptr) {
        return;
    }
    // Unscaled time keeps the hand moving while the game's time is slowed or stopped.
    _elapsed += Engine::Time::UnscaledDeltaTime();
    // The pointer spans the screen and draws the glove where its target is.
    const float scale = UI::Style::UiScale::Current();
    // Pixels are divided by the UI scale: 1920 pixels at scale 2 make 960 units.
    _icon->SetRect(0, 0, float(Engine::AppInfo::ScreenWidth()) / scale,
                   float(Engine::AppInfo::ScreenHeight()) / scale);
    _icon->SetPoint(TargetRect());
    switch (_motion) {
    case Motion::Pulse:
        _icon->SetMotion(1.0f + 0.1f * Swing(_elapsed, 0.3), 0, 0);
        break;
    case Motion::Slide:
        _icon->SetMotion(1, 100.0f * Swing(_elapsed, 0.6), 0);
        break;
    case Motion::Bob:
        _icon->SetMotion(1, 0, 50.0f * Swing(_elapsed, 0.4));
        break;
    case Motion::None:
        _icon->SetMotion(1, 0, 0);
        break;
    }
}

} // namespace Game::Tutorial
