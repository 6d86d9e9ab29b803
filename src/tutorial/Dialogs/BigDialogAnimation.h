#pragma once
// BigDialogAnimation: the dialog panel's entrance and exit: it rises 250 units from below its place
// while fading in, and sinks back while fading out (0.4 s each); after the exit the panel is
// deactivated and Hidden fires. Its tweens end with it.
//
// Supports: Show and Hide at any moment (each cancels the other), whether the panel is up.
// Does not support: other directions than away from the screen edge the panel sits at.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Game::UI {
class UiElement;
}

namespace Game::Tutorial {

class BigDialogAnimation final : public Engine::Behaviour {
public:
    static constexpr double Duration = 0.4;     // seconds
    static constexpr float StartDistance = 250; // layout units

    void SetDialogPanel(UI::UiElement* panel) { _dialogPanel = panel; }
    // The start-up step: the resting place is where the panel is now.
    void Init();
    void Show();
    void Hide();
    Vorn::Sink<>& Hidden() { return _hidden; }
    bool IsShown() const { return _shown; }
    bool IsHiding() const { return _hiding; }

protected:
    void OnDestroy() override;

private:
    void Kill();

    UI::UiElement* _dialogPanel = nullptr;
    Vorn::Event<> _hidden;
    float _targetX = 0, _targetY = 0;
    float _startY = StartDistance;
    bool _shown = false;
    bool _hiding = false;
};

} // namespace Game::Tutorial
