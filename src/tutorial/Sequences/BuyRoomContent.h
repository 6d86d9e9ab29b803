#pragma once
// BuyRoomContent: the steps that buy one unit of a room (a service place or a content piece, by id,
// default 1). Skipped when that unit is bought (run again while it is not after its last step); any
// other kind of unit counts as done.

#include "tutorial/Core/SequenceTutorial.h"
#include "tutorial/Parts/ContentType.h"

namespace Game::Improved {
class ImprovedState;
}

namespace Game::Tutorial {

class BuyRoomContent final : public SequenceTutorial {
public:
    void SetTarget(int roomId, ContentType type, int contentTargetId) {
        _roomId = roomId;
        _contentType = type;
        _contentTargetId = contentTargetId;
    }

    void Init(TutorialContext& context) override;
    bool IsCompleted() override;
    const char* KindName() const override { return "BuyRoomContent"; }

protected:
    bool RunsAgainUntilDone() const override { return true; }

private:
    int _roomId = 0;
    ContentType _contentType = ContentType::RoomContent;
    int _contentTargetId = 1;
    Improved::ImprovedState* _target = nullptr;
};

} // namespace Game::Tutorial
