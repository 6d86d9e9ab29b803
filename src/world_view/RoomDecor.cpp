// The furnishing of finished rooms.
//
// Index (grep "\[SECTION\]"):
//   Floor plan ..... a grid over the room of what must stay clear
//   Room lists ..... what each room is furnished with
//   Placing ........ against the walls, then on the open floor

#include "world_view/RoomDecor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace Game::WorldView {

using namespace Game::Level;
using Engine::Vector3;

namespace {

// [SECTION] Floor plan
constexpr float Cell = 0.25f;       // metres a grid cell
constexpr float PointClear = 0.55f; // around a spot people stand on
constexpr float WalkClear = 0.5f;   // either side of a walk between two spots
constexpr float DoorClear = 1.4f;   // in front of a door
constexpr float WallGap = 0.06f;    // between a piece's back and its wall
constexpr float PieceGap = 0.3f;    // around a placed piece
constexpr float RowGap = 0.08f;     // between pieces of one row (lockers, washers)

// The length of (dx, dz) as std::hypot gives it for these figures (the sum of squares in double, then
// its root rounded to float), without the library call: the grid tests millions of cell points.
float Length(float dx, float dz) {
    return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dz) * dz));
}

float DistanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    const float length = dx * dx + dz * dz;
    const float t =
        length > 0 ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / length, 0.0f, 1.0f) : 0.0f;
    return Length(p.x - a.x - t * dx, p.z - a.z - t * dz);
}

LayoutRect Grown(const LayoutRect& r, float by) {
    return {r.MinX - by, r.MinZ - by, r.MaxX + by, r.MaxZ + by};
}

LayoutRect Ordered(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.z, b.z), std::max(a.x, b.x), std::max(a.z, b.z)};
}

// Two grids over the room: `solid` where no standing piece may go, `flat` where not even a rug may.
class FloorPlan {
public:
    explicit FloorPlan(const LayoutRect& area)
        : _area(area), _columns(std::max(1, static_cast<int>(std::ceil(area.Width() / Cell)))),
          _rows(std::max(1, static_cast<int>(std::ceil(area.Depth() / Cell)))),
          _solid(static_cast<std::size_t>(_columns * _rows), 0), _flat(_solid) {}

    const LayoutRect& Area() const { return _area; }

    void BlockDisc(Vector3 c, float radius) {
        const auto fromCentre = [&](Vector3 p) { return Length(p.x - c.x, p.z - c.z); };
        Mark(LayoutRect{c.x - radius, c.z - radius, c.x + radius, c.z + radius}, false, fromCentre, radius);
    }
    void BlockWalk(Vector3 a, Vector3 b, float half) {
        const auto fromWalk = [&](Vector3 p) { return DistanceToSegment(p, a, b); };
        Mark(Grown(Ordered(a, b), half), false, fromWalk, half);
    }
    void BlockBox(const LayoutRect& r, bool flatToo) {
        const auto inside = [](Vector3) { return 0.0f; };
        Mark(r, flatToo, inside, 1.0f);
    }

