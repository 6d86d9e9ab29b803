/*
 * Runs a van's round trip as a chain of event callbacks. An hour change starts the drive in, its
 * end starts the unloading, the unloading's end starts the drive out, and the end of that drive
 * allows the next van. One route subscription serves both drives, so each handler drops it before
 * the next leg subscribes again.
 */
#include "prison_world/Prisonable/Arrival/PrisonArrival.h"

#include "engine/log/Log.h"
#include "movement/Visitors/Visitor.h"
#include "prison_world/Prisonable/Arrival/PrisonAdmission.h"
#include "prison_world/Prisonable/Arrival/Transportation/PrisonVanRoute.h"
#include "prison_world/Prisonable/Arrival/Transportation/PrisonersUnloading.h"
#include "world_state/Shared/WorldTime.h"

#include <algorithm>

namespace Game::GameWorld::Prisonable::Arrival {

void PrisonArrival::Init() {
    if (_worldTime == nullptr) {
        Engine::Log::Error("[Arrival] No world clock; no van will come");
        return;
    }
    if (IsActiveAndEnabled()) {
        OnEnable(); // the unloading may have been set after the object woke
    }
    _currentHour = _worldTime->Hour();
    _hourChanged = _worldTime->HourChanged().Subscribe([this](int hour) { OnHourChanged(hour); });
}

void PrisonArrival::OnEnable() {
    // Init can call this a second time; the connection check keeps the existing subscriptions.
    if (_prisonersUnloading != nullptr && !_unloaded.IsConnected()) {
        _unloaded = _prisonersUnloading->Unloaded().Subscribe([this] { OnUnloaded(); });
        _prisonerLeft = _prisonersUnloading->VisitorLeft().Subscribe(
            [this](Visitors::Common::Visitor& v) { OnPrisonerUnloaded(v); });
    }
}

void PrisonArrival::OnDisable() {
    _unloaded.Disconnect();
    _prisonerLeft.Disconnect();
}

void PrisonArrival::OnDestroy() {
    _hourChanged.Disconnect();
    _routeEnded.Disconnect();
}

void PrisonArrival::OnHourChanged(int hour) {
    if (hour < FirstHour || hour > LastHour || hour == _currentHour || _vanSending ||
        _prisonAdmission == nullptr || _prisonAdmission->GetFreePlaces() == 0) {
        return;
    }
    // The hour is recorded only when a van is tried, so a failed send also uses it up.
    _currentHour = hour;
    SendVan();
}

void PrisonArrival::SendVan() {
    if (_prisonVanRoute == nullptr) {
        return;
    }
    _vanSending = true;
    // Subscribed before sending, so an end reported during the call is still heard.
    _routeEnded = _prisonVanRoute->MoveEnded().Subscribe([this] { OnVanArrived(); });
    if (!_prisonVanRoute->SendInside()) {
        Engine::Log::Warning("[Arrival] No van to send; the prisoners wait for the next hour");
        _routeEnded.Disconnect();
        _vanSending = false;
    }
}

void PrisonArrival::OnVanArrived() {
    _routeEnded.Disconnect();
    _vanArrived.Invoke();
    const int free = _prisonAdmission != nullptr ? _prisonAdmission->GetFreePlaces() : 0;
    // Counted on arrival, since places may change during the drive: 7 free gives 7, 24 free gives
    // 20. With 0 the unloading still reports its end, so the van leaves.
    _lastUnloadCount = std::max(0, std::min(free, MaxUnloaded));
    if (_prisonersUnloading != nullptr) {
        _prisonersUnloading->Unload(_lastUnloadCount);
    } else {
        OnUnloaded();
    }
}

void PrisonArrival::OnPrisonerUnloaded(Visitors::Common::Visitor& visitor) {
    // Admission is asked again for each prisoner, as places can go while the others step out.
    if (_prisonAdmission == nullptr || !_prisonAdmission->TryAddVisitor(visitor)) {
        visitor.Destroy();
    }
}

void PrisonArrival::OnUnloaded() {
    if (_prisonVanRoute == nullptr) {
        // With no route, OnVanLeft would never run to clear the flag.
        _vanSending = false;
        return;
    }
    _routeEnded = _prisonVanRoute->MoveEnded().Subscribe([this] { OnVanLeft(); });
    _prisonVanRoute->SendOutside();
}

void PrisonArrival::OnVanLeft() {
    _routeEnded.Disconnect();
    _vanSending = false;
}

} // namespace Game::GameWorld::Prisonable::Arrival
