// The manager's periodic pay, the temporary money bonus put into the global profit bonus, and the
// missions' "go there" requests led to the room's selectable.
#include "engine/core/Runtime.h"
#include "framework/Boosters/Booster.h"
#include "framework/Currencies/DoubleCurrency.h"
#include "framework/Timers/TimerTicker.h"
#include "prison_world/Handlers/MissionSolveHandler.h"
#include "prison_world/Handlers/TemporaryMoneyBonusHandler.h"
#include "prison_world/Managers/ManagerWork.h"
#include "prison_world/Rooms/EmptyRoom.h"
#include "prison_world/Rooms/TotalRooms.h"
#include "support/Frame.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/GlobalBonuses.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Missions/MissionConfig.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::GameWorld::Managers;
using namespace Game::Handlers;
using Game::Core::World::Missions::Data::MissionConfig;
using Game::Core::World::Missions::Data::MissionType;

struct Calculator final : IMoneyProfitCalculator {
    // Returns the multiplier in a readable form: a payment of 100 means the manager asked with
    // 0.1.
    double Calculate(double multiplier) const override { return 1000.0 * multiplier; }
};
// Value is 2 even while inactive, so whoever uses the bonus must ask IsActive first. The first
// payment of 100, not 200, shows that the manager does.
struct Bonus final : ITemporaryMoneyBonus {
    bool Active = false;
    bool IsActive() const override { return Active; }
    double Value() const override { return 2.0; }
};
struct Effect final : IMoneyEffect {
    int Played = 0;
    void Play() override { ++Played; }
};

TEST(ManagerWork, PaysATenthOfTheProfitEachPeriodTimesTheMoneyBonusWhileItRuns) {
    Engine::Runtime runtime;
    auto& ticker = runtime.CreateObject("Ticker").AddComponent<Vorn::Time::Timer::TimerTicker>();
    // The manager's Setup takes no ticker, so an active one has to be present in the runtime for
    // its timer to advance with the frames.
    ticker.SetActive(true);
    Calculator calculator;
    Bonus bonus;
    Effect effect;
    Vorn::Common::Currency::DoubleCurrency money;
    auto& manager = runtime.CreateObject("Manager").AddComponent<ManagerWork>();
    manager.Setup(&calculator, &bonus, &money, &effect);
    manager.Init();
    auto run = [&](double seconds) {
        // Adding 0.5 rounds to the nearest whole number of frames. With a frame of 0.02 s, 29 s is
        // 1450 frames; plain truncation could give 1449 when the division lands just below.
        for (int i = 0; i < int(seconds / Scenario::Frame + 0.5); ++i) {
            runtime.StepFrame(Scenario::Frame);
        }
    };
    run(29);
    EXPECT_EQ(money.Value(), 0.0);
    EXPECT_TRUE(manager.Timer().IsActive());
    // Brings the total to 30.1 s. The extra tenth puts this check, and the one at 60.1 s, just
    // after the end of a period, so rounding in the frame times cannot move the payment past it.
    run(1.1);
    EXPECT_DOUBLE_EQ(money.Value(), 100.0);
    EXPECT_EQ(effect.Played, 1);
    // Switched on when the second period has already begun, yet the whole payment is doubled: 100
    // + 1000 * 0.1 * 2 = 300. The bonus is therefore looked up when the money is paid, not when
    // the period starts.
    bonus.Active = true;
    run(30);
    EXPECT_DOUBLE_EQ(money.Value(), 300.0);
    EXPECT_TRUE(manager.Timer().IsActive()); // a fresh period each time
}

// The flag and the event are independent here, so a test has to set HasLoaded before it invokes
// LoadedEvent to look like a game that has finished loading.
struct FakeGame final : ILoadedGame {
    bool HasLoaded = false;
    Vorn::Event<> LoadedEvent;
    bool IsLoaded() const override { return HasLoaded; }
    Vorn::Sink<>& Loaded() override { return LoadedEvent; }
};

TEST(TemporaryMoneyBonusHandler, DoublesThePrisonersProfitOnceTheGameIsLoaded) {
    Game::Core::World::FolderContentSource source(std::string(IW_TEST_FIXTURES) + "/world_state/pack");
    auto pack =
        std::make_shared<const Game::Core::World::ContentPack>(Game::Core::World::ContentPack::Load(source));
    Game::Core::World::WorldState world(Game::Core::World::Data::WorldStateData{}, pack);
    Game::Core::GlobalBonuses bonuses(world);
    auto& prison = world.Business().Prison();
    // Prisoners are needed for there to be a profit, and the plain profit is read before the
    // handler exists, so it serves as the base for both comparisons below.
    prison.begin()->SetVisitorCount(4);
    const double profit = prison.PrisonersProfit().Value();
    // A profit of 0 would make the doubling check pass without any bonus, since 2 * 0 is 0.
    ASSERT_GT(profit, 0.0);

    Engine::Runtime runtime;
    FakeGame game;
    Vorn::Boosters::Booster moneyBonus(2.0, true);
    auto& handler = runtime.CreateObject("Handler").AddComponent<TemporaryMoneyBonusHandler>();
    handler.Setup(&game, &moneyBonus, &bonuses);
    // The booster is active from the start, but a frame with the game not loaded must leave the
    // global bonus alone.
    runtime.StepFrame(Scenario::Frame);
    EXPECT_FALSE(handler.IsDispatched());
    game.HasLoaded = true;
    game.LoadedEvent.Invoke();
    EXPECT_TRUE(handler.IsDispatched());
    EXPECT_DOUBLE_EQ(prison.PrisonersProfit().Value(), 2 * profit);
    // The handler is not called again, yet the profit falls back from twice the base to the base:
    // what it put into the global bonus follows the booster's state and is not a fixed factor of
    // 2.
    moneyBonus.SetActive(false);
    EXPECT_DOUBLE_EQ(prison.PrisonersProfit().Value(), profit);
}

