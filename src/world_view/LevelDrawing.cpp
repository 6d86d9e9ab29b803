// The level's look.
//
// Index (grep "\[SECTION\]"):
//   Palette .............. every colour of the prison in one place
//   Shapes ............... small helpers
//   Rooms ................ finished rooms and building sites
//   Floor, road, van ..... corridors with their walls, the van road, the van
//   Figures .............. prisoners, guards, visitors
//   Overlay .............. navigation mesh, ways, points and their ids (F1)
//
// Z orders: walls 1, floors 2, doors 3, floor marks 4, furniture 5-7 (Furniture.cpp), labels 8,
// the selected outline 11, the offer arrow 12-13, road 0, vans 15, figures 20-26, overlay 90+.

#include "world_view/LevelDrawing.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/RenderComponents.h"
#include "engine/spline/Spline.h"
#include "movement/Level/LevelLayout.h"
#include "prison_world/Decor/DecorPieceAppearance.h"
#include "prison_world/Decor/DecorPieceCloseContent.h"
#include "prison_world/Decor/StaticDecorPiece.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Localization/LocalizedCountdown.h"
#include "world_state/Improved/ImprovedState.h"
#include "world_state/Rooms/RoomContentState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Service/ServiceState.h"
#include "world_view/Furniture.h"
#include "world_view/LevelViews.h"
#include "world_view/RoomDecor.h"
#include "world_view/UnitLook.h"
#include "world_view/WorldPalette.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Game::WorldView {

using namespace Game::Level;
using Engine::Color;
using Engine::GameObject;
using Engine::ShapeRenderer;
using Engine::Vector3;

namespace {

// [SECTION] Palette
// The colours are WorldPalette.h's; what the drawing sizes by is here.
constexpr float WallThickness = 0.6f; // metres

// Matches the layout's kind string exactly, so a misspelt or new kind falls through to the plain
// floor instead of failing. DrawRoom also derives its tile joints and mown stripes from this
// colour.
Color RoomFloor(const std::string& kind) {
    if (kind == "PrisonCellRoom")
        return Palette::CellFloor;
    if (kind == "PrisonYardRoom")
        return Palette::YardGrass;
    if (kind == "DiningRoom")
        return Palette::DiningFloor;
    if (kind == "WaitAreaQueueRoom")
        return Palette::AdmissionFloor;
    if (kind == "QueueRoom")
        return Palette::QueueRoomFloor;
    return Palette::PlainRoomFloor;
}

// The shadow falls towards +x and -z by the same distance, so everything drawn with this helper
// appears lit from one side. Alpha is a fraction from 0 to 1 and is cut to a whole byte: the
// default 0.35 gives 89.25, stored as 89.
Engine::SoftShadow Shadow(float offset, float softness, float alpha = 0.35f) {
    Engine::SoftShadow s;
    s.Enabled = true;
    s.OffsetX = offset;
    s.OffsetZ = -offset;
    s.Softness = softness;
    s.Tint = Color::Rgba(20, 20, 30, static_cast<std::uint8_t>(alpha * 255));
    return s;
}

// [SECTION] Shapes
ShapeRenderer& Rect(GameObject& object, const LayoutRect& r, Color color, int order) {
    // The rectangle comes in layout coordinates while a shape's offset is relative to its object,
    // hence the subtraction of the object's position. Position the object before calling this;
    // moving it afterwards carries the shape along.
    auto& shape = object.AddComponent<ShapeRenderer>();
    shape.SetRectangle(r.Width(), r.Depth());
    shape.SetOffset(r.Center() - object.Position());
    shape.SetColor(color);
    shape.SetSortingOrder(order);
    return shape;
}

// A negative amount shrinks the rectangle from all four sides. Nothing stops it turning inside
// out, so the shrink must stay below half the shorter side: -0.25 takes half a metre off both
// width and depth.
LayoutRect Grow(const LayoutRect& r, float by) {
    return {r.MinX - by, r.MinZ - by, r.MaxX + by, r.MaxZ + by};
}

// A thin bar between two points, as a quad.
ShapeRenderer& Bar(GameObject& object, Vector3 a, Vector3 b, float width, Color color, int order) {
    // The bar is centred on the line from a to b. Turning the flat direction by a quarter gives
    // the sideways step: from (0,0,0) to (4,0,0) with width 0.2 it is 0.1 along z, so the corners
    // lie at z 0.1 and -0.1. They are listed around the edge, so that the sides of the quad do not
    // cross.
    Vector3 d = (b - a);
    d.y = 0;
    const Vector3 n = Vector3{-d.z, 0, d.x}.Normalized() * (width / 2);
    const Vector3 base = object.Position();
    auto& shape = object.AddComponent<ShapeRenderer>();
    shape.SetPolygon({a + n - base, b + n - base, b - n - base, a - n - base});
    shape.SetColor(color);
    shape.SetSortingOrder(order);
    return shape;
}

// A rectangle's outline: a bar along each side.
void Border(GameObject& object, const LayoutRect& r, float width, Color color, int order) {
    // The corners run around the rectangle and the modulo joins the last one back to the first.
    // Each bar is centred on its side, so half the width lies outside the rectangle; callers
    // shrink it first where the line has to stay inside.
    const Vector3 c[] = {{r.MinX, 0, r.MinZ}, {r.MaxX, 0, r.MinZ}, {r.MaxX, 0, r.MaxZ}, {r.MinX, 0, r.MaxZ}};
    for (int k = 0; k < 4; ++k) {
        Bar(object, c[k], c[(k + 1) % 4], width, color, order);
    }
}

// The drawing under an object never moves on its own: the window caches it (see WorldRenderer).
void MarkStatic(GameObject& object) {
    // Reaches only what exists at the time of the call. Callers therefore run it after the fixed
    // drawing is complete, and create things that change from frame to frame later.
    std::vector<Engine::Renderer*> renderers;
    object.GetComponentsInChildren<Engine::Renderer>(renderers, true);
    for (Engine::Renderer* renderer : renderers) {
        renderer->SetStatic(true);
    }
}

Engine::LabelRenderer& Label(GameObject& object, const std::string& text, Vector3 offset, float size,
                             Color color, int order) {
    // The offset is already relative to the object here, unlike the rectangle in Rect, so callers
    // with layout coordinates subtract the position themselves. The returned reference lets them
    // add width limits, weight or a plate.
    auto& label = object.AddComponent<Engine::LabelRenderer>();
    label.SetText(text);
    label.SetOffset(offset);
    label.SetSize(size);
    label.SetColor(color);
    label.SetSortingOrder(order);
    return label;
}

// A unit of the room (a service place or a content piece) as the field shows it: its look while
// bought, the next level's look (a preview of level 1 before it is bought) while the room window
// picks it, and a faint outline of where it will stand while it is neither.
struct UnitNodes {
    // Look and Preview are children of Piece, so hiding Piece hides both. Closed is a sibling of
    // Piece, because it has to show exactly when Piece does not. The pointers do not own the
    // objects, which belong to the runtime's tree.
    GameObject* Piece = nullptr;   // shown while bought or picked
    GameObject* Look = nullptr;    // the bought look
    GameObject* Preview = nullptr; // the next level's look
    GameObject* Closed = nullptr;  // where it will stand
    LayoutRect Area;
};

// The preview reads as the piece one level on: brighter, with a gold rim and a spark at a corner.
void DrawPreview(GameObject& preview, const LayoutRect& area) {
    // The recolouring comes before the rim and spark are added to the same object, so those two
    // keep their palette colours. It sees only shapes placed directly on the preview, so a draw
    // callback should not put its shapes on child objects.
    std::vector<ShapeRenderer*> shapes;
    preview.GetComponents<ShapeRenderer>(shapes);
    for (ShapeRenderer* shape : shapes) {
        const Color c = shape->FillColor();
        // The factor brightens and the added 0.06 lifts even black, which a factor alone would
        // leave unchanged. The cap holds channels at 1: 0.5 becomes 0.6, while 0.9 would reach
        // 1.032 and is cut to 1. Alpha is kept.
        shape->SetColor({std::min(1.0f, c.r * 1.08f + 0.06f), std::min(1.0f, c.g * 1.08f + 0.06f),
                         std::min(1.0f, c.b * 1.08f + 0.06f), c.a});
    }
    Border(preview, Grow(area, 0.12f), 0.1f, Palette::Hazard, 7);
    auto& spark = preview.AddComponent<ShapeRenderer>();
    // Long points at 0.32 on the axes alternate with short ones at 0.1 on the diagonals, which
    // makes a four-pointed star around its own origin. The offset below then moves that origin to
    // the area's high corner.
    spark.SetPolygon({{0, 0, 0.32f},
                      {0.1f, 0, 0.1f},
                      {0.32f, 0, 0},
                      {0.1f, 0, -0.1f},
                      {0, 0, -0.32f},
                      {-0.1f, 0, -0.1f},
                      {-0.32f, 0, 0},
                      {-0.1f, 0, 0.1f}});
    spark.SetOffset(Vector3{area.MaxX, 0, area.MaxZ} - preview.Position());
    spark.SetColor(Palette::Spark);
    spark.SetSortingOrder(7);
}

UnitNodes AddUnitNodes(GameObject& finished, const std::string& name, const LayoutRect& area,
                       const std::function<void(GameObject&)>& draw) {
    Engine::Runtime& runtime = finished.GetRuntime();
    UnitNodes nodes;
    nodes.Area = area;
    nodes.Piece = &runtime.CreateObject(name, &finished);
    nodes.Look = &runtime.CreateObject("Look", nodes.Piece);
    // The callback runs twice, once for the look and once for the preview, so it must draw the
    // same thing each time and use only the object it is given. Both calls finish before this
    // function returns, which is why callers may capture local variables by reference.
    draw(*nodes.Look);
    nodes.Preview = &runtime.CreateObject("Preview", nodes.Piece);
    draw(*nodes.Preview);
    DrawPreview(*nodes.Preview, area);
    // The starting position is that of a bought unit: Piece and Look on, Preview and Closed off. A
    // unit that never gets a state stays this way.
    nodes.Preview->SetActive(false);
    nodes.Closed = &runtime.CreateObject(name + " (not bought)", &finished);
    Border(*nodes.Closed, Grow(area, -0.05f), 0.06f, Palette::White.WithAlpha(0.5f), 4);
    nodes.Closed->SetActive(false);
    return nodes;
}

// Binds the unit's nodes to its state: the look follows the level and the room window's pick (the
// selector comes with the field's selection, LevelSelection.h). Without a state the unit stays drawn
// as bought.
void BindUnit(GameObject& roomObject, RoomView& view, bool servicePlace, int id,
              Improved::ImprovedState* unit, const UnitNodes& nodes) {
    if (unit == nullptr) {
        return;
    }
    // The holder hangs under the room object rather than under Piece or Closed. It carries the
    // components that switch those nodes, so it must not be switched off together with them.
    GameObject& holder = roomObject.GetRuntime().CreateObject(
        (servicePlace ? "Service place " : "Piece ") + std::to_string(id) + " look", &roomObject);
    auto& decor = holder.AddComponent<Decor::StaticDecorPiece>();
    decor.Setup(nodes.Look, nodes.Preview);
    auto& appearance = holder.AddComponent<Decor::DecorPieceAppearance>();
    appearance.SetContent(nodes.Piece);
    appearance.SetDecorPieces({&decor});
    // The first two arguments stay empty at this point; only the unit's state is bound.
    appearance.SetSelector(nullptr, nullptr, unit);
    holder.AddComponent<Decor::DecorPieceCloseContent>().Setup(&appearance, nodes.Closed);
    auto& look = holder.AddComponent<UnitLook>();
    look.Setup(unit, &appearance, &view, nodes.Area);
    view.AddUnitLook(servicePlace, id, &look);
    // The state's look from the first picture on, before the behaviours start.
    nodes.Piece->SetActive(unit->IsOpen());
    // Piece and Closed always get opposite values here, so the first picture shows either the unit
    // or its outline, never both.
    nodes.Closed->SetActive(!unit->IsOpen());
}

} // namespace

