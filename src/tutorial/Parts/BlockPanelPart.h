#pragma once
// BlockPanelPart: shows or hides a block panel (the tutorial's "block" panel takes every tap but the
// hand's target); completes at once.

#include "engine/core/GameObject.h"
#include "tutorial/Core/PartTutorial.h"

namespace Game::Tutorial {

class BlockPanelPart final : public PartTutorial {
public:
    void Setup(Engine::GameObject* panel, bool isActive) {
        _panel = panel;
        _isActive = isActive;
    }
    void Init(TutorialContext& context) override {
        PartTutorial::Init(context);
        if (_panel == nullptr) {
            MissingTarget("there is no such panel");
        }
    }
    void StartTutorial() override {
        _panel->SetActive(_isActive);
        FinishTutorial();
    }
    const char* KindName() const override { return "BlockPanelPart"; }

private:
    Engine::GameObject* _panel = nullptr;
    bool _isActive = true;
};

} // namespace Game::Tutorial
