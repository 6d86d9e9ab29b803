/*
 * Lets callers poll whether something is full or subscribe to changes, without a setter.
 */
#pragma once

#include "framework/Events/Event.h"

namespace Vorn::Common {

class IFullable {
public:
    virtual ~IFullable() = default;
    virtual Vorn::Sink<bool>& FullChanged() = 0;
    virtual bool IsFull() const = 0;
};

} // namespace Vorn::Common
