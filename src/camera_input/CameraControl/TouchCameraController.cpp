/*
 * Turns touches, or the mouse when there are none, into panning and zooming of the camera on the
 * same object. Each Update compares the pointer with the position kept from the previous frame,
 * moves the camera by the difference in world points, and finally clamps the result. Both gestures
 * work by keeping a ground point under the pointer. The zoom-out limit and the final clamp share
 * the clear area and its screen margins, so what the limit lets fit the clamp can also keep in
 * view.
 */
#include "camera_input/CameraControl/TouchCameraController.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace Game::CameraControl {

// Takes the two sizes in either order.
void TouchCameraController::SetZoomLimits(float minSize, float maxSize) {
    _minSize = std::min(minSize, maxSize);
    _maxSize = std::max(minSize, maxSize);
}

void TouchCameraController::SetBounds(float minX, float minZ, float maxX, float maxZ) {
    _minX = minX;
    _minZ = minZ;
    _maxX = maxX;
    _maxZ = maxZ;
}

// An area without width or depth switches the whole feature off. The margins are a callback and
// not values, so they are asked for again at each use and may change while the game runs.
void TouchCameraController::SetClearArea(float minX, float minZ, float maxX, float maxZ,
                                         std::function<ScreenMargins()> margins) {
    _hasArea = maxX > minX && maxZ > minZ;
    _areaMinX = minX;
    _areaMinZ = minZ;
    _areaMaxX = maxX;
    _areaMaxZ = maxZ;
    _margins = std::move(margins);
}

float TouchCameraController::ZoomOutLimit(const Engine::Camera& camera) const {
    if (!_hasArea) {
        return _maxSize;
    }
    const Engine::CameraView view = camera.View();
    const ScreenMargins m = _margins ? _margins() : ScreenMargins{};
    const float w = float(view.ScreenWidth) - m.Left - m.Right;
    const float h = float(view.ScreenHeight) - m.Top - m.Bottom;
    if (w <= 1 || h <= 1) {
        return _maxSize; // margins that leave no room: nothing to fit into
    }
    // The orthographic size is half the screen's height in world units: the area fits at the size
    // whose pixels per unit put its width into w and its depth into h.
    const float screenH = float(view.ScreenHeight);
    // For a screen of 1920 by 1080 with 180 pixels of margins at top and bottom together, w is
    // 1920 and h is 900. An area 160 wide and 90 deep needs 1080 * 160 / 3840 = 45 for its width
    // and 90 * 1080 / 1800 = 54 for its depth, so 54 fits both.
    const float fit =
        std::max(screenH * (_areaMaxX - _areaMinX) / (2 * w), (_areaMaxZ - _areaMinZ) * screenH / (2 * h));
    // The area can only widen the limit: with a maximum of 50 the 54 above wins, with 65 it
    // changes nothing.
    return std::max(_maxSize, fit);
}

Engine::Camera* TouchCameraController::FindCamera() const {
    return GetGameObject().GetComponent<Engine::Camera>();
}

// After this a finger still held only sets a new starting point on its first frame, while a held
// mouse button needs a fresh press before it drags.
void TouchCameraController::OnEnable() {
    // A press held through a flight does not turn into a jump when control comes back.
    _dragging = false;
    _lastTouchCount = 0;
}

// A factor below 1 zooms in. The world point under (x, y) is taken before and after the size
// changes, and the camera is moved by the difference, so that point stays under the pointer.
void TouchCameraController::ZoomAbout(Engine::Camera& camera, float x, float y, float factor) {
    Engine::GameObject& object = GetGameObject();
    const Engine::Vector3 before = camera.ScreenToWorld({x, y});
    // std::clamp needs its lower bound not to exceed the upper one.
    const float most = std::max(_minSize, ZoomOutLimit(camera));
    camera.SetOrthographicSize(std::clamp(camera.OrthographicSize() * factor, _minSize, most));
    const Engine::Vector3 after = camera.ScreenToWorld({x, y});
    Engine::Vector3 p = object.Position();
    p.x += before.x - after.x;
    p.z += before.z - after.z;
    object.SetPosition(p);
}

void TouchCameraController::PanBy(Engine::Camera& camera, float fromX, float fromY, float toX, float toY) {
    const Engine::Vector3 a = camera.ScreenToWorld({fromX, fromY});
    const Engine::Vector3 b = camera.ScreenToWorld({toX, toY});
    Engine::GameObject& object = GetGameObject();
    Engine::Vector3 p = object.Position();
    p.x += a.x - b.x;
    p.z += a.z - b.z;
    object.SetPosition(p);
}