// [SECTION] Rooms
RoomView& DrawRoom(GameObject& roomObject, const RoomLayout& room, const LevelLayout& level,
                   Game::Core::World::Rooms::RoomState* state) {
    // Draws the room twice over, as a finished room and as a building site, under two separate
    // objects, and hands both to the RoomView at the end. A null state is allowed: the layout's
    // name stays, no countdown is made and the units keep their bought look. The level is passed
    // in for planning the decor.
    Engine::Runtime& runtime = roomObject.GetRuntime();
    const bool cell = room.Kind == "PrisonCellRoom";
    // Walls: a dark slab under the floor, showing as a rim around it. A cell keeps its walls and the
    // rest of it apart, so a cell not yet on offer can hide both (PrisonCellViewing).
    GameObject& walls = cell ? runtime.CreateObject("Walls", &roomObject) : roomObject;
    // For other rooms, walls and body are both the room object itself, so the code below can use
    // the two names without asking which kind it is drawing.
    GameObject& body = cell ? runtime.CreateObject("Cell", &roomObject) : roomObject;
    // The slab reaches 0.6 m beyond the floor on each side and sorts below it, so only that rim
    // stays visible. Doors sort above both slab and floor and so appear as gaps in the rim.
    Rect(walls, Grow(room.Area, WallThickness), Palette::Wall, 1).SetShadow(Shadow(0.35f, 0.6f));
    for (const LayoutRect& door : room.Doors) {
        Rect(walls, door, Palette::Door, 3);
    }

    GameObject& finished = runtime.CreateObject("Finished", &body);
    const Color floorColor = RoomFloor(room.Kind);
    Rect(finished, room.Area, floorColor, 2);
    if (!cell && room.Kind != "PrisonYardRoom") {
        // Floor tiles: faint joints every metre and a half.
        const Color joint{floorColor.r * 0.93f, floorColor.g * 0.93f, floorColor.b * 0.93f, 1.0f};
        // The end margin keeps a joint from landing right beside the wall. A room 6 m wide from x
        // 0 gets joints at 1.5, 3 and 4.5; the next would fall at 6, past the limit of 5.8.
        for (float x = room.Area.MinX + 1.5f; x < room.Area.MaxX - 0.2f; x += 1.5f) {
            Rect(finished, {x - 0.025f, room.Area.MinZ, x + 0.025f, room.Area.MaxZ}, joint, 3);
        }
        for (float z = room.Area.MinZ + 1.5f; z < room.Area.MaxZ - 0.2f; z += 1.5f) {
            Rect(finished, {room.Area.MinX, z - 0.025f, room.Area.MaxX, z + 0.025f}, joint, 3);
        }
    } else if (!cell) {
        // Mown stripes on the yard's grass.
        const Color stripe{floorColor.r * 1.05f, floorColor.g * 1.05f, floorColor.b * 1.05f, 1.0f};
        // Stripes are 2 m wide and start every 4 m. The loop stops a metre before the far side, so
        // the last stripe is never a sliver, and the minimum clips it at the edge: on a yard 10.5
        // m wide from x 0 the stripes are 1 to 3, 5 to 7 and 9 to 10.5.
        for (float x = room.Area.MinX + 1.0f; x < room.Area.MaxX - 1.0f; x += 4.0f) {
            Rect(finished, {x, room.Area.MinZ, std::min(x + 2.0f, room.Area.MaxX), room.Area.MaxZ}, stripe,
                 3);
        }
    }
    std::vector<std::pair<bool, UnitNodes>> units; // (service place, nodes) in the order of `unitIds`
    // Runs in step with `units`: each push to one needs a push to the other, since the binding
    // loop at the end pairs them by index.
    std::vector<int> unitIds;
    if (cell) {
        // The beds are the cell's own; the bunk piece makes them up (blankets and pillows), the
        // basin piece is the steel wash basin.
        for (const LayoutPoint& bed : room.BedPoints) {
            // A bed is 0.9 by 1.9 m around its point. The sheets belong to the finished room and
            // not to the bunk unit, so they stay visible while the bunk is not bought.
            LayoutRect r{bed.At.x - 0.45f, bed.At.z - 0.95f, bed.At.x + 0.45f, bed.At.z + 0.95f};
            Rect(finished, r, Palette::Sheet, 5).SetShadow(Shadow(0.08f, 0.15f));
        }
        // In a cell the order of the content matters: entry 0 is taken as the bunk and entry 1 as
        // the basin, whatever they are called. Later entries are not drawn here.
        if (!room.Content.empty()) {
            const LayoutRect area = room.Content[0].Area;
            units.emplace_back(
                false, AddUnitNodes(finished, "Bunk", area, [&room](GameObject& o) {
                    for (const LayoutPoint& bed : room.BedPoints) {
                        // Must stay the same rectangle as the sheet above, or the bedding slips
                        // off the bed. The blanket covers the first 1.1 m and the pillow begins at
                        // 1.45 m, which leaves a strip of sheet between them.
                        LayoutRect r{bed.At.x - 0.45f, bed.At.z - 0.95f, bed.At.x + 0.45f, bed.At.z + 0.95f};
                        Rect(o, {r.MinX + 0.1f, r.MaxZ - 0.45f, r.MaxX - 0.1f, r.MaxZ - 0.1f}, Palette::White,
                             6);
                        Rect(o, {r.MinX, r.MinZ, r.MaxX, r.MinZ + 1.1f}, Palette::Blanket, 6);
                    }
                }));
            unitIds.push_back(room.Content[0].Id);
        }
        if (room.Content.size() > 1) {
            const LayoutRect basin = room.Content[1].Area;
            // The basin rectangle is a local captured by reference; that works because
            // AddUnitNodes runs the callback before returning.
            units.emplace_back(
                false, AddUnitNodes(finished, "Basin", basin, [&basin](GameObject& o) {
                    Rect(o, basin, Palette::SteelLight, 5).SetShadow(Shadow(0.06f, 0.1f));
                    Rect(o, Grow(basin, -0.1f), Palette::SteelPale, 6);
                    auto& tap = o.AddComponent<ShapeRenderer>();
                    tap.SetCircle(0.06f);
                    tap.SetOffset(Vector3{basin.Center().x, 0, basin.MaxZ - 0.12f} - o.Position());
                    tap.SetColor(Palette::SteelDark);
                    tap.SetSortingOrder(6);
                }));
            unitIds.push_back(room.Content[1].Id);
        }
        // Bars along the door's wall.
        const float front = room.Doors.empty() ? room.Area.MinZ : room.Doors.front().Center().z;
        // Picks the wall whose z lies closer to the first door's centre and sets the bars 0.08 m
        // inside it. With the room from z 0 to 4 and the door centred at -0.3, the distances are
        // 0.3 and 4.3, so the bars stand at 0.08. A cell without doors uses the low-z wall.
        const float z = std::abs(front - room.Area.MinZ) < std::abs(front - room.Area.MaxZ)
                            ? room.Area.MinZ + 0.08f
                            : room.Area.MaxZ - 0.08f;
        // One dot every 0.3 m, seen from above as a row of bars. A cell 2 m wide from x 0 gets
        // six, from 0.2 to 1.7.
        for (float x = room.Area.MinX + 0.2f; x < room.Area.MaxX - 0.1f; x += 0.3f) {
            auto& bar = finished.AddComponent<ShapeRenderer>();
            bar.SetCircle(0.05f);
            bar.SetOffset(Vector3{x, 0, z} - finished.Position());
            bar.SetColor(Palette::CellBars);
            bar.SetSortingOrder(4);
        }
    } else {
        // Decor goes straight into the finished room and not into a unit, so it has no level,
        // preview or bought state of its own.
        for (const DecorPiece& piece : PlanRoomDecor(room, level)) {
            DrawDecor(finished, piece);
        }
        for (const ContentPieceLayout& piece : room.Content) {
            units.emplace_back(false, AddUnitNodes(finished, "Piece " + std::to_string(piece.Id), piece.Area,
                                                   [&piece](GameObject& o) { DrawFurniture(o, piece); }));
            unitIds.push_back(piece.Id);
        }
        for (const ServicePlaceLayout& place : room.ServicePlaces) {
            // A place without points has no area: its bounds would stay inside out at the starting
            // values below. Skipping it before either push also keeps the two unit lists aligned.
            if (place.Points.empty()) {
                continue;
            }
            // Starts inside out, so that the first point replaces all four sides. Each point
            // claims 0.6 m either way in x and 0.9 m in z: points at x 2 and x 4, both at z 5,
            // give an area from 1.4 to 4.6 by 4.1 to 5.9.
            LayoutRect area{1e9f, 1e9f, -1e9f, -1e9f};
            for (const LayoutPoint& p : place.Points) {
                area = {std::min(area.MinX, p.At.x - 0.6f), std::min(area.MinZ, p.At.z - 0.9f),
                        std::max(area.MaxX, p.At.x + 0.6f), std::max(area.MaxZ, p.At.z + 0.9f)};
            }
            units.emplace_back(true, AddUnitNodes(finished, "Service place " + std::to_string(place.Id), area,
                                                  [&place, &room](GameObject& o) {
                                                      for (const LayoutPoint& p : place.Points) {
                                                          DrawServicePoint(o, p, room.Name);
                                                      }
                                                  }));
            unitIds.push_back(place.Id);
        }
        // The two corners are sorted by minimum and maximum below, so the layout may name them in
        // either order and the rectangle still comes out the right way round.
        for (const WaitAreaLayout& wait : room.WaitAreas) {
            // A painted waiting zone: a faint yellow floor inside a hazard-yellow border.
            LayoutRect area{
                std::min(wait.TopLeft.x, wait.BottomRight.x), std::min(wait.TopLeft.z, wait.BottomRight.z),
                std::max(wait.TopLeft.x, wait.BottomRight.x), std::max(wait.TopLeft.z, wait.BottomRight.z)};
            Rect(finished, area, Palette::Hazard.WithAlpha(0.22f), 3);
            Border(finished, area, 0.14f, Palette::HazardEdge, 4);
        }
        for (const QueueLayout& queue : room.Queues) {
            // Stanchions either side of the line with a rope between them, and a mark on each spot.
            const Color rope = Palette::Rope;
            const Color post = Palette::SteelDark;
            for (std::size_t i = 0; i < queue.Points.size(); ++i) {
                const Vector3 at = queue.Points[i].At;
                const bool last = i + 1 == queue.Points.size();
                const Vector3 next = last ? at : queue.Points[i + 1].At;
                // The line's direction at this spot: towards the next spot, or for the last one
                // from the previous spot, or straight along z when the queue has a single spot.
                Vector3 along = !last ? next - at : i > 0 ? at - queue.Points[i - 1].At : Vector3{0, 0, 1};
                along.y = 0;
                // Two spots at the same place give no direction to turn sideways from, so z is
                // used instead of normalising a zero vector.
                if (along.Magnitude() < 1e-3f) {
                    along = {0, 0, 1};
                }
                // A quarter turn of the direction, 0.6 m long. For a line running along z this is
                // (-0.6, 0, 0), and the loop over -1 and 1 below places the two posts 1.2 m apart
                // with the spot between them.
                const Vector3 side = Vector3{-along.z, 0, along.x}.Normalized() * 0.6f;
                auto& dot = finished.AddComponent<ShapeRenderer>();
                dot.SetCircle(0.14f);
                dot.SetOffset(at - finished.Position());
                dot.SetColor(Palette::White.WithAlpha(0.55f));
                dot.SetSortingOrder(4);
                for (float s : {-1.0f, 1.0f}) {
                    // Ropes run forwards from each spot, so the last one has posts but no rope.
                    if (!last) {
                        Bar(finished, at + side * s, next + side * s, 0.06f, rope, 6);
                    }
                    auto& stanchion = finished.AddComponent<ShapeRenderer>();
                    stanchion.SetCircle(0.1f);
                    stanchion.SetOffset(at + side * s - finished.Position());
                    stanchion.SetColor(post);
                    stanchion.SetSortingOrder(7);
                    stanchion.SetShadow(Shadow(0.05f, 0.08f));
                }
            }
        }
        if (room.Kind == "PrisonYardRoom") {
            // A basketball court on the grass: its floor, lines, the centre circle and a hoop at each end.
            LayoutRect court = Grow(room.Area, -3.0f);
            court.MinX = court.Center().x - 3.5f;
            court.MaxX = court.Center().x + 3.5f;
            Rect(finished, Grow(court, 0.3f), Palette::CourtEdge, 3).SetShadow(Shadow(0.05f, 0.1f, 0.2f));
            Rect(finished, court, Palette::Court, 3);
            const Color line = Palette::White.WithAlpha(0.85f);
            Border(finished, court, 0.1f, line, 4);
            // Taken from the court and not from the room, so the halfway line, the circle and both
            // hoops share one centre line.
            const Vector3 mid = court.Center();
            Bar(finished, {court.MinX, 0, mid.z}, {court.MaxX, 0, mid.z}, 0.1f, line, 4);
            auto& circle = finished.AddComponent<ShapeRenderer>();
            circle.SetCircle(1.2f);
            circle.SetOffset(mid - finished.Position());
            circle.SetFilled(false);
            circle.SetOutlineWidth(2);
            circle.SetColor(line);
            circle.SetSortingOrder(4);
            for (float z : {court.MinZ + 0.5f, court.MaxZ - 0.5f}) {
                // Points from each end towards the middle, so that one body of code serves both
                // hoops.
                const float inward = z < mid.z ? 1.0f : -1.0f;
                // The marked area runs from the end line to 3 m past the backboard. For a court
                // from z 0 to 20 the near one has z 0.5 and covers 0 to 3.5, the far one z 19.5
                // and covers 16.5 to 20. At the far end the two values come out in reverse, hence
                // the minimum and maximum.
                LayoutRect key{mid.x - 1.2f, std::min(z - 0.5f * inward, z + 3.0f * inward), mid.x + 1.2f,
                               std::max(z - 0.5f * inward, z + 3.0f * inward)};
                Rect(finished, key, Palette::CourtEdge, 4);
                Rect(finished, {mid.x - 0.9f, z - 0.06f, mid.x + 0.9f, z + 0.06f}, Palette::Sheet, 6)
                    .SetShadow(Shadow(0.1f, 0.15f));
                auto& ring = finished.AddComponent<ShapeRenderer>();
                ring.SetCircle(0.28f);
                // At 0.35 m in front of the board with a radius of 0.28, the ring just clears the
                // board's half thickness of 0.06.
                ring.SetOffset(Vector3{mid.x, 0, z + 0.35f * inward} - finished.Position());
                ring.SetFilled(false);
                ring.SetOutlineWidth(3);
                ring.SetColor(Palette::Blanket);
                ring.SetSortingOrder(6);
            }
        }
        // Below the counters that line the top wall, where the name stays clear of them; bold and as
        // large as the room allows, so it reads at the usual zooms.
        const LayoutRect nameArea = RoomNameArea(room);
        // The area's depth serves as the letter size and its width as the limit. The same
        // RoomNameArea is handed to the view further down, so label and view agree on the place.
        auto& name = Label(finished, room.Name, nameArea.Center() - finished.Position(), nameArea.Depth(),
                           Palette::LabelDark, 8);
        name.SetBold(true);
        name.SetMaxWidth(nameArea.Width());
        name.SetPlateColor(Palette::White.WithAlpha(0.55f));
        // With a state, the name comes from its configuration through the localization component;
        // without one, the layout's own name stays on the label.
        if (state != nullptr) {
            finished.AddComponent<Game::UI::LocalizedTmp>(state->Config().Name);
        }
    }

    // Building site: bare ground, tape along the walls, crates.
    GameObject& site = runtime.CreateObject("Building site", &body);
    // Covers the same area at the same order as the finished floor, so the two objects are
    // alternatives and not layers to be shown together.
    Rect(site, room.Area, Palette::SiteFloor, 2);
    const LayoutRect inner = Grow(room.Area, -0.25f);
    Border(site, inner, 0.18f, Palette::Hazard, 4);
    if (!cell) {
        // Building things: a stack of crates, a sand heap, planks, a cement mixer and cones at the
        // corners, in the part of the site its name and countdown leave free.
        const LayoutRect& a = room.Area;
        // The middle of the building things sits at 62% of the depth, towards high z, because the
        // site's name and countdown are placed up from the low-z side.
        const Vector3 c{a.Center().x, 0, a.MinZ + a.Depth() * 0.62f};
        // Scales the things to the room's shorter side, with 11 m as full size. A side of 8 m
        // gives about 0.73; below 6.6 m the scale stays at 0.6 and above 14.3 m at 1.3, so things
        // neither vanish nor swell.
        const float s = std::clamp(std::min(a.Width(), a.Depth()) / 11.0f, 0.6f, 1.3f);
        // Returns the shape so that a caller can add a shadow. It captures the site by reference
        // and is used only within this block.
        const auto disc = [&site](Vector3 at, float r, Color color, int order) -> ShapeRenderer& {
            auto& d = site.AddComponent<ShapeRenderer>();
            d.SetCircle(r);
            d.SetOffset(at - site.Position());
            d.SetColor(color);
            d.SetSortingOrder(order);
            return d;
        };
        for (int k = 0; k < 3; ++k) {
            // The index gives steps of -1.6, 0 and 1.6 m before scaling, and the remainder in the
            // next line moves only the middle crate 0.8 m up, so the three form a triangle.
            const float dx = (k - 1) * 1.6f * s;
            LayoutRect crate{c.x + dx - 0.55f * s, c.z - 0.55f * s + (k % 2) * 0.8f * s, c.x + dx + 0.55f * s,
                             c.z + 0.55f * s + (k % 2) * 0.8f * s};
            Rect(site, crate, Palette::SiteCrate, 5).SetShadow(Shadow(0.12f, 0.25f));
            Rect(site, Grow(crate, -0.12f * s), Palette::SiteCrateLid, 6);
            Bar(site, {crate.MinX + 0.15f * s, 0, crate.MinZ + 0.15f * s},
                {crate.MaxX - 0.15f * s, 0, crate.MaxZ - 0.15f * s}, 0.1f * s, Palette::SiteCrate, 6);
        }
        // Heap and mixer move sideways with the room's width and not with the scale, so wide rooms
        // spread them away from the crates.
        const Vector3 heap = c + Vector3{-a.Width() * 0.3f, 0, -0.4f * s};
        disc(heap, 1.3f * s, Palette::Sand, 4).SetShadow(Shadow(0.1f, 0.3f, 0.25f));
        disc(heap + Vector3{-0.2f, 0, 0.2f} * s, 0.75f * s, Palette::SandLight, 4);
        const Vector3 mixer = c + Vector3{a.Width() * 0.3f, 0, -0.3f * s};
        disc(mixer, 0.75f * s, Palette::Blanket, 5).SetShadow(Shadow(0.1f, 0.2f));
        disc(mixer, 0.45f * s, Palette::SteelDark, 6);
        Bar(site, mixer + Vector3{0.3f, 0, -0.5f} * s, mixer + Vector3{0.9f, 0, -1.1f} * s, 0.14f * s,
            Palette::SteelDark, 5);
        for (int k = 0; k < 3; ++k) {
            // Planks lie 0.22 apart and are 0.18 wide, both scaled, which leaves a narrow gap
            // between neighbours. The small z difference between a plank's ends lays it slightly
            // askew.
            const float z = c.z - (1.3f + k * 0.22f) * s;
            Bar(site, {c.x - 1.9f * s, 0, z}, {c.x + 1.3f * s, 0, z + 0.05f}, 0.18f * s,
                k % 2 == 0 ? Palette::Plank : Palette::PlankDark, 5)
                .SetShadow(Shadow(0.05f, 0.1f, 0.25f));
        }
        const LayoutRect corners = Grow(a, -0.75f);
        for (const Vector3 at :
             {Vector3{corners.MinX, 0, corners.MinZ}, Vector3{corners.MaxX, 0, corners.MinZ},
              Vector3{corners.MinX, 0, corners.MaxZ}, Vector3{corners.MaxX, 0, corners.MaxZ}}) {
            // Three discs of shrinking radius on one spot make a cone seen from above. The two
            // smaller ones share an order, and the smallest is added last.
            disc(at, 0.3f, Palette::SafetyOrange, 5).SetShadow(Shadow(0.05f, 0.1f));
            disc(at, 0.16f, Palette::White, 6);
            disc(at, 0.08f, Palette::SafetyOrange, 6);
        }
        // The offset is measured from the site's object: 1.4 m up from the low-z edge when that
        // object sits at the room's centre. The size follows the width within limits, so 12 m
        // gives 1.14, while rooms under about 9.5 m stay at 0.9. The English text is the label's
        // first content, before the localized key is attached.
        auto& siteName = Label(site, "Building site", {0, 0, -room.Area.Depth() / 2 + 1.4f},
                               std::clamp(room.Area.Width() * 0.095f, 0.9f, 1.3f), Palette::SiteText, 8);
        siteName.SetBold(true);
        siteName.SetMaxWidth(room.Area.Width() - 1.0f);
        site.AddComponent<Game::UI::LocalizedTmp>(Game::UI::Loc("room.building_site"));
        if (state != nullptr) { // the time left while it is being built
            // An object of its own, so that the countdown's label and text components stay apart
            // from those of the site's name. It sits 1.3 m above the name.
            GameObject& countdown = runtime.CreateObject("Countdown", &site);
            Label(countdown, "", {0, 0, -room.Area.Depth() / 2 + 2.7f}, 0.9f, Palette::SiteText, 8)
                .SetMaxWidth(room.Area.Width() - 1.0f);
            countdown.AddComponent<Game::UI::FormattedLocalizedTmp>(Game::UI::Loc("room.build_countdown"));
            // Keeps a pointer to the timer inside the room's state, so the state has to outlive
            // this drawing.
            countdown.AddComponent<Game::UI::LocalizedCountdown>().SetTimer(&state->OpenTimer());
        }
    } else {
        LayoutRect crate = Grow(LayoutRect{room.Area.Center().x - 0.4f, room.Area.Center().z - 0.4f,
                                           room.Area.Center().x + 0.4f, room.Area.Center().z + 0.4f},
                                0);
        Rect(site, crate, Palette::SiteCrate, 5).SetShadow(Shadow(0.08f, 0.15f));
    }

    // The dividing line of this method: fixed drawing belongs above it, anything that changes each
    // frame below it. The units' previews and outlines are already in place by now.
    MarkStatic(roomObject);

    // Marks drawn each frame over the static room: the arrow over a site on offer, the outline of
    // the selected room.
    GameObject& arrow = runtime.CreateObject("Offer arrow", &body);
    // The object itself is placed, not only its shapes, so the arrow can be moved as a whole. It
    // stands 2.2 m below the top edge, or 30% of the depth in shallow rooms: 1.5 m for a depth of
    // 5.
    arrow.SetPosition(
        Vector3{room.Area.Center().x, 0, room.Area.MaxZ - std::min(2.2f, room.Area.Depth() * 0.3f)});
    {
        const Color green = Palette::Offer;
        // Follows the shorter side within limits: 4 m gives 0.48, while 10 m would give 1.2 and is
        // held at 1.1.
        const float s = std::clamp(std::min(room.Area.Width(), room.Area.Depth()) * 0.12f, 0.45f, 1.1f);
        auto& head = arrow.AddComponent<ShapeRenderer>();
        head.SetPolygon({{-1.0f * s, 0, 0}, {0, 0, 1.1f * s}, {1.0f * s, 0, 0}});
        head.SetColor(green);
        head.SetSortingOrder(12);
        head.SetShadow(Shadow(0.12f, 0.2f, 0.3f));
        auto& stem = arrow.AddComponent<ShapeRenderer>();
        stem.SetRectangle(0.8f * s, 1.0f * s);
        // The stem reaches from -0.95 to 0.05 times the scale, so it runs slightly into the head,
        // whose base is at 0, and no seam shows between them.
        stem.SetOffset({0, 0, -0.45f * s});
        stem.SetColor(green);
        stem.SetSortingOrder(12);
        stem.SetShadow(Shadow(0.12f, 0.2f, 0.3f));
        auto& shine = arrow.AddComponent<ShapeRenderer>();
        shine.SetRectangle(0.25f * s, 0.7f * s);
        shine.SetOffset({-0.12f * s, 0, -0.35f * s});
        shine.SetColor(Palette::OfferShine);
        shine.SetSortingOrder(13);
    }
    GameObject& outline = runtime.CreateObject("Selected outline", &body);
    {
        // Grown by half the wall's thickness, so the line runs along the middle of the visible
        // wall rim.
        auto& line = Rect(outline, Grow(room.Area, WallThickness * 0.5f), Palette::Hazard, 11);
        line.SetFilled(false);
        line.SetOutlineWidth(4);
    }

    auto& view = roomObject.AddComponent<RoomView>();
    view.SetParts(&finished, &site);
    if (cell) {
        view.SetCellParts(&walls, &body);
    }
    view.SetArea(room.Area);
    // Cells carry no name label, so they have no name area to report.
    if (!cell) {
        view.SetNameArea(RoomNameArea(room));
    }
    view.SetMarks(&arrow, &outline);
    // The layout's opening state comes first; the room's own state, if there is one, is handed
    // over last, when the view already has its parts, marks and unit looks.
    view.SetBuilt(room.OpenAtStart);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto& [servicePlace, nodes] = units[i];
        Improved::ImprovedState* unit = nullptr;
        if (state != nullptr) {
            // Service places and content pieces are numbered separately, so the same id may occur
            // in both and the flag decides which collection to ask. The casts bring both results
            // to one type for the conditional. If no item is found the pointer is null, and
            // BindUnit leaves that unit drawn as bought.
            unit = servicePlace ? static_cast<Improved::ImprovedState*>(state->Service().GetItem(unitIds[i]))
                                : static_cast<Improved::ImprovedState*>(state->Content().GetItem(unitIds[i]));
        }
        BindUnit(roomObject, view, servicePlace, unitIds[i], unit, nodes);
    }
    view.SetRoomId(room.Id);
    view.SetRoom(state);
    return view;
}