    // True when a piece fits there: inside the room and clear of what it must keep off.
    bool Fits(const LayoutRect& r, bool flat) const {
        if (r.MinX < _area.MinX + WallGap * 0.5f || r.MaxX > _area.MaxX - WallGap * 0.5f ||
            r.MinZ < _area.MinZ + WallGap * 0.5f || r.MaxZ > _area.MaxZ - WallGap * 0.5f) {
            return false;
        }
        const std::vector<std::uint8_t>& grid = flat ? _flat : _solid;
        int c0, r0, c1, r1;
        Cells(r, c0, r0, c1, r1);
        for (int row = r0; row <= r1; ++row) {
            for (int column = c0; column <= c1; ++column) {
                if (grid[static_cast<std::size_t>(row * _columns + column)] != 0) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    // The cells a rectangle touches, clamped to the grid.
    void Cells(const LayoutRect& r, int& c0, int& r0, int& c1, int& r1) const {
        c0 = std::clamp(static_cast<int>(std::floor((r.MinX - _area.MinX) / Cell)), 0, _columns - 1);
        c1 = std::clamp(static_cast<int>(std::floor((r.MaxX - _area.MinX) / Cell)), 0, _columns - 1);
        r0 = std::clamp(static_cast<int>(std::floor((r.MinZ - _area.MinZ) / Cell)), 0, _rows - 1);
        r1 = std::clamp(static_cast<int>(std::floor((r.MaxZ - _area.MinZ) / Cell)), 0, _rows - 1);
    }
    // Blocks the cells that touch the shape: the points whose distance from it is below `radius`,
    // within `bounds`.
    template <class Distance>
    void Mark(const LayoutRect& bounds, bool flatToo, Distance distance, float radius) {
        if (bounds.MaxX < _area.MinX || bounds.MinX > _area.MaxX || bounds.MaxZ < _area.MinZ ||
            bounds.MinZ > _area.MaxZ) {
            return;
        }
        // A cell is blocked when any of it may be: its centre is tested against the shape grown by
        // half a cell's diagonal.
        const float slack = Cell * 0.71f;
        int c0, r0, c1, r1;
        Cells(Grown(bounds, slack), c0, r0, c1, r1);
        for (int row = r0; row <= r1; ++row) {
            for (int column = c0; column <= c1; ++column) {
                const auto k = static_cast<std::size_t>(row * _columns + column);
                if (_solid[k] != 0 && (!flatToo || _flat[k] != 0)) {
                    continue; // already blocked as this would block it
                }
                const Vector3 centre{_area.MinX + (column + 0.5f) * Cell, 0,
                                     _area.MinZ + (row + 0.5f) * Cell};
                if (!Touches(centre, bounds, slack, distance, radius)) {
                    continue;
                }
                _solid[k] = 1;
                if (flatToo) {
                    _flat[k] = 1;
                }
            }
        }
    }
    template <class Distance>
    static bool Touches(Vector3 centre, const LayoutRect& bounds, float slack, Distance& distance,
                        float radius) {
        if (!Grown(bounds, slack).Contains(centre)) {
            return false;
        }
        const float fromCentre = distance(centre);
        if (fromCentre < radius) {
            return true;
        }
        // The other points lie in the cell, within half its diagonal (0.177 m) of the centre: a
        // centre this much farther off leaves them all outside, whatever the rounding.
        if (fromCentre >= radius + Cell * 0.75f) {
            return false;
        }
        const auto test = [&](Vector3 p) { return distance(p) < radius; };
        // Nearest point of the cell to the shape's middle stands in for the cell.
        const Vector3 middle = bounds.Center();
        const Vector3 toward{std::clamp(middle.x, centre.x - Cell * 0.5f, centre.x + Cell * 0.5f), 0,
                             std::clamp(middle.z, centre.z - Cell * 0.5f, centre.z + Cell * 0.5f)};
        return test(toward) || test(Vector3{centre.x - Cell * 0.5f, 0, centre.z - Cell * 0.5f}) ||
               test(Vector3{centre.x + Cell * 0.5f, 0, centre.z - Cell * 0.5f}) ||
               test(Vector3{centre.x - Cell * 0.5f, 0, centre.z + Cell * 0.5f}) ||
               test(Vector3{centre.x + Cell * 0.5f, 0, centre.z + Cell * 0.5f});
    }

    LayoutRect _area;
    int _columns;
    int _rows;
    std::vector<std::uint8_t> _solid;
    std::vector<std::uint8_t> _flat;
};

// Everything people use in and around the room, marked on its plan. People walk straight across a
// room's open floor: in from the door to any spot and back out, along a queue to its head and on to
// the counters, from the counters to the pieces and from piece to piece.
FloorPlan PlanOf(const RoomLayout& room, const LevelLayout& level) {
    FloorPlan plan(room.Area);
    std::vector<std::pair<Vector3, Vector3>> walks;
    std::vector<Vector3> ins; // the doors and the entrance
    std::vector<Vector3> spots;
    const auto spot = [&](Vector3 at) {
        spots.push_back(at);
        plan.BlockDisc(at, PointClear);
    };
    const auto between = [&](const std::vector<Vector3>& from, const std::vector<Vector3>& to) {
        for (const Vector3& a : from) {
            for (const Vector3& b : to) {
                walks.emplace_back(a, b);
            }
        }
    };
    for (const LayoutRect& door : room.Doors) {
        plan.BlockBox(Grown(door, DoorClear), true);
        ins.push_back(door.Center());
    }
    ins.push_back(room.EntrancePoint.At);
    plan.BlockDisc(room.EntrancePoint.At, PointClear);
    plan.BlockBox(Grown(room.EntranceZone, 0.2f), false);

    std::vector<Vector3> counters; // service points
    std::vector<Vector3> outs;     // where the served step out
    std::vector<Vector3> uses;     // the pieces' spots
    for (const ServicePlaceLayout& place : room.ServicePlaces) {
        for (const LayoutPoint& p : place.Points) {
            spot(p.At);
            counters.push_back(p.At);
            // The counter or shower tray drawn at the point.
            plan.BlockBox(Grown(LayoutRect{p.At.x, p.At.z, p.At.x, p.At.z}, 1.05f), true);
        }
        for (std::size_t i = 0; i < place.OutputPoints.size(); ++i) {
            const Vector3 out = place.OutputPoints[i].At;
            spot(out);
            outs.push_back(out);
            if (!place.Points.empty()) {
                walks.emplace_back(place.Points[std::min(i, place.Points.size() - 1)].At, out);
            }
        }
    }
    for (const ContentPieceLayout& piece : room.Content) {
        plan.BlockBox(Grown(piece.Area, 0.15f), true);
        for (const ContentPlaceLayout& place : piece.Places) {
            for (const auto* points : {&place.Points, &place.RestSpots, &place.ExitSpots}) {
                for (const LayoutPoint& p : *points) {
                    spot(p.At);
                    uses.push_back(p.At);
                }
            }
        }
    }
    std::vector<Vector3> heads; // queue heads and wait areas: where people wait for a counter
    for (const QueueLayout& queue : room.Queues) {
        for (std::size_t i = 0; i < queue.Points.size(); ++i) {
            spot(queue.Points[i].At);
            if (i > 0) {
                walks.emplace_back(queue.Points[i - 1].At, queue.Points[i].At);
            }
        }
        if (!queue.Points.empty()) {
            heads.push_back(queue.Points.front().At);
            walks.emplace_back(room.EntrancePoint.At, queue.Points.back().At);
        }
    }
    for (const LayoutPoint& p : room.WaitSpots) {
        spot(p.At);
        uses.push_back(p.At);
    }
    for (const LayoutPoint& p : room.BedPoints) {
        spot(p.At);
    }
    for (const WaitAreaLayout& wait : room.WaitAreas) {
        const LayoutRect area = Ordered(wait.TopLeft, wait.BottomRight);
        plan.BlockBox(Grown(area, PointClear), false);
        heads.push_back(area.Center());
        spots.push_back(area.Center());
    }
    for (const GatheringZoneLayout& zone : room.GatheringZones) {
        if (zone.Kind == "Circle") {
            plan.BlockDisc(zone.Center, zone.Distance + PointClear);
        } else {
            plan.BlockBox(Grown(Ordered(zone.TopLeft, zone.BottomRight), PointClear), false);
        }
    }
    between(ins, spots);
    between(heads, counters);
    between(outs, uses);
    between(uses, uses);
    for (const auto& [a, b] : walks) {
        plan.BlockWalk(a, b, WalkClear);
    }
    // The level's ways (patrols, the yard's walks) and points where they cross the room.
    const LayoutRect near = Grown(room.Area, 1.0f);
    for (const WayLayout& way : level.Ways) {
        for (std::size_t i = 0; i < way.Points.size(); ++i) {
            const Vector3 a = way.Points[i].At;
            if (near.Contains(a)) {
                plan.BlockDisc(a, PointClear);
            }
            if (i + 1 < way.Points.size()) {
                plan.BlockWalk(a, way.Points[i + 1].At, WalkClear + 0.1f);
            }
        }
    }
    for (const LayoutPoint& p : level.Points) {
        if (near.Contains(p.At)) {
            plan.BlockDisc(p.At, PointClear);
        }
    }
    for (const LayoutPoint& p : level.Managers) {
        if (near.Contains(p.At)) {
            plan.BlockDisc(p.At, PointClear + 0.3f);
        }
    }
    return plan;
}

// [SECTION] Room lists
enum class Where { Wall, Floor, Flat };

struct Wanted {
    const char* Kind;
    float Along; // metres along its wall (or across, on the floor)
    float Deep;  // metres from its back to its front
    int Count;
    Where Place;
    bool Row = false; // several stand side by side with a small gap
};

const std::vector<Wanted>& WantedFor(const RoomLayout& room) {
    static const std::map<std::string, std::vector<Wanted>> lists = {
        {"Admission",
         {{"filing", 1.0f, 0.55f, 2, Where::Wall},
          {"bench", 2.0f, 0.6f, 4, Where::Wall},
          {"plant", 0.75f, 0.75f, 4, Where::Wall},
          {"rug", 2.4f, 1.6f, 1, Where::Flat}}},
        {"Dining hall",
         {{"diningset", 2.4f, 1.7f, 6, Where::Floor},
          {"diningset", 1.8f, 1.5f, 4, Where::Floor},
          {"plant", 0.75f, 0.75f, 4, Where::Wall},
          {"tiles", 5.0f, 4.0f, 1, Where::Flat}}},
        {"Showers",
         {{"lockers", 2.1f, 0.55f, 4, Where::Wall, true},
          {"lockers", 1.1f, 0.55f, 4, Where::Wall, true},
          {"bench", 1.8f, 0.55f, 3, Where::Floor},
          {"towels", 1.2f, 0.35f, 2, Where::Wall},
          {"drain", 1.2f, 1.2f, 3, Where::Flat}}},
        {"Prison yard",
         {{"weights", 1.8f, 0.8f, 2, Where::Wall},
          {"bench", 2.0f, 0.6f, 8, Where::Wall},
          {"picnic", 2.0f, 1.7f, 2, Where::Floor},
          {"bush", 1.0f, 1.0f, 10, Where::Wall}}},
        {"Power room",
         {{"transformer", 1.4f, 1.2f, 2, Where::Wall},
          {"panel", 1.4f, 0.5f, 8, Where::Wall, true},
          {"batteries", 1.8f, 1.0f, 4, Where::Floor},
          {"cables", 1.6f, 0.5f, 2, Where::Flat}}},
        {"Water room",
         {{"tank", 1.8f, 1.8f, 3, Where::Wall},
          {"pipes", 2.0f, 0.45f, 6, Where::Wall},
          {"filter", 1.1f, 1.1f, 4, Where::Floor}}},
        {"Infirmary",
         {{"sickbed", 1.0f, 2.1f, 6, Where::Wall},
          {"medcabinet", 1.1f, 0.5f, 3, Where::Wall},
          {"plant", 0.75f, 0.75f, 2, Where::Wall}}},
        {"Laundry",
         {{"washer", 0.8f, 0.8f, 12, Where::Wall, true},
          {"foldtable", 1.8f, 0.9f, 2, Where::Floor},
          {"basket", 0.6f, 0.6f, 4, Where::Wall}}},
        {"Commissary",
         {{"shelf", 1.8f, 0.6f, 8, Where::Wall, true},
          {"crates", 1.0f, 1.0f, 4, Where::Wall},
          {"rug", 2.0f, 1.4f, 1, Where::Flat}}},
        {"Visiting room",
         {{"visittable", 1.6f, 1.5f, 4, Where::Floor},
          {"vending", 1.0f, 0.75f, 2, Where::Wall},
          {"plant", 0.75f, 0.75f, 3, Where::Wall},
          {"rug", 2.4f, 1.6f, 1, Where::Flat}}},
        {"Security office",
         {{"monitors", 1.8f, 1.1f, 2, Where::Wall},
          {"lockers", 2.1f, 0.55f, 3, Where::Wall, true},
          {"filing", 1.0f, 0.55f, 3, Where::Wall},
          {"meeting", 2.2f, 1.6f, 1, Where::Floor},
          {"rug", 2.6f, 1.8f, 1, Where::Flat}}},
        {"Janitor room",
         {{"supplies", 1.8f, 0.6f, 5, Where::Wall, true},
          {"sink", 1.0f, 0.6f, 1, Where::Wall},
          {"bucket", 0.6f, 0.6f, 4, Where::Wall},
          {"crates", 1.0f, 1.0f, 3, Where::Floor}}},
        {"Library",
         {{"bookshelf", 1.8f, 0.55f, 12, Where::Wall, true},
          {"readtable", 1.8f, 1.4f, 3, Where::Floor},
          {"plant", 0.75f, 0.75f, 2, Where::Wall},
          {"rug", 2.4f, 1.6f, 1, Where::Flat}}},
        {"Bakery",
         {{"oven", 1.3f, 0.85f, 4, Where::Wall, true},
          {"rack", 1.1f, 0.6f, 3, Where::Wall},
          {"worktable", 2.0f, 1.0f, 2, Where::Floor},
          {"sacks", 1.0f, 0.7f, 4, Where::Wall}}},
    };
    static const std::vector<Wanted> cell = {{"toilet", 0.5f, 0.6f, 1, Where::Wall}};
    static const std::vector<Wanted> none;
    if (room.Kind == "PrisonCellRoom") {
        return cell;
    }
    const auto it = lists.find(room.Name);
    return it != lists.end() ? it->second : none;
}

// [SECTION] Placing
LayoutRect AgainstWall(const LayoutRect& room, DecorFacing facing, float at, float along, float deep) {
    switch (facing) {
    case DecorFacing::North:
        return {room.MinX + at, room.MaxZ - WallGap - deep, room.MinX + at + along, room.MaxZ - WallGap};
    case DecorFacing::South:
        return {room.MinX + at, room.MinZ + WallGap, room.MinX + at + along, room.MinZ + WallGap + deep};
    case DecorFacing::East:
        return {room.MaxX - WallGap - deep, room.MinZ + at, room.MaxX - WallGap, room.MinZ + at + along};
    case DecorFacing::West:
        break;
    }
    return {room.MinX + WallGap, room.MinZ + at, room.MinX + WallGap + deep, room.MinZ + at + along};
}

float WallLength(const LayoutRect& room, DecorFacing facing) {
    return facing == DecorFacing::North || facing == DecorFacing::South ? room.Width() : room.Depth();
}

} // namespace

LayoutRect RoomNameArea(const RoomLayout& room) {
    const LayoutRect& a = room.Area;
    const float size = std::clamp(a.Width() * 0.105f, 0.9f, 1.45f);
    const float z = a.MaxZ - std::min(2.5f, a.Depth() * 0.25f);
    return {a.MinX + 0.5f, z - size * 0.5f, a.MaxX - 0.5f, z + size * 0.5f};
}

std::vector<DecorPiece> PlanRoomDecor(const RoomLayout& room, const LevelLayout& level) {
    std::vector<DecorPiece> pieces;
    const std::vector<Wanted>& wanted = WantedFor(room);
    if (wanted.empty()) {
        return pieces;
    }
    FloorPlan plan = PlanOf(room, level);
    const LayoutRect& area = room.Area;
    plan.BlockBox(Grown(RoomNameArea(room), 0.2f), true);
    const auto take = [&](const Wanted& w, const LayoutRect& r, DecorFacing facing) {
        pieces.push_back({w.Kind, r, facing, w.Place == Where::Flat});
        plan.BlockBox(Grown(r, w.Place == Where::Flat ? 0.1f : (w.Row ? RowGap : PieceGap)), true);
    };
    // The far wall first (away from the doors, where the room is seen to end), then the sides.
    const DecorFacing walls[] = {DecorFacing::North, DecorFacing::West, DecorFacing::East,
                                 DecorFacing::South};
    for (const Wanted& w : wanted) {
        int left = w.Count;
        if (w.Place == Where::Wall) {
            for (DecorFacing facing : walls) {
                const float length = WallLength(area, facing);
                for (float at = 0.1f; left > 0 && at + w.Along <= length - 0.1f; at += Cell) {
                    const LayoutRect r = AgainstWall(area, facing, at, w.Along, w.Deep);
                    if (plan.Fits(r, false)) {
                        take(w, r, facing);
                        --left;
                        at += w.Along - Cell + (w.Row ? RowGap : PieceGap);
                    }
                }
            }
            continue;
        }
        const bool flat = w.Place == Where::Flat;
        if (flat) {
            // A rug or mat: the free place nearest the middle of the room, on a quarter-metre grid.
            const Vector3 middle = area.Center();
            for (; left > 0; --left) {
                std::optional<LayoutRect> best;
                float bestDistance = 0;
                for (float z = area.MinZ + 0.3f; z + w.Deep <= area.MaxZ - 0.3f; z += Cell) {
                    for (float x = area.MinX + 0.3f; x + w.Along <= area.MaxX - 0.3f; x += Cell) {
                        const LayoutRect r{x, z, x + w.Along, z + w.Deep};
                        const float distance = Length(r.Center().x - middle.x, r.Center().z - middle.z);
                        if ((!best || distance < bestDistance) && plan.Fits(r, true)) {
                            best = r;
                            bestDistance = distance;
                        }
                    }
                }
                if (!best) {
                    break;
                }
                take(w, *best, DecorFacing::South);
            }
            continue;
        }
        // The open floor: rows from the far side, on a half-metre grid.
        for (float z = area.MaxZ - 0.5f - w.Deep; left > 0 && z >= area.MinZ + 0.3f; z -= 0.5f) {
            for (float x = area.MinX + 0.5f; left > 0 && x + w.Along <= area.MaxX - 0.3f; x += 0.5f) {
                const LayoutRect r{x, z, x + w.Along, z + w.Deep};
                if (plan.Fits(r, flat)) {
                    take(w, r, DecorFacing::South);
                    --left;
                }
            }
        }
    }
    return pieces;
}

} // namespace Game::WorldView
