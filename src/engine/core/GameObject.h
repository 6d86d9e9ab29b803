#pragma once
// GameObject: a named scene object with components and children.
//
// Supports:
//  - name, own active flag and activity in the hierarchy (an object is active when it and all its
//    parents are), parent and children in order;
//  - position and rotation: local ones relative to the parent, world ones through the parent chain;
//    rotation is a yaw angle in degrees around the y axis (the world is a ground plane x/z, y is up);
//  - adding components (AddComponent<T>(args...)), getting them by type (also in children and parents);
//  - marking the object to survive a scene change (it is moved to the surviving set with its children);
//  - Destroy (see Runtime), which takes effect at the end of the frame.
// Does not support: scale, full 3-D rotation, removing a component other than by destroying it, moving
// an object to another runtime.
//
// Objects are made by Runtime::CreateObject, a scene builder or a template; the runtime owns them.

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Runtime;

// Turns v about y by the given degrees (clockwise seen from above: 90 turns +z into +x), as the
// hierarchy turns a child's local position.
Vector3 RotateYaw(Vector3 v, float degrees);

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Runtime& GetRuntime() const { return *_runtime; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    // Keeps the world position and rotation when keepWorld is true. nullptr makes it a root.
    void SetParent(GameObject* parent, bool keepWorld = true);
    const std::vector<GameObject*>& Children() const { return _children; }
    GameObject* FindChild(const std::string& name) const; // direct children only

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    float LocalRotation() const { return _localRotation; } // degrees around y
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    // World position and rotation in one walk of the parent chain (the same figures as Position()
    // and Rotation(), bit for bit).
    void WorldTransform(Vector3& position, float& rotation) const;
    float Rotation() const; // degrees around y
    void SetRotation(float degrees);
    // Unit vector the object faces on the ground plane (rotation 0 faces +z).
    Vector3 Forward() const;

    // Component lookups still see components that are being destroyed (until the end of the frame), so
    // OnDisable and OnDestroy code can reach its siblings; runtime-wide finds skip them.
    template <class T, class... A> T& AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = ComponentCast<T>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (auto* t = ComponentCast<T>(c.get())) {
                out.push_back(t);
            }
        }
    }
    // This object first, then its children depth-first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (GameObject* child : _children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        GetComponents<T>(out);
        for (GameObject* child : _children) {
            child->GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->_parent) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Survive the next scene changes (applies to the root of this object's hierarchy).
    void MarkSurviveSceneChange();
    bool SurvivesSceneChange() const;
    // Build index of the scene the object belongs to; -1 for the surviving set.
    int SceneIndex() const { return Root()._survives ? -1 : Root()._sceneIndex; }

    bool IsDestroying() const { return _destroying; }
    const GameObject& Root() const;

private:
    friend class Runtime;
    GameObject(Runtime& runtime, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);

    Runtime* _runtime;
    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
    bool _freeing = false; // in the batch the runtime is freeing now
    bool _survives = false;
    int _sceneIndex = 0;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vector3 _localPosition;
    float _localRotation = 0.0f;
};

} // namespace Engine
