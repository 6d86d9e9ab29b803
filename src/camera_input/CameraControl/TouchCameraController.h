#pragma once
// The player's own camera control on the top-down camera of its object.
//
// Supports: a drag with the left button or one finger pans (the ground follows the pointer), the
// wheel zooms about the point under the pointer (that point stays put), two fingers pan with their
// midpoint and pinch to zoom; zoom limits (the orthographic size stays within them) and pan bounds
// for the camera's centre; an area (the prison) kept clear of the screen's edges the HUD covers: the
// zoom-out limit grows until the whole area fits between them, and while it fits the camera keeps
// all of it there (zoomed in, the pan bounds let every part be moved out from under the HUD); a press
// that starts over the UI moves nothing; switched off by disabling the behaviour (a flight does that).
// Does not support: inertia, rotation, keyboard panning.

#include "engine/core/Behaviour.h"

#include <functional>

namespace Engine {
class Camera;
}

namespace Game::CameraControl {

// Screen pixels along each edge that the HUD covers.
struct ScreenMargins {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
};

class TouchCameraController : public Engine::Behaviour {
public:
    static constexpr float WheelStep = 0.88f; // size factor per wheel step towards the user

    void SetZoomLimits(float minSize, float maxSize);
    float MinZoom() const { return _minSize; }
    float MaxZoom() const { return _maxSize; }
    void SetBounds(float minX, float minZ, float maxX, float maxZ);
    // The area to keep clear of the margins (world units on the ground), and the margins, asked for
    // each frame (the UI scale may change).
    void SetClearArea(float minX, float minZ, float maxX, float maxZ, std::function<ScreenMargins()> margins);
    // The largest orthographic size the player may zoom out to on this camera: the maximum zoom, or
    // more where the clear area would not fit between the margins at it.
    float ZoomOutLimit(const Engine::Camera& camera) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Camera* FindCamera() const;
    void ZoomAbout(Engine::Camera& camera, float x, float y, float factor);
    void PanBy(Engine::Camera& camera, float fromX, float fromY, float toX, float toY);
    void Clamp(const Engine::Camera& camera);

    float _minSize = 4, _maxSize = 80;
    float _minX = -1e6f, _minZ = -1e6f, _maxX = 1e6f, _maxZ = 1e6f;
    bool _hasArea = false;
    float _areaMinX = 0, _areaMinZ = 0, _areaMaxX = 0, _areaMaxZ = 0;
    std::function<ScreenMargins()> _margins;
    bool _dragging = false;
    float _lastX = 0, _lastY = 0;
    int _lastTouchCount = 0;
    float _lastPinch = 0; // pixels between two fingers
};

} // namespace Game::CameraControl
