#pragma once
// DecorPieceAppearance: the look of one piece of furniture. Shown once the piece is bought, at its
// level; while the room window has the piece selected it shows the next level's look (a piece not yet
// bought shows as a preview of level 1, hidden again when deselected).
//
// The selector (the field's pick of the piece) lives in a layer above; it is given as its two events.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Engine {
class GameObject;
}
namespace Game::Improved {
class ImprovedState;
}

namespace Game::Decor {

class DecorPiece;

class DecorPieceAppearance final : public Engine::Behaviour {
public:
    // The events and the state must outlive the appearance.
    void SetSelector(Vorn::Sink<>* selected, Vorn::Sink<>* deselected, Improved::ImprovedState* state);
    void SetContent(Engine::GameObject* content) { _content = content; }
    void SetDecorPieces(std::vector<DecorPiece*> pieces) { _decorPieces = std::move(pieces); }
    const std::vector<DecorPiece*>& DecorPieces() const { return _decorPieces; }

    Vorn::Sink<bool>& Selected() { return _selectedChanged; }
    // Fired whenever the piece's shown look changes (bought, upgraded, selected, deselected).
    Vorn::Sink<>& LookChanged() { return _lookChanged; }
    bool IsSelect() const { return _isSelect; }
    bool IsOpen() const;
    int LevelValue() const;

    // Shows the bought look at the current level.
    void SetActive();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelected();
    void OnDeselected();
    void OnLevelChanged(int level);
    void OnOpenChanged(bool isOpen);
    void SetIsSelect(bool isSelect);
    void ShowContent(bool shown);
    void SetLevels(bool isSelect, int level);

    Vorn::Sink<>* _selected = nullptr;
    Vorn::Sink<>* _deselected = nullptr;
    Improved::ImprovedState* _state = nullptr;
    Engine::GameObject* _content = nullptr;
    std::vector<DecorPiece*> _decorPieces;
    Vorn::Event<bool> _selectedChanged;
    Vorn::Event<> _lookChanged;
    bool _isSelect = false;
    Vorn::ScopedConnection _onSelected;
    Vorn::ScopedConnection _onDeselected;
    Vorn::ScopedConnection _onLevel;
    Vorn::ScopedConnection _onOpen;
};

} // namespace Game::Decor
