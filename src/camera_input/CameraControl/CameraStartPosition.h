#pragma once
// Where the camera starts and how far the player may zoom. The place the player left the camera in
// (remembered by the settings and handed back at the next start) wins over the scene's start place,
// kept within the zoom limits.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

#include <optional>

namespace Engine {
class Camera;
}

namespace Game::CameraControl {

class TouchCameraController;

// The camera's ground point and orthographic size.
struct CameraPlace {
    float X = 0, Z = 0, Size = 0;
};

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

    // The place to start in instead of the scene's (none: the scene's); a camera already placed
    // moves there at once.
    static void Remember(std::optional<CameraPlace> place);
    // The live camera's place, while a scene has one.
    static std::optional<CameraPlace> CurrentPlace();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Camera* _camera = nullptr;
    TouchCameraController* _controller = nullptr;
    Engine::Vector3 _position{-85, 100, -65};
    Engine::Vector3 _cameraSize{50, 30, 65};
    static inline std::optional<CameraPlace> _remembered;
    static inline CameraStartPosition* _current = nullptr;
};

} // namespace Game::CameraControl
