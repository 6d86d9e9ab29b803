#pragma once
// Way: a designer-placed chain of points that visitors walk one after another, and the small types
// ways share (NextWayData, WayType, path computation).

#include "engine/core/Behaviour.h"
#include "engine/navigation/NavMesh.h"
#include "movement/Delegates/VisitorDelegates.h"

#include <cstddef>

namespace Engine {
class GameObject;
}

namespace Game::Ways {

enum class WayType : int { NULL_ = 0, Full = 1, Part = 2, Begin = 3, End = 4 };

class Way;

struct NextWayData {
    Way* NextWay = nullptr;
    const Engine::GameObject* NextWayPoint = nullptr;
};

class Way : public Engine::Behaviour {
public:
    virtual Delegates::VisitorSink& VisitorLeft() = 0;
    // startPoint may be none (start at the first point).
    virtual void AddVisitor(Visitors::Common::Visitor& visitor, const Engine::GameObject* startPoint) = 0;
    virtual void AddVisitor(Visitors::Common::Visitor& visitor, const Engine::NavPath& path) = 0;
    virtual const Engine::GameObject& GetPoint(int index) const = 0;
    virtual const Engine::GameObject& GetLastPoint() const = 0;
};

// A path over the active navigation mesh with every area allowed (a straight line when there is no
// mesh). Counted, so a scene can show its paths are computed once.
Engine::NavPath CalculatePath(Engine::Vector3 from, Engine::Vector3 to);
std::size_t PathsCalculated();

} // namespace Game::Ways
