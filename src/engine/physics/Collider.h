#pragma once
// Colliders and the ray cast a tap makes into the scene.
//
// Supports:
//  - BoxCollider: a box on its object (width along x, depth along z, height up from the object's
//    height), turned with the object's rotation, with an offset; a switch to turn it off;
//  - Physics::RaycastAll: every enabled collider on an active object that a ray straight down from
//    a point above the ground hits (the top-down camera's ray through a screen point), with the
//    distance from the ray's start to the box's top. The hits come in the order the colliders were
//    made, not sorted: callers sort by distance as they need.
// Does not support: slanted rays, spheres or meshes, triggers, collision between bodies.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace Engine {

class BoxCollider : public Component, public Tracked<BoxCollider> {
public:
    void SetSize(float width, float depth, float height) {
        _width = width;
        _depth = depth;
        _height = height;
    }
    float Width() const { return _width; }   // world units
    float Depth() const { return _depth; }   // world units
    float Height() const { return _height; } // world units above the object's height
    Vector3 Offset() const { return _offset; }
    void SetOffset(Vector3 offset) { _offset = offset; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    // The box's centre on the ground plane, in world units.
    Vector3 Center() const;
    // Whether the ground point (x, z) lies inside the box's outline.
    bool ContainsGroundPoint(float x, float z) const;
    // Height of the box's top above the ground, world units.
    float Top() const;

private:
    float _width = 1.0f;
    float _depth = 1.0f;
    float _height = 1.0f;
    Vector3 _offset;
    bool _enabled = true;
};

struct RaycastHit {
    BoxCollider* Collider = nullptr;
    float Distance = 0; // world units from the ray's start down to the box's top
};

class Physics {
public:
    // A ray straight down from `origin` (its y is the start height).
    static std::vector<RaycastHit> RaycastAll(Vector3 origin);
};

} // namespace Engine
