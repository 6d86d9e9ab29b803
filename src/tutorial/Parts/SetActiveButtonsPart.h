#pragma once
// SetActiveButtonsPart: every button under a widget or a window (hidden ones too) takes input or not;
// completes at once.

#include "tutorial/Core/PartTutorial.h"

#include <string>

namespace Game::Tutorial {

class SetActiveButtonsPart final : public PartTutorial {
public:
    // A window id ("RoomWindow") or a widget id ("hud/missions").
    void SetParent(std::string id, bool isActive) {
        _parentId = std::move(id);
        _isActive = isActive;
    }
    void Init(TutorialContext& context) override;
    void StartTutorial() override;
    const char* KindName() const override { return "SetActiveButtonsPart"; }

private:
    std::string _parentId;
    bool _isActive = true;
    Engine::GameObject* _parent = nullptr;
};

} // namespace Game::Tutorial
