#pragma once
// Attention loops and small animations on an interface element, on unscaled time.
//
// Supports: ScaleAnimation (loop: to x in t with ease-out, to y in 2t ease-in-out, back to 1 in t
// ease-in; once: x, to y, to x), AdvancedScaleAnimation (the same between two bounds, stopped when
// destroyed), GroupAnimation (its members in order), FadeCanvasGroupAnimation (fade in and out
// linearly), FlashAnimation (while enabled: fade in with ease-in, out with ease-out, again),
// StartStopAnimation (starts one, stops another), LoadingAnimation (a 12-step spinner),
// ZoomAnimation (an element scaled to its zoom, once when it first runs and on every start),
// SoarAnimation (a scene object floating down one unit and back while enabled; the world's height
// is the screen's up in the top-down view, so it moves along z), FadeAnimation (a world renderer
// faded in from nothing, and out, then hidden unless always active).
// Does not support: StartOnceAnimation of AdvancedScaleAnimation and GroupAnimation (it fails).

#include "engine/core/Behaviour.h"

#include <vector>

namespace Game::UI {
class UiElement;
}
namespace Engine {
class Renderer;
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

// Scales its target to the zoom over the time (the default ease); the zoom is uniform, as interface
// elements scale. Stopping leaves the target where it is; the tween stops when disabled.
class ZoomAnimation final : public Engine::Behaviour, public IAnimation {
public:
    void Setup(Game::UI::UiElement* target, float targetZoom, float time) {
        _target = target;
        _targetZoom = targetZoom;
        _time = time;
    }
    void StartAnimation() override;
    void StopAnimation() override {}
    bool IsPlaying() const { return _frames.Running; }

protected:
    void Start() override { StartAnimation(); }
    void OnDisable() override { _frames.Running = false; }
    void Update() override;

private:
    Game::UI::UiElement* _target = nullptr;
    float _targetZoom = 1;
    float _time = 0.25f;
    Keyframes _frames;
};

// While enabled, floats its object down by the distance and back, each way over the movement time
// (quadratic ease-in-out), again and again; disabled, it is back at its starting height.
class SoarAnimation final : public Engine::Behaviour {
public:
    void Setup(float movementTime = 1.0f, float distance = 1.0f) {
        _movementTime = movementTime;
        _distance = distance;
    }
    float Offset() const { return _offset; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Place(float offset);

    float _movementTime = 1;
    float _distance = 1;
    float _offset = 0; // world units below the start, now
    float _startZ = 0;
    Keyframes _frames;
};

// Fades a world renderer (a shape or a label): start from nothing to full (its object shown first
// unless always active), stop to nothing (then hidden unless always active).
class FadeAnimation final : public Engine::Behaviour, public IAnimation {
public:
    void Setup(Engine::Renderer* renderer, float fadeTime = 0.25f, bool isAlwaysActive = false) {
        _renderer = renderer;
        _fadeTime = fadeTime;
        _isAlwaysActive = isAlwaysActive;
    }
    void StartAnimation() override;
    void StopAnimation() override;
    bool IsPlaying() const { return _frames.Running; }

protected:
    void Update() override;

private:
    void SetAlpha(float alpha);
    float Alpha() const;

    Engine::Renderer* _renderer = nullptr;
    float _fadeTime = 0.25f;
    bool _isAlwaysActive = false;
    bool _hideAtEnd = false;
    Keyframes _frames;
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
