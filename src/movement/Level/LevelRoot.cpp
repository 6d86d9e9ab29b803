// Building the level scene from its layout.
//
// Index (grep "\[SECTION\]"):
//   LevelRoot ............ lookups
//   Figures .............. templates of the walking people
//   Helpers .............. way types, points
//   BuildLevel ........... navigation, points, rooms, ways, groups, selectors, creators, vans
// The guards' patrols and the vans' trips are the prison world's (src/prison_world/).

#include "movement/Level/LevelRoot.h"

#include "engine/appinfo/AppInfo.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/random/Random.h"
#include "movement/Visitors/Prisoner.h"
#include "movement/Visitors/VisitorAnimation.h"
#include "movement/Visitors/VisitorCreator.h"
#include "movement/Visitors/VisitorMovement.h"
#include "movement/Ways/AdvancedWay.h"
#include "movement/Ways/WayGroups.h"

#include <algorithm>
#include <chrono>

namespace Game::Level {

using Engine::GameObject;
using Engine::Vector3;

// [SECTION] LevelRoot
LevelRoot::~LevelRoot() {
    // The globally active mesh may point at this object's own member, so the pointer is cleared
    // before that member is destroyed. The comparison matters when another level has activated its
    // mesh in the meantime: that one stays active.
    if (Engine::NavMesh::Active() == &_navMesh) {
        Engine::NavMesh::SetActive(nullptr);
    }
}

// Uses find, not operator[], so asking for an unknown id gives null and adds no empty entry to the
// map. Plain way groups are found here too, because WayGroups stores them beside the ways; random
// and advanced groups and selectors are not.
Ways::Way* LevelRoot::FindWay(const std::string& id) const {
    auto it = _ways.find(id);
    return it == _ways.end() ? nullptr : it->second;
}
GameObject* LevelRoot::FindPoint(const std::string& id) const {
    auto it = _points.find(id);
    return it == _points.end() ? nullptr : it->second;
}
GameObject* LevelRoot::FindRoom(int id) const {
    auto it = _rooms.find(id);
    return it == _rooms.end() ? nullptr : it->second;
}
// The address is that of the map's own entry. A std::map does not move its entries, so the pointer
// survives the adding of other rooms and lasts as long as this level.
const RoomPlaces* LevelRoot::Places(int roomId) const {
    auto it = _places.find(roomId);
    return it == _places.end() ? nullptr : &it->second;
}
const Engine::Spline* LevelRoot::VanRoad(const std::string& id) const {
    auto it = _roads.find(id);
    return it == _roads.end() ? nullptr : it->second.get();
}

// [SECTION] Figures
namespace {

constexpr float PrisonerSpeed = 2.4f; // metres per second, before each visitor's own ±1
constexpr float GuardSpeed = 2.0f;

// The agent with its speed and the visitor are added ahead of the movement, because
// VisitorMovement::Awake looks both up and draws the figure's own pace around the speed it finds.
// With 2.4 a prisoner or plain visitor walks at 1.4 to 3.4, with 2.0 a guard at 1.0 to 3.0.
void BuildFigure(GameObject& root, FigureKind kind, const FigureDecorator& decorate) {
    auto& agent = root.AddComponent<Engine::NavMeshAgent>();
    agent.SetSpeed(kind == FigureKind::Guard ? GuardSpeed : PrisonerSpeed);
    // Prisoner derives from Visitor, so the root gets one of the two and not both; guards and
    // plain visitors take the base class.
    if (kind == FigureKind::Prisoner) {
        root.AddComponent<Visitors::Detainable::Prisoner>();
    } else {
        root.AddComponent<Visitors::Common::Visitor>();
    }
    auto& movement = root.AddComponent<Visitors::Common::VisitorMovement>();
    GameObject& model = root.GetRuntime().CreateObject("Model", &root);
    auto& animator = model.AddComponent<Engine::Animator>();
    // A different starting phase for each figure keeps a crowd from stepping in unison. The draw
    // uses Cosmetic(), while the walking pace in VisitorMovement is drawn from Game().
    animator.SetPhaseOffset(Engine::Random::Cosmetic().Range(0.0f, 1.0f));
    movement.SetAnimator(&animator);
    auto& animation = model.AddComponent<Visitors::FullVisitorAnimation>();
    animation.SetAnimator(&animator);
    animation.SetMovement(&movement);
    // The decorator is optional, and calling an empty std::function would throw. It runs last,
    // when the model, its animator and the animation are already connected.
    if (decorate) {
        decorate(model, animator, kind);
    }
}

} // namespace

void RegisterFigureTemplates(Engine::Runtime& runtime, FigureDecorator decorate) {
    // Each lambda keeps its own copy of the decorator, so the templates stay usable after the
    // BuildOptions that supplied it are gone.
    runtime.RegisterTemplate(
        "Prisoner", [decorate](GameObject& root) { BuildFigure(root, FigureKind::Prisoner, decorate); });
    runtime.RegisterTemplate(
        "Guard", [decorate](GameObject& root) { BuildFigure(root, FigureKind::Guard, decorate); });
    runtime.RegisterTemplate(
        "Visitor", [decorate](GameObject& root) { BuildFigure(root, FigureKind::Visitor, decorate); });
}

// [SECTION] Helpers
namespace {

// The match is exact, including upper and lower case. Other text, the empty string included,
// becomes NULL_ without a log entry.
Ways::WayType ParseWayType(const std::string& type) {
    if (type == "Full")
        return Ways::WayType::Full;
    if (type == "Part")
        return Ways::WayType::Part;
    if (type == "Begin")
        return Ways::WayType::Begin;
    if (type == "End")
        return Ways::WayType::End;
    return Ways::WayType::NULL_;
}

GameObject& MakePoint(Engine::Runtime& runtime, GameObject& parent, const LayoutPoint& p) {
    GameObject& object = runtime.CreateObject(p.Id, &parent);
    object.SetPosition(p.At);
    object.SetRotation(p.Rotation);
    return object;
}

} // namespace

// [SECTION] BuildLevel
// The build is a list of named steps over one context, run in order by BuildLevel.
struct LevelBuildSteps {
    // Lives for one BuildLevel call and holds references, so what it refers to must outlast the
    // steps. The two pointers start as null: Ways fills WaysRoot, which WayGroups and Selectors
    // then use as parent, and the People step fills People.
    struct Context {
        Engine::Runtime& Runtime;
        const LevelLayout& Layout;
        const BuildOptions& Options;
        LevelRoot& Level;
        GameObject& Root;
        GameObject* WaysRoot = nullptr;
        GameObject* People = nullptr;
    };

