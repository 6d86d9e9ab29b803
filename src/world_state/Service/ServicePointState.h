#pragma once
// One spot where one visitor at a time is served: open with its place, a saved countdown in ticker
// time, and Serviced when the countdown completes (not when stopped silently).

#include "framework/Common/IOpenable.h"
#include "framework/Events/Event.h"
#include "framework/Timers/ProgressTimer.h"
#include "framework/Values/IValue.h"
#include "saving/Records/WorldRecords.h"

namespace Game::Core::World::Rooms::Service {

class ServicePointState final : public Vorn::Common::IOpenable {
public:
    // serviceTime: the owning place's boosted interaction time, in seconds.
    ServicePointState(const Data::ServicePointStateData& record,
                      Vorn::Common::Values::IValue<double>& serviceTime);
    ~ServicePointState() override;
    ServicePointState(const ServicePointState&) = delete;
    ServicePointState& operator=(const ServicePointState&) = delete;

    int Id() const { return _id; }
    Vorn::Sink<>& Serviced() { return _serviced; }
    Vorn::Sink<bool>& OpenChanged() override { return _openChanged; }
    bool IsOpen() const override { return _isOpen; }
    void SetOpenState(bool isOpen);
    int VisitorCount = 0; // written by the scene, saved
    Vorn::Time::Timer::ProgressTimer& Timer() { return _timer; }
    Vorn::Common::Values::IValue<double>& ServiceTime() { return _serviceTime; }

    // Starts a full service unless one is running; true when it started one.
    bool Serve();
    // Ends a running service without completing it: no Serviced, no payment.
    void SilentStop();
    Data::ServicePointStateData GetStateData() const { return {_id, VisitorCount, _timer.GetData()}; }

private:
    Vorn::Event<> _serviced;
    Vorn::Event<bool> _openChanged;
    bool _isOpen = false;
    int _id = 0;
    Vorn::Time::Timer::ProgressTimer _timer;
    Vorn::Common::Values::IValue<double>& _serviceTime;
    Vorn::ScopedConnection _completed;
};

} // namespace Game::Core::World::Rooms::Service
