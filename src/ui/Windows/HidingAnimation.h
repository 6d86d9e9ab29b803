#pragma once
// A window's own fade while another window lies over it: Hide fades its content out over 0.2 s,
// Show fades it back in; taps on it are swallowed only during the fade. The window stays active.

#include "engine/core/Behaviour.h"

namespace Game::UI {
class UiElement;
}

namespace Game::UI::Windows {

class HidingAnimation final : public Engine::Behaviour {
public:
    static constexpr double FadeSeconds = 0.2;

    void SetParts(UiElement* canvasGroup, Engine::GameObject* blockPanel) {
        _canvasGroup = canvasGroup;
        _blockPanel = blockPanel;
    }
    void Hide() { Start(1, 0); }
    void Show() { Start(0, 1); }
    bool IsFading() const { return _running; }
    UiElement* CanvasGroup() const { return _canvasGroup; }

protected:
    void Update() override;

private:
    void Start(float from, float to);
    void SetBlock(bool on);

    UiElement* _canvasGroup = nullptr;
    Engine::GameObject* _blockPanel = nullptr;
    float _from = 1, _to = 1;
    double _elapsed = 0;
    bool _running = false;
};

} // namespace Game::UI::Windows
