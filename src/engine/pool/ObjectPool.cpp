/*
 * Hands out instances by template name and takes them back, keeping idle ones in a list per
 * template. Take tags each new instance with a PooledObject that points back to its pool, and
 * Return uses that tag to find the right list. Pool and tags hold raw pointers to each other, so
 * whichever is destroyed first clears the other's pointers to it.
 */
#include "engine/pool/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <iterator>

namespace Engine {

namespace {
// The pool each runtime's lookups found, so a lookup costs the same in any size of scene (a prison
// takes one per prisoner at load); a pool takes itself out when it goes. Main thread only.
std::unordered_map<const Runtime*, ObjectPool*> KnownPools;
std::size_t Searches = 0;
} // namespace

ObjectPool& ObjectPool::Instance() {
    Runtime& runtime = Runtime::Current();
    // A pool being destroyed can still be in the map; it is passed over, and the entry is
    // overwritten below with the pool found or made.
    if (auto it = KnownPools.find(&runtime); it != KnownPools.end() && !it->second->IsDestroying()) {
        return *it->second;
    }
    ++Searches;
    ObjectPool* pool = runtime.FindObjectOfType<ObjectPool>(true);
    if (pool == nullptr) {
        pool = &runtime.CreateObject("ObjectPool").AddComponent<ObjectPool>();
    }
    KnownPools[&runtime] = pool;
    return *pool;
}

std::size_t ObjectPool::SceneSearches() {
    return Searches;
}

GameObject* ObjectPool::Take(const std::string& templateName, Vector3 position, float rotation,
                             GameObject* parent) {
    auto& idle = _idle[templateName];
    // The last one returned is reused first. Entries already being destroyed are dropped on the
    // way, and when none is left a new instance is made.
    while (!idle.empty()) {
        PooledObject* pooled = idle.back();
        idle.pop_back();
        if (pooled->IsDestroying()) {
            continue;
        }
        pooled->_idle = false;
        GameObject& object = pooled->GetGameObject();
        object.SetParent(parent, false);
        object.SetPosition(position);
        object.SetRotation(rotation);
        object.SetActive(true);
        return &object;
    }
    GameObject* object = GetRuntime().Instantiate(templateName, parent, {}, 0.0f);
    if (object == nullptr) {
        return nullptr;
    }
    object->SetPosition(position);
    object->SetRotation(rotation);
    auto& pooled = object->AddComponent<PooledObject>();
    pooled._pool = this;
    pooled._templateName = templateName;
    _all.push_back(&pooled);
    ++_created;
    return object;
}

void ObjectPool::Return(GameObject& object) {
    PooledObject* pooled = object.GetComponent<PooledObject>();
    if (pooled == nullptr || pooled->_pool != this) {
        Log::Warning("[ObjectPool] '{}' was not taken from this pool; it is left as it is", object.Name());
        return;
    }
    if (pooled->_idle) {
        Log::Warning("[ObjectPool] '{}' was returned twice", object.Name());
        return;
    }
    // The flag and the list change together: Take clears the flag when it pops the entry, which is
    // how a second Return is recognised.
    pooled->_idle = true;
    object.SetActive(false);
    _idle[pooled->_templateName].push_back(pooled);
}

std::size_t ObjectPool::IdleCount(const std::string& templateName) const {
    auto it = _idle.find(templateName);
    return it == _idle.end() ? 0 : it->second.size();
}

// Runs from the PooledObject destructor, so it only compares the address and reads the template
// name. An instance in use is in _all alone; an idle one is in both lists.
void ObjectPool::Forget(PooledObject& pooled) {
    _all.erase(std::remove(_all.begin(), _all.end(), &pooled), _all.end());
    auto it = _idle.find(pooled._templateName);
    if (it != _idle.end()) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), &pooled), list.end());
    }
}

ObjectPool::~ObjectPool() {
    // Matches by pool, not by runtime, so an entry that already names a newer pool of the same
    // runtime stays.
    for (auto it = KnownPools.begin(); it != KnownPools.end();) {
        it = it->second == this ? KnownPools.erase(it) : std::next(it);
    }
    for (PooledObject* pooled : _all) {
        // Without this, an instance that outlives the pool would call Forget on a destroyed
        // object.
        pooled->_pool = nullptr;
    }
    _all.clear();
    _idle.clear();
}

PooledObject::~PooledObject() {
    if (_pool != nullptr) {
        _pool->Forget(*this);
        _pool = nullptr;
    }
}

} // namespace Engine
