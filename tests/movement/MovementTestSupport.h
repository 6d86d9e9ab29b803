/*
 * Sets up a runtime with a navigation mesh for walking tests and records what a visitor's movement
 * reports. Figures get their parts from one builder, whether made directly or through a registered
 * template. The stepping helpers advance the runtime by Scenario::Frame at a time, and the log
 * should be attached before the movement it is to count begins.
 */
#pragma once
// A small walled fixture for the walking tests: two rooms joined by a corridor and a detached island,
// visitors made as the designers' templates are, and frame stepping helpers.

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/random/Random.h"
#include "movement/Visitors/Prisoner.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorAnimation.h"
#include "movement/Visitors/VisitorMovement.h"
#include "support/Frame.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace MovementTests {

// Height is ignored: (0, 0, 0) and (3, 9, 4) are 5 apart.
inline float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class WalkingWorld {
public:
    explicit WalkingWorld(bool withMesh = true) {
        // A fixed seed makes random choices repeat from run to run.
        Engine::Random::SeedAll(7);
        if (withMesh) {
            // The corridor is 2 wide and meets the rooms at x = 10 and x = 20. The last rectangle
            // starts 10 units beyond the second room, so no path leads to it.
            Mesh.Build({Engine::NavFloorPolygon::Rectangle(0, 0, 10, 10),
                        Engine::NavFloorPolygon::Rectangle(10, 4, 20, 6),
                        Engine::NavFloorPolygon::Rectangle(20, 0, 30, 10),
                        Engine::NavFloorPolygon::Rectangle(40, 0, 44, 4)});
            Engine::NavMesh::SetActive(&Mesh);
        }
        Runtime.RegisterTemplate("Walker", [](Engine::GameObject& root) { BuildFigure(root, false); });
        Runtime.RegisterTemplate("Inmate", [](Engine::GameObject& root) { BuildFigure(root, true); });
    }
    // The active mesh is a pointer to a member, so it is cleared here, before the members are
    // destroyed.
    ~WalkingWorld() { Engine::NavMesh::SetActive(nullptr); }

    // A figure as a template builds it: agent at the template speed, visitor, movement, model node.
    static void BuildFigure(Engine::GameObject& root, bool prisoner, float speed = 4.0f) {
        auto& agent = root.AddComponent<Engine::NavMeshAgent>();
        agent.SetSpeed(speed);
        if (prisoner) {
            root.AddComponent<Game::Visitors::Detainable::Prisoner>();
        } else {
            root.AddComponent<Game::Visitors::Common::Visitor>();
        }
        root.AddComponent<Game::Visitors::Common::VisitorMovement>();
        Engine::GameObject& model = root.GetRuntime().CreateObject("Model", &root);
        auto& animator = model.AddComponent<Engine::Animator>();
        auto& animation = model.AddComponent<Game::Visitors::FullVisitorAnimation>();
        animation.SetAnimator(&animator);
    }

    Game::Visitors::Common::Visitor& MakeVisitor(Engine::Vector3 at, float speed = 4.0f) {
        Engine::GameObject& root = Runtime.CreateObject("visitor");
        {
            // Creation steps wait for the end of this scope, so they run with the position set and
            // all components in place.
            Engine::Runtime::BuildScope scope(Runtime);
            root.SetPosition(at);
            BuildFigure(root, false, speed);
        }
        return *root.GetComponent<Game::Visitors::Common::Visitor>();
    }

    Engine::GameObject& Point(Engine::Vector3 at, float rotation = 0.0f) {
        Engine::GameObject& p = Runtime.CreateObject("point");
        p.SetPosition(at);
        p.SetRotation(rotation);
        return p;
    }

    // Steps frames until the predicate holds; the frames used, or -1 when it never did.
    int RunUntil(const std::function<bool()>& done, int maxFrames) {
        // The predicate is tested before each frame, so a condition that already holds gives 0.
        // With maxFrames 3 it is tested up to four times, the last time after the third frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return i;
            }
            Runtime.StepFrame(Scenario::Frame);
        }
        return done() ? maxFrames : -1;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Runtime.StepFrame(Scenario::Frame);
        }
    }

    Engine::Runtime Runtime;
    Engine::NavMesh Mesh;
};

// Records the events of one visitor's movement.
struct MovementLog {
    // The callbacks capture this, so a log must stay where it was constructed; a copied or moved
    // one would leave them writing to the old object.
    explicit MovementLog(Game::Visitors::Common::VisitorMovement& movement) {
        _connections.emplace_back(movement.Moved().Subscribe([this](auto&) { ++Moved; }));
        _connections.emplace_back(movement.Stopped().Subscribe([this, &movement](auto&) {
            ++Stopped;
            StopPositions.push_back(movement.GetGameObject().Position());
        }));
        _connections.emplace_back(
            movement.ActionCompleted().Subscribe([this](auto&) { ++ActionsCompleted; }));
    }
    int Moved = 0;
    int Stopped = 0;
    int ActionsCompleted = 0;
    std::vector<Engine::Vector3> StopPositions;

private:
    // Declared last and therefore destroyed first, while the counters the callbacks write to still
    // exist.
    std::vector<Vorn::ScopedConnection> _connections;
};

} // namespace MovementTests
