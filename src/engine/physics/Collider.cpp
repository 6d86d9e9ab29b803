/*
 * Finds the boxes under a point for a ray going straight down. RaycastAll skips colliders that are
 * off, being destroyed or on inactive objects, then tests the point against each box's turned
 * outline.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {
// Turns a local offset (x east, z north) by a yaw in degrees, the way objects turn.
Vector3 Turn(Vector3 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    // A positive yaw turns clockwise seen from above: at 90 degrees north (0, 1) becomes east (1,
    // 0).
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
} // namespace

Vector3 BoxCollider::Center() const {
    const GameObject& object = GetGameObject();
    return object.Position() + Turn(_offset, object.Rotation());
}

bool BoxCollider::ContainsGroundPoint(float x, float z) const {
    const Vector3 center = Center();
    // Back into the box's own axes.
    const Vector3 local = Turn({x - center.x, 0, z - center.z}, -GetGameObject().Rotation());
    // Points on the edge count as inside. With width 4, depth 2 and a yaw of 90, a point 1.5 north
    // of the centre becomes local x -1.5 and is inside.
    return std::abs(local.x) <= _width / 2 && std::abs(local.z) <= _depth / 2;
}

float BoxCollider::Top() const {
    return GetGameObject().Position().y + _offset.y + _height;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin) {
    std::vector<RaycastHit> hits;
    for (BoxCollider* collider : Tracked<BoxCollider>::All()) {
        if (!collider->Enabled() || collider->IsDestroying() ||
            !collider->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        if (collider->ContainsGroundPoint(origin.x, origin.z)) {
            hits.push_back({collider, origin.y - collider->Top()});
        }
    }
    return hits;
}

} // namespace Engine
