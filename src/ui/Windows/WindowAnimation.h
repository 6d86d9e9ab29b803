#pragma once
// The shared timeline of the window animations: an open or a close runs on unscaled time, sets the
// window's opacity, scale and offset each frame from the animation's keyframes, keeps the block
// panel active until its callback (so the window cannot be tapped while it moves), deactivates the
// window object at the end of a close, and calls back exactly once, also when it is completed early.

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "ui/Windows/IWindowAnimation.h"

namespace Game::UI {
class UiElement;
}

namespace Game::UI::Windows {

class WindowAnimation : public Engine::Behaviour, public IWindowAnimation {
public:
    // Scene data: the panel that moves or scales, the group that fades, the block panel.
    void SetParts(UiElement* mainPanel, UiElement* canvasGroup, Engine::GameObject* blockPanel) {
        _mainPanel = mainPanel;
        _canvasGroup = canvasGroup;
        _blockPanel = blockPanel;
    }

    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;
    void Complete() override;
    bool IsRunning() const { return static_cast<bool>(_callback); }

    // Steps the running animation; the behaviour's Update calls it with the frame's unscaled time.
    void Advance(double seconds);

protected:
    void Update() override;

    // When the callback comes (seconds after the start), and when the last value stops changing.
    virtual double CallbackTime(bool opening) const = 0;
    virtual double EndTime(bool opening) const { return CallbackTime(opening); }
    // Puts the start values in place (before the window object is activated for an open).
    virtual void Begin(bool opening) { (void)opening; }
    // The values at `seconds` after the start.
    virtual void Apply(bool opening, double seconds) = 0;
    // Whether the block panel is used (the instant animation has none).
    virtual bool UsesBlockPanel() const { return true; }

    UiElement* _mainPanel = nullptr;
    UiElement* _canvasGroup = nullptr;
    Engine::GameObject* _blockPanel = nullptr;

private:
    void Start(bool opening, std::function<void()> callback);
    void Finish();
    void SetBlock(bool on);

    bool _opening = false;
    bool _playing = false; // values still change (the fade may outlast the callback)
    double _elapsed = 0;
    std::function<void()> _callback;
};

// Eased value between two ends (t in 0..1 of the stretch from `start` lasting `duration` seconds).
float Stretch(float from, float to, double seconds, double start, double duration, Engine::Ease ease);

} // namespace Game::UI::Windows
