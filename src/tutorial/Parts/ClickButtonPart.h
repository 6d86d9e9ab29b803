#pragma once
// ClickButtonPart: the hand pulses on a button until the player clicks it (the button does what it
// always does). With a room named, the part also ends when that room opens, and is skipped while it is
// open: the reward button that shortens a build is not there to be tapped once the build is over.

#include "tutorial/Parts/PointingPart.h"

#include <string>

namespace Game::UI::Widgets {
class Button;
}
namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::Tutorial {

class ClickButtonPart final : public PointingPart {
public:
    void SetButton(std::string id) { _buttonId = std::move(id); }
    const std::string& ButtonId() const { return _buttonId; }
    void SetStayInParent(bool stay) { _isStayInParent = stay; }
    // The room whose opening ends the part (0: none).
    void SetDoneWhenRoomOpen(int roomId) { _roomId = roomId; }
    int DoneWhenRoomOpen() const { return _roomId; }

    void Init(TutorialContext& context) override;
    bool IsCompleted() override;
    void StartTutorial() override;
    const char* KindName() const override { return "ClickButtonPart"; }

protected:
    void OnDestroy() override;

private:
    void Done();

    std::string _buttonId;
    bool _isStayInParent = false;
    int _roomId = 0;
    UI::Widgets::Button* _button = nullptr;
    Core::World::Rooms::RoomState* _room = nullptr;
    Vorn::ScopedConnection _clicked, _roomOpened;
};

} // namespace Game::Tutorial
