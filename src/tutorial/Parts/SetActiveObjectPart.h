#pragma once
// SetActiveObjectPart: shows or hides an object (a widget by its id, or one of the tutorial's
// panels); completes at once.

#include "engine/core/GameObject.h"
#include "tutorial/Core/PartTutorial.h"

#include <functional>

namespace Game::Tutorial {

class SetActiveObjectPart final : public PartTutorial {
public:
    // The object is found when the part starts (the script names what the scene builds later).
    void Setup(std::function<Engine::GameObject*()> find, bool isActive) {
        _find = std::move(find);
        _isActive = isActive;
    }
    void Init(TutorialContext& context) override {
        PartTutorial::Init(context);
        _gameObject = _find ? _find() : nullptr;
        if (_gameObject == nullptr) {
            MissingTarget("there is no such object");
        }
    }
    void StartTutorial() override {
        _gameObject->SetActive(_isActive);
        FinishTutorial();
    }
    const char* KindName() const override { return "SetActiveObjectPart"; }

private:
    std::function<Engine::GameObject*()> _find;
    Engine::GameObject* _gameObject = nullptr;
    bool _isActive = true;
};

} // namespace Game::Tutorial
