#pragma once
// VisitorMovement: walks a visitor to a position or along a precomputed path and reports when the walk
// starts (Moved) and ends (Stopped); turns it smoothly (Rotate, then ActionCompleted).
//
// Walk states: idle -> path pending -> walking (Moved) -> arrived (Stopped) -> idle. Stop returns to
// idle from any state without Stopped. When Stop or a new Move ends a walk before its arrival, Abandoned
// fires for it, so a listener waiting for that arrival (a way's step) can let go instead of waiting
// forever and then reacting to a later walk that is not its own. A walk ended by the movement's
// destruction is abandoned as well.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/routines/Routine.h"
#include "movement/Delegates/VisitorDelegates.h"

namespace Engine {
class Animator;
class GameObject;
class NavMeshAgent;
} // namespace Engine

namespace Game::Visitors::Common {

class Visitor;

class VisitorMovement : public Engine::Behaviour {
public:
    Engine::NavMeshAgent& Agent();
    Engine::Animator* Animator() const { return _animator; }
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    bool IsMoving() const { return _isMoving; }

    Delegates::VisitorSink& Moved() { return _moved; }
    Delegates::VisitorSink& Stopped() { return _stopped; }
    Delegates::VisitorSink& ActionCompleted() { return _actionCompleted; }
    Delegates::VisitorSink& Abandoned() { return _abandoned; }

    void Move(Engine::Vector3 position);
    void Move(const Engine::NavPath& path);
    void Stop();
    VisitorMovement& SetActive(bool isActive);
    void SetTransform(const Engine::GameObject& target);
    void SetPosition(const Engine::GameObject& target, bool isAgentEnable);
    void SetPosition(Engine::Vector3 position, float rotation, bool isAgentEnable);
    VisitorMovement& SetPosition(Engine::Vector3 position);
    void SetRotation(float rotation);
    void Rotate(float rotation);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BeginWalk();
    Engine::Routine WaitForArrival();
    bool HasArrived() const; // no distance left beyond the stopping distance on a path

    Engine::Animator* _animator = nullptr;
    Engine::NavMeshAgent* _agent = nullptr;
    Visitor* _visitor = nullptr;
    bool _isMoving = false;
    Engine::RoutineId _routine;
    Delegates::VisitorLeft _moved;
    Delegates::VisitorLeft _stopped;
    Delegates::VisitorLeft _actionCompleted;
    Delegates::VisitorLeft _abandoned;
};

} // namespace Game::Visitors::Common
