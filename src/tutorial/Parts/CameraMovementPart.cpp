/*
 * Runs one camera flight as a small state machine that polls IsFlying on each update: it waits for
 * any earlier flight, starts its own, then finishes when that is over.
 */
#include "tutorial/Parts/CameraMovementPart.h"

#include "camera_input/CameraControl/CameraMovement.h"
#include "engine/core/GameObject.h"
#include "tutorial/Core/TutorialTargets.h"

namespace Game::Tutorial {

void CameraMovementPart::Init(TutorialContext& context) {
    PartTutorial::Init(context);
    _camera = TutorialTargets::FindCameraMovement();
    _targetPoint = TutorialTargets::FindCameraTarget(_targetId);
    if (_camera == nullptr) {
        MissingTarget("there is no camera movement");
    } else if (_targetPoint == nullptr) {
        MissingTarget("no camera target for " + _targetId);
    }
}

void CameraMovementPart::StartTutorial() {
    _phase = Phase::WaitingForFlight;
    // Checks at once, so a free camera starts without waiting for the next update.
    Update();
}

void CameraMovementPart::Update() {
    if (_phase == Phase::WaitingForFlight && !_camera->IsFlying()) {
        _phase = Phase::Flying;
        _camera->MoveToTarget(_targetPoint, false);
        return;
    }
    if (_phase == Phase::Flying && !_camera->IsFlying()) {
        // Idle is set first, so later updates cannot finish the part again.
        _phase = Phase::Idle;
        FinishTutorial();
    }
}

} // namespace Game::Tutorial
