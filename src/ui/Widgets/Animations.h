#pragma once
// Attention loops and small animations on an interface element, on unscaled time.
//
// Supports: ScaleAnimation (loop: to x in t with ease-out, to y in 2t ease-in-out, back to 1 in t
// ease-in; once: x, to y, to x), AdvancedScaleAnimation (the same between two bounds, stopped when
// destroyed), GroupAnimation (its members in order), FadeCanvasGroupAnimation (fade in and out
// linearly), FlashAnimation (while enabled: fade in with ease-in, out with ease-out, again),
// StartStopAnimation (starts one, stops another), LoadingAnimation (a 12-step spinner).
// Does not support: StartOnceAnimation of AdvancedScaleAnimation and GroupAnimation (it fails).

#include "engine/core/Behaviour.h"

#include <vector>

namespace Game::UI {
class UiElement;
}

namespace Vorn::Animations {

class IStartAnimation {
public:
    virtual ~IStartAnimation() = default;
    virtual void StartAnimation() = 0;
};
class IStopAnimation {
public:
    virtual ~IStopAnimation() = default;
    virtual void StopAnimation() = 0;
};
class IAnimation : public IStartAnimation, public IStopAnimation {};

// A chain of eased stretches of one value, looping or once.
struct Keyframes {
    struct Step {
        float To;
        double Seconds;
        int EaseKind; // Engine::Ease
    };
    float Start = 1;
    std::vector<Step> Steps;
    bool Loop = false;
    double Elapsed = 0;
    bool Running = false;
    // The value after `seconds` more; stops (not looping) at the last value.
    float Advance(double seconds);
};

class AnimationBehaviour : public Engine::Behaviour, public IAnimation {
public:
    void SetTarget(Game::UI::UiElement* target) { _target = target; }
    virtual void StartOnceAnimation() = 0;

protected:
    Game::UI::UiElement* Target() const;
    Game::UI::UiElement* _target = nullptr;
};

class ScaleAnimation : public AnimationBehaviour {
public:
    void Setup(float time = 0.25f, float upper = 1.025f, float lower = 0.975f) {
        _time = time;
        _upper = upper;
        _lower = lower;
    }
    void StartAnimation() override;
    void StopAnimation() override;
    void StartOnceAnimation() override;
    bool IsPlaying() const { return _frames.Running; }

protected:
    void Update() override;
    void OnDestroy() override;

    float _time = 0.25f;
    float _upper = 1.025f, _lower = 0.975f;
    Keyframes _frames;
};

class AdvancedScaleAnimation final : public ScaleAnimation {
public:
    void StartOnceAnimation() override;
};

class GroupAnimation final : public AnimationBehaviour {
public:
    void SetCollection(std::vector<AnimationBehaviour*> collection) { _collection = std::move(collection); }
    void StartAnimation() override;
    void StopAnimation() override;
    void StartOnceAnimation() override;

private:
    std::vector<AnimationBehaviour*> _collection;
};

class FadeCanvasGroupAnimation final : public Engine::Behaviour, public IAnimation {
public:
    void Setup(Game::UI::UiElement* group, float fadeTime = 0.25f) {
        _canvasGroup = group;
        _fadeTime = fadeTime;
    }
    void StartAnimation() override;
    void StopAnimation() override;

protected:
    void Update() override;

private:
    Game::UI::UiElement* _canvasGroup = nullptr;
    float _fadeTime = 0.25f;
    Keyframes _frames;
};

class FlashAnimation final : public Engine::Behaviour {
public:
    void Setup(Game::UI::UiElement* group, float fadeTime = 0.5f) {
        _canvasGroup = group;
        _fadeTime = fadeTime;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Game::UI::UiElement* _canvasGroup = nullptr;
    float _fadeTime = 0.5f;
    Keyframes _frames;
};

class StartStopAnimation final : public Engine::Behaviour, public IAnimation {
public:
    void Setup(IStartAnimation* start, IStopAnimation* stop) {
        _startAnimation = start;
        _stopAnimation = stop;
    }
    void StartAnimation() override {
        if (_startAnimation != nullptr) {
            _startAnimation->StartAnimation();
        }
    }
    void StopAnimation() override {
        if (_stopAnimation != nullptr) {
            _stopAnimation->StopAnimation();
        }
    }

private:
    IStartAnimation* _startAnimation = nullptr;
    IStopAnimation* _stopAnimation = nullptr;
};

// A spinner: every tick the panel turns one twelfth further (its look reads the step).
class LoadingAnimation final : public Engine::Behaviour {
public:
    void SetTickTime(float seconds) { _tickTime = seconds; }
    int Step() const { return _tickCount % 12; }
    float RotationDegrees() const { return -30.0f * float(Step()); }

protected:
    void OnEnable() override {
        _currentTime = 0;
        _tickCount = 0;
    }
    void Update() override;

private:
    float _tickTime = 0.1f;
    float _currentTime = 0;
    int _tickCount = 0;
};

} // namespace Vorn::Animations