// [SECTION] Floor, road, van
// The compound around the buildings: gravel inside a perimeter fence with watchtowers at its
// corners, trees on the grass beyond.
void DrawGrounds(GameObject& root, const LevelLayout& layout) {
    GameObject& grounds = root.GetRuntime().CreateObject("Grounds", &root);
    // Starts inside out, so the first included rectangle sets all four sides. If the layout has
    // neither floor nor rooms it stays that way, and the test after the loops uses this to stop
    // before any drawing.
    LayoutRect bounds{1e9f, 1e9f, -1e9f, -1e9f};
    auto include = [&bounds](const LayoutRect& r) {
        bounds = {std::min(bounds.MinX, r.MinX), std::min(bounds.MinZ, r.MinZ), std::max(bounds.MaxX, r.MaxX),
                  std::max(bounds.MaxZ, r.MaxZ)};
    };
    for (const FloorPiece& f : layout.Floor) {
        include(f.Area);
    }
    for (const RoomLayout& r : layout.Rooms) {
        include(r.Area);
    }
    if (bounds.MinX > bounds.MaxX) {
        return;
    }
    // Leaves 5 m of gravel between the outermost building and the fence. It also makes each fence
    // side at least 10 m long, so the division by the length below never meets zero.
    const LayoutRect yard = Grow(bounds, 5.0f);
    Rect(grounds, yard, Palette::Gravel, -2);
    // Fence posts every few metres along a dark wire line.
    const Vector3 c[] = {{yard.MinX, 0, yard.MinZ},
                         {yard.MaxX, 0, yard.MinZ},
                         {yard.MaxX, 0, yard.MaxZ},
                         {yard.MinX, 0, yard.MaxZ}};
    for (int k = 0; k < 4; ++k) {
        Bar(grounds, c[k], c[(k + 1) % 4], 0.25f, Palette::CellBars, -1).SetShadow(Shadow(0.2f, 0.3f, 0.25f));
        const Vector3 a = c[k];
        const Vector3 b = c[(k + 1) % 4];
        const float length = Vector3::Distance(a, b);
        // Counted in whole posts: a float sum stops growing on a long enough edge.
        const int posts = static_cast<int>(std::ceil(length / 4.0f));
        // Each side places the post at its starting corner and leaves the end corner to the next
        // side, so no corner is doubled. A side of 10 m gets posts at 0, 4 and 8; one of exactly 8
        // m gets them at 0 and 4.
        for (int i = 0; i < posts; ++i) {
            const float d = static_cast<float>(i) * 4.0f;
            auto& post = grounds.AddComponent<ShapeRenderer>();
            post.SetCircle(0.22f);
            post.SetOffset(Vector3::Lerp(a, b, d / length) - grounds.Position());
            post.SetColor(Palette::FencePost);
            post.SetSortingOrder(-1);
        }
    }
    // Towers sort well above the fence and so cover the corner posts. The roof shares the tower's
    // order and is added after it.
    for (const Vector3& corner : c) {
        auto& tower = grounds.AddComponent<ShapeRenderer>();
        tower.SetRectangle(3.2f, 3.2f);
        tower.SetOffset(corner - grounds.Position());
        tower.SetColor(Palette::TowerWood);
        tower.SetSortingOrder(7);
        tower.SetShadow(Shadow(0.6f, 0.8f, 0.4f));
        auto& roof = grounds.AddComponent<ShapeRenderer>();
        roof.SetRectangle(2.2f, 2.2f);
        roof.SetOffset(corner - grounds.Position());
        roof.SetColor(Palette::TowerRoof);
        roof.SetSortingOrder(7);
    }
    // Trees: a fixed scatter (a hash of the index, so the picture never changes) outside the fence.
    const LayoutRect keepOut = Grow(yard, 3.0f);
    for (int i = 0; i < 260; ++i) {
        // The multiplication wraps around in unsigned arithmetic, which is well defined and gives
        // the same value on each run. Keep the type unsigned and the index as the only input, or
        // the scatter changes.
        const std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u;
        // Two different parts of the hash become fractions from 0 up to but not including 1, and
        // spread the trees over the kept-out area plus 40 m on each side. Index 0 gives 0 for
        // both, so its tree stands at the lowest corner, outside both exclusions below.
        const float u = static_cast<float>(h % 10007) / 10007.0f;
        const float v = static_cast<float>((h / 10007) % 10009) / 10009.0f;
        const Vector3 at{keepOut.MinX - 40 + u * (keepOut.Width() + 80), 0,
                         keepOut.MinZ - 40 + v * (keepOut.Depth() + 80)};
        if (keepOut.Contains(at) ||
            (at.x < keepOut.MinX && at.x > keepOut.MinX - 30 && at.z < keepOut.MaxZ)) {
            continue; // inside the compound, or on the van road's side
        }
        // Radii run from 1.2 to 2.7 m. Centres stay 3 m or more from the fence line, so even the
        // largest crown does not reach over it; raise that margin if trees grow.
        const float r = 1.2f + static_cast<float>(h % 7) * 0.25f;
        auto& crown = grounds.AddComponent<ShapeRenderer>();
        crown.SetCircle(r);
        crown.SetOffset(at - grounds.Position());
        crown.SetColor(h % 3 == 0 ? Palette::TreeDark : Palette::Tree);
        crown.SetSortingOrder(9);
        crown.SetShadow(Shadow(0.5f, 0.9f, 0.35f));
        auto& light = grounds.AddComponent<ShapeRenderer>();
        light.SetCircle(r * 0.55f);
        light.SetOffset(at + Vector3{-r * 0.2f, 0, r * 0.2f} - grounds.Position());
        light.SetColor(Palette::TreeLight);
        light.SetSortingOrder(9);
    }
    MarkStatic(grounds);
}

