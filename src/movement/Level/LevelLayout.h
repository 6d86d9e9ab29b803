#pragma once
// The level layout: every piece of scene data the prison world stands on, as read from
// content/Levels/<name>.json (the format is described in content/Levels/README.md).
//
// Positions are metres on the ground plane (x east, z north), rotations degrees (0 faces north).
// The loader checks every reference: a layout that names a missing room, way or point gets a
// developer message naming it and that piece is skipped.

#include "engine/core/Vector3.h"
#include "engine/navigation/NavMesh.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Level {

// How far from the origin a level's coordinates may lie (metres): five times a 30-fold prison of 4 km,
// near enough that a float still steps by millimetres. A coordinate beyond is moved to the bound.
inline constexpr float MaxLevelExtent = 20000.0f;

struct LayoutRect {
    float MinX = 0, MinZ = 0, MaxX = 0, MaxZ = 0; // metres
    float Width() const { return MaxX - MinX; }
    float Depth() const { return MaxZ - MinZ; }
    Engine::Vector3 Center() const { return {(MinX + MaxX) / 2, 0, (MinZ + MaxZ) / 2}; }
    bool Contains(Engine::Vector3 p) const {
        return p.x >= MinX && p.x <= MaxX && p.z >= MinZ && p.z <= MaxZ;
    }
};

struct LayoutPoint {
    std::string Id;
    Engine::Vector3 At;
    float Rotation = 0; // degrees
};

struct FloorPiece {
    std::string Name;
    LayoutRect Area;
};

// How the points of a content place are used.
enum class PointKind {
    Inspection,       // used at the spot for a time
    RotateInspection, // turned to the spot's facing first, then used
    Rest,             // entry spot, then placed at a rest spot, left from an exit spot
    Wait,             // stood at until taken out
    Empty,            // takes nobody
};

struct ContentPlaceLayout {
    int PlaceCount = 1; // visitors the place counts for in room capacity
    PointKind Kind = PointKind::Inspection;
    bool InfiniteTime = false;          // the use lasts until the visitor is taken out
    std::vector<LayoutPoint> Points;    // for rest places: the entry spots
    std::vector<LayoutPoint> RestSpots; // rest places: where each point's visitor lies or sits
    std::vector<LayoutPoint> ExitSpots; // rest places: where each point's visitor leaves from
};

// How a room's content takes its visitors.
enum class ContentKind {
    Standart, // each visitor uses a few random free pieces (VisitRange), then leaves
    Wait,     // visitors move between the pieces and the wait spots until taken out
    Empty,    // takes nobody
};

struct ContentPieceLayout {
    int Id = 0;
    std::string Name;
    LayoutRect Area;
    std::vector<ContentPlaceLayout> Places;
};

// How a service place's points take visitors.
enum class ServicePointKind {
    Single, // one visitor at the point
    Queue,  // served from the head of a queue of the room
};

struct ServicePlaceLayout {
    int Id = 0;
    std::vector<LayoutPoint> Points;
    ServicePointKind PointKind = ServicePointKind::Single;
    std::string Queue;                     // queue kind: the id of a queue or queue group of the room
    std::vector<LayoutPoint> OutputPoints; // where served visitors step out (one per point, or shared)
};

struct QueueLayout {
    std::string Id;
    std::vector<LayoutPoint> Points; // index 0 is the head
};

struct QueueGroupLayout {
    std::string Id;
    std::vector<std::string> Queues; // queue ids of the room
};

// Corners: TopLeft is the corner with the greater x and z, BottomRight the one with the lesser (the
// loader puts corners given the other way round in order, with a warning).
struct WaitAreaLayout {
    std::string Id;
    Engine::Vector3 TopLeft;
    Engine::Vector3 BottomRight;
    float Rotation = 0;       // degrees every waiting visitor takes
    float WaitingSeconds = 0; // real seconds before leaving by itself
    bool Infinite = false;    // wait until called
    int PlaceCount = -1;      // -1: unlimited
};

struct WaitAreaGroupLayout {
    std::string Id;
    std::vector<std::string> Areas; // wait area ids of the room
};

// A queue (or queue group) with a wait area (or wait-area group) behind it.
struct QueueWaitAreaLayout {
    std::string Id;
    std::string Queue;
    std::string WaitArea;
};

// Corners as for wait areas; the inside test is strict on both axes.
struct GatheringZoneLayout {
    std::string Id;
    std::string Kind; // "Square" (corners) or "Circle" (centre and distance)
    Engine::Vector3 TopLeft;
    Engine::Vector3 BottomRight;
    Engine::Vector3 Center;
    float Distance = 5; // metres, circles only
};

