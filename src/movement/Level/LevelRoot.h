#pragma once
// LevelRoot: the built level in the game scene: its layout, navigation mesh, ways and points by id.
//
// BuildLevel makes the walking side of the scene from a layout: the navigation mesh first (so cached
// ways find it), then points, room objects with their inner points, ways with their chaining, way
// groups and selectors, the creators, and the van roads with a van on each (driven by the prison world).
// The app's level builder adds the look and the camera on top. Pieces the layout names but does not
// hold were reported and skipped by the loader; nothing here fails on them.

#include "engine/core/Behaviour.h"
#include "engine/navigation/NavMesh.h"
#include "engine/spline/Spline.h"
#include "movement/Level/FigureKind.h"
#include "movement/Level/LevelLayout.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
class Runtime;
} // namespace Engine
namespace Game::Ways {
class Way;
class AdvancedWay;
} // namespace Game::Ways
namespace Game::Interactable {
class InteractionPointGroup;
namespace Common {
class InteractionPlace;
}
namespace Queueable {
class QueueBehaviour;
}
namespace Wait {
class WaitAreaBehaviour;
}
namespace Gathering {
class GatheringPlace;
}
} // namespace Game::Interactable

namespace Game::Level {

// The places of one room, built from its layout (the rooms, services and content bind them).
struct RoomPlaces {
    std::map<std::string, Interactable::Queueable::QueueBehaviour*> Queues;  // queues and queue groups
    std::map<std::string, Interactable::Wait::WaitAreaBehaviour*> WaitAreas; // areas, groups, queue + area
    std::map<std::string, Interactable::Gathering::GatheringPlace*> Gatherings;
    std::map<int, std::vector<Interactable::Common::InteractionPlace*>> ContentPlaces; // by piece id
    Interactable::InteractionPointGroup* WaitSpots = nullptr; // wait content: spots between pieces
};

// Adds the look of a figure to its model node.
using FigureDecorator =
    std::function<void(Engine::GameObject& model, Engine::Animator& animator, FigureKind kind)>;

struct BuildOptions {
    bool Vans = true; // a van shuttling on each road
    FigureDecorator DecorateFigure;
    std::string NavMeshCacheFolder; // where the built navigation mesh is kept between starts; empty: nowhere
};

struct LevelBuildSteps;

class LevelRoot : public Engine::Behaviour {
public:
    ~LevelRoot() override;

    const LevelLayout& Layout() const { return _layout; }
    Engine::NavMesh& NavMesh() { return _navMesh; }
    double NavMeshBuildSeconds() const { return _navMeshBuildSeconds; }

    Ways::Way* FindWay(const std::string& id) const;
    Engine::GameObject* FindPoint(const std::string& id) const;
    Engine::GameObject* FindRoom(int id) const;
    const std::map<int, Engine::GameObject*>& AllRooms() const { return _rooms; }
    const std::vector<Engine::GameObject*>& Vans() const { return _vans; }
    const std::map<std::string, Ways::Way*>& AllWays() const { return _ways; }
    const Engine::Spline* VanRoad(const std::string& id) const;
    const RoomPlaces* Places(int roomId) const;
    const std::map<int, RoomPlaces>& AllPlaces() const { return _places; }

private:
    friend LevelRoot* BuildLevel(Engine::Runtime&, const LevelLayout&, const BuildOptions&);
    friend struct LevelBuildSteps;
    friend void BuildRoomPlaces(Engine::Runtime&, LevelRoot&, Engine::GameObject&, const RoomLayout&);
    LevelLayout _layout;
    Engine::NavMesh _navMesh;
    double _navMeshBuildSeconds = 0;
    std::map<std::string, Ways::Way*> _ways;
    std::map<std::string, Engine::GameObject*> _points;
    std::map<int, Engine::GameObject*> _rooms;
    std::vector<Engine::GameObject*> _vans;
    std::map<std::string, std::unique_ptr<Engine::Spline>> _roads;
    std::map<int, RoomPlaces> _places;
};

// Builds one room's queues, wait areas, gathering zones, content places and wait spots under its object.
void BuildRoomPlaces(Engine::Runtime& runtime, LevelRoot& level, Engine::GameObject& room,
                     const RoomLayout& layout);

// Builds the level into the current scene; the root object is named "Level".
LevelRoot* BuildLevel(Engine::Runtime& runtime, const LevelLayout& layout, const BuildOptions& options = {});

// The figure templates the level registers ("Prisoner", "Guard", "Visitor"): agent, visitor, movement
// and a model node with its animator (and the look, when a decorator is given).
void RegisterFigureTemplates(Engine::Runtime& runtime, FigureDecorator decorate = {});

} // namespace Game::Level
