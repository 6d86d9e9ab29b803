/*
 * Opens rooms, prison blocks and sectors for money by one shared set of rules. Each QueryBuild
 * packs its target's price, prestige and state into a Target, and Check turns that into an answer
 * with at most one reason for refusal. Each Build asks its query afresh and hands the answer to
 * Pay, so the rules hold even when the caller did not ask first.
 */
#include "world_state/Operations/Construction.h"

#include "framework/Currencies/ICurrency.h"
#include "framework/Values/IValue.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/RoomStateCollection.h"

namespace Game::Operations {

OperationAnswer Construction::Check(const Target& target) const {
    OperationAnswer answer;
    // Set before the checks, so a refused answer carries the price too.
    answer.Price = target.Price;
    if (_prestige.Value() < target.RequiredPrestige) {
        answer.Reason = Refusal::Prestige;
    } else if (target.RoomMissing) {
        answer.Reason = Refusal::RequiredRoom;
    } else if (target.IsOpen) {
        answer.Reason = Refusal::AlreadyOpen;
    } else if (target.IsBuilding) {
        answer.Reason = Refusal::AlreadyBuilding;
    } else if (!_money.CheckSpend(target.Price)) {
        answer.Reason = Refusal::Price;
    }
    return answer;
}

Core::World::Rooms::RoomState* Construction::RequiredRoom(const Core::World::Rooms::RoomState& room) const {
    const int id = room.Config().RequiredRoomId;
    return id == Core::World::Rooms::Data::RoomConfig::NoRequiredRoom ? nullptr : _rooms.GetItem(id);
}

namespace {
// The shared rule: pay, then start the timer; a refused payment leaves the target as it was.
template <class TState>
OperationAnswer Pay(OperationAnswer answer, Vorn::Common::Currency::ICurrency<double>& money, TState& state) {
    if (!answer.Allowed()) {
        return answer;
    }
    // The payment itself decides, even after the query's CheckSpend passed; Build must not run
    // unless it succeeds.
    if (!money.TrySpend(answer.Price)) {
        answer.Reason = Refusal::Price;
        return answer;
    }
    state.Build();
    return answer;
}
} // namespace

OperationAnswer Construction::QueryBuild(Core::World::Rooms::RoomState& room) const {
    const Core::World::Rooms::RoomState* required = RequiredRoom(room);
    // Only a required room that exists and is closed blocks the purchase; a null one counts as no
    // requirement.
    return Check({room.Config().OpenPrice, room.Config().RequiredPrestige,
                  required != nullptr && !required->IsOpen(), room.IsOpen(), room.OpenTimer().IsActive()});
}

OperationAnswer Construction::Build(Core::World::Rooms::RoomState& room) {
    return Pay(QueryBuild(room), _money, room);
}

OperationAnswer Construction::QueryBuild(Core::World::Prisonable::PrisonBlockState& block) const {
    // Blocks have no required room, so that rule is passed as false.
    return Check({block.Config().OpenPrice, block.Config().RequiredPrestige, false, block.IsOpen(),
                  block.OpenTimer().IsActive()});
}

OperationAnswer Construction::Build(Core::World::Prisonable::PrisonBlockState& block) {
    return Pay(QueryBuild(block), _money, block);
}

OperationAnswer Construction::QueryBuild(Core::World::Prisonable::PrisonSectorState& sector) const {
    return Check({sector.Config().OpenPrice, sector.Config().RequiredPrestige, false, sector.IsOpen(),
                  sector.OpenTimer().IsActive()});
}

OperationAnswer Construction::Build(Core::World::Prisonable::PrisonSectorState& sector) {
    return Pay(QueryBuild(sector), _money, sector);
}

} // namespace Game::Operations
