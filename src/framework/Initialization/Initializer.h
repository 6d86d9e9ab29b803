#pragma once
// Initializer: brings the game scene's components up in the designers' order.
//
// Supports: the first list initialized at once, in order; the second list spread over frames with a
// 100 ms wall-clock budget per frame (checked before each entry, an entry is never split), then one
// more frame and the static event Initialized; the destroyable list at once or spread the same way.
// Does not support: an entry that lacks its list's role: the run stops at it with
// "<name> does not implement <role>" (std::logic_error, logged by the frame loop).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Vorn::Initialization {

class Initializer final : public Engine::Behaviour {
public:
    static constexpr double MaxDelay = 100.0; // milliseconds of work per frame for the spread lists

    // Scene data: the entries, in order.
    void SetInitializationComponents(std::vector<Engine::Component*> components) {
        _initializationComponents = std::move(components);
    }
    void SetThreadInitializationComponents(std::vector<Engine::Component*> components) {
        _threadInitializationComponents = std::move(components);
    }
    // A scene layer's builder appends its entries after those already listed.
    void AddInitializationComponent(Engine::Component* component) {
        _initializationComponents.push_back(component);
    }
    void AddThreadInitializationComponent(Engine::Component* component) {
        _threadInitializationComponents.push_back(component);
    }
    void SetDestroyableComponents(std::vector<Engine::Component*> components) {
        _destroyableComponents = std::move(components);
    }

    void Init();
    void Destroy();
    void DestroyAsync();

    // Fired when the second list is done. Subscribers remove themselves.
    static Vorn::Sink<>& Initialized() { return _initialized; }

private:
    Engine::Routine InitializeThreaded();
    Engine::Routine DestroyThreaded();

    static inline Vorn::Event<> _initialized;

    std::vector<Engine::Component*> _initializationComponents;
    std::vector<Engine::Component*> _threadInitializationComponents;
    std::vector<Engine::Component*> _destroyableComponents;
};

} // namespace Vorn::Initialization
