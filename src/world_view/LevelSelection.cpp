/*
 * Builds the part of the level that answers the camera and taps. BuildLevelSelection sets up the
 * camera first, since the selectable parts made later are handed its movement, then the tap
 * handling, and then a collider with a tappable for rooms, blocks and sectors that have an area in
 * the layout. Purchase state is read through raw pointers into the world state, or through null
 * pointers when there is no world, and null counts as open. The finished parts are gathered by id
 * in a LevelSelection, and the ConnectWindows overloads hand the windows to them afterwards, so
 * the selection has to be built before they are called.
 */
#include "world_view/LevelSelection.h"

#include "camera_input/CameraControl/CameraMovement.h"
#include "camera_input/CameraControl/CameraStartPosition.h"
#include "camera_input/CameraControl/CameraTargetPoint.h"
#include "camera_input/CameraControl/TouchCameraController.h"
#include "camera_input/Improved/ImprovedPlaceSelector.h"
#include "camera_input/Improved/ImprovedSelectorHighlight.h"
#include "camera_input/Selectable/PrisonPartSelectable.h"
#include "camera_input/Selectable/RoomSelectable.h"
#include "camera_input/TapOnField/TapOnField.h"
#include "camera_input/TapOnField/TapOnFieldAction.h"
#include "camera_input/TapOnField/Tappable.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "movement/Level/LevelRoot.h"
#include "prison_world/Prisonable/Cells/PrisonCellViewing.h"
#include "ui/GameWindows/WindowsConfig.h"
#include "ui/Style/Theme.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Improved/ImprovedState.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/RoomStateCollection.h"
#include "world_view/LevelViews.h"
#include "world_view/UnitLook.h"
#include "world_view/WorkPlaces.h"
#include "world_view/WorldPalette.h"

#include <algorithm>
#include <string>

