/*
 * Applies the scene's starting view when the object awakes: the zoom limits go to the controller,
 * then size and position to the camera, each skipped if absent.
 */
#include "camera_input/CameraControl/CameraStartPosition.h"

#include "camera_input/CameraControl/TouchCameraController.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

namespace Game::CameraControl {

void CameraStartPosition::Init() {
    if (_controller != nullptr) {
        _controller->SetZoomLimits(_cameraSize.y, _cameraSize.z);
    }
    if (_camera != nullptr) {
        _camera->SetOrthographicSize(_cameraSize.x);
        _camera->GetGameObject().SetPosition(_position);
    }
}

} // namespace Game::CameraControl
