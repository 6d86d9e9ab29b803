/*
 * Shows the close content only while the piece is neither selected nor open, asking the appearance
 * afresh at each of its two events instead of keeping a copy of either flag.
 */
#include "prison_world/Decor/DecorPieceCloseContent.h"

#include "engine/core/GameObject.h"
#include "prison_world/Decor/DecorPieceAppearance.h"

namespace Game::Decor {

void DecorPieceCloseContent::Refresh() {
    if (_closeContent == nullptr || _decorPieceAppearance == nullptr) {
        return;
    }
    _closeContent->SetActive(!_decorPieceAppearance->IsSelect() && !_decorPieceAppearance->IsOpen());
}

void DecorPieceCloseContent::OnEnable() {
    if (_decorPieceAppearance != nullptr) {
        _onSelected = _decorPieceAppearance->Selected().Subscribe([this](bool) { Refresh(); });
        _onLook = _decorPieceAppearance->LookChanged().Subscribe([this] { Refresh(); });
    }
    // Catches up with changes missed while disabled, when no event reached this object.
    Refresh();
}

void DecorPieceCloseContent::OnDisable() {
    _onSelected.Disconnect();
    _onLook.Disconnect();
}

} // namespace Game::Decor
