#pragma once
// Camera flights to what the player selected, and back.
//
// Supports: flights of 0.5 s that change the orthographic size and the position together (a new
// flight cancels the running one); remembering the camera before a selection (which switches the
// player's own control off) and the flight back (which switches it on again when it ends);
// RerememberPosition (remember without switching control off); SetBlock (while blocked, nothing is
// remembered and there is no flight back). Every target is brought to the camera's height when made.
// Does not support: paths, eases other than the tweening service's default.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
}

namespace Game::CameraControl {

class CameraTargetPoint;
class TouchCameraController;

class CameraMovement : public Engine::Behaviour {
public:
    static constexpr double MoveToTargetTime = 0.5; // seconds

    void SetCamera(Engine::Camera* camera, TouchCameraController* controller) {
        _camera = camera;
        _controller = controller;
    }

    void RememberCurrentPosition();
    void RerememberPosition();
    // A missing target point skips the flight (logged) and keeps the camera where it is.
    void MoveToTarget(const CameraTargetPoint* targetPoint, bool rememberPosition);
    void ReturnToRememberedPosition();
    void SetBlock(bool isBlock) { _isBlock = isBlock; }
    bool IsBlock() const { return _isBlock; }
    bool IsFlying() const;

protected:
    void Awake() override;

private:
    void Animate(float size, Engine::Vector3 position, bool enableControlAtEnd);
    void SetControl(bool on);

    Engine::Camera* _camera = nullptr;
    TouchCameraController* _controller = nullptr;
    float _rememberCameraSize = 0;
    Engine::Vector3 _rememberCameraPosition;
    bool _hasRemembered = false;
    float _cameraPositionY = 0;
    bool _isBlock = false;
    Engine::TweenId _animation = 0;
};

} // namespace Game::CameraControl
