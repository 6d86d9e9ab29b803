/*
 * Runs a countdown for one service and passes its completion on as Serviced. A countdown that was
 * active when saved is resumed with its remaining time.
 */
#include "world_state/Service/ServicePointState.h"

namespace Game::Core::World::Rooms::Service {

ServicePointState::ServicePointState(const Data::ServicePointStateData& record,
                                     Vorn::Common::Values::IValue<double>& serviceTime)
    : VisitorCount(record.VisitorCount), _id(record.Id), _serviceTime(serviceTime) {
    if (record.Timer.IsActive) {
        // A saved LeftTime of 0 starts a full service.
        _timer.Start(_serviceTime.Value(), record.Timer.LeftTime);
    }
    _completed = _timer.Completed().Subscribe([this] { _serviced.Invoke(); });
}

ServicePointState::~ServicePointState() = default;

void ServicePointState::SetOpenState(bool isOpen) {
    if (_isOpen == isOpen) {
        return;
    }
    _isOpen = isOpen;
    _openChanged.Invoke(isOpen);
}

bool ServicePointState::Serve() {
    if (_timer.IsActive()) {
        return false;
    }
    // Read once at the start, so a later change of the service time counts from the next service.
    const double target = _serviceTime.Value();
    // The second argument is the time left, equal to the target for a full service.
    _timer.Start(target, target);
    return true;
}

void ServicePointState::SilentStop() {
    _timer.Stop();
}

} // namespace Game::Core::World::Rooms::Service
