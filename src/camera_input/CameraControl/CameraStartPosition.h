#pragma once
// Where the camera starts and how far the player may zoom.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Camera;
}

namespace Game::CameraControl {

class TouchCameraController;

class CameraStartPosition : public Engine::Behaviour {
public:
    void SetCamera(Engine::Camera* camera, TouchCameraController* controller) {
        _camera = camera;
        _controller = controller;
    }
    // Scene data: the start position (its y is the camera's height) and (start size, minimum zoom,
    // maximum zoom) as orthographic sizes.
    void SetPosition(Engine::Vector3 position) { _position = position; }
    void SetCameraSize(Engine::Vector3 sizes) { _cameraSize = sizes; }

    // The zoom limits on the controller, the start size and position on the camera.
    void Init();

protected:
    void Awake() override { Init(); }

private:
    Engine::Camera* _camera = nullptr;
    TouchCameraController* _controller = nullptr;
    Engine::Vector3 _position{-85, 100, -65};
    Engine::Vector3 _cameraSize{50, 30, 65};
};

} // namespace Game::CameraControl