// The pan bounds come first and the clear area second, so keeping the area visible may carry the
// camera past the pan bounds. The position is stored in between because ScreenToWorld works from
// where the camera is now.
void TouchCameraController::Clamp(const Engine::Camera& camera) {
    Engine::GameObject& object = GetGameObject();
    Engine::Vector3 p = object.Position();
    p.x = std::clamp(p.x, _minX, _maxX);
    p.z = std::clamp(p.z, _minZ, _maxZ);
    object.SetPosition(p);
    if (!_hasArea) {
        return;
    }
    // Where the part of the screen the HUD leaves free lies on the ground; while the area fits in it
    // along an axis, the whole area is kept there.
    const Engine::CameraView view = camera.View();
    const ScreenMargins m = _margins ? _margins() : ScreenMargins{};
    const Engine::Vector3 a = camera.ScreenToWorld({m.Left, m.Top});
    const Engine::Vector3 b =
        camera.ScreenToWorld({float(view.ScreenWidth) - m.Right, float(view.ScreenHeight) - m.Bottom});
    const auto keep = [](float& centre, float freeA, float freeB, float areaMin, float areaMax) {
        const float lo = std::min(freeA, freeB), hi = std::max(freeA, freeB);
        if (hi - lo < areaMax - areaMin - 0.01f) {
            return; // zoomed in past it: the pan bounds hold (at the zoom-out limit it fits exactly)
        }
        // With the free strip at 10 to 110 and the area at 0 to 80, the camera moves by -10; the
        // strip becomes 0 to 100 and holds the whole area.
        if (lo > areaMin) {
            centre -= lo - areaMin;
        } else if (hi < areaMax) {
            centre += areaMax - hi;
        }
    };
    keep(p.x, a.x, b.x, _areaMinX, _areaMaxX);
    keep(p.z, a.z, b.z, _areaMinZ, _areaMaxZ);
    object.SetPosition(p);
}

void TouchCameraController::Update() {
    Engine::Camera* camera = FindCamera();
    if (camera == nullptr) {
        return;
    }
    const bool overUi = Engine::Input::IsPointerOverUI();
    const int touches = Engine::Input::TouchCount();

    if (touches >= 2) {
        const Engine::Touch a = Engine::Input::GetTouch(0);
        const Engine::Touch b = Engine::Input::GetTouch(1);
        const float midX = (a.X + b.X) / 2, midY = (a.Y + b.Y) / 2;
        const float pinch = std::hypot(a.X - b.X, a.Y - b.Y);
        // The first frame with two fingers only records them, since there is nothing to compare
        // with yet. Distances of a pixel or less are left out because the zoom factor is their
        // quotient.
        if (_lastTouchCount >= 2 && _lastPinch > 1.0f && pinch > 1.0f) {
            PanBy(*camera, _lastX, _lastY, midX, midY);
            // Fingers spreading from 100 to 200 pixels give a factor of 0.5. The pan has already
            // brought the old midpoint's ground under the new one, and the zoom holds it there.
            ZoomAbout(*camera, midX, midY, _lastPinch / pinch);
        }
        _lastX = midX;
        _lastY = midY;
        _lastPinch = pinch;
        _dragging = false;
    } else if (touches == 1) {
        const Engine::Touch t = Engine::Input::GetTouch(0);
        if (t.Phase == Engine::TouchPhase::Began || _lastTouchCount != 1) {
            // The interface matters only at the moment a finger lands. When one finger of a pinch
            // is lifted, the other goes on dragging, from its own position and not from the old
            // midpoint.
            _dragging = t.Phase != Engine::TouchPhase::Began || !overUi;
        } else if (_dragging) {
            PanBy(*camera, _lastX, _lastY, t.X, t.Y);
        }
        _lastX = t.X;
        _lastY = t.Y;
    } else {
        const float x = Engine::Input::MouseX();
        const float y = Engine::Input::MouseY();
        const float wheel = Engine::Input::MouseScrollDelta();
        if (wheel != 0.0f && !overUi) {
            // As a power, equal turns forward and back cancel out, unless a zoom limit was hit
            // between them.
            ZoomAbout(*camera, x, y, std::pow(WheelStep, wheel));
        }
        if (Engine::Input::GetMouseButtonDown(0)) {
            _dragging = !overUi;
        } else if (!Engine::Input::GetMouseButton(0)) {
            _dragging = false;
        } else if (_dragging) {
            PanBy(*camera, _lastX, _lastY, x, y);
        }
        _lastX = x;
        _lastY = y;
    }
    _lastTouchCount = touches;
    // Runs on frames without input too, so changed margins take effect on their own.
    Clamp(*camera);
}

} // namespace Game::CameraControl
