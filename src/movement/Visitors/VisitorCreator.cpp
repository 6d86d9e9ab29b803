/*
 * Takes visitors from the object pool by a randomly picked template name and checks that the
 * object carries the needed visitor type. Both creators go through the same function and differ in
 * that type and in how they choose the position and rotation. Setup has to supply the templates
 * first; with none, a request logs an error and returns null. Callers must therefore be ready for
 * a null result.
 */
#include "movement/Visitors/VisitorCreator.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/random/Random.h"
#include "movement/Visitors/Prisoner.h"

namespace Game::Visitors {

namespace {
template <class T>
T* TakeFromPool(const std::vector<std::string>& templates, Engine::Vector3 position, float rotation,
                Engine::GameObject* parent, const char* creator) {
    if (templates.empty()) {
        Engine::Log::Error("[{}] No templates to make visitors from", creator);
        return nullptr;
    }
    const std::string& name = templates[static_cast<std::size_t>(
        Engine::Random::Game().Range(0, static_cast<int>(templates.size())))];
    Engine::GameObject* object = Engine::ObjectPool::Instance().Take(name, position, rotation, parent);
    if (object == nullptr) {
        return nullptr;
    }
    T* visitor = object->GetComponent<T>();
    if (visitor == nullptr) {
        Engine::Log::Error("[{}] The template '{}' has no visitor of the needed kind", creator, name);
        // The object has already left the pool, so it is handed back before the null visitor is
        // returned; otherwise nobody would hold it.
        Engine::ObjectPool::Instance().Return(*object);
    }
    return visitor;
}
} // namespace

void VisitorCreator::Setup(std::vector<std::string> templates, Engine::GameObject* parentVisitors) {
    _templates = std::move(templates);
    _parentVisitors = parentVisitors;
}

Common::Visitor* VisitorCreator::GetRandom() {
    // Without a parent the visitor appears at the default position.
    return GetRandom(_parentVisitors != nullptr ? _parentVisitors->Position() : Engine::Vector3{});
}

Common::Visitor* VisitorCreator::GetRandom(Engine::Vector3 position) {
    return TakeFromPool<Common::Visitor>(_templates, position, 0.0f, _parentVisitors, "VisitorCreator");
}

void PrisonerCreator::Setup(std::vector<std::string> templates, Engine::GameObject* parentItems) {
    _templates = std::move(templates);
    _parentItems = parentItems;
}

Detainable::Prisoner* PrisonerCreator::Take(Engine::Vector3 position, float rotation) {
    return TakeFromPool<Detainable::Prisoner>(_templates, position, rotation, _parentItems,
                                              "PrisonerCreator");
}

Detainable::Prisoner* PrisonerCreator::Get() {
    if (_parentItems == nullptr) {
        return Take({}, 0.0f);
    }
    return Take(_parentItems->Position(), _parentItems->Rotation());
}

Detainable::Prisoner* PrisonerCreator::Get(const Engine::GameObject& spawnPoint) {
    return Take(spawnPoint.Position(), spawnPoint.Rotation());
}

} // namespace Game::Visitors
