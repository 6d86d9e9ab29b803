/*
 * Draws the places where visitors stand, wait or gather as coloured outlines, with a label giving
 * each place's name and how many visitors it holds, and a ring around every held visitor. Start
 * walks the level once and builds hidden outlines and entries; each entry keeps a callback that
 * lists the visitors its place holds at that moment. Update copies the shown state of the debug
 * overlay and, while shown, has Refresh run the callbacks, rewrite the labels and hand out rings
 * from a shared pool. The entries point into the level, so the level has to outlive this overlay.
 */
#include "world_view/PlacesOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderComponents.h"
#include "movement/Interactable/Gathering/CircleGatheringPlace.h"
#include "movement/Interactable/Gathering/SquareGatheringPlace.h"
#include "movement/Interactable/Inspection/InspectionPlace.h"
#include "movement/Interactable/Queueable/Queue.h"
#include "movement/Interactable/Wait/WaitArea.h"
#include "movement/Level/LevelRoot.h"
#include "movement/Visitors/Visitor.h"
#include "world_view/LevelViews.h"

namespace Game::WorldView {

using Engine::Color;
using Engine::Vector3;

namespace {
Color KindColor(int kind) {
    static const Color colors[] = {Color::Hex(0xF08A24), Color::Hex(0x2F7FE0), Color::Hex(0x2BB673),
                                   Color::Hex(0x9B59D0)};
    // The remainder keeps a kind of 4 or more inside the table; a negative kind would still index
    // outside it.
    return colors[kind % 4];
}
// These values are indexes into the colour table above, so the two must keep the same order.
constexpr int QueueKind = 0, WaitKind = 1, GatheringKind = 2, ContentKind = 3;
} // namespace

// Makes a hidden outline and records it in _static, through which SetShown switches it. The caller
// still has to place the object and set the shape's size. Order 93 draws it beneath the labels at
// 95 and the rings at 96.
Engine::ShapeRenderer& PlacesOverlay::AddShape(Engine::GameObject& object, int kind) {
    auto& shape = object.AddComponent<Engine::ShapeRenderer>();
    shape.SetFilled(false);
    shape.SetOutlineWidth(1.5f);
    shape.SetColor(KindColor(kind));
    shape.SetSortingOrder(93);
    shape.SetVisible(false);
    _static.push_back(&shape);
    return shape;
}

// The callback must append to the list it is given, and whatever it captures has to live as long
// as the entry. The label has no text until the first Refresh.
void PlacesOverlay::AddEntry(Vector3 at, std::string name, int kind, std::function<void(Visitors&)> held) {
    Engine::GameObject& object = GetRuntime().CreateObject("Label", &GetGameObject());
    object.SetPosition(at);
    auto& label = object.AddComponent<Engine::LabelRenderer>();
    label.SetColor(KindColor(kind));
    label.SetSize(12);
    label.SetSizeInPixels(true);
    label.SetSortingOrder(95);
    label.SetVisible(false);
    _entries.push_back({&label, std::move(name), kind, std::move(held)});
}

void PlacesOverlay::Start() {
    // Without a level there are no entries, and Refresh then has nothing to draw.
    if (_level == nullptr) {
        return;
    }
    Engine::Runtime& runtime = GetRuntime();
    for (const auto& [roomId, places] : _level->AllPlaces()) {
        for (const auto& [id, behaviour] : places.Queues) {
            auto* queue = dynamic_cast<const Interactable::Queueable::Queue*>(behaviour);
            if (queue == nullptr || queue->Points().empty()) {
                continue; // a group shows through its queues
            }
            for (const auto* point : queue->Points()) {
                Engine::GameObject& spot = runtime.CreateObject("Queue spot", &GetGameObject());
                spot.SetPosition(point->GetGameObject().Position());
                AddShape(spot, QueueKind).SetCircle(0.25f);
            }
            // The label sits half a metre to the negative z side of the first point. Reading
            // front() is allowed because empty queues were skipped above.
            AddEntry(queue->Points().front()->GetGameObject().Position() + Vector3{0, 0, -0.5f}, id,
                     QueueKind, [queue](Visitors& out) {
                         // Only occupied points add a visitor, so the label counts visitors and
                         // not spots: a queue of five points with two taken shows 2.
                         for (const auto* point : queue->Points()) {
                             if (point->CurrentVisitor() != nullptr) {
                                 out.push_back(point->CurrentVisitor());
                             }
                         }
                     });
        }
        for (const auto& [id, behaviour] : places.WaitAreas) {
            auto* area = dynamic_cast<const Interactable::Wait::WaitArea*>(behaviour);
            if (area == nullptr) {
                continue;
            }
            Engine::GameObject& object = runtime.CreateObject("Wait area", &GetGameObject());
            const Vector3 a = area->TopLeft(), b = area->BottomRight();
            object.SetPosition((a + b) * 0.5f);
            // The size is taken as absolute differences, so it stays positive whichever corner has
            // the larger coordinates. Corners at x 2 and 6 give a width of 4 around a centre at 4.
            AddShape(object, WaitKind).SetRectangle(std::abs(a.x - b.x), std::abs(a.z - b.z));
            AddEntry((a + b) * 0.5f, id, WaitKind, [area](Visitors& out) {
                const auto visitors = area->Visitors();
                out.insert(out.end(), visitors.begin(), visitors.end());
            });
        }
        for (const auto& [id, gathering] : places.Gatherings) {
            Engine::GameObject& object = runtime.CreateObject("Gathering zone", &GetGameObject());
            if (auto* square =
                    dynamic_cast<const Interactable::Gathering::SquareGatheringPlace*>(gathering)) {
                const Vector3 a = square->TopLeft(), b = square->BottomRight();
                object.SetPosition((a + b) * 0.5f);
                AddShape(object, GatheringKind).SetRectangle(a.x - b.x, a.z - b.z);
            } else if (auto* circle =
                           dynamic_cast<const Interactable::Gathering::CircleGatheringPlace*>(gathering)) {
                object.SetPosition(circle->GetGameObject().Position());
                AddShape(object, GatheringKind).SetCircle(circle->TargetDistance());
            }
            // The position is read after the branches above have moved the object, so the label
            // lands in the middle of the zone.
            AddEntry(object.Position(), id, GatheringKind, [gathering = gathering](Visitors& out) {
                const auto visitors = gathering->Visitors();
                out.insert(out.end(), visitors.begin(), visitors.end());
            });
        }
        for (const auto& [pieceId, list] : places.ContentPlaces) {
            for (const auto* place : list) {
                auto* inspection = dynamic_cast<const Interactable::Inspection::InspectionPlace*>(place);
                if (inspection == nullptr || inspection->Points().empty()) {
                    continue;
                }
                for (const auto* point : inspection->Points()) {
                    Engine::GameObject& spot = runtime.CreateObject("Content spot", &GetGameObject());
                    spot.SetPosition(point->GetGameObject().Position());
                    AddShape(spot, ContentKind).SetCircle(0.2f);
                }
                // Each inspection place gets its own entry, so several places of one piece share a
                // name: piece 7 in room 3 reads "3/piece7". The offset is opposite to that of the
                // queue labels.
                AddEntry(inspection->Points().front()->GetGameObject().Position() + Vector3{0, 0, 0.5f},
                         std::to_string(roomId) + "/piece" + std::to_string(pieceId), ContentKind,
                         [inspection](Visitors& out) {
                             for (const auto* point : inspection->Points()) {
                                 if (point->CurrentVisitor() != nullptr) {
                                     out.push_back(point->CurrentVisitor());
                                 }
                             }
                         });
            }
        }
    }
}

void PlacesOverlay::SetShown(bool shown) {
    _shown = shown;
    for (Engine::Renderer* r : _static) {
        r->SetVisible(shown);
    }
    for (Entry& e : _entries) {
        e.Label->SetVisible(shown);
    }
    // Rings are only switched off here. When the overlay is shown again, Refresh turns on as many
    // as it needs.
    if (!shown) {
        for (Engine::GameObject* ring : _rings) {
            ring->SetActive(false);
        }
        _ringsShown = 0;
    }
}

void PlacesOverlay::Update() {
    // The state is polled, so SetShown runs only when it changes. A missing debug overlay counts
    // as hidden.
    const bool shown = _overlay != nullptr && _overlay->Shown();
    if (shown != _shown) {
        SetShown(shown);
    }
    // Refreshing right after the switch gives the labels their current text in the same frame they
    // appear.
    if (_shown) {
        Refresh();
    }
}

// The debug overlay must already exist under the root, as it is looked up only once, here. Start
// reads the level, so Setup has to come before it.
void AddPlacesOverlay(Engine::GameObject& root, const Game::Level::LevelRoot& level) {
    Engine::GameObject& object = root.GetRuntime().CreateObject("Places overlay", &root);
    object.AddComponent<PlacesOverlay>().Setup(root.GetComponentInChildren<DebugOverlay>(true), &level);
}

// Rings are handed out in entry order from the start of the pool. If a queue holds two visitors
// and a wait area one, rings 0 to 2 are used, and in a pool of five, rings 3 and 4 are switched
// off. A visitor held by two places gets two rings at the same spot.
void PlacesOverlay::Refresh() {
    int used = 0;
    for (Entry& entry : _entries) {
        // One list serves all entries and the callbacks only append, so without clearing it the
        // counts would add up from place to place.
        _scratch.clear();
        entry.Held(_scratch);
        entry.Label->SetText(entry.Name + " " + std::to_string(_scratch.size()));
        for (Game::Visitors::Common::Visitor* visitor : _scratch) {
            // The pool grows by one ring when the next index has none yet, and keeps its rings for
            // later frames.
            if (static_cast<std::size_t>(used) == _rings.size()) {
                Engine::GameObject& ring = GetRuntime().CreateObject("Held visitor", &GetGameObject());
                auto& shape = ring.AddComponent<Engine::ShapeRenderer>();
                shape.SetCircle(0.32f);
                shape.SetFilled(false);
                shape.SetOutlineWidth(2);
                shape.SetSortingOrder(96);
                _rings.push_back(&ring);
            }
            Engine::GameObject& ring = *_rings[static_cast<std::size_t>(used++)];
            ring.SetActive(true);
            ring.SetPosition(visitor->GetGameObject().Position());
            // Set on every use, because the same ring may go to a place of another kind in the
            // next frame.
            ring.GetComponent<Engine::ShapeRenderer>()->SetColor(KindColor(entry.Kind));
        }
    }
    // Rings left over from a fuller frame would otherwise stay where their last visitor stood.
    for (std::size_t i = static_cast<std::size_t>(used); i < _rings.size(); ++i) {
        _rings[i]->SetActive(false);
    }
    _ringsShown = used;
}

} // namespace Game::WorldView
