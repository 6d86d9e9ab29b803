#pragma once
// The required-room panel of the room opening window: shown while the room that must be open first is
// still closed, it names that room, and a tap on it asks to go there (RequireRoomSelected with the
// window and the room shown).

#include "framework/Events/Event.h"

namespace Game::Conditions {
class OpenRoomCondition;
}
namespace Game::Core::World::Rooms {
class RoomState;
}
namespace Game::UI::Widgets {
class Button;
}
namespace Game::UI::Windows {
class Window;
}

namespace Game::UI::Windows::Opening {

class BuildRoomRequiredDisplay {
public:
    void SetParts(Window* currentWindow, Widgets::Button* roomRequiredPanel) {
        _currentWindow = currentWindow;
        _roomRequiredPanel = roomRequiredPanel;
    }
    void Init(Conditions::OpenRoomCondition& openRoomCondition);
    void SetRoom(Core::World::Rooms::RoomState& roomState);
    void SetActive(bool isActive);
    Vorn::Sink<Window&, Core::World::Rooms::RoomState&>& RequireRoomSelected() {
        return _requireRoomSelected;
    }
    Core::World::Rooms::RoomState* Room() const { return _roomState; }
    bool IsShown() const;

private:
    void Show();

    Window* _currentWindow = nullptr;
    Widgets::Button* _roomRequiredPanel = nullptr;
    Conditions::OpenRoomCondition* _openRoomCondition = nullptr;
    Core::World::Rooms::RoomState* _roomState = nullptr;
    Vorn::Event<Window&, Core::World::Rooms::RoomState&> _requireRoomSelected;
    Vorn::ScopedConnection _click, _correct;
};

} // namespace Game::UI::Windows::Opening
