/*
 * Turns a room's completed service into a payment and then an event. The signal runs from the
 * room's service to its ServiceRoom, which pays, and on to the handler's own Serviced. Rooms are
 * chosen once, at construction.
 */
#include "world_state/Core/ServiceRoomHandler.h"

#include "world_state/Rooms/RoomStateCollection.h"

namespace Game::Core {

using Improved::Data::ImprovedBonusType;

ServiceRoomHandler::ServiceRoom::ServiceRoom(World::Rooms::RoomState& room,
                                             Vorn::Common::Currency::ICurrency<double>& money)
    : _roomState(room), _money(money) {
    _connection = room.Service().Serviced().Subscribe([this] {
        // Read at each service, so a payment uses the profit of that moment.
        const double profit = _roomState.Content().Profit().Value();
        // A negative or NaN profit (broken content) is not paid: the currency would refuse it.
        if (profit >= 0) {
            _money.Add(profit);
        }
        // Fires after the payment, and also when the profit was refused.
        _serviced.Invoke();
    });
}

ServiceRoomHandler::ServiceRoomHandler(World::Rooms::RoomStateCollection& rooms,
                                       Vorn::Common::Currency::ICurrency<double>* money) {
    // Without money no ServiceRoom is made, so Serviced stays silent too.
    if (money == nullptr) {
        return;
    }
    for (auto& room : rooms) {
        if (room.Id() == UnpaidRoomId || room.Content().ProfitType() != ImprovedBonusType::ServiceProfit) {
            continue;
        }
        // On the heap because its subscription captures its address, which must hold while the
        // vector grows.
        auto serviceRoom = std::make_unique<ServiceRoom>(room, *money);
        _connections.push_back(serviceRoom->Serviced().Subscribe([this] { _serviced.Invoke(); }));
        _serviceRooms.push_back(std::move(serviceRoom));
    }
}

} // namespace Game::Core
