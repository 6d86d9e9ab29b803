/*
 * Shows or hides a piece's content and passes a level to its decor parts, driven by events from
 * the improvement state and from a selector. While selected, the parts show one level above the
 * current one, even if the piece is not bought yet; deselecting returns to the real state.
 * Subscriptions last only while the component is enabled.
 */
#include "prison_world/Decor/DecorPieceAppearance.h"

#include "engine/core/GameObject.h"
#include "prison_world/Decor/DecorPiece.h"
#include "world_state/Improved/ImprovedState.h"

namespace Game::Decor {

void DecorPieceAppearance::SetSelector(Vorn::Sink<>* selected, Vorn::Sink<>* deselected,
                                       Improved::ImprovedState* state) {
    // A live component must drop its old subscriptions and make new ones on the new sources. An
    // inactive one only stores the pointers, and its next OnEnable subscribes to them.
    const bool listening = IsActiveAndEnabled();
    if (listening) {
        OnDisable();
    }
    _selected = selected;
    _deselected = deselected;
    _state = state;
    if (listening) {
        OnEnable();
    }
}

bool DecorPieceAppearance::IsOpen() const {
    return _state != nullptr && _state->IsOpen();
}

int DecorPieceAppearance::LevelValue() const {
    return _state != nullptr ? _state->CurrentLevel() : 0;
}

void DecorPieceAppearance::ShowContent(bool shown) {
    if (_content != nullptr) {
        _content->SetActive(shown);
    }
    // Fires on each call, even if the visibility stays the same or there is no content object.
    _lookChanged.Invoke();
}

void DecorPieceAppearance::SetLevels(bool isSelect, int level) {
    for (DecorPiece* piece : _decorPieces) {
        piece->SetLevel(isSelect, level);
    }
}

void DecorPieceAppearance::Start() {
    ShowContent(IsOpen());
}

void DecorPieceAppearance::OnEnable() {
    if (_state != nullptr) {
        _onLevel = _state->Level().ValueChanged().Subscribe([this](int level) { OnLevelChanged(level); });
        _onOpen = _state->OpenChanged().Subscribe([this](bool isOpen) { OnOpenChanged(isOpen); });
    }
    if (_selected != nullptr) {
        _onSelected = _selected->Subscribe([this] { OnSelected(); });
    }
    if (_deselected != nullptr) {
        _onDeselected = _deselected->Subscribe([this] { OnDeselected(); });
    }
}

void DecorPieceAppearance::OnDisable() {
    _onLevel.Disconnect();
    _onOpen.Disconnect();
    _onSelected.Disconnect();
    _onDeselected.Disconnect();
}

void DecorPieceAppearance::SetActive() {
    const bool bought = IsOpen();
    ShowContent(bought);
    if (bought) {
        SetLevels(false, LevelValue());
    }
}

void DecorPieceAppearance::SetIsSelect(bool isSelect) {
    if (_isSelect != isSelect) {
        _isSelect = isSelect;
        _selectedChanged.Invoke(isSelect);
    }
}

void DecorPieceAppearance::OnSelected() {
    if (!IsOpen()) {
        ShowContent(true); // a preview of what buying gives
    }
    SetIsSelect(true);
    // An owned piece at level 2 previews level 3; without a state the level counts as 0, so the
    // preview is level 1.
    SetLevels(true, LevelValue() + 1);
}

void DecorPieceAppearance::OnDeselected() {
    SetIsSelect(false);
    // A piece bought while selected stays visible and drops from the preview to its real level;
    // one still not bought is hidden again.
    if (IsOpen()) {
        SetLevels(false, LevelValue());
    } else {
        ShowContent(false);
    }
}

// An upgrade while selected shows the next upgrade's look; one made while not selected (a tutorial
// step, a reward) shows the new level at once.
void DecorPieceAppearance::OnLevelChanged(int level) {
    if (_isSelect) {
        SetLevels(true, level + 1);
    } else {
        SetActive();
    }
}

void DecorPieceAppearance::OnOpenChanged(bool) {
    // During selection the content is already visible, and SetActive would replace the preview
    // with the current level; OnDeselected applies the real state later.
    if (!_isSelect) {
        SetActive();
    }
}

} // namespace Game::Decor
