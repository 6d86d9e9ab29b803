#pragma once
// Finding what the tutorial's parts act on, by the ids the script names them with (the same ids the
// UI dump and scripts use): windows ("RoomWindow"), widgets ("RoomOpeningWindow/buy"), scene objects
// ("room:102") with their selectable and their camera target, the camera's flights, rooms' states.
// Looked up when a part starts, so the script can name what the scene builds after the tutorial.
//
// Supports: widgets of closed windows too (they exist, only not drawn), ids with several parts
// ("RoomWindow/item/4"), the full id of a widget, the screen rectangle of a scene object.
// Does not support: widgets without an id.

#include "ui/Core/UiElement.h"

#include <optional>
#include <string>
#include <string_view>

namespace Game::UI::Windows {
class Window;
}
namespace Game::TapOnField {
class Tappable;
}
namespace Game::Selectable {
class RoomSelectable;
}
namespace Game::CameraControl {
class CameraMovement;
class CameraTargetPoint;
} // namespace Game::CameraControl
namespace Game::Core::World {
class WorldState;
}
namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::Tutorial {

class TutorialTargets {
public:
    // While one lives, widget lookups share one list of the scene's canvases, taken at the first of
    // them, instead of searching the whole scene each time: for setting many switches in a row. Canvases
    // made while it lives are not seen; ones being destroyed are skipped as before.
    class CanvasBatch {
    public:
        CanvasBatch();
        ~CanvasBatch();
        CanvasBatch(const CanvasBatch&) = delete;
        CanvasBatch& operator=(const CanvasBatch&) = delete;
    };

    static UI::Windows::Window* FindWindow(std::string_view id);
    static UI::UiElement* FindWidget(std::string_view id);
    template <class T> static T* FindWidgetOf(std::string_view id) {
        return dynamic_cast<T*>(FindWidget(id));
    }
    // "<canvas>/<widget id>" of an element under a canvas; its bare id otherwise.
    static std::string FullId(const UI::UiElement& element);

    static TapOnField::Tappable* FindTappable(std::string_view id);
    static Selectable::RoomSelectable* FindRoomSelectable(std::string_view id);
    // Where the camera looks at a scene object: its own target point.
    static CameraControl::CameraTargetPoint* FindCameraTarget(std::string_view id);
    static CameraControl::CameraMovement* FindCameraMovement();
    // The object's box as it lies on screen now (its collider seen through the main camera).
    static std::optional<UI::ScreenRect> ScreenRectOf(const TapOnField::Tappable& tappable);

    static Core::World::Rooms::RoomState* FindRoom(Core::World::WorldState* world, int id);
};

} // namespace Game::Tutorial
