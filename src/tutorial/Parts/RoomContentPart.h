#pragma once
// RoomContentPart: the base of the two content steps in the room window: a room, the unit aimed at
// (a service place or a content piece, by id, default 1), the room window with its list and its
// upgrade button. Skipped once the unit is bought.

#include "tutorial/Parts/ContentType.h"
#include "tutorial/Parts/PointingPart.h"

#include <string>

namespace Game::Core::World::Rooms {
class RoomState;
}
namespace Game::Improved {
class ImprovedState;
}
namespace Game::UI::Windows::Room {
class RoomWindow;
class RoomContentDisplay;
} // namespace Game::UI::Windows::Room
namespace Game::UI::Widgets {
class Button;
}

namespace Game::Tutorial {

class RoomContentPart : public PointingPart {
public:
    static constexpr const char* UpgradeButtonId = "RoomWindow/upgrade";

    void SetTarget(int roomId, ContentType type, int contentTargetId) {
        _roomId = roomId;
        _contentType = type;
        _contentTargetId = contentTargetId;
    }
    int RoomId() const { return _roomId; }
    ContentType GetContentType() const { return _contentType; }
    int ContentTargetId() const { return _contentTargetId; }

    void Init(TutorialContext& context) override;
    bool IsCompleted() override;

protected:
    Core::World::Rooms::RoomState* Room() const { return _room; }
    Improved::ImprovedState* TargetState() const { return _targetRoomContentState; }
    UI::Windows::Room::RoomContentDisplay* Display() const;
    UI::Widgets::Button* UpgradeButton() const { return _upgradeButton; }

private:
    int _roomId = 0;
    ContentType _contentType = ContentType::RoomContent;
    int _contentTargetId = 1;
    Core::World::Rooms::RoomState* _room = nullptr;
    Improved::ImprovedState* _targetRoomContentState = nullptr;
    UI::Windows::Room::RoomWindow* _window = nullptr;
    UI::Widgets::Button* _upgradeButton = nullptr;
};

} // namespace Game::Tutorial