void DrawFloor(GameObject& root, const LevelLayout& layout) {
    DrawGrounds(root, layout);
    GameObject& floor = root.GetRuntime().CreateObject("Floor", &root);
    // Wall slabs all sort below all floors. Where two pieces touch, each floor covers the other's
    // slab, so corridors open into each other and a rim remains only along the outside.
    for (const FloorPiece& piece : layout.Floor) {
        const bool outside = piece.Name == "Forecourt";
        if (!outside) {
            Rect(floor, Grow(piece.Area, WallThickness), Palette::Wall, 1).SetShadow(Shadow(0.35f, 0.6f));
        }
        Rect(floor, piece.Area, outside ? Palette::ForecourtFloor : Palette::CorridorFloor, 2);
        // Measures length along x only: a piece 20 by 4 m qualifies, since 20 exceeds 16, while
        // one that is long in z gets no line.
        if (!outside && piece.Area.Width() > piece.Area.Depth() * 4) {
            // A painted guide line down long corridors.
            const Vector3 c = piece.Area.Center();
            Bar(floor, {piece.Area.MinX + 0.5f, 0, c.z}, {piece.Area.MaxX - 0.5f, 0, c.z}, 0.08f,
                Palette::CorridorLine, 4);
        }
    }
    // Room doors cut through corridor walls as well; a cell's goes with its walls (hidden while the
    // cell is not on offer).
    for (const RoomLayout& room : layout.Rooms) {
        if (room.Kind == "PrisonCellRoom") {
            continue;
        }
        for (const LayoutRect& door : room.Doors) {
            Rect(floor, door, Palette::Door, 3);
        }
    }
    MarkStatic(floor);
}

