#pragma once
// NavMeshAgent: walks its object over the active navigation mesh.
//
// Supports:
//  - a destination (the path is computed in the agent's next frame, so PathPending is true until then)
//    or a precomputed path, followed corner by corner at Speed metres per second, turning the object to
//    face where it walks;
//  - stopping and resuming (IsStopped keeps the path), ResetPath, Warp (teleport, path dropped);
//  - remaining distance (infinite while the path is pending), stopping distance, path status;
//  - a target that cannot be reached: the agent's destination becomes the reachable place nearest to
//    it, so whoever sent the agent sees it arrive there; the path stays Partial and is logged;
//  - no active mesh: the agent walks a straight line to the target (logged once).
// Does not support: avoidance between agents (people pass through each other, so crowding never
// holds anyone up), acceleration, off-mesh links, areas.
//
// Disabling the agent (SetEnabled(false)) freezes it; the path is kept.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/navigation/NavMesh.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class NavMeshAgent : public Behaviour {
public:
    float Speed() const { return _speed; } // metres per second
    void SetSpeed(float speed) { _speed = speed; }
    float StoppingDistance() const { return _stoppingDistance; } // metres
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }

    bool IsStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped) { _isStopped = stopped; }

    bool SetDestination(Vector3 target);
    bool SetPath(const NavPath& path);
    void ResetPath();
    void Warp(Vector3 position);

    bool PathPending() const { return _pathPending; }
    bool HasPath() const { return _hasPath; }
    NavPathStatus PathStatus() const;
    float RemainingDistance() const; // metres; infinite while pending
    Vector3 Destination() const { return _destination; }
    Vector3 Velocity() const { return _velocity; }
    const NavPath& Path() const { return _path; }

    // Advances the agent by the given seconds; Update calls it with the frame time.
    void Step(double seconds);

    // Paths computed by all agents since start (diagnostics and tests).
    static std::size_t PathsComputed();

protected:
    void Update() override;

private:
    void ComputePending();
    void MeasurePath();

    float _speed = 3.5f;
    float _stoppingDistance = 0.0f;
    bool _isStopped = false;
    bool _pathPending = false;
    bool _hasPath = false;
    Vector3 _destination;
    Vector3 _velocity;
    NavPath _path;
    std::size_t _corner = 0;             // index of the corner walked towards
    std::vector<float> _lengthAfter;     // metres of path beyond each corner
    std::size_t _facedCorner = SIZE_MAX; // the corner the object was last turned towards
    float _facedLocalRotation = 0.0f;    // and the local rotation that left it with
    std::int64_t _steppedFrame = -1;     // the frame of the last step, its local and world position
    Vector3 _steppedLocal;
    Vector3 _steppedPosition;
};

} // namespace Engine
