#pragma once
// Component: a piece of a GameObject (data or behaviour), owned by its object.
//
// Supports: reaching the owning object and its runtime; tracked lists (Tracked<T>) so systems such as
// the renderer can walk every instance of a kind each frame without searching the scene.
// Does not support: moving a component to another object, copying components.

#include <algorithm>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Runtime;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *_gameObject; }
    Runtime& GetRuntime() const;
    const std::string& Name() const; // the object's name
    // True once Destroy was called on it or its object (it still exists until the end of the frame).
    bool IsDestroying() const { return _destroying; }

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* _gameObject = nullptr;
    bool _destroying = false;
};

// Keeps every live instance of T (and of its subclasses) in one list, in creation order.
//     class ShapeRenderer : public Engine::Component, public Engine::Tracked<ShapeRenderer> { ... };
//     for (ShapeRenderer* s : Engine::Tracked<ShapeRenderer>::All()) ...
// Check GetGameObject().ActiveInHierarchy() when only active ones matter. The list stores the base
// pointer and converts on reading, because the object is not yet a T while it registers.
template <class T> class Tracked {
public:
    class Range {
    public:
        struct Iterator {
            typename std::vector<Tracked*>::const_iterator It;
            T* operator*() const { return static_cast<T*>(*It); }
            Iterator& operator++() {
                ++It;
                return *this;
            }
            bool operator!=(const Iterator& o) const { return It != o.It; }
        };
        Iterator begin() const { return {_list->begin()}; }
        Iterator end() const { return {_list->end()}; }
        std::size_t size() const { return _list->size(); }
        T* operator[](std::size_t i) const { return static_cast<T*>((*_list)[i]); }

    private:
        friend class Tracked;
        explicit Range(const std::vector<Tracked*>* list) : _list(list) {}
        const std::vector<Tracked*>* _list;
    };
    static Range All() { return Range(&List()); }

protected:
    Tracked() { List().push_back(this); }
    ~Tracked() {
        auto& list = List();
        list.erase(std::find(list.begin(), list.end(), this));
    }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

private:
    static std::vector<Tracked*>& List() {
        static std::vector<Tracked*> list;
        return list;
    }
};

} // namespace Engine
