#include "camera_input/CameraControl/TouchCameraController.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace Game::CameraControl {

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

Engine::Camera* TouchCameraController::FindCamera() const {
    return GetGameObject().GetComponent<Engine::Camera>();
}

void TouchCameraController::OnEnable() {
    // A press held through a flight does not turn into a jump when control comes back.
    _dragging = false;
    _lastTouchCount = 0;
}

void TouchCameraController::ZoomAbout(Engine::Camera& camera, float x, float y, float factor) {
    Engine::GameObject& object = GetGameObject();
    const Engine::Vector3 before = camera.ScreenToWorld({x, y});
    camera.SetOrthographicSize(std::clamp(camera.OrthographicSize() * factor, _minSize, _maxSize));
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

void TouchCameraController::Clamp() {
    Engine::GameObject& object = GetGameObject();
    Engine::Vector3 p = object.Position();
    p.x = std::clamp(p.x, _minX, _maxX);
    p.z = std::clamp(p.z, _minZ, _maxZ);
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
        if (_lastTouchCount >= 2 && _lastPinch > 1.0f && pinch > 1.0f) {
            PanBy(*camera, _lastX, _lastY, midX, midY);
            ZoomAbout(*camera, midX, midY, _lastPinch / pinch);
        }
        _lastX = midX;
        _lastY = midY;
        _lastPinch = pinch;
        _dragging = false;
    } else if (touches == 1) {
        const Engine::Touch t = Engine::Input::GetTouch(0);
        if (t.Phase == Engine::TouchPhase::Began || _lastTouchCount != 1) {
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
    Clamp();
}

} // namespace Game::CameraControl
