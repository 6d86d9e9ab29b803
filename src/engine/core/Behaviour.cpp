// Behaviour: enabling and routines, forwarded to the runtime. See Behaviour.h.

#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

// The flag is stored even when EnableCall is skipped, so enabling a behaviour that is not yet
// awake, or on an inactive object, is only remembered here. Disabling has no such condition: each
// real change to false reaches DisableCall.
void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    Runtime& runtime = GetRuntime();
    if (enabled) {
        if (_awoken && !IsDestroying() && GetGameObject().ActiveInHierarchy()) {
            runtime.EnableCall(*this);
        }
    } else {
        runtime.DisableCall(*this);
    }
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    return GetRuntime().StartRoutine(*this, std::move(routine));
}
void Behaviour::StopRoutine(RoutineId id) {
    GetRuntime().StopRoutine(*this, id);
}
void Behaviour::StopAllRoutines() {
    GetRuntime().StopRoutines(*this);
}

} // namespace Engine