struct Window final : IMissionSolving {
    Vorn::Event<const MissionConfig*> SolvedEvent;
    Vorn::Sink<const MissionConfig*>& Solved() override { return SolvedEvent; }
};
struct Selectable final : IRoomSelectable {
    // A reference to the test's list, shared by both selectables, so one list shows which room was
    // selected and how. The list must outlive them.
    std::vector<std::string>& Calls;
    int Room;
    Selectable(std::vector<std::string>& calls, int room) : Calls(calls), Room(room) {}
    void Select() override { Calls.push_back(std::to_string(Room)); }
    void SelectService(int id) override {
        Calls.push_back(std::to_string(Room) + " service " + std::to_string(id));
    }
    void SelectContent(int id) override {
        Calls.push_back(std::to_string(Room) + " content " + std::to_string(id));
    }
};

TEST(MissionSolveHandler, LeadsToTheRoomThePlaceOrThePieceAMissionNames) {
    Engine::Runtime runtime;
    Game::GameWorld::TotalRooms& building =
        runtime.CreateObject("Rooms").AddComponent<Game::GameWorld::TotalRooms>();
    std::vector<Game::GameWorld::Rooms::Room*> rooms;
    for (int id : {102, 104}) {
        auto& room = runtime.CreateObject("Room").AddComponent<Game::GameWorld::Rooms::EmptyRoom>();
        room.SetId(id);
        rooms.push_back(&room);
    }
    building.SetRooms(rooms);
    std::vector<std::string> calls;
    Selectable dining(calls, 102), yard(calls, 104);
    Window window;
    {
        // The scope closes before the frame below, so the handler is enabled with its window,
        // rooms and lookup already in place.
        Engine::Runtime::BuildScope scope(runtime); // scene data is set before the handler is enabled
        auto& handler = runtime.CreateObject("Handler").AddComponent<MissionSolveHandler>();
        handler.Setup(&window, &building,
                      [&](int id) -> IRoomSelectable* { return id == 102 ? &dining : &yard; });
    }
    runtime.StepFrame(Scenario::Frame);

    struct Case {
        MissionType Type;
        int RoomId, ContentId;
        std::vector<std::string> Calls;
    };
    // The purchase and the upgrade of a place or a piece lead to the same kind of selection.
    // PlayTime and VisitorServed select nothing even though they name an existing room. Room 999
    // is not in the building, and since the lookup above would return the yard for it, an empty
    // list shows that the handler stops before asking the lookup.
    for (const Case& c :
         {Case{MissionType::PurchaseRoom, 102, 0, {"102"}},
          Case{MissionType::PurchaseServicePlace, 102, 2, {"102 service 2"}},
          Case{MissionType::UpgradeServicePlace, 104, 1, {"104 service 1"}},
          Case{MissionType::PurchaseContent, 104, 3, {"104 content 3"}},
          Case{MissionType::UpgradeContent, 102, 1, {"102 content 1"}},
          Case{MissionType::PlayTime, 102, 0, {}}, Case{MissionType::VisitorServed, 102, 0, {}},
          Case{MissionType::PurchaseRoom, 999, 0, {}}}) {
        calls.clear();
        MissionConfig mission;
        mission.MissionType = c.Type;
        mission.RoomId = c.RoomId;
        // One field carries the id of either a service place or a piece of content; the mission
        // type decides which Select call receives it. For a room purchase it is left at 0.
        mission.TotalContentIds = c.ContentId;
        // The mission is a local of this loop, so its pointer is good only until the iteration
        // ends. The selection happens inside the call, and the list is compared without running a
        // frame.
        window.SolvedEvent.Invoke(&mission);
        EXPECT_EQ(calls, c.Calls) << static_cast<int>(c.Type) << " in " << c.RoomId;
    }
    calls.clear();
    // The event may carry a null mission, which the handler has to accept and ignore.
    window.SolvedEvent.Invoke(nullptr);
    EXPECT_TRUE(calls.empty());
    Game::GameWorld::Rooms::Room* none = nullptr;
    // A failed search returns false and leaves the caller's pointer null, so the result has to be
    // checked before the room is used.
    EXPECT_FALSE(building.TryGetRoomById(105, none));
    EXPECT_EQ(none, nullptr);
}

} // namespace
