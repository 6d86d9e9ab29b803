#pragma once
// PrisonCellViewing: the visible parts of a cell (its walls, its building site, its selection panel),
// shown for an open cell and for the one closed cell offered for purchase, hidden otherwise.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Game::GameWorld::Prisonable::Cells {

class PrisonCellViewing final : public Engine::Behaviour {
public:
    // Scene data; any part may be missing. Parts given after the cells were shown or hidden take
    // that look at once (the field is drawn after the prison is built).
    void Setup(Engine::GameObject* walls, Engine::GameObject* constructionParent,
               Engine::GameObject* selectPanel) {
        _walls = walls;
        _constructionParent = constructionParent;
        _selectPanel = selectPanel;
        if (_decided) {
            Show(_isShown);
        }
    }
    bool IsShown() const { return _isShown; }
    void Preview() { Show(true); }
    void Hide() { Show(false); }

private:
    void Show(bool shown) {
        _isShown = shown;
        _decided = true;
        for (Engine::GameObject* part : {_walls, _constructionParent, _selectPanel}) {
            if (part != nullptr) {
                part->SetActive(shown);
            }
        }
    }

    Engine::GameObject* _walls = nullptr;
    Engine::GameObject* _constructionParent = nullptr;
    Engine::GameObject* _selectPanel = nullptr;
    bool _isShown = false;
    bool _decided = false; // Preview or Hide was called
};

} // namespace Game::GameWorld::Prisonable::Cells