    // Navigation first: the cached ways compute their paths over it when they wake.
    static void Navigation(Context& c) {
        const auto started = std::chrono::steady_clock::now();
        // With a cache folder, built once per floor and read back at later starts.
        if (c.Level._navMesh.BuildCached(c.Layout.WalkableFloor(), c.Layout.Navigation,
                                         c.Options.NavMeshCacheFolder)) {
            // Activated only after a successful build, with the address of the level's member,
            // which is why the LevelRoot destructor has to withdraw it. After a failure the build
            // still carries on with the remaining steps.
            Engine::NavMesh::SetActive(&c.Level._navMesh);
        } else {
            Engine::Log::Error("[Level] '{}' has no navigation mesh; visitors walk straight lines",
                               c.Layout.Name);
        }
        // Measured on both branches, so the figure covers a read from the cache or a failed
        // attempt as well as a full build.
        c.Level._navMeshBuildSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }

    static void FigureTemplates(Context& c) {
        // "Prisoner" stands for all three templates, since they are registered together. When a
        // runtime already has them, they keep the decorator they were registered with and the one
        // in these options is not used.
        if (!c.Runtime.HasTemplate("Prisoner")) {
            RegisterFigureTemplates(c.Runtime, c.Options.DecorateFigure);
        }
    }

    static void Points(Context& c) {
        GameObject& points = c.Runtime.CreateObject("Points", &c.Root);
        for (const LayoutPoint& p : c.Layout.Points) {
            // The map is keyed by id, so a repeated id leaves the last point made as the one that
            // lookups find. Rooms runs later and writes to the same map, hence a room's point wins
            // over a general one with the same id.
            c.Level._points[p.Id] = &MakePoint(c.Runtime, points, p);
        }
    }