struct RoomLayout {
    int Id = 0;
    std::string Kind; // the room class: QueueRoom, WaitAreaQueueRoom, WaitAreaQueueContentRoom, DiningRoom,
                      // PrisonYardRoom, EmptyRoom, PrisonCellRoom
    std::string Name;
    LayoutRect Area;
    std::vector<LayoutRect> Doors;
    bool OpenAtStart = false; // how the room looks before the game state says otherwise
    LayoutRect EntranceZone;
    LayoutPoint EntrancePoint;
    std::vector<ServicePlaceLayout> ServicePlaces;
    std::vector<ContentPieceLayout> Content;
    ContentKind ContentType = ContentKind::Standart;
    int VisitMin = 1, VisitMax = 3;     // standard content: pieces each visitor uses
    std::vector<LayoutPoint> WaitSpots; // wait content: where visitors stand between pieces
    std::vector<QueueLayout> Queues;
    std::vector<QueueGroupLayout> QueueGroups;
    std::vector<WaitAreaLayout> WaitAreas;
    std::vector<WaitAreaGroupLayout> WaitAreaGroups;
    std::vector<QueueWaitAreaLayout> QueueWaitAreas;
    std::vector<GatheringZoneLayout> GatheringZones;
    std::vector<LayoutPoint> BedPoints;
};

struct WayLayout {
    std::string Id;
    std::string Kind; // Standart, CachedStandart, Advanced, CachedAdvanced
    std::string Type; // NULL, Full, Part, Begin, End (designer tag)
    std::vector<LayoutPoint> Points;
    std::string NextWay;   // empty: none
    std::string NextPoint; // a point id; empty: the next way's first point
};

struct WayGroupLayout {
    std::string Id;
    std::string Kind; // WayGroup, RandomWayGroup, AdvancedWayGroup
    std::vector<std::string> Ways;
    std::vector<std::string> SpawnWays;
    std::vector<std::string> EndWays;
};

struct SelectorLayout {
    std::string Id;
    bool Cached = false;
    std::string In;
    std::vector<std::string> Out;
};

struct BlockLayout {
    int Id = 0;
    std::string InsideWay;
    std::vector<int> Cells; // room ids, ascending
    int Bathroom = 0, DiningRoom = 0, PrisonYardRoom = 0;
};

struct SectorLayout {
    int Id = 0;
    std::string InsideWay;
    std::vector<BlockLayout> Blocks;
};

struct PrisonLayout {
    std::string OutsidePoint;
    std::string OutsideWay;
    std::vector<SectorLayout> Sectors;
};

struct GuardLayout {
    std::string Template = "Guard";
    int StartPoint = 0; // index on the patrol way
};

struct PatrolLayout {
    std::string Way;
    std::vector<GuardLayout> Guards;
};

// One leg of a van's trip along a road spline.
struct VanMoveLayout {
    std::vector<Engine::Vector3> Spline; // empty: the road's own spline
    bool Backwards = false;              // follow the spline from its end to its start
    float Speed = 8;                     // metres per second
    std::string Ease = "OutSine";        // Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad
};

struct VanRoadLayout {
    std::string Id;
    std::vector<Engine::Vector3> Spline;
    VanMoveLayout Inside{{}, false, 8, "OutSine"}; // in to the gate
    VanMoveLayout Outside{{}, true, 8, "InSine"};  // back out
    LayoutPoint Spawn;                             // where prisoners step out
    LayoutPoint Wait;                              // where the van stands
    LayoutPoint Door;                              // the van's door
};

struct CameraTargetLayout {
    std::string Id;
    Engine::Vector3 At;
    float Size = 10; // orthographic size, metres
};

struct LevelLayout {
    std::string Name;
    Engine::NavBuildSettings Navigation;
    std::vector<FloorPiece> Floor; // walkable floor besides the rooms and their doors
    std::vector<LayoutPoint> Points;
    std::vector<RoomLayout> Rooms;
    std::vector<WayLayout> Ways;
    std::vector<WayGroupLayout> WayGroups;
    std::vector<SelectorLayout> Selectors;
    PrisonLayout Prison;
    std::vector<PatrolLayout> Patrols;
    std::vector<VanRoadLayout> VanRoads;
    std::vector<CameraTargetLayout> CameraTargets;
    std::vector<LayoutPoint> Managers; // where the managers stand

    const RoomLayout* FindRoom(int id) const;
    const WayLayout* FindWay(std::string_view id) const;
    const LayoutPoint* FindPoint(std::string_view id) const; // named points and every point of rooms and ways
    // Every walkable rectangle: floor pieces, rooms and doors.
    std::vector<Engine::NavFloorPolygon> WalkableFloor() const;
};

// Parses and checks a layout; nullopt (logged) when the text is no layout at all.
std::optional<LevelLayout> ParseLevel(std::string_view json, std::string_view source);
// Reads "Levels/<name>" from the content folder.
std::optional<LevelLayout> LoadLevel(std::string_view resourcePath);

} // namespace Game::Level
