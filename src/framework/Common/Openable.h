#pragma once

#include "framework/Common/IOpenable.h"
#include "framework/Events/Event.h"

namespace Vorn::Common {

// An open flag, starting closed, whose event fires only on a real change.
class Openable : public IOpenable {
public:
    Vorn::Sink<bool>& OpenChanged() override { return _openChanged; }
    bool IsOpen() const override { return _isOpen; }

protected:
    void SetIsOpen(bool isOpen) {
        if (_isOpen == isOpen) {
            return;
        }
        _isOpen = isOpen;
        _openChanged.Invoke(isOpen);
    }

private:
    Vorn::Event<bool> _openChanged;
    bool _isOpen = false;
};

} // namespace Vorn::Common
