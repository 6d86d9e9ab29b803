#pragma once
// ClickOnAreaPart: shows a panel and bobs the hand over a button covering an area (50 units down and
// back, 0.4 s each way) until the player taps it; then the panel is hidden again.

#include "tutorial/Parts/PointingPart.h"

#include <string>

namespace Engine {
class GameObject;
}
namespace Game::UI::Widgets {
class Button;
}

namespace Game::Tutorial {

class ClickOnAreaPart final : public PointingPart {
public:
    void Setup(Engine::GameObject* panel, std::string buttonId) {
        _panel = panel;
        _buttonId = std::move(buttonId);
    }
    void Init(TutorialContext& context) override;
    void StartTutorial() override;
    const char* KindName() const override { return "ClickOnAreaPart"; }

protected:
    void OnDestroy() override;

private:
    void Done();

    Engine::GameObject* _panel = nullptr;
    std::string _buttonId;
    UI::Widgets::Button* _button = nullptr;
    Vorn::ScopedConnection _clicked;
};

} // namespace Game::Tutorial