void DrawRoad(GameObject& root, const Engine::Spline& road) {
    GameObject& object = root.GetRuntime().CreateObject("Road", &root);
    const float step = 2.0f;
    // The spline is approximated by straight bars every 2 m. Each runs 0.3 m into the next, so no
    // gap opens at bends, and the minimum keeps the end on the road: 5 m of road gives 0 to 2.3, 2
    // to 4.3 and 4 to 5. An empty road draws nothing.
    for (float d = 0; d < road.Length(); d += step) {
        const Vector3 a = road.PointAtDistance(d);
        const Vector3 b = road.PointAtDistance(std::min(road.Length(), d + step + 0.3f));
        Bar(object, a, b, 5.0f, Palette::Road, 0);
        // Even steps carry a dash over 60% of their length, so the 5 m road has dashes from 0 to
        // 1.2 and from 4 to 5.
        if (static_cast<int>(d / step) % 2 == 0) {
            Bar(object, a, road.PointAtDistance(std::min(road.Length(), d + step * 0.6f)), 0.2f,
                Palette::RoadLine, 0);
        }
    }
    MarkStatic(object);
}

void DrawVan(GameObject& van) {
    // Offsets are relative to the van and the position is not subtracted, since the drawing has to
    // travel with it. For the same reason nothing here is marked static. The cab lies towards +z,
    // which makes that the van's front.
    auto& body = van.AddComponent<ShapeRenderer>();
    body.SetRectangle(2.2f, 5.0f);
    body.SetColor(Palette::Van);
    body.SetSortingOrder(15);
    body.SetShadow(Shadow(0.3f, 0.5f, 0.4f));
    auto& cab = van.AddComponent<ShapeRenderer>();
    cab.SetRectangle(2.0f, 1.2f);
    cab.SetOffset({0, 0, 1.8f});
    cab.SetColor(Palette::VanCab);
    cab.SetSortingOrder(16);
    auto& stripe = van.AddComponent<ShapeRenderer>();
    stripe.SetRectangle(2.22f, 0.35f);
    stripe.SetOffset({0, 0, -0.6f});
    stripe.SetColor(Palette::VanStripe);
    stripe.SetSortingOrder(16);
}

