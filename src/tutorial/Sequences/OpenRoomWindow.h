#pragma once
// OpenRoomWindow: the steps that bring the player into a room's window. Skipped when the unit the
// following steps buy (by id, default 1) is bought already, or when the window is opening or open;
// run again while neither holds after its last step.

#include "tutorial/Core/SequenceTutorial.h"
#include "tutorial/Parts/ContentType.h"

#include <string>

namespace Game::Improved {
class ImprovedState;
}
namespace Game::UI::Windows {
class Window;
}

namespace Game::Tutorial {

class OpenRoomWindow final : public SequenceTutorial {
public:
    void SetTarget(std::string windowId, int roomId, ContentType type, int contentTargetId) {
        _windowId = std::move(windowId);
        _roomId = roomId;
        _contentType = type;
        _contentTargetId = contentTargetId;
    }

    void Init(TutorialContext& context) override;
    bool IsCompleted() override;
    const char* KindName() const override { return "OpenRoomWindow"; }

protected:
    bool RunsAgainUntilDone() const override { return true; }

private:
    std::string _windowId = "RoomWindow";
    int _roomId = 0;
    ContentType _contentType = ContentType::RoomContent;
    int _contentTargetId = 1;
    UI::Windows::Window* _window = nullptr;
    Improved::ImprovedState* _target = nullptr;
};

} // namespace Game::Tutorial
