#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {

namespace {
std::size_t PathCounter = 0;
bool WarnedNoMesh = false;

// Distance on the ground plane (metres); zero only when both points stand on the same spot.
float Flat(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// A walker sent where the floor does not lead stops short: a fault of the level, so it is said.
void LogPartial(Vector3 target, Vector3 end) {
    Log::Warning("[Navigation] No whole path to ({:.2f}, {:.2f}): the walker stops {:.2f} m short at "
                 "({:.2f}, {:.2f})",
                 target.x, target.z, Flat(target, end), end.x, end.z);
}

float YawTowards(Vector3 direction) {
    return static_cast<float>(std::atan2(direction.x, direction.z) * 180.0 / std::numbers::pi);
}
} // namespace

std::size_t NavMeshAgent::PathsComputed() {
    return PathCounter;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    _destination = target;
    _pathPending = true;
    _hasPath = false;
    _path.Clear();
    _lengthAfter.clear();
    _facedCorner = SIZE_MAX;
    _corner = 0;
    return true;
}

bool NavMeshAgent::SetPath(const NavPath& path) {
    _pathPending = false;
    if (path.Corners.empty() || path.Status == NavPathStatus::Invalid) {
        ResetPath();
        return false;
    }
    _path = path;
    // A partial path ends at the nearest reachable place; that is where the agent goes, and the
    // path stays marked partial.
    if (_path.Status == NavPathStatus::Partial) {
        LogPartial(_path.Corners.front(), _path.Corners.back());
    }
    _destination = _path.Corners.back();
    _hasPath = true;
    _corner = 0;
    MeasurePath();
    return true;
}

void NavMeshAgent::ResetPath() {
    _pathPending = false;
    _hasPath = false;
    _path.Clear();
    _lengthAfter.clear();
    _facedCorner = SIZE_MAX;
    _corner = 0;
    _velocity = {};
}

void NavMeshAgent::Warp(Vector3 position) {
    ResetPath();
    GetGameObject().SetPosition(position);
}

NavPathStatus NavMeshAgent::PathStatus() const {
    return _hasPath ? _path.Status : NavPathStatus::Invalid;
}

float NavMeshAgent::RemainingDistance() const {
    if (_pathPending) {
        return std::numeric_limits<float>::infinity();
    }
    if (!_hasPath) {
        return 0.0f;
    }
    if (_corner >= _path.Corners.size()) {
        return 0.0f;
    }
    // To the next corner, then the path's length beyond it (measured once per path; zero only when
    // every piece is, so arrival is seen exactly when the agent stands on the last corner).
    // Right after this frame's step (the usual case: the walk's routine asks each frame), the position
    // the step left is still the object's, unless someone has moved it since.
    const GameObject& object = GetGameObject();
    const bool stepped = _steppedFrame == Time::FrameCount() && object.LocalPosition() == _steppedLocal;
    const Vector3 at = stepped ? _steppedPosition : object.Position();
    const Vector3 corner = _path.Corners[_corner];
    const float ahead = _corner < _lengthAfter.size() ? _lengthAfter[_corner] : 0.0f;
    return Flat(corner, at) + ahead;
}

void NavMeshAgent::MeasurePath() {
    _facedCorner = SIZE_MAX; // a new path: face its first stretch
    const std::size_t count = _path.Corners.size();
    _lengthAfter.assign(count, 0.0f);
    for (std::size_t i = count; i-- > 1;) {
        const Vector3 a = _path.Corners[i - 1];
        const Vector3 b = _path.Corners[i];
        _lengthAfter[i - 1] = Flat(b, a) + _lengthAfter[i];
    }
}

void NavMeshAgent::ComputePending() {
    _pathPending = false;
    GameObject& object = GetGameObject();
    const Vector3 from = object.Position();
    ++PathCounter;
    const NavMesh* mesh = NavMesh::Active();
    if (mesh == nullptr || !mesh->IsBuilt()) {
        if (!WarnedNoMesh) {
            WarnedNoMesh = true;
            Log::Warning("[Navigation] No navigation mesh is active; agents walk straight lines");
        }
        _path.Corners = {from, _destination};
        _path.Status = NavPathStatus::Complete;
    } else if (!mesh->CalculatePath(from, _destination, _path)) {
        // Both ends project onto a built mesh, so this only happens on a degenerate mesh; walk straight
        // rather than strand the visitor.
        _path.Corners = {from, _destination};
        _path.Status = NavPathStatus::Complete;
    } else if (_path.Status == NavPathStatus::Partial) {
        LogPartial(_destination, _path.Corners.back());
    }
    _destination = _path.Corners.back();
    _hasPath = true;
    _corner = 0;
    MeasurePath();
}

void NavMeshAgent::Update() {
    Step(Time::DeltaTime());
}

void NavMeshAgent::Step(double seconds) {
    if (_pathPending) {
        ComputePending();
    }
    _velocity = {};
    if (!_hasPath || _isStopped || seconds <= 0.0) {
        return;
    }
    // One walk up the parent chain: the parent's transform places the object and takes it back
    // (the same sums as Position() and SetPosition()).
    GameObject& object = GetGameObject();
    const GameObject* parent = object.Parent();
    Vector3 parentPosition;
    float parentRotation = 0.0f;
    if (parent != nullptr) {
        parent->WorldTransform(parentPosition, parentRotation);
    }
    Vector3 position = parent != nullptr ? parentPosition + RotateYaw(object.LocalPosition(), parentRotation)
                                         : object.LocalPosition();
    float budget = static_cast<float>(_speed * seconds);
    Vector3 heading;
    while (_corner < _path.Corners.size()) {
        const Vector3 corner = _path.Corners[_corner];
        Vector3 delta{corner.x - position.x, 0.0f, corner.z - position.z};
        const float distance = delta.Magnitude();
        if (distance <= budget) {
            budget -= distance;
            if (distance > 1e-5f) {
                heading = delta;
            }
            position.x = corner.x;
            position.z = corner.z;
            ++_corner;
            continue;
        }
        heading = delta;
        position += delta * (budget / distance);
        budget = 0.0f;
        break;
    }
    if (heading.SqrMagnitude() > 1e-10f) {
        // Walking on along the same stretch keeps the way it faces: no need to work it out again,
        // unless someone has turned the object since.
        if (_corner != _facedCorner || object.LocalRotation() != _facedLocalRotation) {
            const float yaw = YawTowards(heading);
            object.SetLocalRotation(parent != nullptr ? yaw - parentRotation : yaw);
            _facedCorner = _corner;
            _facedLocalRotation = object.LocalRotation();
        }
        _velocity = heading.Normalized() * _speed;
    }
    object.SetLocalPosition(parent != nullptr ? RotateYaw(position - parentPosition, -parentRotation)
                                              : position);
    _steppedFrame = Time::FrameCount();
    _steppedLocal = object.LocalPosition();
    _steppedPosition = position;
}

} // namespace Engine
