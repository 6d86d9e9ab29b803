#pragma once
// Occupancy flags of a point or place: open (usable) and busy (taken), each firing only on a change.

#include "framework/Common/IBusy.h"
#include "framework/Common/IOpenable.h"
#include "framework/Events/Event.h"

namespace Vorn::Common::Occupied {

class IOccupied : public IOpenable, public IBusy {};

class Occupied : public IOccupied {
public:
    Vorn::Sink<bool>& OpenChanged() override { return _openChanged; }
    Vorn::Sink<bool>& BusyChanged() override { return _busyChanged; }
    bool IsOpen() const override { return _isOpen; }
    bool IsBusy() const override { return _isBusy; }

protected:
    void SetIsOpen(bool isOpen) {
        if (_isOpen != isOpen) {
            _isOpen = isOpen;
            _openChanged.Invoke(isOpen);
        }
    }
    void SetIsBusy(bool isBusy) {
        if (_isBusy != isBusy) {
            _isBusy = isBusy;
            _busyChanged.Invoke(isBusy);
        }
    }

private:
    Vorn::Event<bool> _openChanged;
    Vorn::Event<bool> _busyChanged;
    bool _isOpen = false;
    bool _isBusy = false;
};

} // namespace Vorn::Common::Occupied
