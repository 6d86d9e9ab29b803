/*
 * Calls registered systems once per phase. The three public passes share one template that walks a
 * list by index and contains exceptions per entry, so one failing system does not stop those after
 * it.
 */
#include "framework/Update/GlobalUpdate.h"

#include "engine/log/Log.h"

#include <exception>
#include <string>

namespace Vorn::Update {

namespace {

template <class P> std::string NameOf(P* entry) {
    // The system interfaces need not derive from Component, so the object's name is found by a
    // run-time cast.
    if (auto* component = dynamic_cast<const Engine::Component*>(entry)) {
        return component->Name();
    }
    return "(not a scene object)";
}

// Index pass over a list that may grow or shrink while it runs (see GlobalUpdate.h).
template <class P, class Call> void Pass(std::vector<P*>& list, const char* name, Call call) {
    // An index stays usable when an Add reallocates the list, where an iterator would not. If
    // entry 2 removes itself, entry 3 moves to 2 and the pass continues at 3.
    for (std::size_t i = 0; i < list.size(); ++i) {
        P* entry = list[i];
        try {
            call(entry);
        } catch (const std::exception& e) {
            Engine::Log::Error("[GlobalUpdate] Exception in {} of '{}': {}", name, NameOf(entry), e.what());
        } catch (...) {
            Engine::Log::Error("[GlobalUpdate] Unknown exception in {} of '{}'", name, NameOf(entry));
        }
    }
}

} // namespace

GlobalUpdate::GlobalUpdate() {
    // Reserves capacity only; the lists can still grow beyond it.
    _runSystems.reserve(1024);
    _fixedRunSystems.reserve(512);
    _lateRunSystems.reserve(256);
}

void GlobalUpdate::OnAwake() {
    _monoCacheExceptionsChecker.CheckForExceptions();
}

void GlobalUpdate::RunPass() {
    Pass(_runSystems, "Run", [](IRunSystem* s) { s->OnRun(); });
}

void GlobalUpdate::FixedRunPass() {
    Pass(_fixedRunSystems, "FixedRun", [](IFixedRunSystem* s) { s->OnFixedRun(); });
}

void GlobalUpdate::LateRunPass() {
    Pass(_lateRunSystems, "LateRun", [](ILateRunSystem* s) { s->OnLateRun(); });
}

} // namespace Vorn::Update
