#pragma once
// Spline and SplineMover: designer-drawn roads for vehicles.
//
// Supports:
//  - a Catmull-Rom curve through control points on the ground plane, evaluated by distance along it
//    (an arc-length table makes equal steps of distance equal steps of time);
//  - SplineMover: follow a spline forwards or backwards at a speed (metres per second) with an ease
//    over the whole run, facing the way of travel (or keeping the road's direction when reversing),
//    with a callback at the end; stopping; a run ends with its object.
// Does not support: closed loops, varying speed along the road, banking.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace Engine {

class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<Vector3> points, int samplesPerSegment = 16);

    const std::vector<Vector3>& Points() const { return _points; }
    float Length() const { return _length; } // metres
    // The point at a distance (metres) from the start, clamped to the curve.
    Vector3 PointAtDistance(float distance) const;
    // Unit direction of travel (forwards) at a distance.
    Vector3 TangentAtDistance(float distance) const;

private:
    Vector3 Raw(float t) const; // t in [0, segments]
    std::vector<Vector3> _points;
    std::vector<float> _tableT;
    std::vector<float> _tableDistance;
    float _length = 0.0f;
};

class SplineMover : public Behaviour {
public:
    // The spline must outlive the run (roads are scene data).
    void Follow(const Spline& spline, bool forward, float speed, Ease ease, std::function<void()> onEnd = {},
                bool faceTravel = true);
    void Stop();
    bool IsMoving() const { return _spline != nullptr; }
    float Progress() const; // 0..1 of the run

    void Advance(double seconds);

protected:
    void Update() override;

private:
    void Place(float progress);
    const Spline* _spline = nullptr;
    bool _forward = true;
    bool _faceTravel = true;
    float _speed = 1.0f;
    Ease _ease = Ease::Linear;
    double _elapsed = 0.0;
    double _duration = 0.0;
    std::function<void()> _onEnd;
};

} // namespace Engine
