/*
 * Turns a list of points into a smooth curve that can be read by distance travelled, and moves a
 * game object along it. Building a spline samples the curve into two parallel tables, curve
 * parameter and distance so far, and look-ups by distance search these to find the parameter to
 * evaluate. The mover turns elapsed time into progress, eases it, scales it to a distance and asks
 * the spline for position and direction there. Follow must come first; each update then advances
 * the movement until it ends and the callback runs.
 */
#include "engine/spline/Spline.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

Spline::Spline(std::vector<Vector3> points, int samplesPerSegment) : _points(std::move(points)) {
    if (_points.size() < 2) {
        return;
    }
    const int segments = static_cast<int>(_points.size()) - 1;
    // Three points with 10 samples per segment give 2 segments, 20 samples and 21 table entries,
    // the first being the start at distance 0. The parameter runs from 0 to 2, so sample 5 lies at
    // 0.5.
    const int samples = segments * std::max(1, samplesPerSegment);
    _tableT.reserve(static_cast<std::size_t>(samples) + 1);
    _tableDistance.reserve(static_cast<std::size_t>(samples) + 1);
    Vector3 previous = Raw(0.0f);
    float distance = 0.0f;
    _tableT.push_back(0.0f);
    _tableDistance.push_back(0.0f);
    for (int i = 1; i <= samples; ++i) {
        const float t = static_cast<float>(segments) * static_cast<float>(i) / static_cast<float>(samples);
        const Vector3 p = Raw(t);
        distance += Vector3::Distance(previous, p);
        previous = p;
        _tableT.push_back(t);
        _tableDistance.push_back(distance);
    }
    _length = distance;
}

// Needs at least two points. The whole part of t picks the segment and the fraction the place in
// it; clamping to last - 1 lets t = 2 on three points give segment 1 at u = 1, the last point.
Vector3 Spline::Raw(float t) const {
    const int last = static_cast<int>(_points.size()) - 1;
    int i = std::clamp(static_cast<int>(std::floor(t)), 0, last - 1);
    const float u = std::clamp(t - static_cast<float>(i), 0.0f, 1.0f);
    const Vector3 p1 = _points[static_cast<std::size_t>(i)];
    const Vector3 p2 = _points[static_cast<std::size_t>(i + 1)];
    // End tangents mirror the neighbour, so the curve starts and ends on its first and last points.
    const Vector3 p0 = i > 0 ? _points[static_cast<std::size_t>(i - 1)] : p1 * 2.0f - p2;
    const Vector3 p3 = i + 2 <= last ? _points[static_cast<std::size_t>(i + 2)] : p2 * 2.0f - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // This is the uniform Catmull-Rom polynomial: it gives p1 at u = 0 and p2 at u = 1, with a
    // slope at p1 of half of p2 - p0. Neighbouring segments share that slope, so joints have no
    // kink.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 Spline::PointAtDistance(float distance) const {
    if (_points.empty()) {
        return {};
    }
    if (_points.size() == 1 || _length <= 0.0f) {
        return _points.front();
    }
    distance = std::clamp(distance, 0.0f, _length);
    // Finds the first sample at or beyond the distance, then interpolates the parameter from the
    // sample before. With table distances 0, 2, 5 and a distance of 3, i is 2 and f is (3 - 2) /
    // (5 - 2), a third of the way between the two parameters.
    auto it = std::lower_bound(_tableDistance.begin(), _tableDistance.end(), distance);
    std::size_t i = static_cast<std::size_t>(std::distance(_tableDistance.begin(), it));
    // Distance 0 matches the first entry, which has no sample before it to interpolate from.
    if (i == 0) {
        return Raw(0.0f);
    }
    i = std::min(i, _tableDistance.size() - 1);
    const float d0 = _tableDistance[i - 1];
    const float d1 = _tableDistance[i];
    const float f = d1 > d0 ? (distance - d0) / (d1 - d0) : 0.0f;
    return Raw(_tableT[i - 1] + (_tableT[i] - _tableT[i - 1]) * f);
}

// Takes the direction between two points 0.05 to either side. At the ends the range is cut to the
// curve, so the start looks only ahead and the finish only back.
Vector3 Spline::TangentAtDistance(float distance) const {
    const float step = 0.05f;
    const float a = std::max(0.0f, distance - step);
    const float b = std::min(_length, distance + step);
    return (PointAtDistance(b) - PointAtDistance(a)).Normalized();
}

// Only the address of the spline is kept, so it must outlive the movement. A movement under way is
// replaced without its onEnd being called.
void SplineMover::Follow(const Spline& spline, bool forward, float speed, Ease ease,
                         std::function<void()> onEnd, bool faceTravel) {
    _spline = &spline;
    _forward = forward;
    _faceTravel = faceTravel;
    // The floor keeps the division below from meeting zero or a negative speed. A length of 10 at
    // speed 2 lasts 5 seconds.
    _speed = std::max(speed, 0.001f);
    _ease = ease;
    _elapsed = 0.0;
    _duration = spline.Length() / _speed;
    _onEnd = std::move(onEnd);
    Place(0.0f);
}

// Leaves the object where it is and drops the callback without calling it.
void SplineMover::Stop() {
    _spline = nullptr;
    _onEnd = nullptr;
}

float SplineMover::Progress() const {
    if (_spline == nullptr) {
        return 0.0f;
    }
    // A movement of no duration counts as finished, so the next Advance ends it.
    return _duration <= 0.0 ? 1.0f : static_cast<float>(std::min(1.0, _elapsed / _duration));
}

void SplineMover::Update() {
    Advance(Time::DeltaTime());
}

void SplineMover::Place(float progress) {
    const float eased = Evaluate(_ease, progress);
    // Easing acts on distance and not on the curve parameter, so uneven point spacing does not
    // change the speed. Going backward, an eased value of 0.25 on a length of 8 gives 6.
    const float along = (_forward ? eased : 1.0f - eased) * _spline->Length();
    GameObject& object = GetGameObject();
    const Vector3 p = _spline->PointAtDistance(along);
    // The height stays the object's own; the curve steers only x and z.
    object.SetPosition({p.x, object.Position().y, p.z});
    Vector3 tangent = _spline->TangentAtDistance(along);
    // The tangent points towards growing distance. Without faceTravel a backward mover keeps
    // facing that way and so travels in reverse.
    if (!_forward && _faceTravel) {
        tangent = -tangent;
    }
    // Without a usable direction the old rotation stays. The angle is 0 degrees along +z and 90
    // along +x.
    if (tangent.SqrMagnitude() > 1e-8f) {
        object.SetRotation(static_cast<float>(std::atan2(tangent.x, tangent.z) * 180.0 / std::numbers::pi));
    }
}

void SplineMover::Advance(double seconds) {
    if (_spline == nullptr) {
        return;
    }
    _elapsed += seconds;
    const float progress = Progress();
    Place(progress);
    if (progress >= 1.0f) {
        // The state is cleared before the call so that onEnd may start the next Follow; clearing
        // afterwards would wipe the new movement.
        auto onEnd = std::move(_onEnd);
        _spline = nullptr;
        _onEnd = nullptr;
        if (onEnd) {
            onEnd();
        }
    }
}

} // namespace Engine
