#pragma once
// Places built by hand on the scenario hall for the place tests.

#include "movement/Interactable/Queueable/Queue.h"
#include "movement/Interactable/Queueable/QueueGroup.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"
#include "support/ScenarioHarness.h"

#include <vector>

namespace PlacesTests {

using Game::Visitors::Common::Visitor;
namespace Queueable = Game::Interactable::Queueable;

// A queue of count spots going north from (x, z), the head first.
inline Queueable::Queue& MakeQueue(Scenario::Harness& world, float x, float z, int count) {
    Engine::GameObject& root = world.Runtime.CreateObject("queue");
    std::vector<Queueable::QueuePoint*> points;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject& p = world.Runtime.CreateObject("spot", &root);
        p.SetPosition({x, 0, z + static_cast<float>(i)});
        points.push_back(&p.AddComponent<Queueable::QueuePoint>());
    }
    auto& queue = root.AddComponent<Queueable::Queue>();
    queue.SetPoints(points);
    return queue;
}

inline std::vector<Visitor*> Occupants(const Queueable::Queue& queue) {
    std::vector<Visitor*> out;
    for (const Queueable::QueuePoint* p : queue.Points()) {
        out.push_back(p->CurrentVisitor());
    }
    return out;
}

inline float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace PlacesTests