    // Rooms and their inner points.
    static void Rooms(Context& c) {
        GameObject& rooms = c.Runtime.CreateObject("Rooms", &c.Root);
        for (const RoomLayout& room : c.Layout.Rooms) {
            GameObject& object = c.Runtime.CreateObject("Room " + std::to_string(room.Id), &rooms);
            object.SetPosition(room.Area.Center());
            c.Level._rooms[room.Id] = &object;
            // Points without an id are skipped: no object is made for them, and they would
            // otherwise all compete for the one entry with the empty key. The others become
            // children of the room object.
            auto add = [&](const LayoutPoint& p) {
                if (!p.Id.empty()) {
                    c.Level._points[p.Id] = &MakePoint(c.Runtime, object, p);
                }
            };
            add(room.EntrancePoint);
            for (const auto& s : room.ServicePlaces) {
                std::for_each(s.Points.begin(), s.Points.end(), add);
            }
            for (const auto& content : room.Content) {
                for (const auto& place : content.Places) {
                    std::for_each(place.Points.begin(), place.Points.end(), add);
                }
            }
            for (const auto& q : room.Queues) {
                std::for_each(q.Points.begin(), q.Points.end(), add);
            }
            std::for_each(room.BedPoints.begin(), room.BedPoints.end(), add);
        }
    }
    // Each room's queues, wait areas, zones, content places and wait spots.
    static void Places(Context& c) {
        // Depends on Rooms having run over the same list, which gives each id looked up here an
        // object. Before that step operator[] would insert a null pointer, and it is dereferenced
        // at once.
        for (const RoomLayout& room : c.Layout.Rooms) {
            BuildRoomPlaces(c.Runtime, c.Level, *c.Level._rooms[room.Id], room);
        }
    }

    // Ways: made first, chained once all exist.
    static void Ways(Context& c) {
        c.WaysRoot = &c.Runtime.CreateObject("Ways", &c.Root);
        for (const WayLayout& w : c.Layout.Ways) {
            GameObject& object = c.Runtime.CreateObject(w.Id, c.WaysRoot);
            std::vector<const GameObject*> wayPoints;
            for (const LayoutPoint& p : w.Points) {
                // This is a reference to the map's slot, so filling it in also registers the
                // point. An id known from Points, Rooms or an earlier way reuses that object, and
                // the position in this way's own entry is then ignored. If one way lists points 1
                // and 2 and the next lists 2 and 3, point 2 is made once, under the first way, and
                // shared.
                GameObject*& known = c.Level._points[p.Id];
                if (known == nullptr) {
                    known = &MakePoint(c.Runtime, object, p);
                }
                wayPoints.push_back(known);
            }
            Ways::StandartWay* way = nullptr;
            if (w.Kind == "CachedAdvanced") {
                way = &object.AddComponent<Ways::CachedAdvancedWay>();
            } else if (w.Kind == "Advanced") {
                way = &object.AddComponent<Ways::AdvancedWay>();
            } else if (w.Kind == "CachedStandart") {
                way = &object.AddComponent<Ways::CachedStandartWay>();
            } else {
                if (w.Kind != "Standart") {
                    Engine::Log::Warning("[Level] The way '{}' has an unknown kind '{}'; it is a plain way",
                                         w.Id, w.Kind);
                }
                way = &object.AddComponent<Ways::StandartWay>();
            }
            way->SetPoints(std::move(wayPoints));
            // Only advanced ways carry a type; for the other kinds the cast gives null and the
            // layout's Type is not read.
            if (auto* advanced = dynamic_cast<Ways::AdvancedWay*>(way)) {
                advanced->SetWayType(ParseWayType(w.Type));
            }
            c.Level._ways[w.Id] = way;
        }
        // A separate pass, because NextWay may name a way that stands later in the list. Ways that
        // are not advanced, or that name no successor, are left unchained.
        for (const WayLayout& w : c.Layout.Ways) {
            auto* advanced = dynamic_cast<Ways::AdvancedWay*>(c.Level.FindWay(w.Id));
            if (advanced != nullptr && !w.NextWay.empty()) {
                advanced->SetNextWayData({c.Level.FindWay(w.NextWay),
                                          w.NextPoint.empty() ? nullptr : c.Level.FindPoint(w.NextPoint)});
            }
        }
    }

    // Keeps the order of the ids and gives one entry for each, null where FindWay knows no such
    // id.
    static std::vector<Ways::Way*> WaysOf(Context& c, const std::vector<std::string>& ids) {
        std::vector<Ways::Way*> out;
        for (const std::string& id : ids) {
            out.push_back(c.Level.FindWay(id));
        }
        return out;
    }

