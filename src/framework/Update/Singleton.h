#pragma once
// Singleton<T>: the registered instance of a plain (non-scene) object type.
//
// Supports: Instance() as stored (no lazy creation); SetInstance stores only when nothing is stored, so
// the first constructed object stays the instance. Derived classes call SetInstance(this) in their
// constructor.
// Does not support: replacing the instance. One deliberate difference from a garbage-collected world:
// when the stored object is destroyed it is no longer handed out (Instance() becomes nullptr and the next
// constructed object registers), since returning a freed object would crash.

namespace Vorn::Update {

template <class T> class Singleton {
public:
    static T* Instance() { return _instance; }

protected:
    Singleton() = default;
    ~Singleton() {
        if (_instanceBase == this) {
            _instance = nullptr;
            _instanceBase = nullptr;
        }
    }
    Singleton(const Singleton&) = default;
    Singleton& operator=(const Singleton&) = default;

    static void SetInstance(T* instance) {
        if (_instance == nullptr && instance != nullptr) {
            _instance = instance;
            _instanceBase = instance;
        }
    }

private:
    static inline T* _instance = nullptr;
    // The same object seen as this base, so the destructor can compare without a downcast.
    static inline const Singleton* _instanceBase = nullptr;
};

} // namespace Vorn::Update
