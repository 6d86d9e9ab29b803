/*
 * Init turns the room id into a pointer once, and the other two methods work from that pointer, so
 * the id must be set before Init.
 */
#include "tutorial/Sequences/BuyRoom.h"

#include "engine/core/GameObject.h"
#include "framework/Timers/TimeTimer.h"
#include "tutorial/Core/TutorialTargets.h"
#include "tutorial/Parts/MoneyTopUp.h"
#include "world_state/Improved/ImprovedState.h"
#include "world_state/Rooms/RoomState.h"

#include <algorithm>

namespace Game::Tutorial {

void BuyRoom::Init(TutorialContext& context) {
    SequenceTutorial::Init(context);
    _room = TutorialTargets::FindRoom(context.World, _roomId);
    if (_room == nullptr) {
        MissingTarget("no room " + std::to_string(_roomId));
    }
}

bool BuyRoom::IsCompleted() {
    // A room that was not found counts as not completed.
    return _room != nullptr && (_room->IsOpen() || _room->OpenTimer().IsActive());
}

void BuyRoom::StartTutorial() {
    const double price = MoneyFactor * _room->Improvement().Upgradable().UpgradePrice().Value();
    // With an improvement price of 100 and an opening price of 120 the target is 150; an opening
    // price of 200 makes it 200.
    TopUpMoney(Context() != nullptr ? Context()->World : nullptr, std::max(price, _room->Config().OpenPrice));
    SequenceTutorial::StartTutorial();
}

} // namespace Game::Tutorial
