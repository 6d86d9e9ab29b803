/*
 * Dresses the service points and managers of a laid-out level in two passes: one hangs timer bars
 * over the points and draws the managers, the other gives both colliders and tappables. The two
 * passes walk the level through the same helpers. No timer value is stored here: a bar is handed
 * to its point's timer display, and the tappables hold callbacks that read the timer when asked. A
 * point's collider is switched by its ServicePointTap.
 */
#include "world_view/WorkPlaces.h"

#include "camera_input/TapOnField/Tappable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderComponents.h"
#include "movement/Level/LevelRoot.h"
#include "prison_world/Managers/ManagerWork.h"
#include "prison_world/Rooms/Service/ServicePlaceTimerDisplay.h"
#include "prison_world/Rooms/Service/ServicePoint.h"
#include "world_view/ServicePointTap.h"
#include "world_view/WorldPalette.h"
#include "world_view/WorldProgressBar.h"

#include <string>
#include <vector>

namespace Game::WorldView {

namespace {

using Game::TapOnField::Tappable;
using Game::TapOnField::TappableKind;
using Game::TapOnField::TappableState;
namespace Service = GameWorld::Rooms::Service;

constexpr float BarWidth = 1.4f, BarDepth = 0.22f; // world units
constexpr float BarAbove = 0.9f;                   // world units north of the point
constexpr int BarOrder = 30;                       // over the figures standing at the point
// Over the room's collider (1) and below a block's (2): a serving point wins a tap inside its room.
constexpr float PointColliderSize = 1.6f, PointColliderHeight = 1.5f;
constexpr float ManagerColliderSize = 1.4f;

// Every service point of the level with its room's id.
template <class F> void ForEachServicePoint(Game::Level::LevelRoot& level, F&& visit) {
    // The layout supplies the rooms, and one without an object in the level is skipped.
    for (const Game::Level::RoomLayout& room : level.Layout().Rooms) {
        Engine::GameObject* object = level.FindRoom(room.Id);
        if (object == nullptr) {
            continue;
        }
        std::vector<Service::ServicePoint*> points;
        object->GetComponentsInChildren(points, true);
        for (Service::ServicePoint* point : points) {
            visit(room.Id, *point);
        }
    }
}

// Finds the managers by component under the level's object. The order of this list decides their
// tappable numbers.
std::vector<GameWorld::Managers::ManagerWork*> Managers(Game::Level::LevelRoot& level) {
    std::vector<GameWorld::Managers::ManagerWork*> managers;
    level.GetGameObject().GetComponentsInChildren(managers, true);
    return managers;
}

// A standing figure in a dark suit, a gold badge on its chest.
void DrawManager(Engine::GameObject& object) {
    // Sorting order does the layering: shadow 20, body 23, badge and hair 24, head 25, all under
    // the timer bars at 30.
    auto circle = [&](float radius, Engine::Vector3 offset, Engine::Color color, int order) {
        auto& shape = object.AddComponent<Engine::ShapeRenderer>();
        shape.SetCircle(radius);
        shape.SetOffset(offset);
        shape.SetColor(color);
        shape.SetSortingOrder(order);
    };
    circle(0.46f, {0.09f, 0, -0.09f}, Engine::Color::Rgba(20, 20, 30, 70), 20); // ground shadow
    auto& body = object.AddComponent<Engine::ShapeRenderer>();
    body.SetRectangle(0.84f, 0.46f);
    body.SetColor(Engine::Color::Hex(0x3A3F4B));
    body.SetSortingOrder(23);
    circle(0.09f, {0.2f, 0, 0.06f}, Engine::Color::Hex(0xE8C33A), 24);
    circle(0.25f, {0, 0, 0}, Palette::Skin, 25);
    circle(0.25f, {0, 0, -0.07f}, Engine::Color::Hex(0x4A3322), 24); // hair behind the head
}

} // namespace

void DrawWorkPlaces(Engine::Runtime& runtime, Game::Level::LevelRoot& level) {
    Engine::Runtime::BuildScope scope(runtime);
    Engine::GameObject& bars = runtime.CreateObject("Service timers", &level.GetGameObject());
    ForEachServicePoint(level, [&](int, Service::ServicePoint& point) {
        auto* display = point.GetGameObject().GetComponent<Service::ServicePlaceTimerDisplay>();
        // A point without a timer display gets no bar, yet AddWorkPlaceTappables still makes it
        // tappable.
        if (display == nullptr) {
            return;
        }
        // Not under the point: the bar stays level whichever way the point faces.
        Engine::GameObject& object = runtime.CreateObject("Timer " + point.GetGameObject().Name(), &bars);
        // Read once, so the bar stays where the point stood at this moment.
        const Engine::Vector3 at = point.GetGameObject().Position();
        object.SetPosition({at.x, at.y, at.z + BarAbove});
        auto& bar = object.AddComponent<WorldProgressBar>();
        bar.Build(BarWidth, BarDepth, BarOrder);
        // The display receives both the bar and the object carrying it; the fill then moves
        // through the bar's IProgressive calls.
        display->SetProgressBar(&bar, &object);
    });
    for (GameWorld::Managers::ManagerWork* manager : Managers(level)) {
        DrawManager(manager->GetGameObject());
    }
}

void AddWorkPlaceTappables(Engine::Runtime& runtime, Game::Level::LevelRoot& level) {
    Engine::Runtime::BuildScope scope(runtime);
    ForEachServicePoint(level, [&](int roomId, Service::ServicePoint& point) {
        Engine::GameObject& object = point.GetGameObject();
        auto& collider = object.AddComponent<Engine::BoxCollider>();
        collider.SetSize(PointColliderSize, PointColliderSize, PointColliderHeight);
        // Off until the tap's Follow finds the point serving, so an idle point does not take taps
        // meant for its room.
        collider.SetEnabled(false);
        auto& tap = object.AddComponent<ServicePointTap>();
        // The tap's Awake gives up on a null point, so Setup has to reach it before it wakes.
        tap.Setup(&point, &collider);
        auto& tappable = object.AddComponent<Tappable>();
        // The callbacks refer to the tap and the point instead of copying them, so both must live
        // as long as the tappable.
        tappable.Setup("service:" + std::to_string(roomId) + "/" + std::to_string(point.Id()),
                       TappableKind::Service,
                       [&tap] { return tap.IsServing() ? TappableState::Serving : TappableState::Idle; });
        // Progress is the part done: a timer with 0.25 still to run gives 0.75. IsServing comes
        // first, so the timer's progress is not read before the point has a state.
        tappable.SetProgress(
            [&tap, &point] { return tap.IsServing() ? 1.0 - point.Timer().GetProgress() : 0.0; });
    });
    // Counted across the whole level, not per room, so adding a manager earlier in the list shifts
    // the ids after it.
    int number = 0;
    for (GameWorld::Managers::ManagerWork* manager : Managers(level)) {
        Engine::GameObject& object = manager->GetGameObject();
        object.AddComponent<Engine::BoxCollider>().SetSize(ManagerColliderSize, ManagerColliderSize,
                                                           PointColliderHeight);
        auto& tappable = object.AddComponent<Tappable>();
        tappable.Setup("manager:" + std::to_string(++number), TappableKind::Manager,
                       [] { return TappableState::Open; });
        // The part of the period gone by: the next pay comes at 1.
        tappable.SetProgress([manager] {
            const auto& timer = manager->Timer();
            // With a fifth of the period left this gives 0.8; a stopped timer gives 0, so it does
            // not look like a pay about to come.
            return timer.IsActive() ? 1.0 - timer.GetProgress() : 0.0;
        });
    }
}

} // namespace Game::WorldView
