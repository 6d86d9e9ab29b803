/*
 * Loads the prison layout, builds the level objects from it and, in a second step, draws them.
 * BuildGameLevel comes first, since DrawGameLevel works on the level root it returned. Drawing
 * walks the layout's data and looks up the live object for each room and van road by id, passing
 * over those not found. Last, it hands three ways and their head counts to AmbientWalkers, which
 * fills them from the object pool when it starts.
 */
#include "app/level/GameLevel.h"

#include "app/level/LevelDrawing.h"
#include "app/level/LevelViews.h"
#include "app/level/PlacesOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/pool/ObjectPool.h"
#include "movement/Level/LevelRoot.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Ways/Way.h"

#include <vector>

namespace Game::App::Level {

namespace {

// Prisoners strolling the yard and their block until the prison world sends them by the daily
// schedule: each walks its way again whenever it reaches the end.
class AmbientWalkers : public Engine::Behaviour {
public:
    // Plans are read once, in Start, so a way added after that gets no walkers.
    void Add(Ways::Way* way, int count) { _plans.push_back({way, count}); }

protected:
    void Start() override {
        auto& pool = Engine::ObjectPool::Instance();
        for (const Plan& plan : _plans) {
            // Subscribed before the first prisoner is added, so none can leave the way unheard.
            // The handler puts the leaver back on the same way, which closes the loop, and it
            // keeps its own copy of the way pointer.
            _connections.emplace_back(plan.Way->VisitorLeft().Subscribe(
                [way = plan.Way](Visitors::Common::Visitor& v) { way->AddVisitor(v, nullptr); }));
            for (int i = 0; i < plan.Count; ++i) {
                Engine::GameObject* object =
                    pool.Take("Prisoner", {-38.0f, 0.0f, 2.0f}, 0.0f, &GetGameObject());
                auto* visitor =
                    object != nullptr ? object->GetComponent<Visitors::Common::Visitor>() : nullptr;
                // A pool that gives no object, or one without a Visitor, only leaves the way with
                // fewer walkers than planned.
                if (visitor != nullptr) {
                    plan.Way->AddVisitor(*visitor, nullptr);
                }
            }
        }
    }
    void OnDestroy() override { _connections.clear(); }

private:
    struct Plan {
        Ways::Way* Way;
        int Count;
    };
    std::vector<Plan> _plans;
    std::vector<Vorn::ScopedConnection> _connections;
};

} // namespace

// Returns null when the layout can't be loaded, so the caller has to check before drawing.
Game::Level::LevelRoot* BuildGameLevel(Engine::Runtime& runtime) {
    std::optional<Game::Level::LevelLayout> layout = Game::Level::LoadLevel("Levels/Prison");
    if (!layout) {
        Engine::Log::Error("[Level] No usable level layout at 'Levels/Prison'; the prison is empty");
        return nullptr;
    }
    Engine::Runtime::BuildScope scope(runtime);
    Game::Level::BuildOptions options;
    // Figures get their look through this hook during building, which is why DrawGameLevel has no
    // pass for them.
    options.DecorateFigure = DrawFigure;
    return Game::Level::BuildLevel(runtime, *layout, options);
}

void DrawGameLevel(Engine::Runtime& runtime, Game::Level::LevelRoot& levelRoot) {
    Engine::Runtime::BuildScope scope(runtime);
    Game::Level::LevelRoot* level = &levelRoot;
    Engine::GameObject& root = level->GetGameObject();

    for (const Game::Level::RoomLayout& room : level->Layout().Rooms) {
        if (Engine::GameObject* object = level->FindRoom(room.Id)) {
            DrawRoom(*object, room);
        }
    }
    DrawFloor(root, level->Layout());
    for (const Game::Level::VanRoadLayout& road : level->Layout().VanRoads) {
        if (const Engine::Spline* spline = level->VanRoad(road.Id)) {
            DrawRoad(root, *spline);
        }
    }
    for (Engine::GameObject* van : level->Vans()) {
        DrawVan(*van);
    }
    DrawOverlay(root, level->Layout(), level->NavMesh());
    AddPlacesOverlay(root, *level);

    auto& ambient = runtime.CreateObject("Ambient prisoners", &root).AddComponent<AmbientWalkers>();
    // With all three ways present this asks for 14 + 5 + 4 = 23 prisoners; a way missing from the
    // level drops only its own share.
    for (const auto& [id, count] :
         {std::pair<const char*, int>{"yard/walks", 14}, {"block1/in", 5}, {"sector1/in", 4}}) {
        if (Ways::Way* way = level->FindWay(id)) {
            ambient.Add(way, count);
        }
    }

    // The camera and the taps come with the selection (LevelSelection.h), built by the game scene.
}

} // namespace Game::App::Level
