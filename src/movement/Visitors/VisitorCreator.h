#pragma once
// VisitorCreator and PrisonerCreator: take visitors of the designers' templates from the object pool.

#include "engine/core/Vector3.h"
#include "framework/Update/SingletonBehaviour.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Visitors {

namespace Common {
class Visitor;
}
namespace Detainable {
class Prisoner;
}

class VisitorCreator : public Vorn::Update::SingletonBehaviour<VisitorCreator> {
public:
    void Setup(std::vector<std::string> templates, Engine::GameObject* parentVisitors);

    // A random template at the parent's position, no rotation, under the parent.
    Common::Visitor* GetRandom();
    Common::Visitor* GetRandom(Engine::Vector3 position);

private:
    std::vector<std::string> _templates;
    Engine::GameObject* _parentVisitors = nullptr;
};

class PrisonerCreator : public Vorn::Update::SingletonBehaviour<PrisonerCreator> {
public:
    void Setup(std::vector<std::string> templates, Engine::GameObject* parentItems);

    // At the parent's position and rotation (the world rebuilt at start).
    Detainable::Prisoner* Get();
    // At the spawn point's position and rotation, still under the parent (a van unloading).
    Detainable::Prisoner* Get(const Engine::GameObject& spawnPoint);

private:
    Detainable::Prisoner* Take(Engine::Vector3 position, float rotation);
    std::vector<std::string> _templates;
    Engine::GameObject* _parentItems = nullptr;
};

} // namespace Game::Visitors
