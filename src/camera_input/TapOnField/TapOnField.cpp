/*
 * Turns a press and its release into at most one selection. The action's Began event stores the
 * place and time, Ended checks them against the tap limits, and SelectAt casts a ray into the
 * scene and selects the nearest selectable. SelectAt can also be called directly, without a press.
 */
#include "camera_input/TapOnField/TapOnField.h"

#include "camera_input/TapOnField/TapOnFieldAction.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "framework/Collections/SelectableBehaviour.h"

#include <algorithm>
#include <cmath>

namespace Game::TapOnField {

void TapOnField::OnEnable() {
    if (_tapOnFieldAction == nullptr) {
        return;
    }
    _beganConnection = _tapOnFieldAction->Began().Subscribe([this](float x, float y) { OnBegan(x, y); });
    _endedConnection = _tapOnFieldAction->Ended().Subscribe([this](float x, float y) { OnEnded(x, y); });
}

void TapOnField::OnDisable() {
    _beganConnection.Disconnect();
    _endedConnection.Disconnect();
    // A press cut off by disabling must not be completed by a release after enabling again.
    _pressed = false;
}

void TapOnField::OnBegan(float x, float y) {
    _timeDown = Engine::Clock::UtcNow();
    _startX = x;
    _startY = y;
    _pressed = true;
}

void TapOnField::OnEnded(float x, float y) {
    // An end without a start on the field (the press began over a window) is no tap.
    if (!_pressed) {
        return;
    }
    _pressed = false;
    const float moved = std::hypot(x - _startX, y - _startY);
    const double seconds = Engine::Clock::SecondsBetween(_timeDown, Engine::Clock::UtcNow());
    // Both limits are inclusive: a move of 18 by 24 pixels is exactly 30 and still counts, while a
    // release after 0.31 s does not.
    if (moved > MaxTapDistance || seconds > MaxTapSeconds) {
        return;
    }
    SelectAt(x, y);
}

bool TapOnField::SelectAt(float x, float y) {
    Engine::Camera* camera = _camera != nullptr ? _camera : Engine::Camera::Main();
    if (camera == nullptr) {
        return false;
    }
    Engine::Vector3 origin = camera->ScreenToWorld({x, y});
    // Keeps the tapped point's x and z but starts the ray at the camera's height.
    origin.y = camera->GetGameObject().Position().y;
    std::vector<Engine::RaycastHit> hits = Engine::Physics::RaycastAll(origin);
    // Sorted nearest first; the stable sort keeps hits at equal distance in the order the ray cast
    // gave them.
    std::stable_sort(hits.begin(), hits.end(), [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) {
        return a.Distance < b.Distance;
    });
    for (const Engine::RaycastHit& hit : hits) {
        Engine::GameObject& object = hit.Collider->GetGameObject();
        // Objects carrying neither type are passed over, so a plain collider in front does not
        // block the tap. The first match ends the search even if its Select decides to do nothing,
        // as for a part already bought.
        if (auto* selectable = object.GetComponent<Vorn::Common::Selectable::ISelectable>()) {
            selectable->Select();
            return true;
        }
        if (auto* group = object.GetComponent<Vorn::Common::Selectable::SelectableGroup>()) {
            group->Select();
            return true;
        }
    }
    return false;
}

} // namespace Game::TapOnField