// [SECTION] Figures
// A person seen from above: shoulders and arms, a body in the kind's colour with a dark rim, the
// head with hair or a cap, the legs that swing under it. About a metre across the shoulders, so a
// person reads as one at the start zoom.
void DrawFigure(GameObject& model, Engine::Animator& animator, FigureKind kind) {
    // A kind that is neither prisoner nor guard takes the visitor's colours, here and in the hair
    // and clothing below, so a new kind would look like a visitor until it gets its own branch.
    const Color body = kind == FigureKind::Prisoner ? Palette::Prisoner
                       : kind == FigureKind::Guard  ? Palette::Guard
                                                    : Palette::Visitor;
    const Color limbs = kind == FigureKind::Prisoner ? Palette::PrisonerLimbs
                        : kind == FigureKind::Guard  ? Palette::GuardLimbs
                                                     : Palette::VisitorLimbs;
    const Color rim = Palette::FigureRim;
    const Color skin = Palette::Skin;
    // Offsets are relative to the model, whose front is +z, so the figure turns and walks as a
    // whole. The shape is returned because legs and arms are collected for later movement.
    auto circle = [&](float r, Vector3 offset, Color c, int order) -> ShapeRenderer& {
        auto& s = model.AddComponent<ShapeRenderer>();
        s.SetCircle(r);
        s.SetOffset(offset);
        s.SetColor(c);
        s.SetSortingOrder(order);
        return s;
    };
    auto box = [&](float w, float d, Vector3 offset, Color c, int order) -> ShapeRenderer& {
        auto& s = model.AddComponent<ShapeRenderer>();
        s.SetRectangle(w, d);
        s.SetOffset(offset);
        s.SetColor(c);
        s.SetSortingOrder(order);
        return s;
    };
    circle(0.5f, {0.1f, 0, -0.1f}, Color::Rgba(20, 20, 30, 55), 20); // ground shadow
    std::vector<ShapeRenderer*> legs;
    for (float side : {-0.17f, 0.17f}) {
        // At rest each leg reaches 0.22 m forwards and back, less than the 0.3 m of the body's rim
        // drawn over it, so legs appear only as they swing out. The pointers outlive this
        // function, so the components must keep their addresses while more are added.
        legs.push_back(&box(0.22f, 0.44f, {side, 0, 0}, limbs, 21));
    }
    box(0.96f, 0.6f, {}, rim, 22); // the body's rim, under the arms
    std::vector<ShapeRenderer*> arms;
    for (float side : {-0.44f, 0.44f}) {
        // Arms sort below the body, which hides their inner part; the outer part reaches 0.6 m
        // from the middle.
        auto& arm = circle(0.16f, {side, 0, 0}, limbs, 22);
        arms.push_back(&arm);
    }
    box(0.86f, 0.5f, {}, body, 23);
    // Rim and skin share order 24, with the larger disc added first; the 0.04 difference in radius
    // is the dark edge that shows.
    circle(0.3f, {0, 0, 0.03f}, rim, 24); // the head's rim
    circle(0.26f, {0, 0, 0.03f}, skin, 24);
    if (kind == FigureKind::Guard) {
        circle(0.23f, {0, 0, 0.f}, Palette::GuardCap, 25); // cap
        // The peak lies ahead of the cap towards +z and so shows which way a guard is facing.
        box(0.38f, 0.14f, {0, 0, 0.24f}, Palette::GuardCap, 25);
        box(0.12f, 0.08f, {0, 0, 0.08f}, Palette::Hazard, 25); // badge
    } else if (kind == FigureKind::Prisoner) {
        // Set slightly behind the head's centre, so more skin shows at the front and the facing
        // can be read.
        circle(0.18f, {0, 0, -0.04f}, Color::Hex(0x5A3A22), 25); // cropped hair
    } else {
        circle(0.21f, {0, 0, -0.03f}, Color::Hex(0x8A5A2B), 25);          // hair
        box(0.06f, 0.44f, {0, 0, 0}, Palette::White.WithAlpha(0.7f), 23); // a shirt's front
    }
    // Hands over the moving parts together with the animator. The two lists are moved from here
    // and must not be used afterwards.
    model.AddComponent<FigureView>().SetParts(&animator, std::move(legs), std::move(arms));
}

