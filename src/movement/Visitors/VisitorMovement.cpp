/*
 * Walks one visitor with its navigation agent and tells listeners how each walk ends. Both Move
 * overloads go through BeginWalk, give the agent a destination or a ready path, and start the
 * WaitForArrival coroutine. The shared _routine handle is set while a walk is under way, and
 * whatever ends the walk empties it before raising an event. Arrival raises _stopped; being
 * replaced, stopped or destroyed raises _abandoned instead. Awake has to run first, since it finds
 * the agent and the visitor the other methods use.
 */
#include "movement/Visitors/VisitorMovement.h"

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "movement/Visitors/Visitor.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Game::Visitors::Common {

namespace {
constexpr double TurnSeconds = 0.5;
} // namespace

void VisitorMovement::Awake() {
    Engine::GameObject& object = GetGameObject();
    _visitor = object.GetComponent<Visitor>();
    _agent = object.GetComponent<Engine::NavMeshAgent>();
    if (_agent == nullptr) {
        _agent = &object.AddComponent<Engine::NavMeshAgent>();
    }
    if (_agent->Enabled()) {
        _agent->SetIsStopped(true);
    }
    // Each visitor walks at its own pace around the template's speed.
    const float s = _agent->Speed();
    _agent->SetSpeed(Engine::Random::Game().Range(s - 1.0f, s + 1.0f));
}

// The runtime has stopped the walk's routine already; its listeners still wait for an end.
void VisitorMovement::OnDestroy() {
    if (_routine) {
        _routine = {};
        _isMoving = false;
        _abandoned.Invoke(*_visitor);
    }
}

Engine::NavMeshAgent& VisitorMovement::Agent() {
    if (_agent == nullptr) {
        throw std::logic_error("The movement has no navigation agent");
    }
    return *_agent;
}

// A walk still running is ended here, so its listeners hear _abandoned before the new one begins.
// The agent may be off because SetPosition or SetActive left it so.
void VisitorMovement::BeginWalk() {
    if (_routine) {
        StopRoutine(_routine);
        _routine = {};
        _abandoned.Invoke(*_visitor);
    }
    if (!_agent->Enabled()) {
        _agent->SetEnabled(true);
    }
}

void VisitorMovement::Move(Engine::Vector3 position) {
    BeginWalk();
    _agent->SetIsStopped(false);
    _agent->SetDestination(position);
    _routine = StartRoutine(WaitForArrival());
}

void VisitorMovement::Move(const Engine::NavPath& path) {
    BeginWalk();
    _agent->SetPath(path);
    _agent->SetIsStopped(false);
    _routine = StartRoutine(WaitForArrival());
}

void VisitorMovement::Stop() {
    if (_routine) {
        StopRoutine(_routine);
        _routine = {};
        _agent->SetIsStopped(true);
        _isMoving = false;
        _abandoned.Invoke(*_visitor);
    }
    // Done even when no walk was running, so a turn begun by Rotate is cut short too.
    Engine::Tweener::KillAll(GetGameObject());
}

VisitorMovement& VisitorMovement::SetActive(bool isActive) {
    if (_agent->Enabled() != isActive) {
        _agent->SetEnabled(isActive);
    }
    return *this;
}

void VisitorMovement::SetTransform(const Engine::GameObject& target) {
    Engine::GameObject& object = GetGameObject();
    object.SetPosition(target.Position());
    object.SetRotation(target.Rotation());
}

void VisitorMovement::SetPosition(const Engine::GameObject& target, bool isAgentEnable) {
    SetPosition(target.Position(), target.Rotation(), isAgentEnable);
}

void VisitorMovement::SetPosition(Engine::Vector3 position, float rotation, bool isAgentEnable) {
    // The agent is off while it is warped and the object turned. With isAgentEnable false it stays
    // off until SetActive or the next walk turns it on.
    _agent->SetEnabled(false);
    _agent->Warp(position);
    GetGameObject().SetRotation(rotation);
    _agent->SetEnabled(isAgentEnable);
}

VisitorMovement& VisitorMovement::SetPosition(Engine::Vector3 position) {
    GetGameObject().SetPosition(position);
    return *this;
}

void VisitorMovement::SetRotation(float rotation) {
    GetGameObject().SetRotation(rotation);
}

void VisitorMovement::Rotate(float rotation) {
    Engine::Tweener::Of(GetGameObject()).Rotate(rotation, TurnSeconds, Engine::Ease::Linear, [this] {
        _actionCompleted.Invoke(*_visitor);
    });
}

// The smallest positive float makes this "remaining is at most the stopping distance": with a
// stopping distance of 0.5, 0.5 left counts as arrived and 0.6 does not. An infinite distance or
// an invalid path never counts, so such a walk lasts until something else ends it.
bool VisitorMovement::HasArrived() const {
    const float remaining = _agent->RemainingDistance();
    return !std::isinf(remaining) &&
           remaining - _agent->StoppingDistance() <= std::numeric_limits<float>::denorm_min() &&
           _agent->PathStatus() != Engine::NavPathStatus::Invalid;
}

Engine::Routine VisitorMovement::WaitForArrival() {
    co_await Engine::EndOfFrame{};
    while (_agent->PathPending()) {
        co_await Engine::NextFrame{};
    }
    // Reached only once the path is ready; a walk ended earlier raises _abandoned without a _moved
    // before it.
    _isMoving = true;
    _moved.Invoke(*_visitor);
    co_await Engine::EndOfFrame{};
    // Checked in the routine pass of each frame, as a loop of NextFrame would, without resuming the
    // routine every frame of the walk.
    if (!HasArrived()) {
        co_await Engine::WaitUntil([this] { return HasArrived(); });
    }
    co_await Engine::NextFrame{};
    _routine = {}; // this walk is over; a Move from a Stopped handler starts a fresh one
    // The agent and the flag are settled before the event, so a Move made by a handler is not
    // undone by these lines.
    _agent->SetIsStopped(true);
    _isMoving = false;
    _stopped.Invoke(*_visitor);
}

} // namespace Game::Visitors::Common
