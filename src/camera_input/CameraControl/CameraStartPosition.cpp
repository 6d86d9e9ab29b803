/*
 * Puts the camera at its start place and sets the zoom limits. The remembered place and the
 * current instance are static: a place remembered before the scene exists is picked up by Awake
 * through Init, and a later one reruns Init at once.
 */
#include "camera_input/CameraControl/CameraStartPosition.h"

#include "camera_input/CameraControl/TouchCameraController.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Game::CameraControl {

void CameraStartPosition::Awake() {
    _current = this;
    Init();
}

void CameraStartPosition::OnDestroy() {
    // Another instance may have become current since; its registration must survive this one's
    // end.
    if (_current == this) {
        _current = nullptr;
    }
}

void CameraStartPosition::Init() {
    _current = this;
    if (_controller != nullptr) {
        _controller->SetZoomLimits(_cameraSize.y, _cameraSize.z);
    }
    if (_camera == nullptr) {
        return;
    }
    Engine::Vector3 position = _position;
    float size = _cameraSize.x;
    // One unusable number rejects the whole place, and the scene's start stays.
    if (_remembered && std::isfinite(_remembered->X) && std::isfinite(_remembered->Z) &&
        std::isfinite(_remembered->Size) && _remembered->Size > 0) {
        position.x = _remembered->X;
        position.z = _remembered->Z;
        const float most = _controller != nullptr
                               ? std::max(_controller->ZoomOutLimit(*_camera), _cameraSize.z)
                               : _cameraSize.z;
        // With sizes (50, 30, 65) and no controller, a remembered 20 becomes 30 and 90 becomes 65.
        // The inner min keeps the lower bound from passing the upper, which std::clamp requires.
        size = std::clamp(_remembered->Size, std::min(_cameraSize.y, most), most);
    }
    _camera->SetOrthographicSize(size);
    _camera->GetGameObject().SetPosition(position); // the controller keeps it within its bounds
}

void CameraStartPosition::Remember(std::optional<CameraPlace> place) {
    _remembered = place;
    // Clearing the place leaves the camera where it is until the next Init.
    if (_current != nullptr && place) {
        _current->Init();
    }
}

std::optional<CameraPlace> CameraStartPosition::CurrentPlace() {
    if (_current == nullptr || _current->_camera == nullptr) {
        return std::nullopt;
    }
    const Engine::Vector3 at = _current->_camera->GetGameObject().Position();
    return CameraPlace{at.x, at.z, _current->_camera->OrthographicSize()};
}

} // namespace Game::CameraControl
