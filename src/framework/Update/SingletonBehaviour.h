#pragma once
// SingletonBehaviour<T>: the scene-wide instance of a behaviour type.
//
// Supports:
//  - Instance(): when nothing is stored (or the stored object was destroyed), looks up the first active
//    object of type T in the current runtime (also one whose Awake has not run yet) and stores that;
//  - the creation step (Awake): a second live object of the type destroys its whole object and its
//    OnAwake does not run; otherwise the instance is stored and OnAwake() runs.
// Does not support: more than one runtime holding instances at the same time.
//
// Derived classes put their creation work in OnAwake, not in Awake.

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

namespace Vorn::Update {

template <class T> class SingletonBehaviour : public Engine::Behaviour {
public:
    static T* Instance() {
        if (_instance == nullptr) {
            if (Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull()) {
                Store(runtime->FindObjectOfType<T>());
            }
        }
        return _instance;
    }

protected:
    ~SingletonBehaviour() override {
        if (_instanceBase == this) {
            _instance = nullptr;
            _instanceBase = nullptr;
        }
    }

    static void SetInstance(T* instance) {
        if (_instance == nullptr) {
            Store(instance);
        }
    }

    void Awake() override {
        if (_instance != nullptr && _instanceBase != this) {
            GetRuntime().Destroy(GetGameObject());
            return;
        }
        SetInstance(Instance());
        OnAwake();
    }

    virtual void OnAwake() {}

private:
    static void Store(T* instance) {
        _instance = instance;
        _instanceBase = instance;
    }

    static inline T* _instance = nullptr;
    static inline const Engine::Behaviour* _instanceBase = nullptr;
};

} // namespace Vorn::Update
