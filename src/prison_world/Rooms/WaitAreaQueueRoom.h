#pragma once
// WaitAreaQueueRoom: a service room with a wait area in front (the admission desks). Visitors go to the
// service, else the furniture, else the wait area; each served visitor leaves and the room then fills
// its service again from the furniture and the wait area while the service has free places.
//
// A visitor the service and the furniture both refuse after its wait, or that the room itself called
// from the wait area for furniture that refused it, goes back into the wait area, so no visitor the
// room counted on is left standing in no place. The kind cannot give visitors back.

#include "prison_world/Rooms/RoutingRoom.h"

namespace Game::GameWorld::Rooms {

class WaitAreaQueueRoom final : public RoutingRoom {
public:
    bool GivesVisitorsBack() const override { return false; }
    int GetFreePlacesCount() const override {
        return IsOpen() ? ServiceFreePlaces() + ContentFreePlaces() - EntranceCount() : 0;
    }
    bool TryAddVisitor(Visitor& visitor) override {
        return IsOpen() && !IsBusy() && !WaitAreaIsFull() && ToEntrance(visitor);
    }
    bool TryLoadVisitor(Visitor& visitor) override {
        if (!IsOpen() || IsBusy() || WaitAreaIsFull()) {
            return false;
        }
        return LoadService(visitor) || LoadWaitArea(visitor);
    }
    bool TryGetVisitor(Visitor*& visitor) override {
        visitor = nullptr;
        return false;
    }

protected:
    bool UsesService() const override { return true; }
    bool UsesWaitArea() const override { return true; }
    void OnInit() override { SetIsBusy(false); }

    void OnEntranceLeft(Visitor& visitor) override;
    void OnContentLeft(Visitor& visitor) override;
    void OnWaitAreaLeft(Visitor& visitor) override;
    void OnServiceLeft(Visitor& visitor) override;

private:
    void FillService();
    // Back into the wait area, else denied.
    void BackToWait(Visitor& visitor);
};

} // namespace Game::GameWorld::Rooms