namespace Game::WorldView {

using Game::Level::LayoutRect;
using Game::TapOnField::Tappable;
using Game::TapOnField::TappableKind;
using Game::TapOnField::TappableState;

namespace {

// The view is orthographic, so this height does not change how large the ground appears; zooming
// is done by the size limits below.
constexpr float CameraHeight = 100.0f; // world units above the ground
// Colliders stand one above the other where parts overlap: a sector not yet bought over its blocks,
// a block over its cells, rooms lowest. The nearest hit wins a tap.
constexpr float RoomColliderHeight = 1.0f;
constexpr float BlockColliderHeight = 2.0f;
constexpr float SectorColliderHeight = 3.0f;
// Sizes on the same scale as FitSize returns, half of the visible height: 8 shows 16 world units
// from top to bottom, 70 shows 140.
constexpr float MinZoom = 8.0f, MaxZoom = 70.0f; // orthographic sizes
// What the HUD covers along the screen's edges, in layout units at 1280x720: the rows of values at
// the top, the column of buttons at the right, the bonus buttons at the bottom; and the ground kept
// around the prison's floors (its walls and yard).
constexpr CameraControl::ScreenMargins HudEdges{16, 146, 92, 80};
// Added on all four sides of the prison's area: floors from X 0 to 50 ask for clear ground from -6
// to 56.
constexpr float GroundAroundFloors = 6.0f; // world units

// The smallest rectangle that holds both, including the ground between them: X 0 to 4 joined with
// X 6 to 10 gives 0 to 10. Callers start from a real area, because starting from a zero rectangle
// would pull the origin into the result.
LayoutRect Union(const LayoutRect& a, const LayoutRect& b) {
    return {std::min(a.MinX, b.MinX), std::min(a.MinZ, b.MinZ), std::max(a.MaxX, b.MaxX),
            std::max(a.MaxZ, b.MaxZ)};
}

// The size that shows the whole area with the designers' margin on a 16:9 screen.
float FitSize(const LayoutRect& area) {
    const auto& config = Game::UI::GameWindows::WindowsConfig::Current();
    // Depth is halved as it stands, while width is first turned into the height it needs at 16:9;
    // the larger of the two wins. An area 40 wide and 20 deep gives max(10, 11.25) = 11.25, so its
    // width decides, before the margin multiplies and the padding adds.
    return std::max(area.Depth() / 2, area.Width() / 2 * 9.0f / 16.0f) * config.CameraMargin +
           config.CameraPadding;
}

// Makes a child object at the area's centre that tells the camera where to look and at what size.
// The returned reference is to a component on that object, so it is valid no longer than the
// object is.
CameraControl::CameraTargetPoint& AddTarget(Engine::Runtime& runtime, Engine::GameObject& parent,
                                            const LayoutRect& area) {
    Engine::GameObject& object = runtime.CreateObject("Camera target", &parent);
    object.SetPosition(area.Center());
    auto& point = object.AddComponent<CameraControl::CameraTargetPoint>();
    point.SetSize(FitSize(area));
    return point;
}

// The state is passed as a function and not as a value, so a part bought after the level is built
// can report its new state without being set up again. The height decides which collider is hit
// first where areas overlap.
Engine::GameObject& AddTappable(Engine::Runtime& runtime, Engine::GameObject& parent, const std::string& id,
                                TappableKind kind, const LayoutRect& area, float height,
                                std::function<TappableState()> state) {
    Engine::GameObject& object = runtime.CreateObject(id, &parent);
    object.SetPosition(area.Center());
    object.AddComponent<Engine::BoxCollider>().SetSize(area.Width(), area.Depth(), height);
    object.AddComponent<Tappable>().Setup(id, kind, std::move(state));
    return object;
}

// A null state reads as Open, so a level without a world shows its parts as bought. Open is tested
// before the timer, which therefore matters just for parts not yet open: a running timer gives
// Building, otherwise the part is Closed.
template <class T> TappableState StateOf(const T* state) {
    if (state == nullptr || state->IsOpen()) {
        return TappableState::Open;
    }
    return const_cast<T*>(state)->OpenTimer().IsActive() ? TappableState::Building : TappableState::Closed;
}

// A sector's or block's collider is there only while it is not bought, so taps reach its blocks or
// cells after.
template <class T> class ColliderWhileClosed final : public Engine::Behaviour {
public:
    void SetPart(T* part) { _part = part; }

protected:
    // The state is polled on updates instead of subscribed to, so the collider follows a purchase
    // without a connection to keep or release.
    void Update() override {
        Engine::GameObject& object = GetGameObject();
        if (auto* collider = object.GetComponent<Engine::BoxCollider>()) {
            collider->SetEnabled(_part == nullptr || !_part->IsOpen());
        }
    }

private:
    T* _part = nullptr;
};

// The room's outline on the field follows its selection: shown while a window shows the room.
class RoomOutlineFollower final : public Engine::Behaviour {
public:
    // Must run before the component is enabled: OnEnable returns without subscribing while either
    // pointer is null, and nothing here subscribes later.
    void Setup(Selectable::RoomSelectable* selectable, RoomView* view) {
        _selectable = selectable;
        _view = view;
    }

protected:
    void OnEnable() override {
        if (_selectable == nullptr || _view == nullptr) {
            return;
        }
        // The present value is applied before subscribing, because a change made while this
        // component was disabled sent it no signal.
        _view->SetSelected(_selectable->IsShown());
        _changed = _selectable->ShownChanged().Subscribe([this](bool shown) { _view->SetSelected(shown); });
    }
    // The callback holds this and uses _view, so the connection is ended here and made anew by the
    // next OnEnable.
    void OnDisable() override { _changed.Disconnect(); }

private:
    Selectable::RoomSelectable* _selectable = nullptr;
    RoomView* _view = nullptr;
    Vorn::ScopedConnection _changed;
};

// A unit of a room on the field: its selector, where the camera looks at it, and its highlight.
Improved::ImprovedPlaceSelector* AddUnit(Engine::Runtime& runtime, Engine::GameObject& parent,
                                         const LayoutRect& area, Improved::ImprovedState* state) {
    // A unit without a state has nothing to pick, so no object is made and the null result tells
    // AddUnits to leave it out.
    if (state == nullptr) {
        return nullptr;
    }
    Engine::GameObject& object = runtime.CreateObject("Unit " + std::to_string(state->Id()), &parent);
    object.SetPosition(area.Center());
    auto& selector = object.AddComponent<Improved::ImprovedPlaceSelector>();
    selector.SetImprovedState(state);
    auto& point = object.AddComponent<CameraControl::CameraTargetPoint>();
    // Small units would otherwise bring the camera very close: a service place of 2 by 2 units
    // gives just 1 before margin and padding, so the configured minimum takes over when it is
    // larger.
    point.SetSize(
        std::max(Game::UI::GameWindows::WindowsConfig::Current().CameraUnitMinimumSize, FitSize(area)));
    selector.SetCameraTargetPoint(&point);
    auto& highlight = object.AddComponent<Improved::ImprovedSelectorHighlight>();
    highlight.SetSelector(&selector);
    // The frame stands out 0.3 units beyond the unit on each side.
    highlight.SetSize(area.Width() + 0.6f, area.Depth() + 0.6f);
    return &selector;
}

// The room's service places (around their first point) and furniture as pickable units.
// The unit's look on the field follows its pick: the next level's look, or a preview while unbought.
void ConnectLook(RoomView* view, bool servicePlace, int id, Improved::ImprovedPlaceSelector& selector) {
    // The flag goes with the id because service places and furniture are numbered in separate
    // lists; AddUnits passes true for the first and false for the second. Without a view or a
    // matching look, the unit can still be picked but its look is not linked to the pick.
    if (UnitLook* look = view != nullptr ? view->FindUnitLook(servicePlace, id) : nullptr) {
        look->SetSelector(&selector.Selected(), &selector.Deselected());
    }
}

void AddUnits(Engine::Runtime& runtime, Engine::GameObject& object, const Game::Level::RoomLayout& room,
              Core::World::Rooms::RoomState* state, Selectable::RoomSelectable& selectable, RoomView* view) {
    if (state == nullptr) {
        return;
    }
    std::vector<Improved::ImprovedPlaceSelector*> services;
    std::vector<Improved::ImprovedPlaceSelector*> content;
    for (const Game::Level::ServicePlaceLayout& place : room.ServicePlaces) {
        // A place without points has no position to stand at, and front() on an empty list is
        // undefined.
        if (place.Points.empty()) {
            continue;
        }
        const Engine::Vector3 at = place.Points.front().At;
        // A square of 2 by 2 units around the point: one at X 5, Z 3 covers X 4 to 6 and Z 2 to 4.
        const LayoutRect area{at.x - 1.0f, at.z - 1.0f, at.x + 1.0f, at.z + 1.0f};
        if (auto* selector = AddUnit(runtime, object, area, state->Service().GetItem(place.Id))) {
            services.push_back(selector);
            ConnectLook(view, true, place.Id, *selector);
        }
    }
    for (const Game::Level::ContentPieceLayout& piece : room.Content) {
        if (auto* selector = AddUnit(runtime, object, piece.Area, state->Content().GetItem(piece.Id))) {
            content.push_back(selector);
            ConnectLook(view, false, piece.Id, *selector);
        }
    }
    // Both lists keep the layout's order but leave out skipped units, so a position in them need
    // not match the position in the layout.
    selectable.SetPlaces(std::move(services), std::move(content));
}

} // namespace

// Gives rooms, blocks and sectors the same opening window; rooms also get the window for a room.
// The pointers are handed on as they are, null included.
void LevelSelection::ConnectWindows(Selectable::ISelectionWindow* openingWindow,
                                    Selectable::ISelectionWindow* roomWindow) const {
    for (const auto& [id, room] : Rooms) {
        room->SetWindows(openingWindow, roomWindow);
    }
    for (const auto& [id, block] : Blocks) {
        block->SetOpeningWindow(openingWindow);
    }
    for (const auto& [id, sector] : Sectors) {
        sector->SetOpeningWindow(openingWindow);
    }
}

void LevelSelection::ConnectWindows(Selectable::ISelectionWindow* roomOpeningWindow,
                                    Selectable::ISelectionWindow* roomWindow,
                                    Selectable::ISelectionWindow* blockOpeningWindow,
                                    Selectable::ISelectionWindow* sectorOpeningWindow) const {
    // Has to come first: it also sets the room's opening window on blocks and sectors, and the
    // loops below replace it there. Run after them, it would undo their work.
    ConnectWindows(roomOpeningWindow, roomWindow);
    for (const auto& [id, block] : Blocks) {
        block->SetOpeningWindow(blockOpeningWindow);
    }
    for (const auto& [id, sector] : Sectors) {
        sector->SetOpeningWindow(sectorOpeningWindow);
    }
}

// The returned selection holds plain pointers to components on objects under the level's root and
// owns none of them, so it must not be used once those objects are gone.
LevelSelection BuildLevelSelection(Engine::Runtime& runtime, Game::Level::LevelRoot& level,
                                   Core::World::WorldState* world) {
    Engine::Runtime::BuildScope scope(runtime);
    LevelSelection selection;
    Engine::GameObject& root = level.GetGameObject();
    const Game::Level::LevelLayout& layout = level.Layout();

    // Camera
    Engine::GameObject& cameraObject = runtime.CreateObject("Main Camera", &root);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetBackgroundColor(Palette::Grass); // grass beyond the walls
    auto& controller = cameraObject.AddComponent<CameraControl::TouchCameraController>();
    controller.SetBounds(-80.0f, -50.0f, 170.0f, 40.0f);
    // The area starts from the first room, so a layout without rooms has none to start from and
    // the controller gets no clear area.
    if (!layout.Rooms.empty()) {
        // At full zoom-out the whole prison lies clear of the HUD.
        LayoutRect prison = layout.Rooms.front().Area;
        for (const Game::Level::RoomLayout& room : layout.Rooms) {
            prison = Union(prison, room.Area);
        }
        for (const Game::Level::FloorPiece& floor : layout.Floor) {
            prison = Union(prison, floor.Area);
        }
        // The margins are given as a function, so the UI scale is read when they are asked for and
        // a later change of scale is taken in. At a scale of 1.5 a margin of 80 becomes 120.
        controller.SetClearArea(prison.MinX - GroundAroundFloors, prison.MinZ - GroundAroundFloors,
                                prison.MaxX + GroundAroundFloors, prison.MaxZ + GroundAroundFloors, [] {
                                    const float s = UI::Style::UiScale::Current();
                                    return CameraControl::ScreenMargins{HudEdges.Left * s, HudEdges.Top * s,
                                                                        HudEdges.Right * s,
                                                                        HudEdges.Bottom * s};
                                });
    }
    // The first camera target sets the opening view; without one the camera starts above the
    // origin at size 20.
    const auto& targets = layout.CameraTargets;
    const Engine::Vector3 at = targets.empty() ? Engine::Vector3{} : targets.front().At;
    const float startSize = targets.empty() ? 20.0f : targets.front().Size;
    auto& start = cameraObject.AddComponent<CameraControl::CameraStartPosition>();
    start.SetCamera(&camera, &controller);
    start.SetPosition({at.x, CameraHeight, at.z});
    start.SetCameraSize({startSize, MinZoom, MaxZoom});
    start.Init(); // the flights below read the camera's height when they are made
    auto& movement = cameraObject.AddComponent<CameraControl::CameraMovement>();
    movement.SetCamera(&camera, &controller);
    selection.Camera = &camera;
    selection.Movement = &movement;
    selection.Controller = &controller;

    // Taps
    Engine::GameObject& taps = runtime.CreateObject("Tap on field", &root);
    auto& action = taps.AddComponent<TapOnField::TapOnFieldAction>();
    auto& tap = taps.AddComponent<TapOnField::TapOnField>();
    tap.SetTapOnFieldAction(&action);
    tap.SetCamera(&camera);

    // Rooms, blocks, sectors
    Core::World::BusinessState* business = world != nullptr ? &world->Business() : nullptr;
    Engine::GameObject& tappables = runtime.CreateObject("Tappables", &root);
    for (const Game::Level::RoomLayout& room : layout.Rooms) {
        // Cells too: the next closed cell of an open block is bought by a tap on it, as any room.
        Core::World::Rooms::RoomState* state =
            business != nullptr ? business->Rooms().GetItem(room.Id) : nullptr;
        // The lambda copies the state pointer, not the state, so the world state must outlive this
        // object. The id carries a prefix because rooms, blocks and sectors share one parent and
        // may have equal numbers.
        Engine::GameObject& object =
            AddTappable(runtime, tappables, "room:" + std::to_string(room.Id), TappableKind::Room, room.Area,
                        RoomColliderHeight, [state] { return StateOf(state); });
        auto& selectable = object.AddComponent<Selectable::RoomSelectable>();
        selectable.SetRoom(state);
        selectable.SetCameraMovement(&movement);
        selectable.SetClosedRoomCameraTargetPoint(&AddTarget(runtime, object, room.Area));
        // The drawn room is a separate object from the tappable one and may be missing; tapping
        // and camera targets still work then, but the outline, unit looks and cell viewing are not
        // connected.
        Engine::GameObject* drawn = level.FindRoom(room.Id);
        RoomView* view = drawn != nullptr ? drawn->GetComponent<RoomView>() : nullptr;
        AddUnits(runtime, object, room, state, selectable, view);
        if (view != nullptr) {
            object.AddComponent<RoomOutlineFollower>().Setup(&selectable, view);
        }
        // A cell is drawn and tappable only while open or next on offer (its block's cells in order).
        auto* viewing = drawn != nullptr
                            ? drawn->GetComponent<GameWorld::Prisonable::Cells::PrisonCellViewing>()
                            : nullptr;
        // Just rooms that carry this component are handled here. It receives the tappable object
        // along with the drawn walls and body, so that what is seen and what can be tapped change
        // together.
        if (viewing != nullptr && view != nullptr) {
            viewing->Setup(view->Walls(), view->Body(), &object);
        }
        selection.Rooms[room.Id] = &selectable;
    }
    for (const Game::Level::SectorLayout& sector : layout.Prison.Sectors) {
        auto* sectorState = business != nullptr ? business->Prison().GetItem(sector.Id) : nullptr;
        // Left empty until a block with an area is found, which tells a sector with nothing to tap
        // from one whose area merely lies at the origin.
        std::optional<LayoutRect> sectorArea;
        for (const Game::Level::BlockLayout& block : sector.Blocks) {
            std::optional<LayoutRect> area;
            // A block has no area of its own here: it is joined from its cells' rooms, and cell
            // ids without a room in the layout are passed over. Cells at X 0 to 4 and 4 to 8 make
            // a block from 0 to 8.
            for (int cell : block.Cells) {
                if (const Game::Level::RoomLayout* room = layout.FindRoom(cell)) {
                    area = area ? Union(*area, room->Area) : room->Area;
                }
            }
            // Skipped before the sector's area is widened, so such a block gets no object and no
            // entry in Blocks.
            if (!area) {
                continue;
            }
            sectorArea = sectorArea ? Union(*sectorArea, *area) : *area;
            // Blocks are looked up through their sector's state, so a sector without a state
            // leaves its blocks without one too.
            auto* blockState = sectorState != nullptr ? sectorState->GetItem(block.Id) : nullptr;
            Engine::GameObject& object =
                AddTappable(runtime, tappables, "block:" + std::to_string(block.Id), TappableKind::Block,
                            *area, BlockColliderHeight, [blockState] { return StateOf(blockState); });
            object.AddComponent<ColliderWhileClosed<Core::World::Prisonable::PrisonBlockState>>().SetPart(
                blockState);
            auto& selectable = object.AddComponent<Selectable::PrisonBlockSelectable>();
            selectable.SetPrisonBlock(blockState);
            selectable.SetCameraMovement(&movement);
            selectable.SetCameraTargetPoint(&AddTarget(runtime, object, *area));
            selection.Blocks[block.Id] = &selectable;
        }
        if (!sectorArea) {
            continue;
        }
        // Made after the block loop because the sector's area is complete only then. It covers its
        // blocks, and its greater collider height lets it take the tap while it is closed.
        Engine::GameObject& object =
            AddTappable(runtime, tappables, "sector:" + std::to_string(sector.Id), TappableKind::Sector,
                        *sectorArea, SectorColliderHeight, [sectorState] { return StateOf(sectorState); });
        object.AddComponent<ColliderWhileClosed<Core::World::Prisonable::PrisonSectorState>>().SetPart(
            sectorState);
        auto& selectable = object.AddComponent<Selectable::PrisonSectorSelectable>();
        selectable.SetPrisonSector(sectorState);
        selectable.SetCameraMovement(&movement);
        selectable.SetCameraTargetPoint(&AddTarget(runtime, object, *sectorArea));
        selection.Sectors[sector.Id] = &selectable;
    }
    AddWorkPlaceTappables(runtime, level);
    return selection;
}

} // namespace Game::WorldView
