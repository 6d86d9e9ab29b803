// Index (grep "\[SECTION\]"):
//   Step: rooms
//   Step: content
//   Step: prison
//   Step: arrival
//   Step: profit
//   Step: managers
//   Step: start-up order

#include "prison_world/PrisonWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/Collections/SelectableBehaviour.h"
#include "framework/Initialization/Initializer.h"
#include "framework/Timers/TemporaryTimerDisplay.h"
#include "framework/Timers/TimerTicker.h"
#include "movement/Level/LevelRoot.h"
#include "prison_world/Acruals/ProfitAccrual.h"
#include "prison_world/Managers/ManagerWork.h"
#include "prison_world/NightTime.h"
#include "prison_world/Particles/MoneyParticle.h"
#include "prison_world/Particles/MoneyParticleSelectable.h"
#include "prison_world/Prisonable/Arrival/PrisonAdmission.h"
#include "prison_world/Prisonable/Arrival/PrisonArrival.h"
#include "prison_world/Prisonable/Prison.h"
#include "prison_world/Prisonable/PrisonLayoutBuilder.h"
#include "prison_world/Prisonable/PrisonersRelease.h"
#include "prison_world/Rooms/Content/RoomContent.h"
#include "prison_world/Rooms/Content/RoomContentBuilder.h"
#include "prison_world/Rooms/RoomImprovement.h"
#include "prison_world/Rooms/RoomOpener.h"
#include "prison_world/Rooms/RoutingRoom.h"
#include "prison_world/Rooms/TotalRooms.h"
#include "prison_world/World.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/RoomStateCollection.h"
#include "world_state/Shared/GameCurrency.h"

