#pragma once
// GlobalUpdate: the one scene-wide dispatcher of per-frame, fixed-step and late work.
//
// Supports:
//  - three lists (room for 1024, 512 and 256 entries) of registered systems; Add appends (no duplicate
//    check), Remove takes out the first occurrence and keeps the order, an absent entry is ignored;
//  - one pass per phase, driven by the engine's Update, FixedUpdate and LateUpdate: index from 0 while
//    below the current count (re-read each step), no copy; so an entry added during a pass is called in
//    that pass, and removing an entry at or before the current position makes the entry that moves into
//    it miss this pass only;
//  - an exception thrown by one entry is logged with its object's name and the pass goes on;
//  - the MonoCache checker, run once each time a dispatcher is created.
// Does not support: owning the registered objects, priorities. Entries are references, so a null entry
// cannot be registered.

#include "framework/Update/IFixedRunSystem.h"
#include "framework/Update/ILateRunSystem.h"
#include "framework/Update/IRunSystem.h"
#include "framework/Update/MonoCacheExceptionsChecker.h"
#include "framework/Update/SingletonBehaviour.h"

#include <memory>
#include <vector>

namespace Vorn::Update {

class GlobalUpdate final : public SingletonBehaviour<GlobalUpdate> {
public:
    // The engine's own names for the callbacks that MonoCache replaces.
    static constexpr const char* OnEnableMethodName = "OnEnable";
    static constexpr const char* OnDisableMethodName = "OnDisable";
    static constexpr const char* UpdateMethodName = "Update";
    static constexpr const char* FixedUpdateMethodName = "FixedUpdate";
    static constexpr const char* LateUpdateMethodName = "LateUpdate";

    GlobalUpdate();

    void AddRunSystem(IRunSystem& system) { _runSystems.push_back(&system); }
    void AddFixedRunSystem(IFixedRunSystem& system) { _fixedRunSystems.push_back(&system); }
    void AddLateRunSystem(ILateRunSystem& system) { _lateRunSystems.push_back(&system); }
    void RemoveRunSystem(IRunSystem& system) { RemoveFirst(_runSystems, &system); }
    void RemoveFixedRunSystem(IFixedRunSystem& system) { RemoveFirst(_fixedRunSystems, &system); }
    void RemoveLateRunSystem(ILateRunSystem& system) { RemoveFirst(_lateRunSystems, &system); }

    std::size_t RunSystemCount() const { return _runSystems.size(); }
    std::size_t FixedRunSystemCount() const { return _fixedRunSystems.size(); }
    std::size_t LateRunSystemCount() const { return _lateRunSystems.size(); }

    // The three passes; the engine calls them through Update, FixedUpdate and LateUpdate.
    void RunPass();
    void FixedRunPass();
    void LateRunPass();

    // Lets a MonoCache tell whether the dispatcher it set up with still exists.
    std::weak_ptr<void> Lifetime() const { return _lifetime; }

protected:
    void OnAwake() override;
    void Update() override { RunPass(); }
    void FixedUpdate() override { FixedRunPass(); }
    void LateUpdate() override { LateRunPass(); }

private:
    template <class P> static void RemoveFirst(std::vector<P*>& list, P* item) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == item) {
                list.erase(it);
                return;
            }
        }
    }

    std::vector<IRunSystem*> _runSystems;
    std::vector<IFixedRunSystem*> _fixedRunSystems;
    std::vector<ILateRunSystem*> _lateRunSystems;
    MonoCacheExceptionsChecker _monoCacheExceptionsChecker;
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

} // namespace Vorn::Update
