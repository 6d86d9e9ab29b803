#pragma once
// StaticDecorPiece: the same look at every level; a second node is shown while the piece is selected.

#include "engine/core/GameObject.h"
#include "prison_world/Decor/DecorPiece.h"

namespace Game::Decor {

class StaticDecorPiece final : public DecorPiece {
public:
    void Setup(Engine::GameObject* staticNode, Engine::GameObject* dynamicNode) {
        _static = staticNode;
        _dynamic = dynamicNode;
    }
    Engine::GameObject* Static() const { return _static; }

    void SetLevel(bool isSelect, int) override {
        if (_static != nullptr) {
            _static->SetActive(!isSelect);
        }
        if (_dynamic != nullptr) {
            _dynamic->SetActive(isSelect);
        }
    }

private:
    Engine::GameObject* _static = nullptr;
    Engine::GameObject* _dynamic = nullptr;
};

} // namespace Game::Decor
