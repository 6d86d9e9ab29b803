#pragma once
// One step of one visitor along a way, and the steps in progress on a way.
//
// Step records are recycled through one free list shared by every way, which only grows to the largest
// number of steps in progress at once. A step whose walk is stopped or replaced before arrival
// (VisitorMovement's Abandoned) is given back silently: no way reacts to a later walk of that visitor.

#include "engine/navigation/NavMesh.h"
#include "framework/Events/Event.h"

#include <cstddef>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {

class VisitorMoveToPointGroup;

class VisitorMoveToPoint {
public:
    Vorn::Sink<VisitorMoveToPoint&>& Completed() { return _completed; }
    Visitors::Common::Visitor* Visitor() const { return _visitor; }
    int Index() const { return _index; }

    void Set(Visitors::Common::Visitor& visitor, const Engine::GameObject& point, int index);
    void Set(Visitors::Common::Visitor& visitor, const Engine::NavPath& path, int index);
    void Clear();

private:
    friend class VisitorMoveToPointGroup;
    void Listen(Visitors::Common::Visitor& visitor, int index);
    void Disconnect();

    Vorn::Event<VisitorMoveToPoint&> _completed;
    Visitors::Common::Visitor* _visitor = nullptr;
    int _index = 0;
    VisitorMoveToPointGroup* _group = nullptr; // the way holding the step, told when it is abandoned
    Vorn::Connection _stopped;
    Vorn::Connection _abandoned;
};

class VisitorMoveToPointGroup {
public:
    VisitorMoveToPointGroup() = default;
    ~VisitorMoveToPointGroup(); // gives its steps in progress back to the free list
    VisitorMoveToPointGroup(const VisitorMoveToPointGroup&) = delete;
    VisitorMoveToPointGroup& operator=(const VisitorMoveToPointGroup&) = delete;

    // Fired with the visitor and the index of the point it reached.
    Vorn::Sink<Visitors::Common::Visitor&, int>& VisitorLeft() { return _visitorLeft; }
    int VisitorCount() const { return _visitorCount; }

    void Add(Visitors::Common::Visitor& visitor, const Engine::GameObject& point, int index);
    void Add(Visitors::Common::Visitor& visitor, const Engine::NavPath& path, int index);

    // The shared free list (diagnostics and tests).
    static std::size_t ReserveCount();
    static std::size_t RecordsMade();

private:
    friend class VisitorMoveToPoint;
    VisitorMoveToPoint& Take();
    void OnCompleted(VisitorMoveToPoint& step);
    void OnAbandoned(VisitorMoveToPoint& step);
    void Release(VisitorMoveToPoint& step);

    Vorn::Event<Visitors::Common::Visitor&, int> _visitorLeft;
    int _visitorCount = 0;
    std::vector<VisitorMoveToPoint*> _inProgress;
};

} // namespace Game::Ways
