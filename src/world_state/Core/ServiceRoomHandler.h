#pragma once
// Pays each completed service of a paid-per-service room (content profit type ServiceProfit, any
// id but 101) its room's current content profit, before the scene hears of the service.

#include "framework/Currencies/ICurrency.h"
#include "framework/Events/Event.h"

#include <memory>
#include <vector>

namespace Game::Core::World::Rooms {
class RoomState;
class RoomStateCollection;
} // namespace Game::Core::World::Rooms

namespace Game::Core {

class ServiceRoomHandler {
public:
    // The admission room: its services are never paid.
    static constexpr int UnpaidRoomId = 101;

    class ServiceRoom {
    public:
        ServiceRoom(World::Rooms::RoomState& room, Vorn::Common::Currency::ICurrency<double>& money);
        Vorn::Sink<>& Serviced() { return _serviced; }
        World::Rooms::RoomState& Room() { return _roomState; }

    private:
        Vorn::Event<> _serviced;
        World::Rooms::RoomState& _roomState;
        Vorn::Common::Currency::ICurrency<double>& _money;
        Vorn::ScopedConnection _connection;
    };

    // money: where payments go (the game's money; without one nothing is paid).
    ServiceRoomHandler(World::Rooms::RoomStateCollection& rooms,
                       Vorn::Common::Currency::ICurrency<double>* money);
    Vorn::Sink<>& Serviced() { return _serviced; }
    const std::vector<std::unique_ptr<ServiceRoom>>& Rooms() const { return _serviceRooms; }

private:
    Vorn::Event<> _serviced;
    std::vector<std::unique_ptr<ServiceRoom>> _serviceRooms;
    std::vector<Vorn::ScopedConnection> _connections;
};

} // namespace Game::Core
