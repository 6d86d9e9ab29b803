#pragma once
// UnitLook: the look of one unit of a room on the field (a service place or a content piece): its
// appearance (DecorPieceAppearance: shown once bought, the next level's look while selected, a
// preview while an unbought one is selected) and the pop that answers its purchase and every
// upgrade, with the room's name lighting up.
//
// Supports: one state; the selector, given later by the field's selection (LevelSelection.h).
// Does not support: a unit of another room.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "movement/Level/LevelLayout.h"

namespace Game::Improved {
class ImprovedState;
}
namespace Game::Decor {
class DecorPieceAppearance;
}

namespace Game::WorldView {

class RoomView;

class UnitLook final : public Engine::Behaviour {
public:
    // The state must outlive the look; the room's view plays the pop over `area` (nullptr: none).
    void Setup(Improved::ImprovedState* state, Decor::DecorPieceAppearance* appearance, RoomView* room,
               const Game::Level::LayoutRect& area);
    Improved::ImprovedState* State() const { return _state; }
    Decor::DecorPieceAppearance* Appearance() const { return _appearance; }
    // The field's pick of the unit (the room window's selection), as its two events.
    void SetSelector(Vorn::Sink<>* selected, Vorn::Sink<>* deselected);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelChanged();

    Improved::ImprovedState* _state = nullptr;
    Decor::DecorPieceAppearance* _appearance = nullptr;
    RoomView* _room = nullptr;
    Game::Level::LayoutRect _area;
    Vorn::ScopedConnection _level;
};

} // namespace Game::WorldView
