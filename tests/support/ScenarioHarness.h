#pragma once
// The scenario harness: one headless world for the play tests of the scene layers.
//
// A Harness owns a runtime with the shared timer ticker switched on, a fake local clock made current,
// the game's random source seeded, and (when asked) the fixture level or the shipped prison built into
// the scene. Step and RunUntil move the clock and the runtime together by one Frame each, so the
// ticker, the progress timers, the routines and the real-time readings all agree; nothing sleeps.
//
// Supports: the fixture layout (tests/fixtures/scenario/Level.json) and the world-state fixture content
// pack, visitors made as the designers' templates make them (at a fixed walking speed), bare scene
// points, frame stepping with a predicate.
// Does not support: drawing (nothing is rendered), more than one harness alive at a time.

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "framework/Timers/TimerTicker.h"
#include "movement/Level/LevelLayout.h"
#include "movement/Level/LevelRoot.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"
#include "support/Frame.h"

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Scenario {

inline std::string FixturePath(const std::string& relative) {
    return std::string(IW_TEST_FIXTURES) + "/" + relative;
}

// The world-state fixture content pack (rooms, prison, schedule, missions).
inline std::string FixturePackRoot() {
    return FixturePath("world_state/pack");
}

// The fixture layout: one hall with the places the play tests use, read from the fixtures folder.
inline Game::Level::LevelLayout FixtureLayout() {
    std::ifstream file(FixturePath("scenario/Level.json"));
    std::stringstream text;
    text << file.rdbuf();
    std::optional<Game::Level::LevelLayout> layout =
        Game::Level::ParseLevel(text.str(), "scenario/Level.json");
    if (!layout) {
        throw std::runtime_error("The scenario fixture layout could not be read");
    }
    return *layout;
}

class Harness {
public:
    explicit Harness(unsigned seed = 7)
        : Clock(Engine::DateTime::FromParts(2025, 3, 10, 12, 0, 0, 0, Engine::DateTimeKind::Utc)) {
        Engine::Random::SeedAll(seed);
        Engine::Clock::SetCurrent(&Clock);
        Engine::GameObject& object = Runtime.CreateObject("TimerTicker");
        _ticker = &object.AddComponent<Vorn::Time::Timer::TimerTicker>();
        _ticker->SetActive(true);
    }
    ~Harness() { Engine::Clock::SetCurrent(nullptr); }
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Vorn::Time::Timer::TimerTicker& Ticker() { return *_ticker; }

    // Builds a layout into the scene (the fixture one unless another is given); no guards, no vans.
    Game::Level::LevelRoot& BuildLevel(const Game::Level::LevelLayout& layout) {
        Game::Level::BuildOptions options;
        options.Vans = false;
        Level = Game::Level::BuildLevel(Runtime, layout, options);
        if (Level == nullptr) {
            throw std::runtime_error("The level could not be built");
        }
        Step();
        return *Level;
    }
    Game::Level::LevelRoot& BuildFixtureLevel() { return BuildLevel(FixtureLayout()); }

    // A visitor of the "Visitor" template at a fixed speed (metres per second).
    Game::Visitors::Common::Visitor& MakeVisitor(Engine::Vector3 at, float speed = 4.0f) {
        if (!Runtime.HasTemplate("Visitor")) {
            Game::Level::RegisterFigureTemplates(Runtime);
        }
        Engine::GameObject* object = Runtime.Instantiate("Visitor", nullptr, at);
        auto* visitor = object->GetComponent<Game::Visitors::Common::Visitor>();
        visitor->Movement().Agent().SetSpeed(speed);
        visitor->Movement().SetPosition(at, 0.0f, true);
        return *visitor;
    }

    // A bare scene point.
    Engine::GameObject& Point(Engine::Vector3 at, float rotation = 0.0f, const std::string& name = "point") {
        Engine::GameObject& p = Runtime.CreateObject(name);
        p.SetPosition(at);
        p.SetRotation(rotation);
        return p;
    }

    // Advances the fake clock and the runtime by one frame each time.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Clock.AdvanceSeconds(Frame);
            Runtime.StepFrame(Frame);
        }
    }
    void RunSeconds(double seconds) { Step(static_cast<int>(seconds / Frame + 0.5)); }

    // Steps frames until done() holds (checked before each frame); the frames used, or -1 when it never
    // held within maxFrames.
    int RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return i;
            }
            Step();
        }
        return done() ? maxFrames : -1;
    }

    // Real seconds since the runtime started (the monotonic reading the timed places use).
    static double Now() { return Engine::Time::RealtimeSinceStartup(); }

    // Declared in this order so the runtime (and every agent in it) goes before the mesh and the clock.
    Engine::FakeClock Clock;
    Engine::NavMesh Mesh; // for tests that build their own floor; BuildLevel uses the level's mesh
    Engine::Runtime Runtime;
    Game::Level::LevelRoot* Level = nullptr;

private:
    Vorn::Time::Timer::TimerTicker* _ticker = nullptr;
};

} // namespace Scenario
