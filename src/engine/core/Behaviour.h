#pragma once
// Behaviour: a component with the engine's calls.
//
// Supports, in the order an object sees them:
//  - Awake: once, when the object is first active in the hierarchy (for objects built by a scene or a
//    template, after the whole build, so lookups find every object of it);
//  - OnEnable / OnDisable: each time the behaviour becomes active and enabled, or stops being so
//    (OnDisable also runs before destruction);
//  - Start: once, before the behaviour's first fixed, per-frame or late call;
//  - FixedUpdate (each fixed step), Update (each frame), LateUpdate (after all Update work);
//  - OnDestroy: at the end of the frame in which Destroy was called (only when Awake ran);
//  - OnApplicationPause(paused) and OnApplicationQuit, for every awake behaviour.
//  - routines started with StartRoutine, which end when the object is deactivated or destroyed.
// Does not support: physics, collision or rendering callbacks; calling a base class's Update,
// FixedUpdate or LateUpdate from an override (the empty base versions tell the runtime the call is not
// used and it stops making it).
//
// An exception thrown out of any of these calls is caught by the runtime, logged with the object's
// name, and the game goes on.

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

#include <cstdint>

namespace Engine {

class Behaviour : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awake, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _enabledCalled; }

    // Runs the routine at once up to its first wait. Refused (logged, returns no id) when the object is
    // not active or is being destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { _unused |= UnusedFixed; }
    virtual void Update() { _unused |= UnusedUpdate; }
    virtual void LateUpdate() { _unused |= UnusedLate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class Runtime;
    friend class GameObject;
    enum : std::uint8_t { UnusedFixed = 1, UnusedUpdate = 2, UnusedLate = 4 };

    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false; // OnEnable ran and OnDisable has not run since
    bool _started = false;
    bool _startQueued = false;
    std::uint8_t _unused = 0;
    std::uint32_t _liveIndex = UINT32_MAX; // slot in the runtime's per-frame list
};

} // namespace Engine
