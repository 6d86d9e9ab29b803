/*
 * Ties a unit's level changes to the purchase effect of its room's view. The subscription lives
 * only while the component is enabled, and each change checks the state again before anything
 * plays.
 */
#include "world_view/UnitLook.h"

#include "prison_world/Decor/DecorPieceAppearance.h"
#include "world_state/Improved/ImprovedState.h"
#include "world_view/LevelViews.h"

namespace Game::WorldView {

void UnitLook::Setup(Improved::ImprovedState* state, Decor::DecorPieceAppearance* appearance, RoomView* room,
                     const Game::Level::LayoutRect& area) {
    // The old state's subscription goes before the pointer changes. A disabled look subscribes
    // later, in its own OnEnable.
    OnDisable();
    _state = state;
    _appearance = appearance;
    _room = room;
    _area = area;
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void UnitLook::SetSelector(Vorn::Sink<>* selected, Vorn::Sink<>* deselected) {
    if (_appearance != nullptr) {
        // The current state goes along, so Setup has to come first.
        _appearance->SetSelector(selected, deselected, _state);
    }
}

void UnitLook::OnEnable() {
    if (_state != nullptr) {
        _level = _state->Level().ValueChanged().Subscribe([this](int) { OnLevelChanged(); });
    }
}

void UnitLook::OnDisable() {
    _level.Disconnect();
}

void UnitLook::OnLevelChanged() {
    if (_state == nullptr || !_state->IsOpen()) {
        return; // a level taken back (a test, a reset) shows nothing
    }
    if (_room != nullptr) {
        _room->PlayPurchase(_area);
    }
}

} // namespace Game::WorldView