namespace Game::GameWorld {

namespace {

using Engine::GameObject;

struct BuildContext {
    Engine::Runtime& Runtime;
    Level::LevelRoot& Level;
    Core::World::WorldState& State;
    GameObject& Root;
    Vorn::Initialization::Initializer* Initializer = nullptr;
    TotalRooms* Rooms = nullptr;
    World* StartUp = nullptr;
    Acruals::ProfitAccrual* Accrual = nullptr;
    NightTime* Night = nullptr;
    Build::PrisonParts Prison{};
    Build::ArrivalParts Arrival{};
};

// [SECTION] Step: rooms
// Every room of the layout bound to its state by TotalRooms, with its own improvement and an opener
// that holds the building timer while the room is a building site.
void BuildRooms(BuildContext& c) {
    c.Rooms = &c.Root.AddComponent<TotalRooms>();
    std::vector<Rooms::Room*> rooms;
    for (const Level::RoomLayout& layout : c.Level.Layout().Rooms) {
        GameObject* object = c.Level.FindRoom(layout.Id);
        if (object == nullptr) {
            continue;
        }
        Rooms::Room& room = Build::MakeRoom(c.Runtime, *object, layout, c.Level.Places(layout.Id),
                                            c.State.Business().Rooms().GetItem(layout.Id));
        room.SetImprovement(&object->AddComponent<Rooms::Common::RoomImprovement>());
        // Hidden until the opener binds it to the room's building timer.
        GameObject& timer = c.Runtime.CreateObject("Building Timer", object);
        timer.SetActive(false);
        auto& display = timer.AddComponent<Vorn::Time::Timer::TimerDisplay>();
        object->AddComponent<Rooms::Common::RoomOpener>().Setup(&room, &display, nullptr, nullptr);
        rooms.push_back(&room);
    }
    c.Rooms->SetRooms(std::move(rooms));
}

// [SECTION] Step: content
// Each room's furniture on the places the level built, bound to the room's content state, so bought
// pieces open their places and count in the room's capacity. The rooms route visitors into it.
void BuildContent(BuildContext& c) {
    for (const Level::RoomLayout& layout : c.Level.Layout().Rooms) {
        GameObject* object = c.Level.FindRoom(layout.Id);
        const Level::RoomPlaces* places = c.Level.Places(layout.Id);
        Core::World::Rooms::RoomState* room = c.State.Business().Rooms().GetItem(layout.Id);
        if (object == nullptr || places == nullptr || room == nullptr) {
            continue;
        }
        Rooms::Content::RoomContent& content = Rooms::Content::BuildRoomContent(*object, layout, *places);
        Rooms::Room* scene = nullptr;
        auto* routing =
            c.Rooms->TryGetRoomById(layout.Id, scene) ? dynamic_cast<Rooms::RoutingRoom*>(scene) : nullptr;
        if (routing != nullptr) {
            routing->SetContent(&content); // the room binds it with its own state at Init
        } else {
            content.Init(room->Content());
        }
    }
}

// [SECTION] Step: prison
// The sectors, blocks and cells of the layout on the cell rooms, the release, the outside way and the
// guards' patrols.
void BuildPrison(BuildContext& c) {
    c.Prison = Build::BuildPrison(c.Runtime, c.Root, c.Level, c.State, *c.Rooms);
    Build::BuildPatrols(c.Runtime, c.Root, c.Level);
}

// [SECTION] Step: arrival
// The admission room's bookkeeping and the hourly van on its road.
void BuildArrival(BuildContext& c) {
    c.Arrival = Build::BuildArrival(c.Runtime, c.Root, c.Level, c.State, *c.Rooms, c.Prison.Prison);
}

// [SECTION] Step: profit
// The quarter-hour accrual of the prisoners' profit and the faster clock at night.
// The designers' values come from the content ("Game/Configs/PrisonWorldConfig").
void BuildProfit(BuildContext& c) {
    auto& business = c.State.Business();
    const auto& config = c.State.Content().PrisonWorld;
    c.Accrual = &c.Root.AddComponent<Acruals::ProfitAccrual>();
    c.Accrual->Setup(&c.State.WorldTime(), &c.State.Currency().Money(), &business.Prison().PrisonersProfit());
    c.Accrual->SetTargetMinutes(config.AccrualMinutes);
    c.Accrual->SetProfitMultiplier(config.AccrualMultiplier);
    c.Night = &c.Root.AddComponent<NightTime>();
    c.Night->SetWorldTime(&c.State.WorldTime());
    c.Night->SetMultipliers(config.StandardMultiplier, config.NightMultiplier);
    if (auto* ticker = c.Runtime.FindObjectOfType<Vorn::Time::Timer::TimerTicker>(true)) {
        ticker->SetInterval(static_cast<float>(config.TickerInterval));
    }
}

// [SECTION] Step: managers
// A manager at each of the level's manager points: its period from the content, its coins, and a
// selectable that shows them when tapped. The managers pay through the rewards' profit calculator,
// which the game scene gives them, and join the start-up when it does (ManagerWork::Init).
void BuildManagers(BuildContext& c) {
    int number = 0;
    for (const Level::LayoutPoint& at : c.Level.Layout().Managers) {
        GameObject& object = c.Runtime.CreateObject("Manager " + std::to_string(++number), &c.Root);
        object.SetPosition(at.At);
        object.SetRotation(at.Rotation);
        auto& money = object.AddComponent<Particles::MoneyParticle>();
        auto& manager = object.AddComponent<Managers::ManagerWork>();
        manager.Setup(nullptr, nullptr, &c.State.Currency().Money(), &money);
        manager.SetTime(static_cast<float>(c.State.Content().PrisonWorld.ManagerTime));
        auto& selectable = object.AddComponent<Vorn::Common::Selectable::SelectableBehaviour>();
        object.AddComponent<Particles::MoneyParticleSelectable>().Setup(&money, &selectable);
    }
}

// [SECTION] Step: start-up order
// The World first (rooms, then the prison; the rest on Initialized), then the steps spread over frames.
// The prison, its admission and the van arrival plug into the World here when they exist.
void BuildStartUp(BuildContext& c) {
    c.StartUp = &c.Root.AddComponent<World>();
    c.StartUp->SetWorldState(&c.State);
    c.StartUp->SetTotalRooms(c.Rooms);
    c.StartUp->SetPrison(c.Prison.Prison);
    c.StartUp->SetAdmission(c.Arrival.Admission);
    c.StartUp->SetArrival(c.Arrival.Arrival);
    if (c.Initializer == nullptr) {
        Engine::Log::Warning("[World] The scene has no Initializer; the prison world waits to be started");
        return;
    }
    c.Initializer->AddInitializationComponent(c.StartUp);
    c.Initializer->AddThreadInitializationComponent(c.Accrual);
    c.Initializer->AddThreadInitializationComponent(c.Night);
    if (c.Prison.Release != nullptr) {
        c.Initializer->AddThreadInitializationComponent(c.Prison.Release);
    }
}

} // namespace

void RegisterPrisonWorldTemplates(Engine::Runtime&) {
    // The prison world instantiates no template of its own yet; the figures are the level's.
}

World& BuildPrisonWorld(Engine::Runtime& runtime, Level::LevelRoot& level, Core::World::WorldState& state) {
    Engine::Runtime::BuildScope scope(runtime);
    GameObject& root = runtime.CreateObject("Prison World", &level.GetGameObject());
    BuildContext context{runtime, level, state, root};
    context.Initializer = runtime.FindObjectOfType<Vorn::Initialization::Initializer>(true);
    for (void (*step)(BuildContext&) : {&BuildRooms, &BuildContent, &BuildPrison, &BuildArrival, &BuildProfit,
                                        &BuildManagers, &BuildStartUp}) {
        step(context);
    }
    return *context.StartUp;
}

} // namespace Game::GameWorld
