/*
 * Init resolves room, type and id to one unit, and IsCompleted reads its state live, so SetTarget
 * has to come before Init.
 */
#include "tutorial/Sequences/BuyRoomContent.h"

#include "engine/core/GameObject.h"
#include "tutorial/Core/TutorialTargets.h"
#include "world_state/Improved/ImprovedState.h"

namespace Game::Tutorial {

void BuyRoomContent::Init(TutorialContext& context) {
    SequenceTutorial::Init(context);
    _target =
        FindContentTarget(TutorialTargets::FindRoom(context.World, _roomId), _contentType, _contentTargetId);
    // Other types are not reported, because IsCompleted passes them without a target.
    if (_target == nullptr &&
        (_contentType == ContentType::ServicePlace || _contentType == ContentType::RoomContent)) {
        MissingTarget("room " + std::to_string(_roomId) + " has no unit " + std::to_string(_contentTargetId));
    }
}

bool BuyRoomContent::IsCompleted() {
    if (_contentType != ContentType::ServicePlace && _contentType != ContentType::RoomContent) {
        return true;
    }
    // A unit that was not found leaves the sequence not completed.
    return _target != nullptr && _target->IsOpen();
}

} // namespace Game::Tutorial
