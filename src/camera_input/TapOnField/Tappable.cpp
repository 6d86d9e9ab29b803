/*
 * Supplies the names, aim point and id lookup that let tappable objects be addressed by text.
 */
#include "camera_input/TapOnField/Tappable.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Game::TapOnField {

const char* ToString(TappableKind kind) {
    switch (kind) {
    case TappableKind::Block:
        return "block";
    case TappableKind::Sector:
        return "sector";
    case TappableKind::Service:
        return "service";
    case TappableKind::Manager:
        return "manager";
    // Room leaves the switch to share the final return, which also gives any value outside the
    // enum a valid string.
    case TappableKind::Room:
        break;
    }
    return "room";
}

const char* ToString(TappableState state) {
    switch (state) {
    case TappableState::Closed:
        return "closed";
    case TappableState::Building:
        return "building";
    case TappableState::Idle:
        return "idle";
    case TappableState::Serving:
        return "serving";
    case TappableState::Open:
        break;
    }
    return "open";
}

Engine::Vector3 Tappable::AimPoint() const {
    const Engine::GameObject& object = GetGameObject();
    // Only a box collider is considered; an object with another shape is aimed at by its position.
    if (const auto* collider = object.GetComponent<Engine::BoxCollider>()) {
        return collider->Center();
    }
    return object.Position();
}

Tappable* Tappable::Find(const std::string& id) {
    for (Tappable* tappable : All()) {
        // Inactive objects and those being destroyed are skipped, so an old object with the same
        // id does not hide its live replacement. If several live ones share an id, the first in
        // tracking order wins.
        if (tappable->_id == id && !tappable->IsDestroying() &&
            tappable->GetGameObject().ActiveInHierarchy()) {
            return tappable;
        }
    }
    return nullptr;
}

} // namespace Game::TapOnField
