/*
 * Ties a behaviour's enabled state to its place in the dispatcher's three lists. The first
 * successful enable stores the dispatcher's pointer together with a weak lifetime token; each
 * subscribe and unsubscribe checks that token before using the pointer.
 */
#include "framework/Update/MonoCache.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

#include <stdexcept>

namespace Vorn::Update {

void MonoCache::OnEnable() {
    // The subclass hook runs before setup and registration, so it has already executed if TrySetup
    // throws.
    OnEnabled();
    if (!_isSetup) {
        TrySetup();
    }
    if (!_isSetup) {
        return;
    }
    SubscribeToGlobalUpdate();
}

void MonoCache::OnDisable() {
    // Without a completed setup _globalUpdate is still null and nothing was registered.
    if (_isSetup) {
        UnsubscribeFromGlobalUpdate();
    }
    OnDisabled();
}

void MonoCache::TrySetup() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    if (runtime == nullptr || !runtime->IsPlaying()) {
        throw std::logic_error("You tries to get GlobalUpdate instance when application is not playing!");
    }
    GlobalUpdate* dispatcher = GlobalUpdate::Instance();
    if (dispatcher == nullptr) {
        // Registration cannot work without a dispatcher; say so rather than dereference nothing.
        throw std::logic_error("There is no GlobalUpdate in the scene to register with");
    }
    // Stored only after both checks pass, so a throw leaves _isSetup false and the next enable
    // tries again.
    _globalUpdate = dispatcher;
    _globalUpdateLifetime = dispatcher->Lifetime();
    _isSetup = true;
}

bool MonoCache::DispatcherAlive() {
    // The raw pointer stays non-null after the dispatcher dies; only the token reveals it.
    if (!_globalUpdateLifetime.expired()) {
        return true;
    }
    if (!_lostReported) {
        _lostReported = true;
        Engine::Log::Warning("[MonoCache] '{}' outlived its GlobalUpdate and no longer runs", Name());
    }
    return false;
}

void MonoCache::SubscribeToGlobalUpdate() {
    if (!DispatcherAlive()) {
        return;
    }
    _globalUpdate->AddRunSystem(*this);
    _globalUpdate->AddFixedRunSystem(*this);
    _globalUpdate->AddLateRunSystem(*this);
}

void MonoCache::UnsubscribeFromGlobalUpdate() {
    if (!DispatcherAlive()) {
        return;
    }
    _globalUpdate->RemoveRunSystem(*this);
    _globalUpdate->RemoveFixedRunSystem(*this);
    _globalUpdate->RemoveLateRunSystem(*this);
}

} // namespace Vorn::Update
