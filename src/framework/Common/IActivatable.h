#pragma once

#include "framework/Events/Event.h"

namespace Vorn::Common {

// Something that can be switched on and off, and says so.
class IActivatable {
public:
    virtual ~IActivatable() = default;
    virtual Vorn::Sink<bool>& ActiveChanged() = 0;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool isActive) = 0;
};

} // namespace Vorn::Common
