#pragma once
// DecorPieceCloseContent: the look of a piece not yet bought (an outline on the floor), hidden while
// the piece is selected (its preview shows instead) and once it is bought (also when bought with no
// window open: a tutorial step, a reward).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Engine {
class GameObject;
}

namespace Game::Decor {

class DecorPieceAppearance;

class DecorPieceCloseContent final : public Engine::Behaviour {
public:
    void Setup(DecorPieceAppearance* appearance, Engine::GameObject* closeContent) {
        const bool listening = IsActiveAndEnabled();
        if (listening) {
            OnDisable();
        }
        _decorPieceAppearance = appearance;
        _closeContent = closeContent;
        if (listening) {
            OnEnable();
        }
    }
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DecorPieceAppearance* _decorPieceAppearance = nullptr;
    Engine::GameObject* _closeContent = nullptr;
    Vorn::ScopedConnection _onSelected;
    Vorn::ScopedConnection _onLook;
};

} // namespace Game::Decor