// [SECTION] Overlay
void DrawOverlay(GameObject& root, const LevelLayout& layout, const Engine::NavMesh& mesh) {
    Engine::Runtime& runtime = root.GetRuntime();
    GameObject& object = runtime.CreateObject("Debug overlay", &root);
    // Each renderer made below is also registered with this component through Add, including every
    // bar, dot and label. A new mark has to be registered as well, or switching the overlay will
    // not reach it.
    auto& overlay = object.AddComponent<DebugOverlay>();
    for (const auto& polygon : mesh.DebugPolygons()) {
        auto& fill = object.AddComponent<ShapeRenderer>();
        fill.SetPolygon(polygon);
        fill.SetColor(Color::Hex(0x2FA8E0, 0.22f));
        fill.SetSortingOrder(90);
        overlay.Add(fill);
        // A shape is either filled or outlined, so each polygon needs a second one for its edge,
        // one order higher.
        auto& edge = object.AddComponent<ShapeRenderer>();
        edge.SetPolygon(polygon);
        edge.SetFilled(false);
        edge.SetOutlineWidth(1);
        edge.SetColor(Color::Hex(0x1C6E99, 0.7f));
        edge.SetSortingOrder(91);
        overlay.Add(edge);
    }
    const Color wayColors[] = {Color::Hex(0xE0457B), Color::Hex(0x7B4BE0), Color::Hex(0x2BB673),
                               Color::Hex(0xE08A2B)};
    int n = 0;
    for (const WayLayout& way : layout.Ways) {
        // The four colours repeat, so the fifth way looks like the first.
        const Color c = wayColors[n++ % 4];
        // Adding one to the index, rather than taking one from the size, keeps a way without
        // points from wrapping the unsigned count. A way with a single point gets a dot and a
        // label but no bar.
        for (std::size_t i = 0; i + 1 < way.Points.size(); ++i) {
            overlay.Add(Bar(object, way.Points[i].At, way.Points[i + 1].At, 0.12f, c, 92));
        }
        for (std::size_t i = 0; i < way.Points.size(); ++i) {
            auto& dot = object.AddComponent<ShapeRenderer>();
            dot.SetCircle(0.22f);
            dot.SetOffset(way.Points[i].At);
            dot.SetColor(c);
            dot.SetSortingOrder(93);
            overlay.Add(dot);
        }
        if (!way.Points.empty()) {
            auto& label = Label(object, way.Id, way.Points.front().At + Vector3{0, 0, 0.5f}, 12,
                                Color::Hex(0x101018), 95);
            // Turns the 12 from world units into pixels, so the id keeps its size on screen when
            // the view zooms.
            label.SetSizeInPixels(true);
            overlay.Add(label);
        }
    }
    for (const LayoutPoint& p : layout.Points) {
        auto& dot = object.AddComponent<ShapeRenderer>();
        dot.SetCircle(0.3f);
        dot.SetOffset(p.At);
        dot.SetColor(Color::Hex(0xFFD400));
        dot.SetSortingOrder(93);
        overlay.Add(dot);
        auto& label = Label(object, p.Id, p.At + Vector3{0, 0, 0.6f}, 12, Color::Hex(0x101018), 95);
        label.SetSizeInPixels(true);
        overlay.Add(label);
    }
    // Marks each room with its numeric id, the same one that FindRoom and the state's room
    // collection are asked for, which helps to match the picture to the data.
    for (const RoomLayout& room : layout.Rooms) {
        auto& label =
            Label(object, std::to_string(room.Id), room.Area.Center(), 11, Color::Hex(0x7A0C2E), 95);
        label.SetSizeInPixels(true);
        overlay.Add(label);
    }
    // Comes after the last Add, so that all the marks are registered when they are hidden.
    overlay.SetShown(false); // hidden from the first frame, until F1
    MarkStatic(object);
}

} // namespace Game::WorldView
