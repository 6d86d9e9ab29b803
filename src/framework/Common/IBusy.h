/*
 * Read-only view of a busy flag: its state and a change event, no setter.
 */
#pragma once

#include "framework/Events/Event.h"

namespace Vorn::Common {

class IBusy {
public:
    virtual ~IBusy() = default;
    virtual Vorn::Sink<bool>& BusyChanged() = 0;
    virtual bool IsBusy() const = 0;
};

} // namespace Vorn::Common
