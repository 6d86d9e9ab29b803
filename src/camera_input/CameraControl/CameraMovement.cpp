/*
 * Flies the orthographic camera between selected targets and one remembered view. Every flight
 * goes through Animate, which runs a single tween for size and position, and the control switch
 * decides whether the player can move the camera meanwhile. The remembered view is one slot, so
 * remembering again replaces it.
 */
#include "camera_input/CameraControl/CameraMovement.h"

#include "camera_input/CameraControl/CameraTargetPoint.h"
#include "camera_input/CameraControl/TouchCameraController.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Game::CameraControl {

// The height is read once, so the camera has to be set before this runs; every later target is
// placed at this height.
void CameraMovement::Awake() {
    if (_camera != nullptr) {
        _cameraPositionY = _camera->GetGameObject().Position().y;
    }
}

void CameraMovement::SetControl(bool on) {
    if (_controller != nullptr) {
        _controller->SetEnabled(on);
    }
}

void CameraMovement::RememberCurrentPosition() {
    if (_isBlock || _camera == nullptr) {
        return;
    }
    SetControl(false);
    RerememberPosition();
}

void CameraMovement::RerememberPosition() {
    if (_camera == nullptr) {
        return;
    }
    _rememberCameraSize = _camera->OrthographicSize();
    _rememberCameraPosition = _camera->GetGameObject().Position();
    _hasRemembered = true;
}

// A block stops only the remembering, and with it the switching off of control; the flight itself
// still starts.
void CameraMovement::MoveToTarget(const CameraTargetPoint* targetPoint, bool rememberPosition) {
    if (rememberPosition) {
        RememberCurrentPosition();
    }
    if (targetPoint == nullptr) {
        Engine::Log::Warning("[Camera] A flight without a target point is skipped");
        return;
    }
    Engine::Vector3 target = targetPoint->Position();
    target.y = _cameraPositionY;
    Animate(targetPoint->Size(), target, false);
}

void CameraMovement::ReturnToRememberedPosition() {
    if (_isBlock) {
        return;
    }
    if (!_hasRemembered) {
        SetControl(true); // nowhere to go back to: the player just gets the camera back
        return;
    }
    Animate(_rememberCameraSize, _rememberCameraPosition, true);
}

// A nonzero id alone is not enough: the tweener is asked as well whether that tween still runs.
bool CameraMovement::IsFlying() const {
    return _animation != 0 && _camera != nullptr &&
           Engine::Tweener::Of(_camera->GetGameObject()).IsRunning(_animation);
}

void CameraMovement::Animate(float size, Engine::Vector3 position, bool enableControlAtEnd) {
    if (_camera == nullptr) {
        return;
    }
    Engine::GameObject& object = _camera->GetGameObject();
    Engine::Tweener& tweener = Engine::Tweener::Of(object);
    if (_animation != 0) {
        tweener.Kill(_animation);
    }
    // The flight starts from the camera's present state, so one that replaces a half-finished
    // flight goes on without a jump. From size 50 to 30, an eased t of 0.5 gives 50 + (30 - 50) *
    // 0.5 = 40.
    const float fromSize = _camera->OrthographicSize();
    const Engine::Vector3 from = object.Position();
    Engine::Camera* camera = _camera;
    _animation = tweener.Float(
        0.0f, 1.0f, MoveToTargetTime, Engine::Ease::OutQuad,
        [camera, &object, fromSize, size, from, position](float t) {
            camera->SetOrthographicSize(fromSize + (size - fromSize) * t);
            object.SetPosition(from + (position - from) * t);
        },
        [this, enableControlAtEnd] {
            _animation = 0;
            if (enableControlAtEnd) {
                SetControl(true);
            }
        });
}

} // namespace Game::CameraControl
