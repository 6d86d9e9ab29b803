#pragma once
// ObjectPool: reuses template instances instead of building and destroying them.
//
// Supports:
//  - Take(template, position, rotation, parent): an idle instance of that template (or a fresh one from
//    Runtime::Instantiate), placed, parented and activated;
//  - Return(object): deactivates it and keeps it for the next Take of its template; returning an object
//    twice, or one the pool did not make, is harmless (logged);
//  - instances destroyed behind the pool's back are forgotten, and instances outlive a destroyed pool
//    as ordinary objects.
// Does not support: warming up, size limits, pools per scene (the pool lives in the scene that made it).

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class GameObject;
class PooledObject;

class ObjectPool : public Behaviour {
public:
    // The pool of the current runtime; made on first use. Only the first lookup in a runtime (or the
    // first after its pool went) searches the scene.
    static ObjectPool& Instance();
    // Scene searches the lookups made since the start of the process (tests read it).
    static std::size_t SceneSearches();

    // nullptr when the template is unknown (Instantiate logs it).
    GameObject* Take(const std::string& templateName, Vector3 position, float rotation, GameObject* parent);
    void Return(GameObject& object);

    std::size_t IdleCount(const std::string& templateName) const;
    std::size_t CreatedCount() const { return _created; }

public:
    ObjectPool() = default;
    ~ObjectPool() override;

private:
    friend class PooledObject;
    void Forget(PooledObject& pooled);

    std::unordered_map<std::string, std::vector<PooledObject*>> _idle;
    std::vector<PooledObject*> _all;
    std::size_t _created = 0;
};

// Marks an instance as the pool's; tells the pool when it is destroyed.
class PooledObject : public Behaviour {
public:
    const std::string& TemplateName() const { return _templateName; }
    bool IsIdle() const { return _idle; }
    PooledObject() = default;
    ~PooledObject() override; // destructors, not OnDestroy: an instance may never have woken

private:
    friend class ObjectPool;
    ObjectPool* _pool = nullptr;
    std::string _templateName;
    bool _idle = false;
};

} // namespace Engine
