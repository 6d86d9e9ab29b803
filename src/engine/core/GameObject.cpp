// GameObject: hierarchy, activity, transforms and components. See GameObject.h.

#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

// Yaw rotation around y (clockwise seen from above, so rotation 90 turns +z into +x).
Vector3 RotateYaw(Vector3 v, float degrees) {
    if (degrees == 0.0f) {
        return v; // most of the scene is not turned: no sine to pay
    }
    const double r = degrees * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(r));
    const float s = static_cast<float>(std::sin(r));
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

namespace {
Vector3 Rotate(Vector3 v, float degrees) {
    return RotateYaw(v, degrees);
}
// Deeper hierarchies than this take the recursive way (the level is a few levels deep).
constexpr int ChainRoom = 24;
} // namespace

const std::string& Component::Name() const {
    return _gameObject->Name();
}
Runtime& Component::GetRuntime() const {
    return _gameObject->GetRuntime();
}

GameObject::GameObject(Runtime& runtime, std::string name) : _runtime(&runtime), _name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshActive(_parent == nullptr || _parent->_activeInHierarchy);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = now;
    if (now) {
        _runtime->OnActivated(*this);
    } else {
        _runtime->OnDeactivated(*this);
    }
    // A callback may have flipped it again; children follow the state as it is now.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->RefreshActive(_activeInHierarchy);
    }
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == _parent) {
        return;
    }
    for (GameObject* p = parent; p != nullptr; p = p->_parent) {
        if (p == this) {
            Log::Error("[GameObject] '{}' cannot become a child of its own descendant '{}'", _name,
                       parent->_name);
            return;
        }
    }
    const Vector3 worldPosition = Position();
    const float worldRotation = Rotation();
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    _parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(this);
    }
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    RefreshActive(_parent == nullptr || _parent->_activeInHierarchy);
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (GameObject* child : _children) {
        if (child->_name == name && !child->_destroying) {
            return child;
        }
    }
    return nullptr;
}

void GameObject::WorldTransform(Vector3& position, float& rotation) const {
    // From the root down, one pass: the same sums in the same order as the recursive definition
    // (position = parent's + own turned by the parent's rotation; rotation = parent's + own), so the
    // figures are bit for bit those of the plain recursion, without its repeated walks up the chain.
    const GameObject* chain[ChainRoom];
    int count = 0;
    const GameObject* o = this;
    for (; o != nullptr && count < ChainRoom; o = o->_parent) {
        chain[count++] = o;
    }
    if (o != nullptr) {
        position = _parent->Position() + Rotate(_localPosition, _parent->Rotation());
        rotation = _parent->Rotation() + _localRotation;
        return;
    }
    position = chain[count - 1]->_localPosition;
    rotation = chain[count - 1]->_localRotation;
    for (int i = count - 2; i >= 0; --i) {
        position = position + Rotate(chain[i]->_localPosition, rotation);
        rotation = rotation + chain[i]->_localRotation;
    }
}

Vector3 GameObject::Position() const {
    if (_parent == nullptr) {
        return _localPosition;
    }
    Vector3 position;
    float rotation = 0;
    WorldTransform(position, rotation);
    return position;
}

void GameObject::SetPosition(Vector3 position) {
    if (_parent == nullptr) {
        _localPosition = position;
        return;
    }
    Vector3 parentPosition;
    float parentRotation = 0;
    _parent->WorldTransform(parentPosition, parentRotation);
    _localPosition = Rotate(position - parentPosition, -parentRotation);
}

float GameObject::Rotation() const {
    if (_parent == nullptr) {
        return _localRotation;
    }
    float rotation = 0;
    int depth = 0;
    const GameObject* chain[ChainRoom];
    const GameObject* o = this;
    for (; o != nullptr && depth < ChainRoom; o = o->_parent) {
        chain[depth++] = o;
    }
    if (o != nullptr) {
        return _parent->Rotation() + _localRotation;
    }
    rotation = chain[depth - 1]->_localRotation;
    for (int i = depth - 2; i >= 0; --i) {
        rotation = rotation + chain[i]->_localRotation;
    }
    return rotation;
}

void GameObject::SetRotation(float degrees) {
    _localRotation = _parent == nullptr ? degrees : degrees - _parent->Rotation();
}

Vector3 GameObject::Forward() const {
    return Rotate({0.0f, 0.0f, 1.0f}, Rotation());
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref._gameObject = this;
    ref._destroying = _destroying;
    _components.push_back(std::move(component));
    _runtime->OnComponentAttached(*this, ref);
}

const GameObject& GameObject::Root() const {
    const GameObject* o = this;
    while (o->_parent != nullptr) {
        o = o->_parent;
    }
    return *o;
}

void GameObject::MarkSurviveSceneChange() {
    const_cast<GameObject&>(Root())._survives = true;
}

bool GameObject::SurvivesSceneChange() const {
    return Root()._survives;
}

} // namespace Engine
