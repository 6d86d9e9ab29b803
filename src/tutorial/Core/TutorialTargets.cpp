/*
 * Turns ids into live scene objects. Window and widget lookups search the current runtime, while
 * room and camera target lookups go through FindTappable and take a component from the object it
 * finds. Widget lookups can share a canvas list held in one static Batch, which stays filled as
 * long as a CanvasBatch lives. A lookup without a match gives null, so callers have to check
 * before use.
 */
#include "tutorial/Core/TutorialTargets.h"

#include "camera_input/CameraControl/CameraMovement.h"
#include "camera_input/CameraControl/CameraTargetPoint.h"
#include "camera_input/Selectable/RoomSelectable.h"
#include "camera_input/TapOnField/Tappable.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "ui/Core/Canvas.h"
#include "ui/Windows/Window.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/RoomStateCollection.h"

#include <algorithm>

namespace Game::Tutorial {

namespace {
// The canvases a batch found, and the runtime it found them in (none before its first lookup).
struct Batch {
    // Number of live CanvasBatch objects. Nested ones share the list, and only the end of the
    // outermost clears it.
    int Depth = 0;
    Engine::Runtime* Runtime = nullptr;
    std::vector<UI::Canvas*> Canvases;
};
Batch& CurrentBatch() {
    static Batch batch;
    return batch;
}

// Searches depth first, testing a child before its own children, so among duplicate ids the first
// in that order wins. A child being destroyed is skipped with everything below it. Whether an
// object is active is not tested here.
UI::UiElement* FindUnder(const Engine::GameObject& object, std::string_view id) {
    for (Engine::GameObject* child : object.Children()) {
        if (child->IsDestroying()) {
            continue;
        }
        if (auto* element = child->GetComponent<UI::UiElement>();
            element != nullptr && element->WidgetId() == id) {
            return element;
        }
        if (UI::UiElement* found = FindUnder(*child, id)) {
            return found;
        }
    }
    return nullptr;
}
} // namespace

TutorialTargets::CanvasBatch::CanvasBatch() {
    ++CurrentBatch().Depth;
}

TutorialTargets::CanvasBatch::~CanvasBatch() {
    Batch& batch = CurrentBatch();
    // Going from 2 to 1 keeps the list for the outer batch; going from 1 to 0 drops it, so no
    // canvas pointers are kept for a later batch.
    if (--batch.Depth == 0) {
        batch.Runtime = nullptr;
        batch.Canvases.clear();
    }
}

UI::Windows::Window* TutorialTargets::FindWindow(std::string_view id) {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    if (runtime == nullptr) {
        return nullptr;
    }
    for (UI::Windows::Window* window : runtime->FindObjectsOfType<UI::Windows::Window>(true)) {
        if (window->CanvasId() == id) {
            return window;
        }
    }
    return nullptr;
}

UI::UiElement* TutorialTargets::FindWidget(std::string_view id) {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    // Only the first slash splits: "RoomWindow/item/4" gives canvas "RoomWindow" and widget
    // "item/4". An id without a slash finds nothing.
    const std::size_t slash = id.find('/');
    if (runtime == nullptr || slash == std::string_view::npos) {
        return nullptr;
    }
    const std::string_view canvasId = id.substr(0, slash);
    const std::string_view widgetId = id.substr(slash + 1);
    Batch& batch = CurrentBatch();
    std::vector<UI::Canvas*> scene;
    if (batch.Depth > 0) {
        // Filled at the first lookup, and again if the runtime has changed, since the stored
        // pointers belong to the runtime they were found in.
        if (batch.Runtime != runtime) {
            batch.Runtime = runtime;
            batch.Canvases = runtime->FindObjectsOfType<UI::Canvas>(true);
        }
    } else {
        scene = runtime->FindObjectsOfType<UI::Canvas>(true);
    }
    // Both choices are lvalues of the same type, so the loop walks the chosen vector itself and
    // not a copy.
    for (UI::Canvas* canvas : batch.Depth > 0 ? batch.Canvases : scene) {
        // Tested at every lookup because a canvas in the shared list may have begun to be
        // destroyed since the list was taken. The search goes on after a canvas without the
        // widget, so another canvas with the same id can still supply it.
        if (canvas->CanvasId() != canvasId || canvas->IsDestroying() ||
            canvas->GetGameObject().IsDestroying()) {
            continue;
        }
        if (UI::UiElement* found = FindUnder(canvas->GetGameObject(), widgetId)) {
            return found;
        }
    }
    return nullptr;
}

// Climbs from the parent to the nearest canvas that has an id, passing over canvases without one.
// Canvas "RoomWindow" and widget "buy" give "RoomWindow/buy", the form FindWidget takes.
std::string TutorialTargets::FullId(const UI::UiElement& element) {
    for (const Engine::GameObject* object = element.GetGameObject().Parent(); object != nullptr;
         object = object->Parent()) {
        if (const auto* canvas = object->GetComponent<UI::Canvas>();
            canvas != nullptr && !canvas->CanvasId().empty()) {
            return canvas->CanvasId() + "/" + element.WidgetId();
        }
    }
    return element.WidgetId();
}

TapOnField::Tappable* TutorialTargets::FindTappable(std::string_view id) {
    return TapOnField::Tappable::Find(std::string(id));
}

Selectable::RoomSelectable* TutorialTargets::FindRoomSelectable(std::string_view id) {
    TapOnField::Tappable* tappable = FindTappable(id);
    // Null both when the id is unknown and when the object found has no RoomSelectable.
    return tappable != nullptr ? tappable->GetGameObject().GetComponent<Selectable::RoomSelectable>()
                               : nullptr;
}

CameraControl::CameraTargetPoint* TutorialTargets::FindCameraTarget(std::string_view id) {
    TapOnField::Tappable* tappable = FindTappable(id);
    if (tappable == nullptr) {
        return nullptr;
    }
    // A point on the object itself wins over one on a child.
    if (auto* own = tappable->GetGameObject().GetComponent<CameraControl::CameraTargetPoint>()) {
        return own;
    }
    // The object's own point is its direct child; the units' points lie deeper.
    for (Engine::GameObject* child : tappable->GetGameObject().Children()) {
        if (auto* point = child->GetComponent<CameraControl::CameraTargetPoint>()) {
            return point;
        }
    }
    return nullptr;
}

CameraControl::CameraMovement* TutorialTargets::FindCameraMovement() {
    return Engine::FindObjectOfType<CameraControl::CameraMovement>();
}

std::optional<UI::ScreenRect> TutorialTargets::ScreenRectOf(const TapOnField::Tappable& tappable) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const auto* box = tappable.GetGameObject().GetComponent<Engine::BoxCollider>();
    const Engine::Vector3 centre = tappable.AimPoint();
    // Half sizes on the ground plane. An object without a box collider counts as 2 by 2 around its
    // aim point.
    const float halfW = box != nullptr ? box->Width() / 2 : 1.0f;
    const float halfD = box != nullptr ? box->Depth() / 2 : 1.0f;
    // Start inverted, so that the first projected corner replaces all four.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    // The two low bits of i choose the signs: 0 is (-W, -D), 1 is (+W, -D), 2 is (-W, +D) and 3 is
    // (+W, +D). Corners lie at height 0, whatever the height of the aim point.
    for (int i = 0; i < 4; ++i) {
        const Engine::Vector3 corner{centre.x + (i & 1 ? halfW : -halfW), 0.0f,
                                     centre.z + (i & 2 ? halfD : -halfD)};
        const Engine::ScreenPoint p = camera->WorldToScreen(corner);
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    // The upright rectangle around the four projected corners, not clipped to the screen: corners
    // with X from 100 to 180 give X 100 and width 80.
    return UI::ScreenRect{minX, minY, maxX - minX, maxY - minY};
}

// The world passed in comes first and the global instance is only the fallback; with neither, the
// result is null.
Core::World::Rooms::RoomState* TutorialTargets::FindRoom(Core::World::WorldState* world, int id) {
    if (world == nullptr) {
        world = Core::World::WorldState::Instance();
    }
    return world != nullptr ? world->Business().Rooms().GetItem(id) : nullptr;
}

} // namespace Game::Tutorial