    static void WayGroups(Context& c) {
        for (const WayGroupLayout& g : c.Layout.WayGroups) {
            GameObject& object = c.Runtime.CreateObject(g.Id, c.WaysRoot);
            if (g.Kind == "AdvancedWayGroup") {
                std::vector<Ways::AdvancedWay*> spawn;
                std::vector<Ways::AdvancedWay*> end;
                // Unlike WaysOf, this drops ids that are unknown or name a way that is not
                // advanced, so the group receives no null entries. The end ways are filtered the
                // same way.
                for (const auto& id : g.SpawnWays) {
                    if (auto* w = dynamic_cast<Ways::AdvancedWay*>(c.Level.FindWay(id)))
                        spawn.push_back(w);
                }
                for (const auto& id : g.EndWays) {
                    if (auto* w = dynamic_cast<Ways::AdvancedWay*>(c.Level.FindWay(id)))
                        end.push_back(w);
                }
                object.AddComponent<Ways::AdvancedWayGroup>().SetWays(std::move(spawn), std::move(end));
            } else if (g.Kind == "RandomWayGroup") {
                object.AddComponent<Ways::RandomWayGroup>().SetWays(WaysOf(c, g.Ways));
            } else {
                auto& group = object.AddComponent<Ways::WayGroup>();
                group.SetWays(WaysOf(c, g.Ways));
                // Only the plain group is stored among the ways, so groups later in the list and
                // the selectors can name it like a way. A NextWay cannot, because the chaining in
                // Ways has already run.
                c.Level._ways[g.Id] = &group;
            }
        }
    }

    // Runs after WayGroups so that In and Out can name a plain group as well as a single way. The
    // selectors are not entered in any map of the level.
    static void Selectors(Context& c) {
        for (const SelectorLayout& s : c.Layout.Selectors) {
            GameObject& object = c.Runtime.CreateObject(s.Id, c.WaysRoot);
            if (s.Cached) {
                object.AddComponent<Ways::CachedRandomWaySelector>().SetWays(c.Level.FindWay(s.In),
                                                                             WaysOf(c, s.Out));
            } else {
                object.AddComponent<Ways::RandomWaySelector>().SetWays(c.Level.FindWay(s.In),
                                                                       WaysOf(c, s.Out));
            }
        }
    }

    // The creators and the figure animation switch.
    static void People(Context& c) {
        c.People = &c.Runtime.CreateObject("People", &c.Root);
        GameObject& prisoners = c.Runtime.CreateObject("Prisoners", c.People);
        // The parent's position is where PrisonerCreator puts a prisoner taken without a spawn
        // point, so the first road's spawn serves as the default. Without roads the node stays
        // where it was created.
        if (!c.Layout.VanRoads.empty()) {
            prisoners.SetPosition(c.Layout.VanRoads.front().Spawn.At);
        }
        c.People->AddComponent<Visitors::PrisonerCreator>().Setup({"Prisoner"}, &prisoners);
        GameObject& visitors = c.Runtime.CreateObject("Visitors", c.People);
        c.People->AddComponent<Visitors::VisitorCreator>().Setup({"Visitor"}, &visitors);
        // Figures stand still until the player's character-animations setting is bound (the game
        // scene binds it once the settings are loaded).
        c.People->AddComponent<Visitors::VisitorsAnimatorHandler>();
    }

    // Van roads, each with a van standing by for the prison world's arrival (hidden until a trip).
    static void VanRoads(Context& c) {
        // The road is stored whether or not vans are wanted. The van starts on the spline's first
        // point, so with Vans set a road needs at least one point.
        for (const VanRoadLayout& r : c.Layout.VanRoads) {
            auto spline = std::make_unique<Engine::Spline>(r.Spline);
            c.Level._roads[r.Id] = std::move(spline);
            if (c.Options.Vans) {
                GameObject& van = c.Runtime.CreateObject("Van " + r.Id, &c.Root);
                van.SetPosition(r.Spline.front());
                van.AddComponent<Engine::SplineMover>();
                c.Level._vans.push_back(&van);
            }
        }
    }
};

LevelRoot* BuildLevel(Engine::Runtime& runtime, const LevelLayout& layout, const BuildOptions& options) {
    // Held until the function returns, so it spans the creation of the root and every step below.
    Engine::Runtime::BuildScope scope(runtime);
    GameObject& root = runtime.CreateObject("Level");
    LevelRoot& level = root.AddComponent<LevelRoot>();
    // The level keeps its own copy, and the context refers to that copy, so the caller's layout
    // need not outlive this call.
    level._layout = layout;

    using Steps = LevelBuildSteps;
    Steps::Context context{runtime, level._layout, options, level, root};
    // The order is part of the contract: Places needs the room objects, Ways reuses the points
    // made before it, and groups and selectors need both the ways and their parent node.
    for (void (*step)(Steps::Context&) :
         {&Steps::Navigation, &Steps::FigureTemplates, &Steps::Points, &Steps::Rooms, &Steps::Places,
          &Steps::Ways, &Steps::WayGroups, &Steps::Selectors, &Steps::People, &Steps::VanRoads}) {
        step(context);
    }
    return &level;
}

} // namespace Game::Level
