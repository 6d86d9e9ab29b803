#pragma once
// MonoCache: the base of behaviours that do their per-frame work through GlobalUpdate.
//
// Supports:
//  - registering with the dispatcher while enabled (all three lists, whether or not the subclass
//    overrides the matching call), unregistering when disabled or before destruction;
//  - OnEnabled / OnDisabled / Run / FixedRun / LateRun for subclasses to override;
//  - IW_MONOCACHE(ClassName) inside a subclass's body, which registers the class with the checker and
//    records which engine callbacks it declares itself.
// Does not support: being enabled outside the running game loop (throws "You tries to get GlobalUpdate
// instance when application is not playing!"), or without a dispatcher in the scene (throws).
//
// Setup happens once: the dispatcher found at the first enable is kept. If that dispatcher is destroyed
// while this object lives on, it stops taking part (logged once) instead of touching a freed object.

#include "engine/core/Behaviour.h"
#include "framework/Update/GlobalUpdate.h"
#include "framework/Update/IFixedRunSystem.h"
#include "framework/Update/ILateRunSystem.h"
#include "framework/Update/IRunSystem.h"
#include "framework/Update/MonoCacheExceptionsChecker.h"

#include <memory>
#include <type_traits>

namespace Vorn::Update {

class MonoCache : public Engine::Behaviour, public IRunSystem, public IFixedRunSystem, public ILateRunSystem {
public:
    void OnRun() override { Run(); }
    void OnFixedRun() override { FixedRun(); }
    void OnLateRun() override { LateRun(); }

protected:
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void Run() {}
    virtual void FixedRun() {}
    virtual void LateRun() {}

    // The engine's calls; subclasses must not declare them (the checker reports it).
    void OnEnable() override;
    void OnDisable() override;

private:
    void TrySetup();
    void SubscribeToGlobalUpdate();
    void UnsubscribeFromGlobalUpdate();
    bool DispatcherAlive();

    GlobalUpdate* _globalUpdate = nullptr;
    std::weak_ptr<void> _globalUpdateLifetime;
    bool _isSetup = false;
    bool _lostReported = false;
};

namespace Detail {
// &T::Update has type void (C::*)() where C is the class that declares it, so this tells whether T
// declares the member itself or inherits it.
template <class T, class C> constexpr bool DeclaredBy(void (C::*)()) {
    return std::is_same_v<T, C>;
}
} // namespace Detail

} // namespace Vorn::Update

#define IW_MONOCACHE(Name)                                                                                   \
public:                                                                                                      \
    static ::Vorn::Update::MonoCacheClassInfo DescribeMonoCache() {                                          \
        return {#Name,                                                                                       \
                ::Vorn::Update::Detail::DeclaredBy<Name>(&Name::OnEnable),                                   \
                ::Vorn::Update::Detail::DeclaredBy<Name>(&Name::OnDisable),                                  \
                ::Vorn::Update::Detail::DeclaredBy<Name>(&Name::Update),                                     \
                ::Vorn::Update::Detail::DeclaredBy<Name>(&Name::FixedUpdate),                                \
                ::Vorn::Update::Detail::DeclaredBy<Name>(&Name::LateUpdate)};                                \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    static inline const int _monoCacheRegistration =                                                         \
        ::Vorn::Update::MonoCacheRegistry::Add(&Name::DescribeMonoCache)
