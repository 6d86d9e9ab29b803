/*
 * Runs lists of scene components through their set-up or tear-down calls, either in one go or as a
 * routine spread over frames. Each entry is checked for the needed role only when its turn comes,
 * so the entries before a wrong one have already run.
 */
#include "framework/Initialization/Initializer.h"

#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/Initialization/Interfaces.h"

#include <stdexcept>
#include <string>

namespace Vorn::Initialization {
namespace {

template <class Role> Role& As(Engine::Component* component, const char* role) {
    // dynamic_cast of a null pointer gives null, so an empty entry takes the same error path and
    // is named "(none)".
    Role* entry = dynamic_cast<Role*>(component);
    if (entry == nullptr) {
        const std::string name =
            component == nullptr ? std::string("(none)") : component->GetGameObject().Name();
        throw std::logic_error(name + " does not implement " + role);
    }
    return *entry;
}

double MillisecondsSince(const Engine::DateTime& reference) {
    return Engine::Clock::SecondsBetween(reference, Engine::Clock::UtcNow()) * 1000.0;
}

} // namespace

void Initializer::Init() {
    for (Engine::Component* component : _initializationComponents) {
        As<IInitiation>(component, "IInitiation").Init();
    }
    // Started after the loop, so an exception in the first list keeps the second from starting.
    StartRoutine(InitializeThreaded());
}

Engine::Routine Initializer::InitializeThreaded() {
    Engine::DateTime reference = Engine::Clock::UtcNow();
    co_await Engine::NextFrame{};
    for (Engine::Component* component : _threadInitializationComponents) {
        if (MillisecondsSince(reference) > MaxDelay) {
            // The clock restarts before the wait, so time until resuming uses up budget. If that
            // takes 40 ms and entries take 35 ms each, the checks read 40, 75 and 110, and the
            // third entry waits a frame.
            reference = Engine::Clock::UtcNow();
            co_await Engine::NextFrame{};
        }
        As<IThreadInitiation>(component, "IThreadInitiation").Init();
    }
    co_await Engine::NextFrame{};
    _initialized.Invoke();
}

void Initializer::Destroy() {
    for (Engine::Component* component : _destroyableComponents) {
        As<IDestroyable>(component, "IDestroyable").Destroy();
    }
}

void Initializer::DestroyAsync() {
    // No entry is destroyed before the next frame, because the routine waits once before its loop.
    StartRoutine(DestroyThreaded());
}

Engine::Routine Initializer::DestroyThreaded() {
    Engine::DateTime reference = Engine::Clock::UtcNow();
    co_await Engine::NextFrame{};
    for (Engine::Component* component : _destroyableComponents) {
        if (MillisecondsSince(reference) > MaxDelay) {
            reference = Engine::Clock::UtcNow();
            co_await Engine::NextFrame{};
        }
        As<IDestroyable>(component, "IDestroyable").Destroy();
    }
}

} // namespace Vorn::Initialization
