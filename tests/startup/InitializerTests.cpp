/*
 * Checks in which frame an initializer runs each entry of its two lists and when it reports the
 * end. The first list runs inside the Init call; the second is spread over later frames under a
 * wall-clock budget, and a static event follows. Entries record the frame number and push a fake
 * clock forward by their cost, which makes the budget arithmetic exact. The last test covers the
 * component that starts an initializer when the game's record is loaded.
 */
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "framework/Initialization/Initializer.h"
#include "framework/Initialization/Interfaces.h"
#include "startup/Core/GameInfo.h"
#include "startup/Core/GameInfoInitializer.h"

#include <gtest/gtest.h>

using Vorn::Initialization::Initializer;

namespace {

// Notes the frame it was initialized in and spends `cost` of wall-clock time doing it.
class Entry final : public Engine::Behaviour,
                    public Vorn::Initialization::IInitiation,
                    public Vorn::Initialization::IThreadInitiation {
public:
    Entry(Engine::FakeClock& clock, std::vector<std::int64_t>& frames, double costSeconds)
        : _clock(clock), _frames(frames), _cost(costSeconds) {}
    // One override serves both interfaces, so the same class can stand in either list. The frame
    // is noted before the cost is spent.
    void Init() override {
        _frames.push_back(Engine::Time::FrameCount());
        _clock.AdvanceSeconds(_cost);
    }

private:
    Engine::FakeClock& _clock;
    std::vector<std::int64_t>& _frames;
    double _cost;
};

class NotAnEntry final : public Engine::Behaviour {};

class InitializerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Clock::SetCurrent(&clock); }
    // The current clock is global and the fixture's clock dies with the test, so the pointer is
    // cleared here.
    void TearDown() override { Engine::Clock::SetCurrent(nullptr); }

    // Frames 16 ms apart on the wall clock too.
    void Frame() {
        // The clock moves before the step, so 16 ms of the budget are already used when the
        // frame's first entry is considered.
        clock.AdvanceSeconds(0.016);
        runtime.StepFrame(0.016);
    }

    // Only the second list gets the cost; the first spends nothing, so it does not disturb the
    // timing of the second.
    Initializer& MakeInitializer(int firstCount, int secondCount, double cost) {
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& object = runtime.CreateObject("Initializer");
        auto& initializer = object.AddComponent<Initializer>();
        std::vector<Engine::Component*> first;
        std::vector<Engine::Component*> second;
        for (int i = 0; i < firstCount; ++i) {
            first.push_back(&object.AddComponent<Entry>(clock, firstFrames, 0.0));
        }
        for (int i = 0; i < secondCount; ++i) {
            second.push_back(&object.AddComponent<Entry>(clock, secondFrames, cost));
        }
        initializer.SetInitializationComponents(first);
        initializer.SetThreadInitializationComponents(second);
        return initializer;
    }

    Engine::FakeClock clock;
    Engine::Runtime runtime;
    std::vector<std::int64_t> firstFrames;
    std::vector<std::int64_t> secondFrames;
    int initializedAt = -1;
};

// With entries of 60 ms the elapsed time is checked before each one: 16 and 76 are under 100, 136
// is not, so two run per frame and five need three frames. The event comes one frame after the
// last entry, in frame 4.
TEST_F(InitializerTest, SpreadsTheSecondListOverFramesWithAHundredMillisecondBudget) {
    const struct {
        int entries;
        double cost;
        std::vector<std::int64_t> frames; // frame of each entry, counted from Init's frame
        int initialized;
    } cases[] = {
        {5, 0.060, {1, 1, 2, 2, 3}, 4}, // 16, then 76 ms: run; 136 ms: yield
        {3, 0.001, {1, 1, 1}, 2},
        {2, 0.150, {1, 2}, 3}, // an entry is never split
        {0, 0.0, {}, 2},       // empty list: two frames after Init
    };
    for (const auto& c : cases) {
        firstFrames.clear();
        secondFrames.clear();
        Initializer& initializer = MakeInitializer(2, c.entries, c.cost);
        Frame();
        // The runtime lives on through all cases, so frame numbers keep growing and are compared
        // relative to this one.
        const std::int64_t start = Engine::Time::FrameCount();
        int frame = 0;
        int fired = -1;
        // The event is static and the callback refers to locals of this pass, so the connection
        // has to end with the pass.
        Vorn::ScopedConnection connection = Initializer::Initialized().Subscribe([&] { fired = frame; });
        initializer.Init();
        EXPECT_EQ(firstFrames, (std::vector<std::int64_t>{start, start})); // same frame, at once
        // Six frames go past the latest expected event, in frame 4, which leaves room for a late
        // entry to show up.
        for (frame = 1; frame <= 6; ++frame) {
            Frame();
        }
        std::vector<std::int64_t> relative;
        for (std::int64_t f : secondFrames) {
            relative.push_back(f - start);
        }
        EXPECT_EQ(relative, c.frames) << c.entries << " entries of " << c.cost;
        EXPECT_EQ(fired, c.initialized) << c.entries << " entries of " << c.cost;
    }
}

TEST_F(InitializerTest, StopsAtAnEntryWithoutItsRole) {
    // Held by pointer so that the scope can be closed before Init while the references made inside
    // it stay usable.
    Engine::Runtime::BuildScope* scope = new Engine::Runtime::BuildScope(runtime);
    Engine::GameObject& object = runtime.CreateObject("Initializer");
    auto& initializer = object.AddComponent<Initializer>();
    auto& entry = object.AddComponent<Entry>(clock, firstFrames, 0.0);
    Engine::GameObject& wrong = runtime.CreateObject("Wrong Entry");
    auto& notEntry = wrong.AddComponent<NotAnEntry>();
    delete scope;
    // The good entry stands on both sides of the wrong one: a single recorded frame proves that
    // the run stopped there, as skipping it would record two.
    initializer.SetInitializationComponents({&entry, &notEntry, &entry});
    try {
        initializer.Init();
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Wrong Entry does not implement IInitiation");
    }
    EXPECT_EQ(firstFrames.size(), 1u);
}

TEST_F(InitializerTest, GameInfoInitializerWaitsForTheLoadOrRunsAtOnce) {
    for (bool loadedFirst : {true, false}) {
        // A runtime for each pass keeps the objects of the first order out of the second.
        Engine::Runtime local;
        Game::Core::GameInfo* gameInfo = nullptr;
        {
            Engine::Runtime::BuildScope scope(local);
            gameInfo = &local.CreateObject("Game State").AddComponent<Game::Core::GameInfo>();
        }
        if (loadedFirst) {
            gameInfo->Init({});
        }
        std::vector<std::int64_t> frames;
        {
            Engine::Runtime::BuildScope scope(local);
            Engine::GameObject& object = local.CreateObject("Initializer");
            auto& initializer = object.AddComponent<Initializer>();
            initializer.SetInitializationComponents({&object.AddComponent<Entry>(clock, frames, 0.0)});
            object.AddComponent<Game::Core::GameInfoInitializer>().SetInitializer(&initializer);
        }
        // No frame is stepped: with the record already loaded the entry has run by the time the
        // scope closes, otherwise it is still waiting.
        EXPECT_EQ(frames.size(), loadedFirst ? 1u : 0u);
        // The first load when the entry was waiting, a second one otherwise; either way the entry
        // ends up run exactly once.
        gameInfo->Init({});
        EXPECT_EQ(frames.size(), 1u) << loadedFirst;
        // No subscription to the load event is left behind, whichever order was taken.
        EXPECT_EQ(gameInfo->Loaded().SubscriberCount(), 0u);
    }
}

} // namespace
