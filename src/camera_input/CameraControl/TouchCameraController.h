#pragma once
// The player's own camera control on the top-down camera of its object.
//
// Supports: a drag with the left button or one finger pans (the ground follows the pointer), the
// wheel zooms about the point under the pointer (that point stays put), two fingers pan with their
// midpoint and pinch to zoom; zoom limits (the orthographic size stays within them) and pan bounds
// for the camera's centre; a press that starts over the UI moves nothing; switched off by disabling
// the behaviour (a flight does that).
// Does not support: inertia, rotation, keyboard panning.

#include "engine/core/Behaviour.h"

namespace Engine {
class Camera;
}

namespace Game::CameraControl {

class TouchCameraController : public Engine::Behaviour {
public:
    static constexpr float WheelStep = 0.88f; // size factor per wheel step towards the user

    void SetZoomLimits(float minSize, float maxSize);
    float MinZoom() const { return _minSize; }
    float MaxZoom() const { return _maxSize; }
    void SetBounds(float minX, float minZ, float maxX, float maxZ);

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Camera* FindCamera() const;
    void ZoomAbout(Engine::Camera& camera, float x, float y, float factor);
    void PanBy(Engine::Camera& camera, float fromX, float fromY, float toX, float toY);
    void Clamp();

    float _minSize = 4, _maxSize = 80;
    float _minX = -1e6f, _minZ = -1e6f, _maxX = 1e6f, _maxZ = 1e6f;
    bool _dragging = false;
    float _lastX = 0, _lastY = 0;
    int _lastTouchCount = 0;
    float _lastPinch = 0; // pixels between two fingers
};

} // namespace Game::CameraControl
