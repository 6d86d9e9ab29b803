#pragma once
// ScrollContentPart: moves a widget's vertical offset to a position over a time (a list brought to
// where the player must look) and completes when the move is done.

#include "tutorial/Core/PartTutorial.h"

#include <string>

namespace Game::UI {
class UiElement;
}

namespace Game::Tutorial {

class ScrollContentPart final : public PartTutorial {
public:
    void Setup(std::string contentId, float targetPosition, double timeAction) {
        _contentId = std::move(contentId);
        _targetPosition = targetPosition;
        _timeAction = timeAction;
    }
    void Init(TutorialContext& context) override;
    void StartTutorial() override;
    const char* KindName() const override { return "ScrollContentPart"; }

private:
    std::string _contentId;
    float _targetPosition = 0; // layout units
    double _timeAction = 0.3;  // seconds
    UI::UiElement* _content = nullptr;
};

} // namespace Game::Tutorial
