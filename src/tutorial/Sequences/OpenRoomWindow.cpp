/*
 * Init looks up both the window and the unit by the values from SetTarget, and IsCompleted then
 * polls the two pointers.
 */
#include "tutorial/Sequences/OpenRoomWindow.h"

#include "engine/core/GameObject.h"
#include "tutorial/Core/TutorialTargets.h"
#include "ui/Windows/Window.h"
#include "world_state/Improved/ImprovedState.h"

namespace Game::Tutorial {

void OpenRoomWindow::Init(TutorialContext& context) {
    SequenceTutorial::Init(context);
    _window = TutorialTargets::FindWindow(_windowId);
    _target =
        FindContentTarget(TutorialTargets::FindRoom(context.World, _roomId), _contentType, _contentTargetId);
    // At most one problem is reported per Init: a missing window hides a missing unit.
    if (_window == nullptr) {
        MissingTarget("no window " + _windowId);
    } else if (_target == nullptr) {
        MissingTarget("room " + std::to_string(_roomId) + " has no unit " + std::to_string(_contentTargetId));
    }
}

bool OpenRoomWindow::IsCompleted() {
    // A bought unit is enough by itself, even when the window is closed or was not found.
    if (_target != nullptr && _target->IsOpen()) {
        return true;
    }
    return _window != nullptr && (_window->State() == UI::Windows::StateWindow::Opening ||
                                  _window->State() == UI::Windows::StateWindow::Open);
}

} // namespace Game::Tutorial
